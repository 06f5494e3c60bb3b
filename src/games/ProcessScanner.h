#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "ProcessInfo.h"

namespace karvo {

// Lists the current user's processes from a /proc tree with plain file reads. A process is
// known by its pid and its start time (field 22 of its stat file), since pids are reused; when
// first seen it has its status (owner), command line and environment read, once. Each scan reads
// the directory and looks at every process's folder: a folder seen at the last scan is the same
// process, any other has its stat file read for the start time. A process that vanishes between
// two reads is left out without a word: that is normal, not an error.
class ProcessScanner {
public:
    // `root` is "/proc" except in tests; `uid` is the user whose processes count.
    explicit ProcessScanner(QString root = QStringLiteral("/proc"), uid_t uid = ::getuid());

    // The current user's processes, in the order of the directory.
    QList<ProcessInfo> scan();

    // Entries kept between scans (the current user's processes and others', both).
    qsizetype cachedCount() const { return cache_.size(); }

private:
    struct Entry {
        bool ours = false;
        ProcessInfo info;
        quint64 seenInScan = 0;
        // The process's folder when last seen: inode and change time.
        ino_t inode = 0;
        qint64 changedSeconds = -1;
        qint64 changedNanoseconds = -1;

        bool sameFolder(const struct stat& folder) const {
            return folder.st_ino == inode && folder.st_ctim.tv_sec == changedSeconds &&
                   folder.st_ctim.tv_nsec == changedNanoseconds;
        }
        void rememberFolder(const struct stat& folder) {
            inode = folder.st_ino;
            changedSeconds = folder.st_ctim.tv_sec;
            changedNanoseconds = folder.st_ctim.tv_nsec;
        }
    };

    bool readStartTime(int dir, const char* statPath, quint64& startTime);
    bool readEntry(int processDir, qint64 pid, quint64 startTime, Entry& entry);

    QString root_;
    uid_t uid_;
    QHash<qint64, Entry> cache_;  // by pid; the entry holds its start time
    quint64 scanNumber_ = 0;
    QByteArray buffer_;
};

}  // namespace karvo
