#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "ProcessInfo.h"

namespace karvo {

// Lists the current user's processes from a /proc tree with plain file reads. Each scan reads
// the directory and every process's stat file (for its start time); a process seen for the
// first time also has its status (owner), command line and environment read, once, and is kept
// by pid and start time. A process that vanishes between two reads is left out without a word:
// that is normal, not an error.
class ProcessScanner {
public:
    // `root` is "/proc" except in tests; `uid` is the user whose processes count.
    explicit ProcessScanner(QString root = QStringLiteral("/proc"), uid_t uid = ::getuid());

    // The current user's processes, in the order of the directory.
    QList<ProcessInfo> scan();

    // Entries kept between scans (the current user's processes and others', both).
    qsizetype cachedCount() const { return cache_.size(); }

private:
    struct Key {
        qint64 pid;
        quint64 startTime;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.pid, key.startTime);
    }
    struct Entry {
        bool ours = false;
        ProcessInfo info;
        quint64 seenInScan = 0;
    };

    bool readStartTime(int dir, const char* statPath, quint64& startTime);
    bool readEntry(int processDir, qint64 pid, quint64 startTime, Entry& entry);

    QString root_;
    uid_t uid_;
    QHash<Key, Entry> cache_;
    quint64 scanNumber_ = 0;
    QByteArray buffer_;
};

}  // namespace karvo
