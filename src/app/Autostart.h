#pragma once

#include <QString>

namespace karvo {

// "Start with the Desktop": a desktop entry in the user's autostart folder that starts the
// program hidden when the desktop session begins.
class Autostart {
public:
    // $XDG_CONFIG_HOME/autostart/karvo-wheel-config.desktop (~/.config/autostart/... when unset).
    static QString filePath();
    static bool isEnabled();
    // Writes the entry, which runs `program` with --hidden, in `workingDirectory` when that is not
    // empty. Throws KarvoError when the file cannot be written; an earlier entry then stays.
    static void enable(const QString& program, const QString& workingDirectory);
    // Removes the entry; nothing to do when there is none. Throws KarvoError when it stays.
    static void disable();

    // The entry's text.
    static QString desktopEntry(const QString& program, const QString& workingDirectory);
    // `argument` as one argument of a desktop entry's Exec key, with the key's own escapes.
    static QString execArgument(const QString& argument);
};

}  // namespace karvo
