#pragma once

#include <QMap>

#include "SetupProbe.h"

namespace karvo {

// A machine described in full: what the setup check is shown in tests and in the screenshot
// tour. Every question is answered from the public fields; a rule file not in `rules` is absent.
class FixedSetupProbe : public SetupProbe {
public:
    QList<UsbDeviceFacts> usb;
    QList<HidNodeFacts> nodes;
    KernelFacts kernelFacts;
    QMap<QString, RuleFileFacts> rules;  // by path
    SeatFacts seatFacts;
    QMap<QString, NodeHolderFacts> holders;  // by node
    qint64 pid = 4242;
    DesktopFacts desktopFacts;
    ForceFeedbackFacts forceFeedbackFacts;

    QList<UsbDeviceFacts> usbDevices(quint16 vendorId) override;
    QList<HidNodeFacts> hidNodes(quint16 vendorId) override;
    KernelFacts kernel() override { return kernelFacts; }
    RuleFileFacts ruleFile(const QString& path) override { return rules.value(path); }
    SeatFacts seat() override { return seatFacts; }
    NodeHolderFacts holder(const QString& devNode) override { return holders.value(devNode); }
    qint64 ownPid() override { return pid; }
    DesktopFacts desktop() override { return desktopFacts; }
    ForceFeedbackFacts forceFeedback(const QString&) override { return forceFeedbackFacts; }

    // A machine on which everything works: the base on USB with one hidraw node that this
    // process may read and write, the rule installed, the user at the seat, a desktop with a
    // tray and notifications.
    static FixedSetupProbe working();
};

}  // namespace karvo
