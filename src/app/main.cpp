// Karvo Wheel Configuration: finds the wheel base, edits its configuration and profiles, shows
// what it streams. With --simulate it talks to a built-in simulated wheel base instead.

#include "BusService.h"
#include "DeviceAccessInstaller.h"
#include "KarvoError.h"
#include "LinuxHidBackend.h"
#include "LogindMonitor.h"
#include "ScreenshotTour.h"
#include "SessionManagerRequests.h"
#include "SimulatedWheelBase.h"
#include "SingleInstance.h"
#include "TMainForm.h"
#include "TamselConfig.h"
#include "TerminationSignals.h"
#include "TrayIcon.h"
#include "UserLocations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDir>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

using namespace karvo;

namespace {

// A test aid for checks of an installed copy: with KARVO_FAIL_ON_MESSAGE_BOX=1 in the
// environment, a message box is written to stderr instead of being shown, and the program ends
// at once with exit code 3.
void installMessageBoxCheck() {
    if (qEnvironmentVariable("KARVO_FAIL_ON_MESSAGE_BOX") != QLatin1String("1")) return;
    TMainForm::setMessageBoxHook([](QMessageBox::Icon, const QString& text) {
        std::fprintf(stderr, "Message box: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(3);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KarvoWheelConfig"));
    QApplication::setOrganizationName(QStringLiteral("Karvo"));
    // The desktop entry's name, which Wayland compositors match the window to.
    QGuiApplication::setDesktopFileName(QStringLiteral("karvo-wheel-config"));

    QCommandLineParser parser;
    parser.setApplicationDescription(kApplicationTitle);
    parser.addHelpOption();
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Use the built-in simulated wheel base."));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("With --simulate: append every report on the wire to <file>."),
                                   QStringLiteral("file"));
    const QCommandLineOption stream(QStringLiteral("stream"),
                                    QStringLiteral("With --simulate: statistics rate off, gentle, 1khz or max."),
                                    QStringLiteral("rate"), QStringLiteral("gentle"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Save pictures of every page in both themes to <dir> and quit."),
                                         QStringLiteral("dir"));
    const QCommandLineOption hidden(QStringLiteral("hidden"),
                                    QStringLiteral("Start in the system tray (minimized where there is none)."));
    parser.addOptions({simulate, trace, stream, screenshots, hidden});
    parser.process(app);

    if (parser.isSet(trace) && !parser.isSet(simulate)) {
        std::fprintf(stderr, "--trace needs --simulate\n");
        return 2;
    }

    // One copy per session and mode: a second start shows the running one (left as it is with
    // --hidden) and ends. The screenshot tour is a run of its own that touches no device.
    const bool simulated = parser.isSet(simulate);
    const bool tour = parser.isSet(screenshots);
    SingleInstance instance(simulated);
    if (!tour && !instance.acquire()) {
        const bool shown = !parser.isSet(hidden) && SingleInstance::askToShow(simulated);
        std::fprintf(stderr, "%s%s is already running (pid %lld)%s.\n",
                     qPrintable(kApplicationTitle),
                     simulated ? " (simulated wheel base)" : "",
                     static_cast<long long>(instance.holderPid()),
                     shown ? "; its window is shown" : "");
        return 0;
    }

    TMainForm::Options options;
    options.settingsPath = settingsFilePath(QCoreApplication::applicationFilePath());
    QApplication::setWindowIcon(applicationIcon());
    options.deviceAccessRule = DeviceAccessInstaller::findRule(QCoreApplication::applicationFilePath());
    // Started through the launcher (an installed copy), the desktop starts the launcher again;
    // a copy started directly is started again in the folder it runs in now.
    options.autostartProgram = qEnvironmentVariable("KARVO_LAUNCHER");
    if (options.autostartProgram.isEmpty()) options.autostartDirectory = QDir::currentPath();
    installMessageBoxCheck();
    if (simulated) {
        SimulatedWheelBaseOptions simulatedBase;
        simulatedBase.tracePath = parser.value(trace);
        simulatedBase.streamRate =
            parseStreamRate(parser.value(stream)).value_or(WheelBaseFirmware::StreamRate::Gentle);
        options.backend = makeSimulatedBackend(simulatedBase);
    } else {
        options.backend = std::make_unique<LinuxHidBackend>();
    }

    int exitCode = 0;
    {
        TMainForm window(std::move(options));

        // The end of the session: SIGTERM/SIGHUP at log-out and shutdown, logind's shutdown, and
        // the X11 session manager's quit; its commit-data request (also sent for checkpoints) is
        // only logged. Sleep and resume come from logind.
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &window,
                         [&window](int) { window.power->WMENDSESSION(); });
        LogindMonitor logind(*window.power, [&window](const QString& msg) { window.SetSysLog(msg); });
        logind.start();
        SessionManagerRequests sessionManager(*window.power, window);

        // The session-bus interface, through which the companion and other programs ask this
        // window instead of opening the wheel base themselves.
        BusService service(window, simulated);
        if (!tour) {
            QDBusConnection bus = QDBusConnection::sessionBus();
            QString busError = QStringLiteral("no session bus");
            if (!bus.isConnected() || !service.registerOn(bus, &busError))
                window.SetSysLog(QStringLiteral("Not on the session bus (%1): the command line "
                                                "opens the wheel base itself.")
                                     .arg(busError));
        }
        QObject::connect(
            &app, &QGuiApplication::commitDataRequest, &sessionManager,
            [&sessionManager](QSessionManager&) { sessionManager.commitDataRequested(); });

        if (parser.isSet(hidden))
            window.startHidden();
        else
            window.show();
        if (parser.isSet(screenshots)) startScreenshotTour(window, parser.value(screenshots));
        // A session end that arrived while the window was being shown has ended its loop already.
        if (!window.isTerminating()) exitCode = app.exec();
    }
    return exitCode;
}
