#include <QSignalSpy>

#include "AppFixture.h"
#include "CommandChannel.h"
#include "CommandPacket.h"
#include "CommandPacketReader.h"
#include "DeviceTransfer.h"
#include "ProfileFile.h"

using namespace karvo;
using namespace karvo::files;
using karvo::test::AppFixture;

namespace {

// Distinct records for every slot, so that a record read from the wrong slot shows.
ProfileSettings slotSettings(quint8 slot, int variant) {
    ProfileSettings s{defaultWheelBaseConfig(), defaultUserEffectConfig()};
    s.wheelBase.steeringAngle = static_cast<quint16>(200 + 100 * (slot - 6) + variant);
    s.wheelBase.qFactor = 0.5f + static_cast<float>(slot) / 100.0f;
    s.userEffect.springGain = static_cast<quint16>(1000 * (slot - 5) + variant);
    s.userEffect.enableFriction = variant % 2 == 0;
    return s;
}

HardwareSettings hardwareSettings(int variant) {
    HardwareSettings h{defaultMotorConfig(), defaultJoystickConfig()};
    h.motor.Kp = 12.5f + static_cast<float>(variant);
    h.motor.PPR = 4096u + static_cast<quint32>(variant);
    h.joystick.xMin = -5000 - variant;
    return h;
}

// A packet sent straight to the base, as if by another program: answers are not requested by
// the window and so dropped by it.
void sendToBase(WheelBaseFirmware& firmware, const TCommandPacket& packet) {
    const std::vector<quint8> report =
        transmitBuffer(packet, WheelBaseFirmware::kOutputReportLength);
    firmware.receiveOutputReport(ByteView(report.data(), report.size()));
}

// Stores the given records in the base's flash, through its own save command.
void storeOnBase(WheelBaseFirmware& firmware, int variant) {
    for (quint8 slot = 6; slot <= 10; ++slot) {
        const ProfileSettings s = slotSettings(slot, variant);
        firmware.setWheelBaseConfig(slot, s.wheelBase);
        firmware.setUserEffectConfig(slot, s.userEffect);
        sendToBase(firmware, savePacket(slot));
    }
    const HardwareSettings h = hardwareSettings(variant);
    firmware.setMotorConfig(h.motor);
    firmware.setJoystickConfig(h.joystick);
    sendToBase(firmware, savePacket(kHardwareSlot));
}

// The non-acknowledgement packets the base received since the last clear, as
// "command/slot/request" texts.
QStringList commandsOnWire(const WheelBaseFirmware& firmware) {
    QStringList commands;
    for (const QByteArray& report : firmware.receivedReports()) {
        TCommandPacket packet;
        const ByteView bytes(reinterpret_cast<const quint8*>(report.constData()),
                             static_cast<std::size_t>(report.size()));
        if (!parseCommandPacket(bytes, &packet) || packet.command == Command::Acknowledge)
            continue;
        commands << QStringLiteral("%1/%2/%3")
                        .arg(packet.command)
                        .arg(packet.slot)
                        .arg(packet.requestId);
    }
    return commands;
}

struct Run {
    DeviceTransfer::Outcome outcome;
    QString message;
};

bool waitFinished(QSignalSpy& spy, Run* run) {
    if (!spy.wait(15000) && spy.isEmpty())
        return false;
    run->outcome = spy.first().at(0).value<DeviceTransfer::Outcome>();
    run->message = spy.first().at(1).toString();
    return true;
}

}  // namespace

class TestDeviceTransfer : public QObject {
    Q_OBJECT

private slots:
    void backupChangeRestoreBackup();
    void stoppedBackupLeavesNoFile_data();
    void stoppedBackupLeavesNoFile();
    void restoreReportsHowFarItGot();
    void unansweredRequestTimesOut();
    void valueOutOfRangeOnTheBase();
    void restoreThatDoesNotStickFails();
    void restoreOfValuesTheMotorMayNotTakeSendsNothing_data();
    void restoreOfValuesTheMotorMayNotTakeSendsNothing();
    void readsAndWritesOneSlot_data();
    void readsAndWritesOneSlot();
};

