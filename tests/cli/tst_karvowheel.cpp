// karvo-wheel run in-process against the simulated wheel base: every command at the wire (the
// trace) and in its output, the exit codes, and a base that never answers.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <limits>

#include "BaseEditorRoundTrip.h"
#include "CliFixture.h"
#include "CommandPacket.h"
#include "CompanionLocations.h"
#include "FirmwareStateFile.h"
#include "LinuxHidBackend.h"
#include "ProfileFile.h"
#include "SimulatedHidBackend.h"
#include "SimulatedWheelBase.h"
#include "UserLocations.h"
#include "WireTrace.h"

using namespace karvo;
using namespace karvo::clitest;

namespace {

// Formats the bytes as a sent line of the wire trace, then drops its first two characters (the '>'
// mark and what follows it). The result then compares equal to the lines that traced('>') returns.
QString hex(const std::vector<quint8>& bytes) {
    return QString::fromLatin1(
        WireTrace::formatLine('>', ByteView(bytes.data(), bytes.size())).mid(2));
}

// The whole output report of a packet, as the trace shows it.
QString reportHex(const TCommandPacket& packet) {
    return hex(transmitBuffer(packet, WheelBaseFirmware::kOutputReportLength));
}

// When the text is not a JSON object, this logs a warning showing the text and returns an empty
// object. The callers' value() checks then fail on the missing fields instead of reading garbage.
QJsonObject parseObject(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning("not a JSON object: %s", qPrintable(text));
        return {};
    }
    return document.object();
}

// A profile the editors change on the way back: an angle beyond the slider, gains that are no
// whole percent, a Q factor with more than four decimals.
ProfileRecords unusualProfile() {
    ProfileRecords profile = defaultProfileRecords();
    profile.wheelBase.steeringAngle = 2000;
    profile.wheelBase.totalForceGain = 1999;
    profile.wheelBase.sineGain = 12345;
    profile.wheelBase.qFactor = 0.123456f;
    profile.wheelBase.minForce = 777;
    profile.userEffect.damperGain = 4321;
    profile.userEffect.springForce = 30000;
    profile.userEffect.enableInertia = false;
    return profile;
}

// profileIndex is zero-based (0 is Profile 1), and every other profile keeps defaultFlashImage's
// records. The simulated base starts from this state file, so it must be written before the
// command runs, and its folder is made first.
void seedFlash(int profileIndex, const ProfileRecords& profile) {
    FlashImage image = defaultFlashImage();
    image.profiles[static_cast<size_t>(profileIndex)] = profile;
    QDir().mkpath(QFileInfo(simulatedStateFilePath()).absolutePath());
    QString error;
    QVERIFY2(FirmwareStateFile::write(simulatedStateFilePath(), image, &error), qPrintable(error));
}

// Simulated leaves the fixture's own backend in place. None is a simulated backend with nothing
// plugged in, since it takes makeBackend's default branch. The others build the device their
// exitCodes row needs.
enum class Device { Simulated, None, OtherDevice, Denied, Silent, FailingWrite };

// A wheel base whose every write fails, as a node that went away under the program would.
class FailingWriteBackend : public HidBackend {
public:
    // Every write fails with an I/O error text, and every read or wait times out without data. A
    // command therefore gets past opening the device and fails at its first send.
    class Channel : public HidChannel {
    public:
        bool write(const quint8*, int, QString* error) override {
            *error = QStringLiteral("Input/output error");
            return false;
        }
        ReadResult read(quint8*, int, int, int* bytesRead) override {
            *bytesRead = 0;
            return ReadResult::Timeout;
        }
        ReadResult waitForInput(int) override { return ReadResult::Timeout; }
    };
    // Reports exactly one device, with vendor ID 0x9999, the ID the "another HID device" row names
    // and the Silent device is found by. The command therefore selects and opens this one.
    QList<HidDeviceInfo> scan() override {
        HidDeviceInfo info;
        info.path = QStringLiteral("/dev/hidraw7");
        info.instanceId = info.path;
        info.vendorId = 0x9999;
        info.productName = QStringLiteral("Failing wheel base");
        info.inputReportLength = 64;
        info.outputReportLength = 64;
        return {info};
    }
    // Opening succeeds for any path.
    std::unique_ptr<HidChannel> open(const QString&, QString*) override {
        return std::make_unique<Channel>();
    }
};

// A wheel base at a plain file that stands in for its node, locked through the Linux backend
// like a hidraw node; it counts the opens for reading and writing. Its channel never answers.
class StandInNodeBackend : public LinuxHidBackend {
public:
    // The open counter is shared with the test, so the test can still read it after the fixture
    // has built and dropped the backend through its factory.
    StandInNodeBackend(QString path, std::shared_ptr<int> opens)
        : path_(std::move(path)), opens_(std::move(opens)) {}
    // The device path is the plain file path_. The locking inherited from LinuxHidBackend
    // therefore acts on that file, which another LinuxHidBackend can lock first.
    QList<HidDeviceInfo> scan() override {
        HidDeviceInfo info;
        info.path = path_;
        info.instanceId = path_;
        info.vendorId = 0x9999;
        info.productName = QStringLiteral("Stand-in wheel base");
        info.inputReportLength = 64;
        info.outputReportLength = 64;
        return {info};
    }
    // The count is raised before the channel is returned, so it tells whether a command got as far
    // as opening. The channel is the failing one, so no command succeeds against it.
    std::unique_ptr<HidChannel> open(const QString&, QString*) override {
        ++*opens_;
        return std::make_unique<FailingWriteBackend::Channel>();
    }

private:
    QString path_;
    std::shared_ptr<int> opens_;
};

