#pragma once

#include <QList>
#include <QString>

namespace karvo {

// One process of the current user as the scanner saw it. The command line and the environment
// are read once, when the process is first seen; pid and start time together name it, because
// pids are reused.
struct ProcessInfo {
    qint64 pid = 0;
    quint64 startTime = 0;       // clock ticks after boot, field 22 of /proc/<pid>/stat
    QString firstArgument;       // the first command-line argument, as the process shows it
    QString executableName;      // its last path component ("/" and "\" both separate)
    QList<quint64> steamAppIds;  // SteamAppId, SteamGameId, STEAM_COMPAT_APP_ID, distinct, > 0
};

}  // namespace karvo
