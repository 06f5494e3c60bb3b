#include "UserLocations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace karvo {

namespace {

const QString kFolderName = QStringLiteral("karvo-wheel-config");

// An XDG base directory: the variable when it holds an absolute path (the convention says
// relative ones are to be ignored), else the fallback under the home folder.
QString xdgDirectory(const char* variable, const QString& homeFallback) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + u'/' + homeFallback;
}

}  // namespace

QString userConfigDirectory() {
    return xdgDirectory("XDG_CONFIG_HOME", QStringLiteral(".config")) + u'/' + kFolderName;
}

QString userStateDirectory() {
    return xdgDirectory("XDG_STATE_HOME", QStringLiteral(".local/state")) + u'/' + kFolderName;
}

QString simulatedCopyDirectory() {
    return userStateDirectory() + QStringLiteral("/simulated");
}

QString simulatedSettingsFilePath() {
    return simulatedCopyDirectory() + QStringLiteral("/KarvoWheelConfig.ini");
}

QString settingsFileBeside(const QString& executablePath) {
    const qsizetype nameStart = executablePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    if (dot >= nameStart) {
        return executablePath.left(dot) + QStringLiteral(".ini");
    }
    return executablePath + QStringLiteral(".ini");
}

QString settingsFilePath(const QString& executablePath) {
    const QString beside = settingsFileBeside(executablePath);
    const QFileInfo file(beside);
    // access() asks the kernel, so a read-only mount or a folder owned by root both count.
    if (::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) == 0)
        return beside;
    // A file there that this user may not write (one a copy started by root left behind in a
    // system folder) would lose every setting: the user's own file is used instead.
    if (file.exists() && ::access(QFile::encodeName(beside).constData(), W_OK) == 0)
        return beside;
    return userConfigDirectory() + QStringLiteral("/KarvoWheelConfig.ini");
}

QString settingsFilePath(const QString& executablePath, bool simulated) {
    return simulated ? simulatedSettingsFilePath() : settingsFilePath(executablePath);
}

bool makeUserFolder(const QString& folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT)
        return false;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makeUserFolder(parent))
        return false;
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

}  // namespace karvo