std::unique_ptr<HidBackend> makeBackend(Device device) {
    if (device == Device::FailingWrite)
        return std::make_unique<FailingWriteBackend>();
    // Every device but FailingWrite starts from a simulated backend with notifications off; None
    // and Simulated plug in nothing here.
    auto backend = std::make_unique<SimulatedHidBackend>();
    backend->setNotifications(false);
    switch (device) {
        case Device::OtherDevice:
            backend->plugDevice(0x046D, QStringLiteral("Keyboard"));
            break;
        case Device::Denied:
            // plugWheelBase returns the plugged wheel base, which is then marked as refusing
            // access.
            backend->setAccessDenied(backend->plugWheelBase(), true);
            break;
        case Device::Silent:
            // Found by its vendor ID, but it never sends a report.
            backend->plugDevice(0x9999, QStringLiteral("Silent wheel base"));
            break;
        default:
            break;
    }
    return backend;
}

}  // namespace

// Registers Device with the meta-type system, so it can be a column type in exitCodes_data.
Q_DECLARE_METATYPE(Device)

class TestKarvoWheel : public QObject {
    Q_OBJECT

private slots:
    // Each test function, and each data row, gets a fresh fixture with its own folder, which
    // cleanup destroys.
    void init() { fixture = std::make_unique<CliFixture>(); }
    void cleanup() { fixture.reset(); }

    void fixtureRunsStatusAgainstTheSimulatedBase();
    void statusAsksForTheFirmwareVersion();
    void verboseShowsTheLogLinesOnStderr();
    void companionFindsTheWindowBesideIt_data();
    void companionFindsTheWindowBesideIt();
    void profileLoadSendsTheLoadButtonsPacketsThenReapplies_data();
    void profileLoadSendsTheLoadButtonsPacketsThenReapplies();
    void profileSaveWritesTheSlotBackAndStoresIt();
    void profileLoadWhoseReapplyFailsWritesNothing();
    void profileSaveRefusedByTheBaseFails();
    void wheelActionsAddressTheNamedOrActiveProfile_data();
    void wheelActionsAddressTheNamedOrActiveProfile();
    void monitorPrintsJsonLinesOfTheStreamedRecords();
    void monitorPrintsATable();
    void helpTexts_data();
    void helpTexts();
    void exitCodes_data();
    void exitCodes();
    void languageChangesTheTextsButNotTheJson();
    void wheelBaseHeldByAnotherProgram_data();
    void wheelBaseHeldByAnotherProgram();
    void silentBaseEndsEveryWaitingCommandWithinItsTimeout_data();
    void silentBaseEndsEveryWaitingCommandWithinItsTimeout();
    void simulatedCopyLeavesTheRealCopysSettingsAlone();
    void oldSimulatedStateIsMovedOnce();

private:
    // HOME is a folder of the test's own and no XDG variable is set, as for a user who never set
    // one; the fixture's folders come back afterwards.
    void useTemporaryHome();
    std::unique_ptr<CliFixture> fixture;
};

void TestKarvoWheel::useTemporaryHome() {
    const QString home = fixture->folder.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    // The XDG variables are set to empty values rather than left as the fixture had them.
    fixture->setEnvironment("HOME", home);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        fixture->setEnvironment(variable, {});
}

void TestKarvoWheel::fixtureRunsStatusAgainstTheSimulatedBase() {
    const Run run = fixture->run({QStringLiteral("--simulate"), QStringLiteral("status")});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains(QStringLiteral("Firmware: 1.2.0.7")), qPrintable(run.out));
    QVERIFY(run.err.isEmpty());
}

void TestKarvoWheel::statusAsksForTheFirmwareVersion() {
    const Run run = fixture->runTraced({QStringLiteral("--json"), QStringLiteral("status")});
    QCOMPARE(run.code, 0);
    const QJsonObject status = parseObject(run.out);
    QCOMPARE(status.value("link").toString(), QStringLiteral("Connected"));
    QCOMPARE(status.value("device").toString(), QStringLiteral("sim:wheel-1"));
    QCOMPARE(status.value("productName").toString(), QStringLiteral("Karvo Simulated Wheel Base"));
    QCOMPARE(status.value("firmwareVersion").toString(), QStringLiteral("1.2.0.7"));
    const QStringList sent = fixture->traced('>');
    // Exactly two reports go out: the firmware-version read request, then an acknowledgement on
    // slot 6. Slot 6 is Profile 1's, since no active profile is stored.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0], reportHex(readRequestPacket(11, RecordType::FirmwareVersion, 255, 224)));
    QCOMPARE(sent[1], reportHex(ackPacket(6, 224)));  // the active profile's slot
}

void TestKarvoWheel::verboseShowsTheLogLinesOnStderr() {
    const QString folderBefore = QDir::currentPath();
    // The working folder is switched to the fixture's, so that a log file written relative to it
    // would land where the last check looks. It is switched back before any check, so a failing
    // check does not leave it changed.
    QDir::setCurrent(fixture->folder.path());
    const Run run = fixture->run(
        {QStringLiteral("--simulate"), QStringLiteral("status"), QStringLiteral("--verbose")});
    QDir::setCurrent(folderBefore);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.err.contains(QStringLiteral("] Device found and connected.\n")) &&
                 run.err.contains(QStringLiteral("] FW Version: 1.2.0.7\n")),
             qPrintable(run.err));
    // The companion keeps no log file: a script may run in any folder, a game's included.
    QVERIFY(!QFileInfo::exists(fixture->folder.filePath(QStringLiteral("application.log"))));
}

