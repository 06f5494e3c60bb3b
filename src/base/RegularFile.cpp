/*
 * Opens and reads files only when they are regular files, wording each refusal as a short problem
 * text. openForReading() checks the kind by name with stat, opens the file without blocking, then
 * checks the kind again on the descriptor with fstat, because the name can point at something else
 * between the two steps. Only then is the descriptor handed to a QFile. readWhole() builds on it,
 * throwing a FileError when the file is refused, when reading fails or when the file is larger
 * than the limit.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "FileError.h"

namespace karvo {

namespace {

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString RegularFile::kindProblem(mode_t mode) {
    // An empty text means the kind is accepted; callers test for emptiness rather than for a
    // particular message.
    if (S_ISREG(mode))
        return QString();
    if (S_ISFIFO(mode))
        return QStringLiteral("is a named pipe, not a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a regular file");
    return QStringLiteral("is not a regular file");
}

QString RegularFile::problem(const QString& path) {
    struct stat info {};
    // A path that cannot be examined, such as one that does not exist, gives no problem: only an
    // existing file of the wrong kind is named.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return kindProblem(info.st_mode);
}

QString RegularFile::openForReading(QFile& file) {
    const QByteArray native = QFile::encodeName(file.fileName());
    struct stat info {};
    // The system's text for errno, such as "No such file or directory", becomes the problem.
    if (::stat(native.constData(), &info) != 0)
        return systemText(errno);
    if (const QString kind = kindProblem(info.st_mode); !kind.isEmpty())
        return kind;
    // O_NONBLOCK: should the name have become a pipe since, the open still returns at once.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return systemText(errno);
    QString refused;
    // The descriptor is what will be read, so its own kind decides, whatever the earlier stat
    // found.
    if (::fstat(fd, &info) != 0)
        refused = systemText(errno);
    else
        refused = kindProblem(info.st_mode);
    if (refused.isEmpty()) {
        // A regular file does not care for O_NONBLOCK; the reader gets an ordinary descriptor.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        // With AutoCloseHandle the QFile owns the descriptor once the open succeeds and closes it
        // itself; only a refused descriptor is closed below.
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return QString();
        refused = file.errorString();
    }
    ::close(fd);
    return refused;
}

QString RegularFile::sizeText(qint64 bytes) {
    constexpr qint64 kKiB = 1024;
    // 1048576 gives "1 MiB", 2048 gives "2 KiB"; 1500 and 0 give "1500 bytes" and "0 bytes".
    if (bytes > 0 && bytes % (kKiB * kKiB) == 0)
        return QStringLiteral("%1 MiB").arg(bytes / (kKiB * kKiB));
    if (bytes > 0 && bytes % kKiB == 0)
        return QStringLiteral("%1 KiB").arg(bytes / kKiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QByteArray RegularFile::readWhole(const QString& path, qint64 maxSize) {
    QFile file(path);
    if (const QString refused = openForReading(file); !refused.isEmpty())
        throw FileError(path, QStringLiteral("cannot be read: %1").arg(refused));
    // One byte more than the limit tells an oversized file apart, also when its size is unknown.
    const QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (bytes.size() > maxSize) {
        // file.size() is used when it shows the full size: for a 5000-byte file and a limit of
        // 1024, the message is "larger than 1 KiB (5000 bytes)"; otherwise the 1025 bytes read are
        // named.
        const qint64 size = file.size() > maxSize ? file.size() : bytes.size();
        throw FileError(
            path, QStringLiteral("larger than %1 (%2 bytes)").arg(sizeText(maxSize)).arg(size));
    }
    return bytes;
}

}  // namespace karvo
