// karvo-wheel's commands in the profile file format (show, set, export, import) and the whole
// device's backup and restore, against the simulated wheel base: at the wire, in their output
// and in the simulated base's flash.

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "CliFixture.h"
#include "CommandPacket.h"
#include "FirmwareStateFile.h"
#include "ProfileFile.h"
#include "RecordJson.h"
#include "SimulatedHidBackend.h"
#include "SimulatedWheelBase.h"
#include "WheelBaseFirmware.h"
#include "WireTrace.h"

using namespace karvo;
using namespace karvo::clitest;

namespace {

// Pads the packet to the firmware's full output report length and formats it as a traced outgoing
// line. It then drops the first two characters, which formatLine puts before the bytes, so the
// result compares equal to the entries of fixture->traced('>').
QString reportHex(const TCommandPacket& packet) {
    const std::vector<quint8> bytes =
        transmitBuffer(packet, WheelBaseFirmware::kOutputReportLength);
    return QString::fromLatin1(
        WireTrace::formatLine('>', ByteView(bytes.data(), bytes.size())).mid(2));
}

// On bad text it only warns and returns an empty object. The test then fails at the comparisons
// that follow, with the text shown in the log.
QJsonObject parseObject(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        qWarning("not a JSON object: %s", qPrintable(text));
    return document.object();
}

// Reads what the simulated base keeps in flash from its state file on disk. If the read fails, an
// empty FlashImage is returned, so comparisons against distinctFlash() fail instead of crashing.
FlashImage flashNow() {
    QString error;
    const std::optional<FlashImage> flash =
        FirmwareStateFile::read(simulatedStateFilePath(), &error);
    if (!flash)
        qWarning("no flash: %s", qPrintable(error));
    return flash.value_or(FlashImage{});
}

// Every profile slot different from the factory settings and from each other.
FlashImage distinctFlash() {
    // Worked values: slot 0 gets steeringAngle 360, qFactor 0.5, springGain 0 and damper on. Slot
    // 3 gets 630, 0.875, 3000 and damper off. importOfABadFileSendsNothing relies on slot 0's 360.
    FlashImage image = defaultFlashImage();
    for (int i = 0; i < FlashImage::kProfileCount; ++i) {
        ProfileRecords& profile = image.profiles[static_cast<size_t>(i)];
        profile.wheelBase.steeringAngle = static_cast<quint16>(360 + 90 * i);
        profile.wheelBase.qFactor = 0.5f + 0.125f * static_cast<float>(i);
        profile.userEffect.springGain = static_cast<quint16>(1000 * i);
        profile.userEffect.enableDamper = i % 2 == 0;
    }
    // The hardware record also differs from the factory values, so show hardware, set hardware and
    // restore have values to tell apart. xMin is checked as printed by
    // showHardwarePrintsFieldLinesThatSetTakes.
    image.hardware.motor.PPR = 4096;
    image.hardware.joystick.xMin = -65536;
    return image;
}

void seedFlash(const FlashImage& image) {
    // The state file's folder may not exist yet, and FirmwareStateFile::write needs it.
    QDir().mkpath(QFileInfo(simulatedStateFilePath()).absolutePath());
    QString error;
    QVERIFY2(FirmwareStateFile::write(simulatedStateFilePath(), image, &error), qPrintable(error));
}

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. Every test starts with a new fixture and a flash seeded from
    // distinctFlash, so any test can compare the flash with distinctFlash() to prove nothing
    // changed.
    void init() {
        fixture = std::make_unique<CliFixture>();
        seedFlash(distinctFlash());
    }
    // Destroys the fixture after each test, so no backend or environment hook carries over to the
    // next test.
    void cleanup() { fixture.reset(); }

    void showPrintsTheFormatsRecordObjects();
    void showHardwarePrintsFieldLinesThatSetTakes();
    void setWritesTheSlotWithTheNewValuesAndSaves();
    void setHardwareWritesAsTheHardwarePagesApply();
    void setChecksEveryValueBeforeTouchingTheDevice_data();
    void setChecksEveryValueBeforeTouchingTheDevice();
    void exportThenImportCarriesAProfileToAnotherSlot();
    void importOfABadFileSendsNothing();
    void backupThenRestoreBringsEverySlotBack();
    void restoreAsksFirst_data();
    void restoreAsksFirst();
    void hostileInputSendsNothing_data();
    void hostileInputSendsNothing();
    void setRefusesAValueTheBaseHoldsOutOfRange();
    void setAndShowTakeTheWindowsNumbersOrRawWireValues();
    void restoreThatDoesNotStickExitsOne();

private:
    std::unique_ptr<CliFixture> fixture;
};

