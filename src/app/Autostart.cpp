#include "Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BusNames.h"
#include "KarvoError.h"
#include "SaveFile.h"
#include "UserLocations.h"

namespace karvo {

namespace {

// Characters that make an Exec argument need quotes, and those that need a backslash inside them.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
const QString kEscapedInQuotes = QStringLiteral("\"`$\\");

// The escapes of a desktop entry's string values, applied on top of the Exec quoting.
QString escapeValue(const QString& text) {
    QString escaped;
    for (QChar c : text) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else
            escaped += c;
    }
    return escaped;
}

void removeFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.remove())
        throw KarvoError(QStringLiteral("Cannot delete file \"%1\". %2")
                             .arg(file.fileName(), file.errorString()));
}

}  // namespace

QString Autostart::filePath() {
    // The autostart folder is a sibling of our own configuration folder.
    return QFileInfo(userConfigDirectory()).path() + QStringLiteral("/autostart/") +
           QLatin1String(bus::kApplicationId) + QStringLiteral(".desktop");
}

QString Autostart::oldFilePath() {
    return QFileInfo(filePath()).path() + QStringLiteral("/karvo-wheel-config.desktop");
}

bool Autostart::isEnabled() {
    return QFileInfo::exists(filePath()) || QFileInfo::exists(oldFilePath());
}

void Autostart::replaceOldEntry(const QString& program, const QString& workingDirectory) {
    if (!QFileInfo::exists(oldFilePath()))
        return;
    if (!QFileInfo::exists(filePath()))
        enable(program, workingDirectory);
    removeFile(oldFilePath());
}

QString Autostart::execArgument(const QString& argument) {
    QString quoted;
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument) {
        if (kReserved.contains(c))
            needsQuotes = true;
        if (kEscapedInQuotes.contains(c))
            quoted += u'\\';
        // A literal percent sign is doubled: single ones introduce field codes.
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return escapeValue(needsQuotes ? u'"' + quoted + u'"' : quoted);
}

// TryExec names the program as a path, not as an Exec argument: a session skips the entry once
// the program is gone (the package removed, the portable folder deleted).
QString Autostart::desktopEntry(const QString& program, const QString& workingDirectory) {
    QString entry =
        QStringLiteral(
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Karvo Wheel Configuration\n"
            "Comment=Keeps the wheel base's profile applied from the start of the session\n"
            "Icon=%3\n"
            "TryExec=%1\n"
            "Exec=%2 --hidden\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n")
            .arg(escapeValue(program), execArgument(program), QLatin1String(bus::kApplicationId));
    if (!workingDirectory.isEmpty())
        entry += QStringLiteral("Path=%1\n").arg(escapeValue(workingDirectory));
    return entry;
}

void Autostart::enable(const QString& program, const QString& workingDirectory) {
    const QString path = filePath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        throw KarvoError(QStringLiteral("Cannot create folder \"%1\"").arg(folder));
    // Written whole to a temporary file and renamed over the old entry.
    saveFileWhole(path, desktopEntry(program, workingDirectory).toUtf8());
}

void Autostart::disable() {
    removeFile(filePath());
    removeFile(oldFilePath());
}

}  // namespace karvo
