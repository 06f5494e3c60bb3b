/*
 * Answers the setup check's questions for a machine described entirely in public fields. Each
 * query returns those fields as set, with the USB list filtered by vendor and the hidraw nodes
 * given only for vendor 0x9999. The static working() fills the fields for the machine its header
 * describes.
 */
#include "FixedSetupProbe.h"

#include <QTimeZone>

#include "DeviceAccessInstaller.h"

namespace karvo {

// Keeps the devices in the order they were added. An empty list, when no device carries vendorId,
// is what checkUsb reads as no base on USB.
QList<UsbDeviceFacts> FixedSetupProbe::usbDevices(quint16 vendorId) {
    QList<UsbDeviceFacts> found;
    for (const UsbDeviceFacts& device : usb)
        if (device.vendorId == vendorId)
            found << device;
    return found;
}

QList<HidNodeFacts> FixedSetupProbe::hidNodes(quint16 vendorId) {
    // The nodes stand for the wheel base's own; another vendor has none.
    return vendorId == 0x9999 ? nodes : QList<HidNodeFacts>();
}

FixedSetupProbe FixedSetupProbe::working() {
    FixedSetupProbe probe;
    // The USB device and the hidraw node share this sysfs path, and that is how checkHidraw ties
    // the node to its device.
    const QString usbPath = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3");
    probe.usb << UsbDeviceFacts{usbPath, 0x9999, 0x0102, QStringLiteral("Karvo Wheel Base"),
                                1,       4,      1,      {QStringLiteral("usbhid")}};
    HidNodeFacts node;
    node.devNode = QStringLiteral("/dev/hidraw3");
    node.usbSysPath = usbPath;
    // The node is marked readable and writable while its mode below is 0600 root:root. checkAccess
    // goes by these two flags, not by the mode, so access counts as open.
    node.readable = node.writable = true;
    node.mode = 0600;
    node.owner = node.group = QStringLiteral("root");
    node.uaccessTag = true;
    // The rule's recorded time lies before this one, so checkAccess would not report the rule as
    // newer than the plug-in.
    node.changed = QDateTime(QDate(2026, 12, 13), QTime(9, 0), QTimeZone::utc());
    probe.nodes << node;
    // Keyed by the default packaged path, so a SetupCheck built with default Paths finds the rule
    // and one built with other Paths does not.
    const DeviceAccessInstaller::Paths paths;
    probe.rules[paths.packagedRule] = {
        true, true, QDateTime(QDate(2026, 12, 1), QTime(12, 0), QTimeZone::utc())};
    probe.seatFacts = {true, {}, true, true, false, QStringLiteral("seat0")};
    probe.desktopFacts = {true, true, true, 0};
    ForceFeedbackFacts& ffb = probe.forceFeedbackFacts;
    ffb.read = true;
    ffb.devNode = QStringLiteral("/dev/input/event5");
    ffb.readable = ffb.writable = true;
    ffb.mode = 0660;
    ffb.owner = QStringLiteral("root");
    ffb.group = QStringLiteral("input");
    ffb.udevRead = ffb.uaccessTag = ffb.joystick = true;
    ffb.ffBits = QStringLiteral("31ffe0000 0");
    ffb.offered = QStringList{"constant", "ramp",     "spring", "damper", "inertia", "friction",
                              "square",   "triangle", "sine",   "saw-up", "saw-down"};
    ffb.driver = QStringLiteral("hid-generic");
    ffb.kernel = QStringLiteral("6.1.0-18-amd64");
    return probe;
}

}  // namespace karvo
