#include "ProcessScanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <limits>

#include "GameRules.h"

namespace karvo {

namespace {

// Large enough for a stat or status file in one read; environments can be bigger and are read
// in a loop.
constexpr qsizetype kChunk = 4096;
// An environment or command line longer than this is cut: the variables we look for come early
// in practice, and a hostile process must not make us read without end.
constexpr qsizetype kMaxRead = 1024 * 1024;

// Reads a whole file below `dir` into `out`. False when it cannot be opened or read (the
// process has gone, or is not ours to read).
bool readFile(int dir, const char* name, QByteArray& out, qsizetype limit) {
    const int fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    out.resize(0);
    bool ok = true;
    while (out.size() < limit) {
        const qsizetype used = out.size();
        out.resize(std::min(used + kChunk, limit));
        const ssize_t got = ::read(fd, out.data() + used, static_cast<size_t>(out.size() - used));
        if (got < 0) {
            if (errno == EINTR) {
                out.resize(used);
                continue;
            }
            out.resize(used);
            ok = false;
            break;
        }
        out.resize(used + got);
        if (got == 0)
            break;
    }
    ::close(fd);
    return ok;
}

bool parseUnsigned(const char* begin, const char* end, quint64& value) {
    if (begin == end)
        return false;
    quint64 result = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        const quint64 digit = static_cast<quint64>(*p - '0');
        if (result > (~quint64{0} - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    value = result;
    return true;
}

// Field 22 of a stat line. The name in field 2 is in parentheses and may itself hold spaces
// and parentheses, so the fields are counted from the last ")".
bool startTimeFromStat(const QByteArray& stat, quint64& startTime) {
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const char* p = stat.constData() + close + 1;
    const char* end = stat.constData() + stat.size();
    int field = 2;
    while (p < end) {
        while (p < end && *p == ' ')
            ++p;
        const char* begin = p;
        while (p < end && *p != ' ' && *p != '\n')
            ++p;
        if (begin == p)
            break;
        if (++field == 22)
            return parseUnsigned(begin, p, startTime);
    }
    return false;
}

// The real user ID from a status file's "Uid:" line.
bool uidFromStatus(const QByteArray& status, quint64& uid) {
    qsizetype at = status.indexOf("\nUid:");
    if (at < 0)
        return false;
    at += 5;
    const char* p = status.constData() + at;
    const char* end = status.constData() + status.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    const char* begin = p;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    return parseUnsigned(begin, p, uid);
}

// The Steam app IDs in an environment block ("NAME=value" entries separated by NUL).
QList<quint64> steamAppIdsFrom(const QByteArray& environment) {
    static constexpr const char* kNames[] = {"SteamAppId=", "SteamGameId=", "STEAM_COMPAT_APP_ID="};
    QList<quint64> ids;
    const char* p = environment.constData();
    const char* end = p + environment.size();
    while (p < end) {
        const char* entryEnd = static_cast<const char*>(std::memchr(p, '\0', size_t(end - p)));
        if (!entryEnd)
            entryEnd = end;
        for (const char* name : kNames) {
            const size_t length = std::strlen(name);
            if (size_t(entryEnd - p) > length && std::memcmp(p, name, length) == 0) {
                quint64 id = 0;
                if (parseUnsigned(p + length, entryEnd, id) && id != 0 && !ids.contains(id))
                    ids.append(id);
            }
        }
        p = entryEnd + 1;
    }
    return ids;
}

}  // namespace

ProcessScanner::ProcessScanner(QString root, uid_t uid) : root_(std::move(root)), uid_(uid) {
    buffer_.reserve(kChunk);
}

QList<ProcessInfo> ProcessScanner::scan() {
    QList<ProcessInfo> processes;
    const int rootFd =
        ::open(QFile::encodeName(root_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0)
        return processes;
    DIR* dir = ::fdopendir(rootFd);
    if (!dir) {
        ::close(rootFd);
        return processes;
    }
    ++scanNumber_;
    processes.reserve(cache_.size());
    char statPath[32];
    while (const dirent* entry = ::readdir(dir)) {
        quint64 number = 0;
        const char* name = entry->d_name;
        const size_t nameLength = std::strlen(name);
        if (!parseUnsigned(name, name + nameLength, number) || number == 0 ||
            number > quint64(std::numeric_limits<qint64>::max()) ||
            nameLength + sizeof("/stat") > sizeof(statPath))
            continue;
        const auto pid = static_cast<qint64>(number);
        // Gone since the directory was read: not listed.
        struct stat folder {};
        if (::fstatat(rootFd, name, &folder, 0) != 0)
            continue;
        auto it = cache_.find(pid);
        // The same folder as at the last scan is the same process: a reused pid comes with a
        // folder of its own. Only a folder not seen before has its start time read.
        if (it == cache_.end() || !it->sameFolder(folder)) {
            std::memcpy(statPath, name, nameLength);
            std::memcpy(statPath + nameLength, "/stat", sizeof("/stat"));
            quint64 startTime = 0;
            if (!readStartTime(rootFd, statPath, startTime))
                continue;
            if (it == cache_.end() || it->info.startTime != startTime) {
                // The process's folder is held open while its files are read, so they all
                // belong to this one process even if its pid is reused meanwhile.
                const int processDir = ::openat(rootFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (processDir < 0)
                    continue;
                Entry fresh;
                const bool read = readEntry(processDir, pid, startTime, fresh);
                ::close(processDir);
                if (!read) {
                    if (it != cache_.end())
                        cache_.erase(it);
                    continue;
                }
                it = cache_.insert(pid, fresh);
            }
            it->rememberFolder(folder);
        }
        it->seenInScan = scanNumber_;
        if (it->ours)
            processes.append(it->info);
    }
    ::closedir(dir);
    // Forget processes that have ended, so a reused pid is read afresh.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->seenInScan != scanNumber_)
            it = cache_.erase(it);
        else
            ++it;
    }
    return processes;
}

bool ProcessScanner::readStartTime(int dir, const char* statPath, quint64& startTime) {
    // One read: the kernel writes the whole line at once, and field 22 comes early in it.
    const int fd = ::openat(dir, statPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    buffer_.resize(kChunk);
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer_.data(), static_cast<size_t>(buffer_.size()));
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got <= 0)
        return false;
    buffer_.resize(got);
    return startTimeFromStat(buffer_, startTime);
}

bool ProcessScanner::readEntry(int processDir, qint64 pid, quint64 startTime, Entry& entry) {
    quint64 owner = 0;
    if (!readFile(processDir, "status", buffer_, kMaxRead) || !uidFromStatus(buffer_, owner))
        return false;
    entry.info.pid = pid;
    entry.info.startTime = startTime;
    entry.ours = owner == uid_;
    if (!entry.ours)
        return true;  // remembered, so that it is not looked at again
    // A process that vanishes now, or whose files turn out unreadable, is simply not listed; it
    // is tried again at the next scan if it is still there.
    if (!readFile(processDir, "cmdline", buffer_, kMaxRead))
        return false;
    const qsizetype firstEnd = buffer_.indexOf('\0');
    entry.info.firstArgument =
        QString::fromUtf8(buffer_.constData(), firstEnd < 0 ? buffer_.size() : firstEnd);
    entry.info.executableName = executableNameOf(entry.info.firstArgument);
    if (!readFile(processDir, "environ", buffer_, kMaxRead))
        return false;
    entry.info.steamAppIds = steamAppIdsFrom(buffer_);
    // Read last: a process that ended while we read it has a stat file no longer, and a pid
    // reused meanwhile has another start time. Either way its data may not be its own.
    quint64 again = 0;
    if (!readStartTime(processDir, "stat", again) || again != startTime)
        return false;
    return true;
}

}  // namespace karvo