// Profile numbers on the command line are 1-based, and in these tests profile N uses slot N+5.
// Profile 3 is therefore slot 8 and profiles[2] in the image.
void TestFileCommands::showPrintsTheFormatsRecordObjects() {
    const FlashImage flash = distinctFlash();
    const Run run = fixture->runTraced({QStringLiteral("--json"), QStringLiteral("show"),
                                        QStringLiteral("--profile"), QStringLiteral("3")});
    QCOMPARE(run.code, 0);
    const QJsonObject shown = parseObject(run.out);
    QCOMPARE(shown.value("profile").toInt(), 3);
    QCOMPARE(shown.value("slot").toInt(), 8);
    QCOMPARE(shown.value("wheelBase").toObject(), files::recordToJson(flash.profiles[2].wheelBase));
    QCOMPARE(shown.value("userEffect").toObject(),
             files::recordToJson(flash.profiles[2].userEffect));
    // The four reports are a read, its acknowledgement, a second read and its acknowledgement, so
    // the reads sit at indices 0 and 2.
    const QStringList sent = fixture->traced('>');
    QCOMPARE(sent.size(), 4);
    QCOMPARE(sent[0], reportHex(readRequestPacket(8, RecordType::WheelBaseConfig, 0, 227)));
    // One read at a time: the second after the first's answer was acknowledged.
    QCOMPARE(sent[2], reportHex(readRequestPacket(8, RecordType::UserEffectConfig, 3, 228)));
}

void TestFileCommands::showHardwarePrintsFieldLinesThatSetTakes() {
    const Run run = fixture->run(
        {QStringLiteral("--simulate"), QStringLiteral("show"), QStringLiteral("hardware")});
    QCOMPARE(run.code, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // There is one line per field of the motor and joystick records, with nothing else on standard
    // output.
    QCOMPARE(lines.size(), files::motorFieldNames().size() + files::joystickFieldNames().size());
    QVERIFY(lines.contains(QStringLiteral("motor.PPR=4096")));
    QVERIFY(lines.contains(QStringLiteral("motor.Kp=30.00")));  // as the spin edit shows it
    QVERIFY(lines.contains(QStringLiteral("joystick.xMin=-65536")));
    QVERIFY(lines.contains(QStringLiteral("joystick.xMax=100000")));  // in full, never 1e+05
    // Each line is an assignment that set accepts back as it is.
    const Run again = fixture->run(QStringList{QStringLiteral("--simulate"), QStringLiteral("set"),
                                               QStringLiteral("hardware")} +
                                   lines);
    QCOMPARE(again.code, 0);
    QCOMPARE(flashNow().hardware, distinctFlash().hardware);
}

void TestFileCommands::setWritesTheSlotWithTheNewValuesAndSaves() {
    // peakGain may be negative; its range runs from -40 to 40, as hostileInputSendsNothing_data
    // shows.
    const Run run = fixture->runTraced(
        {QStringLiteral("set"), QStringLiteral("--profile"), QStringLiteral("2"),
         QStringLiteral("wheelBase.steeringAngle=900"), QStringLiteral("wheelBase.peakGain=-1.25"),
         QStringLiteral("userEffect.enableSpring=false"), QStringLiteral("--save")});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, QStringLiteral("Profile 2 (slot 7) written and saved.\n"));

    // set reads both records of the slot and writes them back whole. Every field not named keeps
    // the value seeded by distinctFlash, and only these three change.
    ProfileRecords expected = distinctFlash().profiles[1];
    expected.wheelBase.steeringAngle = 900;
    expected.wheelBase.peakGain = -1.25f;
    expected.userEffect.enableSpring = false;
    const QStringList sent = fixture->traced('>');
    QCOMPARE(sent.size(), 8);  // two reads, two acks, two writes, the save and its ack
    // The writes follow the two read and acknowledgement pairs at indices 0 to 3. The save comes
    // after both writes.
    QCOMPARE(sent[4], reportHex(wheelBaseWritePacket(7, expected.wheelBase)));
    QCOMPARE(sent[5], reportHex(userEffectWritePacket(7, expected.userEffect)));
    QCOMPARE(sent[6], reportHex(savePacket(7)));
    // With --save the new values reach flash. Without it, setHardwareWritesAsTheHardwarePagesApply
    // shows the flash unchanged.
    QCOMPARE(flashNow().profiles[1], expected);
}

