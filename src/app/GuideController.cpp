#include "GuideController.h"

#include "AboutDialog.h"
#include "BasePage.h"
#include "DeviceLink.h"
#include "HelpWindow.h"
#include "HidController.h"
#include "HidDevice.h"
#include "NoBasePanel.h"
#include "PreferencesDialog.h"
#include "TMainForm.h"
#include "ThreadTimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>

namespace karvo {

namespace {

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

GuideController::GuideController(TMainForm& window)
    : QObject(&window), window_(window), programStarter_(&startDetached) {
    NoBasePanel* panel = window.ui.basePage->noBasePanel;
    connect(panel, &NoBasePanel::checkSetupRequested, this,
            [this] { window_.guarded([this] { showSetupCheck(); }); });
    connect(panel, &NoBasePanel::trySimulatedRequested, this,
            [this] { window_.guarded([this] { trySimulatedWheelBase(); }); });
    // After the link's own handlers of the same events: a pass has ended by then.
    connect(window.link.get(), &DeviceLink::readyChanged, this, [this] { updateNoBasePanel(); });
    connect(window.HIDCtl, &HidController::deviceChange, this, [this] { updateNoBasePanel(); });
    connect(window.DevMon, &ThreadTimer::timeout, this, [this] { updateNoBasePanel(); });
}

GuideController::~GuideController() = default;

void GuideController::setProgramStarter(ProgramStarter starter) {
    programStarter_ = starter ? std::move(starter) : ProgramStarter(&startDetached);
}

void GuideController::markSimulated(TMainForm& window) {
    const QString title = kApplicationTitle + QStringLiteral(" (Simulated)");
    window.setWindowTitle(title);
    QGuiApplication::setApplicationDisplayName(title);
}

void GuideController::updateNoBasePanel() {
    using State = NoBasePanel::State;
    const DeviceLink& link = *window_.link;
    State state = State::Hidden;
    if (link.CurrentDevice && !link.CurrentDevice->readWriteAccess())
        state = State::NoAccess;
    else if (!link.CurrentDevice && window_.linkText() == kLinkDisconnected)
        state = State::NoBase;  // a search has ended without one
    NoBasePanel* panel = window_.ui.basePage->noBasePanel;
    if (state != panel->state())
        panel->setState(state);
}

QString GuideController::setupCheckText() {
    return QStringLiteral(
        "Check these in order; the first one that fails is the one to fix.\n\n"
        "1. USB cable and power: the wheel base is plugged into the computer (not through an "
        "unpowered hub) and switched on.\n\n"
        "2. The computer sees it: in a terminal, \"lsusb\" shows a device with \"ID 9999:\" "
        "and four more digits: the wheel base.\n\n"
        "3. Its HID node: \"ls -l /dev/hidraw*\" shows one node more with the base plugged in "
        "than without it.\n\n"
        "4. Access to the node: the udev rule 70-karvo-wheel.rules is installed (Setup \u2192 "
        "\"Install Device Access Rule\u2026\" installs it); plug the base in again afterwards.\n\n"
        "5. Another program: a game or a second configuration program may be using the base; "
        "close it and plug the base in again.\n\n"
        "The program looks for the wheel base every second: once it is found, this page fills "
        "with its settings.");
}

void GuideController::showSetupCheck() {
    if (setupCheck_) {
        bringToFront(setupCheck_);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Check Setup"),
                                setupCheckText(), QMessageBox::Close, &window_);
    box->setObjectName(QStringLiteral("setupCheck"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    setupCheck_ = box;
    box->show();
}

void GuideController::trySimulatedWheelBase() {
    // An installed copy is started through its launcher, which prepares the working folder.
    QString program = qEnvironmentVariable("KARVO_LAUNCHER");
    if (program.isEmpty())
        program = QCoreApplication::applicationFilePath();
    const QStringList arguments{QStringLiteral("--simulate")};
    QString error;
    const bool started = programStarter_(program, arguments, &error);
    if (!started) {
        window_.showErrorReport(
            QStringLiteral("The simulated wheel base could not be started: %1").arg(error));
        return;
    }
    window_.SetAppStatus(QStringLiteral("Starting a copy with the simulated wheel base"));
}

void GuideController::showHelp() {
    if (!help_)
        help_ = new HelpWindow(&window_);
    bringToFront(help_);
}

void GuideController::showAbout() {
    if (!about_)
        about_ = new AboutDialog(window_);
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