void TestDeviceTransfer::backupChangeRestoreBackup() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    WheelBaseFirmware& base = *app.firmware;
    storeOnBase(base, 0);
    // Applied to the running profile but not saved: the backup reads what slot 8 has stored.
    base.setWheelBaseConfig(8, slotSettings(8, 55).wheelBase);
    app.w().ui.basePage->cProfiles->setCurrentIndex(1);  // "Profile 2", slot 7
    app.w().ui.basePage->sMaxAngle->setValue(777);       // an unsaved edit in the window
    QTest::qWait(50);
    base.clearReceived();

    DeviceTransfer transfer(*app.w().channel, *app.w().reports, *app.w().link);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    QSignalSpy progress(&transfer, &DeviceTransfer::progress);
    const QString first = app.dir.filePath("first.json");
    QVERIFY(transfer.startBackup(first));
    QVERIFY(!transfer.startBackup(first));  // one at a time
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::Completed);
    QCOMPARE(run.message,
             "Backed up the five profiles and the hardware settings to " + first + ".");
    QCOMPARE(progress.size(), transfer.stepCount());

    // The packets, in order: firmware, each slot loaded and read, the hardware slot loaded and
    // read, the selected profile loaded again.
    QStringList expected{"0/11/224"};
    for (int slot = 6; slot <= 10; ++slot)
        expected << QStringLiteral("2/%1/254").arg(slot) << QStringLiteral("0/%1/227").arg(slot)
                 << QStringLiteral("0/%1/228").arg(slot);
    expected << "2/11/254"
             << "0/11/225"
             << "0/11/226"
             << "2/7/254";
    QCOMPARE(commandsOnWire(base), expected);

    const BackupDocument backup = readBackupFile(first);
    QCOMPARE(backup.firmware, "1.2.0.7");
    for (quint8 slot = 6; slot <= 10; ++slot)
        QVERIFY2(backup.profiles[slot - 6] == slotSettings(slot, 0),
                 qPrintable(QString::number(slot)));
    QVERIFY(backup.hardware == hardwareSettings(0));
    // The editors kept the unsaved edit; the base runs the selected profile as stored.
    QCOMPARE(app.w().ui.basePage->sMaxAngle->value(), 777);
    QCOMPARE(base.wheelBaseConfig(0), slotSettings(7, 0).wheelBase);

    // Change everything on the base, then restore.
    storeOnBase(base, 3);
    QTest::qWait(50);
    base.clearReceived();
    finished.clear();
    QVERIFY(transfer.startRestore(backup));
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::Completed);
    expected.clear();
    for (int slot = 6; slot <= 10; ++slot)
        expected << QStringLiteral("1/%1/0").arg(slot) << QStringLiteral("1/%1/0").arg(slot)
                 << QStringLiteral("3/%1/254").arg(slot);
    // The hardware records go out as the Hardware page's Apply sends them (the selected slot).
    expected << "1/7/0"
             << "1/7/0"
             << "3/11/254";
    // Every slot is read back as a backup reads it, then the selected profile loaded again.
    for (int slot = 6; slot <= 10; ++slot)
        expected << QStringLiteral("2/%1/254").arg(slot) << QStringLiteral("0/%1/227").arg(slot)
                 << QStringLiteral("0/%1/228").arg(slot);
    expected << "2/11/254"
             << "0/11/225"
             << "0/11/226"
             << "2/7/254"
             << "0/7/227"
             << "0/7/228";
    QCOMPARE(commandsOnWire(base), expected);
    QCOMPARE(transfer.restoredSlots(), (QList<quint8>{6, 7, 8, 9, 10}));
    QVERIFY(transfer.hardwareRestored());
    QVERIFY(transfer.loadedProfile() == slotSettings(7, 0));
    const FlashImage flash = base.flash();
    for (quint8 slot = 6; slot <= 10; ++slot) {
        QCOMPARE(flash.profiles[slot - 6].wheelBase, slotSettings(slot, 0).wheelBase);
        QCOMPARE(flash.profiles[slot - 6].userEffect, slotSettings(slot, 0).userEffect);
    }
    QCOMPARE(flash.hardware.motor, hardwareSettings(0).motor);
    QCOMPARE(flash.hardware.joystick, hardwareSettings(0).joystick);

    // A second backup reads the same records back.
    finished.clear();
    const QString second = app.dir.filePath("second.json");
    QVERIFY(transfer.startBackup(second));
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::Completed);
    const BackupDocument again = readBackupFile(second);
    QVERIFY(again.profiles == backup.profiles);
    QVERIFY(again.hardware == backup.hardware);
    QCOMPARE(app.w().ui.basePage->sMaxAngle->value(), 777);
    QVERIFY(app.boxes.isEmpty());
}

