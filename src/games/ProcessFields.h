#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace karvo {

// Parsers for the files of a process's /proc folder. They take whatever bytes a file held (a
// process chooses its own name, command line and environment) and never read past them.

// What is kept of a command line: its first 4 KiB. The executable name comes first, and a
// process with a huge argv must not make us hold it.
constexpr qsizetype kMaxCommandLineKept = 4096;

// The fields of a stat line that the scanner uses.
struct StatFields {
    quint64 startTime = 0;  // field 22: clock ticks after boot
    QByteArray name;        // field 2 without its parentheses: the comm name, shown only
};

// The fields of a stat line ("<pid> (<name>) <state> ..."). The name may itself hold spaces and
// parentheses, so the fields after it are counted from the last ")". None when field 22 is
// missing or not a number.
std::optional<StatFields> parseStatLine(QByteArrayView stat);

// The real user ID from a status file's "Uid:" line.
std::optional<quint64> realUidFromStatus(QByteArrayView status);

// The first argument of a command line (arguments separated by NUL), from its first
// kMaxCommandLineKept bytes at most.
QString firstArgumentOf(QByteArrayView commandLine);

// The Steam app IDs (SteamAppId, SteamGameId, STEAM_COMPAT_APP_ID; distinct, > 0, in order of
// appearance) in an environment block of NUL-separated "NAME=value" entries.
QList<quint64> steamAppIdsIn(QByteArrayView environment);

// Parses a decimal number of digits only; none on anything else or on overflow.
std::optional<quint64> parseDecimal(QByteArrayView digits);

}  // namespace karvo
