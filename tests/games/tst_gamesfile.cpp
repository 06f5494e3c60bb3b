// games.json: what it accepts, what it rejects and how, and how it is written.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "GamesFile.h"
#include "KarvoError.h"
#include "NoFileGrowth.h"
#include "ReadOnlyFolder.h"

using namespace karvo;
using karvo::test::checkInReadOnlyFolder;
using karvo::test::NoFileGrowth;

// Each private slot is one test; a slot whose name ends in _data fills the rows that the slot of
// the same name without the suffix runs once per row.
class TestGamesFile : public QObject {
    Q_OBJECT

private slots:
    // Writing then reading must give back an equal config, including text outside ASCII and
    // 4294967295, the top of the steamAppId range that the rejection rows below name (1 to
    // 4294967295).
    void roundTrip() {
        GamesConfig config;
        config.enabled = false;
        config.defaultProfile = 3;
        config.rules = {{"Rally Pro (2024)", "Rally Pro.exe", 0, 2},
                        {"Dirt", {}, 4294967295u, 5},
                        {"Ünïcode 走", "ゲーム", 0, 1}};
        QCOMPARE(GamesFile::parse(GamesFile::serialize(config), "games.json"), config);
        // The round trip is repeated with no default profile, so an absent optional must also
        // survive writing and reading rather than come back as some number.
        config.defaultProfile.reset();
        QCOMPARE(GamesFile::parse(GamesFile::serialize(config), "games.json"), config);
    }

    void defaultsOfAMinimalFile() {
        // An empty object is valid: every field falls back to its default, enabled being true.
        const GamesConfig config = GamesFile::parse("{}", "games.json");
        QVERIFY(config.enabled);
        QVERIFY(!config.defaultProfile);
        QVERIFY(config.rules.isEmpty());
    }

