// The companion through the window on the session bus, against a stand-in window on a private
// bus (the test runs under dbus-run-session): what each command asks of the window, that it
// prints what the direct run prints, the errors' exit codes, and when the bus is not used.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include "BusNames.h"
#include "BusWheelAccess.h"
#include "CliFixture.h"
#include "FirmwareStateFile.h"
#include "ProfileFile.h"
#include "SimulatedWheelBase.h"
#include "StandInRecords.h"

using namespace karvo;
using namespace karvo::clitest;

namespace {

QString errorOf(const char* name) {
    return QStringLiteral("org.example.karvo.WheelConfig.Error.") + QLatin1String(name);
}

}  // namespace

class TestBusClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixtureStandInAnswersOnThePrivateBus();
    void commandsThroughTheWindowPrintWhatADirectRunPrints_data();
    void commandsThroughTheWindowPrintWhatADirectRunPrints();
    void backupIsWrittenByTheCompanionAndRestoreSendsTheCheckedFile();
    void errorsOfTheWindowBecomeExitCodes_data();
    void errorsOfTheWindowBecomeExitCodes();
    void answersThatAreNotValidFailAndWriteNoFile();
    void firmwareVersionNotYetKnownIsAwaitedWithinTheTimeout();
    void withoutTheWindowOfTheModeTheCommandRunsDirectly_data();
    void withoutTheWindowOfTheModeTheCommandRunsDirectly();
    void sessionBusAddressFallsBackToTheRuntimeFolder();

private:
    // Starts the stand-in window with these arguments and waits until its name is on the bus.
    bool startStandIn(const QStringList& arguments = {});
    void stopStandIn();
    QStringList calls() const;
    // Empties the log (the stand-in appends to it).
    void clearCalls();
    // The companion's own simulated base holds what the stand-in window's holds.
    void seedSimulatedBase();
    QString logPath() const { return fixture->folder.filePath(QStringLiteral("calls.log")); }

    std::unique_ptr<CliFixture> fixture;
    std::unique_ptr<QProcess> standIn;
};

void TestBusClient::initTestCase() {
    // Never the user's bus: dbus-run-session gives the test a bus of its own.
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // An empty address, or one under /run/user, fails initTestCase, and QtTest then runs none of
    // the tests.
    QVERIFY2(!address.isEmpty() && !address.startsWith(QStringLiteral("unix:path=/run/user")),
             qPrintable(address));
}

void TestBusClient::init() {
    fixture = std::make_unique<CliFixture>();
}

void TestBusClient::cleanup() {
    stopStandIn();
    fixture.reset();
}

bool TestBusClient::startStandIn(const QStringList& arguments) {
    standIn = std::make_unique<QProcess>();
    // Its stderr goes straight to the test's, while stdout stays here to be read for the readiness
    // line.
    standIn->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    standIn->start(QStringLiteral(KARVO_BUS_STANDIN),
                   QStringList{QStringLiteral("--log"), logPath()} + arguments);
    // Waits at most 5 s for the process to start, then up to 10 s for each chunk of output, until
    // a whole line has arrived.
    if (!standIn->waitForStarted(5000))
        return false;
    while (!standIn->canReadLine())
        if (!standIn->waitForReadyRead(10000))
            return false;
    // Only the exact line "ready", with spaces and newline trimmed, counts; any other first line
    // returns false, and QVERIFY(startStandIn(...)) fails the test.
    return standIn->readLine().trimmed() == "ready";
}

void TestBusClient::stopStandIn() {
    if (!standIn)
        return;
    // Asks the process to end first; if it is still running after 5 s it is killed, and the second
    // wait reaps it before the QProcess is destroyed.
    standIn->terminate();
    if (!standIn->waitForFinished(5000))
        standIn->kill();
    standIn->waitForFinished(5000);
    standIn.reset();
}

QStringList TestBusClient::calls() const {
    QFile file(logPath());
    // A log that does not exist yet reads as no calls, which is what the tests expect when nothing
    // asked the window.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // SkipEmptyParts drops the empty piece after the final newline, so a trailing newline adds no
    // empty entry.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestBusClient::clearCalls() {
    QFile file(logPath());
    // Opening for writing with Truncate cuts the file to zero bytes; the QFile closes when it goes
    // out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
}