void TestFileCommands::setHardwareWritesAsTheHardwarePagesApply() {
    // ActiveProfile is stored 0-based, so 3 selects Profile 4, which is slot 9.
    fixture->writeSettings("[Profiles]\r\nActiveProfile=3\r\n");
    const Run run =
        fixture->runTraced({QStringLiteral("--json"), QStringLiteral("set"),
                            QStringLiteral("hardware"), QStringLiteral("motor.Kp=12.5")});
    QCOMPARE(run.code, 0);
    TMotorConfig motor = distinctFlash().hardware.motor;
    motor.Kp = 12.5f;
    const QJsonObject result = parseObject(run.out);
    QCOMPARE(result.value("motor").toObject(), files::recordToJson(motor));
    // No --save was given, so the result reports saved as false.
    QCOMPARE(result.value("saved").toBool(), false);
    const QStringList sent = fixture->traced('>');
    QCOMPARE(sent.size(), 6);  // two reads, two acks, two writes; no save
    // The hardware records are read from slot 11, the joystick before the motor, each read
    // acknowledged before the next.
    QCOMPARE(sent[0], reportHex(readRequestPacket(11, RecordType::JoystickConfig, 1, 225)));
    QCOMPARE(sent[2], reportHex(readRequestPacket(11, RecordType::MotorConfig, 2, 226)));
    // The writes carry the selected profile's slot (Profile 4), as the window's do.
    QCOMPARE(sent[4], reportHex(joystickWritePacket(9, distinctFlash().hardware.joystick)));
    QCOMPARE(sent[5], reportHex(motorWritePacket(9, motor)));
    QCOMPARE(flashNow().hardware, distinctFlash().hardware);  // not saved
}

void TestFileCommands::setChecksEveryValueBeforeTouchingTheDevice_data() {
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("message");
    // A valid assignment comes before the bad one, so the test also shows that a valid value is
    // not sent when a later one fails.
    QTest::newRow("out of range") << QStringList{"wheelBase.steeringAngle=900",
                                                 "userEffect.damperGain=10001"}
                                  << "userEffect.damperGain:";
    QTest::newRow("not a number") << QStringList{"wheelBase.qFactor=fast"} << "wheelBase.qFactor:";
    QTest::newRow("unknown field") << QStringList{"wheelBase.colour=red"} << "colour";
    QTest::newRow("unknown record")
        << QStringList{"pedals.throttle=1"} << "unknown record 'pedals'";
    // motor is a hardware record, which plain set refuses and points to the hardware form.
    QTest::newRow("hardware record") << QStringList{"motor.Kp=1"} << "use 'set hardware'";
    QTest::newRow("no value") << QStringList{"wheelBase.minForce"} << "is not RECORD.FIELD=VALUE";
    QTest::newRow("nothing to set") << QStringList{"--save"} << "at least one";
    // A gain takes the window's percent or, with --raw, the wire value, where 30% is 3000. A bare
    // number is ambiguous and is refused with both spellings shown.
    QTest::newRow("bare number on a gain")
        << QStringList{"wheelBase.totalForceGain=30"}
        << "give the window's percent, as wheelBase.totalForceGain=30%, or the wire value with "
           "--raw, as --raw wheelBase.totalForceGain=3000";
    // 100% is the top, which is 10000 on the wire, so 101% fails.
    QTest::newRow("gain beyond 100 %") << QStringList{"userEffect.springGain=101%"}
                                       << "userEffect.springGain: 101% is out of range";
}

void TestFileCommands::setChecksEveryValueBeforeTouchingTheDevice() {
    QFETCH(QStringList, assignments);
    QFETCH(QString, message);
    const Run run = fixture->runTraced(QStringList{QStringLiteral("set")} + assignments);
    QCOMPARE(run.code, 2);
    // Exactly one line of error is expected: the first failure is reported alone.
    QVERIFY2(run.err.contains(message) && run.err.count(u'\n') == 1, qPrintable(run.err));
    // Nothing may reach the wire and the flash must still equal the seeded image, so checking
    // finishes before any device traffic.
    QVERIFY(fixture->traced('>').isEmpty());
    QCOMPARE(flashNow(), distinctFlash());
}

