// Karvo Wheel Configuration: finds the wheel base, edits its configuration and profiles, shows
// what it streams. With --simulate it talks to a built-in simulated wheel base instead.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "BusNames.h"
#include "BusService.h"
#include "CommandLine.h"
#include "DeviceAccessInstaller.h"
#include "DialogPrompts.h"
#include "FfbBusService.h"
#include "GuideController.h"
#include "KarvoError.h"
#include "LinuxHidBackend.h"
#include "LogindMonitor.h"
#include "PreferencesDialog.h"
#include "ScreenshotTour.h"
#include "SessionManagerRequests.h"
#include "SimulatedWheelBase.h"
#include "SingleInstance.h"
#include "TMainForm.h"
#include "TamselConfig.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "TrayIcon.h"
#include "UserLocations.h"

using namespace karvo;

namespace {

// The texts' language: --lang for this run, else the one chosen in Preferences, else the
// user's UI languages. Needs the application object; installed before the first text is made.
void useLanguage(const CommandLine& commandLine, const QString& settingsPath) {
    TamselConfig settings(settingsPath);
    Translations::use(commandLine.language.isEmpty() ? PreferencesDialog::storedLanguage(settings)
                                                     : commandLine.language);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is touched: --help, --version and a wrong option work
    // without a display. The translations need an application object: a core one, which
    // touches no window system.
    const QStringList arguments = CommandLine::arguments(argc, argv);
    if (CommandLine::parse(arguments).action != CommandLine::Action::Run) {
        QCoreApplication core(argc, argv);
        const CommandLine asked = CommandLine::parse(arguments);
        useLanguage(asked,
                    settingsFilePath(QCoreApplication::applicationFilePath(), asked.simulate));
        // Parsed again with the translations installed: a refusal in the user's language.
        return CommandLine::parse(arguments).answerWithoutWindow().value_or(0);
    }
    const CommandLine commandLine = CommandLine::parse(arguments);

    QApplication app(argc, argv);
    const bool simulated = commandLine.simulate;
    const bool tour = commandLine.screenshots;  // always on the simulated base
    // The application ID names the window to the desktop: its X11 class (the desktop entry's
    // StartupWMClass) and its Wayland application id (the desktop entry's name). The simulated
    // copy has an ID and a hidden entry of its own, so that a task bar never groups the two.
    QApplication::setApplicationName(bus::applicationId(simulated));
    QApplication::setOrganizationName(QStringLiteral("Karvo"));
    QGuiApplication::setDesktopFileName(bus::applicationId(simulated));

    TMainForm::Options options;
    // The simulated copy keeps its settings beside the simulated base's state, never in the
    // real copy's file: a profile loaded there is not the one the real base gets at start.
    options.settingsPath = settingsFilePath(QCoreApplication::applicationFilePath(), simulated);
    useLanguage(commandLine, options.settingsPath);

    // One copy per session and mode: a second start shows the running one (left as it is with
    // --hidden) and ends.
    SingleInstance instance(simulated);
    if (!instance.acquire()) {
        const bool shown = !commandLine.hidden && SingleInstance::askToShow(simulated);
        const QString title = simulated ? QCoreApplication::translate("karvo::CommandLine",
                                                                      "%1 (simulated wheel base)")
                                              .arg(kApplicationTitle)
                                        : kApplicationTitle;
        const QString running =
            shown
                ? QCoreApplication::translate(
                      "karvo::CommandLine", "%1 is already running (pid %2); its window is shown.")
                : QCoreApplication::translate("karvo::CommandLine",
                                              "%1 is already running (pid %2).");
        std::fprintf(
            stderr, "%s\n",
            running.arg(title, QString::number(instance.holderPid())).toLocal8Bit().constData());
        return 0;
    }
    QApplication::setWindowIcon(applicationIcon());
    options.deviceAccessRule =
        DeviceAccessInstaller::findRule(QCoreApplication::applicationFilePath());
    options.deviceAccessPaths.helper =
        DeviceAccessInstaller::findHelper(QCoreApplication::applicationFilePath());
    // Started through the launcher (an installed copy), the desktop starts the launcher again;
    // a copy started directly is started again in the folder it runs in now.
    options.autostartProgram = qEnvironmentVariable("KARVO_LAUNCHER");
    if (options.autostartProgram.isEmpty())
        options.autostartDirectory = QDir::currentPath();
    options.simulated = simulated;
    if (simulated) {
        SimulatedWheelBaseOptions base;
        base.tracePath = commandLine.tracePath;
        base.streamRate =
            parseStreamRate(commandLine.streamRate).value_or(WheelBaseFirmware::StreamRate::Gentle);
        options.backend = makeSimulatedBackend(base);
        options.simulatedStatePath = simulatedStateFilePath();
    } else {
        options.backend = std::make_unique<LinuxHidBackend>();
    }

    // A test aid for checks of an installed copy: with KARVO_FAIL_ON_MESSAGE_BOX=1 in the
    // environment, a message box is written to stderr instead of being shown, and the program
    // ends at once with exit code 3.
    DialogPrompts prompts;
    prompts.setFailOnMessage(qEnvironmentVariable("KARVO_FAIL_ON_MESSAGE_BOX") ==
                             QLatin1String("1"));
    options.prompts = &prompts;

    int exitCode = 0;
    {
        TMainForm window(std::move(options));
        if (simulated) {
            // The copy on the real base is on the bus under its own name while it runs.
            QDBusConnection bus = QDBusConnection::sessionBus();
            const bool realCopyRunning =
                !tour && bus.isConnected() && bus.interface() &&
                bus.interface()->isServiceRegistered(QLatin1String(bus::kServiceName)).value();
            GuideController::markSimulated(window, realCopyRunning,
                                           QGuiApplication::platformName());
        }

        // The end of the session: SIGTERM/SIGHUP at log-out and shutdown, logind's shutdown, and
        // the X11 session manager's quit; its commit-data request (also sent for checkpoints) is
        // only logged. Sleep and resume come from logind.
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::terminationRequested, &window,
                         [&window](int) { window.power->WMENDSESSION(); });
        LogindMonitor logind(*window.power,
                             [&window](const LogText& msg) { window.SetSysLog(msg); });
        logind.start();
        SessionManagerRequests sessionManager(*window.power, window);
        QObject::connect(
            &app, &QGuiApplication::commitDataRequest, &sessionManager,
            [&sessionManager](QSessionManager&) { sessionManager.commitDataRequested(); });

        // The session-bus interface, through which the companion and other programs ask this
        // window instead of opening the wheel base themselves.
        BusService service(*window.service, window.simulation);
        // Force feedback on the same object: the window plays what a caller asks for.
        new FfbBusService(window, &service);
        QObject::connect(&service, &BusService::showRequested, &window, &TMainForm::showFromBus);
        if (!tour) {
            QDBusConnection bus = QDBusConnection::sessionBus();
            QString busError = QStringLiteral("no session bus");
            if (!bus.isConnected() || !service.registerOn(bus, &busError))
                window.SetSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                                           "Not on the session bus (%1): the "
                                                           "command line opens the wheel base "
                                                           "itself."))
                                     .arg(busError));
        }

        if (commandLine.hidden)
            window.startHidden();
        else
            window.show();
        if (commandLine.screenshots)
            startScreenshotTour(window, commandLine.screenshotsDir);
        // A session end that arrived while the window was being shown has ended its loop already.
        if (!window.isTerminating())
            exitCode = app.exec();
    }
    return exitCode;
}
