#pragma once

#include <QStringList>
#include <QTextStream>

#include "CliEnvironment.h"

namespace karvo {

// The whole command line of karvo-wheel, run in-process: the arguments after the program's
// name, the output and error streams and the environment. Needs a QCoreApplication (reports
// reach the commands through its event loop). Returns the exit code (ExitCode.h).
int runKarvoWheel(const QStringList& arguments, QTextStream& out, QTextStream& err,
                  const CliEnvironment& environment);

// The program's usage text, as --help prints it.
QString karvoWheelUsage();

}  // namespace karvo
