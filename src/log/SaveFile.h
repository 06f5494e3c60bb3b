#pragma once

#include <QSaveFile>

namespace karvo {

// Commits a QSaveFile only when all of it reached the disk. Qt's commit() renames the new file
// over the old one even when writing out its last buffered bytes fails (a full disk, a file-size
// limit), which would replace a good file with a cut-off one. Flushing first and committing only
// after that succeeded keeps the old file; the QSaveFile then throws the new one away when it is
// destroyed, and errorString() says what failed.
inline bool commitWhole(QSaveFile& file) {
    return file.flush() && file.commit();
}

}  // namespace karvo