void TestKarvoWheel::companionFindsTheWindowBesideIt_data() {
    QTest::addColumn<QString>("window");  // relative to the companion's folder, empty for none
    QTest::addColumn<bool>("beside");     // whether the settings file is the window's own
    QTest::newRow("installed") << "../lib/karvo-wheel-config/KarvoWheelConfig" << true;
    QTest::newRow("build tree") << "../app/KarvoWheelConfig" << true;
    QTest::newRow("neither") << "" << false;
}

void TestKarvoWheel::companionFindsTheWindowBesideIt() {
    QFETCH(QString, window);
    QFETCH(bool, beside);
    const QString bin = fixture->folder.filePath(QStringLiteral("prefix/bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString companion = bin + QStringLiteral("/karvo-wheel");
    QString expectedWindow;
    if (!window.isEmpty()) {
        // cleanPath resolves the "..": prefix/bin plus
        // "../lib/karvo-wheel-config/KarvoWheelConfig" gives
        // prefix/lib/karvo-wheel-config/KarvoWheelConfig.
        expectedWindow = QDir::cleanPath(bin + u'/' + window);
        QVERIFY(QDir().mkpath(QFileInfo(expectedWindow).absolutePath()));
        QFile file(expectedWindow);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The file needs the owner's execute bit to count as the window's program; an empty file
        // is enough.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    QCOMPARE(windowExecutableBeside(companion), expectedWindow);
    const QString settings = companionSettingsPath(companion);
    // When the window is found, its settings file is the window's path with ".ini" appended.
    // Otherwise the settings fall back to KarvoWheelConfig.ini in the fixture's configuration
    // folder.
    if (beside)
        QCOMPARE(settings, expectedWindow + QStringLiteral(".ini"));
    else
        QCOMPARE(settings, fixture->folder.filePath(
                               QStringLiteral("config/karvo-wheel-config/KarvoWheelConfig.ini")));
}

void TestKarvoWheel::profileLoadSendsTheLoadButtonsPacketsThenReapplies_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("Profile 1") << 1;
    QTest::newRow("Profile 3") << 3;
    QTest::newRow("Profile 5") << 5;
}

void TestKarvoWheel::profileLoadSendsTheLoadButtonsPacketsThenReapplies() {
    QFETCH(int, number);
    // Profiles are numbered 1 to 5 on the command line and 0 to 4 inside. profileSlot turns the
    // index into the wire slot: Profile 3 is index 2, which the other tests' data puts on slot 8.
    const int index = number - 1;
    const quint8 slot = profileSlot(index);
    const ProfileRecords stored = unusualProfile();
    // The unusual records are seeded so that the editors' changes show up in the written packets.
    seedFlash(index, stored);

    const Run run = fixture->runTraced({QStringLiteral("--json"), QStringLiteral("profile"),
                                        QStringLiteral("load"), QString::number(number)});
    QCOMPARE(run.code, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject result = parseObject(run.out);
    QCOMPARE(result.value("profile").toInt(), number);
    // The JSON reports both the profile number as given and its wire slot.
    QCOMPARE(result.value("slot").toInt(), slot);

    const QStringList sent = fixture->traced('>');
    QCOMPARE(sent.size(), 4 + 4 + 2);  // load, three reads, four acks, two writes
    QCOMPARE(sent[0], reportHex(loadPacket(slot)));
    // The three reads follow the load directly, in this order, each on the loaded slot.
    QCOMPARE(sent[1], reportHex(readRequestPacket(slot, RecordType::WheelBaseConfig, 0, 227)));
    QCOMPARE(sent[2], reportHex(readRequestPacket(slot, RecordType::UserEffectConfig, 3, 228)));
    QCOMPARE(sent[3], reportHex(readRequestPacket(slot, RecordType::Telemetry, 4, 229)));
    // The re-apply comes after the last of the three answers, as the editors would send it.
    QVERIFY(sent.indexOf(reportHex(ackPacket(slot, 227))) < 8);
    QVERIFY(sent.indexOf(reportHex(ackPacket(slot, 228))) < 8);
    QVERIFY(sent.indexOf(reportHex(ackPacket(slot, 229))) < 8);
    // The written values are the stored ones after passing through the window's editors with the
    // current locale.
    QCOMPARE(sent[8], reportHex(wheelBaseWritePacket(
                          slot, wheelBaseThroughEditors(stored.wheelBase, QLocale()))));
    QCOMPARE(sent[9],
             reportHex(userEffectWritePacket(slot, userEffectThroughEditors(stored.userEffect))));
    // Shows that the editors really changed the unusual wheel-base record, so the check above
    // cannot pass by sending the stored values unchanged.
    QVERIFY(sent[8] != reportHex(wheelBaseWritePacket(slot, stored.wheelBase)));

    // The window starts with the same profile next time.
    QVERIFY2(fixture->settingsText().contains(
                 QStringLiteral("[Profiles]\r\nActiveProfile=%1\r\n").arg(index)),
             qPrintable(fixture->settingsText()));
}

void TestKarvoWheel::profileSaveWritesTheSlotBackAndStoresIt() {
    const ProfileRecords stored = unusualProfile();
    // Index 1 is Profile 2, which the command saves on slot 7.
    seedFlash(1, stored);
    const Run run = fixture->runTraced(
        {QStringLiteral("profile"), QStringLiteral("save"), QStringLiteral("2")});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, QStringLiteral("Profile 2 saved (slot 7).\n"));

    const TWheelBaseConfig wheelBase = wheelBaseThroughEditors(stored.wheelBase, QLocale());
    const TUserEffectConfig userEffect = userEffectThroughEditors(stored.userEffect);
    const QStringList sent = fixture->traced('>');
    QCOMPARE(sent.size(), 2 + 2 + 2 + 1 + 1);  // two reads, two acks, two writes, save, ack
    QCOMPARE(sent[0], reportHex(readRequestPacket(7, RecordType::WheelBaseConfig, 0, 227)));
    // One read at a time: the second after the first's answer was acknowledged.
    QCOMPARE(sent[2], reportHex(readRequestPacket(7, RecordType::UserEffectConfig, 3, 228)));
    QCOMPARE(sent[4], reportHex(wheelBaseWritePacket(7, wheelBase)));
    QCOMPARE(sent[5], reportHex(userEffectWritePacket(7, userEffect)));
    QCOMPARE(sent[6], reportHex(savePacket(7)));
    // The save is followed by an acknowledgement on the same slot.
    QCOMPARE(sent[7], reportHex(ackPacket(7, 254)));

    // What the window's --simulate starts with from now on.
    QString error;
    const std::optional<FlashImage> flash =
        FirmwareStateFile::read(simulatedStateFilePath(), &error);
    // The simulated base's state file now holds the edited values for Profile 2, not the seeded
    // ones.
    QVERIFY2(flash, qPrintable(error));
    QCOMPARE(flash->profiles[1].wheelBase, wheelBase);
    QCOMPARE(flash->profiles[1].userEffect, userEffect);
    // Saving Profile 2 also stores it as the active profile, index 1.
    QVERIFY(fixture->settingsText().contains(QStringLiteral("ActiveProfile=1\r\n")));
}

void TestKarvoWheel::profileLoadWhoseReapplyFailsWritesNothing() {
    // A Q factor the editors cannot show as a number: the window's "Apply" fails, and so does
    // the companion's re-apply, before anything is written.
    ProfileRecords stored = defaultProfileRecords();
    stored.wheelBase.qFactor = std::numeric_limits<float>::quiet_NaN();
    seedFlash(0, stored);
    const Run run = fixture->runTraced(
        {QStringLiteral("profile"), QStringLiteral("load"), QStringLiteral("1")});
    // Exit code 1 and a single error line, with the reason after the colon.
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("karvo-wheel: cannot apply the profile: ")) &&
                 run.err.count(u'\n') == 1,
             qPrintable(run.err));
    // Each sent report is checked on its own, so a failure prints the hex of the report that
    // matched a forbidden start.
    for (const QString& sent : fixture->traced('>'))
        QVERIFY2(
            !sent.startsWith(QStringLiteral("14 38")) && !sent.startsWith(QStringLiteral("14 25")),
            qPrintable(sent));
}

