/*
 * Connects the "Base" page's banner and the setup check to the window's link, device-change and
 * timer signals. The banner follows WheelBaseModel's link state, and an open setup check runs
 * again whenever the link changes. The guide's windows are made on first request, parented to the
 * main window and kept in QPointers. A QPointer turns null once its window is deleted, so the next
 * request builds a new window. Starting the simulated copy goes through programStarter_, and the
 * setup check's probes come from setupProbeFactory_ when one is set.
 */
#include "GuideController.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include "AboutDialog.h"
#include "BasePage.h"
#include "DeviceLink.h"
#include "HelpWindow.h"
#include "HidController.h"
#include "HidDevice.h"
#include "NoBasePanel.h"
#include "PreferencesDialog.h"
#include "SetupCheckDialog.h"
#include "SimulatedHidBackend.h"
#include "SystemSetupProbe.h"
#include "TMainForm.h"
#include "ThreadTimer.h"
#include "TrayIcon.h"

namespace karvo {

namespace {

// Starts the program with QProcess::startDetached, so the new copy outlives this one, in the
// current working directory. On failure the reason is written into *error, which must therefore
// not be null.
bool startDetached(const QString& program, const QStringList& arguments, QString* error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QDir::currentPath());
    if (process.startDetached())
        return true;
    *error = process.errorString();
    return false;
}

// Brings a window that is already open to the front.
void bringToFront(QWidget* widget) {
    widget->show();
    widget->raise();
    widget->activateWindow();
}

}  // namespace

void GuideController::setSetupProbeFactory(SetupProbeFactory factory) {
    setupProbeFactory_ = std::move(factory);
}

// Each request from the banner or the menu runs its action through window_.guarded. The banner is
// refreshed on a link change, on a device change and on every DevMon tick.
GuideController::GuideController(TMainForm& window)
    : QObject(&window), window_(window), programStarter_(&startDetached) {
    NoBasePanel* panel = window.ui.basePage->noBasePanel;
    connect(panel, &NoBasePanel::checkSetupRequested, this,
            [this] { window_.guarded([this] { showSetupCheck(); }); });
    connect(window.ui.CheckSetup, &QAction::triggered, this,
            [this] { window_.guarded([this] { showSetupCheck(); }); });
    connect(panel, &NoBasePanel::trySimulatedRequested, this,
            [this] { window_.guarded([this] { trySimulatedWheelBase(); }); });
    // After the link's own handlers of the same events: a pass has ended by then.
    connect(window.model, &WheelBaseModel::linkChanged, this, [this] {
        updateNoBasePanel();
        // An open setup check follows the base coming and going.
        if (setupCheck_)
            setupCheck_->checkAgain();
    });
    // A pass that found nothing leaves the model as it was: the banner still comes up.
    connect(window.HIDCtl, &HidController::deviceChange, this, [this] { updateNoBasePanel(); });
    connect(window.DevMon, &ThreadTimer::timeout, this, [this] { updateNoBasePanel(); });
}

GuideController::~GuideController() = default;

void GuideController::setProgramStarter(ProgramStarter starter) {
    programStarter_ = starter ? std::move(starter) : ProgramStarter(&startDetached);
}

void GuideController::markSimulated(TMainForm& window, bool realCopyRunning,
                                    const QString& platform) {
    const QString title = kApplicationTitle + QStringLiteral(" (Simulated)");
    window.setWindowTitle(title);
    QGuiApplication::setApplicationDisplayName(title);
    window.setWindowIcon(simulatedIcon(window.windowIcon()));
    window.tray->markSimulated();
    // Both copies centre their windows; on Wayland the compositor places them anyway.
    if (realCopyRunning && platform == QLatin1String("xcb") && window.screen())
        window.move(
            besideRealCopy(window.pos(), window.size(), window.screen()->availableGeometry()));
}