void TestDeviceTransfer::stoppedBackupLeavesNoFile_data() {
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<int>("atStep");
    QTest::newRow("cancel") << false << 5;
    QTest::newRow("unplugged") << true << 8;
}

// Stopped in the middle, a backup writes nothing, not even a temporary file, and the answers
// that were still on their way never reach the editors.
void TestDeviceTransfer::stoppedBackupLeavesNoFile() {
    QFETCH(bool, unplug);
    QFETCH(int, atStep);
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    app.w().ui.basePage->sMaxAngle->setValue(777);
    const QStringList filesBefore = QDir(app.dir.path()).entryList(QDir::Files);

    DeviceTransfer transfer(*app.w().channel, *app.w().reports, *app.w().link);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    connect(&transfer, &DeviceTransfer::progress, &transfer, [&](int done, int, const QString&) {
        if (done != atStep)
            return;
        if (unplug)
            app.sim->unplug(app.wheelPath);
        else
            transfer.cancel();
    });
    const QString path = app.dir.filePath("backup.json");
    QVERIFY(transfer.startBackup(path));
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome,
             unplug ? DeviceTransfer::Outcome::ConnectionLost : DeviceTransfer::Outcome::Cancelled);
    QCOMPARE(run.message, unplug
                              ? QStringLiteral("Reading profile 3 (slot 8): the wheel base is not "
                                               "connected; no backup file was written.")
                              : QStringLiteral("Backup cancelled; no backup file was written."));
    QTest::qWait(100);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(app.dir.path()).entryList(QDir::Files), filesBefore);
    QCOMPARE(app.w().ui.basePage->sMaxAngle->value(), 777);
    QCOMPARE(finished.size(), 1);
    if (!unplug) {
        // The last packet put the selected profile back in use, as stored.
        QCOMPARE(commandsOnWire(*app.firmware).last(), "2/6/254");
        QCOMPARE(app.firmware->wheelBaseConfig(0), app.firmware->flash().profiles[0].wheelBase);
    }
}

// A base that refuses a save stops the restore there, and the message says which slots were
// written and saved.
void TestDeviceTransfer::restoreReportsHowFarItGot() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    // A state file in a folder that does not exist: every save answers "not kept".
    app.firmware->setStateFile(app.dir.filePath("missing/flash.bin"));
    BackupDocument backup;
    for (quint8 slot = 6; slot <= 10; ++slot)
        backup.profiles[slot - 6] = slotSettings(slot, 1);
    backup.hardware = hardwareSettings(1);

    DeviceTransfer transfer(*app.w().channel, *app.w().reports, *app.w().link);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    QVERIFY(transfer.startRestore(backup));
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::DeviceRefused);
    QCOMPARE(run.message,
             QStringLiteral("Writing profile 1 (slot 6): the wheel base answered the save "
                            "of slot 6 with status 2; no profile slot was restored."));
    QVERIFY(transfer.restoredSlots().isEmpty());
}

// Answers that never reach the sequence end it after the time-out, without a file.
void TestDeviceTransfer::unansweredRequestTimesOut() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    // A report handler of its own that the device's reports never reach: the base answers, but
    // to the window's handler only.
    ReportHandler deaf(*app.w().channel, app.w(), *app.w().log);
    DeviceTransfer transfer(*app.w().channel, deaf, *app.w().link);
    transfer.setAnswerTimeout(200);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    const QString path = app.dir.filePath("backup.json");
    QVERIFY(transfer.startBackup(path));
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::TimedOut);
    QCOMPARE(run.message,
             QStringLiteral("Reading the firmware version: the wheel base did not answer "
                            "within 200 ms; no backup file was written."));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!transfer.isRunning());
}