// The window's spellings convert on the way in: 45% becomes 4500 and 540° becomes 540.
void TestFileCommands::setAndShowTakeTheWindowsNumbersOrRawWireValues() {
    Run run = fixture->runTraced(
        {QStringLiteral("set"), QStringLiteral("--profile"), QStringLiteral("2"),
         QStringLiteral("wheelBase.totalForceGain=45%"),
         QStringLiteral("wheelBase.steeringAngle=540\u00B0"), QStringLiteral("--save")});
    QCOMPARE(run.code, 0);
    QCOMPARE(flashNow().profiles[1].wheelBase.totalForceGain, 4500);
    QCOMPARE(flashNow().profiles[1].wheelBase.steeringAngle, 540);
    // With --raw, 4321 is stored as given. Shown without --raw it reads 43%, the window's whole
    // percent, and with --raw it reads 4321 again.
    run = fixture->runTraced({QStringLiteral("set"), QStringLiteral("--raw"),
                              QStringLiteral("--profile"), QStringLiteral("2"),
                              QStringLiteral("wheelBase.totalForceGain=4321"),
                              QStringLiteral("--save")});
    QCOMPARE(run.code, 0);
    QCOMPARE(flashNow().profiles[1].wheelBase.totalForceGain, 4321);

    run = fixture->runTraced(
        {QStringLiteral("show"), QStringLiteral("--profile"), QStringLiteral("2")});
    QCOMPARE(run.code, 0);
    QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("wheelBase.totalForceGain=43%")), qPrintable(run.out));
    QVERIFY(lines.contains(QStringLiteral("wheelBase.steeringAngle=540\u00B0")));
    run = fixture->runTraced({QStringLiteral("show"), QStringLiteral("--raw"),
                              QStringLiteral("--profile"), QStringLiteral("2")});
    QCOMPARE(run.code, 0);
    lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("wheelBase.totalForceGain=4321")), qPrintable(run.out));
    QVERIFY(lines.contains(QStringLiteral("wheelBase.steeringAngle=540")));
}

void TestFileCommands::exportThenImportCarriesAProfileToAnotherSlot() {
    // The file name contains a space, so the path must pass through as one argument.
    const QString file = fixture->folder.filePath(QStringLiteral("profile 1.json"));
    const Run exported = fixture->runTraced({QStringLiteral("export"), QStringLiteral("1"), file});
    QCOMPARE(exported.code, 0);
    QCOMPARE(exported.out, QStringLiteral("Profile 1 written to %1.\n").arg(file));
    const QStringList reads = fixture->traced('>');
    QCOMPARE(reads.size(), 6);  // firmware, wheel base and user effect reads, three acks
    // The firmware version is read first, from slot 11. The profile's two records then come from
    // slot 6, Profile 1's slot.
    QCOMPARE(reads[0], reportHex(readRequestPacket(11, RecordType::FirmwareVersion, 255, 224)));
    QCOMPARE(reads[2], reportHex(readRequestPacket(6, RecordType::WheelBaseConfig, 0, 227)));
    QCOMPARE(reads[4], reportHex(readRequestPacket(6, RecordType::UserEffectConfig, 3, 228)));
    const files::ProfileDocument document = files::readProfileFile(file);
    const ProfileRecords first = distinctFlash().profiles[0];
    QCOMPARE(document.settings.wheelBase, first.wheelBase);
    QCOMPARE(document.settings.userEffect, first.userEffect);
    // The firmware version read from the base is written into the file, and the default name comes
    // from the profile number.
    QCOMPARE(document.firmware, QStringLiteral("1.2.0.7"));
    QCOMPARE(document.name, QStringLiteral("Profile 1"));

    const Run imported = fixture->runTraced({QStringLiteral("--json"), QStringLiteral("import"),
                                             file, QStringLiteral("4"), QStringLiteral("--save")});
    QCOMPARE(imported.code, 0);
    // Importing into profile 4 targets slot 9.
    QCOMPARE(parseObject(imported.out).value("slot").toInt(), 9);
    const QStringList sent = fixture->traced('>');
    // An import sends no reads: only the two writes from the file, the save and one
    // acknowledgement, in exactly this order.
    QCOMPARE(sent, (QStringList{reportHex(wheelBaseWritePacket(9, first.wheelBase)),
                                reportHex(userEffectWritePacket(9, first.userEffect)),
                                reportHex(savePacket(9)), reportHex(ackPacket(9, 254))}));
    QCOMPARE(flashNow().profiles[3].wheelBase, first.wheelBase);
    QCOMPARE(flashNow().profiles[3].userEffect, first.userEffect);
}

