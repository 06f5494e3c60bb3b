/*
 * Answers the setup check's questions from the running machine. udev enumerations give the USB
 * devices, their HID interfaces and the hidraw nodes, kept when the vendor in HID_ID matches. stat
 * and access(2) give each node's permissions for this process, and /proc/locks names a node's
 * holder. logind's session properties come over the system bus, and the tray, notification and
 * window services come over the session bus. One udev context, made in the constructor, serves
 * every enumeration; when it could not be made, the udev queries return empty lists. The
 * event-node places and the tray check can be replaced before the probe is asked.
 */
#include "SystemSetupProbe.h"

#include <libudev.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>

#include "BusNames.h"
#include "DeviceAccessInstaller.h"
#include "EventNodeFinder.h"
#include "KernelEffect.h"
#include "LinuxFfbNode.h"
#include "LinuxHidBackend.h"
#include "NodeLockHolder.h"

namespace karvo {

namespace {

// The longest a check waits for one answer on a bus.
constexpr int kBusTimeoutMs = 2000;
// A rule file longer than this is not ours.
constexpr qint64 kMaxRuleBytes = 64 * 1024;

// These name the bus daemon, the properties interface, the tray watcher and the notification
// service. The tray watcher's name is also the interface whose property is read.
const QString kDBusService = QStringLiteral("org.freedesktop.DBus");
const QString kDBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kTrayWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");

// libudev gives null for a missing attribute or property; that becomes an empty string, so callers
// can parse it or test isEmpty without a null check.
QString text(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

// Walks the devices of an enumeration, each made from its sysfs path.
template <typename Visit>
void forEachDevice(udev_enumerate* enumeration, udev* context, Visit visit) {
    // Each entry is a sysfs path; a fresh device is made from it and released after the visit, so
    // the visitor must not keep the pointer.
    udev_enumerate_scan_devices(enumeration);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration)) {
        udev_device* device =
            udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (!device)
            continue;  // gone since the scan
        visit(device);
        udev_device_unref(device);
    }
}

// Blocks until the answer comes or kBusTimeoutMs passes; a time-out or a failure comes back as an
// error message, not as an exception.
QDBusMessage busCall(const QDBusConnection& bus, const QString& service, const QString& path,
                     const QString& interface, const QString& method,
                     const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kBusTimeoutMs);
}

// Returns the first argument of a reply, with a D-Bus variant unwrapped (Properties.Get answers
// with one); an error reply or an empty one gives an invalid QVariant, which turns into false, 0
// or an empty list.
QVariant firstValue(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QVariant value = reply.arguments().constFirst();
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Asks the bus daemon whether any connection owns the name; an unanswered call gives false.
bool hasOwner(const QDBusConnection& bus, const QString& name) {
    return firstValue(busCall(bus, kDBusService, kDBusPath, kDBusService,
                              QStringLiteral("NameHasOwner"), {name}))
        .toBool();
}

}  // namespace

SystemSetupProbe::SystemSetupProbe() : udev_(udev_new()) {}

SystemSetupProbe::~SystemSetupProbe() {
    if (udev_)
        udev_unref(udev_);
}

QList<UsbDeviceFacts> SystemSetupProbe::usbDevices(quint16 vendorId) {
    QList<UsbDeviceFacts> found;
    if (!udev_)
        return found;
    // sysfs writes idVendor as four lower-case hex digits, so the ID is padded the same way:
    // 0x00ab gives "00ab".
    const QByteArray vendor =
        QStringLiteral("%1").arg(vendorId, 4, 16, QLatin1Char('0')).toLatin1();
    udev_enumerate* devices = udev_enumerate_new(udev_);
    udev_enumerate_add_match_subsystem(devices, "usb");
    udev_enumerate_add_match_property(devices, "DEVTYPE", "usb_device");
    udev_enumerate_add_match_sysattr(devices, "idVendor", vendor.constData());
    forEachDevice(devices, udev_, [&](udev_device* device) {
        UsbDeviceFacts facts;
        facts.sysPath = text(udev_device_get_syspath(device));
        facts.vendorId = vendorId;
        // idProduct is read as hexadecimal; an absent attribute gives 0.
        facts.productId = static_cast<quint16>(
            text(udev_device_get_sysattr_value(device, "idProduct")).toUInt(nullptr, 16));
        facts.product = text(udev_device_get_sysattr_value(device, "product")).trimmed();
        facts.busNumber = text(udev_device_get_sysattr_value(device, "busnum")).toInt();
        facts.deviceNumber = text(udev_device_get_sysattr_value(device, "devnum")).toInt();
        // A second enumeration under this device counts its interfaces of class 03 and records
        // each one's driver, with an empty string for an unbound one, in the same order as the
        // count.
        udev_enumerate* interfaces = udev_enumerate_new(udev_);
        udev_enumerate_add_match_parent(interfaces, device);
        udev_enumerate_add_match_property(interfaces, "DEVTYPE", "usb_interface");
        udev_enumerate_add_match_sysattr(interfaces, "bInterfaceClass", "03");
        forEachDevice(interfaces, udev_, [&facts](udev_device* interface) {
            ++facts.hidInterfaces;
            facts.hidInterfaceDrivers << text(udev_device_get_driver(interface));
        });
        udev_enumerate_unref(interfaces);
        found << facts;
    });
    udev_enumerate_unref(devices);
    return found;
}