void TestKarvoWheel::profileSaveRefusedByTheBaseFails() {
    // A folder where the state file belongs: the simulated base cannot keep what it saves and
    // says so in its answer.
    QVERIFY(QDir().mkpath(simulatedStateFilePath()));
    const Run run = fixture->run({QStringLiteral("--simulate"), QStringLiteral("profile"),
                                  QStringLiteral("save"), QStringLiteral("4")});
    // Exit 1 and nothing on stdout; the message names both Profile 4 and its slot 9.
    QCOMPARE(run.code, 1);
    QCOMPARE(run.err, QStringLiteral("karvo-wheel: the wheel base refused to save Profile 4 "
                                     "(slot 9)\n"));
    QVERIFY(run.out.isEmpty());
}

void TestKarvoWheel::wheelActionsAddressTheNamedOrActiveProfile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("slot");
    const QByteArray none;
    // ActiveProfile=2 stands for Profile 3. The trailing empty line is part of the bytes that must
    // come back unchanged at the end.
    const QByteArray third = "[Profiles]\r\nActiveProfile=2\r\n\r\n";
    // The slot is the profile number plus five. With nothing stored the active profile is Profile
    // 1, slot 6, and stored Profile 3 gives 8. --profile 5 gives 10 even though Profile 3 is
    // stored, and --profile=2 gives 7.
    QTest::newRow("calibrate, nothing stored")
        << QStringList{"calibrate"} << none << "calibrate" << 6;
    QTest::newRow("calibrate, Profile 3 stored")
        << QStringList{"calibrate"} << third << "calibrate" << 8;
    QTest::newRow("center --profile 5")
        << QStringList{"center", "--profile", "5"} << third << "center" << 10;
    QTest::newRow("center --profile=2")
        << QStringList{"center", "--profile=2"} << none << "center" << 7;
}

void TestKarvoWheel::wheelActionsAddressTheNamedOrActiveProfile() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, settings);
    QFETCH(QString, command);
    QFETCH(int, slot);
    // A row without settings writes nothing, so the final check expects the settings text to stay
    // empty.
    if (!settings.isEmpty())
        fixture->writeSettings(settings);
    const Run run = fixture->runTraced(QStringList{QStringLiteral("--json")} + arguments);
    QCOMPARE(run.code, 0);
    const QJsonObject result = parseObject(run.out);
    QCOMPARE(result.value("command").toString(), command);
    QCOMPARE(result.value("slot").toInt(), slot);
    const quint8 wireSlot = static_cast<quint8>(slot);
    const TCommandPacket expected =
        command == QLatin1String("calibrate") ? calibratePacket(wireSlot) : centrePacket(wireSlot);
    // The whole trace is exactly one report, the calibrate or centre packet for the slot, with no
    // reads or acknowledgements.
    QCOMPARE(fixture->traced('>'), QStringList{reportHex(expected)});
    // Only a load or a save changes the stored profile.
    QCOMPARE(fixture->settingsText().toLatin1(), settings);
}