void TestBusClient::seedSimulatedBase() {
    // The state file's folder may not exist in a fresh fixture, so it is made first. The write
    // then stores standInFlash(), so a --direct run and a run through the window read the same
    // records.
    QDir().mkpath(QFileInfo(simulatedStateFilePath()).absolutePath());
    QString error;
    QVERIFY2(FirmwareStateFile::write(simulatedStateFilePath(), standInFlash(), &error),
             qPrintable(error));
}

void TestBusClient::fixtureStandInAnswersOnThePrivateBus() {
    QVERIFY(startStandIn());
    // serviceName(true) is the name of the simulated mode's window, the one a --simulate run looks
    // for.
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(bus::serviceName(true)));
    const Run run = fixture->run({QStringLiteral("--simulate"), QStringLiteral("status")});
    QCOMPARE(run.code, 0);
    // A plain status needs only the single Status call.
    QCOMPARE(calls(), QStringList{QStringLiteral("Status")});
}

void TestBusClient::commandsThroughTheWindowPrintWhatADirectRunPrints_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expectedCalls");  // after the first Status

    QTest::newRow("status") << QStringList{"status"} << QStringList{};
    QTest::newRow("status json") << QStringList{"--json", "status"} << QStringList{};
    // The last number of each call is the time-out in milliseconds: 2000 unless --timeout gives
    // another, as with the 700 in the next row.
    QTest::newRow("load") << QStringList{"profile", "load", "3"}
                          << QStringList{"LoadProfile 3 2000"};
    QTest::newRow("load json, own time-out")
        << QStringList{"--json", "--timeout", "700", "profile", "load", "1"}
        << QStringList{"LoadProfile 1 700"};
    QTest::newRow("save") << QStringList{"profile", "save", "2"}
                          << QStringList{"SaveProfile 2 2000"};
    QTest::newRow("calibrate the active profile")
        << QStringList{"calibrate"} << QStringList{"Calibrate 4 2000"};
    QTest::newRow("center a named profile")
        << QStringList{"--json", "center", "--profile", "5"} << QStringList{"Center 5 2000"};
    QTest::newRow("show the active profile")
        << QStringList{"show"} << QStringList{"ReadRecords 4 2000"};
    // The hardware records travel as number 0, in WriteRecords below as well.
    QTest::newRow("show hardware json")
        << QStringList{"--json", "show", "hardware"} << QStringList{"ReadRecords 0 2000"};
    // The fields are given wheelBase first, yet the call carries userEffect first because the JSON
    // sent has its keys in sorted order. The value after the JSON is false because --save is
    // absent.
    QTest::newRow("set two fields")
        << QStringList{"--json",
                       "set",
                       "--profile",
                       "2",
                       "wheelBase.steeringAngle=900",
                       "userEffect.enableSpring=false"}
        << QStringList{
               "WriteRecords 2 "
               "{\"userEffect\":{\"enableSpring\":false},\"wheelBase\":{\"steeringAngle\":"
               "900}} false 2000"};
    // --save turns the flag before the time-out to true; 0.5 travels as a JSON number.
    QTest::newRow("set a float, saved")
        << QStringList{"set", "--profile", "1", "wheelBase.qFactor=0.5", "--save"}
        << QStringList{"WriteRecords 1 {\"wheelBase\":{\"qFactor\":0.5}} true 2000"};
    QTest::newRow("set hardware") << QStringList{"--json", "set", "hardware", "motor.PPR=2048",
                                                 "--save"}
                                  << QStringList{
                                         "WriteRecords 0 {\"motor\":{\"PPR\":2048}} true 2000"};
}

void TestBusClient::commandsThroughTheWindowPrintWhatADirectRunPrints() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expectedCalls);
    seedSimulatedBase();
    // Profile 4 is the active one, in the direct run's settings and in the window alike.
    fixture->writeSettings("[Profiles]\r\nActiveProfile=3\r\n");
    QVERIFY(startStandIn({QStringLiteral("--active"), QStringLiteral("4")}));

    // --direct: the companion's own simulated base; the window is not asked at all.
    const Run direct = fixture->run(QStringList{"--simulate", "--direct"} + arguments);
    QCOMPARE(direct.code, 0);
    // An empty log proves that --direct never used the bus, even with a window present.
    QCOMPARE(calls(), QStringList{});
    // Taken after the direct run, which may store settings of its own (a load does), so the
    // comparison below checks only the window run.
    const QString settingsBefore = fixture->settingsText();

    const Run window = fixture->run(QStringList{"--simulate"} + arguments);
    QVERIFY2(window.err.isEmpty(), qPrintable(window.err));
    QCOMPARE(window.code, 0);
    // The two outputs must match exactly, in text and in --json form alike.
    QCOMPARE(window.out, direct.out);
    QCOMPARE(calls(), QStringList{"Status"} + expectedCalls);
    // The window keeps its settings itself.
    QCOMPARE(fixture->settingsText(), settingsBefore);
}