QList<HidNodeFacts> SystemSetupProbe::hidNodes(quint16 vendorId) {
    QList<HidNodeFacts> found;
    if (!udev_)
        return found;
    udev_enumerate* nodes = udev_enumerate_new(udev_);
    udev_enumerate_add_match_subsystem(nodes, "hidraw");
    forEachDevice(nodes, udev_, [&](udev_device* node) {
        // A node is skipped when it has no HID parent, when parseHidId cannot read the parent's
        // HID_ID, or when the vendor differs.
        udev_device* hid = udev_device_get_parent_with_subsystem_devtype(node, "hid", nullptr);
        quint16 vendor = 0;
        quint16 product = 0;
        if (!hid ||
            !LinuxHidBackend::parseHidId(text(udev_device_get_property_value(hid, "HID_ID")),
                                         &vendor, &product) ||
            vendor != vendorId)
            return;
        HidNodeFacts facts;
        facts.devNode = text(udev_device_get_devnode(node));
        // When udev gives no device node, the name is built from the sysname, so hidraw3 becomes
        // /dev/hidraw3.
        if (facts.devNode.isEmpty())
            facts.devNode = QStringLiteral("/dev/") + text(udev_device_get_sysname(node));
        // Only a node under a USB device gets usbSysPath; a node reached over another bus keeps it
        // empty.
        if (udev_device* usb =
                udev_device_get_parent_with_subsystem_devtype(node, "usb", "usb_device"))
            facts.usbSysPath = text(udev_device_get_syspath(usb));
        // udev_device_has_tag returns a positive value only when the tag is set.
        facts.uaccessTag = udev_device_has_tag(node, "uaccess") > 0;
        const QByteArray path = QFile::encodeName(facts.devNode);
        struct stat status {};
        // A node udev knows of may be missing from /dev; then mode, access, owner, group and
        // change time stay at their defaults.
        facts.present = ::stat(path.constData(), &status) == 0;
        if (facts.present) {
            // The mask keeps the permission, setuid, setgid and sticky bits and drops the file
            // type, so 020660 becomes 0660.
            facts.mode = status.st_mode & 07777;
            // access(2) checks against this process's real IDs, groups included, so the answer is
            // what this user may do with the node.
            facts.readable = ::access(path.constData(), R_OK) == 0;
            facts.writable = ::access(path.constData(), W_OK) == 0;
            const QFileInfo info(facts.devNode);
            // When the ID has no name, the number is shown instead.
            facts.owner = info.owner().isEmpty() ? QString::number(status.st_uid) : info.owner();
            facts.group = info.group().isEmpty() ? QString::number(status.st_gid) : info.group();
            facts.changed = info.metadataChangeTime();
        }
        found << facts;
    });
    udev_enumerate_unref(nodes);
    // The nodes come out in the order LinuxHidBackend::pathLessThan gives, not in udev's
    // enumeration order.
    std::sort(found.begin(), found.end(), [](const HidNodeFacts& left, const HidNodeFacts& right) {
        return LinuxHidBackend::pathLessThan(left.devNode, right.devNode);
    });
    return found;
}

KernelFacts SystemSetupProbe::kernel() {
    // Present whether the drivers are modules or built in.
    KernelFacts facts;
    facts.hid = QFileInfo::exists(QStringLiteral("/sys/bus/hid"));
    facts.usbhid = QFileInfo::exists(QStringLiteral("/sys/bus/usb/drivers/usbhid"));
    facts.hidraw = QFileInfo::exists(QStringLiteral("/sys/class/hidraw"));
    return facts;
}

RuleFileFacts SystemSetupProbe::ruleFile(const QString& path) {
    RuleFileFacts facts;
    const QFileInfo info(path);
    facts.present = info.isFile();
    if (!facts.present)
        return facts;
    facts.modified = info.lastModified();
    QFile file(path);
    // A file larger than kMaxRuleBytes, or one that cannot be opened, counts as present but not
    // matching; otherwise its whole content must equal the built-in rule byte for byte.
    if (info.size() <= kMaxRuleBytes && file.open(QIODevice::ReadOnly))
        facts.matchesBuiltIn = file.read(kMaxRuleBytes) == DeviceAccessInstaller::ruleText();
    return facts;
}

