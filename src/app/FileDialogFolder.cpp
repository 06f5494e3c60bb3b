#include "FileDialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace karvo {

namespace {

QString& lastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString FileDialogFolder::start() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    // The documents folder is often named in user-dirs.dirs but never made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void FileDialogFolder::remember(const QString& chosenFile) {
    if (chosenFile.isEmpty())
        return;
    lastFolder() = QFileInfo(chosenFile).absolutePath();
}

void FileDialogFolder::reset() { lastFolder().clear(); }

}  // namespace karvo