void TestBusClient::backupIsWrittenByTheCompanionAndRestoreSendsTheCheckedFile() {
    seedSimulatedBase();
    QVERIFY(startStandIn());
    const QString directFile = fixture->folder.filePath(QStringLiteral("direct.json"));
    const QString windowFile = fixture->folder.filePath(QStringLiteral("window.json"));
    const Run direct = fixture->run({"--simulate", "--direct", "backup", directFile});
    QCOMPARE(direct.code, 0);
    const Run window = fixture->run({"--simulate", "backup", windowFile});
    QCOMPARE(window.code, 0);
    // The printed text names the file that was written, so the direct output is compared with its
    // path swapped for the window run's path.
    QCOMPARE(window.out, QString(direct.out).replace(directFile, windowFile));
    QCOMPARE(calls(), (QStringList{"Status", "Backup 2000"}));
    const files::BackupDocument written = files::readBackupFile(windowFile);
    const files::BackupDocument expected = files::readBackupFile(directFile);
    QCOMPARE(written.firmware, expected.firmware);
    QVERIFY(written.profiles == expected.profiles);
    QVERIFY(written.hardware == expected.hardware);
    QCOMPARE(static_cast<int>(written.profiles[1].wheelBase.steeringAngle), 630);  // not defaults

    // A restore sends the file's records once they have been checked.
    files::BackupDocument changed = written;
    // Changes both a profile and the hardware record, so the check below sees both kinds of record
    // carried in the Restore call.
    changed.profiles[4].wheelBase.steeringAngle = 1080;
    changed.hardware.motor.PPR = 1000;
    files::writeBackupFile(windowFile, changed);
    clearCalls();
    // The direct restore runs first and serves as the reference output. It makes no calls, so
    // afterwards the log holds only the window run's Status and Restore.
    const Run restoreDirect =
        fixture->run({"--simulate", "--direct", "--json", "restore", windowFile, "--yes"});
    QCOMPARE(restoreDirect.code, 0);
    const Run restore = fixture->run({"--simulate", "--json", "restore", windowFile, "--yes"});
    QCOMPARE(restore.code, 0);
    QCOMPARE(restore.out, restoreDirect.out);
    const QStringList log = calls();
    QCOMPARE(log.size(), 2);
    QVERIFY(log[1].startsWith(QStringLiteral("Restore {")) && log[1].endsWith(" 2000"));
    // Cuts "Restore " (8 characters) from the front and " 2000" (5 characters) from the end,
    // leaving only the JSON the window was sent; a 100-character entry gives mid(8, 87).
    const QString sent = log[1].mid(8, log[1].size() - 8 - 5);
    const files::BackupDocument restored =
        files::parseBackup(sent.toUtf8(), QStringLiteral("the call"));
    QVERIFY(restored.profiles == changed.profiles);
    QVERIFY(restored.hardware == changed.hardware);

    // A file with a fault is refused before the window is asked.
    clearCalls();
    QFile bad(windowFile);
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An empty JSON object is a file with a fault. It gives exit code 2, and not even Status is
    // called, so the file is checked before the bus is used.
    bad.write("{}");
    bad.close();
    const Run refused = fixture->run({"--simulate", "restore", windowFile, "--yes"});
    QCOMPARE(refused.code, 2);
    QCOMPARE(calls(), QStringList{});
}

