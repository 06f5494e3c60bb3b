#pragma once

namespace karvo {

struct CommandContext;

// The commands that talk to the wheel base through the window's sequences, directly or through
// the running window (WheelAccess). Each returns an exit code (ExitCode.h) and has written its
// output or its one error line.
int runStatusCommand(const CommandContext& context);
int runProfileCommand(const CommandContext& context);
int runCalibrateCommand(const CommandContext& context);
int runCenterCommand(const CommandContext& context);

}  // namespace karvo
