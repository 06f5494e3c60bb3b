#pragma once

#include <QString>
#include <functional>

#include "SetupProbe.h"

struct udev;

namespace karvo {

// The machine's own answers: USB devices, HID devices and their hidraw nodes from udev (sysfs
// and udev's database), the nodes' permissions from the file system, the drivers from sysfs,
// the lock holders from /proc/locks, the session from logind on the system bus, the desktop's
// services from the session bus. No device node is opened. Every bus call is bounded by a short
// time-out, so a check never hangs on a bus that does not answer.
class SystemSetupProbe : public SetupProbe {
public:
    SystemSetupProbe();
    ~SystemSetupProbe() override;
    SystemSetupProbe(const SystemSetupProbe&) = delete;
    SystemSetupProbe& operator=(const SystemSetupProbe&) = delete;

    QList<UsbDeviceFacts> usbDevices(quint16 vendorId) override;
    QList<HidNodeFacts> hidNodes(quint16 vendorId) override;
    KernelFacts kernel() override;
    RuleFileFacts ruleFile(const QString& path) override;
    SeatFacts seat() override;
    NodeHolderFacts holder(const QString& devNode) override;
    qint64 ownPid() override;
    DesktopFacts desktop() override;
    ForceFeedbackFacts forceFeedback(const QString& hidrawNode) override;

    // The window knows better whether it has a tray (an X11 tray is not on the bus): it answers
    // this one itself.
    void setTrayCheck(std::function<bool()> check) { trayCheck_ = std::move(check); }

    // Where the wheel base's event node is looked at: sysfs, the event nodes, udev's database,
    // and this process's access check (access(2)); tests give folders and answers of their own.
    struct EventNodePlaces {
        QString sysRoot = QStringLiteral("/sys");
        QString devRoot = QStringLiteral("/dev/input");
        QString udevData = QStringLiteral("/run/udev/data");
        std::function<bool(const QString& path, int mode)> access;  // empty: access(2)
    };
    void setEventNodePlaces(EventNodePlaces places) { places_ = std::move(places); }

private:
    udev* udev_ = nullptr;
    std::function<bool()> trayCheck_;
    EventNodePlaces places_;
};

}  // namespace karvo
