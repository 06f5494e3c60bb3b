#include "NodeLockHolder.h"

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <climits>

namespace karvo {

namespace {

// Lines of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 00:05:567 0 EOF", where a blocked
// waiter has "->" after the number and the file is "MAJOR:MINOR:INODE", the device numbers
// in hex.
constexpr int kPidField = 4;
constexpr int kFileField = 5;
// The table has one line per lock; this bounds what a flood of them could cost.
constexpr qint64 kMaxLocksTableBytes = 4 * 1024 * 1024;
// A process's comm is at most 16 bytes; read a little more to see the line end.
constexpr qint64 kMaxCommBytes = 64;
const QString kAnotherProgram = QStringLiteral("another program");

bool fileMatches(const QByteArray& field, quint32 deviceMajor, quint32 deviceMinor, quint64 inode) {
    const QList<QByteArray> parts = field.split(':');
    if (parts.size() != 3)
        return false;
    bool majorOk = false;
    bool minorOk = false;
    bool inodeOk = false;
    const uint major = parts[0].toUInt(&majorOk, 16);
    const uint minor = parts[1].toUInt(&minorOk, 16);
    const qulonglong number = parts[2].toULongLong(&inodeOk, 10);
    return majorOk && minorOk && inodeOk && major == deviceMajor && minor == deviceMinor &&
           number == inode;
}

}  // namespace

std::optional<qint64> NodeLockHolder::pidFromLocks(QByteArrayView locksTable, quint32 deviceMajor,
                                                   quint32 deviceMinor, quint64 inode) {
    const QList<QByteArray> lines = locksTable.toByteArray().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() <= kFileField || !fields[0].endsWith(':'))
            continue;
        if (fields[1] != "FLOCK")
            continue;  // another kind of lock, or "->" before a waiter's line
        bool pidOk = false;
        const qint64 pid = fields[kPidField].toLongLong(&pidOk, 10);
        if (!pidOk)
            continue;
        if (fileMatches(fields[kFileField], deviceMajor, deviceMinor, inode))
            return pid;
    }
    return std::nullopt;
}

QString NodeLockHolder::programName(const QString& procRoot, qint64 pid) {
    const QString folder = procRoot + u'/' + QString::number(pid) + u'/';
    char target[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(folder + QStringLiteral("exe")).constData(),
                                      target, sizeof target);
    if (length > 0) {
        QString path = QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
        // The kernel marks an executable that has been replaced or removed since it started.
        const QString deleted = QStringLiteral(" (deleted)");
        if (path.endsWith(deleted))
            path.chop(deleted.size());
        const QString name = path.mid(path.lastIndexOf(u'/') + 1);
        if (!name.isEmpty())
            return name;
    }
    QFile comm(folder + QStringLiteral("comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromUtf8(comm.read(kMaxCommBytes)).trimmed();
    return {};
}

QByteArray NodeLockHolder::locksTable(const QString& procRoot) {
    QFile table(procRoot + QStringLiteral("/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    // A proc file has no size to go by: read until its end, or the bound.
    QByteArray text;
    while (text.size() < kMaxLocksTableBytes) {
        const QByteArray chunk = table.read(kMaxLocksTableBytes - text.size());
        if (chunk.isEmpty())
            break;
        text += chunk;
    }
    if (text.size() >= kMaxLocksTableBytes)
        text.truncate(text.lastIndexOf('\n') + 1);  // no line cut short
    return text;
}

QString NodeLockHolder::describe(const QString& procRoot, quint32 deviceMajor, quint32 deviceMinor,
                                 quint64 inode) {
    const std::optional<qint64> pid =
        pidFromLocks(locksTable(procRoot), deviceMajor, deviceMinor, inode);
    if (!pid || *pid <= 0)
        return kAnotherProgram;
    QString name = programName(procRoot, *pid);
    if (name.isEmpty())
        name = kAnotherProgram;
    return QStringLiteral("%1 (pid %2)").arg(name).arg(*pid);
}

}  // namespace karvo