// A base holding a value no file may carry gets no backup file, and the message names the field.
void TestDeviceTransfer::valueOutOfRangeOnTheBase() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    TMotorConfig motor = app.firmware->motorConfig();
    motor.pwmFreq = 12;
    app.firmware->setMotorConfig(motor);
    sendToBase(*app.firmware, savePacket(kHardwareSlot));
    QTest::qWait(50);

    DeviceTransfer transfer(*app.w().channel, *app.w().reports, *app.w().link);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    const QString path = app.dir.filePath("backup.json");
    QVERIFY(transfer.startBackup(path));
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::FileFailed);
    QCOMPARE(run.message, QStringLiteral("The wheel base holds a value a backup cannot keep: "
                                         "hardware.motor.pwmFreq: 12 is out of range (0 to 8); no "
                                         "backup file was written."));
    QVERIFY(!QFile::exists(path));
}

// A base that keeps other values than it was sent fails the restore, field by field; the slots
// that read back as written count as restored, and backup() holds what the base kept.
void TestDeviceTransfer::restoreThatDoesNotStickFails() {
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    // This firmware keeps slot 8's Q factor and the PPR its own way.
    app.firmware->setSaveHook([](quint8 slot, FlashImage& flash) {
        if (slot == 8)
            flash.profiles[2].wheelBase.qFactor = 0.5f;
        if (slot == kHardwareSlot)
            flash.hardware.motor.PPR = 2048;
    });
    BackupDocument backup;
    for (quint8 slot = 6; slot <= 10; ++slot)
        backup.profiles[slot - 6] = slotSettings(slot, 2);
    backup.hardware = hardwareSettings(2);

    DeviceTransfer transfer(*app.w().channel, *app.w().reports, *app.w().link);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    QVERIFY(transfer.startRestore(backup));
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::Mismatch);
    QCOMPARE(run.message,
             QStringLiteral("The wheel base kept other values than the backup holds: profile 3 "
                            "(slot 8) wheelBase.qFactor: 0.58 written, 0.5 kept; hardware "
                            "(slot 11) motor.PPR: 4098 written, 2048 kept."));
    QCOMPARE(transfer.restoredSlots(), (QList<quint8>{6, 7, 9, 10}));
    QVERIFY(!transfer.hardwareRestored());
    QCOMPARE(transfer.backup().profiles[2].wheelBase.qFactor, 0.5f);
    QCOMPARE(transfer.backup().hardware.motor.PPR, 2048u);
    // It still ends by loading the selected profile again.
    QCOMPARE(commandsOnWire(*app.firmware).mid(commandsOnWire(*app.firmware).size() - 3),
             (QStringList{"2/6/254", "0/6/227", "0/6/228"}));
}

void TestDeviceTransfer::restoreOfValuesTheMotorMayNotTakeSendsNothing_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("fault");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("Kp infinite") << 0 << inf
                                 << "hardware.motor.Kp: Infinity is out of range (0 "
                                    "to 1000)";
    QTest::newRow("Ki NaN") << 1 << nan << "hardware.motor.Ki: NaN is out of range (0 to 1000)";
    QTest::newRow("Kd far below") << 2 << -3.4e38f
                                  << "hardware.motor.Kd: -3.4e+38 is out of range (0 to 1000)";
    QTest::newRow("PPR 0") << 3 << 0.0f << "hardware.motor.PPR: 0 is out of range (1 to 1000000)";
    QTest::newRow("sample time 0")
        << 4 << 0.0f << "hardware.motor.sampleTime: 0 is out of range (1 to 1000)";
    QTest::newRow("q factor -infinite")
        << 5 << -inf << "profiles[3].wheelBase.qFactor: -Infinity is out of range (0.05 to 20)";
}

