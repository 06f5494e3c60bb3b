#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>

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

}  // namespace karvo