void TestFileCommands::importOfABadFileSendsNothing() {
    const QString file = fixture->folder.filePath(QStringLiteral("bad.json"));
    files::ProfileDocument document;
    document.name = QStringLiteral("bad");
    document.created = QDateTime::currentDateTimeUtc();
    document.program = files::programText();
    // A valid document from slot 0 is serialized first, then broken in its text.
    document.settings = {distinctFlash().profiles[0].wheelBase,
                         distinctFlash().profiles[0].userEffect};
    QByteArray text = files::profileToJson(document);
    // The replacement needs slot 0's steeringAngle of 360 and profileToJson's "key": value
    // spacing. If either changes, nothing matches and the file stays valid. 5000 is outside the
    // field's range.
    text.replace("\"steeringAngle\": 360", "\"steeringAngle\": 5000");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    const Run run = fixture->runTraced({QStringLiteral("import"), file, QStringLiteral("2")});
    // The file is refused as a usage error that names both the file and the field, before any
    // report is sent.
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(file) && run.err.contains(QStringLiteral("wheelBase.steeringAngle")),
             qPrintable(run.err));
    QVERIFY(fixture->traced('>').isEmpty());
}

void TestFileCommands::backupThenRestoreBringsEverySlotBack() {
    const QString file = fixture->folder.filePath(QStringLiteral("backup.json"));
    const Run backup =
        fixture->runTraced({QStringLiteral("--json"), QStringLiteral("backup"), file});
    QCOMPARE(backup.code, 0);
    // Each slot is loaded before it is read; the active profile is loaded again at the end.
    const QStringList sent = fixture->traced('>');
    QCOMPARE(sent.first(), reportHex(readRequestPacket(11, RecordType::FirmwareVersion, 255, 224)));
    // Each slot is loaded before its records are read. Slot 8's load must come before slot 8's
    // wheel base read.
    QVERIFY(sent.indexOf(reportHex(loadPacket(8))) <
            sent.indexOf(reportHex(readRequestPacket(8, RecordType::WheelBaseConfig, 0, 227))));
    // The next-to-last report loads slot 6.
    QCOMPARE(sent.at(sent.size() - 2), reportHex(loadPacket(6)));
    QCOMPARE(parseObject(backup.out).value("firmwareVersion").toString(),
             QStringLiteral("1.2.0.7"));
    const files::BackupDocument document = files::readBackupFile(file);
    for (int i = 0; i < FlashImage::kProfileCount; ++i)
        QCOMPARE(document.profiles[static_cast<size_t>(i)].wheelBase,
                 distinctFlash().profiles[static_cast<size_t>(i)].wheelBase);

    // The flash is reseeded with factory values, so the restore must really change each slot for
    // the comparisons below to pass.
    seedFlash(defaultFlashImage());
    const Run restore =
        fixture->runTraced({QStringLiteral("restore"), file, QStringLiteral("--yes")});
    QCOMPARE(restore.code, 0);
    QVERIFY(restore.err.isEmpty());
    const FlashImage restored = flashNow();
    for (int i = 0; i < FlashImage::kProfileCount; ++i) {
        QCOMPARE(restored.profiles[static_cast<size_t>(i)].wheelBase,
                 distinctFlash().profiles[static_cast<size_t>(i)].wheelBase);
        QCOMPARE(restored.profiles[static_cast<size_t>(i)].userEffect,
                 distinctFlash().profiles[static_cast<size_t>(i)].userEffect);
    }
    QCOMPARE(restored.hardware, distinctFlash().hardware);
    // It ends by loading the active profile again (Profile 1 when none is stored).
    QVERIFY(fixture->traced('>').contains(reportHex(loadPacket(6))));
}

void TestFileCommands::restoreAsksFirst_data() {
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("code");
    // Without a terminal and without --yes, restore is a usage error (2). Answers of "n" or
    // nothing cancel (1). " Yes", with a leading space and a capital, still counts as yes (0).
    QTest::newRow("no terminal") << false << "" << 2;
    QTest::newRow("answered no") << true << "n" << 1;
    QTest::newRow("answered nothing") << true << "" << 1;
    QTest::newRow("answered yes") << true << " Yes" << 0;
}

