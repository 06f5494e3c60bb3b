#include "ProcessScanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "GameRules.h"
#include "ProcessFields.h"
#include "SteamAppIdCollector.h"

namespace karvo {

namespace {

// One read's worth: a stat line fits, a status file takes a read or two, an environment is
// read in pieces of this size.
constexpr qsizetype kChunk = 4096;
constexpr qsizetype kMaxStatus = 4 * kChunk;
// An environment is looked through up to here: the variables we look for come early in
// practice, and a hostile process must not make us read without end.
constexpr qsizetype kMaxEnvironmentRead = 1024 * 1024;

// Errors that mean the process has ended (or its pid is no longer the process we mean); any
// other error leaves the file unreadable while the process runs on.
bool meansGone(int error) {
    return error == ENOENT || error == ESRCH;
}

}  // namespace

ProcessScanner::ProcessScanner(QString root, uid_t uid) : root_(std::move(root)), uid_(uid) {
    buffer_.reserve(kChunk);
}

ProcessScanner::~ProcessScanner() {
    if (rootFd_ >= 0)
        ::close(rootFd_);
}

int ProcessScanner::openAt(int dir, const char* path, int flags) {
    ++counters_.reads;
    ++sliceReads_;
    return ::openat(dir, path, flags | O_CLOEXEC);
}

QList<ProcessInfo> ProcessScanner::scan() {
    beginPass();
    while (!continuePass(Budget{}))
        ;
    return takeResult();
}

void ProcessScanner::beginPass() {
    if (rootFd_ >= 0)
        ::close(rootFd_);
    rootFd_ = -1;
    pids_.clear();
    result_.clear();
    next_ = 0;
    listed_ = false;
    passInProgress_ = true;
    ++passNumber_;
    const int listFd =
        ::open(QFile::encodeName(root_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    rootFd_ = ::fcntl(listFd, F_DUPFD_CLOEXEC, 0);
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    pids_.reserve(cache_.size() + 16);
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<quint64> number = parseDecimal(QByteArrayView(entry->d_name));
        if (number && *number != 0 && *number <= quint64(std::numeric_limits<qint64>::max()))
            pids_.append(static_cast<qint64>(*number));
    }
    ::closedir(dir);
    listed_ = true;
    result_.reserve(cache_.size());
}

bool ProcessScanner::continuePass(const Budget& budget) {
    if (!passInProgress_)
        return true;
    QElapsedTimer clock;
    clock.start();
    sliceReads_ = 0;
    bool first = true;
    while (next_ < pids_.size()) {
        // Stop before a process that might not fit; the first one of a slice always goes.
        if (!first &&
            (sliceReads_ > budget.maxReads - kMaxReadsPerProcess ||
             (budget.maxNanoseconds >= 0 && clock.nsecsElapsed() >= budget.maxNanoseconds)))
            break;
        first = false;
        visit(pids_[next_++]);
    }
    ++counters_.slices;
    counters_.readsInLastSlice = sliceReads_;
    counters_.mostReadsInASlice = std::max(counters_.mostReadsInASlice, sliceReads_);
    if (next_ < pids_.size())
        return false;
    endPass();
    return true;
}

QList<ProcessInfo> ProcessScanner::takeResult() {
    return std::exchange(result_, {});
}

void ProcessScanner::endPass() {
    passInProgress_ = false;
    if (rootFd_ >= 0)
        ::close(rootFd_);
    rootFd_ = -1;
    pids_ = {};
    // Forget processes that have ended, so a reused pid is read afresh. A pass that could not
    // list the directory forgets nothing.
    if (!listed_)
        return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->seenInPass != passNumber_)
            it = cache_.erase(it);
        else
            ++it;
    }
}

void ProcessScanner::visit(qint64 pid) {
    if (rootFd_ < 0)
        return;
    char name[24];
    char path[40];
    std::snprintf(name, sizeof name, "%lld", static_cast<long long>(pid));
    // Gone since the directory was read: not listed.
    struct stat folder {};
    ++counters_.reads;
    ++sliceReads_;
    if (::fstatat(rootFd_, name, &folder, 0) != 0)
        return;
    auto it = cache_.find(pid);
    bool readAgain = it == cache_.end();
    quint64 startTime = readAgain ? 0 : it->info.startTime;
    // The same folder as at the last scan is the same process: a reused pid comes with a folder
    // of its own. Only a folder not seen before has its start time read.
    if (readAgain || !it->sameFolder(folder)) {
        std::snprintf(path, sizeof path, "%s/stat", name);
        if (!readStat(rootFd_, path, startTime, nullptr))
            return;
        readAgain = readAgain || it->info.startTime != startTime;
    }
    // The same process may run another program since: its exe link tells.
    if (!readAgain && it->ours) {
        std::snprintf(path, sizeof path, "%s/exe", name);
        readAgain = !(readExe(rootFd_, path) == it->exe);
    }
    if (readAgain) {
        // The process's folder is held open while its files are read, so they all belong to
        // this one process even if its pid is reused meanwhile.
        const int processDir = openAt(rootFd_, name, O_RDONLY | O_DIRECTORY);
        if (processDir < 0)
            return;
        Entry fresh;
        const bool read = readEntry(processDir, pid, startTime, fresh);
        ::close(processDir);
        if (!read) {
            // Tried again at the next pass if it is still there.
            if (it != cache_.end())
                cache_.erase(it);
            return;
        }
        it = cache_.insert(pid, std::move(fresh));
    }
    it->rememberFolder(folder);
    it->seenInPass = passNumber_;
    if (it->ours)
        result_.append(it->info);
}

