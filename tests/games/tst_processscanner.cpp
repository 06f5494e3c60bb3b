// The process scanner over a fake /proc tree, and how its processes are matched to rules.

#include <QTest>

#include "FakeProcTree.h"
#include "GameRules.h"
#include "ProcessScanner.h"

using namespace karvo;
using namespace karvo::test;

// Registering the type lets GameRule be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(karvo::GameRule)

namespace {

// Entries each followed by a NUL, as in cmdline and environ.
QByteArray nul(std::initializer_list<const char*> parts) {
    // Every part gets a trailing NUL, the last one too: {"a", "b"} gives "a\0b\0".
    QByteArray bytes;
    for (const char* part : parts) {
        bytes += part;
        bytes += '\0';
    }
    return bytes;
}

// Named "Game", with a Steam ID of 0, loading profile 2; only the executable is set.
GameRule byExe(const QString& exe) {
    return {QStringLiteral("Game"), exe, 0, 2};
}
GameRule bySteam(quint32 id) {
    // There is no executable, only the Steam ID; note that the id is a quint32.
    return {QStringLiteral("Game"), {}, id, 2};
}

// The pointer points into the list, so it is valid only while that list lives and is not changed.
const ProcessInfo* find(const QList<ProcessInfo>& list, qint64 pid) {
    for (const ProcessInfo& p : list)
        if (p.pid == pid)
            return &p;
    return nullptr;
}

}  // namespace