    // Every message starts with the file name passed to parse, then the path of the offending
    // field such as rules[0].name, then the reason. Rows are matched as prefixes (see
    // rejectsWithTheFieldNamed), so "neither way" checks only the start of its message.
    void rejectsWithTheFieldNamed_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        const QByteArray rule = R"({"name": "Rally", "executable": "rally.exe", "profile": 2})";
        // The input {"rules": [ is 11 characters, so the error at column 12 points just past the
        // end of the text.
        QTest::newRow("not JSON")
            << QByteArray("{\"rules\": [")
            << "games.json: not JSON: unterminated array at line 1, column 12";
        QTest::newRow("empty file")
            << QByteArray() << "games.json: not JSON: illegal value at line 1, column 1";
        QTest::newRow("a list at the top")
            << QByteArray("[]") << "games.json: expected an object at the top level, found a list";
        QTest::newRow("unknown top field")
            << QByteArray(R"({"rulez": []})") << "games.json: rulez: unknown field";
        QTest::newRow("newer version")
            << QByteArray(R"({"version": 2})")
            << "games.json: version: version 2 is newer than this program reads (up to 1)";
        QTest::newRow("enabled not a bool")
            << QByteArray(R"({"enabled": "yes"})")
            << "games.json: enabled: expected true or false, found the text \"yes\"";
        QTest::newRow("default 6") << QByteArray(R"({"defaultProfile": 6})")
                                   << "games.json: defaultProfile: 6 is out of range (1 to 5)";
        QTest::newRow("default 2.5")
            << QByteArray(R"({"defaultProfile": 2.5})")
            << "games.json: defaultProfile: expected a whole number, found 2.5";
        QTest::newRow("rules not a list") << QByteArray(R"({"rules": {}})")
                                          << "games.json: rules: expected a list, found an object";
        QTest::newRow("rule not an object") << QByteArray(R"({"rules": [7]})")
                                            << "games.json: rules[0]: expected an object, found 7";
        QTest::newRow("rule without a name")
            << QByteArray(R"({"rules": [{"executable": "a", "profile": 1}]})")
            << "games.json: rules[0].name: missing field";
        QTest::newRow("name not text")
            << QByteArray(R"({"rules": [{"name": 3, "executable": "a", "profile": 1}]})")
            << "games.json: rules[0].name: expected text, found 3";
        // A name of only spaces counts as empty, so names are judged after trimming.
        QTest::newRow("blank name")
            << QByteArray(R"({"rules": [{"name": "  ", "executable": "a", "profile": 1}]})")
            << "games.json: rules[0]: the name is empty";
        QTest::newRow("both ways")
            << QByteArray(
                   R"({"rules": [{"name": "A", "executable": "a", "steamAppId": 5, "profile": 1}]})")
            << "games.json: rules[0]: needs either \"executable\" or \"steamAppId\", not both";
        QTest::newRow("neither way") << QByteArray(R"({"rules": [{"name": "A", "profile": 1}]})")
                                     << "games.json: rules[0]: needs either";
        QTest::newRow("a path, not a name")
            << QByteArray(
                   R"({"rules": [{"name": "A", "executable": "Z:\\g\\a.exe", "profile": 1}]})")
            << "games.json: rules[0]: the executable must be a file name, not a path";
        // ".EXE" is refused as an empty name: the .exe suffix is dropped whatever its case before
        // the rest is checked.
        QTest::newRow("only .exe")
            << QByteArray(R"({"rules": [{"name": "A", "executable": ".EXE", "profile": 1}]})")
            << "games.json: rules[0]: the executable name is empty";
        QTest::newRow("Steam ID 0")
            << QByteArray(R"({"rules": [{"name": "A", "steamAppId": 0, "profile": 1}]})")
            << "games.json: rules[0].steamAppId: 0 is out of range (1 to 4294967295)";
        QTest::newRow("Steam ID as text")
            << QByteArray(R"({"rules": [{"name": "A", "steamAppId": "5", "profile": 1}]})")
            << "games.json: rules[0].steamAppId: expected a whole number, found the text \"5\"";
        QTest::newRow("profile missing")
            << QByteArray(R"({"rules": [{"name": "A", "executable": "a"}]})")
            << "games.json: rules[0].profile: missing field";
        QTest::newRow("profile 0")
            << QByteArray(R"({"rules": [{"name": "A", "executable": "a", "profile": 0}]})")
            << "games.json: rules[0].profile: 0 is out of range (1 to 5)";
        QTest::newRow("typo in a rule")
            << QByteArray(
                   R"({"rules": [{"name": "A", "executable": "a", "profile": 1, "profil": 2}]})")
            << "games.json: rules[0].profil: unknown field";
        // Names are compared without regard to case, so RALLY clashes with the Rally of the shared
        // rule.
        QTest::newRow("same name twice, other case")
            << QByteArray("{\"rules\": [" + rule +
                          R"(, {"name": "RALLY", "steamAppId": 3, "profile": 1}]})")
            << "games.json: rules[1].name: \"RALLY\" is used by an earlier rule";
        // Executables are compared ignoring case and the .exe suffix, so RALLY.exe matches
        // rally.exe; the message quotes the earlier rule's name and executable as they were
        // written.
        QTest::newRow("same executable twice, other case and .exe")
            << QByteArray("{\"rules\": [" + rule +
                          R"(, {"name": "Rally again", "executable": "RALLY.exe", "profile": 1}]})")
            << "games.json: rules[1]: the rule \"Rally\" already recognises executable rally.exe";
        QTest::newRow("same Steam app twice")
            << QByteArray(R"({"rules": [{"name": "A", "steamAppId": 3, "profile": 1},)"
                          R"( {"name": "B", "steamAppId": 3, "profile": 2}]})")
            << "games.json: rules[1]: the rule \"A\" already recognises Steam app 3";
    }

    // QFAIL returns from the slot instead of throwing, so it is not caught by the handler below; a
    // parse that succeeds fails the row.
    void rejectsWithTheFieldNamed() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        try {
            GamesFile::parse(json, "games.json");
            QFAIL("accepted");
        } catch (const KarvoError& error) {
            // The full message is printed on failure so a wrong wording shows up in the log.
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
        }
    }

    // A file name inside the missing folder "sub" checks both that load treats a missing file as
    // the default config and that save creates the folder.
    void loadAndSave() {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/games.json");
        // Missing: the empty configuration.
        QCOMPARE(GamesFile::load(path), GamesConfig());
        GamesConfig config;
        config.rules = {{"Rally", "rally", 0, 2}};
        GamesFile::save(path, config);  // creates the folder
        QCOMPARE(GamesFile::load(path), config);
        // Nothing but the file is left in the folder: the temporary file was renamed.
        QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"games.json"});
    }

    void unreadableOrHugeFilesAreRejected() {
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over kMaxFileSize; the content is only spaces, so what is refused here is the
        // size, not the syntax.
        file.write(QByteArray(GamesFile::kMaxFileSize + 1, ' '));
        file.close();
        QVERIFY_THROWS_EXCEPTION(KarvoError, GamesFile::load(path));
        // Load is called a second time to read the message, the check above having tested only the
        // exception type.
        try {
            GamesFile::load(path);
        } catch (const KarvoError& error) {
            QVERIFY(error.message().contains("larger than 1 MiB"));
        }
        // A folder with a .json name must also raise a KarvoError rather than read as empty.
        QVERIFY(QDir().mkpath(dir.filePath("dir.json")));
        QVERIFY_THROWS_EXCEPTION(KarvoError, GamesFile::load(dir.filePath("dir.json")));
        // A named pipe, or a link to one, is refused at once instead of waited on for ever.
        const QString pipe = dir.filePath("pipe.json");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, dir.filePath("link.json")));
        // Both the pipe and a link to it give the same message, naming the path that was passed in
        // rather than the link's target.
        for (const QString& name : {pipe, dir.filePath("link.json")}) {
            try {
                GamesFile::load(name);
                QFAIL("a named pipe was read");
            } catch (const KarvoError& error) {
                QCOMPARE(error.message(),
                         name + ": cannot be read: is a named pipe, not a regular file");
            }
        }
    }

    // The per-user folder (and any missing parent) is made private to the user, as the settings
    // file's is; a plain file in its place is named in the error.
    void saveMakesAPrivateFolder() {
        // Two levels are missing, so both the parent "config" and the folder inside it are created
        // by save.
        QTemporaryDir dir;
        const QString folder = dir.filePath("config/karvo-wheel-config");
        GamesFile::save(folder + "/games.json", GamesConfig{});
        for (const QString& made : {dir.filePath("config"), folder}) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(made).constData(), &info), 0);
            // Only the permission bits are compared: owner read, write and search, nothing for
            // group or others.
            QCOMPARE(info.st_mode & 0777, 0700u);
        }

        // An empty plain file named "blocked" stands where save needs a folder.
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        try {
            GamesFile::save(dir.filePath("blocked/games.json"), GamesConfig{});
            QFAIL("saved below a plain file");
        } catch (const KarvoError& error) {
            QVERIFY2(error.message().startsWith("Cannot create folder \"" + blocker.fileName()),
                     qPrintable(error.message()));
        }
    }

    void aFailedSaveLeavesTheOldFile_data() {
        QTest::addColumn<bool>("readOnlyFolder");  // else: no file may grow, as on a full disk
        QTest::newRow("read-only folder") << true;
        QTest::newRow("write fails") << false;
    }

    // The old file holds defaultProfile 2 and the new config differs from it, so loading after the
    // failure tells whether the old bytes survived.
    void aFailedSaveLeavesTheOldFile() {
        QFETCH(bool, readOnlyFolder);
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        GamesConfig old;
        old.defaultProfile = 2;
        GamesFile::save(path, old);
        GamesConfig changed;
        changed.enabled = false;
        // Returns true only when save throws with the "cannot be written" prefix; any other
        // outcome is printed to stderr so a failing row explains itself.
        const auto saveFails = [&path, &changed] {
            try {
                GamesFile::save(path, changed);
            } catch (const KarvoError& error) {
                if (error.message().startsWith(path + ": cannot be written: "))
                    return true;
                std::fprintf(stderr, "unexpected error: %s\n", qPrintable(error.message()));
                return false;
            }
            std::fprintf(stderr, "saved into a folder that refuses writes\n");
            return false;
        };
        // The read-only case runs the save through checkInReadOnlyFolder with the temporary
        // folder's path; the other runs it while a NoFileGrowth object is alive.
        if (readOnlyFolder) {
            QVERIFY(checkInReadOnlyFolder(dir.path(), saveFails));
        } else {
            NoFileGrowth full;
            QVERIFY(saveFails());
        }
        // The else block has closed by this load, so the NoFileGrowth object no longer exists when
        // the file is read back.
        QCOMPARE(GamesFile::load(path), old);
    }

    // What the next load would refuse is never written: two rules of one name.
    void saveRefusesWhatLoadWouldRefuse() {
        QTemporaryDir dir;
        const QString path = dir.filePath("games.json");
        GamesConfig old;
        old.rules = {{"Rally", "rally", 0, 3}};
        GamesFile::save(path, old);
        GamesConfig twice = old;
        twice.rules.append({"rally", "", 440, 4});
        QVERIFY_THROWS_EXCEPTION(KarvoError, GamesFile::save(path, twice));
        // The saved file still holds the single rule from before.
        QCOMPARE(GamesFile::load(path), old);
    }
};

// The tests run under a QCoreApplication with no GUI, and the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestGamesFile)
#include "tst_gamesfile.moc"
