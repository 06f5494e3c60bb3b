// Which profile is loaded as games start and end, and how a profile chosen by hand holds.

#include <QTest>

#include "GameSwitcher.h"
#include "RecordingHost.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// Rules A to D by executable name ("a" to "d"), profiles 2 to 5.
GamesConfig config(std::optional<int> defaultProfile) {
    // Rules in order A, B, C, D; each is named by its upper-case letter, matches the lower-case
    // executable and loads the next profile. The third field is 0, as in byExe in the process
    // scanner tests.
    GamesConfig result;
    result.defaultProfile = defaultProfile;
    // The profiles start at 2, so A loads 2, B 3, C 4 and D 5, and none of them equals the default
    // of 1 used in the rows.
    int profile = 2;
    for (const char* name : {"A", "B", "C", "D"})
        result.rules.append(
            {QString::fromLatin1(name), QString::fromLatin1(name).toLower(), 0, profile++});
    return result;
}

// Processes for the games named in `running` ("AB": games A and B). A game's process starts at
// the tick its letter first appears in the scenario, so start times follow the script.
QList<ProcessInfo> processesFor(const QString& running, QHash<QChar, quint64>& started,
                                quint64 tick) {
    QList<ProcessInfo> processes;
    for (const QChar game : running) {
        // A game's tick is kept only on its first appearance, so a game seen in several scans in a
        // row keeps its first start time.
        if (!started.contains(game))
            started.insert(game, tick);
        ProcessInfo p;
        // Each letter gets its own pid: 'A' is 65, so its process is pid 1065.
        p.pid = 1000 + game.unicode();
        p.startTime = started[game];
        p.firstArgument = QStringLiteral("/games/") + game.toLower();
        // The lower-case executable name is what the rule built by config() matches.
        p.executableName = game.toLower();
        processes.append(p);
    }
    // Games missing from this scan are dropped, so a game that comes back later gets a new, later
    // start tick.
    for (auto it = started.begin(); it != started.end();)
        it = running.contains(it.key()) ? std::next(it) : started.erase(it);
    return processes;
}

}  // namespace

