#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace karvo {

namespace {

QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

QString RegularFile::kindProblem(mode_t mode) {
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
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return kindProblem(info.st_mode);
}

QString RegularFile::openForReading(QFile& file) {
    const QByteArray native = QFile::encodeName(file.fileName());
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return systemText(errno);
    if (const QString kind = kindProblem(info.st_mode); !kind.isEmpty())
        return kind;
    // O_NONBLOCK: should the name have become a pipe since, the open still returns at once.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return systemText(errno);
    QString refused;
    if (::fstat(fd, &info) != 0)
        refused = systemText(errno);
    else
        refused = kindProblem(info.st_mode);
    if (refused.isEmpty()) {
        // A regular file does not care for O_NONBLOCK; the reader gets an ordinary descriptor.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return QString();
        refused = file.errorString();
    }
    ::close(fd);
    return refused;
}

}  // namespace karvo