void TestKarvoWheel::monitorPrintsJsonLinesOfTheStreamedRecords() {
    const Run run = fixture->run({QStringLiteral("--simulate"), QStringLiteral("--json"),
                                  QStringLiteral("monitor"), QStringLiteral("--seconds"),
                                  QStringLiteral("0.6")});
    QCOMPARE(run.code, 0);
    QSet<QString> records;
    // Each non-empty line must be a JSON object of its own, and 0.6 seconds must give at least
    // five of them.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 5);
    for (const QString& line : lines) {
        const QJsonObject object = parseObject(line);
        QVERIFY2(object.contains("record") && object.contains("elapsedMs"), qPrintable(line));
        records.insert(object.value("record").toString());
        if (object.value("record") == QLatin1String("encoderStats"))
            QVERIFY(object.value("currentPos").isDouble() && object.value("cpr").isDouble());
        if (object.value("record") == QLatin1String("ffbReport"))
            QVERIFY(object.value("totalForce").isDouble());
    }
    // All five record kinds must appear at least once within the run.
    for (const char* expected :
         {"encoderStats", "pwmStats", "calculatedParams", "ffbReport", "axes"})
        QVERIFY2(records.contains(QString::fromLatin1(expected)), expected);
}

void TestKarvoWheel::monitorPrintsATable() {
    const Run run = fixture->run(
        {QStringLiteral("--simulate"), QStringLiteral("monitor"), QStringLiteral("--seconds=0.4")});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains(QStringLiteral("encoderStats")) &&
                 run.out.contains(QStringLiteral(" currentPos=")) &&
                 run.out.contains(QStringLiteral(" totalForce=")),
             qPrintable(run.out));
    // With stdout going to a pipe, no escape sequences are written.
    QVERIFY(!run.out.contains(QStringLiteral("\x1b[")));  // no terminal codes into a pipe
    // The numbers of the window's Debug page: list entries, forces with two decimals.
    QVERIFY2(run.out.contains(QStringLiteral(" pwmFreq=\"16.8 kHz\"")) &&
                 run.out.contains(QStringLiteral(" totalForceGain=30.00")),
             qPrintable(run.out));
    const Run raw = fixture->run({QStringLiteral("--simulate"), QStringLiteral("monitor"),
                                  QStringLiteral("--raw"), QStringLiteral("--seconds=0.4")});
    QCOMPARE(raw.code, 0);
    // With --raw the same fields show the numbers as received: pwmFreq as the list index 0 shown
    // above as "16.8 kHz", and the gain as 30 instead of 30.00.
    QVERIFY2(raw.out.contains(QStringLiteral(" pwmFreq=0 ")) &&
                 raw.out.contains(QStringLiteral(" totalForceGain=30 ")),
             qPrintable(raw.out));
}

void TestKarvoWheel::helpTexts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << QStringList{"--help"} << "profile load N | profile save N";
    QTest::newRow("help monitor") << QStringList{"help", "monitor"} << "--seconds S";
    QTest::newRow("profile --help") << QStringList{"profile", "--help"} << "active profile";
    QTest::newRow("--version") << QStringList{"--version"} << "karvo-wheel ";
    QTest::newRow("--help: --direct")
        << QStringList{"--help"} << "--direct            send to the wheel base directly";
    QTest::newRow("--help: exit code 5")
        << QStringList{"--help"} << "5 another program holds the wheel base";
    // A command's own help in the language asked for (kept in the table, shown translated).
    QTest::newRow("--lang de ffb --help")
        << QStringList{"--lang", "de", "ffb", "--help"}
        << "Spielt jeden Effekttyp nacheinander und gibt jedes Urteil";
}

void TestKarvoWheel::helpTexts() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // Each text arrives on stdout with exit code 0 and nothing on stderr.
    const Run run = fixture->run(arguments);
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    QVERIFY(run.err.isEmpty());
}

void TestKarvoWheel::languageChangesTheTextsButNotTheJson() {
    // Human text in the language asked for, per call; the next call without --lang is English
    // again (the tests pin English).
    const Run german = fixture->run({"--lang", "de", "--help"});
    QCOMPARE(german.code, 0);
    QVERIFY2(german.out.contains(QStringLiteral("Befehle:")), qPrintable(german.out));
    QVERIFY(!german.out.contains(QStringLiteral("Commands:")));
    // An unknown command still exits with 2 when a language is given, and its message comes in
    // that language.
    const Run wrong = fixture->run({"--lang", "pl", "reboot"});
    QCOMPARE(wrong.code, 2);
    QVERIFY2(wrong.err.contains(QStringLiteral("nieznane polecenie 'reboot'")),
             qPrintable(wrong.err));
    // The language does not carry over from one run to the next.
    const Run english = fixture->run({"--help"});
    QVERIFY(english.out.contains(QStringLiteral("Commands:")));
    // The human lines of a command too.
    const Run games = fixture->run({"--lang", "de", "games", "list"});
    QCOMPARE(games.code, 0);
    QVERIFY2(games.out.contains(QStringLiteral("Standardprofil: keines\nKeine Spielregeln.")),
             qPrintable(games.out));

    // JSON is the same in every language.
    const Run jsonEnglish = fixture->run({"--json", "games", "list"});
    QCOMPARE(jsonEnglish.code, 0);
    QVERIFY(!jsonEnglish.out.isEmpty());
    for (const char* code : {"de", "fr", "es", "it", "pl", "pt_BR"}) {
        const Run json = fixture->run({"--lang", code, "--json", "games", "list"});
        QCOMPARE(json.code, 0);
        QCOMPARE(json.out, jsonEnglish.out);
    }
}

