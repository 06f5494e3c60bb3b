#pragma once

#include <QString>

namespace karvo {

struct CommandContext;
class SetupReport;

// `karvo-wheel doctor [--json] [--fix]`: checks the machine's setup for the wheel base and
// names the first problem with what to do. Exit code 0 when nothing keeps the wheel base from
// being used, else that of the first problem: 3 no wheel base, 4 no access, 5 another program
// holds it, 1 anything else. --fix installs the device access rule where that is the first
// problem (through pkexec), then checks again.
int runDoctorCommand(const CommandContext& context);

// The help text of the command.
QString doctorCommandHelp();

// The exit code for a report: that of its first problem, 0 when there is none.
int doctorExitCode(const SetupReport& report);

}  // namespace karvo
