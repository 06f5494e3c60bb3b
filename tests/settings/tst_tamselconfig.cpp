/*
 * Tests TamselConfig, which reads and writes integer and boolean settings in an INI file at a
 * given path by way of IniDocument. Each test gets a fresh temporary folder from init, and cleanup
 * restores the folder's owner permissions before deleting it. The tests expect these behaviours:
 * the file is loaded at the first read or write rather than at construction; reads never touch the
 * disk; each write puts the whole document on disk; and a failed write throws KarvoError while the
 * value stays in memory. A file that exists but cannot be read is never replaced.
 * Permission-dependent rows run through runWherePermissionsHold.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>

#include "KarvoError.h"
#include "TamselConfig.h"
#include "WherePermissionsHold.h"

using namespace karvo;
using karvo::test::runWherePermissionsHold;

namespace {

// A byte string literal with its embedded NUL bytes, without the terminating one.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N]) {
    // N - 1 drops only the literal's terminating NUL and keeps any embedded ones.
    return QByteArray(literal, N - 1);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as the marker "<missing>", which no expected content
    // equals, so such a comparison fails instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure, QVERIFY and QCOMPARE return only from this void helper, and the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The message of the KarvoError a write throws, or nothing.
template <typename Write>
std::optional<QString> writeError(Write write) {
    // Only KarvoError is caught; any other exception reaches the test framework. A returned
    // nullopt means the write succeeded.
    try {
        write();
    } catch (const KarvoError& error) {
        return error.message();
    }
    return std::nullopt;
}

}  // namespace

class TestTamselConfig : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixtureWorks();
    void pathForExecutable_data();
    void pathForExecutable();
    void firstStartGivesDefaults();
    void fileOfAFreshStart();
    void everyWriteReachesTheDisk();
    void loadedOnceAtTheFirstOperation();
    void handEditedValues_data();
    void handEditedValues();
    void handEditedOrderKept();
    void readingNeverWrites();
    void writeFailureKeepsTheValue_data();
    void writeFailureKeepsTheValue();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void garbageFiles_data();
    void garbageFiles();
    void linkAndModeKept();
    void firstWriteMakesTheFolders();

private:
    QString settingsPath() const { return dir_->filePath("KarvoWheelConfig.ini"); }

    // Held as an optional so that init can make a new temporary folder for each test function and
    // cleanup can destroy it, and its contents, in between.
    std::optional<QTemporaryDir> dir_;
};

void TestTamselConfig::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
}

void TestTamselConfig::cleanup() {
    // Tests may remove write or execute permission from the folder; restoring them before reset
    // lets the temporary folder's removal enter it and delete its contents.
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dir_.reset();
}

void TestTamselConfig::fixtureWorks() {
    writeFile(settingsPath(), "[A]\r\nB=7\r\n");
    QCOMPARE(readFile(settingsPath()), QByteArray("[A]\r\nB=7\r\n"));
    TamselConfig config(settingsPath());
    QCOMPARE(config.filePath(), settingsPath());
    QCOMPARE(config.ReadInteger("A", "B", 0), 7);
}

void TestTamselConfig::pathForExecutable_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no extension") << "/opt/karvo/KarvoWheelConfig"
                                  << "/opt/karvo/KarvoWheelConfig.ini";
    QTest::newRow("extension replaced") << "/opt/karvo/KarvoWheelConfig.exe"
                                        << "/opt/karvo/KarvoWheelConfig.ini";
    QTest::newRow("dot in a folder name") << "/opt/karvo.d/KarvoWheelConfig"
                                          << "/opt/karvo.d/KarvoWheelConfig.ini";
    QTest::newRow("last extension only") << "/opt/karvo/config.tar.gz"
                                         << "/opt/karvo/config.tar.ini";
    QTest::newRow("Windows-style name") << "C:\\Apps\\Wheel\\Config.exe"
                                        << "C:\\Apps\\Wheel\\Config.ini";
}

void TestTamselConfig::pathForExecutable() {
    QFETCH(QString, executable);
    QFETCH(QString, expected);
    QCOMPARE(TamselConfig::pathForExecutable(executable), expected);
}

// Reading when no file exists returns the caller's default, as the two ReadBool calls with
// opposite defaults show, and creates nothing.
void TestTamselConfig::firstStartGivesDefaults() {
    TamselConfig config(settingsPath());
    QCOMPARE(config.ReadBool("Debug", "LogToFile", false), false);
    QCOMPARE(config.ReadBool("Debug", "LogToFile", true), true);
    QCOMPARE(config.ReadInteger("Themes", "Active", 0), 0);
    QCOMPARE(config.ReadInteger("Profiles", "ActiveProfile", 0), 0);
    QCOMPARE(config.ReadInteger("Profiles", "ActiveProfile", -1), -1);
    QVERIFY(!QFile::exists(settingsPath()));

    // Only a write creates the file, and it then holds just the written entry.
    config.WriteInteger("Profiles", "ActiveProfile", 0);
    QCOMPARE(readFile(settingsPath()), QByteArray("[Profiles]\r\nActiveProfile=0\r\n\r\n"));
}

void TestTamselConfig::fileOfAFreshStart() {
    // Light theme chosen, debug log enabled, "Profile 3" loaded.
    TamselConfig config(settingsPath());
    // The sections appear in the file in the order in which they were first written.
    config.WriteInteger("Themes", "Active", 1);
    config.WriteBool("Debug", "LogToFile", true);
    config.WriteInteger("Profiles", "ActiveProfile", 2);
    QCOMPARE(readFile(settingsPath()), QByteArray("[Themes]\r\nActive=1\r\n\r\n"
                                                  "[Debug]\r\nLogToFile=1\r\n\r\n"
                                                  "[Profiles]\r\nActiveProfile=2\r\n\r\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"KarvoWheelConfig.ini"});
}

// Every write puts the whole document on disk at once, so after each call the file holds every
// value set so far. Bools are written as 1 and 0, and a new TamselConfig on the same path reads
// them back.
void TestTamselConfig::everyWriteReachesTheDisk() {
    TamselConfig config(settingsPath());
    config.WriteBool("Debug", "LogToFile", true);
    QCOMPARE(readFile(settingsPath()), QByteArray("[Debug]\r\nLogToFile=1\r\n\r\n"));
    config.WriteBool("Debug", "LogToFile", false);
    QCOMPARE(readFile(settingsPath()), QByteArray("[Debug]\r\nLogToFile=0\r\n\r\n"));
    config.WriteInteger("Profiles", "ActiveProfile", -1);
    QCOMPARE(readFile(settingsPath()), QByteArray("[Debug]\r\nLogToFile=0\r\n\r\n"
                                                  "[Profiles]\r\nActiveProfile=-1\r\n\r\n"));

    TamselConfig nextRun(settingsPath());
    QCOMPARE(nextRun.ReadBool("Debug", "LogToFile", true), false);
    QCOMPARE(nextRun.ReadInteger("Profiles", "ActiveProfile", 0), -1);
}

void TestTamselConfig::loadedOnceAtTheFirstOperation() {
    TamselConfig config(settingsPath());
    // Nothing is read at construction: a file that appears before the first operation counts.
    writeFile(settingsPath(), "[Themes]\r\nActive=1\r\n");
    QCOMPARE(config.ReadInteger("Themes", "Active", 0), 1);

    // Later changes by another program are not seen, and the next write overwrites them.
    writeFile(settingsPath(), "[Themes]\r\nActive=0\r\n[Other]\r\nX=1\r\n");
    QCOMPARE(config.ReadInteger("Themes", "Active", 0), 1);
    // The write serializes the copy held in memory, so Active=0 and [Other] from the other program
    // are lost.
    config.WriteBool("Debug", "LogToFile", true);
    QCOMPARE(readFile(settingsPath()),
             QByteArray("[Themes]\r\nActive=1\r\n\r\n[Debug]\r\nLogToFile=1\r\n\r\n"));
}

// Each row gives a hand-edited value and the expected results of ReadInteger with default 7 and of
// ReadBool with each default. Any integer the value parses to is used, and a bool is true for
// nonzero and false for 0. Text that is not an integer gives the default, so "true", empty text,
// "abc" and out-of-range text all fall back.
void TestTamselConfig::handEditedValues_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("integerWithDefault7");
    QTest::addColumn<bool>("boolWithDefaultFalse");
    QTest::addColumn<bool>("boolWithDefaultTrue");

    QTest::newRow("true") << QByteArray("true") << 7 << false << true;
    QTest::newRow("5") << QByteArray("5") << 5 << true << true;
    QTest::newRow("0x1") << QByteArray("0x1") << 1 << true << true;
    QTest::newRow("0") << QByteArray("0") << 0 << false << false;
    QTest::newRow("-1") << QByteArray("-1") << -1 << true << true;
    QTest::newRow("spaces around") << QByteArray("  3 ") << 3 << true << true;
    QTest::newRow("empty") << QByteArray("") << 7 << false << true;
    QTest::newRow("text") << QByteArray("abc") << 7 << false << true;
    // 4294967296 is 2^32, which is beyond int, so both reads fall back to their defaults.
    QTest::newRow("out of range") << QByteArray("4294967296") << 7 << false << true;
}

void TestTamselConfig::handEditedValues() {
    QFETCH(QByteArray, value);
    QFETCH(int, integerWithDefault7);
    QFETCH(bool, boolWithDefaultFalse);
    QFETCH(bool, boolWithDefaultTrue);

    // The section and key are lower case and lines end in LF, so the lookups depend on
    // case-insensitive names and LF line ends.
    writeFile(settingsPath(), "[debug]\nlogtofile=" + value + "\n");
    TamselConfig config(settingsPath());
    QCOMPARE(config.ReadInteger("Debug", "LogToFile", 7), integerWithDefault7);
    QCOMPARE(config.ReadBool("Debug", "LogToFile", false), boolWithDefaultFalse);
    QCOMPARE(config.ReadBool("Debug", "LogToFile", true), boolWithDefaultTrue);
}

// The file's spelling of section and key names is kept, and Level=9, which this test never writes,
// survives. The new [Themes] goes after [Debug], and the rewrite uses CR LF throughout.
void TestTamselConfig::handEditedOrderKept() {
    writeFile(settingsPath(), "[Profiles]\nActiveProfile=3\n[Debug]\nLogToFile=1\nLevel=9\n");
    TamselConfig config(settingsPath());
    config.WriteInteger("Themes", "Active", 1);
    config.WriteInteger("profiles", "activeprofile", 4);
    QCOMPARE(readFile(settingsPath()), QByteArray("[Profiles]\r\nActiveProfile=4\r\n\r\n"
                                                  "[Debug]\r\nLogToFile=1\r\nLevel=9\r\n\r\n"
                                                  "[Themes]\r\nActive=1\r\n\r\n"));
}

// A value that does not parse reads as the default but stays in the file byte for byte, because
// reads never rewrite it.
void TestTamselConfig::readingNeverWrites() {
    const QByteArray handEdited = "[Debug]\nLogToFile=true\n";
    writeFile(settingsPath(), handEdited);
    TamselConfig config(settingsPath());
    QCOMPARE(config.ReadBool("Debug", "LogToFile", false), false);
    QCOMPARE(config.ReadInteger("Themes", "Active", 0), 0);
    QCOMPARE(readFile(settingsPath()), handEdited);
}

// Each row names how the write is made to fail and the errno whose system text ends the expected
// message.
void TestTamselConfig::writeFailureKeepsTheValue_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("error");

    QTest::newRow("folder cannot be made") << "blocked" << ENOTDIR;
    QTest::newRow("folder read-only") << "read-only" << EACCES;
}

void TestTamselConfig::writeFailureKeepsTheValue() {
    QFETCH(QString, cause);
    QFETCH(int, error);

    // As root the row runs as nobody, whom the folder's mode binds.
    const auto row = [&] {
        // "blocked": a plain file stands where a parent folder should be made.
        const QString blocker = dir_->filePath("blocked");
        // For "blocked", the settings folder would sit under a regular file, so the folder cannot
        // be made.
        const QString folder = cause == "blocked" ? blocker + "/app" : dir_->filePath("app");
        const QString path = folder + "/KarvoWheelConfig.ini";
        if (cause == "blocked")
            writeFile(blocker, "");
        if (cause == "read-only") {
            QVERIFY(QDir().mkpath(folder));
            writeFile(path, "[Themes]\r\nActive=1\r\n\r\n");
            // With write permission removed, no file can be created in the folder; the access
            // check confirms that the mode really binds this user.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY2(::access(QFile::encodeName(folder).constData(), W_OK) != 0,
                     "the folder takes writes");
        }
        const QByteArray before = readFile(path);

        TamselConfig config(path);
        // The expected message names the file and ends with the system text for the row's errno.
        QCOMPARE(writeError([&] { config.WriteInteger("Profiles", "ActiveProfile", 3); }),
                 std::optional<QString>("Cannot create file \"" + path + "\". " +
                                        QString::fromLocal8Bit(std::strerror(error))));
        // The value from the failed write is still read from memory, and the file keeps its
        // earlier bytes.
        QCOMPARE(config.ReadInteger("Profiles", "ActiveProfile", 0), 3);
        QCOMPARE(readFile(path), before);

        // The next write that succeeds carries the earlier value along.
        if (cause == "blocked")
            QVERIFY(QFile::remove(blocker));
        else
            QVERIFY(QFile::setPermissions(folder,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // This write succeeds and writes the whole document, so ActiveProfile=3 from the failed
        // write goes to disk too. In the read-only row, the [Themes] section loaded from the
        // existing file comes first.
        config.WriteBool("Debug", "LogToFile", true);
        const QByteArray kept =
            cause == "read-only" ? QByteArray("[Themes]\r\nActive=1\r\n\r\n") : "";
        QCOMPARE(readFile(path), kept +
                                     "[Profiles]\r\nActiveProfile=3\r\n\r\n"
                                     "[Debug]\r\nLogToFile=1\r\n\r\n");
    };
    QVERIFY(runWherePermissionsHold(dir_->path(), row));
}

// A settings file that exists but cannot be read holds settings this copy does not know: reads
// give their defaults, and writes fail instead of replacing it with the new entries alone.
void TestTamselConfig::unreadableFileIsNeverReplaced_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("no read permission") << "mode";
    QTest::newRow("a folder") << "folder";
    // A pipe is never read (no writer would ever come) and never replaced.
    QTest::newRow("a named pipe") << "fifo";
    // A symbolic link at the settings path points to a pipe elsewhere in the folder.
    QTest::newRow("a link to a named pipe") << "link";
}

void TestTamselConfig::unreadableFileIsNeverReplaced() {
    QFETCH(QString, cause);
    // As root the row runs as nobody, whom the file's mode binds.
    const auto row = [&] {
        // Each cause leaves something at the path that exists but cannot be read as a settings
        // file.
        const QString path = settingsPath();
        const QByteArray contents("[Themes]\r\nActive=1\r\n\r\n[Profiles]\r\nActiveProfile=4\r\n");
        if (cause == "mode") {
            writeFile(path, contents);
            // With write-only owner permission, the file exists and can be written but not read;
            // the access check confirms that the mode binds this user.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            QVERIFY2(::access(QFile::encodeName(path).constData(), R_OK) != 0,
                     "the file can be read");
        } else if (cause == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            const QString pipe = cause == "fifo" ? path : dir_->filePath("pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (cause == "link")
                QVERIFY(QFile::link(pipe, path));
        }

        TamselConfig config(path);
        // The read gives the default 0, not the 4 stored in the unreadable file.
        QCOMPARE(config.ReadInteger("Profiles", "ActiveProfile", 0), 0);
        const std::optional<QString> error =
            writeError([&] { config.WriteInteger("Themes", "Active", 0); });
        QVERIFY(error.has_value());
        // Only the start of the message, which holds the cleaned path, is compared; the rest
        // varies with the cause.
        QVERIFY2(error->startsWith("Cannot create file \"" + QDir::cleanPath(path) + "\". "),
                 qPrintable(*error));
        // A default of 1 that reads back as 0 shows that the failed write's value is held.
        QCOMPARE(config.ReadInteger("Themes", "Active", 1), 0);  // kept in memory
        // Afterwards the thing at the path is unchanged: the file keeps its contents, the folder
        // is still a folder, and stat, which follows the link, still finds a pipe.
        if (cause == "mode") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(readFile(path), contents);
        } else if (cause == "folder") {
            QVERIFY(QFileInfo(path).isDir());
        } else {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        }
    };
    QVERIFY(runWherePermissionsHold(dir_->path(), row));
}

// Each row gives file bytes, the section to read and the ActiveProfile value expected with default
// 0. The binary buffer is a fixed byte pattern, so runs are reproducible.
void TestTamselConfig::garbageFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("activeProfile");

    QByteArray binary;
    for (int i = 0; i < 2048; ++i) {
        binary.append(static_cast<char>((i * 131) % 256));
    }
    QTest::newRow("empty") << QByteArray() << "Profiles" << 0;
    QTest::newRow("binary") << binary << "Profiles" << 0;
    QTest::newRow("binary around an entry")
        << binary + "\r\n[Profiles]\r\nActiveProfile=4\r\n" + binary << "Profiles" << 4;
    QTest::newRow("lines without =")
        << QByteArray("[Profiles]\r\nActiveProfile\r\nnoise\r\n") << "Profiles" << 0;
    // The first ActiveProfile=2 wins over its duplicate and over the repeated [PROFILES] section's
    // 1.
    QTest::newRow("duplicates, first wins")
        << QByteArray(
               "[Profiles]\r\nActiveProfile=2\r\nActiveProfile=4\r\n[PROFILES]\r\n"
               "ActiveProfile=1\r\nOther=5\r\n")
        << "Profiles" << 2;
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[Profiles]\r\nActiveProfile=1\r\n")
                                << "Profiles" << 1;
    // The literal is split so that 3 is not read into the octal escape \0; this row uses the short
    // names P and AP.
    QTest::newRow("UTF-16LE mark") << bytes(
                                          "\xFF\xFE[\0P\0]\0\n\0A\0P\0=\0"
                                          "3\0")
                                   << "P" << 3;
}

void TestTamselConfig::garbageFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(int, activeProfile);

    writeFile(settingsPath(), file);
    TamselConfig config(settingsPath());
    // Only the UTF-16 row uses the short key AP; every other row reads ActiveProfile.
    const QString name = section == "P" ? "AP" : "ActiveProfile";
    QCOMPARE(config.ReadInteger(section, name, 0), activeProfile);
    QCOMPARE(config.ReadBool("Debug", "LogToFile", false), false);
    // This write makes TamselConfig rewrite the file from the document it loaded.
    config.WriteInteger("Themes", "Active", 1);

    // The rewritten file holds every entry that could be read before, and the new one.
    const IniDocument before = IniDocument::parse(file);
    const IniDocument after = IniDocument::parse(readFile(settingsPath()));
    QCOMPARE(after.value("Themes", "Active"), std::optional<QString>("1"));
    QCOMPARE(after.value(section, name), before.value(section, name));
    for (const QString& s : before.sectionNames()) {
        for (const QString& n : before.entryNames(s)) {
            QCOMPARE(after.value(s, n), before.value(s, n));
        }
    }
}

// The write goes through the symbolic link to its target. The link stays a link, the target gets
// the new content, and the target's mode 0640, set above as owner read/write plus group read, is
// kept.
void TestTamselConfig::linkAndModeKept() {
    QVERIFY(QDir(dir_->path()).mkdir("real"));
    const QString target = dir_->filePath("real/settings.ini");
    writeFile(target, "[Themes]\r\nActive=0\r\n");
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(target, settingsPath()));

    TamselConfig config(settingsPath());
    config.WriteInteger("Themes", "Active", 1);

    QVERIFY(QFileInfo(settingsPath()).isSymLink());
    QCOMPARE(readFile(target), QByteArray("[Themes]\r\nActive=1\r\n\r\n"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    // Masking with 07777 keeps only the permission bits and drops the file type.
    QCOMPARE(info.st_mode & 07777, 0640u);
}

// A per-user settings file lives in a folder that a fresh account does not have yet: reading
// leaves it missing, the first write makes it (and its parents) private to the user.
void TestTamselConfig::firstWriteMakesTheFolders() {
    const QString top = dir_->filePath("config");
    const QString path = top + "/karvo-wheel-config/KarvoWheelConfig.ini";
    TamselConfig config(path);
    QCOMPARE(config.ReadInteger("Themes", "Active", 0), 0);
    // Reading must not create any of the missing folders.
    QVERIFY(!QFileInfo::exists(top));

    config.WriteInteger("Themes", "Active", 1);
    QCOMPARE(readFile(path), QByteArray("[Themes]\r\nActive=1\r\n\r\n"));
    for (const QString& folder : {top, top + "/karvo-wheel-config"}) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        // Both the top folder and the folder inside it get mode 0700.
        QCOMPARE(info.st_mode & 07777, 0700u);
    }
}

QTEST_GUILESS_MAIN(TestTamselConfig)
#include "tst_tamselconfig.moc"