void TestFileCommands::restoreAsksFirst() {
    QFETCH(bool, terminal);
    QFETCH(QString, reply);
    QFETCH(int, code);
    const QString file = fixture->folder.filePath(QStringLiteral("backup.json"));
    files::BackupDocument document;
    document.created = QDateTime::currentDateTimeUtc();
    document.program = files::programText();
    document.hardware = {defaultMotorConfig(), defaultJoystickConfig()};
    // Every slot and the hardware get factory values, so the file itself is valid and only the
    // question decides the outcome.
    for (files::ProfileSettings& profile : document.profiles)
        profile = {defaultWheelBaseConfig(), defaultUserEffectConfig()};
    files::writeBackupFile(file, document);
    QString asked;
    // Without a terminal, askLine stays unset and asked stays empty, so asked.contains(file) is
    // false, as the row's terminal column expects.
    if (terminal)
        fixture->environment.askLine = [&asked, reply](const QString& question) {
            asked = question;
            return std::optional<QString>(reply);
        };
    const Run run = fixture->runTraced({QStringLiteral("restore"), file});
    QCOMPARE(run.code, code);
    QCOMPARE(asked.contains(file), terminal);
    // Only an accepted restore sends anything. A refused or declined one leaves the wire silent.
    QCOMPARE(fixture->traced('>').isEmpty(), code != 0);
    // A declined question is a cancellation, not a usage error.
    QCOMPARE(run.err.contains(QStringLiteral("cancelled")), code == 1);
}

void TestFileCommands::hostileInputSendsNothing_data() {
    QTest::addColumn<QString>("command");  // import, restore or set
    QTest::addColumn<QString>("file");     // how the file is made: "fifo", "link", or a change
    QTest::addColumn<QString>("value");    // the changed field's JSON text, or set's assignment
    QTest::addColumn<QString>("message");

    // JSON has no NaN or Infinity literal, so these rows write them as strings. The reader must
    // still recognise them as numbers and reject them against the range.
    QTest::newRow("import NaN") << "import"
                                << "wheelBase.qFactor"
                                << "\"NaN\""
                                << "wheelBase.qFactor: NaN is out of range (0.05 to 20)";
    QTest::newRow("import Infinity") << "import"
                                     << "wheelBase.peakGain"
                                     << "\"Infinity\""
                                     << "wheelBase.peakGain: Infinity is out of range (-40 to 40)";
    QTest::newRow("import -Infinity")
        << "import"
        << "wheelBase.qFactor"
        << "\"-Infinity\""
        << "wheelBase.qFactor: -Infinity is out of range (0.05 to 20)";
    // 1e39 is beyond the float range. The message prints it in the reader's own form, 1e+39.
    QTest::newRow("import 1e39") << "import"
                                 << "wheelBase.qFactor"
                                 << "1e39"
                                 << "wheelBase.qFactor: 1e+39 is out of range (0.05 to 20)";
    QTest::newRow("import gain") << "import"
                                 << "userEffect.springGain"
                                 << "10001"
                                 << "userEffect.springGain: 10001 is out of range (0 to 10000)";
    // A named pipe is refused from its file type. Opening one for reading with no writer would
    // wait, so elapsedMs is also checked below.
    QTest::newRow("import fifo") << "import"
                                 << "fifo" << QString() << "is a named pipe, not a regular file";
    QTest::newRow("import link to fifo")
        << "import"
        << "link" << QString() << "is a named pipe, not a regular file";
    QTest::newRow("restore Kp Infinity")
        << "restore"
        << "hardware.motor.Kp"
        << "\"Infinity\""
        << "hardware.motor.Kp: Infinity is out of range (0 to 1000)";
    QTest::newRow("restore Ki NaN") << "restore"
                                    << "hardware.motor.Ki"
                                    << "\"NaN\""
                                    << "hardware.motor.Ki: NaN is out of range (0 to 1000)";
    // -3.4e38 still fits in a float but lies far below the Kd range of 0 to 1000.
    QTest::newRow("restore Kd -3.4e38")
        << "restore"
        << "hardware.motor.Kd"
        << "-3.4e38"
        << "hardware.motor.Kd: -3.4e+38 is out of range (0 to 1000)";
    QTest::newRow("restore PPR 0") << "restore"
                                   << "hardware.motor.PPR"
                                   << "0"
                                   << "hardware.motor.PPR: 0 is out of range (1 to 1000000)";
    QTest::newRow("restore sample time 0")
        << "restore"
        << "hardware.motor.sampleTime"
        << "0"
        << "hardware.motor.sampleTime: 0 is out of range (1 to 1000)";
    // A "profiles." path edits the first profile in the array, and the message names it as
    // profiles[0].
    QTest::newRow("restore q factor 1e39")
        << "restore"
        << "profiles.wheelBase.qFactor"
        << "1e39"
        << "profiles[0].wheelBase.qFactor: 1e+39 is out of range (0.05 to 20)";
    QTest::newRow("restore fifo") << "restore"
                                  << "fifo" << QString() << "is a named pipe, not a regular file";
    QTest::newRow("restore link to fifo")
        << "restore"
        << "link" << QString() << "is a named pipe, not a regular file";
    // For set rows the file column is empty, except "hardware", which adds the hardware word
    // before the assignment.
    QTest::newRow("set NaN") << "set" << QString() << "wheelBase.qFactor=NaN"
                             << "wheelBase.qFactor: NaN is out of range (0.05 to 20)";
    QTest::newRow("set -Infinity") << "set" << QString() << "wheelBase.peakGain=-Infinity"
                                   << "wheelBase.peakGain: -Infinity is out of range (-40 to 40)";
    QTest::newRow("set 1e39") << "set" << QString() << "wheelBase.qFactor=1e39"
                              << "wheelBase.qFactor: 1e+39 is out of range (0.05 to 20)";
    QTest::newRow("set Kp") << "set"
                            << "hardware"
                            << "motor.Kp=1000.5"
                            << "motor.Kp: 1000.5 is out of range (0 to 1000)";
    QTest::newRow("set PPR") << "set"
                             << "hardware"
                             << "motor.PPR=0"
                             << "motor.PPR: 0 is out of range (1 to 1000000)";
    QTest::newRow("set sample time") << "set"
                                     << "hardware"
                                     << "motor.sampleTime=1001"
                                     << "motor.sampleTime: 1001 is out of range (1 to 1000)";
}