class TestProcessScanner : public QObject {
    Q_OBJECT

private slots:
    void fixtureWorks() {
        FakeProcTree tree;
        tree.add(42, 7, nul({"/usr/bin/rally", "-w"}));
        ProcessScanner scanner(tree.root());
        const QList<ProcessInfo> found = scanner.scan();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].pid, 42);
        QCOMPARE(found[0].startTime, 7u);
        QCOMPARE(found[0].firstArgument, QStringLiteral("/usr/bin/rally"));
    }

    void processesAndRules_data() {
        QTest::addColumn<QByteArray>("cmdline");
        QTest::addColumn<QByteArray>("environ");
        QTest::addColumn<QByteArray>("comm");
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<QString>("missingFile");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QList<quint64>>("steamIds");
        QTest::addColumn<GameRule>("rule");
        QTest::addColumn<bool>("matches");

        // The length is given explicitly because the embedded NULs would end a C string early: 13
        // + 14 bytes make 27.
        const QByteArray noEnv("HOME=/home/u\0PATH=/usr/bin\0", 27);
        QTest::newRow("native Steam game, SteamAppId")
            << nul({"./rally_linux"}) << nul({"HOME=/h", "SteamAppId=244210"})
            << QByteArray("rally_linux") << false << QString() << true << "rally_linux"
            << QList<quint64>{244210} << bySteam(244210) << true;
        QTest::newRow("Proton game, all three variables, one ID")
            << nul({"Z:\\games\\rally\\rally.exe"})
            << nul({"SteamGameId=244210", "STEAM_COMPAT_APP_ID=244210", "SteamAppId=244210"})
            << QByteArray("rally.exe") << false << QString() << true << "rally.exe"
            << QList<quint64>{244210} << bySteam(244210) << true;
        QTest::newRow("Steam ID of another game")
            << nul({"./rally"}) << nul({"SteamAppId=1000"}) << QByteArray("rally") << false
            << QString() << true << "rally" << QList<quint64>{1000} << bySteam(244210) << false;
        // SteamAppId=0 and the non-numeric "12x" yield nothing. The 20-digit ID still fits in
        // quint64 and is kept. bySteam(12) fails to match, so "12x" is not read as 12.
        QTest::newRow("SteamAppId=0 and junk ignored, shortcut ID kept")
            << nul({"launcher"})
            << nul({"SteamAppId=0", "SteamGameId=12345678901234567890", "STEAM_COMPAT_APP_ID=12x"})
            << QByteArray("launcher") << false << QString() << true << "launcher"
            << QList<quint64>{12345678901234567890ULL} << bySteam(12) << false;
        // The match ignores case and lets the rule omit ".exe"; the name is taken after the last
        // backslash.
        QTest::newRow("Windows path, rule without .exe, other case")
            << nul({"C:\\Program Files\\Rally\\RALLY.EXE", "-dx12"}) << noEnv
            << QByteArray("RALLY.EXE") << false << QString() << true << "RALLY.EXE"
            << QList<quint64>{} << byExe("rally") << true;
        QTest::newRow("Unix path, rule with .exe")
            << nul({"/opt/rally/rally"}) << noEnv << QByteArray("rally") << false << QString()
            << true << "rally" << QList<quint64>{} << byExe("Rally.exe") << true;
        QTest::newRow("mixed separators")
            << nul({"Z:\\games/rally\\bin/rally.exe"}) << noEnv << QByteArray("rally.exe") << false
            << QString() << true << "rally.exe" << QList<quint64>{} << byExe("rally.exe") << true;
        // comm holds spaces and parentheses; the executable name still comes from the whole first
        // argument.
        QTest::newRow("spaces in the path and the name; parentheses in comm")
            << nul({"/home/u/My Games/Rally Pro (2024)/Rally Pro.exe"}) << noEnv
            << QByteArray("Rally Pro (2) x") << false << QString() << true << "Rally Pro.exe"
            << QList<quint64>{} << byExe("rally pro") << true;
        // "SuperLongRallyC" is 15 characters, the kernel's comm limit. A rule naming the cut-off
        // form does not match, because the full name from the command line is used.
        QTest::newRow("name longer than comm: comm is not used")
            << nul({"Z:\\g\\SuperLongRallyChampionship.exe"}) << noEnv
            << QByteArray("SuperLongRallyC") << false << QString() << true
            << "SuperLongRallyChampionship.exe" << QList<quint64>{} << byExe("SuperLongRallyC")
            << false;
        QTest::newRow("a prefix is not a match")
            << nul({"/usr/bin/rallyx"}) << noEnv << QByteArray("rallyx") << false << QString()
            << true << "rallyx" << QList<quint64>{} << byExe("rally") << false;
        QTest::newRow("argument, not first, does not count")
            << nul({"/usr/bin/wine", "rally.exe"}) << noEnv << QByteArray("wine") << false
            << QString() << true << "wine" << QList<quint64>{} << byExe("rally.exe") << false;
        // With an empty command line the process is still listed, but with an empty executable
        // name that no rule matches.
        QTest::newRow("no command line (kernel thread or zombie)")
            << QByteArray() << QByteArray() << QByteArray("kworker/0:1") << false << QString()
            << true << "" << QList<quint64>{} << byExe("kworker/0:1") << false;
        // A process owned by another uid is left out of the list entirely.
        QTest::newRow("another user's process")
            << nul({"/usr/bin/rally"}) << nul({"SteamAppId=5"}) << QByteArray("rally") << true
            << QString() << false << "" << QList<quint64>{} << byExe("rally") << false;
        // In each of these rows one file is deleted from the process folder, and the process is
        // then left out.
        QTest::newRow("vanished before its command line was read")
            << nul({"/usr/bin/rally"}) << noEnv << QByteArray("rally") << false << "cmdline"
            << false << "" << QList<quint64>{} << byExe("rally") << false;
        QTest::newRow("vanished before its environment was read")
            << nul({"/usr/bin/rally"}) << noEnv << QByteArray("rally") << false << "environ"
            << false << "" << QList<quint64>{} << byExe("rally") << false;
        QTest::newRow("vanished before its status was read")
            << nul({"/usr/bin/rally"}) << noEnv << QByteArray("rally") << false << "status" << false
            << "" << QList<quint64>{} << byExe("rally") << false;
        QTest::newRow("vanished before its stat was read")
            << nul({"/usr/bin/rally"}) << noEnv << QByteArray("rally") << false << "stat" << false
            << "" << QList<quint64>{} << byExe("rally") << false;
    }

    void processesAndRules() {
        QFETCH(QByteArray, cmdline);
        QFETCH(QByteArray, environ);
        QFETCH(QByteArray, comm);
        QFETCH(bool, otherUser);
        QFETCH(QString, missingFile);
        QFETCH(bool, listed);
        QFETCH(QString, executable);
        QFETCH(QList<quint64>, steamIds);
        QFETCH(GameRule, rule);
        QFETCH(bool, matches);

        FakeProcTree tree;
        // A neighbour on each side, so that a skipped process does not end the scan.
        tree.add(1, 1, nul({"/sbin/init"}));
        // A uid one above ours stands for another user's process.
        tree.add(300, 5000, cmdline, environ, otherUser ? ::getuid() + 1 : ::getuid(), comm);
        tree.add(301, 5001, nul({"bash"}));
        // The file is removed after add(), which wrote the full folder.
        if (!missingFile.isEmpty())
            tree.removeFile(300, missingFile.toLatin1().constData());

        ProcessScanner scanner(tree.root());
        const QList<ProcessInfo> found = scanner.scan();
        QVERIFY(find(found, 1));
        QVERIFY(find(found, 301));
        const ProcessInfo* process = find(found, 300);
        // Only when the process is listed are its fields and the rule checked.
        QCOMPARE(process != nullptr, listed);
        if (!process)
            return;
        QCOMPARE(process->executableName, executable);
        QCOMPARE(process->steamAppIds, steamIds);
        // ruleMatches is checked on the scanned process itself, so the row tests scanning and
        // matching together.
        QCOMPARE(ruleMatches(rule, *process), matches);
    }

    // The scanner caches each process by pid and start time, and cachedCount reports how many
    // entries it holds.
    void readsEachProcessOnceByPidAndStartTime() {
        FakeProcTree tree;
        tree.add(10, 100, nul({"/usr/bin/first"}));
        ProcessScanner scanner(tree.root());
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("first"));

        // Same pid and start time: the command line is not read again, even when the folder
        // looks new (its inode can be dropped and made again while the process runs).
        FakeProcTree::write(tree.root() + "/10/cmdline", nul({"/usr/bin/changed"}));
        // The cmdline on disk changed, but the cached reading is returned.
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("first"));
        // Adding the folder again with the same pid and start time still counts as the same
        // process.
        tree.add(10, 100, nul({"/usr/bin/changed"}));
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("first"));

        // The pid reused by a new process (another start time): read afresh.
        tree.add(10, 900, nul({"/usr/bin/second"}));
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("second"));
        QCOMPARE(scanner.cachedCount(), 1);

        // Ended processes are forgotten.
        tree.remove(10);
        // Once the folder is gone, the next scan drops its cache entry.
        QVERIFY(scanner.scan().isEmpty());
        QCOMPARE(scanner.cachedCount(), 0);
    }

    // A launch script that execs the game keeps its pid and start time; its exe link changes,
    // and with it what the process is.
    void aProcessThatExecsIsReadAgain() {
        FakeProcTree tree;
        FakeProcTree::Process launcher;
        launcher.pid = 10;
        launcher.startTime = 100;
        launcher.cmdline = nul({"/bin/sh", "./start-rally.sh"});
        // The exe link differs from the first argument, and executableName follows the first
        // argument: "sh", not "dash".
        launcher.exe = "/usr/bin/dash";
        launcher.comm = "start-rally.sh";
        tree.add(launcher);
        ProcessScanner scanner(tree.root());
        QList<ProcessInfo> found = scanner.scan();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].executableName, QStringLiteral("sh"));
        // name comes from comm, here the script's name.
        QCOMPARE(found[0].name, QStringLiteral("start-rally.sh"));
        QVERIFY(!ruleMatches(byExe("rally.exe"), found[0]));

        // exec in place: the folder stays, its files and the link change.
        FakeProcTree::write(tree.root() + "/10/cmdline", nul({"Z:\\games\\rally.exe", "-dx12"}));
        FakeProcTree::write(tree.root() + "/10/environ", nul({"SteamAppId=244210"}));
        // Changing only the exe link makes the scanner read the process again, even with the same
        // pid and start time.
        tree.setExe(10, "/opt/wine/bin/wine64-preloader");
        found = scanner.scan();
        QCOMPARE(found.size(), 1);
        // The start time is unchanged, so the change of the exe link alone caused the new reading.
        QCOMPARE(found[0].startTime, 100u);
        QCOMPARE(found[0].executableName, QStringLiteral("rally.exe"));
        QCOMPARE(found[0].steamAppIds, QList<quint64>{244210});
        QVERIFY(ruleMatches(byExe("rally.exe"), found[0]));
        QVERIFY(ruleMatches(bySteam(244210), found[0]));

        // Into a game that makes itself non-dumpable: the link can no longer be read, which is
        // a change too; the game is kept without Steam IDs and matched by its executable.
        FakeProcTree::Process hardened = launcher;
        hardened.cmdline = nul({"/games/kart/kart"});
        hardened.comm = "rally.exe";
        hardened.dumpable = false;
        tree.add(hardened);
        found = scanner.scan();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].executableName, QStringLiteral("kart"));
        QVERIFY(!found[0].environmentRead);
        QVERIFY(found[0].steamAppIds.isEmpty());
        QVERIFY(ruleMatches(byExe("kart"), found[0]));
        // The name it gives itself is shown, never matched.
        QCOMPARE(found[0].name, QStringLiteral("rally.exe"));
        // comm says "rally.exe", but matching uses the first argument only, so this rule fails.
        QVERIFY(!ruleMatches(byExe("rally.exe"), found[0]));
    }

    // Non-dumpable processes: their environment cannot be read. Each is kept, read once, and
    // costs two file reads per pass afterwards; a pass in slices stays within its budget.
    void nonDumpableProcessesAreKeptAndNotReadAgain() {
        // Every process is non-dumpable and has its own executable name, hardened0 to hardened39.
        constexpr int kCount = 40;
        FakeProcTree tree;
        for (int i = 0; i < kCount; ++i) {
            FakeProcTree::Process p;
            p.pid = 1000 + i;
            p.startTime = 5000 + quint64(i);
            p.cmdline = nul({qPrintable(QStringLiteral("/games/hardened%1").arg(i))});
            p.dumpable = false;
            tree.add(p);
        }
        ProcessScanner scanner(tree.root());
        constexpr int kMaxReads = 4 * ProcessScanner::kMaxReadsPerProcess;
        // A pass in slices of at most kMaxReads file reads: the number of slices it took.
        int overBudget = 0;
        // beginPass starts a pass, and continuePass returns true once the pass is complete. Every
        // slice whose reads exceeded kMaxReads is counted in overBudget, the last slice too.
        const auto slicedPass = [&] {
            scanner.beginPass();
            int slices = 1;
            while (!scanner.continuePass({kMaxReads, -1})) {
                overBudget += scanner.counters().readsInLastSlice > kMaxReads;
                ++slices;
            }
            overBudget += scanner.counters().readsInLastSlice > kMaxReads;
            return slices;
        };

        const int coldSlices = slicedPass();
        // The bound assumes 6 reads for each new process: 40 * 6 / kMaxReads, by integer division,
        // is the least number of slices expected.
        QVERIFY2(coldSlices >= kCount * 6 / kMaxReads, qPrintable(QString::number(coldSlices)));
        QCOMPARE(overBudget, 0);
        QVERIFY(scanner.counters().mostReadsInASlice <= kMaxReads);
        QList<ProcessInfo> found = scanner.takeResult();
        QCOMPARE(found.size(), kCount);
        for (const ProcessInfo& p : found) {
            QVERIFY(!p.environmentRead);
            QVERIFY(p.steamAppIds.isEmpty());
            QCOMPARE(p.executableName, QStringLiteral("hardened%1").arg(p.pid - 1000));
        }
        QVERIFY(ruleMatches(byExe("hardened7"), *find(found, 1007)));
        // Each process has its environment and command line attempted exactly once.
        QCOMPARE(scanner.counters().environmentReads, quint64(kCount));
        QCOMPARE(scanner.counters().commandLineReads, quint64(kCount));

        // Warm: nothing is read again; the folder and the exe link of each process only.
        const quint64 readsBefore = scanner.counters().reads;
        const int warmSlices = slicedPass();
        QCOMPARE(scanner.takeResult().size(), kCount);
        // A warm pass costs exactly two reads per process, the folder and the exe link: 80 reads
        // for 40 processes.
        QCOMPARE(scanner.counters().reads - readsBefore, quint64(2 * kCount));
        QCOMPARE(overBudget, 0);
        // Fewer reads give fewer slices than the cold pass, yet still more than one slice.
        QVERIFY2(warmSlices > 1 && warmSlices < coldSlices,
                 qPrintable(QStringLiteral("%1 %2").arg(warmSlices).arg(coldSlices)));
        QCOMPARE(scanner.counters().environmentReads, quint64(kCount));
        QCOMPARE(scanner.counters().commandLineReads, quint64(kCount));
    }

    // What a hostile command line or environment can make the scanner keep or read.
    void longCommandLinesAndEnvironments_data() {
        QTest::addColumn<QByteArray>("cmdline");
        QTest::addColumn<QByteArray>("environ");
        QTest::addColumn<QString>("firstArgument");
        QTest::addColumn<QList<quint64>>("steamIds");
        // huge is 1 MiB of 'a' with no NUL in it; nul() appends the terminator.
        const QByteArray huge(1024 * 1024, 'a');
        const QByteArray steam = nul({"SteamAppId=77"});
        QTest::newRow("1 MiB of arguments after the first")
            << nul({"/usr/bin/rally", huge.constData()}) << steam << "/usr/bin/rally"
            << QList<quint64>{77};
        // The first argument is cut to 4096 characters; the Steam ID after it is still found.
        QTest::newRow("a 1 MiB first argument: 4 KiB kept")
            << nul({huge.constData()}) << steam << QString(4096, u'a') << QList<quint64>{77};
        QTest::newRow("Steam variable after 100 KiB of environment")
            << nul({"rally"}) << "BIG=" + QByteArray(100 * 1024, 'b') + '\0' + steam << "rally"
            << QList<quint64>{77};
        // "SteamAppId=9" sits inside another variable's value, so only the real entry, 77, counts.
        QTest::newRow("a long variable whose value looks like one")
            << nul({"rally"}) << "X=" + QByteArray(5000, 'x') + "SteamAppId=9" + '\0' + steam
            << "rally" << QList<quint64>{77};
        // The Steam entry lies past 1 MiB, so no ID is found, yet the environment still counts as
        // read.
        QTest::newRow("Steam variable beyond 1 MiB of environment: not looked for")
            << nul({"rally"}) << "BIG=" + huge + '\0' + steam << "rally" << QList<quint64>{};
    }

    void longCommandLinesAndEnvironments() {
        QFETCH(QByteArray, cmdline);
        QFETCH(QByteArray, environ);
        QFETCH(QString, firstArgument);
        QFETCH(QList<quint64>, steamIds);
        FakeProcTree tree;
        tree.add(7, 70, cmdline, environ);
        ProcessScanner scanner(tree.root());
        const QList<ProcessInfo> found = scanner.scan();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].firstArgument, firstArgument);
        QCOMPARE(found[0].steamAppIds, steamIds);
        QVERIFY(found[0].environmentRead);
    }

    // A process whose environ could not be read is left out and not cached as failed. Once the
    // file is back, the next scan lists it with ID 9.
    void aProcessThatVanishedIsTriedAgainIfItIsStillThere() {
        FakeProcTree tree;
        tree.add(10, 100, nul({"/usr/bin/rally"}));
        tree.removeFile(10, "environ");
        ProcessScanner scanner(tree.root());
        QVERIFY(scanner.scan().isEmpty());
        FakeProcTree::write(tree.root() + "/10/environ", nul({"SteamAppId=9"}));
        const QList<ProcessInfo> found = scanner.scan();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].steamAppIds, QList<quint64>{9});
    }

    void ignoresOtherEntriesAndBadFiles() {
        FakeProcTree tree;
        // These names are not valid pids for the scanner: words, zero, mixed digits and a number
        // too large for the pid type.
        for (const char* name : {"self", "sys", "0", "12abc", "99999999999999999999999"})
            QDir().mkpath(tree.root() + u'/' + QLatin1String(name));
        // A plain file at the root of the tree is skipped as well.
        FakeProcTree::write(tree.root() + "/uptime", "1.0 2.0\n");
        // A stat without a start time and one without the closing parenthesis.
        QDir().mkpath(tree.root() + "/20");
        FakeProcTree::write(tree.root() + "/20/stat", "20 (short) S 1 2\n");
        QDir().mkpath(tree.root() + "/21");
        FakeProcTree::write(tree.root() + "/21/stat", "21 (broken S 1 2 3 4 5 6 7 8 9 10\n");
        tree.add(22, 3, nul({"ok"}));
        ProcessScanner scanner(tree.root());
        const QList<ProcessInfo> found = scanner.scan();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].pid, 22);
        // A root that does not exist yields an empty list rather than failing.
        QVERIFY(ProcessScanner(tree.root() + "/missing").scan().isEmpty());
    }

    void readsTheRealProcOfThisProcess() {
        // The default constructor reads this machine's own /proc.
        ProcessScanner scanner;
        const QList<ProcessInfo> found = scanner.scan();
        const ProcessInfo* self = find(found, QCoreApplication::applicationPid());
        QVERIFY(self);
        // The name comes from this test binary's first argument.
        QCOMPARE(self->executableName, QStringLiteral("tst_processscanner"));
        QVERIFY(self->startTime > 0);
        // Only our own processes: pid 1 belongs to root unless the tests run as root.
        if (::getuid() != 0)
            QVERIFY(!find(found, 1));
    }
};

// This builds a main() on QCoreApplication that runs every private slot of the class.
QTEST_GUILESS_MAIN(TestProcessScanner)
#include "tst_processscanner.moc"