void TestBusClient::errorsOfTheWindowBecomeExitCodes_data() {
    QTest::addColumn<QStringList>("standIn");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asked");  // whether the load reached the window

    QTest::newRow("busy") << QStringList{"--error", errorOf("Busy")} << 1
                          << "stand-in refuses LoadProfile" << true;
    QTest::newRow("timed out") << QStringList{"--error", errorOf("TimedOut")} << 1
                               << "stand-in refuses LoadProfile" << true;
    QTest::newRow("refused") << QStringList{"--error", errorOf("Refused")} << 1
                             << "stand-in refuses LoadProfile" << true;
    QTest::newRow("closing") << QStringList{"--error", errorOf("Closing")} << 1
                             << "stand-in refuses LoadProfile" << true;
    QTest::newRow("no device") << QStringList{"--error", errorOf("NoDevice")} << 3
                               << "stand-in refuses LoadProfile" << true;
    QTest::newRow("not accessible") << QStringList{"--error", errorOf("NotAccessible")} << 4
                                    << "stand-in refuses LoadProfile" << true;
    QTest::newRow("in use") << QStringList{"--error", errorOf("InUse")} << 5
                            << "stand-in refuses LoadProfile" << true;
    QTest::newRow("invalid argument") << QStringList{"--error", errorOf("InvalidArgument")} << 2
                                      << "stand-in refuses LoadProfile" << true;
    // An error name outside the window's interface still gives 1. The message then adds what
    // failed and, in brackets, the error's name.
    QTest::newRow("an error of another interface")
        << QStringList{"--error", "org.freedesktop.DBus.Error.AccessDenied"} << 1
        << "the window did not carry out the load of Profile 3: stand-in refuses LoadProfile "
           "(org.freedesktop.DBus.Error.AccessDenied)"
        << true;
    // These rows make the first Status fail, so the load is never sent and the log holds only
    // Status.
    QTest::newRow("status: none found")
        << QStringList{"--not-found"} << 3 << "no wheel base found" << false;
    QTest::newRow("status: not accessible")
        << QStringList{"--not-accessible"} << 4
        << "the wheel base Karvo Simulated Wheel Base (sim:wheel-1) cannot be opened" << false;
    QTest::newRow("status: held by another program")
        << QStringList{"--held-by", "karvo-wheel (pid 42)"} << 5
        << "the wheel base is in use by karvo-wheel (pid 42)" << false;
}

void TestBusClient::errorsOfTheWindowBecomeExitCodes() {
    QFETCH(QStringList, standIn);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, asked);
    QVERIFY(startStandIn(standIn));
    const Run run = fixture->run({"--simulate", "profile", "load", "3"});
    QCOMPARE(run.code, code);
    // A failure prints nothing on stdout and exactly one line on stderr, starting with the program
    // name and then the message.
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(QStringLiteral("karvo-wheel: ") + message), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
    QStringList expected{"Status"};
    if (asked)
        expected << "LoadProfile 3 2000";
    QCOMPARE(calls(), expected);
    // Nothing was stored by the companion: the settings are the window's.
    QCOMPARE(fixture->settingsText(), QString());
}

void TestBusClient::answersThatAreNotValidFailAndWriteNoFile() {
    QVERIFY(startStandIn({QStringLiteral("--bad-answers")}));
    const Run show = fixture->run({"--simulate", "show", "--profile", "2"});
    QCOMPARE(show.code, 1);
    QVERIFY(show.out.isEmpty());
    QVERIFY2(show.err.startsWith(QStringLiteral(
                 "karvo-wheel: the window answered the read of Profile 2 with a record that is "
                 "not valid: wheelBase.")),
             qPrintable(show.err));

    const QString file = fixture->folder.filePath(QStringLiteral("backup.json"));
    // The same bad answers in a backup end the run before the file is created.
    const Run backup = fixture->run({"--simulate", "backup", file});
    QCOMPARE(backup.code, 1);
    QVERIFY2(backup.err.endsWith(QStringLiteral("; no backup file was written.\n")),
             qPrintable(backup.err));
    QVERIFY(!QFileInfo::exists(file));
    // The log keeps both runs: each asks Status first, then makes its own call.
    QCOMPARE(calls(), (QStringList{"Status", "ReadRecords 2 2000", "Status", "Backup 2000"}));
}

