#include "FileDialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace karvo {

QString FileDialogFolder::start() const {
    if (!last_.isEmpty() && QFileInfo(last_).isDir())
        return last_;
    // The documents folder is often named in user-dirs.dirs but never made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void FileDialogFolder::remember(const QString& chosenFile) {
    if (chosenFile.isEmpty())
        return;
    last_ = QFileInfo(chosenFile).absolutePath();
}

}  // namespace karvo
