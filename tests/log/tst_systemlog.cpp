/*
 * Tests SystemLog, which stamps each message with the time and sends it to a LogView and to a log
 * file. RecordingView captures the status and log-view texts, and clockOf feeds scripted times so
 * the stamps are predictable. init gives each test a fresh temporary directory, and cleanup drops
 * it after restoring the working directory. The tests cover which call reaches which target, how
 * many clock reads a call makes, the locale's separator, where the default file goes, and how a
 * failing file write is reported.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "LogLine.h"
#include "SystemLog.h"

using namespace karvo;

namespace {

// Stands in for the main window: records what the status line and the log view receive.
class RecordingView : public LogView {
public:
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    void appendLogLine(const QString& line) override { lines.append(line); }

    QStringList statusTexts;  // every text status panel 0 was given, in order
    QStringList lines;        // the log view's lines
};

// A clock that answers with the given times in turn and then stays at the last.
SystemLog::Clock clockOf(QList<QTime> times) {
    return [times, next = qsizetype(0)]() mutable {
        const QTime time = times[qMin(next, times.size() - 1)];
        ++next;
        return time;
    };
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestSystemLog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixtureWorks();
    void appStatusReadsTheClockTwice();
    void sysLogGoesToViewAndFile();
    void separatorOfTheLocale();
    void defaultFileIsInCurrentDirectory();
    void defaultClockAndLocale();
    void failedWriteShownOnceUntilAWriteSucceeds();

private:
    // Held in an optional so that init can emplace a new QTemporaryDir for every test and cleanup
    // can destroy it, which removes the folder.
    std::optional<QTemporaryDir> dir_;
    QString savedCurrent_;
    RecordingView view_;
    // US English, whose separator is ":", so most expected stamps read like 09:05:07.
    const QLocale colonLocale_ = QLocale(QLocale::English, QLocale::UnitedStates);
};

void TestSystemLog::init() {
    dir_.emplace();
    QVERIFY(dir_->isValid());
    savedCurrent_ = QDir::currentPath();
    // Assigning a fresh view empties both lists between tests.
    view_ = RecordingView();
}

void TestSystemLog::cleanup() {
    // The working directory is restored before the folder is destroyed, because
    // defaultFileIsInCurrentDirectory moves it into that folder.
    QDir::setCurrent(savedCurrent_);
    dir_.reset();
}

void TestSystemLog::fixtureWorks() {
    const auto clock = clockOf({QTime(1, 2, 3), QTime(4, 5, 6)});
    // Traces the clamp: 01:02:03, then 04:05:06, then 04:05:06 again.
    auto copy = clock;
    QCOMPARE(copy(), QTime(1, 2, 3));
    QCOMPARE(copy(), QTime(4, 5, 6));
    QCOMPARE(copy(), QTime(4, 5, 6));
    view_.setStatusText("s");
    view_.appendLogLine("l");
    QCOMPARE(view_.statusTexts, QStringList{"s"});
    QCOMPARE(view_.lines, QStringList{"l"});
}

// SetAppStatus reads the clock once for the status line and once more for the view, so the two
// stamps differ by a second (09:05:07 and 09:05:08). It writes nothing to the file.
void TestSystemLog::appStatusReadsTheClockTwice() {
    SystemLog log(view_);
    log.setLocale(colonLocale_);
    log.setLogFilePath(dir_->filePath("application.log"));
    log.setClock(clockOf({QTime(9, 5, 7), QTime(9, 5, 8)}));

    log.SetAppStatus("Device not accessible");

    QCOMPARE(view_.statusTexts, QStringList{"[09:05:07] Device not accessible"});
    QCOMPARE(view_.lines, QStringList{"[09:05:08] Device not accessible"});
    QVERIFY(!QFile::exists(dir_->filePath("application.log")));
}

void TestSystemLog::sysLogGoesToViewAndFile() {
    SystemLog log(view_);
    log.setLocale(colonLocale_);
    log.setLogFilePath(dir_->filePath("application.log"));
    // The clock runs past midnight to show that the stamp carries only the time of day, so
    // 00:00:01 follows 23:59:59.
    log.setClock(clockOf({QTime(23, 59, 59), QTime(0, 0, 1)}));

    log.SetSysLog(" Windows is requesting shutdown mode");
    log.SetSysLog("Device found and connected.");

    QCOMPARE(view_.lines, (QStringList{"[23:59:59]  Windows is requesting shutdown mode",
                                       "[00:00:01] Device found and connected."}));
    QVERIFY(view_.statusTexts.isEmpty());
    // Each file line ends in \r\n, while the view lines carry no line ending.
    QCOMPARE(readFile(dir_->filePath("application.log")),
             QByteArray("[23:59:59]  Windows is requesting shutdown mode\r\n"
                        "[00:00:01] Device found and connected.\r\n"));
}

void TestSystemLog::separatorOfTheLocale() {
    SystemLog log(view_);
    log.setLocale(QLocale(QLocale::Finnish, QLocale::Finland));
    log.setLogFilePath(dir_->filePath("application.log"));
    log.setClock(clockOf({QTime(14, 2, 31)}));

    // With the Finnish locale, both the status line and the view use "." as the separator. The
    // status message still stays out of the file.
    log.SetAppStatus("Failed to send data to device");
    log.SetSysLog("FW Version: 1.2.3.4");

    QCOMPARE(view_.statusTexts, QStringList{"[14.02.31] Failed to send data to device"});
    QCOMPARE(view_.lines, (QStringList{"[14.02.31] Failed to send data to device",
                                       "[14.02.31] FW Version: 1.2.3.4"}));
    QCOMPARE(readFile(dir_->filePath("application.log")),
             QByteArray("[14.02.31] FW Version: 1.2.3.4\r\n"));
}

// Without setLogFilePath, application.log is resolved against the current directory at each write,
// not at construction. Changing directory between the calls therefore splits the lines into two
// files.
void TestSystemLog::defaultFileIsInCurrentDirectory() {
    QVERIFY(QDir(dir_->path()).mkdir("first"));
    QVERIFY(QDir(dir_->path()).mkdir("second"));
    SystemLog log(view_);
    log.setLocale(colonLocale_);
    log.setClock(clockOf({QTime(10, 0, 0)}));

    QVERIFY(QDir::setCurrent(dir_->filePath("first")));
    log.SetSysLog("a");
    QVERIFY(QDir::setCurrent(dir_->filePath("second")));
    log.SetSysLog("b");

    QCOMPARE(readFile(dir_->filePath("first/application.log")), QByteArray("[10:00:00] a\r\n"));
    QCOMPARE(readFile(dir_->filePath("second/application.log")), QByteArray("[10:00:00] b\r\n"));
}

void TestSystemLog::defaultClockAndLocale() {
    SystemLog log(view_);
    log.setLogFilePath(dir_->filePath("application.log"));
    const QTime before = QTime::currentTime();
    log.SetAppStatus("now");
    const QTime after = QTime::currentTime();

    // The system locale is unknown here, so any non-digit run is accepted as the separator.
    const QRegularExpression shape(QStringLiteral("^\\[(\\d\\d)\\D+(\\d\\d)\\D+(\\d\\d)\\] now$"));
    const QString status = view_.statusTexts.value(0);
    const QRegularExpressionMatch match = shape.match(status);
    QVERIFY2(match.hasMatch(), qPrintable(status));
    const QTime shown(match.captured(1).toInt(), match.captured(2).toInt(),
                      match.captured(3).toInt());
    // The system locale's separator and the wall clock at the moment of the call.
    QCOMPARE(status, formatLogLine(shown, "now", QLocale::system()));
    // The range check is skipped when the wall clock passed midnight between the two reads. before
    // is cut to whole seconds because the stamp has none.
    if (after >= before) {
        QVERIFY2(QTime(before.hour(), before.minute(), before.second()) <= shown && shown <= after,
                 qPrintable(status));
    }
}

// The log folder does not exist, so every file write fails. Each call must still reach the view,
// and the failure text appears only on the first failure after a success.
void TestSystemLog::failedWriteShownOnceUntilAWriteSucceeds() {
    const QString folder = dir_->filePath("logs");
    SystemLog log(view_);
    log.setLocale(colonLocale_);
    log.setLogFilePath(folder + "/application.log");
    log.setClock(clockOf({QTime(8, 0, 0)}));

    // The folder is missing: the callers go on, the user is told once.
    log.SetSysLog("one");
    log.SetSysLog("two");
    // Two writes failed but there is one status text. The failure line goes to the view right
    // after the line that could not be written, and "one" itself is still shown.
    QCOMPARE(view_.statusTexts, QStringList{"[08:00:00] The specified path was not found"});
    QCOMPARE(view_.lines,
             (QStringList{"[08:00:00] one", "[08:00:00] The specified path was not found",
                          "[08:00:00] two"}));

    // The log works again: its lines go to the file and nothing new is shown.
    QVERIFY(QDir().mkpath(folder));
    log.SetSysLog("three");
    QCOMPARE(view_.statusTexts.size(), 1);
    QCOMPARE(readFile(folder + "/application.log"), QByteArray("[08:00:00] three\r\n"));

    // It breaks anew: shown again, once.
    QVERIFY(QDir(folder).removeRecursively());
    log.SetSysLog("four");
    log.SetSysLog("five");
    QCOMPARE(view_.statusTexts, (QStringList{"[08:00:00] The specified path was not found",
                                             "[08:00:00] The specified path was not found"}));
    // mid(4) skips the four lines of the earlier phases: one, the failure text, two and three.
    QCOMPARE(view_.lines.mid(4),
             (QStringList{"[08:00:00] four", "[08:00:00] The specified path was not found",
                          "[08:00:00] five"}));
}

QTEST_GUILESS_MAIN(TestSystemLog)
#include "tst_systemlog.moc"