bool ProcessScanner::readStat(int dir, const char* path, quint64& startTime, QByteArray* name) {
    // One read: the kernel writes the whole line at once, and field 22 comes early in it.
    const int fd = openAt(dir, path, O_RDONLY);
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
    const std::optional<StatFields> fields =
        parseStatLine(QByteArrayView(buffer_.constData(), got));
    if (!fields)
        return false;
    startTime = fields->startTime;
    if (name)
        *name = fields->name;
    return true;
}

ProcessScanner::ExeLink ProcessScanner::readExe(int dir, const char* path) {
    ++counters_.reads;
    ++sliceReads_;
    buffer_.resize(kChunk);
    const ssize_t got =
        ::readlinkat(dir, path, buffer_.data(), static_cast<size_t>(buffer_.size()));
    if (got < 0)
        return {{}, errno};
    return {QByteArray(buffer_.constData(), got), 0};
}

ProcessScanner::ReadResult ProcessScanner::readFile(int dir, const char* name, qsizetype limit) {
    buffer_.resize(0);
    const int fd = openAt(dir, name, O_RDONLY);
    if (fd < 0)
        return meansGone(errno) ? ReadResult::Gone : ReadResult::Unreadable;
    ReadResult result = ReadResult::Ok;
    while (buffer_.size() < limit) {
        const qsizetype used = buffer_.size();
        buffer_.resize(std::min(used + kChunk, limit));
        const ssize_t got =
            ::read(fd, buffer_.data() + used, static_cast<size_t>(buffer_.size() - used));
        if (got < 0 && errno == EINTR) {
            buffer_.resize(used);
            continue;
        }
        if (got < 0) {
            result = meansGone(errno) ? ReadResult::Gone : ReadResult::Unreadable;
            buffer_.resize(used);
            break;
        }
        buffer_.resize(used + got);
        if (got == 0)
            break;
    }
    ::close(fd);
    return result;
}

ProcessScanner::ReadResult ProcessScanner::readEnvironment(int dir, QList<quint64>& ids) {
    ++counters_.environmentReads;
    const int fd = openAt(dir, "environ", O_RDONLY);
    if (fd < 0)
        return meansGone(errno) ? ReadResult::Gone : ReadResult::Unreadable;
    SteamAppIdCollector collector;
    ReadResult result = ReadResult::Ok;
    buffer_.resize(kChunk);
    for (qsizetype total = 0; total < kMaxEnvironmentRead;) {
        const ssize_t got = ::read(fd, buffer_.data(), static_cast<size_t>(kChunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result = meansGone(errno) ? ReadResult::Gone : ReadResult::Unreadable;
            break;
        }
        if (got == 0)
            break;
        collector.add(QByteArrayView(buffer_.constData(), got));
        total += got;
    }
    ::close(fd);
    ids = collector.finish();
    return result;
}

bool ProcessScanner::readEntry(int processDir, qint64 pid, quint64 startTime, Entry& entry) {
    entry.info.pid = pid;
    entry.info.startTime = startTime;
    const ReadResult status = readFile(processDir, "status", kMaxStatus);
    if (status == ReadResult::Gone)
        return false;
    // A status that cannot be read or names no owner: not ours, and not looked at again.
    const std::optional<quint64> owner =
        status == ReadResult::Ok ? realUidFromStatus(buffer_) : std::nullopt;
    entry.ours = owner && *owner == uid_;
    if (!entry.ours)
        return true;
    // The exe link before the command line: should the process exec between the two reads,
    // the next pass sees the link changed and reads the new command line.
    entry.exe = readExe(processDir, "exe");
    ++counters_.commandLineReads;
    const ReadResult commandLine = readFile(processDir, "cmdline", kMaxCommandLineKept);
    if (commandLine == ReadResult::Gone)
        return false;
    if (commandLine == ReadResult::Ok) {
        entry.info.firstArgument = firstArgumentOf(buffer_);
        entry.info.executableName = executableNameOf(entry.info.firstArgument);
    }
    const ReadResult environment = readEnvironment(processDir, entry.info.steamAppIds);
    if (environment == ReadResult::Gone)
        return false;
    entry.info.environmentRead = environment == ReadResult::Ok;
    if (!entry.info.environmentRead)
        entry.info.steamAppIds.clear();
    // Read last: a process that ended while we read it has a stat file no longer, and a pid
    // reused meanwhile has another start time. Either way its data may not be its own. An
    // unreadable file, on the other hand, belongs to a process that is still there.
    quint64 again = 0;
    QByteArray name;
    if (!readStat(processDir, "stat", again, &name) || again != startTime)
        return false;
    entry.info.name = QString::fromUtf8(name);
    return true;
}

}  // namespace karvo