// Files and values the motor may not take, and files that are no files, are refused at once,
// naming what is wrong: nothing reaches the wire, nothing changes on the base.
void TestFileCommands::hostileInputSendsNothing() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QStringList arguments{command};
    if (command == "set") {
        if (file == "hardware")
            arguments << file;
        arguments << value;
    } else {
        const QString path = fixture->folder.filePath(QStringLiteral("hostile.json"));
        const QString pipe = fixture->folder.filePath(QStringLiteral("pipe"));
        // The pipe is made for every file-based row, even when the row writes a JSON file. mkfifo
        // returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (file == "fifo") {
            arguments << pipe;
        } else if (file == "link") {
            // QFile::link makes a symbolic link to the pipe. The file-type check must therefore
            // follow the link rather than look at the link itself.
            QVERIFY(QFile::link(pipe, path));
            arguments << path;
        } else {
            // A sound file of the kind, with one field's value replaced in its text.
            files::BackupDocument backup;
            backup.created = QDateTime::currentDateTimeUtc();
            backup.program = files::programText();
            for (files::ProfileSettings& profile : backup.profiles)
                profile = {defaultWheelBaseConfig(), defaultUserEffectConfig()};
            backup.hardware = {defaultMotorConfig(), defaultJoystickConfig()};
            files::ProfileDocument profile;
            profile.name = QStringLiteral("hostile");
            profile.created = backup.created;
            profile.program = backup.program;
            profile.settings = backup.profiles[0];
            // The valid document is serialized and parsed back into a QJsonObject so one field can
            // be edited by its key path.
            QJsonObject root =
                QJsonDocument::fromJson(command == "import" ? files::profileToJson(profile)
                                                            : files::backupToJson(backup))
                    .object();
            // Three path forms: "profiles.R.F" edits record R of the first profile, "outer.R.F"
            // edits a record nested one level down, and "R.F" edits a record at the root.
            const QStringList keys = file.split(u'.');
            // The marker goes in as a JSON string and is then replaced in the text by the row's
            // raw value. The file then carries that text exactly, whether a quoted string or a
            // number literal such as 1e39.
            const QString marker = QStringLiteral("@@hostile@@");
            if (keys.first() == "profiles") {
                QJsonArray profiles = root.value("profiles").toArray();
                QJsonObject first = profiles.first().toObject();
                QJsonObject record = first.value(keys[1]).toObject();
                record.insert(keys[2], marker);
                first.insert(keys[1], record);
                // QJsonArray and QJsonObject are values, so each edited copy must be written back
                // into its parent, innermost level first.
                profiles[0] = first;
                root.insert("profiles", profiles);
            } else if (keys.size() == 3) {
                QJsonObject outer = root.value(keys[0]).toObject();
                QJsonObject record = outer.value(keys[1]).toObject();
                record.insert(keys[2], marker);
                outer.insert(keys[1], record);
                root.insert(keys[0], outer);
            } else {
                QJsonObject record = root.value(keys[0]).toObject();
                record.insert(keys[1], marker);
                root.insert(keys[0], record);
            }
            QByteArray text = QJsonDocument(root).toJson();
            text.replace("\"" + marker.toUtf8() + "\"", value.toUtf8());
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text);
            out.close();
            arguments << path;
        }
        // import needs a target profile. restore needs --yes, because with no terminal it would
        // otherwise fail as restoreAsksFirst shows, for another reason than the one this row
        // tests.
        if (command == "import")
            arguments << QStringLiteral("2");
        else
            arguments << QStringLiteral("--yes");
    }
    const Run run = fixture->runTraced(arguments);
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(message) && run.err.count(u'\n') == 1, qPrintable(run.err));
    // A command that opened the pipe and waited for a writer would exceed this bound.
    QVERIFY(run.elapsedMs < 10000);
    QVERIFY2(fixture->traced('>').isEmpty(), qPrintable(fixture->traced('>').join(u'\n')));
    QCOMPARE(flashNow(), distinctFlash());
}