void TestBusClient::firmwareVersionNotYetKnownIsAwaitedWithinTheTimeout() {
    QVERIFY(startStandIn({QStringLiteral("--no-firmware")}));
    // With --timeout 400 the whole wait for a firmware version ends after 400 ms, and the message
    // gives that figure.
    const Run run = fixture->run({"--simulate", "--timeout", "400", "status"});
    QCOMPARE(run.code, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QStringLiteral("karvo-wheel: the wheel base did not answer the firmware "
                                     "request within 400 ms (asked the window)\n"));
    // The status is asked again until the deadline, and nothing else.
    const QStringList log = calls();
    // At least three Status calls show that the status was asked again, not just once. The exact
    // count depends on timing, so only the lower bound is fixed.
    QVERIFY2(log.size() >= 3, qPrintable(log.join(u',')));
    QCOMPARE(log, QStringList(log.size(), QStringLiteral("Status")));
    // An elapsed time of at least 400 ms shows that the run waited out the deadline instead of
    // failing at the first answer that had no version.
    QVERIFY(run.elapsedMs >= 400);
}

void TestBusClient::withoutTheWindowOfTheModeTheCommandRunsDirectly_data() {
    QTest::addColumn<QStringList>("standIn");    // empty: none runs
    QTest::addColumn<QByteArray>("busAddress");  // empty: as dbus-run-session set it
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no window on the bus") << QStringList{} << QByteArray() << QStringList{};
    // A window registered under the real base's name does not serve a --simulate run.
    QTest::newRow("only the real base's window")
        << QStringList{"--name", bus::serviceName(false)} << QByteArray() << QStringList{};
    QTest::newRow("no session bus") << QStringList{"--name", bus::serviceName(true)}
                                    << QByteArray("unix:path=/nonexistent") << QStringList{};
    // Even with the right window present, --trace makes the companion use its own connection to
    // the base. The relative file name lands in the fixture's folder because the test moves into
    // it.
    QTest::newRow("a trace is the companion's own wire")
        << QStringList{"--name", bus::serviceName(true)} << QByteArray()
        << QStringList{"--trace", "wire.trace"};
}

void TestBusClient::withoutTheWindowOfTheModeTheCommandRunsDirectly() {
    QFETCH(QStringList, standIn);
    QFETCH(QByteArray, busAddress);
    QFETCH(QStringList, arguments);
    if (!standIn.isEmpty())
        QVERIFY(startStandIn(standIn));
    // Kept so it can be put back, because the environment is shared by every later test in this
    // process.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!busAddress.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress);
    const QString folderBefore = QDir::currentPath();
    // Running from the fixture's folder keeps a relative --trace file inside the fixture.
    QDir::setCurrent(fixture->folder.path());
    const Run run =
        fixture->run(QStringList{"--simulate"} + arguments + QStringList{"profile", "load", "3"});
    // The folder and the bus address are restored before any QCOMPARE, because a failing compare
    // returns from the function at once and would leave them changed for later tests.
    QDir::setCurrent(folderBefore);
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QCOMPARE(run.code, 0);
    QCOMPARE(
        run.out,
        QStringLiteral("Profile 3 loaded (slot 8) and applied; it is the active profile now.\n"));
    QCOMPARE(calls(), QStringList{});
    // The direct run stores the active profile itself.
    QVERIFY2(fixture->settingsText().contains(QStringLiteral("ActiveProfile=2")),
             qPrintable(fixture->settingsText()));
}

void TestBusClient::sessionBusAddressFallsBackToTheRuntimeFolder() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString folder = fixture->folder.filePath(QStringLiteral("run time"));
    QVERIFY(QDir().mkpath(folder));
    // With the variable unset and no bus file yet, the first call must give an empty address.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
    const QString none = BusWheelAccess::sessionBusAddress();
    // An ordinary empty file named bus is enough to make the fallback answer.
    QFile socket(folder + QStringLiteral("/bus"));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();
    const QString fallback = BusWheelAccess::sessionBusAddress();
    // A set variable takes precedence over the folder's bus file, which still exists here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/given");
    const QString given = BusWheelAccess::sessionBusAddress();
    // Both variables are put back before the compares below, which may return early.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", runtime);

    QCOMPARE(none, QString());
    // Spaces in the path are written as %20: a folder ".../run time" gives
    // "unix:path=.../run%20time/bus".
    QCOMPARE(fallback, QStringLiteral("unix:path=") +
                           QString(folder).replace(QStringLiteral(" "), QStringLiteral("%20")) +
                           QStringLiteral("/bus"));
    QCOMPARE(given, QStringLiteral("unix:path=/given"));
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, which gives QProcess and the D-Bus
// connection an event loop without a GUI.
QTEST_GUILESS_MAIN(TestBusClient)
#include "tst_busclient.moc"
