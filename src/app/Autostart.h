#pragma once

#include <QString>

namespace karvo {

// "Start with the Desktop": a desktop entry in the user's autostart folder that starts the
// program hidden when the desktop session begins.
class Autostart {
public:
    // $XDG_CONFIG_HOME/autostart/org.example.karvo.WheelConfig.desktop (~/.config/autostart/...
    // when unset): named by the application ID.
    static QString filePath();
    // karvo-wheel-config.desktop in the same folder, as versions before 1.3 named it.
    static QString oldFilePath();
    // Whether an entry (the old one included) starts the program with the desktop.
    static bool isEnabled();
    // An entry left by an older version is replaced once by one of this version that starts
    // `program` the same way; it is only removed when a new one is there already. Throws
    // KarvoError when the new entry cannot be written (the old one then stays).
    static void replaceOldEntry(const QString& program, const QString& workingDirectory);
    // Writes the entry, which runs `program` with --hidden, in `workingDirectory` when that is not
    // empty. Throws KarvoError when the file cannot be written; an earlier entry then stays.
    static void enable(const QString& program, const QString& workingDirectory);
    // Removes the entry, an older version's too; nothing to do when there is none. Throws
    // KarvoError when it stays.
    static void disable();

    // The entry's text.
    static QString desktopEntry(const QString& program, const QString& workingDirectory);
    // `argument` as one argument of a desktop entry's Exec key, with the key's own escapes.
    static QString execArgument(const QString& argument);
};

}  // namespace karvo