// The records of a slot go out whole: a field the base holds outside its range stops a "set"
// of another field before anything is written.
void TestFileCommands::setRefusesAValueTheBaseHoldsOutOfRange() {
    FlashImage image = distinctFlash();
    // Slot 0's stored qFactor is made NaN, which is outside the 0.05 to 20 range.
    image.profiles[0].wheelBase.qFactor = std::numeric_limits<float>::quiet_NaN();
    seedFlash(image);
    const Run run = fixture->runTraced(
        {QStringLiteral("set"), QStringLiteral("--profile"), QStringLiteral("1"),
         QStringLiteral("wheelBase.steeringAngle=900"), QStringLiteral("--save")});
    // set writes both records whole, so the NaN it reads back would go out with the new steering
    // angle. It stops and asks for that field to be set too.
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(QStringLiteral("the wheel base holds wheelBase.qFactor: NaN is out "
                                             "of range (0.05 to 20); set that field as well")),
             qPrintable(run.err));
    // Reads still happen, as the message about what the base holds shows. The loop only requires
    // that no sent report starts with either of the two byte prefixes.
    for (const QString& sent : fixture->traced('>'))
        QVERIFY2(
            !sent.startsWith(QStringLiteral("14 38")) && !sent.startsWith(QStringLiteral("14 25")),
            qPrintable(sent));
}

// A base that keeps another value than it was sent fails the restore with exit code 1, and the
// message names the field.
void TestFileCommands::restoreThatDoesNotStickExitsOne() {
    const QString file = fixture->folder.filePath(QStringLiteral("backup.json"));
    files::BackupDocument document;
    document.created = QDateTime::currentDateTimeUtc();
    document.program = files::programText();
    document.hardware = {defaultMotorConfig(), defaultJoystickConfig()};
    for (files::ProfileSettings& profile : document.profiles)
        profile = {defaultWheelBaseConfig(), defaultUserEffectConfig()};
    files::writeBackupFile(file, document);
    // The firmware is created here and shared with the backend factory, so the test can inspect
    // its flash after the run.
    auto firmware = std::make_shared<WheelBaseFirmware>();
    // When the hardware slot is saved, the hook overwrites Kp with 12. The value read back then
    // differs from the 30 the backup holds.
    firmware->setSaveHook([](quint8 slot, FlashImage& flash) {
        if (slot == kHardwareSlot)
            flash.hardware.motor.Kp = 12.0f;
    });
    fixture->useBackend([firmware]() -> std::unique_ptr<HidBackend> {
        auto backend = std::make_unique<SimulatedHidBackend>();
        backend->setNotifications(false);
        backend->plugWheelBase(firmware);
        return backend;
    });
    // run rather than runTraced: only the exit code, the message and the flash are checked.
    const Run run = fixture->run({QStringLiteral("restore"), file, QStringLiteral("--yes")});
    // A value the base did not keep is a device failure, exit code 1, not a usage error.
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(QStringLiteral("hardware (slot 11) motor.Kp: 30 written, 12 kept")),
             qPrintable(run.err));
    QCOMPARE(firmware->flash().hardware.motor.Kp, 12.0f);
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
