// `karvo-wheel games ...`: the subcommands, their output, exit codes and error lines.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "GamesCommand.h"
#include "GamesFile.h"
#include "NoFileGrowth.h"

using namespace karvo;
using karvo::test::NoFileGrowth;

namespace {

struct Run {
    int code;
    QString out;
    QString err;
};

Run run(const QStringList& arguments, const QString& path, bool json = false) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = runGamesCommand(arguments, json, outStream, errStream, path);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestGamesCommand : public QObject {
    Q_OBJECT

private slots:
    void editAndList() {
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        QCOMPARE(run({"list"}, path).out,
                 QStringLiteral("Switching: on\nDefault profile: none\nNo game rules.\n"));

        Run r = run({"add", "Rally Pro", "--exe", "Rally Pro.exe", "--profile", "2"}, path);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out,
                 QStringLiteral("Added \"Rally Pro\": executable Rally Pro.exe, Profile 2\n"));
        QVERIFY(r.err.isEmpty());
        // The same executable under another name, case and ".exe": refused, the file kept.
        const QByteArray before = contents(path);
        r = run({"add", "Rally", "--exe", "RALLY PRO", "--profile", "3"}, path);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, QStringLiteral("karvo-wheel games: cannot add \"Rally\": the rule "
                                       "\"Rally Pro\" already recognises executable Rally Pro.exe\n"));
        QCOMPARE(contents(path), before);
        QCOMPARE(run({"add", "Dirt", "--profile", "5", "--steam-app", "244210"}, path).code, 0);
        QCOMPARE(run({"default", "1"}, path).out, QStringLiteral("Default profile: Profile 1\n"));
        QCOMPARE(run({"enable", "off"}, path).out, QStringLiteral("Switching: off\n"));
        QCOMPARE(run({"list"}, path).out,
                 QStringLiteral("Switching: off\n"
                                "Default profile: Profile 1\n"
                                "GAME       RECOGNISED BY             PROFILE\n"
                                "Rally Pro  executable Rally Pro.exe  2\n"
                                "Dirt       Steam app 244210          5\n"));

