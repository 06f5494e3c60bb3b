#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <functional>

#include "FileError.h"

namespace karvo {

// Flushes the folder that holds `filePath` to disk, so that a file renamed into it is still
// there under its new name after a crash or a power cut. Best effort: a folder that cannot be
// opened or synced (some file systems refuse fsync on a folder) leaves the rename as it is, and
// false says so.
inline bool syncFolderOf(const QString& filePath) {
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result = ::fsync(fd);
    while (result != 0 && errno == EINTR)
        result = ::fsync(fd);
    ::close(fd);
    return result == 0;
}

// Commits a QSaveFile only when all of it reached the disk. Qt's commit() renames the new file
// over the old one even when writing out its last buffered bytes fails (a full disk, a file-size
// limit), which would replace a good file with a cut-off one. Flushing first and committing only
// after that succeeded keeps the old file; the QSaveFile then throws the new one away when it is
// destroyed, and errorString() says what failed. After the rename the folder is synced too, so
// that the new file, not the old one or none, is what a crash leaves behind; that last step is
// best effort, as the new file is in place by then.
inline bool commitWhole(QSaveFile& file) {
    if (!file.flush() || !file.commit())
        return false;
    syncFolderOf(file.fileName());
    return true;
}

// Writes a whole file, or nothing: the content goes to a new file beside `path` that replaces
// the old one only once all of it has reached the disk (commitWhole). `write` puts the content
// into the device it is given and returns false when that failed. Throws FileError
// "<path>: cannot be written: <reason>"; the old file, if any, then stays as it was and no
// temporary file is left. A symbolic link at `path` is followed: the file it points to is
// replaced, not the link.
inline void saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    const auto failed = [&path, &file] {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileError(path, QStringLiteral("cannot be written: %1").arg(reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    if (!write(file)) {
        throw failed();
    }
    if (!commitWhole(file))
        throw FileError(path, QStringLiteral("cannot be written: %1").arg(file.errorString()));
}

inline void saveFileWhole(const QString& path, const QByteArray& bytes) {
    saveFileWhole(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

}  // namespace karvo
