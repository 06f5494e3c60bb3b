// The process scanner over a fake /proc tree, and how its processes are matched to rules.

#include <QTest>

#include "FakeProcTree.h"
#include "GameRules.h"
#include "ProcessScanner.h"

using namespace karvo;
using namespace karvo::test;

Q_DECLARE_METATYPE(karvo::GameRule)

namespace {

// Entries each followed by a NUL, as in cmdline and environ.
QByteArray nul(std::initializer_list<const char*> parts) {
    QByteArray bytes;
    for (const char* part : parts) {
        bytes += part;
        bytes += '\0';
    }
    return bytes;
}

GameRule byExe(const QString& exe) {
    return {QStringLiteral("Game"), exe, 0, 2};
}
GameRule bySteam(quint32 id) {
    return {QStringLiteral("Game"), {}, id, 2};
}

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
        QTest::newRow("SteamAppId=0 and junk ignored, shortcut ID kept")
            << nul({"launcher"})
            << nul({"SteamAppId=0", "SteamGameId=12345678901234567890", "STEAM_COMPAT_APP_ID=12x"})
            << QByteArray("launcher") << false << QString() << true << "launcher"
            << QList<quint64>{12345678901234567890ULL} << bySteam(12) << false;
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
        QTest::newRow("spaces in the path and the name; parentheses in comm")
            << nul({"/home/u/My Games/Rally Pro (2024)/Rally Pro.exe"}) << noEnv
            << QByteArray("Rally Pro (2) x") << false << QString() << true << "Rally Pro.exe"
            << QList<quint64>{} << byExe("rally pro") << true;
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
        QTest::newRow("no command line (kernel thread or zombie)")
            << QByteArray() << QByteArray() << QByteArray("kworker/0:1") << false << QString()
            << true << "" << QList<quint64>{} << byExe("kworker/0:1") << false;
        QTest::newRow("another user's process")
            << nul({"/usr/bin/rally"}) << nul({"SteamAppId=5"}) << QByteArray("rally") << true
            << QString() << false << "" << QList<quint64>{} << byExe("rally") << false;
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
        tree.add(300, 5000, cmdline, environ, otherUser ? ::getuid() + 1 : ::getuid(), comm);
        tree.add(301, 5001, nul({"bash"}));
        if (!missingFile.isEmpty())
            tree.removeFile(300, missingFile.toLatin1().constData());

        ProcessScanner scanner(tree.root());
        const QList<ProcessInfo> found = scanner.scan();
        QVERIFY(find(found, 1));
        QVERIFY(find(found, 301));
        const ProcessInfo* process = find(found, 300);
        QCOMPARE(process != nullptr, listed);
        if (!process)
            return;
        QCOMPARE(process->executableName, executable);
        QCOMPARE(process->steamAppIds, steamIds);
        QCOMPARE(ruleMatches(rule, *process), matches);
    }

    void readsEachProcessOnceByPidAndStartTime() {
        FakeProcTree tree;
        tree.add(10, 100, nul({"/usr/bin/first"}));
        ProcessScanner scanner(tree.root());
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("first"));

        // Same pid and start time: the command line is not read again, even when the folder
        // looks new (its inode can be dropped and made again while the process runs).
        FakeProcTree::write(tree.root() + "/10/cmdline", nul({"/usr/bin/changed"}));
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("first"));
        tree.add(10, 100, nul({"/usr/bin/changed"}));
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("first"));

        // The pid reused by a new process (another start time): read afresh.
        tree.add(10, 900, nul({"/usr/bin/second"}));
        QCOMPARE(scanner.scan().at(0).executableName, QStringLiteral("second"));
        QCOMPARE(scanner.cachedCount(), 1);

        // Ended processes are forgotten.
        tree.remove(10);
        QVERIFY(scanner.scan().isEmpty());
        QCOMPARE(scanner.cachedCount(), 0);
    }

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
        for (const char* name : {"self", "sys", "0", "12abc", "99999999999999999999999"})
            QDir().mkpath(tree.root() + u'/' + QLatin1String(name));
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
        QVERIFY(ProcessScanner(tree.root() + "/missing").scan().isEmpty());
    }

    void readsTheRealProcOfThisProcess() {
        ProcessScanner scanner;
        const QList<ProcessInfo> found = scanner.scan();
        const ProcessInfo* self = find(found, QCoreApplication::applicationPid());
        QVERIFY(self);
        QCOMPARE(self->executableName, QStringLiteral("tst_processscanner"));
        QVERIFY(self->startTime > 0);
        // Only our own processes: pid 1 belongs to root unless the tests run as root.
        if (::getuid() != 0)
            QVERIFY(!find(found, 1));
    }
};

QTEST_GUILESS_MAIN(TestProcessScanner)
#include "tst_processscanner.moc"
