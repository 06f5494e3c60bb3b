#include "AppendLogText.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "KarvoError.h"
#include "RegularFile.h"
#include "SaveFile.h"
#include "Windows1252.h"
#include "WriteAll.h"

namespace karvo {

namespace {

// Log file names are limited to 259 characters, the same on every system the program runs on.
constexpr qsizetype kMaxPathLength = 260;
constexpr qsizetype kSniffLength = 4;
constexpr qsizetype kReadChunk = 64 * 1024;

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

enum class FileEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

[[noreturn]] void fail(const QString& text) {
    throw KarvoError(text);
}

[[noreturn]] void failWithSystemText(const QString& what, const QString& fullPath, int error) {
    fail(QStringLiteral("%1 \"%2\". %3")
             .arg(what, fullPath, QString::fromLocal8Bit(std::strerror(error))));
}

[[noreturn]] void failRead() {
    fail(QStringLiteral("Stream read error"));
}

[[noreturn]] void failWrite() {
    fail(QStringLiteral("Stream write error"));
}

// Closes the descriptor (and so releases its lock) on every way out.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
};

// The checks of a name that need no file system, in this order.
void checkNameText(const QString& path) {
    if (path.size() >= kMaxPathLength) {
        fail(QStringLiteral("The specified path is too long"));
    }
    // Colons are ordinary characters in Linux file names, so "logs:old/app.log" is accepted; the
    // only character a path cannot hold is NUL.
    if (path.trimmed().isEmpty() || path.contains(QChar(u'\0'))) {
        fail(QStringLiteral("Invalid characters in path"));
    }
}

// Called when the file could not be opened: a folder that does not exist explains that before
// anything else, as if it had been checked before the open. A file that opens has its folder.
void checkFolder(const QString& fullPath) {
    if (!QFileInfo(QFileInfo(fullPath).absolutePath()).isDir()) {
        fail(QStringLiteral("The specified path was not found"));
    }
}

// Opens an existing file for reading and writing, or creates it. The exclusive lock keeps other
// writers that take the same lock (another instance of this program) out while the line is
// written; a file locked by one of them is reported rather than waited for.
int openLocked(const QByteArray& nativePath, const QString& fullPath) {
    // O_NONBLOCK keeps a named pipe from stalling the program; regular files ignore it.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const QString openText = QStringLiteral("Cannot open file");
    const QString createText = QStringLiteral("Cannot create file");

    QString failureText = openText;
    int fd = ::open(nativePath.constData(), kFlags);
    if (fd < 0) {
        const int openError = errno;
        checkFolder(fullPath);
        if (openError != ENOENT) {
            failWithSystemText(openText, fullPath, openError);
        }
        failureText = createText;
        fd = ::open(nativePath.constData(), kFlags | O_CREAT, 0666);
        if (fd < 0) {
            failWithSystemText(createText, fullPath, errno);
        }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        failWithSystemText(failureText, fullPath, error);
    }
    return fd;
}

// Reads up to `length` bytes at `offset`; fewer only at the end of the file.
QByteArray readAt(int fd, off_t offset, qsizetype length) {
    QByteArray bytes(length, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(length - got),
                                  offset + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failRead();
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

QByteArray readWholeFile(int fd) {
    QByteArray content;
    for (;;) {
        const QByteArray chunk = readAt(fd, static_cast<off_t>(content.size()), kReadChunk);
        content.append(chunk);
        if (chunk.size() < kReadChunk) {
            return content;
        }
    }
}

FileEncoding sniffEncoding(int fd, off_t size) {
    if (size == 0) {
        return FileEncoding::Ansi;
    }
    const QByteArray head = readAt(fd, 0, kSniffLength);
    if (head.startsWith(kUtf8Bom)) {
        return FileEncoding::Utf8;
    }
    if (head.startsWith("\xFF\xFE")) {
        return FileEncoding::Utf16LE;
    }
    if (head.startsWith("\xFE\xFF")) {
        return FileEncoding::Utf16BE;
    }
    return FileEncoding::Ansi;
}

QByteArray toUtf16(const QString& text, FileEncoding encoding) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        const auto low = static_cast<char>(unit.unicode() & 0xFF);
        const auto high = static_cast<char>(unit.unicode() >> 8);
        if (encoding == FileEncoding::Utf16LE) {
            bytes.append(low).append(high);
        } else {
            bytes.append(high).append(low);
        }
    }
    return bytes;
}

bool isAscii(const QString& text) {
    for (const QChar unit : text) {
        if (unit.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

// A plain ASCII text has the same bytes in Windows-1252 as in Latin-1, which Qt converts in bulk.
QByteArray asciiBytes(const QString& text) {
    return text.toLatin1();
}

// Appends to a regular file of the given size (taken under the lock); a failed write cuts the
// file back to its old end so that no part of a line is left behind.
void appendToRegularFile(int fd, off_t size, const QByteArray& bytes) {
    if (!writeAll(fd, bytes, size)) {
        const int ignored = ::ftruncate(fd, size);
        static_cast<void>(ignored);
        failWrite();
    }
}

// Rewrites a Windows-1252 file as UTF-8 with a byte-order mark and appends the text. The new
// content goes to a new file in the same folder, which is synced and renamed over the old one,
// and the folder is synced after it: a crash leaves the old file or the whole new one, never a
// mix of the two. The new file gets the old one's permissions; a symbolic link is followed, not
// replaced. Should any step fail, the old file is left as it was.
void convertToUtf8AndAppend(int fd, const QString& fullPath, mode_t mode, const QString& text) {
    const QByteArray old = readWholeFile(fd);
    const QByteArray converted = kUtf8Bom + fromWindows1252(old).toUtf8() + text.toUtf8();

    const QString canonical = QFileInfo(fullPath).canonicalFilePath();
    const QString target = canonical.isEmpty() ? fullPath : canonical;
    QByteArray tempName = QFile::encodeName(target) + ".XXXXXX";
    const int temp = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (temp < 0) {
        failWrite();
    }
    const bool written =
        ::fchmod(temp, mode & 07777) == 0 && writeAll(temp, converted) && ::fsync(temp) == 0;
    const bool closed = ::close(temp) == 0;
    if (!written || !closed || ::rename(tempName.constData(), QFile::encodeName(target)) != 0) {
        ::unlink(tempName.constData());
        failWrite();
    }
    syncFolderOf(target);
}

}  // namespace

void AppendLogText(const QString& path, const QString& text) {
    checkNameText(path);
    // The name is completed against the current directory now, at the moment of writing (one
    // look at it per line).
    const QString currentPath = QDir::currentPath();
    // A current directory that has been removed has no path to complete a relative name with.
    if (QDir::isRelativePath(path) && currentPath.isEmpty()) {
        fail(QStringLiteral("The specified path was not found"));
    }
    const QString fullPath = QDir::cleanPath(QDir(currentPath).absoluteFilePath(path));
    // A trailing slash names a folder: keep it so that the system refuses to create a file there.
    const QString openPath = path.endsWith(u'/') ? fullPath + u'/' : fullPath;
    // A pipe, device or socket is refused before the open, as opening a device may do something
    // of its own; a folder is left to the open, which names it.
    struct stat named {};
    if (::stat(QFile::encodeName(fullPath).constData(), &named) == 0 && !S_ISREG(named.st_mode) &&
        !S_ISDIR(named.st_mode)) {
        fail(QStringLiteral("Cannot open file \"%1\". %2")
                 .arg(fullPath, RegularFile::kindProblem(named.st_mode)));
    }
    const OpenFile file(openLocked(QFile::encodeName(openPath), fullPath));
    const int fd = file.fd();

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        failRead();
    }
    // Only a regular file is a log: a pipe, a device or a socket named as one is refused, also
    // when the name was swapped for it after the look before the open.
    if (!S_ISREG(info.st_mode)) {
        fail(QStringLiteral("Cannot open file \"%1\". %2")
                 .arg(fullPath, RegularFile::kindProblem(info.st_mode)));
    }

    const FileEncoding encoding = sniffEncoding(fd, info.st_size);
    switch (encoding) {
        case FileEncoding::Ansi:
            if (isAscii(text)) {
                appendToRegularFile(fd, info.st_size, asciiBytes(text));
            } else {
                convertToUtf8AndAppend(fd, fullPath, info.st_mode, text);
            }
            break;
        case FileEncoding::Utf8:
            appendToRegularFile(fd, info.st_size, text.toUtf8());
            break;
        case FileEncoding::Utf16LE:
        case FileEncoding::Utf16BE:
            appendToRegularFile(fd, info.st_size, toUtf16(text, encoding));
            break;
    }
}

}  // namespace karvo
