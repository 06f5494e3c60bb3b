// `karvo-wheel games ...`: the subcommands through the companion's own command line, their
// output, exit codes and error lines.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "CliFixture.h"
#include "ExitCode.h"
#include "GamesFile.h"
#include "NoFileGrowth.h"

using namespace karvo;
using karvo::clitest::CliFixture;
using karvo::clitest::Run;
using karvo::test::NoFileGrowth;

namespace {

// games.json of the fixture's configuration folder, where the command keeps its rules.
QString gamesPath(const CliFixture& f) {
    return f.folder.filePath("config/karvo-wheel-config/games.json");
}

// The command line becomes "--json games <arguments>" when json is set. "games" is prepended first
// and "--json" then goes in front of it, so games(f, {"list"}, true) runs {"--json", "games",
// "list"}. The returned Run carries the exit code, stdout and stderr.
Run games(CliFixture& f, QStringList arguments, bool json = false) {
    arguments.prepend("games");
    if (json)
        arguments.prepend("--json");
    return f.run(arguments);
}

// An absent or unreadable file yields an empty array, so a before/after comparison of the bytes
// also holds when neither read finds a file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestGamesCommand : public QObject {
    Q_OBJECT

private slots:
    void editAndList() {
        CliFixture f;
        const QString path = gamesPath(f);
        // A fresh fixture has no games.json yet, and list still prints the defaults: switching on,
        // no default profile and no rules.
        QCOMPARE(games(f, {"list"}).out,
                 QStringLiteral("Switching: on\nDefault profile: none\nNo game rules.\n"));

        // The name with a space is a single argument. The confirmation echoes the executable as
        // given and the profile as "Profile N".
        Run r = games(f, {"add", "Rally Pro", "--exe", "Rally Pro.exe", "--profile", "2"});
        QCOMPARE(r.code, ExitCode::Done);
        QCOMPARE(r.out,
                 QStringLiteral("Added \"Rally Pro\": executable Rally Pro.exe, Profile 2\n"));
        QVERIFY(r.err.isEmpty());
        // The same executable under another name, case and ".exe": refused, the file kept.
        const QByteArray before = contents(path);
        r = games(f, {"add", "Rally", "--exe", "RALLY PRO", "--profile", "3"});
        QCOMPARE(r.code, ExitCode::Usage);
        QCOMPARE(r.err,
                 QStringLiteral("karvo-wheel: cannot add 'Rally': the rule "
                                "\"Rally Pro\" already recognises executable Rally Pro.exe\n"));
        // Byte-for-byte equality shows that a refused add does not rewrite the file at all, not
        // even with equivalent content.
        QCOMPARE(contents(path), before);
        // Options in any order and in the --name=value form, as every command takes them.
        QCOMPARE(games(f, {"add", "--profile=5", "--steam-app", "244210", "Dirt"}).code,
                 ExitCode::Done);
        // Both default and enable answer with the one line of the list output that they change.
        QCOMPARE(games(f, {"default", "1"}).out, QStringLiteral("Default profile: Profile 1\n"));
        QCOMPARE(games(f, {"enable", "off"}).out, QStringLiteral("Switching: off\n"));
        // Rules are listed in the order they were added. In this output each column is as wide as
        // its longest cell plus two spaces: GAME is 9 characters for "Rally Pro" plus 2, so 11,
        // and RECOGNISED BY is 24 for "executable Rally Pro.exe" plus 2, so 26.
        QCOMPARE(games(f, {"list"}).out,
                 QStringLiteral("Switching: off\n"
                                "Default profile: Profile 1\n"
                                "GAME       RECOGNISED BY             PROFILE\n"
                                "Rally Pro  executable Rally Pro.exe  2\n"
                                "Dirt       Steam app 244210          5\n"));

        // The rule is found by its name in any case, and the reply names it as stored.
        QCOMPARE(games(f, {"remove", "rally pro"}).out, QStringLiteral("Removed \"Rally Pro\"\n"));
        QCOMPARE(games(f, {"default", "none"}).code, ExitCode::Done);
        // Reading the file back checks what the commands stored, not only what they printed. Only
        // Dirt is left, recognised by Steam app 244210 with no executable and Profile 5, and the
        // file has no default profile and switching off.
        const GamesConfig config = GamesFile::load(path);
        QCOMPARE(config.rules, (QList<GameRule>{{"Dirt", {}, 244210, 5}}));
        QVERIFY(!config.defaultProfile);
        QVERIFY(!config.enabled);
    }

