#pragma once

#include <QString>

namespace karvo {

// Where the program keeps its per-user files. The window and the command-line companion both
// use these, so a profile stored by one is the one the other starts with.

// The folder of our per-user configuration: $XDG_CONFIG_HOME/karvo-wheel-config, or
// ~/.config/karvo-wheel-config when the variable is unset or not an absolute path.
QString userConfigDirectory();

// The folder of our per-user state (logs, working files): $XDG_STATE_HOME/karvo-wheel-config, or
// ~/.local/state/karvo-wheel-config when the variable is unset or not an absolute path.
QString userStateDirectory();

// The folder of the copy on the simulated wheel base (--simulate) inside userStateDirectory():
// the simulated base's saved profiles and that copy's own settings, kept apart from the real
// copy's so that trying the simulated base never changes what the real base gets at start.
QString simulatedCopyDirectory();

// The settings file of a copy on the simulated wheel base, window and companion alike.
QString simulatedSettingsFilePath();

// The executable's path with its extension replaced by ".ini".
QString settingsFileBeside(const QString& executablePath);

// The settings file of the window program at `executablePath`: beside it (its path with ".ini")
// when its folder can be written or that file exists and can be written, as for a copy run from
// a build tree or a portable folder; otherwise, for an installed copy in a system folder,
// KarvoWheelConfig.ini in userConfigDirectory().
QString settingsFilePath(const QString& executablePath);

// The settings file of the window program at `executablePath` in its mode: settingsFilePath()
// on the real base, simulatedSettingsFilePath() on the simulated one.
QString settingsFilePath(const QString& executablePath, bool simulated);

// Makes `folder` and any missing parents, each private to the user (mode 0700) as per-user
// configuration folders should be; an existing folder is left as it is. False with errno set on
// failure.
bool makeUserFolder(const QString& folder);

}  // namespace karvo