// A backup in memory (as a caller that skipped the file's checks would hand over) is held to the
// same ranges: nothing at all goes to the base.
void TestDeviceTransfer::restoreOfValuesTheMotorMayNotTakeSendsNothing() {
    QFETCH(int, field);
    QFETCH(float, value);
    QFETCH(QString, fault);
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    BackupDocument backup;
    for (quint8 slot = 6; slot <= 10; ++slot)
        backup.profiles[slot - 6] = slotSettings(slot, 1);
    backup.hardware = hardwareSettings(1);
    TMotorConfig& motor = backup.hardware.motor;
    switch (field) {
        case 0:
            motor.Kp = value;
            break;
        case 1:
            motor.Ki = value;
            break;
        case 2:
            motor.Kd = value;
            break;
        case 3:
            motor.PPR = static_cast<quint32>(value);
            break;
        case 4:
            motor.sampleTime = static_cast<quint32>(value);
            break;
        default:
            backup.profiles[3].wheelBase.qFactor = value;
            break;
    }
    QTest::qWait(50);
    app.firmware->clearReceived();
    const FlashImage before = app.firmware->flash();

    DeviceTransfer transfer(*app.w().channel, *app.w().reports, *app.w().link);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    QVERIFY(transfer.startRestore(backup));
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, DeviceTransfer::Outcome::InvalidValue);
    QCOMPARE(run.message, "The backup holds a value the wheel base may not take: " + fault +
                              "; nothing was sent.");
    QTest::qWait(50);
    QCOMPARE(commandsOnWire(*app.firmware), QStringList());
    QCOMPARE(app.firmware->flash(), before);
    QVERIFY(!transfer.isRunning());
}

void TestDeviceTransfer::readsAndWritesOneSlot_data() {
    using Outcome = DeviceTransfer::Outcome;
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("fault");    // what the write finds wrong with the records
    QTest::addColumn<bool>("refuse");      // the base cannot keep its flash
    QTest::addColumn<bool>("unanswered");  // no answer reaches the sequence
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");

    const QString nothing = QStringLiteral("nothing was written to the wheel base");
    // Neither loads a slot: no sequence ends by loading the selected profile (slot 6) again.
    QTest::newRow("read profile 2")
        << 2 << false << false << QString() << false << false << Outcome::Completed
        << QStringList{"0/7/227", "0/7/228"} << "Read profile 2 (slot 7)." << nothing;
    QTest::newRow("read hardware") << 0 << false << false << QString() << false << false
                                   << Outcome::Completed << QStringList{"0/11/225", "0/11/226"}
                                   << "Read the hardware settings (slot 11)." << nothing;
    QTest::newRow("write and save profile 3")
        << 3 << true << true << QString() << false << false << Outcome::Completed
        << QStringList{"0/8/227", "0/8/228", "1/8/0", "1/8/0", "3/8/254"}
        << "Wrote profile 3 (slot 8) and saved it."
        << "profile 3 (slot 8) written and saved";
    // The hardware records go out as the Hardware page's Apply sends them (the selected slot).
    QTest::newRow("write hardware, no save")
        << 0 << true << false << QString() << false << false << Outcome::Completed
        << QStringList{"0/11/225", "0/11/226", "1/6/0", "1/6/0"}
        << "Wrote the hardware settings (slot 11)."
        << "the hardware settings (slot 11) written";
    QTest::newRow("save refused")
        << 2 << true << true << QString() << true << false << Outcome::DeviceRefused
        << QStringList{"0/7/227", "0/7/228", "1/7/0", "1/7/0", "3/7/254"}
        << "Saving profile 2 (slot 7): the wheel base answered the save of slot 7 with status 2; "
           "the records were written, not saved."
        << "profile 2 (slot 7) written";
    QTest::newRow("records at fault")
        << 2 << true << true << "wheelBase.stopForce: 70000 is out of range" << false << false
        << Outcome::InvalidValue << QStringList{"0/7/227", "0/7/228"}
        << "Writing profile 2 (slot 7): wheelBase.stopForce: 70000 is out of range; nothing was "
           "written."
        << nothing;
    QTest::newRow("unanswered")
        << 2 << true << true << QString() << false << true << Outcome::TimedOut
        << QStringList{"0/7/227"}
        << "Reading profile 2 (slot 7): the wheel base did not answer within 200 ms; nothing was "
           "written."
        << nothing;
}

