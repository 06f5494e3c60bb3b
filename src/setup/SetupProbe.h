#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace karvo {

// One USB device as sysfs describes it.
struct UsbDeviceFacts {
    QString sysPath;  // "/sys/devices/pci0000:00/.../1-3"
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString product;  // the device's product string; empty when it has none
    int busNumber = 0;
    int deviceNumber = 0;
    int hidInterfaces = 0;            // interfaces of class 3 (HID)
    QStringList hidInterfaceDrivers;  // the driver bound to each of them, "" for none
};

// One hidraw node of a HID device, as udev and the node itself describe it.
struct HidNodeFacts {
    QString devNode;      // "/dev/hidraw3"
    QString usbSysPath;   // the USB device it belongs to; empty for another bus
    bool present = true;  // the node exists in /dev
    bool readable = false;
    bool writable = false;  // by this process
    uint mode = 0;          // the node's permission bits
    QString owner;
    QString group;
    bool uaccessTag = false;  // udev has tagged it for the user at the seat
    QDateTime changed;        // the node's last status change (udev applying permissions)
};

// Whether the kernel has the drivers the wheel base needs (as modules or built in).
struct KernelFacts {
    bool hid = true;     // the HID core
    bool usbhid = true;  // the USB HID driver
    bool hidraw = true;  // raw HID nodes
};

// A udev rule file.
struct RuleFileFacts {
    bool present = false;
    bool matchesBuiltIn = false;  // holds the rule this program was built with
    QDateTime modified;
};

// The login session this process runs in, as logind tells.
struct SeatFacts {
    bool logindReachable = false;
    QString error;  // why logind could not be asked, or why no session was found
    bool inSession = false;
    bool active = false;
    bool remote = false;
    QString seat;  // "seat0"; empty for a session without a seat
};

// Who holds the lock on a node: a pid of 0 when no one does.
struct NodeHolderFacts {
    qint64 pid = 0;  // -1 when the holder cannot be seen from here
    QString program;
};

// The desktop services the window uses beside the wheel base.
struct DesktopFacts {
    bool sessionBus = false;
    bool trayHost = false;       // a status notifier host (the panel's tray)
    bool notifications = false;  // org.freedesktop.Notifications, running or started on demand
    qint64 windowPid = 0;        // the window on the real wheel base, 0 when none runs
};

// The wheel base's joystick and its force feedback, as sysfs and the kernel tell. Fields that
// could not be read stay empty; `read` is false where the probe cannot look at all.
struct ForceFeedbackFacts {
    bool read = false;
    QString devNode;  // "/dev/input/event5"; empty when no event node of the wheel base was found
    bool present = true;    // the node exists under /dev/input
    bool readable = false;  // by this process
    bool writable = false;
    uint mode = 0;  // the node's permission bits, owner and group, as for a hidraw node
    QString owner;
    QString group;
    // What udev's database says of the node: whether it could be read at all, the "uaccess" tag
    // (access for the user of the active session at the seat, as udev gives every joystick) and
    // whether udev took it for a joystick.
    bool udevRead = false;
    bool uaccessTag = false;
    bool joystick = false;
    QString ffBits;       // the EV_FF bits as sysfs shows them ("107030000 0")
    QStringList offered;  // the effect types they offer ("constant", "saw-up", ...)
    QStringList missing;  // those they do not
    QString driver;       // bound to the HID device behind it
    QString kernel;       // the running kernel's release
};

// Where the setup check gets its facts about the machine. The system probe asks the kernel,
// udev, logind and the session bus; tests answer from a table of states.
class SetupProbe {
public:
    virtual ~SetupProbe() = default;

    virtual QList<UsbDeviceFacts> usbDevices(quint16 vendorId) = 0;
    // The hidraw nodes of the HID devices with this vendor ID, on any bus.
    virtual QList<HidNodeFacts> hidNodes(quint16 vendorId) = 0;
    virtual KernelFacts kernel() = 0;
    virtual RuleFileFacts ruleFile(const QString& path) = 0;
    virtual SeatFacts seat() = 0;
    virtual NodeHolderFacts holder(const QString& devNode) = 0;
    virtual qint64 ownPid() = 0;
    virtual DesktopFacts desktop() = 0;
    // The force feedback of the wheel base whose hidraw node is given (may be empty). Nothing
    // read unless a probe can look.
    virtual ForceFeedbackFacts forceFeedback(const QString& hidrawNode) {
        Q_UNUSED(hidrawNode);
        return {};
    }
};

}  // namespace karvo
