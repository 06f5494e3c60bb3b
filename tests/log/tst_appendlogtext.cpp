/*
 * Checks AppendLogText against real files in a fresh temporary folder: the encoding it picks for
 * new, ASCII, 1252, UTF-8 and UTF-16 logs, how it resolves and checks names, and the exact message
 * of each KarvoError it throws. Each test goes through appendError, which turns a throw into its
 * message, so a row can compare the outcome with one QCOMPARE. init and cleanup give every test
 * its own folder and put back the current directory, which several tests change. FileSizeLimit
 * stands in for a full disk, and runWherePermissionsHold runs the rows that need file modes to be
 * enforced.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include "AppendLogText.h"
#include "KarvoError.h"
#include "WherePermissionsHold.h"

using namespace karvo;

namespace {

// The three bytes of the UTF-8 byte order mark, which the rows expect at the head of every log
// that has been written as UTF-8.
const QByteArray kBom("\xEF\xBB\xBF");

// Builds the system part of an expected message from an errno value, decoded as local 8-bit text.
QString systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file that cannot be opened reads as a marker rather than as empty bytes, so a comparison with
// expected content fails visibly instead of matching an empty log.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll();
}

// Replaces the whole content with the given bytes. The short-write check catches a fixture that
// was only partly written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The message of the KarvoError that AppendLogText throws, or nothing.
std::optional<QString> appendError(const QString& path, const QString& text) {
    // Only KarvoError is caught; any other exception leaves the test.
    try {
        AppendLogText(path, text);
    } catch (const KarvoError& error) {
        return error.message();
    }
    // No message means AppendLogText returned normally.
    return std::nullopt;
}

// Non-zero from access means a write would be refused. For a process that ignores modes, such as
// root, this returns false, and callers use it to make sure a read-only fixture really binds.
bool permissionsEnforced(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK) != 0;
}

// Limits the size a file of this process may grow to, as a full disk would; restores the limit
// and the default signal action when it goes out of scope.
class FileSizeLimit {
public:
    // The constructor saves the current limit before changing it, and ignores SIGXFSZ. Without
    // that, a write past the limit would end the process instead of failing with an error that
    // AppendLogText can report.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft limit back.
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Not copyable, so the saved limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Puts back the saved limit and whichever SIGXFSZ handler the constructor found.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    // The limit as it stood before construction.
    rlimit saved_{};
    // The handler that std::signal returned when SIGXFSZ was set to be ignored.
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

using karvo::test::runWherePermissionsHold;

// Test slots run in declaration order, each framed by init and cleanup.
class TestAppendLogText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixtureWorks();
    void encoding_data();
    void encoding();
    void successiveLinesAccumulate();
    void relativeNameFollowsCurrentDirectory();
    void colonIsAllowed();
    void nameChecks_data();
    void nameChecks();
    void longestAcceptedName();
    void cannotCreate_data();
    void cannotCreate();
    void cannotOpen_data();
    void cannotOpen();
    void lockedByAnotherWriter();
    void writeErrorOnDevice();
    void failedWriteKeepsEarlierContent_data();
    void failedWriteKeepsEarlierContent();
    void conversionGoesThroughANewFile();

private:
    // Held in an optional so that init can make a new folder for each test and cleanup can delete
    // it at a chosen point.
    std::optional<QTemporaryDir> dir_;
    // The working directory from before the test, restored in cleanup.
    QString savedCurrent_;
};

// emplace replaces any earlier folder, so every test starts with an empty one.
void TestAppendLogText::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    savedCurrent_ = QDir::currentPath();
}

// The current directory is restored first because some tests enter the temporary folder, and it is
// removed right after.
void TestAppendLogText::cleanup() {
    QDir::setCurrent(savedCurrent_);
    // Let the temporary folder be removed even if a test left it read-only.
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dir_.reset();
}

// Shows that the helpers themselves work: a plain append to a file that holds ASCII adds the bytes
// unchanged.
void TestAppendLogText::fixtureWorks() {
    const QString path = dir_->filePath("plain.log");
    writeFile(path, "abc");
    QCOMPARE(readFile(path), QByteArray("abc"));
    QCOMPARE(appendError(path, "def"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("abcdef"));
}

// existing is empty when the log must not exist beforehand; otherwise it holds the file's bytes
// before the append.
void TestAppendLogText::encoding_data() {
    QTest::addColumn<std::optional<QByteArray>>("existing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray asciiLine = "[09:00:00] Device found and connected.\r\n";
    const QString e = QStringLiteral("\u00e9");

    QTest::newRow("new file, ASCII: no mark")
        << std::optional<QByteArray>() << QString::fromLatin1(asciiLine) << asciiLine;
    QTest::newRow("new file, non-ASCII: mark + UTF-8")
        << std::optional<QByteArray>() << "[10:00:00] Wheel " + e + "\r\n"
        << kBom + "[10:00:00] Wheel \xC3\xA9\r\n";
    QTest::newRow("new file, empty text: empty file")
        << std::optional<QByteArray>() << QString() << QByteArray();
    QTest::newRow("ASCII file + ASCII: appended as is")
        << std::optional<QByteArray>(asciiLine) << "next\r\n"
        << asciiLine + "next\r\n";
    QTest::newRow("ASCII file + \u00e9: mark, old bytes, UTF-8")
        << std::optional<QByteArray>(asciiLine) << "Wheel " + e + "\r\n"
        << kBom + asciiLine + "Wheel \xC3\xA9\r\n";
    // The old bytes are read as 1252 and re-encoded as UTF-8, and the new text follows. A byte
    // that 1252 leaves without a character is kept as the code point of the same value, as the
    // expected \xC2\x81 shows.
    QTest::newRow("1252 file is converted to UTF-8")
        << std::optional<QByteArray>(QByteArray("caf\xE9 \x80 \x81\r\n")) << e
        << kBom + "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81\r\n\xC3\xA9";
    QTest::newRow("empty file + non-ASCII: mark + text")
        << std::optional<QByteArray>(QByteArray()) << e << kBom + "\xC3\xA9";
    QTest::newRow("character outside 1252 converts too")
        << std::optional<QByteArray>(QByteArray("a")) << QStringLiteral("\u03A9")
        << kBom + "a\xCE\xA9";
    QTest::newRow("character outside the BMP")
        << std::optional<QByteArray>(QByteArray("a")) << QStringLiteral("\U0001F600")
        << kBom + "a\xF0\x9F\x98\x80";
    // Two of the three mark bytes are not taken as a mark, so they are converted as 1252
    // characters: \xEF becomes \xC3\xAF and \xBB becomes \xC2\xBB, followed by the é.
    QTest::newRow("half a mark is 1252") << std::optional<QByteArray>(QByteArray("\xEF\xBB")) << e
                                         << kBom + "\xC3\xAF\xC2\xBB\xC3\xA9";
    QTest::newRow("UTF-8 file: appended, no second mark")
        << std::optional<QByteArray>(kBom + "old\r\n") << e + "\r\n"
        << kBom + "old\r\n\xC3\xA9\r\n";
    QTest::newRow("UTF-8 file + ASCII") << std::optional<QByteArray>(kBom) << "x\r\n"
                                        << kBom + "x\r\n";
    // The length argument of 4 keeps the embedded NUL. A UTF-16 log keeps its encoding: é goes in
    // as E9 00 and CR LF as 0D 00 0A 00, with no UTF-8 mark added.
    QTest::newRow("UTF-16LE file gets UTF-16LE") << std::optional<QByteArray>(QByteArray("\xFF\xFE"
                                                                                         "a\0",
                                                                                         4))
                                                 << e + "\r\n"
                                                 << QByteArray(
                                                        "\xFF\xFE"
                                                        "a\0"
                                                        "\xE9\0"
                                                        "\r\0"
                                                        "\n\0",
                                                        10);
    // In big-endian order the euro sign's code unit 20AC is stored high byte first.
    QTest::newRow("UTF-16BE file gets UTF-16BE")
        << std::optional<QByteArray>(QByteArray("\xFE\xFF\0a", 4)) << QStringLiteral("\u20AC")
        << QByteArray("\xFE\xFF\0a\x20\xAC", 6);
}

void TestAppendLogText::encoding() {
    QFETCH(std::optional<QByteArray>, existing);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    const QString path = dir_->filePath("application.log");
    if (existing) {
        writeFile(path, *existing);
    }
    QCOMPARE(appendError(path, text), std::nullopt);
    // The file must exist even for the row with empty text, so a call always leaves a file behind,
    // even one with no bytes.
    QVERIFY(QFile::exists(path));
    QCOMPARE(readFile(path), expected);
}

// The first line is ASCII and goes in without a mark. The second line converts the log, so the
// mark is added once. The lines after it are appended as UTF-8 with no second mark.
void TestAppendLogText::successiveLinesAccumulate() {
    const QString path = dir_->filePath("application.log");
    AppendLogText(path, "one\r\n");
    AppendLogText(path, "two \u00e9\r\n");
    AppendLogText(path, "three\r\n");
    AppendLogText(path, "four \u00e9\r\n");
    QCOMPARE(readFile(path), kBom + "one\r\ntwo \xC3\xA9\r\nthree\r\nfour \xC3\xA9\r\n");
}

// Relative names are resolved against the current directory at each call. The third call appends
// "3" through ".." to the log made by the first call, giving "13".
void TestAppendLogText::relativeNameFollowsCurrentDirectory() {
    QVERIFY(QDir(dir_->path()).mkdir("first"));
    QVERIFY(QDir(dir_->path()).mkdir("second"));
    QVERIFY(QDir::setCurrent(dir_->filePath("first")));
    AppendLogText("application.log", "1");
    QVERIFY(QDir::setCurrent(dir_->filePath("second")));
    AppendLogText("application.log", "2");
    AppendLogText("../first/application.log", "3");

    QCOMPARE(readFile(dir_->filePath("first/application.log")), QByteArray("13"));
    QCOMPARE(readFile(dir_->filePath("second/application.log")), QByteArray("2"));
}

void TestAppendLogText::colonIsAllowed() {
    // Linux file names may hold colons, so a name like "logs:old" is an ordinary file.
    const QString path = dir_->filePath("c:olon.log");
    QCOMPARE(appendError(path, "x"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("x"));
}

// expected is the exact message of the KarvoError for each refused name.
void TestAppendLogText::nameChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << "Invalid characters in path";
    QTest::newRow("blank") << "  \t "
                           << "Invalid characters in path";
    QTest::newRow("NUL character")
        << QStringLiteral("a%1b.log").arg(QChar(u'\0')) << "Invalid characters in path";
    // "/tmp/" has 5 characters, so with 255 more the total is 260, one past the longest accepted
    // length of 259.
    QTest::newRow("260 characters")
        << "/tmp/" + QString(255, u'a') << "The specified path is too long";
    // The 300 spaces are both blank and too long. The length message wins, so the length check
    // runs before the blank check.
    QTest::newRow("length is checked first")
        << QString(300, u' ') << "The specified path is too long";
    QTest::newRow("missing folder") << "no-such-folder/application.log"
                                    << "The specified path was not found";
    QTest::newRow("missing folder, absolute") << "/no-such-folder-karvo/a/b.log"
                                              << "The specified path was not found";
    // A regular file used as a folder is reported the same way as a missing folder.
    QTest::newRow("folder is a file") << "regular-file/application.log"
                                      << "The specified path was not found";
}

void TestAppendLogText::nameChecks() {
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // Relative names in the rows resolve inside the temporary folder.
    QVERIFY(QDir::setCurrent(dir_->path()));
    writeFile(dir_->filePath("regular-file"), "keep");
    QCOMPARE(appendError(name, "x"), std::optional<QString>(expected));
    // Only the fixture file remains, and its content is unchanged, so a refused name neither
    // creates nor touches any file.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{"regular-file"});
    QCOMPARE(readFile(dir_->filePath("regular-file")), QByteArray("keep"));
}

// The length counted is that of the name as passed, with the folder included.
void TestAppendLogText::longestAcceptedName() {
    const QString folder = dir_->path() + QLatin1Char('/');
    // The folder path plus trailing slash is padded with 'n' to exactly 259 characters. One more
    // character must be refused.
    const QString longest = folder + QString(259 - folder.size(), u'n');
    QCOMPARE(longest.size(), 259);
    QCOMPARE(appendError(longest, "x"), std::nullopt);
    QCOMPARE(readFile(longest), QByteArray("x"));
    QCOMPARE(appendError(longest + u'n', "x"),
             std::optional<QString>("The specified path is too long"));
}

void TestAppendLogText::cannotCreate_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("error");

    // The error column is the errno value whose system text must end the message.
    QTest::newRow("read-only folder") << "read-only folder" << EACCES;
    QTest::newRow("link to a missing folder") << "dangling link" << ENOENT;
}

void TestAppendLogText::cannotCreate() {
    QFETCH(QString, setup);
    QFETCH(int, error);

    // As root the row runs as nobody, whom the folder's mode binds.
    const auto row = [&] {
        QVERIFY(QDir::setCurrent(dir_->path()));
        if (setup == "read-only folder") {
            QVERIFY(QDir(dir_->path()).mkdir("locked"));
            QVERIFY(QFile::setPermissions(dir_->filePath("locked"),
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther));
            // Guards against a run where the mode does not bind, which would let the create
            // succeed.
            QVERIFY2(permissionsEnforced(dir_->filePath("locked")), "the folder takes writes");
        } else {
            // "locked" becomes a symbolic link to a file in a folder that does not exist, so
            // creating through the link fails with ENOENT.
            QVERIFY(QFile::link(dir_->filePath("missing/target.log"), dir_->filePath("locked")));
        }
        const QString name = setup == "read-only folder" ? "locked/application.log" : "locked";
        const QString fullPath = dir_->filePath(name);

        // The message names the path joined to the current folder, not the relative name that was
        // passed.
        QCOMPARE(appendError(name, "x"), std::optional<QString>("Cannot create file \"" + fullPath +
                                                                "\". " + systemText(error)));
    };
    QVERIFY(runWherePermissionsHold(dir_->path(), row));
}

void TestAppendLogText::cannotOpen_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("error");

    // A file without write permission gives EACCES. A folder under the log's name gives EISDIR.
    QTest::newRow("read-only file") << "read-only file" << EACCES;
    QTest::newRow("name of a folder") << "folder" << EISDIR;
}

void TestAppendLogText::cannotOpen() {
    QFETCH(QString, setup);
    QFETCH(int, error);

    // As root the row runs as nobody, whom the file's mode binds.
    const auto row = [&] {
        QVERIFY(QDir::setCurrent(dir_->path()));
        const QString name = "application.log";
        if (setup == "folder") {
            QVERIFY(QDir(dir_->path()).mkdir(name));
        } else {
            writeFile(dir_->filePath(name), "old");
            QVERIFY(
                QFile::setPermissions(dir_->filePath(name), QFile::ReadOwner | QFile::ReadOther));
            // Guards against a run where the file mode does not bind.
            QVERIFY2(::access(QFile::encodeName(dir_->filePath(name)).constData(), W_OK) != 0,
                     "the file takes writes");
        }
        // The message carries the full path although the name was relative.
        QCOMPARE(appendError(name, "x"),
                 std::optional<QString>("Cannot open file \"" + dir_->filePath(name) + "\". " +
                                        systemText(error)));
        // A refused open must leave the earlier content as it was; a folder has no content to
        // check.
        if (setup != "folder") {
            QCOMPARE(readFile(dir_->filePath(name)), QByteArray("old"));
        }
    };
    QVERIFY(runWherePermissionsHold(dir_->path(), row));
}

// The lock is taken on a separate open of the file, so this process acts as another writer holding
// it.
void TestAppendLogText::lockedByAnotherWriter() {
    const QString path = dir_->filePath("application.log");
    writeFile(path, "old");
    const int other = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(other >= 0);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

    // The EWOULDBLOCK text shows that AppendLogText does not wait for the lock and fails at once.
    QCOMPARE(appendError(path, "x"), std::optional<QString>("Cannot open file \"" + path + "\". " +
                                                            systemText(EWOULDBLOCK)));
    ::close(other);
    QCOMPARE(readFile(path), QByteArray("old"));
    // Once the other writer has let go, the line goes in.
    QCOMPARE(appendError(path, "x"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("oldx"));
}

// A log is a regular file: a device, a named pipe or a link to one is refused before anything is
// written, and nothing waits on it.
void TestAppendLogText::writeErrorOnDevice() {
    // A named pipe with no reader; an open that waited for a reader would hang the test.
    const QString pipe = dir_->filePath("pipe.log");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir_->filePath("link.log");
    // The link leads to the pipe, and the message names the link and describes what it points to.
    QVERIFY(QFile::link(pipe, link));
    const QString refused = QStringLiteral("is a named pipe, not a regular file");
    QCOMPARE(appendError(pipe, "x\r\n"),
             std::optional<QString>("Cannot open file \"" + pipe + "\". " + refused));
    QCOMPARE(appendError(link, "x\r\n"),
             std::optional<QString>("Cannot open file \"" + link + "\". " + refused));
    QCOMPARE(appendError("/dev/null", "x\r\n"),
             std::optional<QString>("Cannot open file \"/dev/null\". is a device, not a regular "
                                    "file"));
}

// Each row holds content that fits, followed by text far longer than the two bytes left before the
// limit.
void TestAppendLogText::failedWriteKeepsEarlierContent_data() {
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("text");

    const QByteArray lines = "[09:00:00] first line\r\n[09:00:01] second line\r\n";
    QTest::newRow("append to a 1252 file") << lines << QString(64, u'x');
    QTest::newRow("append to a UTF-8 file") << kBom + lines << QString(64, u'\u00e9');
    QTest::newRow("conversion of a 1252 file")
        << QByteArray("caf\xE9\r\n") + lines << QString(64, u'\u00e9');
    // The single é is only two bytes in UTF-8, but converting the log also adds the three-byte
    // mark, so the new file passes the limit.
    QTest::newRow("conversion that only lacks the mark") << lines << QStringLiteral("\u00e9");
}

void TestAppendLogText::failedWriteKeepsEarlierContent() {
    QFETCH(QByteArray, existing);
    QFETCH(QString, text);

    const QString path = dir_->filePath("application.log");
    writeFile(path, existing);
    {
        // The disk fills up two bytes after the present end of the file.
        const FileSizeLimit limit(static_cast<rlim_t>(existing.size() + 2));
        // Each row must fail with the same message, whether the bytes were being appended or the
        // log was being converted.
        QCOMPARE(appendError(path, text), std::optional<QString>("Stream write error"));
    }
    QCOMPARE(readFile(path), existing);
}

// The one-time conversion to UTF-8 writes a new file and renames it over the old one (a crash
// leaves one or the other), with the old file's permissions, through a symbolic link, and leaves
// no temporary file behind, also when it fails.
void TestAppendLogText::conversionGoesThroughANewFile() {
    // The log is reached through application.log, a symbolic link to real.log.
    const QString target = dir_->filePath("real.log");
    const QString link = dir_->filePath("application.log");
    writeFile(target, "caf\xE9\r\n");
    // Mode 0640, which the file renamed into its place must keep.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(target, link));
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);

    // Writing é makes the 1252 content "café" go through conversion.
    QCOMPARE(appendError(link, QStringLiteral("\u00e9\r\n")), std::nullopt);
    QCOMPARE(readFile(target), kBom + "caf\xC3\xA9\r\n\xC3\xA9\r\n");
    // The link itself is kept; the rename replaces the target it points to.
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    // A different inode at the target path shows a new file was renamed into place rather than the
    // old one rewritten.
    QVERIFY(after.st_ino != before.st_ino);  // a new file, renamed into place
    QCOMPARE(after.st_mode & 07777, mode_t{0640});
    // Exactly real.log and the link remain, including hidden and system entries, so no temporary
    // file is left.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2);
}

// The tests use no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestAppendLogText)
#include "tst_appendlogtext.moc"
