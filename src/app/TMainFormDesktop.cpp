// The window's place on the desktop: the tray icon and its menu, starting hidden, starting with
// the desktop session, and installing the device access rule.

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "Autostart.h"
#include "BasePage.h"
#include "DeviceAccessInstaller.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "TMainForm.h"
#include "TrayIcon.h"
#include "UserPrompts.h"

namespace karvo {

namespace {

// How long a window started hidden looks for a tray that is not there yet: a minute.
constexpr int kTrayLookIntervalMs = 1000;
constexpr int kTrayLookAttempts = 60;

// Where the package has installed the rule, the item says so; choosing it then gives the hint
// to plug the base in again instead of installing a second copy.
void showDeviceAccessRuleState(QAction* item, const DeviceAccessInstaller& installer) {
    item->setText(installer.packagedRuleInstalled()
                      ? MainWindowUi::tr("Device Access Rule Installed\u2026")
                      : MainWindowUi::tr("Install Device Access Rule\u2026"));
}

}  // namespace

void TMainForm::connectDesktopHandlers() {
    connect(tray, &TrayIcon::showRequested, this, [this] { showFromTray(); });
    connect(tray, &TrayIcon::profileChosen, this, [this](int index) {
        // As a choice in the list followed by a press of "Load".
        setSelectedProfileIndex(index);
        ui.basePage->btnLoadProfile->click();
    });
    connect(tray, &TrayIcon::exitRequested, ui.E1, &QAction::trigger);
    tray->followSelection(*model);

    // An entry of an older version's is replaced by this version's once; a failure leaves it
    // starting the program as before and is only logged.
    try {
        Autostart::replaceOldEntry(autostartProgramPath(), autostartDirectory_);
    } catch (const KarvoError& error) {
        SetSysLog(error.message());
    }
    // The entry may come or go outside the program: look again whenever the menu opens.
    ui.StartWithDesktop->setChecked(Autostart::isEnabled());
    connect(ui.S1, &QMenu::aboutToShow, this, [this] {
        ui.StartWithDesktop->setChecked(Autostart::isEnabled());
        showDeviceAccessRuleState(ui.InstallDeviceAccess, *deviceAccess);
    });
    connect(ui.StartWithDesktop, &QAction::triggered, this,
            [this] { guarded([this] { StartWithDesktopClick(); }); });

    connect(ui.InstallDeviceAccess, &QAction::triggered, this,
            [this] { guarded([this] { InstallDeviceAccessClick(); }); });
    // Offered only while a wheel base is found that cannot be opened for reading and writing.
    connect(link, &DeviceLink::readyChanged, this, [this](bool ready) {
        ui.InstallDeviceAccess->setEnabled(ready && link->CurrentDevice &&
                                           !link->CurrentDevice->readWriteAccess());
    });
    showDeviceAccessRuleState(ui.InstallDeviceAccess, *deviceAccess);
    deviceAccess->setConfirm([this](const QString& question) {
        return prompts_->confirm(this, question, UserPrompts::ConfirmButtons::YesNo);
    });
    connect(
        deviceAccess.get(), &DeviceAccessInstaller::installed, this, [this](const QString& note) {
            guarded([this, note] {
                SetSysLog(
                    LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Device access rule installed.")));
                if (!note.isEmpty())
                    showMessage(QMessageBox::Information, note);
                if (!link->Enumerating)
                    link->runPass();
            });
        });
    // Shown as it is: the commands at its end are to be copied, without a full stop added.
    connect(deviceAccess.get(), &DeviceAccessInstaller::failed, this,
            [this](const QString& message) { showMessage(QMessageBox::Critical, message); });
}

void TMainForm::showFromTray() {
    tray->hide();
    showNormal();
    raise();
    activateWindow();
}

void TMainForm::startHidden() {
    if (tray->canHideToTray()) {
        // The window is shown (and its theme restored) when the tray icon asks for it.
        tray->show();
        return;
    }
    showMinimized();
    // Started with the desktop, the program may come up before the panel that holds the tray:
    // it looks for the tray a while longer and moves there once it appears, unless the window
    // has been opened meanwhile.
    auto* look = new QTimer(this);
    look->setInterval(kTrayLookIntervalMs);
    connect(look, &QTimer::timeout, this, [this, look, left = kTrayLookAttempts]() mutable {
        const bool stillMinimized = isVisible() && isMinimized();
        if (stillMinimized && tray->canHideToTray())
            hideToTray();
        if (!stillMinimized || tray->isVisible() || --left == 0)
            look->deleteLater();
    });
    look->start();
}

QString TMainForm::autostartProgramPath() const {
    return autostartProgram_.isEmpty() ? QCoreApplication::applicationFilePath()
                                       : autostartProgram_;
}

void TMainForm::StartWithDesktopClick() {
    const bool wanted = ui.StartWithDesktop->isChecked();
    try {
        if (wanted) {
            Autostart::enable(autostartProgramPath(), autostartDirectory_);
        } else {
            Autostart::disable();
        }
    } catch (...) {
        ui.StartWithDesktop->setChecked(Autostart::isEnabled());
        throw;
    }
}

void TMainForm::InstallDeviceAccessClick() {
    if (deviceAccess->packagedRuleInstalled()) {
        showMessage(QMessageBox::Information, deviceAccess->replugHint());
        return;
    }
    deviceAccess->start();
}

void TMainForm::showFromBus() {
    if (isHidden()) {
        showFromTray();
        return;
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

}  // namespace karvo
