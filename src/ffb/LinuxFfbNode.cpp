/*
 * Implements FfbNode on a Linux event device. open takes the device read-write and maps errno to a
 * status. describe reads the name, ids, axes, EV_FF bits and slot count through ioctls and leaves
 * a field at its default when its ioctl fails. Effects are uploaded with EVIOCSFF, started and
 * stopped by writing EV_FF events whose code is the effect id, and removed with EVIOCRMFF.
 * uploaded_ keeps the ids not yet erased, so the destructor can stop and erase them before closing
 * the descriptor.
 */
#include "LinuxFfbNode.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "KernelEffect.h"

namespace karvo {

namespace {

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QStringList axisNames(const QByteArray& absBits) {
    static const std::pair<int, const char*> kAxes[] = {
        {ABS_X, "X"}, {ABS_Y, "Y"}, {ABS_Z, "Z"}, {ABS_RX, "RX"}, {ABS_RY, "RY"}, {ABS_RZ, "RZ"}};
    QStringList names;
    for (const auto& [code, name] : kAxes) {
        // Axis code n is bit n % 8 of byte n / 8, and only these six axes are named.
        if (code / 8 < absBits.size() && (static_cast<quint8>(absBits[code / 8]) >> (code % 8)) & 1)
            names.append(QString::fromLatin1(name));
    }
    return names;
}

// Reads everything a node tells about itself through its descriptor.
FfbNodeInfo describe(int fd, const QString& path, const QString& driver) {
    FfbNodeInfo info;
    info.path = path;
    info.driver = driver;
    info.kernel = kernelRelease();
    // One byte is kept back from the ioctl, so the zero-filled buffer always ends in a null.
    char name[256] = {};
    if (ioctl(fd, EVIOCGNAME(sizeof(name) - 1), name) >= 0)
        info.name = QString::fromUtf8(name);
    input_id id{};
    if (ioctl(fd, EVIOCGID, &id) >= 0) {
        info.busType = id.bustype;
        info.vendor = id.vendor;
        info.product = id.product;
        info.version = id.version;
    }
    // (ABS_MAX + 8) / 8 bytes are enough to hold bit ABS_MAX.
    QByteArray absBits((ABS_MAX + 8) / 8, '\0');
    if (ioctl(fd, EVIOCGBIT(EV_ABS, absBits.size()), absBits.data()) >= 0)
        info.axes = axisNames(absBits);
    QByteArray ffBits((FF_MAX + 8) / 8, '\0');
    if (ioctl(fd, EVIOCGBIT(EV_FF, ffBits.size()), ffBits.data()) >= 0) {
        info.offered = offeredKinds(ffBits);
        info.periodic = offersPeriodic(ffBits);
        info.gain = offersGain(ffBits);
        info.autocentre = offersAutocentre(ffBits);
    }
    int effectSlots = 0;
    if (ioctl(fd, EVIOCGEFFECTS, &effectSlots) >= 0)
        info.effectSlots = effectSlots;
    return info;
}

}  // namespace

QString kernelRelease() {
    utsname names{};
    return uname(&names) == 0 ? QString::fromLatin1(names.release) : QString();
}

FfbNodeOpening LinuxFfbNode::open(const QString& path, const QString& driver) {
    FfbNodeOpening opening;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // EACCES and EPERM both count as no access, ENOENT as not found and EBUSY as in use; any
        // other errno is a plain failure.
        opening.status = error == EACCES || error == EPERM ? FfbNodeOpening::Status::NoAccess
                         : error == ENOENT                 ? FfbNodeOpening::Status::NotFound
                         : error == EBUSY                  ? FfbNodeOpening::Status::InUse
                                                           : FfbNodeOpening::Status::Failed;
        opening.error = QStringLiteral("%1: %2").arg(path, errnoText(error));
        return opening;
    }
    // The node takes ownership of fd at once, so its destructor closes the descriptor.
    std::unique_ptr<LinuxFfbNode> node(new LinuxFfbNode(fd));
    node->info_ = describe(fd, path, driver);
    opening.status = FfbNodeOpening::Status::Opened;
    opening.node = std::move(node);
    return opening;
}

std::optional<FfbNodeInfo> LinuxFfbNode::readInfo(const QString& path, const QString& driver,
                                                  QString* error) {
    // Read-only is enough for the ioctls that only ask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = QStringLiteral("%1: %2").arg(path, errnoText(errno));
        return std::nullopt;
    }
    // The descriptor is closed right after describing because nothing else is done with it.
    FfbNodeInfo info = describe(fd, path, driver);
    ::close(fd);
    return info;
}

LinuxFfbNode::~LinuxFfbNode() {
    QString ignored;
    // The loop runs over a copy because erase removes each id from uploaded_.
    for (int id : QList<int>(uploaded_)) {
        writeEvent(id, 0, &ignored);
        erase(id, &ignored);
    }
    ::close(fd_);
}

std::optional<int> LinuxFfbNode::upload(const EffectSpec& effect, QString* error) {
    ff_effect kernel{};
    toKernelEffect(effect, -1, &kernel);  // id -1: a new effect
    if (ioctl(fd_, EVIOCSFF, &kernel) < 0) {
        *error = QStringLiteral("upload: %1").arg(errnoText(errno));
        return std::nullopt;
    }
    // EVIOCSFF writes the id of the new slot back into kernel.id.
    uploaded_.append(kernel.id);
    return kernel.id;
}

bool LinuxFfbNode::writeEvent(int id, int value, QString* error) {
    input_event event{};
    event.type = EV_FF;
    // An EV_FF event's code selects the effect; value 1 plays it and 0 stops it.
    event.code = static_cast<quint16>(id);
    event.value = value;
    const ssize_t written = ::write(fd_, &event, sizeof(event));
    // A short write that sets no errno is reported as EIO.
    if (written != static_cast<ssize_t>(sizeof(event))) {
        *error =
            QStringLiteral("%1: %2").arg(value ? QStringLiteral("play") : QStringLiteral("stop"),
                                         errnoText(written < 0 ? errno : EIO));
        return false;
    }
    return true;
}

bool LinuxFfbNode::play(int id, QString* error) {
    return writeEvent(id, 1, error);
}

bool LinuxFfbNode::stop(int id, QString* error) {
    return writeEvent(id, 0, error);
}

bool LinuxFfbNode::erase(int id, QString* error) {
    // The id is dropped from uploaded_ before the ioctl, so the destructor does not retry a failed
    // erase.
    uploaded_.removeAll(id);
    if (ioctl(fd_, EVIOCRMFF, id) < 0) {
        *error = QStringLiteral("erase: %1").arg(errnoText(errno));
        return false;
    }
    return true;
}

}  // namespace karvo
