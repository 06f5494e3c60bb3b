// The watcher: games.json followed on disk, the switch, scans only when needed, and a real child
// process started under a game's name found through the real /proc.

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "FakeProcTree.h"
#include "GameWatcher.h"
#include "GamesFile.h"
#include "KarvoError.h"
#include "RecordingHost.h"

using namespace karvo;
using namespace karvo::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray nul(const char* text) {
    return QByteArray(text) + '\0';
}

GameWatcher::Options options(const QString& filePath, const QString& procRoot,
                             bool manualClock = true) {
    GameWatcher::Options result;
    result.filePath = filePath;
    result.procRoot = procRoot;
    result.manualClock = manualClock;
    return result;
}

}  // namespace

class TestGameWatcher : public QObject {
    Q_OBJECT

private slots:
    void followsTheFileOnDisk() {
        QTemporaryDir dir;
        const QString path = dir.filePath("config/games.json");
        FakeProcTree proc;
        proc.add(50, 9, nul("Z:\\rally\\rally.exe"));
        RecordingHost host;
        GameWatcher watcher(host, options(path, proc.root()));
        QVERIFY(!watcher.active());
        QVERIFY(watcher.fileError().isEmpty());

        // Written by another program (the command line) while we run: picked up, and the game
        // that already runs starts.
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 3}};
        GamesFile::save(path, config);
        QTRY_COMPARE(watcher.config(), config);
        QVERIFY(watcher.active());
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));

        // A broken edit: named, and the rules in effect stay.
        QSignalSpy problems(&watcher, &GameWatcher::fileProblem);
        writeFile(path, R"({"rules": [{"name": "Rally", "executable": "rally", "profile": 7}]})");
        QTRY_COMPARE(problems.size(), 1);
        QCOMPARE(watcher.fileError(), path + ": rules[0].profile: 7 is out of range (1 to 5)");
        QCOMPARE(watcher.config(), config);
        // Never replaced from the window while broken.
        QVERIFY_THROWS_EXCEPTION(KarvoError, watcher.store(GamesConfig()));

        // Fixed in place: taken again; the game still runs, nothing is loaded anew.
        config.defaultProfile = 1;
        writeFile(path, GamesFile::serialize(config));
        QTRY_VERIFY(watcher.fileError().isEmpty());
        QTRY_COMPARE(watcher.config(), config);
        QVERIFY(host.take().isEmpty());

        proc.remove(50);
        watcher.scanNow();
        QCOMPARE(host.take(), (QStringList{"Game ended: Rally, loading Profile 1", "load 1"}));
    }

    // Two games overlap on the process tree: a native one by its executable, a Proton one by
    // its Steam app ID. The end of the later one goes back to the earlier, which still runs.
    void twoGamesOverlap() {
        QTemporaryDir dir;
        FakeProcTree proc;
        RecordingHost host;
        GameWatcher watcher(host, options(dir.filePath("games.json"), proc.root()));
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 3}, {"Kart Racer", "", 440, 4}};
        config.defaultProfile = 1;
        watcher.store(config);
        QVERIFY(host.take().isEmpty());

        proc.add(50, 9, nul("/games/rally"));
        watcher.scanNow();
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));

        proc.add(60, 20, nul("Z:\\games\\kart\\kart.exe"), nul("SteamAppId=440"));
        watcher.scanNow();
        QCOMPARE(host.take(),
                 (QStringList{"Game started: Kart Racer, loading Profile 4", "load 4"}));

        proc.remove(60);
        watcher.scanNow();
        QCOMPARE(host.take(), (QStringList{"Game ended: Kart Racer, loading Profile 3", "load 3"}));

        proc.remove(50);
        watcher.scanNow();
        QCOMPARE(host.take(), (QStringList{"Game ended: Rally, loading Profile 1", "load 1"}));
    }

    void theSwitchStopsScansAndTurningItOnStartsAfresh() {
        QTemporaryDir dir;
        FakeProcTree proc;
        proc.add(50, 9, nul("/games/rally"));
        RecordingHost host;
        GameWatcher watcher(host, options(dir.filePath("games.json"), proc.root()));
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 3}};
        watcher.store(config);
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));

        config.enabled = false;
        watcher.store(config);
        QVERIFY(!watcher.active());
        proc.remove(50);
        watcher.scanNow();
        QVERIFY(host.take().isEmpty());  // switching off: the game's end loads nothing

        proc.add(51, 20, nul("/games/rally"));
        config.enabled = true;
        watcher.store(config);
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));
        QCOMPARE(GamesFile::load(dir.filePath("games.json")), config);
    }

    // Loading a profile lets other events run; a tick that comes meanwhile is skipped.
    void aTickDuringALoadIsSkippedNotNested() {
        QTemporaryDir dir;
        FakeProcTree proc;
        proc.add(50, 9, nul("/games/rally"));
        struct NestingHost : RecordingHost {
            GameWatcher* watcher = nullptr;
            void loadProfile(int profile) override {
                RecordingHost::loadProfile(profile);
                watcher->scanNow();
            }
        } host;
        GameWatcher watcher(host, options(dir.filePath("games.json"), proc.root()));
        host.watcher = &watcher;
        QSignalSpy scans(&watcher, &GameWatcher::scanned);
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 3}};
        watcher.store(config);
        QCOMPARE(scans.size(), 1);
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));
    }

    void theTimerScansEveryTwoSeconds() {
        QTemporaryDir dir;
        FakeProcTree proc;
        RecordingHost host;
        GameWatcher watcher(host, options(dir.filePath("games.json"), proc.root(), false));
        QSignalSpy scans(&watcher, &GameWatcher::scanned);
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 3}};
        watcher.store(config);
        scans.clear();
        proc.add(50, 9, nul("/games/rally"));
        QTRY_COMPARE_WITH_TIMEOUT(scans.size(), 1, 5000);
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));
    }

    // A timed scan over many new processes runs in slices, each within its budget, with the
    // event loop running in between; the switcher hears of the pass once it is complete.
    void aTimedScanRunsInSlices() {
        QTemporaryDir dir;
        FakeProcTree proc;
        RecordingHost host;
        GameWatcher watcher(host, options(dir.filePath("games.json"), proc.root()));
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 3}};
        watcher.store(config);
        const int maxReads = GameWatcher::kSliceBudget.maxReads;
        const int count = maxReads / 4;  // far more reads than one slice may take when new
        for (int i = 0; i < count; ++i)
            proc.add(100 + i, 10 + quint64(i), nul("/usr/bin/helper"));
        proc.add(50, 9, nul("/games/rally"));
        QSignalSpy scans(&watcher, &GameWatcher::scanned);

        watcher.startTimedScan();
        QVERIFY(watcher.scanner().passInProgress());
        QCOMPARE(scans.size(), 0);
        QVERIFY(host.take().isEmpty());
        QTRY_COMPARE(scans.size(), 1);
        QVERIFY(watcher.scanner().counters().slices >= 3);
        QVERIFY(watcher.scanner().counters().mostReadsInASlice <= maxReads);
        QCOMPARE(host.take(), (QStringList{"Game started: Rally, loading Profile 3", "load 3"}));
    }

    // A copy of sleep under a game's name, with a Steam variable, found through the real /proc.
    void findsARealChildProcess() {
        QTemporaryDir dir;
        const QString game = dir.filePath("Rally Pro.exe");
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), game));
        QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner));
        RecordingHost host;
        GameWatcher watcher(host, options(dir.filePath("games.json"), "/proc"));
        GamesConfig config;
        config.defaultProfile = 1;
        config.rules = {{"Rally Pro", "rally pro", 0, 4}, {"By Steam", {}, 4242, 5}};
        watcher.store(config);
        QVERIFY(host.take().isEmpty());

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SteamAppId", "4242");
        child.setProcessEnvironment(environment);
        child.start(game, {"30"});
        QVERIFY(child.waitForStarted());
        watcher.scanNow();
        QCOMPARE(host.take(), (QStringList{"Game started: Rally Pro, loading Profile 4", "load 4",
                                           "Game started: By Steam, loading Profile 5", "load 5"}));
        const QList<ProcessInfo> listed = watcher.listProcesses();
        const auto it = std::find_if(listed.begin(), listed.end(), [&](const ProcessInfo& p) {
            return p.pid == child.processId();
        });
        QVERIFY(it != listed.end());
        QCOMPARE(it->executableName, QStringLiteral("Rally Pro.exe"));
        QCOMPARE(it->steamAppIds, QList<quint64>{4242});

        child.kill();
        QVERIFY(child.waitForFinished());
        watcher.scanNow();
        QCOMPARE(host.take(), (QStringList{"Game ended: Rally Pro",
                                           "Game ended: By Steam, loading Profile 1", "load 1"}));
    }
};

QTEST_GUILESS_MAIN(TestGameWatcher)
#include "tst_gamewatcher.moc"
