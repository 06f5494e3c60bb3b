#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <limits>

#include "ProcessInfo.h"

namespace karvo {

// Lists the current user's processes from a /proc tree with plain file reads. A process is
// known by its pid and its start time (field 22 of its stat file), since pids are reused. When
// first seen it has its status (owner), command line and environment read; they are read again
// only when its executable changes (the exe link reads differently: it has started another
// program, as a launch script that execs the game does). A process whose command line or
// environment cannot be read (a non-dumpable one) is kept with what could be read and is not
// read again until it execs. A process that vanishes between two reads is left out without a
// word: that is normal, not an error.
//
// A pass can run in slices, each bounded in file reads and in time, so that a tick of the
// window's thread never waits for a large or hostile process table.
class ProcessScanner {
public:
    // What one slice may do. A slice always handles at least one process.
    struct Budget {
        int maxReads = std::numeric_limits<int>::max();  // file reads (opens, stats, links)
        qint64 maxNanoseconds = -1;                      // -1: no limit in time
    };
    // Counts kept since construction, for tests and benchmarks.
    struct Counters {
        quint64 reads = 0;  // every open, stat or readlink of a process's files
        quint64 commandLineReads = 0;
        quint64 environmentReads = 0;
        int readsInLastSlice = 0;
        int mostReadsInASlice = 0;
        quint64 slices = 0;
    };
    // The most file reads one process can take: its folder, stat and exe link to see whether
    // it is known, then the folder opened, status, exe, cmdline, environ and stat again.
    static constexpr int kMaxReadsPerProcess = 9;

    // `root` is "/proc" except in tests; `uid` is the user whose processes count.
    explicit ProcessScanner(QString root = QStringLiteral("/proc"), uid_t uid = ::getuid());
    ~ProcessScanner();
    ProcessScanner(const ProcessScanner&) = delete;
    ProcessScanner& operator=(const ProcessScanner&) = delete;

    // A whole pass at once: the current user's processes, in the order of the directory.
    QList<ProcessInfo> scan();

    // A pass in slices: beginPass() lists the directory (a pass still going is dropped), each
    // continuePass() handles processes until the budget is spent and says whether the pass is
    // complete; takeResult() then hands over its processes.
    void beginPass();
    bool continuePass(const Budget& budget);
    bool passInProgress() const { return passInProgress_; }
    QList<ProcessInfo> takeResult();

    // Entries kept between scans (the current user's processes and others', both).
    qsizetype cachedCount() const { return cache_.size(); }
    const Counters& counters() const { return counters_; }

private:
    // What reading the exe link gave: its target, or the error (a kernel thread or zombie has
    // none, a non-dumpable process's cannot be read).
    struct ExeLink {
        QByteArray target;
        int error = 0;
        bool operator==(const ExeLink&) const = default;
    };
    struct Entry {
        bool ours = false;
        ProcessInfo info;
        ExeLink exe;
        quint64 seenInPass = 0;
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
    enum class ReadResult { Ok, Gone, Unreadable };

    void visit(qint64 pid);
    void endPass();
    bool readStat(int dir, const char* path, quint64& startTime, QByteArray* name);
    ExeLink readExe(int dir, const char* path);
    ReadResult readFile(int dir, const char* name, qsizetype limit);
    ReadResult readEnvironment(int dir, QList<quint64>& ids);
    bool readEntry(int processDir, qint64 pid, quint64 startTime, Entry& entry);
    int openAt(int dir, const char* path, int flags);

    QString root_;
    uid_t uid_;
    QHash<qint64, Entry> cache_;  // by pid; the entry holds its start time
    quint64 passNumber_ = 0;
    QByteArray buffer_;

    // The pass going on.
    bool passInProgress_ = false;
    int rootFd_ = -1;
    QList<qint64> pids_;
    qsizetype next_ = 0;
    bool listed_ = false;  // the directory could be read
    QList<ProcessInfo> result_;
    int sliceReads_ = 0;

    Counters counters_;
};

}  // namespace karvo
