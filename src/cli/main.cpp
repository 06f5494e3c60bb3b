// karvo-wheel: the command-line companion of Karvo Wheel Configuration. Loads and saves
// profiles, calibrates and centres the wheel, shows the wheel base's status and statistics,
// from scripts and remote shells, without a desktop.

#include <unistd.h>

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "CompanionLocations.h"
#include "KarvoWheelCli.h"
#include "UserLocations.h"

namespace {

bool verbose = false;

// The libraries' diagnostics read like the program's own lines, and show only with --verbose:
// without it a failing command says what failed in one line of its own.
void printDiagnostic(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (!verbose && type != QtFatalMsg)
        return;
    std::fprintf(stderr, "karvo-wheel: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(printDiagnostic);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("karvo-wheel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Karvo"));

    karvo::CliEnvironment environment;
    environment.settingsPath =
        karvo::companionSettingsPath(QCoreApplication::applicationFilePath());
    environment.simulatedSettingsPath = karvo::simulatedSettingsFilePath();
    // An installed companion installs the rule through the installed script beside the window.
    environment.deviceAccessPaths.helper = karvo::DeviceAccessInstaller::findHelper(
        karvo::windowExecutableBeside(QCoreApplication::applicationFilePath()));
    environment.outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    environment.setVerbose = [](bool on) { verbose = on; };
    if (::isatty(STDIN_FILENO) == 1) {
        environment.askLine = [](const QString& question) -> std::optional<QString> {
            QTextStream ask(stderr);
            ask << question;
            ask.flush();
            QTextStream answer(stdin);
            QString line;
            if (!answer.readLineInto(&line))
                return std::nullopt;
            return line;
        };
    }

    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = karvo::runKarvoWheel(app.arguments().mid(1), out, err, environment);
    out.flush();
    err.flush();
    return code;
}