QPoint GuideController::besideRealCopy(QPoint centred, QSize size, QRect available) {
    // Each axis is worked out on its own. With centred.x 100, width 800 and available.right()
    // 1919, last is max(100, 1120) = 1120, so the window moves to 164. Centred at 1100, it is held
    // at 1120, whose right edge is 1919. A width of 2000 gives last = 100, so it stays where it
    // is. The +1 is needed because QRect::right() is the last pixel inside the area, not one past
    // it.
    const auto shifted = [](int start, int length, int areaEnd) {
        // The furthest the window may start and still end on the area, never before `start`.
        const int last = qMax(start, areaEnd - length + 1);
        return qMin(start + kSimulatedOffset, last);
    };
    return {shifted(centred.x(), size.width(), available.right()),
            shifted(centred.y(), size.height(), available.bottom())};
}

void GuideController::updateNoBasePanel() {
    using State = NoBasePanel::State;
    using Link = WheelBaseModel::Link;
    // Only NotAccessible, Absent and InUse bring the banner up; every other link state hides it.
    const Link link = window_.model->link().link;
    State state = State::Hidden;
    if (link == Link::NotAccessible)
        state = State::NoAccess;
    else if (link == Link::Absent || link == Link::InUse)
        state = State::NoBase;
    NoBasePanel* panel = window_.ui.basePage->noBasePanel;
    // setState is called only on a real change, since this runs on every link change, device
    // change and timer tick.
    if (state != panel->state())
        panel->setState(state);
}

void GuideController::showSetupCheck() {
    // A second request keeps the open dialog and its state, and only makes it check again.
    if (setupCheck_) {
        setupCheck_->checkAgain();
        bringToFront(setupCheck_);
        return;
    }
    TMainForm* window = &window_;
    // setupProbeFactory_ is read each time the dialog calls this factory, not when the dialog is
    // made. A factory set after the dialog opens therefore still applies to its next probe.
    SetupCheckDialog::ProbeFactory probe = [this, window]() -> std::unique_ptr<SetupProbe> {
        if (setupProbeFactory_)
            return setupProbeFactory_();
        auto system = std::make_unique<SystemSetupProbe>();
        // The window's own answer: an X11 tray is not on the session bus.
        system->setTrayCheck([window] { return window->tray && window->tray->canHideToTray(); });
        return system;
    };
    setupCheck_ = new SetupCheckDialog(*window_.deviceAccess, std::move(probe), &window_);
    // The note appears only when the window's backend is the simulated one, recognised by its
    // dynamic type.
    if (dynamic_cast<SimulatedHidBackend*>(&window_.HIDCtl->backend()))
        setupCheck_->setNote([] {
            return tr(
                "This copy runs on the simulated wheel base; the check is about a real one "
                "on this computer.");
        });
    setupCheck_->setModal(false);
    setupCheck_->show();
}

void GuideController::trySimulatedWheelBase() {
    // An installed copy is started through its launcher, which prepares the working folder.
    QString program = qEnvironmentVariable("KARVO_LAUNCHER");
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();
    const QStringList arguments{QStringLiteral("--simulate")};
    QString error;
    // On failure the message carries the reason programStarter_ gave. On success only the status
    // line changes; nothing here waits for the new copy to come up.
    const bool started = programStarter_(program, arguments, &error);
    if (!started) {
        window_.showErrorReport(tr("The simulated wheel base could not be started: %1").arg(error));
        return;
    }
    window_.SetAppStatus(tr("Starting a copy with the simulated wheel base"));
}

void GuideController::showHelp() {
    // Made once on first use and parented to the main window; later calls only bring it to the
    // front.
    if (!help_)
        help_ = new HelpWindow(&window_);
    bringToFront(help_);
}

void GuideController::showAbout() {
    if (!about_)
        about_ = new AboutDialog(window_);
    // About and Preferences refresh their contents every time they are shown, also when they were
    // already open.
    about_->refresh();
    bringToFront(about_);
}

void GuideController::showPreferences() {
    if (!preferences_)
        preferences_ = new PreferencesDialog(window_);
    preferences_->refresh();
    bringToFront(preferences_);
}

}  // namespace karvo
