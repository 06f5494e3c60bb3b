#pragma once

#include <QList>
#include <QString>

namespace karvo {

// One process of the current user as the scanner saw it. Its command line and environment are
// read when the process is first seen and again after it has started another program (an exec);
// pid and start time together name it, because pids are reused.
struct ProcessInfo {
    qint64 pid = 0;
    quint64 startTime = 0;       // clock ticks after boot, field 22 of /proc/<pid>/stat
    QString firstArgument;       // the first command-line argument, as the process shows it
    QString executableName;      // its last path component ("/" and "\" both separate)
    QList<quint64> steamAppIds;  // SteamAppId, SteamGameId, STEAM_COMPAT_APP_ID, distinct, > 0
    // The name the process gives itself (comm, at most 15 bytes, changed at will): shown to the
    // user, never matched against a rule.
    QString name;
    // False when the environment cannot be read (a process that made itself non-dumpable, as
    // hardened and anti-cheat games do): it has no Steam app IDs and is matched by its
    // executable only.
    bool environmentRead = true;
};

}  // namespace karvo