class TestGameSwitcher : public QObject {
    Q_OBJECT

private slots:
    // Each step: "run XY" (the games running at this scan), or "user N" (the user loads
    // Profile N by hand). The host's requests, in order, must match.
    void scenarios_data() {
        QTest::addColumn<std::optional<int>>("defaultProfile");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");

        // "run " leaves an empty list after mid(4), which means no games are running. Trace: tick
        // 1 finds nothing, tick 2 starts A and loads 2, tick 3 changes nothing, tick 4 ends A and
        // loads the default 1.
        QTest::newRow("start and end, default profile")
            << std::optional<int>(1) << QStringList{"run ", "run A", "run A", "run "}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game ended: A, loading Profile 1", "load 1"};
        // With no default profile, a game's end only reports itself and loads nothing.
        QTest::newRow("no default: nothing is loaded at the end")
            << std::optional<int>() << QStringList{"run A", "run "}
            << QStringList{"Game started: A, loading Profile 2", "load 2", "Game ended: A"};
        QTest::newRow("overlap, the later game ends first")
            << std::optional<int>(1) << QStringList{"run A", "run AB", "run A", "run "}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game started: B, loading Profile 3", "load 3",
                           "Game ended: B, loading Profile 2",   "load 2",
                           "Game ended: A, loading Profile 1",   "load 1"};
        // A ends while the later B still runs, so only the end is reported and profile 3 stays.
        QTest::newRow("overlap, the earlier game ends first: the later one's profile stays")
            << std::optional<int>(1) << QStringList{"run A", "run AB", "run B", "run "}
            << QStringList{"Game started: A, loading Profile 2",
                           "load 2",
                           "Game started: B, loading Profile 3",
                           "load 3",
                           "Game ended: A",
                           "Game ended: B, loading Profile 1",
                           "load 1"};
        QTest::newRow("three games: the most recently started one still running wins")
            << std::optional<int>() << QStringList{"run A", "run AB", "run ABC", "run AC", "run A"}
            << QStringList{"Game started: A, loading Profile 2",
                           "load 2",
                           "Game started: B, loading Profile 3",
                           "load 3",
                           "Game started: C, loading Profile 4",
                           "load 4",
                           "Game ended: B",
                           "Game ended: C, loading Profile 2",
                           "load 2"};
        // Both games first appear at tick 1 with the same start time; A is reported first because
        // its rule comes first, although B's process is listed first.
        QTest::newRow("two games found in one scan with the same start: in the order of the rules")
            << std::optional<int>(1) << QStringList{"run BA"}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game started: B, loading Profile 3", "load 3"};
        // In one scan the start of B is reported before the end of A, and because B then holds the
        // profile, A's end loads nothing.
        QTest::newRow("one ends as another starts in the same scan")
            << std::optional<int>(1) << QStringList{"run A", "run B"}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game started: B, loading Profile 3", "load 3", "Game ended: A"};
        // The user's choice records no host event; the default is still loaded when the game ends.
        QTest::newRow("manual choice holds until the game ends")
            << std::optional<int>(1) << QStringList{"run A", "user 5", "run A", "run "}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game ended: A, loading Profile 1", "load 1"};
        QTest::newRow("manual choice during two games holds until both have ended")
            << std::optional<int>(1) << QStringList{"run AB", "user 5", "run A", "run A", "run "}
            << QStringList{"Game started: A, loading Profile 2",
                           "load 2",
                           "Game started: B, loading Profile 3",
                           "load 3",
                           "Game ended: B",
                           "Game ended: A, loading Profile 1",
                           "load 1"};
        QTest::newRow("a game started after a manual choice switches again")
            << std::optional<int>(1) << QStringList{"run A", "user 5", "run AB", "run A"}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game started: B, loading Profile 3", "load 3",
                           "Game ended: B, loading Profile 2",   "load 2"};
        // The user already picked the default, so the game's end loads nothing more.
        QTest::newRow("manual choice of the default: not loaded again at the end")
            << std::optional<int>(1) << QStringList{"run A", "user 1", "run "}
            << QStringList{"Game started: A, loading Profile 2", "load 2", "Game ended: A"};
        // The choice comes before any game runs, so A's start and end switch profiles as usual.
        QTest::newRow("manual choice with no game running holds nothing")
            << std::optional<int>(1) << QStringList{"user 4", "run A", "run "}
            << QStringList{"Game started: A, loading Profile 2", "load 2",
                           "Game ended: A, loading Profile 1", "load 1"};
    }

    void scenarios() {
        QFETCH(std::optional<int>, defaultProfile);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);

        RecordingHost host;
        GameSwitcher switcher(host);
        switcher.setConfig(config(defaultProfile));
        QHash<QChar, quint64> started;
        quint64 tick = 0;
        for (const QString& step : steps) {
            // The tick advances on user steps too, so each run step gets a distinct start time.
            // The first step is tick 1.
            ++tick;
            // "user " is five characters and "run " four; mid() strips the prefix and leaves the
            // number or the letters of the games.
            if (step.startsWith(QLatin1String("user ")))
                switcher.profileChosenByUser(step.mid(5).toInt());
            else
                switcher.update(processesFor(step.mid(4), started, tick));
        }
        // The host records every message and load in order, and the whole list is compared at
        // once.
        QCOMPARE(host.events, expected);
    }

    void gamesFoundTogetherStartInTheOrderOfTheirProcesses() {
        RecordingHost host;
        GameSwitcher switcher(host);
        switcher.setConfig(config(std::nullopt));
        ProcessInfo a{.pid = 1,
                      .startTime = 500,
                      .firstArgument = "a",
                      .executableName = "a",
                      .steamAppIds = {},
                      .name = {},
                      .environmentRead = true};
        ProcessInfo b{.pid = 2,
                      .startTime = 100,
                      .firstArgument = "b",
                      .executableName = "b",
                      .steamAppIds = {},
                      .name = {},
                      .environmentRead = true};
        // A game's start is its earliest process.
        ProcessInfo a2{.pid = 3,
                       .startTime = 50,
                       .firstArgument = "a",
                       .executableName = "A.EXE",
                       .steamAppIds = {},
                       .name = {},
                       .environmentRead = true};
        // A starts at 500 and B at 100, so B is the earlier game and is listed first.
        switcher.update({a, b});
        QCOMPARE(switcher.runningGames(), (QStringList{"B", "A"}));
        // reset() clears what the switcher knows, so the next update finds both games anew.
        switcher.reset();
        // a2 matches rule A despite "A.EXE" and has the earliest start (50), so A's start becomes
        // 50 and A now comes before B.
        switcher.update({a, b, a2});
        QCOMPARE(switcher.runningGames(), (QStringList{"A", "B"}));
    }

    void removingARuleForgetsItsGameSilently() {
        RecordingHost host;
        GameSwitcher switcher(host);
        GamesConfig rules = config(1);
        switcher.setConfig(rules);
        ProcessInfo a{.pid = 1,
                      .startTime = 5,
                      .firstArgument = "a",
                      .executableName = "a",
                      .steamAppIds = {},
                      .name = {},
                      .environmentRead = true};
        switcher.update({a});
        // This drops the start events, so the compare at the end sees only what follows.
        host.take();
        // This removes rule A, the only game running.
        rules.rules.removeFirst();
        switcher.setConfig(rules);
        QVERIFY(switcher.runningGames().isEmpty());
        // A scan with no processes must not report an end for the forgotten game or load the
        // default.
        switcher.update({});
        QCOMPARE(host.events, QStringList());
    }
};

// This builds a main() on QCoreApplication that runs every private slot of the class.
QTEST_GUILESS_MAIN(TestGameSwitcher)
#include "tst_gameswitcher.moc"
