#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace karvo {

// Who holds a flock() lock on a file, as the proc file system tells: the lock's pid from its
// "locks" table, the program from that pid's "exe" link. Everything read there is input from
// another process's doing: a line that does not parse is skipped, a missing entry falls back.
class NodeLockHolder {
public:
    // The pid on the first FLOCK line (not a waiter's "->" line) for the file with this inode on
    // the file system with this device number; nullopt when no well-formed line names it. The pid
    // is as the table shows it: -1 or 0 for a holder that this process cannot see.
    static std::optional<qint64> pidFromLocks(QByteArrayView locksTable, quint32 deviceMajor,
                                              quint32 deviceMinor, quint64 inode);

    // The "locks" table of the proc file system at procRoot, whole lines up to a bound; empty
    // when it cannot be read.
    static QByteArray locksTable(const QString& procRoot);

    // The program that runs as pid: the file name of its executable ("exe" link, without the
    // kernel's " (deleted)" mark), else its "comm" as it stands; empty when neither is readable.
    static QString programName(const QString& procRoot, qint64 pid);

    // "NAME (pid N)" for the holder of the lock, "another program (pid N)" when its name cannot
    // be read, "another program" when the holder cannot be found.
    static QString describe(const QString& procRoot, quint32 deviceMajor, quint32 deviceMinor,
                            quint64 inode);
};

}  // namespace karvo