// One slot read without loading it, or written over what was read and saved when asked; the
// editors keep what they show, and a save the base refuses, records at fault and a missing answer
// each end the sequence where they happen, saying what was written.
void TestDeviceTransfer::readsAndWritesOneSlot() {
    QFETCH(int, profile);
    QFETCH(bool, write);
    QFETCH(bool, save);
    QFETCH(QString, fault);
    QFETCH(bool, refuse);
    QFETCH(bool, unanswered);
    QFETCH(DeviceTransfer::Outcome, outcome);
    QFETCH(QStringList, wire);
    QFETCH(QString, message);
    QFETCH(QString, written);
    AppFixture app;
    QVERIFY(app.waitConnectedAndSettled());
    WheelBaseFirmware& base = *app.firmware;
    storeOnBase(base, 4);
    if (refuse)
        base.setStateFile(app.dir.filePath("missing/flash.bin"));
    app.w().ui.basePage->sMaxAngle->setValue(777);  // an unsaved edit in the window
    QTest::qWait(50);
    base.clearReceived();
    const FlashImage flashBefore = base.flash();
    const quint8 slot = profile == 0 ? kHardwareSlot : static_cast<quint8>(5 + profile);
    const ProfileSettings storedProfile = slotSettings(slot, 4);
    const HardwareSettings storedHardware = hardwareSettings(4);

    // A report handler of its own that the device's reports never reach leaves every answer
    // unanswered for the sequence.
    ReportHandler deaf(*app.w().channel, app.w(), *app.w().log);
    DeviceTransfer transfer(*app.w().channel, unanswered ? deaf : *app.w().reports, *app.w().link);
    transfer.setAnswerTimeout(unanswered ? 200 : 3000);
    QSignalSpy finished(&transfer, &DeviceTransfer::finished);
    CommandChannel& channel = *app.w().channel;
    std::optional<DeviceTransfer::SlotRecords> handedToWrite;
    const auto change = [&](DeviceTransfer::SlotRecords& records) {
        handedToWrite = records;
        if (!fault.isEmpty())
            return fault;
        records.profile.wheelBase.steeringAngle = 1234;
        records.hardware.motor.PPR = 2222;
        if (profile == 0) {
            channel.SendJoystickConfig([&records] { return records.hardware.joystick; });
            channel.SendMotorConfig([&records] { return records.hardware.motor; });
        } else {
            channel.writeWheelBaseConfig(slot, records.profile.wheelBase);
            channel.writeUserEffectConfig(slot, records.profile.userEffect);
        }
        return QString();
    };
    QVERIFY(write ? transfer.startWrite(profile, change, save) : transfer.startRead(profile));
    QVERIFY(!transfer.startRead(profile));  // one at a time
    QVERIFY(finished.isEmpty());            // never from within the start call
    Run run{};
    QVERIFY(waitFinished(finished, &run));
    QCOMPARE(run.outcome, outcome);
    QCOMPARE(run.message, message);
    QCOMPARE(transfer.writtenSoFar().english(), written);
    QTest::qWait(100);
    QCOMPARE(commandsOnWire(base), wire);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!transfer.isRunning());
    if (!unanswered)
        QCOMPARE(app.w().ui.basePage->sMaxAngle->value(), 777);

    // The write gets the records as read; slotRecords() holds what was read or written.
    if (write && !unanswered) {
        QVERIFY(handedToWrite.has_value());
        if (profile == 0)
            QVERIFY(handedToWrite->hardware == storedHardware);
        else
            QVERIFY(handedToWrite->profile == storedProfile);
    } else {
        QVERIFY(!handedToWrite.has_value());
    }
    ProfileSettings expectedProfile = storedProfile;
    HardwareSettings expectedHardware = storedHardware;
    if (!written.startsWith(QLatin1String("nothing"))) {
        expectedProfile.wheelBase.steeringAngle = 1234;
        expectedHardware.motor.PPR = 2222;
    }
    if (outcome == DeviceTransfer::Outcome::Completed) {
        if (profile == 0)
            QVERIFY(transfer.slotRecords().hardware == expectedHardware);
        else
            QVERIFY(transfer.slotRecords().profile == expectedProfile);
    }
    // Only a save the base carried out changes its flash (one that it could not keep has no
    // flash to look at).
    FlashImage flashAfter = flashBefore;
    if (written.endsWith(QLatin1String("saved"))) {
        flashAfter.profiles[slot - 6].wheelBase = expectedProfile.wheelBase;
        flashAfter.profiles[slot - 6].userEffect = expectedProfile.userEffect;
    }
    if (!refuse)
        QCOMPARE(base.flash(), flashAfter);
    if (profile == 0 && write)
        QCOMPARE(base.motorConfig().PPR, 2222u);
}

QTEST_MAIN(TestDeviceTransfer)
#include "tst_devicetransfer.moc"
