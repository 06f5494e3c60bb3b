// The per-game scan: one pass over 1,000 processes of a fake /proc tree (files of the sizes the
// kernel shows), with the cache warm as in every scan after the first, and cold as in the first.
// Target: under 5 ms of CPU for one scan over 1,000 processes. And the same tree with 40 of its
// processes non-dumpable (their environment cannot be read), warm: they must cost no more than
// the others.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GameRules.h"
#include "GameSwitchHost.h"
#include "GameSwitcher.h"
#include "ProcessScanner.h"

using namespace karvo;

namespace {

constexpr int kProcesses = 1000;

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// 1,000 processes of the current user: stat and status as the kernel writes them, a command
// line of a few arguments and an environment of about 3 KiB; every tenth has a Steam variable.
class FakeProc {
public:
    // Every `nonDumpableEvery`-th process (0: none) has an environment and an exe link that
    // cannot be read, as a process that made itself non-dumpable.
    explicit FakeProc(int nonDumpableEvery = 0) {
        QByteArray environment;
        for (int i = 0; environment.size() < 3000; ++i)
            environment += "VARIABLE_" + QByteArray::number(i) + "=/usr/share/some/value/" +
                           QByteArray::number(i) + '\0';
        const QByteArray uid = QByteArray::number(::getuid());
        for (int pid = 1000; pid < 1000 + kProcesses; ++pid) {
            const QString folder = dir.filePath(QString::number(pid));
            QDir().mkpath(folder);
            QByteArray stat = QByteArray::number(pid) + " (process " + QByteArray::number(pid) +
                              ") S 1 " + QByteArray::number(pid);
            for (int field = 6; field <= 52; ++field)
                stat += ' ' + QByteArray::number(field == 22 ? 100000 + pid : field * 7);
            write(folder + "/stat", stat + '\n');
            QByteArray status = "Name:\tprocess\nUmask:\t0022\nState:\tS (sleeping)\nTgid:\t" +
                                QByteArray::number(pid) + "\nPid:\t" + QByteArray::number(pid) +
                                "\nPPid:\t1\nUid:\t" + uid + '\t' + uid + '\t' + uid + '\t' + uid +
                                "\nGid:\t100\t100\t100\t100\n";
            while (status.size() < 1300)
                status += "VmFlags:\trd wr mr mw me ac sd\n";
            write(folder + "/status", status);
            write(folder + "/cmdline", "/usr/lib/program/process-" + QByteArray::number(pid) +
                                           QByteArray("\0--type=worker\0--flag\0", 22));
            QByteArray env = environment;
            if (pid % 10 == 0)
                env += "SteamAppId=" + QByteArray::number(pid) + '\0';
            if (nonDumpableEvery > 0 && pid % nonDumpableEvery == 0) {
                QDir().mkpath(folder + "/environ");
                QDir().mkpath(folder + "/exe");
            } else {
                write(folder + "/environ", env);
                QFile::link(QStringLiteral("/usr/lib/program/process"), folder + "/exe");
            }
        }
    }
    QTemporaryDir dir;
};

FakeProc& fakeProc() {
    static FakeProc proc;
    return proc;
}

FakeProc& fakeProcWithNonDumpable() {
    static FakeProc proc(kProcesses / 40);
    return proc;
}

class NullHost : public GameSwitchHost {
public:
    void loadProfile(int) override {}
    void reportGameEvent(const LogText&) override {}
};

void BM_ScanWarm(benchmark::State& state) {
    ProcessScanner scanner(fakeProc().dir.path());
    if (scanner.scan().size() != kProcesses)
        state.SkipWithError("fake /proc incomplete");
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.scan());
    state.SetItemsProcessed(state.iterations() * kProcesses);
}
BENCHMARK(BM_ScanWarm)->Unit(benchmark::kMillisecond);

void BM_ScanWarm40NonDumpable(benchmark::State& state) {
    ProcessScanner scanner(fakeProcWithNonDumpable().dir.path());
    scanner.scan();
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.scan());
    state.SetItemsProcessed(state.iterations() * kProcesses);
}
BENCHMARK(BM_ScanWarm40NonDumpable)->Unit(benchmark::kMillisecond);

void BM_ScanCold(benchmark::State& state) {
    for (auto _ : state) {
        ProcessScanner scanner(fakeProc().dir.path());
        benchmark::DoNotOptimize(scanner.scan());
    }
    state.SetItemsProcessed(state.iterations() * kProcesses);
}
BENCHMARK(BM_ScanCold)->Unit(benchmark::kMillisecond);

// A whole tick: the warm scan and 20 rules matched against its processes.
void BM_ScanAndMatch20Rules(benchmark::State& state) {
    ProcessScanner scanner(fakeProc().dir.path());
    scanner.scan();
    NullHost host;
    GameSwitcher switcher(host);
    GamesConfig config;
    for (int i = 0; i < 10; ++i) {
        config.rules.append(
            {"Exe " + QString::number(i), "game" + QString::number(i) + ".exe", 0, 2});
        config.rules.append(
            {"Steam " + QString::number(i), {}, static_cast<quint32>(900000 + i), 3});
    }
    switcher.setConfig(config);
    for (auto _ : state)
        switcher.update(scanner.scan());
}
BENCHMARK(BM_ScanAndMatch20Rules)->Unit(benchmark::kMillisecond);

// For comparison: this machine's own /proc, warm.
void BM_ScanRealProcWarm(benchmark::State& state) {
    ProcessScanner scanner;
    scanner.scan();
    for (auto _ : state)
        benchmark::DoNotOptimize(scanner.scan());
    state.counters["processes"] = static_cast<double>(scanner.cachedCount());
}
BENCHMARK(BM_ScanRealProcWarm)->Unit(benchmark::kMillisecond);

}  // namespace