void TestKarvoWheel::exitCodes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Device>("device");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QByteArray none;
    // row is shorthand for QTest::newRow, returning the row so the columns can be streamed into
    // it.
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Exit codes across the rows: 0 done, 2 a usage fault, 3 no wheel base found, 4 access
    // refused, 5 held by another program (shown below), and 1 a failure while talking to the base.
    row("done") << QStringList{"--simulate", "calibrate"} << Device::Simulated << none << 0 << "";
    row("no command") << QStringList{} << Device::Simulated << none << 2 << "no command";
    row("unknown command") << QStringList{"reboot"} << Device::Simulated << none << 2
                           << "unknown command 'reboot'";
    row("profile 6") << QStringList{"profile", "load", "6"} << Device::Simulated << none << 2
                     << "'6' is not a profile number";
    row("profile x") << QStringList{"profile", "save", "x"} << Device::Simulated << none << 2
                     << "'x' is not a profile number";
    row("profile without N") << QStringList{"profile", "load"} << Device::Simulated << none << 2
                             << "needs a profile number";
    row("profile unknown action") << QStringList{"profile", "delete", "1"} << Device::Simulated
                                  << none << 2 << "unknown action 'delete'";
    row("--profile 0") << QStringList{"calibrate", "--profile", "0"} << Device::Simulated << none
                       << 2 << "'0' is not a profile number";
    row("--profile without N") << QStringList{"center", "--profile"} << Device::Simulated << none
                               << 2 << "--profile needs";
    row("extra argument") << QStringList{"status", "now"} << Device::Simulated << none << 2
                          << "unexpected argument 'now'";
    row("--timeout 0") << QStringList{"--timeout", "0", "status"} << Device::Simulated << none << 2
                       << "--timeout: '0'";
    row("--timeout without MS") << QStringList{"status", "--timeout"} << Device::Simulated << none
                                << 2 << "--timeout needs a value";
    row("--lang unknown") << QStringList{"--lang", "xx", "status"} << Device::Simulated << none << 2
                          << "--lang: unknown language 'xx' (use en, de, fr, es, it, pl, pt_BR)";
    row("--lang without CODE") << QStringList{"status", "--lang"} << Device::Simulated << none << 2
                               << "--lang needs a value";
    row("--trace without --simulate") << QStringList{"--trace", "t", "status"} << Device::Simulated
                                      << none << 2 << "--trace needs --simulate";
    // The trace's folder does not exist, so opening the trace fails, and this counts as a usage
    // fault with 2.
    row("trace cannot be written")
        << QStringList{"--simulate", "--trace", "/nonexistent-karvo/wire.trace", "status"}
        << Device::Simulated << none << 2 << "cannot open the wire trace /nonexistent-karvo/";
    row("--json=yes") << QStringList{"--json=yes", "status"} << Device::Simulated << none << 2
                      << "--json takes no value";
    row("--seconds -1") << QStringList{"monitor", "--seconds", "-1"} << Device::Simulated << none
                        << 2 << "'-1' is not a positive number";
    // A stored ActiveProfile of 9 lies beyond the five profiles; the message quotes the setting as
    // stored.
    row("stored profile out of range")
        << QStringList{"--simulate", "center"} << Device::Simulated
        << QByteArray("[Profiles]\r\nActiveProfile=9\r\n") << 2 << "ActiveProfile=9";
    row("no HID device") << QStringList{"status"} << Device::None << none << 3
                         << "no wheel base found";
    row("another HID device") << QStringList{"profile", "load", "1"} << Device::OtherDevice << none
                              << 3 << "vendor ID 0x9999";
    // The access-refused message names the rules file 70-karvo-wheel.rules.
    row("not accessible") << QStringList{"calibrate"} << Device::Denied << none << 4
                          << "70-karvo-wheel.rules";
    row("write fails") << QStringList{"calibrate"} << Device::FailingWrite << none << 1
                       << "[Calibrate]Failed to send data to device";
    row("no answer") << QStringList{"status"} << Device::Silent << none << 1
                     << "did not answer the firmware request";
}

void TestKarvoWheel::exitCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(Device, device);
    QFETCH(QByteArray, settings);
    QFETCH(int, code);
    QFETCH(QString, message);
    if (!settings.isEmpty())
        fixture->writeSettings(settings);
    if (device != Device::Simulated)
        fixture->useBackend([device] { return makeBackend(device); });
    // --timeout=300 goes first, as a global option, so the rows against the silent or failing base
    // end after 300 ms.
    const Run run = fixture->run(QStringList{QStringLiteral("--timeout=300")} + arguments);
    QCOMPARE(run.code, code);
    // A successful row only needs an empty stderr; its message column is empty.
    if (code == 0) {
        QVERIFY(run.err.isEmpty());
        return;
    }
    // One line on stderr naming the fault; nothing on stdout a pipe could take for data.
    QVERIFY2(run.err.startsWith(QStringLiteral("karvo-wheel: ")) && run.err.count(u'\n') == 1 &&
                 run.err.endsWith(u'\n') && run.err.contains(message),
             qPrintable(run.err));
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
}