SeatFacts SystemSetupProbe::seat() {
    SeatFacts facts;
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        facts.error = QStringLiteral("no system bus");
        return facts;
    }
    // "auto": the caller's own session, else the user's session on the desktop.
    const QDBusMessage reply =
        busCall(bus, QStringLiteral("org.freedesktop.login1"),
                QStringLiteral("/org/freedesktop/login1/session/auto"), kProperties,
                QStringLiteral("GetAll"), {QStringLiteral("org.freedesktop.login1.Session")});
    // Errors meaning logind is absent or did not answer leave logindReachable false, and so does
    // an unnamed error. Any other named error, such as no session for this process, means logind
    // did answer. error keeps the message, or the error's name when the message is empty.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QString name = reply.errorName();
        facts.logindReachable =
            name != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") &&
            name != QLatin1String("org.freedesktop.DBus.Error.NoReply") &&
            name != QLatin1String("org.freedesktop.DBus.Error.TimedOut") && !name.isEmpty();
        facts.error = reply.errorMessage().isEmpty() ? name : reply.errorMessage();
        return facts;
    }
    const QVariantMap properties =
        qdbus_cast<QVariantMap>(reply.arguments().value(0).value<QDBusArgument>());
    // A successful GetAll means logind knows a session for this process; Active and Remote read as
    // false when they are missing.
    facts.logindReachable = true;
    facts.inSession = true;
    facts.active = properties.value(QStringLiteral("Active")).toBool();
    facts.remote = properties.value(QStringLiteral("Remote")).toBool();
    const QVariant seat = properties.value(QStringLiteral("Seat"));
    // Seat is a (name, object path) structure; a session without a seat has an empty name, and
    // that empty name is the result.
    if (seat.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = seat.value<QDBusArgument>();
        QString id;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> id >> path;
        argument.endStructure();
        facts.seat = id;
    }
    return facts;
}

// With no such node, or with no lock on it in /proc/locks, the pid stays 0, meaning no holder.
NodeHolderFacts SystemSetupProbe::holder(const QString& devNode) {
    NodeHolderFacts facts;
    struct stat status {};
    if (::stat(QFile::encodeName(devNode).constData(), &status) != 0)
        return facts;
    const QString proc = QStringLiteral("/proc");
    // /proc/locks names a locked file by the device that holds its inode and by the inode number.
    // So these come from st_dev and st_ino of the node, not from the node's own device number.
    const std::optional<qint64> pid =
        NodeLockHolder::pidFromLocks(NodeLockHolder::locksTable(proc), major(status.st_dev),
                                     minor(status.st_dev), status.st_ino);
    if (!pid)
        return facts;
    // A non-positive pid is reported as -1, and no program name is looked up for it.
    facts.pid = *pid > 0 ? *pid : -1;
    if (facts.pid > 0)
        facts.program = NodeLockHolder::programName(proc, facts.pid);
    return facts;
}

qint64 SystemSetupProbe::ownPid() {
    return QCoreApplication::applicationPid();
}

namespace {

// udev's record of a device node, "/run/udev/data/c13:69" for character device 13:69: "G:" lines
// are its tags, "Q:" lines the tags it has now, "E:" lines its properties.
struct UdevRecord {
    bool read = false;
    QStringList tags;
    QStringList properties;
};

// Reads the node's major:minor pair from its sysfs dev file, then udev's data file named after
// that pair. If dev holds 13:69, the file read is c13:69 under dataRoot. read stays false if
// either file is missing or the pair is empty.
UdevRecord udevRecord(const QString& dataRoot, const QString& eventSysDir) {
    UdevRecord record;
    QFile numbers(eventSysDir + QStringLiteral("/dev"));
    if (!numbers.open(QIODevice::ReadOnly))
        return record;
    const QString devNumbers = QString::fromLatin1(numbers.readLine(64)).trimmed();
    if (devNumbers.isEmpty())
        return record;
    QFile data(dataRoot + QStringLiteral("/c") + devNumbers);
    if (!data.open(QIODevice::ReadOnly))
        return record;
    record.read = true;
    // Both G: and Q: lines go into tags, so a tag counts if either kind names it; each line is cut
    // at 4096 bytes.
    while (!data.atEnd()) {
        const QString line = QString::fromUtf8(data.readLine(4096)).trimmed();
        if (line.startsWith(QLatin1String("G:")) || line.startsWith(QLatin1String("Q:")))
            record.tags << line.mid(2);
        else if (line.startsWith(QLatin1String("E:")))
            record.properties << line.mid(2);
    }
    return record;
}

}  // namespace