        QCOMPARE(run({"remove", "rally pro"}, path).out, QStringLiteral("Removed \"Rally Pro\"\n"));
        QCOMPARE(run({"default", "none"}, path).code, 0);
        const GamesConfig config = GamesFile::load(path);
        QCOMPARE(config.rules, (QList<GameRule>{{"Dirt", {}, 244210, 5}}));
        QVERIFY(!config.defaultProfile);
        QVERIFY(!config.enabled);
    }

    void jsonOutputIsOneDocumentWithTheFileFields() {
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        const Run added = run({"add", "Rally", "--exe", "rally", "--profile", "3"}, path, true);
        QCOMPARE(added.code, 0);
        QCOMPARE(added.out.count(u'\n'), 1);
        const Run listed = run({"list"}, path, true);
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(listed.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(listed.out, added.out);
        QCOMPARE(GamesFile::parse(listed.out.toUtf8(), "out"), GamesFile::load(path));
        QVERIFY(document.object().value("defaultProfile").isNull());
    }

    void errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        const QString p = "karvo-wheel games: ";
        QTest::newRow("nothing")
            << QStringList{} << 2
            << p + "a subcommand is missing: list, add, remove, default or enable\n";
        QTest::newRow("unknown") << QStringList{"lsit"} << 2 << p + "unknown subcommand \"lsit\"\n";
        QTest::newRow("list with extra")
            << QStringList{"list", "x"} << 2 << p + "usage: games list\n";
        QTest::newRow("add without a way") << QStringList{"add", "A", "--profile", "1"} << 2
                                           << p + "give either --exe or --steam-app\n";
        QTest::newRow("add both ways")
            << QStringList{"add", "A", "--exe", "a", "--steam-app", "5", "--profile", "1"} << 2
            << p + "give either --exe or --steam-app\n";
        QTest::newRow("add without profile")
            << QStringList{"add", "A", "--exe", "a"} << 2 << p + "--profile is missing\n";
        QTest::newRow("add profile 6")
            << QStringList{"add", "A", "--exe", "a", "--profile", "6"} << 2
            << p + "--profile needs a number from 1 to 5, not \"6\"\n";
        QTest::newRow("add Steam ID -1")
            << QStringList{"add", "A", "--steam-app", "-1", "--profile", "1"} << 2
            << p + "--steam-app needs a number from 1 to 4294967295, not \"-1\"\n";
        QTest::newRow("add Steam ID too big")
            << QStringList{"add", "A", "--steam-app", "4294967296", "--profile", "1"} << 2
            << p + "--steam-app needs a number from 1 to 4294967295, not \"4294967296\"\n";
        QTest::newRow("add option without value")
            << QStringList{"add", "A", "--profile", "1", "--exe"} << 2
            << p + "--exe needs a value\n";
        QTest::newRow("add option twice")
            << QStringList{"add", "A", "--exe", "a", "--exe", "b", "--profile", "1"} << 2
            << p + "--exe is given twice\n";
        QTest::newRow("add path")
            << QStringList{"add", "A", "--exe", "/usr/bin/a", "--profile", "1"} << 2
            << p + "cannot add \"A\": the executable must be a file name, not a path\n";
        QTest::newRow("add unknown option")
            << QStringList{"add", "A", "--exe", "a", "--profile", "1", "-f"} << 2
            << p + "unknown argument \"-f\"\n";
        QTest::newRow("add existing name")
            << QStringList{"add", "DIRT", "--exe", "d", "--profile", "1"} << 2
            << p + "a rule named \"DIRT\" exists already\n";
        QTest::newRow("add a second rule for the same Steam app")
            << QStringList{"add", "Dirt Rally", "--steam-app", "1", "--profile", "2"} << 2
            << p + "cannot add \"Dirt Rally\": the rule \"Dirt\" already recognises Steam app 1\n";
        QTest::newRow("remove unknown")
            << QStringList{"remove", "Nope"} << 2 << p + "no rule named \"Nope\"\n";
        QTest::newRow("default 0")
            << QStringList{"default", "0"} << 2
            << p + "default needs a number from 1 to 5 or \"none\", not \"0\"\n";
        QTest::newRow("enable yes") << QStringList{"enable", "yes"} << 2
                                    << p + "enable needs \"on\" or \"off\", not \"yes\"\n";
    }

    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        QCOMPARE(run({"add", "Dirt", "--steam-app", "1", "--profile", "1"}, path).code, 0);
        const QByteArray before = contents(path);
        const Run r = run(arguments, path, true);
        QCOMPARE(r.code, code);
        QCOMPARE(r.err, error);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(contents(path), before);
    }

    void anInvalidFileIsNamedAndNeverReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"rules": [{"name": "A", "executable": "a", "profile": 9}]})");
        file.close();
        const QByteArray before = contents(path);
        for (const QStringList& arguments : {QStringList{"list"}, QStringList{"enable", "off"}}) {
            const Run r = run(arguments, path);
            QCOMPARE(r.code, 2);
            QCOMPARE(r.err, "karvo-wheel games: " + path +
                                ": rules[0].profile: 9 is out of range (1 to 5)\n");
            QCOMPARE(contents(path), before);
        }
    }

    void aFailedWriteExitsWithOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        QCOMPARE(run({"default", "2"}, path).code, 0);
        Run r{};
        {
            NoFileGrowth full;  // the disk is full, for root too
            r = run({"default", "3"}, path);
        }
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith("karvo-wheel games: " + path + ": cannot be written: "),
                 qPrintable(r.err));
        QCOMPARE(GamesFile::load(path).defaultProfile, std::optional<int>(2));
    }

    void aFolderThatCannotBeMadeExitsWithOne() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run r = run({"enable", "on"}, dir.filePath("file/games.json"));
        QCOMPARE(r.code, 1);
        // The reason follows in the system's words.
        QVERIFY2(r.err.startsWith("karvo-wheel games: Cannot create folder \"" +
                                  dir.filePath("file") + "\". "),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
    }

    void usesTheConfigFolder() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QString out, err;
        QTextStream o(&out), e(&err);
        QCOMPARE(runGamesCommand({"default", "4"}, false, o, e), 0);
        QVERIFY(QFile::exists(dir.filePath("karvo-wheel-config/games.json")));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestGamesCommand)
#include "tst_gamescommand.moc"