void TestKarvoWheel::wheelBaseHeldByAnotherProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");
    QTest::newRow("status") << QStringList{"status"} << true;
    QTest::newRow("profile load") << QStringList{"profile", "load", "1"} << true;
    QTest::newRow("--direct calibrate") << QStringList{"--direct", "calibrate"} << true;
    QTest::newRow("--json center") << QStringList{"--json", "center"} << true;
    // The monitor sends nothing and shares the base: it opens it and waits for statistics.
    QTest::newRow("monitor") << QStringList{"monitor"} << false;
}

// Another direct user holds the lock on the node: the command opens nothing, names that program
// (this test, as the proc file system tells) and ends with exit code 5; once it lets go, the
// command gets through to the base.
void TestKarvoWheel::wheelBaseHeldByAnotherProgram() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    const QString node = fixture->folder.filePath(QStringLiteral("hidraw5"));
    {
        // An empty file stands in for the hidraw node; the block closes it before it is locked.
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Another LinuxHidBackend in this same process takes the lock, so the holder the command
    // reports is this test program and its pid.
    LinuxHidBackend otherUser;
    QString holder;
    auto lock = otherUser.lockDevice(node, &holder);
    QVERIFY(lock);
    auto opens = std::make_shared<int>(0);
    // The factory captures the node and the shared counter, so every backend the fixture builds
    // uses the same locked file and counts into the same integer.
    fixture->useBackend(
        [node, opens] { return std::make_unique<StandInNodeBackend>(node, opens); });

    const QStringList timed = QStringList{QStringLiteral("--timeout=300")} + arguments;
    const Run run = fixture->run(timed);
    if (refused) {
        QCOMPARE(run.code, 5);
        QCOMPARE(run.err, QStringLiteral("karvo-wheel: the wheel base is in use by %1 (pid %2)\n")
                              .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                              .arg(QCoreApplication::applicationPid()));
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        // Nothing was opened, so the lock is checked before the device is opened.
        QCOMPARE(*opens, 0);
    } else {
        // The monitor does not stop at the lock: it opens the node once, gets nothing from the
        // channel and ends with 1.
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("sent no statistics")), qPrintable(run.err));
        QCOMPARE(*opens, 1);
    }

    lock.reset();
    const Run after = fixture->run(timed);
    QCOMPARE(after.code, 1);  // through to the base, whose writes fail and which never answers
    QVERIFY2(!after.err.contains(QStringLiteral("in use")), qPrintable(after.err));
    // A refused command had opened nothing, so this run makes one open in all; the monitor had
    // opened once already, so two.
    QCOMPARE(*opens, refused ? 1 : 2);
}

void TestKarvoWheel::silentBaseEndsEveryWaitingCommandWithinItsTimeout_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("status") << QStringList{"status"};
    QTest::newRow("profile load") << QStringList{"profile", "load", "1"};
    QTest::newRow("profile save") << QStringList{"profile", "save", "5"};
    QTest::newRow("show") << QStringList{"show", "--profile", "2"};
    QTest::newRow("show hardware") << QStringList{"show", "hardware"};
    QTest::newRow("set") << QStringList{"set", "wheelBase.steeringAngle=540"};
    QTest::newRow("export") << QStringList{"export", "1", "never-written.json"};
    QTest::newRow("backup") << QStringList{"backup", "never-written.json"};
    QTest::newRow("import --save") << QStringList{"import", "@profile", "2", "--save"};
    QTest::newRow("restore") << QStringList{"restore", "@backup", "--yes"};
    QTest::newRow("monitor") << QStringList{"monitor"};
    QTest::newRow("monitor --seconds 30") << QStringList{"--json", "monitor", "--seconds", "30"};
}

void TestKarvoWheel::silentBaseEndsEveryWaitingCommandWithinItsTimeout() {
    QFETCH(QStringList, arguments);
    // Files for the commands that read one, written by this program's own writers.
    const QString profileFile = fixture->folder.filePath(QStringLiteral("profile.json"));
    const QString backupFile = fixture->folder.filePath(QStringLiteral("backup.json"));
    // Both files come from this program's own writers with default settings, so import and restore
    // accept them and go on to wait for the base.
    files::ProfileDocument profile;
    profile.created = QDateTime::currentDateTimeUtc();
    profile.settings = {defaultWheelBaseConfig(), defaultUserEffectConfig()};
    files::writeProfileFile(profileFile, profile);
    files::BackupDocument backup;
    backup.created = profile.created;
    // Every profile slot of the backup gets the same settings.
    backup.profiles.fill(profile.settings);
    backup.hardware = {defaultMotorConfig(), defaultJoystickConfig()};
    files::writeBackupFile(backupFile, backup);
    // The @profile and @backup placeholders in the rows are replaced by the real paths.
    arguments.replaceInStrings(QStringLiteral("@profile"), profileFile);
    arguments.replaceInStrings(QStringLiteral("@backup"), backupFile);

    fixture->useBackend([] { return makeBackend(Device::Silent); });
    const Run run =
        fixture->run(QStringList{QStringLiteral("--timeout"), QStringLiteral("400")} + arguments);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("within 400 ms")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // The time-out bounds the command (a coarse timer may end it a little early); the margin
    // only absorbs a slow, sanitized build.
    QVERIFY2(run.elapsedMs >= 300 && run.elapsedMs < 400 + 2500,
             qPrintable(QString::number(run.elapsedMs)));
}

QTEST_GUILESS_MAIN(TestKarvoWheel)
#include "tst_karvowheel.moc"