ForceFeedbackFacts SystemSetupProbe::forceFeedback(const QString& hidrawNode) {
    ForceFeedbackFacts facts;
    // read is set before the search, so even when the finder names no event node, the facts say
    // the probe looked, with only the kernel release filled.
    facts.read = true;
    facts.kernel = kernelRelease();
    EventNodeFinder finder;
    finder.sysRoot = places_.sysRoot;
    finder.devRoot = places_.devRoot;
    const auto found = finder.find(hidrawNode);
    if (!found)
        return facts;
    facts.devNode = found->path;
    const QByteArray path = QFile::encodeName(found->path);
    struct stat status {};
    facts.present = ::stat(path.constData(), &status) == 0;
    if (facts.present) {
        // The test hook replaces access(2) when it is set; the hook gets the node's path as a
        // QString, while access(2) gets the encoded bytes.
        const auto mayAccess = [this, &found, &path](int mode) {
            return places_.access ? places_.access(found->path, mode)
                                  : ::access(path.constData(), mode) == 0;
        };
        facts.readable = mayAccess(R_OK);
        facts.writable = mayAccess(W_OK);
        facts.mode = status.st_mode & 07777;
        const QFileInfo info(found->path);
        facts.owner = info.owner().isEmpty() ? QString::number(status.st_uid) : info.owner();
        facts.group = info.group().isEmpty() ? QString::number(status.st_gid) : info.group();
    }
    // The input class directory is named after the event node: /dev/input/event5 leads to
    // <sysRoot>/class/input/event5, whose dev file udevRecord reads.
    const QString eventSysDir =
        places_.sysRoot + QStringLiteral("/class/input/") + QFileInfo(found->path).fileName();
    const UdevRecord record = udevRecord(places_.udevData, eventSysDir);
    facts.udevRead = record.read;
    facts.uaccessTag = record.tags.contains(QStringLiteral("uaccess"));
    // Only the exact property line ID_INPUT_JOYSTICK=1 counts.
    facts.joystick = record.properties.contains(QStringLiteral("ID_INPUT_JOYSTICK=1"));
    // The bits from sysfs, so they show also where the node cannot be opened.
    QFile bits(found->sysPath + QStringLiteral("/capabilities/ff"));
    if (bits.open(QIODevice::ReadOnly))
        facts.ffBits = QString::fromLatin1(bits.readLine(256)).trimmed();
    const QList<EffectKind> offered = offeredKinds(ffBitsFromSysfs(facts.ffBits));
    // Each kind in kAllEffectKinds is appended to exactly one of offered or missing, so the two
    // lists together name every kind.
    for (EffectKind kind : kAllEffectKinds)
        (offered.contains(kind) ? facts.offered : facts.missing).append(effectName(kind));
    facts.driver = finder.driverOf(found->path);
    return facts;
}

DesktopFacts SystemSetupProbe::desktop() {
    DesktopFacts facts;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    facts.sessionBus = bus.isConnected();
    // Without a session bus, every other field stays false or 0.
    if (!facts.sessionBus)
        return facts;
    // A tray check set by the window decides. Otherwise the watcher is asked only when its name
    // has an owner, and its IsStatusNotifierHostRegistered property decides.
    if (trayCheck_) {
        facts.trayHost = trayCheck_();
    } else if (hasOwner(bus, kTrayWatcher)) {
        facts.trayHost =
            firstValue(busCall(bus, kTrayWatcher, QStringLiteral("/StatusNotifierWatcher"),
                               kProperties, QStringLiteral("Get"),
                               {kTrayWatcher, QStringLiteral("IsStatusNotifierHostRegistered")}))
                .toBool();
    }
    // Notifications count when the service runs now, or when the bus daemon can start it on demand
    // because it is among the activatable names.
    facts.notifications = hasOwner(bus, kNotifications) ||
                          firstValue(busCall(bus, kDBusService, kDBusPath, kDBusService,
                                             QStringLiteral("ListActivatableNames")))
                              .toStringList()
                              .contains(kNotifications);
    // When the window's name is owned, the bus daemon is asked for the pid of its owner; an
    // unanswered call leaves 0.
    const QString window = bus::serviceName(false);
    if (hasOwner(bus, window)) {
        facts.windowPid =
            firstValue(busCall(bus, kDBusService, kDBusPath, kDBusService,
                               QStringLiteral("GetConnectionUnixProcessID"), {window}))
                .toLongLong();
    }
    return facts;
}

}  // namespace karvo
