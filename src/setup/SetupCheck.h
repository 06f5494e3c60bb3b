#pragma once

#include <QCoreApplication>
#include <optional>

#include "DeviceAccessInstaller.h"
#include "SetupProbe.h"
#include "SetupReport.h"

namespace karvo {

// Why a wheel base cannot be used, and what to do about it: checks the machine in the order in
// which the wheel base is reached (on USB, its HID interface and node, access to the node, no
// other program holding it) and stops at the first problem there, whose advice is then the one
// to follow; the checks after it are skipped. The desktop's services (logind, the session bus,
// the tray, notifications) are checked after them in any case: without them the program works,
// with less. Both the window's "Check Setup…" and `karvo-wheel doctor` show this.
class SetupCheck {
    Q_DECLARE_TR_FUNCTIONS(karvo::SetupCheck)

public:
    // `rulePaths`: where the device access rule is installed (the installer's places).
    explicit SetupCheck(SetupProbe& probe, DeviceAccessInstaller::Paths rulePaths = {});

    SetupReport run();

    // Who reads the advice: the window offers its "Try the Simulated Wheel Base" button, the
    // command line names --simulate.
    enum class Reader { CommandLine, Window };
    void setReader(Reader reader) { reader_ = reader; }

    // The command that installs the device access rule.
    static QString fixCommand();

    // A check's title in the user's language. The report keeps the English title (the JSON of
    // `doctor --json` is the same in every language); the window and the text output show this.
    static QString shownTitle(const QString& title);

private:
    // "Unplug the wheel base and plug it in again.", in the user's language.
    static QString replug();
    SetupCheckItem checkUsb(SetupCheckItem check);
    SetupCheckItem checkHidraw(SetupCheckItem check);
    SetupCheckItem checkAccess(SetupCheckItem check);
    SetupCheckItem checkInUse(SetupCheckItem check);
    SetupCheckItem checkForceFeedback(bool baseBlocked);
    SetupCheckItem checkLogind();
    SetupCheckItem checkSessionBus();
    SetupCheckItem checkTray();
    SetupCheckItem checkNotifications();

    SetupProbe& probe_;
    DeviceAccessInstaller::Paths rulePaths_;
    Reader reader_ = Reader::CommandLine;
    // Asked once per run.
    const SeatFacts& seatFacts();
    const DesktopFacts& desktopFacts();

    // What the checks before have found.
    QList<UsbDeviceFacts> usb_;
    QList<HidNodeFacts> allNodes_;  // every node with the wheel base's vendor ID
    QList<HidNodeFacts> nodes_;     // the wheel base's nodes
    std::optional<SeatFacts> seat_;
    std::optional<DesktopFacts> desktop_;
};

}  // namespace karvo