// Both copies' settings files resolved as the two programs do, for an installed tree under a
// temporary HOME: the simulated copy's `profile load` stores its active profile in its own file
// and leaves the real copy's as it was.
void TestKarvoWheel::simulatedCopyLeavesTheRealCopysSettingsAlone() {
    // With HOME temporary and no XDG variables, the state folder resolves to HOME/.local/state.
    useTemporaryHome();
    const QString home = QDir::homePath();
    const QString prefix = fixture->folder.filePath(QStringLiteral("usr"));
    const QString companion = prefix + QStringLiteral("/bin/karvo-wheel");
    const QString window = prefix + QStringLiteral("/lib/karvo-wheel-config/KarvoWheelConfig");
    QVERIFY(QDir().mkpath(QFileInfo(companion).absolutePath()));
    QVERIFY(QDir().mkpath(QFileInfo(window).absolutePath()));
    QFile program(window);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    // Owner read and execute make the empty file a program the companion finds beside it.
    QVERIFY(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const QString real = companionSettingsPath(companion);
    // The real copy's settings are the same file whether the window or the companion resolves
    // them. The simulated copy gets a file of its own under the state folder.
    QCOMPARE(settingsFilePath(window, false), real);
    const QString simulated = settingsFilePath(window, true);
    QCOMPARE(simulated, simulatedSettingsFilePath());
    QCOMPARE(
        simulated,
        home + QStringLiteral("/.local/state/karvo-wheel-config/simulated/KarvoWheelConfig.ini"));
    // The simulated base's state file lives in the same folder as the simulated copy's settings.
    QCOMPARE(QFileInfo(simulatedStateFilePath()).absolutePath(),
             QFileInfo(simulated).absolutePath());
    QVERIFY(real != simulated);

    const QByteArray realText = "[Profiles]\r\nActiveProfile=0\r\n\r\n";
    QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
    QFile realFile(real);
    QVERIFY(realFile.open(QIODevice::WriteOnly));
    realFile.write(realText);
    realFile.close();
    // Kept to show later that the real file was not even rewritten.
    const QDateTime realWritten = QFileInfo(real).lastModified();

    // Points the fixture at both files, so the companion run uses these two paths.
    fixture->environment.settingsPath = real;
    fixture->environment.simulatedSettingsPath = simulatedSettingsFilePath();
    const Run run = fixture->run({QStringLiteral("--simulate"), QStringLiteral("profile"),
                                  QStringLiteral("load"), QStringLiteral("4")});
    QCOMPARE(run.code, 0);

    QFile simulatedFile(simulated);
    QVERIFY(simulatedFile.open(QIODevice::ReadOnly));
    // Profile 4 is stored as index 3 in the simulated copy's file.
    QVERIFY(simulatedFile.readAll().contains("ActiveProfile=3\r\n"));
    QVERIFY(realFile.open(QIODevice::ReadOnly));
    QCOMPARE(realFile.readAll(), realText);
    // Same bytes and same modification time: the real file was left untouched.
    QCOMPARE(QFileInfo(real).lastModified(), realWritten);
}

// A simulated base's state left where older versions kept it (under the data folder) is moved to
// the simulated copy's folder at the next start, and its empty folders go.
void TestKarvoWheel::oldSimulatedStateIsMovedOnce() {
    useTemporaryHome();
    const QString home = QDir::homePath();
    const QString old = home + QStringLiteral(
                                   "/.local/share/Karvo/KarvoWheelConfig/"
                                   "simulated-wheel-base.state");
    // The old location is under the data folder, HOME/.local/share, because XDG_DATA_HOME is
    // empty.
    QCOMPARE(oldSimulatedStateFilePath(), old);
    FlashImage image = defaultFlashImage();
    image.profiles[2] = unusualProfile();
    QVERIFY(QDir().mkpath(QFileInfo(old).absolutePath()));
    QString error;
    QVERIFY2(FirmwareStateFile::write(old, image, &error), qPrintable(error));

    // Any start with --simulate is enough to move the old state.
    QCOMPARE(fixture->run({QStringLiteral("--simulate"), QStringLiteral("status")}).code, 0);
    QVERIFY(!QFileInfo::exists(old));
    // The emptied folders are removed all the way up to .local/share/Karvo, not only the file's
    // own folder.
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.local/share/Karvo")));
    QCOMPARE(simulatedStateFilePath(),
             home + QStringLiteral("/.local/state/karvo-wheel-config/simulated/wheel-base.state"));
    const std::optional<FlashImage> moved =
        FirmwareStateFile::read(simulatedStateFilePath(), &error);
    QVERIFY2(moved, qPrintable(error));
    // The moved state keeps the unusual records of Profile 3.
    QCOMPARE(moved->profiles[2].wheelBase, image.profiles[2].wheelBase);

    // Once: a newer state there is never replaced by an old one found later.
    image.profiles[2] = defaultProfileRecords();
    QVERIFY(QDir().mkpath(QFileInfo(old).absolutePath()));
    QVERIFY2(FirmwareStateFile::write(old, image, &error), qPrintable(error));
    // A second old state, now with defaults, is put in place. With a state already at the new
    // place, moveOldSimulatedState returns false and leaves the old file where it is.
    QVERIFY(!moveOldSimulatedState());
    QVERIFY(QFileInfo::exists(old));
    // The new state still holds the unusual records, not the defaults from the old file found
    // later.
    QCOMPARE(FirmwareStateFile::read(simulatedStateFilePath(), &error)->profiles[2].wheelBase,
             unusualProfile().wheelBase);
}