    void jsonOutputIsOneDocumentWithTheFileFields() {
        CliFixture f;
        const Run added = games(f, {"add", "Rally", "--exe", "rally", "--profile", "3"}, true);
        QCOMPARE(added.code, ExitCode::Done);
        // With --json, the add prints exactly one line, holding a single JSON document.
        QCOMPARE(added.out.count(u'\n'), 1);
        const Run listed = games(f, {"list"}, true);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(listed.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The add answers with the same document that list prints, which is the whole
        // configuration after the change.
        QCOMPARE(listed.out, added.out);
        // The printed document parses, with the file's own reader, to the same configuration as
        // the file, so its fields are the file's fields; "out" is the name the parser is given for
        // its messages.
        QCOMPARE(GamesFile::parse(listed.out.toUtf8(), "out"), GamesFile::load(gamesPath(f)));
        // A missing default profile is written as JSON null, not left out.
        QVERIFY(document.object().value("defaultProfile").isNull());
    }

    // The companion's help shows the command's; --help never touches the file.
    void helpIsTheCompanions() {
        CliFixture f;
        for (const QStringList& arguments :
             {QStringList{"games", "--help"}, QStringList{"help", "games"},
              QStringList{"games", "add", "--help"}}) {
            // All three spellings of help must give the same command-level usage on stdout, with
            // exit code Done and nothing on stderr.
            const Run r = f.run(arguments);
            QCOMPARE(r.code, ExitCode::Done);
            QVERIFY2(r.out.startsWith("Usage: karvo-wheel [OPTIONS] games list | add |"),
                     qPrintable(r.out));
            QVERIFY(r.out.contains("games default N|none"));
            QVERIFY(r.err.isEmpty());
        }
        // None of the three help calls creates games.json.
        QVERIFY(!QFile::exists(gamesPath(f)));
    }

    void errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        // Every expected error line starts with the program name and ends with exactly one
        // newline.
        const QString p = "karvo-wheel: ";
        const int usage = ExitCode::Usage;
        QTest::newRow("nothing")
            << QStringList{} << usage
            << p + "games needs 'list', 'add', 'remove', 'default' or 'enable'\n";
        QTest::newRow("unknown")
            << QStringList{"lsit"} << usage
            << p + "games: unknown action 'lsit' (list, add, remove, default or enable)\n";
        QTest::newRow("list with extra")
            << QStringList{"list", "x"} << usage << p + "unexpected argument 'x'\n";
        QTest::newRow("add without a name") << QStringList{"add", "--exe", "a", "--profile", "1"}
                                            << usage << p + "games add needs a game's name\n";
        QTest::newRow("add without a way") << QStringList{"add", "A", "--profile", "1"} << usage
                                           << p + "games add needs --exe NAME or --steam-app ID\n";
        QTest::newRow("add both ways")
            << QStringList{"add", "A", "--exe", "a", "--steam-app", "5", "--profile", "1"} << usage
            << p + "--exe and --steam-app exclude each other\n";
        QTest::newRow("add without profile") << QStringList{"add", "A", "--exe", "a"} << usage
                                             << p + "games add needs --profile N\n";
        QTest::newRow("add profile 6")
            << QStringList{"add", "A", "--exe", "a", "--profile", "6"} << usage
            << p + "--profile: '6' is not a profile number (1 to 5)\n";
        // The accepted Steam app IDs run from 1 to the largest unsigned 32-bit value. So -1 and
        // 4294967296, one past 4294967295, are both refused with the same message.
        QTest::newRow("add Steam ID -1")
            << QStringList{"add", "A", "--steam-app", "-1", "--profile", "1"} << usage
            << p + "--steam-app: '-1' is not a Steam app ID (1 to 4294967295)\n";
        QTest::newRow("add Steam ID too big")
            << QStringList{"add", "A", "--steam-app", "4294967296", "--profile", "1"} << usage
            << p + "--steam-app: '4294967296' is not a Steam app ID (1 to 4294967295)\n";
        QTest::newRow("add option without value")
            << QStringList{"add", "A", "--profile", "1", "--exe"} << usage
            << p + "--exe needs an executable name\n";
        QTest::newRow("add option twice")
            << QStringList{"add", "A", "--exe", "a", "--exe", "b", "--profile", "1"} << usage
            << p + "--exe is given more than once\n";
        // Only a bare file name is accepted as the executable; a value with a path is refused when
        // adding.
        QTest::newRow("add path")
            << QStringList{"add", "A", "--exe", "/usr/bin/a", "--profile", "1"} << usage
            << p + "cannot add 'A': the executable must be a file name, not a path\n";
        QTest::newRow("add unknown option")
            << QStringList{"add", "A", "--exe", "a", "--profile", "1", "-f"} << usage
            << p + "unexpected argument '-f'\n";
        // Names are compared without case, so 'DIRT' collides with the Dirt rule that errors()
        // seeds before every row.
        QTest::newRow("add existing name")
            << QStringList{"add", "DIRT", "--exe", "d", "--profile", "1"} << usage
            << p + "a rule named 'DIRT' exists already\n";
        QTest::newRow("add a second rule for the same Steam app")
            << QStringList{"add", "Dirt Rally", "--steam-app", "1", "--profile", "2"} << usage
            << p + "cannot add 'Dirt Rally': the rule \"Dirt\" already recognises Steam app 1\n";
        QTest::newRow("remove without a name")
            << QStringList{"remove"} << usage << p + "games remove needs a game's name\n";
        QTest::newRow("remove unknown")
            << QStringList{"remove", "Nope"} << usage << p + "no rule named 'Nope'\n";
        QTest::newRow("default 0")
            << QStringList{"default", "0"} << usage
            << p + "games default: '0' is not a profile number (1 to 5) or 'none'\n";
        QTest::newRow("default and more")
            << QStringList{"default", "2", "3"} << usage << p + "unexpected argument '3'\n";
        QTest::newRow("enable yes") << QStringList{"enable", "yes"} << usage
                                    << p + "games enable: 'yes' is not 'on' or 'off'\n";
        QTest::newRow("enable nothing")
            << QStringList{"enable"} << usage << p + "games enable needs 'on' or 'off'\n";
    }

    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, error);
        CliFixture f;
        // Every row starts from a file with one rule, Dirt for Steam app 1 on Profile 1. This
        // gives the duplicate rows something to collide with, and gives the file bytes to compare
        // afterwards.
        QCOMPARE(games(f, {"add", "Dirt", "--steam-app", "1", "--profile", "1"}).code,
                 ExitCode::Done);
        const QByteArray before = contents(gamesPath(f));
        // The rows run with --json to show that an error still goes to stderr as a plain line and
        // leaves stdout empty, even when JSON output was asked for.
        const Run r = games(f, arguments, true);
        QCOMPARE(r.code, code);
        QCOMPARE(r.err, error);
        QVERIFY(r.out.isEmpty());
        // A rejected command leaves the file exactly as it was.
        QCOMPARE(contents(gamesPath(f)), before);
    }

    void anInvalidFileIsNamedAndNeverReplaced() {
        CliFixture f;
        const QString path = gamesPath(f);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The JSON itself is well-formed and only profile 9 lies outside 1 to 5. The error
        // therefore comes from checking the values, and its line names both the file and the
        // location rules[0].profile.
        file.write(R"({"rules": [{"name": "A", "executable": "a", "profile": 9}]})");
        file.close();
        const QByteArray before = contents(path);
        // A command that only reads (list) and one that would write (enable off) both refuse the
        // file, and both leave its bytes untouched, so an invalid file is not overwritten.
        for (const QStringList& arguments : {QStringList{"list"}, QStringList{"enable", "off"}}) {
            const Run r = games(f, arguments);
            QCOMPARE(r.code, ExitCode::Usage);
            QCOMPARE(r.err,
                     "karvo-wheel: " + path + ": rules[0].profile: 9 is out of range (1 to 5)\n");
            QCOMPARE(contents(path), before);
        }
    }

    void aFailedWriteExitsWithOne() {
        CliFixture f;
        const QString path = gamesPath(f);
        // The first write succeeds and stores default 2, so an existing file is there for the
        // failed write to leave intact.
        QCOMPARE(games(f, {"default", "2"}).code, ExitCode::Done);
        Run r{};
        {
            // The limit lasts only for this block and ends before any of the checks below.
            NoFileGrowth full;  // the disk is full, for root too
            r = games(f, {"default", "3"});
        }
        QCOMPARE(r.code, ExitCode::DeviceFailed);
        // The error line names the file and ends with the system's text for the failed write.
        QCOMPARE(r.err, "karvo-wheel: " + path + ": cannot be written: File too large\n");
        // The default profile is still 2, so the failed write of 3 left no truncated or partly
        // written file behind.
        QCOMPARE(GamesFile::load(path).defaultProfile, std::optional<int>(2));
    }

    void aFolderThatCannotBeMadeExitsWithOne() {
        CliFixture f;
        // An empty file named config takes the place of the folder, so creating
        // config/karvo-wheel-config must fail.
        QFile blocker(f.folder.filePath("config"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run r = games(f, {"enable", "on"});
        QCOMPARE(r.code, ExitCode::DeviceFailed);
        // The reason follows in the system's words.
        QVERIFY2(r.err.startsWith("karvo-wheel: Cannot create folder \"" +
                                  f.folder.filePath("config/karvo-wheel-config") + "\". "),
                 qPrintable(r.err));
        // The message stays on one line, whatever text the system gives as the reason.
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGamesCommand)
#include "tst_gamescommand.moc"
