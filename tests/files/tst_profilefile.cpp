/*
 * Tests the profile and backup file format: documents written to JSON, read back, and refused with
 * exact messages when a file is faulty. Helpers build sample documents whose fields sit at the
 * ends of their ranges. Round trips compare records and bytes. The fault tables start from a good
 * JSON object, change one thing per row, and compare the message that faultOf catches. Further
 * tests cover setting one field from text, size and file-kind limits on reading, and writes that
 * either replace the whole file or leave the old one.
 */
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <functional>
#include <limits>

#include "NoFileGrowth.h"
#include "ProfileFile.h"
#include "RecordJson.h"

using namespace karvo;
using namespace karvo::files;
using karvo::test::NoFileGrowth;

namespace {

// The seed changes the angle, the telemetry flag and the damper force, so records built from
// different seeds differ. For example, seed 3 gives angle 903, damper force 300 and telemetry on.
// Seed 0 gives angle 900 and telemetry off. The fixed fields include range ends such as the spring
// gains, so a round trip also exercises the limits.
ProfileSettings sampleSettings(int seed) {
    ProfileSettings s;
    s.wheelBase.steeringAngle = static_cast<quint16>(900 + seed);
    s.wheelBase.stopForce = 1500;
    s.wheelBase.damperFilter = 200;
    s.wheelBase.qFactor = 0.7071f;
    s.wheelBase.peakGain = -2.5f;
    s.wheelBase.totalForceGain = 3000;
    s.wheelBase.springGain = 10000;
    s.wheelBase.enableTelemetryFfb = seed % 2 == 1;
    s.userEffect.damperForce = static_cast<quint16>(100 * seed);
    s.userEffect.springGain = 9900;
    s.userEffect.eCoefficent = 10000;
    s.userEffect.enableInertia = true;
    return s;
}

// The creation time is fixed so that two writes of this document give the same bytes. The firmware
// text has four dotted numbers, the form the reader requires.
ProfileDocument sampleProfile() {
    ProfileDocument d;
    d.name = QStringLiteral("Rally");
    d.created = QDateTime(QDate(2026, 1, 31), QTime(12, 0, 0), QTimeZone::utc());
    d.firmware = QStringLiteral("1.2.0.7");
    d.program = programText();
    d.settings = sampleSettings(1);
    return d;
}

// Each slot is seeded with its own index, so a profile read into the wrong slot shows up as a
// different angle. The hardware values test the range limits: pwmFreq 8 is the top of 0 to 8, and
// PPR is the top of 1 to 1000000. sampleTime 1 is the bottom of 1 to 1000, and the joystick limits
// are the qint32 extremes.
BackupDocument sampleBackup() {
    BackupDocument d;
    d.created = QDateTime(QDate(2026, 1, 31), QTime(12, 0, 0), QTimeZone::utc());
    d.program = programText();
    for (int i = 0; i < kProfileSlotCount; ++i)
        d.profiles[static_cast<std::size_t>(i)] = sampleSettings(i);
    d.hardware.motor.pwmMode = 3;
    d.hardware.motor.pwmFreq = 8;
    d.hardware.motor.PPR = 1000000;  // the ends of the ranges are inside them
    d.hardware.motor.Kp = 30;
    d.hardware.motor.Ki = 1e-45f;  // the smallest subnormal float
    d.hardware.motor.Kd = 1000;
    d.hardware.motor.sampleTime = 1;
    d.hardware.joystick.xMin = std::numeric_limits<qint32>::min();
    d.hardware.joystick.xMax = std::numeric_limits<qint32>::max();
    return d;
}

// When the bytes are not a JSON object, Qt's object() returns an empty object, and the test then
// fails on its later checks rather than here.
QJsonObject objectOf(const QByteArray& bytes) {
    return QJsonDocument::fromJson(bytes).object();
}

// Qt's indented layout is used for the hand-edited files, so the reader must take any JSON layout,
// not only the writer's own.
QByteArray bytesOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

// The message parseProfile or parseBackup gives, or an empty text when the file is sound.
template <typename Parse>
QString faultOf(Parse parse, const QByteArray& bytes) {
    // Only ProfileFileError is caught. Any other exception escapes and fails the test instead of
    // being treated as a message.
    try {
        // Every expected message in the tables starts with this file name.
        parse(bytes, QStringLiteral("test.json"));
    } catch (const ProfileFileError& error) {
        return error.message();
    }
    return QString();
}

}  // namespace

// Each private slot runs as one test. A slot ending in _data supplies the rows that the slot of
// the same name reads with QFETCH.
class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    void floatsAreShortestAndExact_data();
    void floatsAreShortestAndExact();
    void profileRoundTrip();
    void backupRoundTripInAnyOrder();
    void recordObjectsUseRecordFieldNames();
    void badProfiles_data();
    void badProfiles();
    void badBackups_data();
    void badBackups();
    void fieldFromText_data();
    void fieldFromText();
    void fieldPathFromText_data();
    void fieldPathFromText();
    void readLimitsAndMissingFile();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void writeReplacesWholeOrNothing();
};

// The rows cover a whole number, a negative, 0.1 (which has no exact float but must print as "0.1"
// and not as a longer expansion), the smallest subnormal, the largest finite float and an
// infinity.
void TestProfileFile::floatsAreShortestAndExact_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("q factor") << 0.7071f << "0.7071";
    QTest::newRow("whole") << 30.0f << "30";
    QTest::newRow("negative") << -2.5f << "-2.5";
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("subnormal") << 1e-45f << "1e-45";
    QTest::newRow("largest") << std::numeric_limits<float>::max() << "3.4028235e+38";
    QTest::newRow("infinite") << -std::numeric_limits<float>::infinity() << "-Infinity";
}

// The text is the shortest that reads back to the same float, and it survives a file.
void TestProfileFile::floatsAreShortestAndExact() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(shortestFloatText(value), text);

    TMotorConfig motor;
    motor.PPR = 1000;  // inside their ranges, as the other fields are
    motor.sampleTime = 1;
    motor.Kp = value;
    // The compact form has no space after the colon, so the search below can look for "Kp":
    // followed directly by the value.
    const QJsonObject object = recordToJson(motor);
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // JSON has no infinity, so a non-finite value is written as quoted text. For example, the
    // infinite row must contain "Kp":"-Infinity", while the finite rows contain a bare number.
    QVERIFY2(json.contains(("\"Kp\":" + (std::isfinite(value) ? text : '"' + text + '"')).toUtf8()),
             json.constData());
    // Written as it is; read back only when it lies in Kp's range of 0 to 1000.
    const QJsonObject written = QJsonDocument::fromJson(json).object();
    // Only the q factor, whole, tenth and subnormal rows lie within Kp's range. The negative,
    // largest and infinite rows take the failing branch.
    if (value >= 0 && value <= 1000) {
        const TMotorConfig back = motorFromJson(written, "motor");
        // Comparing bit patterns demands the exact same float. QCOMPARE on floats is fuzzy and
        // would let a neighbouring value, or a subnormal flushed to zero, pass.
        QCOMPARE(std::bit_cast<quint32>(back.Kp), std::bit_cast<quint32>(value));
    } else {
        try {
            motorFromJson(written, "motor");
            QFAIL("a Kp outside its range was read");
        } catch (const FieldFaultError& error) {
            // The fault quotes the same shortest text the writer used. For example, the negative
            // row gives "motor.Kp: -2.5 is out of range (0 to 1000)".
            QCOMPARE(error.fault().text(), "motor.Kp: " + text + " is out of range (0 to 1000)");
        }
    }
}

// Writing, reading and writing again gives the same bytes and the same records.
void TestProfileFile::profileRoundTrip() {
    const ProfileDocument original = sampleProfile();
    const QByteArray first = profileToJson(original);
    const ProfileDocument read = parseProfile(first, "p.json");
    QVERIFY(read.settings == original.settings);
    QCOMPARE(read.name, original.name);
    QCOMPARE(read.created, original.created);
    QCOMPARE(read.firmware, original.firmware);
    // Writing the parsed document again must match the first write byte for byte, so key order and
    // number text must not depend on how the record was obtained.
    QCOMPARE(profileToJson(read), first);

    ProfileDocument unknownFirmware = original;
    unknownFirmware.firmware.clear();
    // An empty firmware text is written as JSON null, not as an empty string, and it reads back as
    // empty.
    const QByteArray withNull = profileToJson(unknownFirmware);
    QCOMPARE(objectOf(withNull).value("firmware").type(), QJsonValue::Null);
    QVERIFY(parseProfile(withNull, "p.json").firmware.isEmpty());
}

void TestProfileFile::backupRoundTripInAnyOrder() {
    const BackupDocument original = sampleBackup();
    const QByteArray bytes = backupToJson(original);
    BackupDocument read = parseBackup(bytes, "b.json");
    QVERIFY(read.profiles == original.profiles);
    QVERIFY(read.hardware == original.hardware);
    QCOMPARE(backupToJson(read), bytes);

    // The slot number, not the position in the list, says where a profile belongs.
    QJsonObject root = objectOf(bytes);
    // Qt arrays and objects are values, so the edited list has to be inserted back into the root
    // below.
    QJsonArray profiles = root.value("profiles").toArray();
    QJsonArray reversed;
    // The signed qsizetype lets the count reach -1 and end the loop. An unsigned index would wrap
    // around instead.
    for (qsizetype i = profiles.size() - 1; i >= 0; --i)
        reversed.append(profiles[i]);
    root.insert("profiles", reversed);
    read = parseBackup(bytesOf(root), "b.json");
    QVERIFY(read.profiles == original.profiles);
}

void TestProfileFile::recordObjectsUseRecordFieldNames() {
    const QJsonObject wheelBase = recordToJson(TWheelBaseConfig{});
    // The wheel base record is written with 22 keys. Together with the matching count and the name
    // checks below, this ties the JSON keys to the published name list.
    QCOMPARE(wheelBase.keys().size(), 22);
    QCOMPARE(QStringList(wheelBase.keys()).size(), wheelBaseFieldNames().size());
    for (const QString& name : wheelBaseFieldNames())
        QVERIFY2(wheelBase.contains(name), qPrintable(name));
    QVERIFY(recordToJson(TUserEffectConfig{}).contains("eCoefficent"));
    const QJsonObject motor = recordToJson(TMotorConfig{});
    for (const char* name : {"PPR", "Kp", "Ki", "Kd"})
        QVERIFY(motor.contains(name));
    // A flag field is written as a JSON bool, not as 0 or 1.
    QCOMPARE(motor.value("absEncoder").type(), QJsonValue::Bool);
    QCOMPARE(joystickFieldNames().size(), 12);
    QCOMPARE(userEffectFieldNames().size(), 16);
    // These range texts are the ones the fault messages quote in brackets, such as "180 to 1080"
    // for the steering angle.
    QCOMPARE(wheelBaseFieldRange("steeringAngle"), "180 to 1080");
    QCOMPARE(userEffectFieldRange("springGain"), "0 to 10000");
    QCOMPARE(motorFieldRange("PPR"), "1 to 1000000");
    QCOMPARE(joystickFieldRange("xMin"), "-2147483648 to 2147483647");
    QCOMPARE(motorFieldRange("Kp"), "0 to 1000");
    QCOMPARE(motorFieldRange("sampleTime"), "1 to 1000");
    QCOMPARE(wheelBaseFieldRange("qFactor"), "0.05 to 20");
    QCOMPARE(wheelBaseFieldRange("peakGain"), "-40 to 40");
    QCOMPARE(wheelBaseFieldRange("enableTelemetryFfb"), "true or false");
    // An unknown field name gives empty text; it does not throw.
    QVERIFY(motorFieldRange("nonsense").isEmpty());
}

void TestProfileFile::badProfiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // Every row below edits a copy of this one good profile, so each row's message comes from its
    // single change.
    const QJsonObject good = objectOf(profileToJson(sampleProfile()));
    using Change = std::function<void(QJsonObject&)>;
    // The copy keeps one row's change out of the rows that follow it.
    const auto changed = [&good](const Change& change) {
        QJsonObject copy = good;
        change(copy);
        return bytesOf(copy);
    };
    // This builds a change that sets one field inside a named record. An undefined value removes
    // the field instead, which is how the missing-field row is made.
    const auto inRecord = [](const char* record, const char* field, const QJsonValue& value) {
        return [=](QJsonObject& root) {
            QJsonObject object = root.value(record).toObject();
            if (value.isUndefined())
                object.remove(field);
            else
                object.insert(field, value);
            // toObject returned a copy, so the edited record has to be put back into the root.
            root.insert(record, object);
        };
    };

    QTest::newRow("not json") << QByteArray("{\n  \"format\": \"karvo-wheel-profile\",\n  oops\n}")
                              << "test.json: not JSON: unterminated object at line 3, column 4";
    QTest::newRow("not an object")
        << QByteArray("[1, 2]") << "test.json: expected an object at the top level, found a list";
    // Empty input counts as invalid JSON, not as an empty object with missing fields.
    QTest::newRow("empty") << QByteArray()
                           << "test.json: not JSON: illegal value at line 1, column 1";
    QTest::newRow("unknown format")
        << changed([](QJsonObject& r) { r.insert("format", "karvo-tune"); })
        << "test.json: format: unknown format \"karvo-tune\" (expected \"karvo-wheel-profile\")";
    // A known format of the other file kind gets its own message, not the unknown-format one.
    QTest::newRow("a backup") << changed([](QJsonObject& r) {
        r.insert("format", "karvo-wheel-backup");
    })
                              << "test.json: format: this is a \"karvo-wheel-backup\" file, not a "
                                 "\"karvo-wheel-profile\" file";
    QTest::newRow("no format") << changed([](QJsonObject& r) { r.remove("format"); })
                               << "test.json: format: missing field";
    QTest::newRow("newer version")
        << changed([](QJsonObject& r) { r.insert("version", 2); })
        << "test.json: version: version 2 is newer than this program reads (up to 1)";
    // The version must be a JSON number, so the text "1" is refused even though it reads as the
    // current version.
    QTest::newRow("version text") << changed([](QJsonObject& r) {
        r.insert("version", "1");
    }) << "test.json: version: expected a whole number, found the text \"1\"";
    QTest::newRow("missing field")
        << changed(inRecord("userEffect", "springGain", QJsonValue::Undefined))
        << "test.json: userEffect.springGain: missing field";
    // Field names are case sensitive: springgain is an unknown field and does not match
    // springGain.
    QTest::newRow("unknown field") << changed(inRecord("userEffect", "springgain", 5))
                                   << "test.json: userEffect.springgain: unknown field";
    QTest::newRow("unknown top field") << changed([](QJsonObject& r) { r.insert("colour", "red"); })
                                       << "test.json: colour: unknown field";
    QTest::newRow("wrong type")
        << changed(inRecord("wheelBase", "stopForce", "1500"))
        << "test.json: wheelBase.stopForce: expected a whole number, found the text \"1500\"";
    // Whole-number fields refuse 1500.5 rather than truncating it to 1500.
    QTest::newRow("fraction")
        << changed(inRecord("wheelBase", "stopForce", 1500.5))
        << "test.json: wheelBase.stopForce: expected a whole number, found 1500.5";
    // Flags take only true or false; the number 1 is refused.
    QTest::newRow("bool as number")
        << changed(inRecord("wheelBase", "enableTelemetryFfb", 1))
        << "test.json: wheelBase.enableTelemetryFfb: expected true or false, found 1";
    QTest::newRow("above range")
        << changed(inRecord("userEffect", "springGain", 10001))
        << "test.json: userEffect.springGain: 10001 is out of range (0 to 10000)";
    QTest::newRow("below range")
        << changed(inRecord("wheelBase", "steeringAngle", 90))
        << "test.json: wheelBase.steeringAngle: 90 is out of range (180 to 1080)";
    QTest::newRow("negative") << changed(inRecord("userEffect", "eGain", -1))
                              << "test.json: userEffect.eGain: -1 is out of range (0 to 10000)";
    // Values the motor may not take: not finite, beyond a float, outside the field's range.
    QTest::newRow("float too big")
        << changed(inRecord("wheelBase", "qFactor", 1e39))
        << "test.json: wheelBase.qFactor: 1e+39 is out of range (0.05 to 20)";
    // Non-finite values come in as the quoted texts the writer uses. The reader accepts those
    // texts as floats, and the range check then refuses them.
    QTest::newRow("NaN") << changed(inRecord("wheelBase", "qFactor", "NaN"))
                         << "test.json: wheelBase.qFactor: NaN is out of range (0.05 to 20)";
    QTest::newRow("Infinity")
        << changed(inRecord("wheelBase", "peakGain", "Infinity"))
        << "test.json: wheelBase.peakGain: Infinity is out of range (-40 to 40)";
    QTest::newRow("-Infinity")
        << changed(inRecord("wheelBase", "peakGain", "-Infinity"))
        << "test.json: wheelBase.peakGain: -Infinity is out of range (-40 to 40)";
    QTest::newRow("q factor low")
        << changed(inRecord("wheelBase", "qFactor", 0.049))
        << "test.json: wheelBase.qFactor: 0.049 is out of range (0.05 to 20)";
    QTest::newRow("peak gain high")
        << changed(inRecord("wheelBase", "peakGain", 40.5))
        << "test.json: wheelBase.peakGain: 40.5 is out of range (-40 to 40)";
    QTest::newRow("float as text")
        << changed(inRecord("wheelBase", "peakGain", "high"))
        << "test.json: wheelBase.peakGain: expected a number, found the text \"high\"";
    QTest::newRow("record not object")
        << changed([](QJsonObject& r) { r.insert("wheelBase", QJsonArray()); })
        << "test.json: wheelBase: expected an object, found a list";
    QTest::newRow("no record") << changed([](QJsonObject& r) { r.remove("userEffect"); })
                               << "test.json: userEffect: missing field";
    QTest::newRow("bad time") << changed([](QJsonObject& r) { r.insert("created", "yesterday"); })
                              << "test.json: created: expected an ISO 8601 time such as "
                                 "2026-01-31T12:00:00Z, found \"yesterday\"";
    // 300 is refused because each of the four numbers must be 0 to 255.
    QTest::newRow("bad firmware") << changed([](QJsonObject& r) {
        r.insert("firmware", "1.2.300.7");
    }) << "test.json: firmware: expected four numbers 0 to 255 joined by dots, found \"1.2.300.7\"";
    QTest::newRow("name not text") << changed([](QJsonObject& r) { r.insert("name", 7); })
                                   << "test.json: name: expected text, found 7";
}

// Every fault is one message naming the file, the field and the problem; nothing is returned.
void TestProfileFile::badProfiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // The parse function itself is passed to faultOf, so the same helper serves both profiles and
    // backups.
    QCOMPARE(faultOf(parseProfile, bytes), message);
}

void TestProfileFile::badBackups_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QJsonObject good = objectOf(backupToJson(sampleBackup()));
    using Change = std::function<void(QJsonObject&)>;
    const auto changed = [&good](const Change& change) {
        QJsonObject copy = good;
        change(copy);
        return bytesOf(copy);
    };
    // This builds a change that edits one entry of the profiles list in place, leaving the other
    // entries and their slots as they were.
    const auto inProfile = [](int index, const Change& change) {
        return [=](QJsonObject& root) {
            QJsonArray profiles = root.value("profiles").toArray();
            QJsonObject entry = profiles[index].toObject();
            change(entry);
            profiles[index] = entry;
            root.insert("profiles", profiles);
        };
    };

    // An empty expected message shows that the unchanged backup parses, so every other row's fault
    // comes from its own edit.
    QTest::newRow("sound") << bytesOf(good) << QString();
    // Removing the last entry leaves four profiles, and the count of five is checked before any
    // entry's contents.
    QTest::newRow("four profiles") << changed([](QJsonObject& r) {
        QJsonArray p = r.value("profiles").toArray();
        p.removeLast();
        r.insert("profiles", p);
    }) << "test.json: profiles: expected 5 profiles (slots 6 to 10), found 4";
    // Entry 3 is given slot 7, which another entry already holds. The message names the entry
    // where the repeat was found.
    QTest::newRow("slot twice") << changed(inProfile(3, [](QJsonObject& e) {
        e.insert("slot", 7);
    })) << "test.json: profiles[3].slot: slot 7 appears more than once";
    QTest::newRow("hardware slot")
        << changed(inProfile(0, [](QJsonObject& e) { e.insert("slot", 11); }))
        << "test.json: profiles[0].slot: 11 is out of range (6 to 10)";
    QTest::newRow("deep field") << changed(inProfile(2, [](QJsonObject& e) {
        QJsonObject u = e.value("userEffect").toObject();
        u.insert("springGain", 20000);
        e.insert("userEffect", u);
    })) << "test.json: profiles[2].userEffect.springGain: 20000 is out of range (0 to 10000)";
    QTest::newRow("motor list") << changed([](QJsonObject& r) {
        QJsonObject h = r.value("hardware").toObject();
        QJsonObject m = h.value("motor").toObject();
        m.insert("pwmFreq", 9);
        h.insert("motor", m);
        r.insert("hardware", h);
    }) << "test.json: hardware.motor.pwmFreq: 9 is out of range (0 to 8)";
    QTest::newRow("joystick overflow") << changed([](QJsonObject& r) {
        QJsonObject h = r.value("hardware").toObject();
        QJsonObject j = h.value("joystick").toObject();
        // 2147483648 is one above the largest qint32. It is written as a double because JSON
        // numbers are doubles in Qt.
        j.insert("xMax", 2147483648.0);
        h.insert("joystick", j);
        r.insert("hardware", h);
    })
                                       << "test.json: hardware.joystick.xMax: 2147483648 is out of "
                                          "range (-2147483648 to 2147483647)";
    const auto inMotor = [](const char* field, const QJsonValue& value) {
        return [=](QJsonObject& r) {
            QJsonObject h = r.value("hardware").toObject();
            QJsonObject m = h.value("motor").toObject();
            m.insert(field, value);
            h.insert("motor", m);
            r.insert("hardware", h);
        };
    };
    QTest::newRow("Kp infinite") << changed(inMotor("Kp", "Infinity"))
                                 << "test.json: hardware.motor.Kp: Infinity is out of range (0 to "
                                    "1000)";
    QTest::newRow("Ki NaN") << changed(inMotor("Ki", "NaN"))
                            << "test.json: hardware.motor.Ki: NaN is out of range (0 to 1000)";
    // -3.4e38 is a finite float, so this fault comes from the 0 to 1000 range and not from the
    // float limits.
    QTest::newRow("Kd far below") << changed(inMotor("Kd", -3.4e38))
                                  << "test.json: hardware.motor.Kd: -3.4e+38 is out of range (0 "
                                     "to 1000)";
    QTest::newRow("PPR 0") << changed(inMotor("PPR", 0))
                           << "test.json: hardware.motor.PPR: 0 is out of range (1 to 1000000)";
    QTest::newRow("PPR high")
        << changed(inMotor("PPR", 1000001))
        << "test.json: hardware.motor.PPR: 1000001 is out of range (1 to 1000000)";
    QTest::newRow("sample time 0")
        << changed(inMotor("sampleTime", 0))
        << "test.json: hardware.motor.sampleTime: 0 is out of range (1 to 1000)";
    QTest::newRow("sample time high")
        << changed(inMotor("sampleTime", 1001))
        << "test.json: hardware.motor.sampleTime: 1001 is out of range (1 to 1000)";
    QTest::newRow("no hardware") << changed([](QJsonObject& r) { r.remove("hardware"); })
                                 << "test.json: hardware: missing field";
    // A whole profile file passed to the backup reader is named by its format, mirroring the "a
    // backup" row for profiles.
    QTest::newRow("a profile") << profileToJson(sampleProfile())
                               << "test.json: format: this is a \"karvo-wheel-profile\" file, not "
                                  "a \"karvo-wheel-backup\" file";
}

void TestProfileFile::badBackups() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(faultOf(parseBackup, bytes), message);
}

// The field is set on a wheel base record from text, as a user would type it.
void TestProfileFile::fieldFromText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::newRow("angle") << "steeringAngle"
                           << "1000" << QString();
    QTest::newRow("float") << "qFactor"
                           << "0.5" << QString();
    QTest::newRow("bool") << "enableTelemetryFfb"
                          << "true" << QString();
    QTest::newRow("angle high") << "steeringAngle"
                                << "2000"
                                << "wheelBase.steeringAngle: 2000 is out of range (180 to 1080)";
    QTest::newRow("not a number")
        << "stopForce"
        << "lots"
        << "wheelBase.stopForce: expected a whole number, found the text \"lots\"";
    QTest::newRow("float 1e39") << "qFactor"
                                << "1e39"
                                << "wheelBase.qFactor: 1e+39 is out of range (0.05 to 20)";
    QTest::newRow("float NaN") << "peakGain"
                               << "NaN"
                               << "wheelBase.peakGain: NaN is out of range (-40 to 40)";
    // Text goes through the same checks as JSON, so "1" for a flag is refused here too.
    QTest::newRow("bool as 1") << "enableTelemetryFfb"
                               << "1"
                               << "wheelBase.enableTelemetryFfb: expected true or false, found 1";
    QTest::newRow("unknown") << "steering"
                             << "900"
                             << "wheelBase.steering: unknown field";
}

// One field given as text is checked exactly as the file reader checks it, and a fault leaves
// the record as it was.
void TestProfileFile::fieldFromText() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Seed 0 gives angle 900, q factor 0.7071 and telemetry off. So each accepted row (1000, 0.5,
    // true) must change the record, which the check below relies on.
    const TWheelBaseConfig before = sampleSettings(0).wheelBase;
    TWheelBaseConfig record = before;
    QString fault;
    try {
        setFieldFromText(record, "wheelBase", field, text);
    } catch (const FieldFaultError& error) {
        fault = error.fault().text();
    }
    QCOMPARE(fault, message);
    if (!message.isEmpty()) {
        // A refused value must leave every field as it was, not just the one that was named.
        QVERIFY(record == before);
        return;
    }
    QVERIFY(!(record == before));
    TWheelBaseConfig viaFile = before;
    // This places the changed field's JSON into the old record's object and reads it back through
    // the file reader. A match shows that setting from text and reading from JSON produce the same
    // value.
    QJsonObject object = recordToJson(before);
    object.insert(field, recordToJson(record).value(field));
    viaFile = wheelBaseFromJson(object, "wheelBase");
    QVERIFY(viaFile == record);
}

void TestProfileFile::fieldPathFromText_data() {
    // True addresses the hardware records (motor, joystick); false addresses one profile
    // (wheelBase, userEffect).
    QTest::addColumn<bool>("hardware");  // the records addressed: hardware or one profile
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::newRow("wheel base") << false << "wheelBase.steeringAngle=1000" << QString();
    QTest::newRow("user effect") << false << "userEffect.enableSpring=true" << QString();
    QTest::newRow("motor") << true << "motor.Kp=12.5" << QString();
    QTest::newRow("joystick") << true << "joystick.xMin=-70000" << QString();
    // This is refused by splitFieldAssignment before any record is looked up.
    QTest::newRow("no value")
        << false << "wheelBase.steeringAngle"
        << "\"wheelBase.steeringAngle\" is not of the form field=value, as in "
           "wheelBase.steeringAngle=900";
    // An empty value after '=' is passed on as empty text and fails as a whole number, not as a
    // malformed assignment.
    QTest::newRow("empty value")
        << false << "userEffect.eGain="
        << "userEffect.eGain: expected a whole number, found the text \"\"";
    // A hardware record's path given to a profile is an unknown field. The message lists which
    // records a profile path may start with.
    QTest::newRow("hardware in profile")
        << false << "motor.Kp=1"
        << "motor.Kp: unknown field (a field path starts with wheelBase or userEffect)";
    QTest::newRow("no field")
        << false << "wheelBase=1"
        << "wheelBase: unknown field (a field path starts with wheelBase or userEffect)";
    QTest::newRow("joystick range")
        << true << "joystick.xMax=2147483648"
        << "joystick.xMax: 2147483648 is out of range (-2147483648 to 2147483647)";
}

// A command line's "record.field=value" reaches the record it names, with the reader's checks.
void TestProfileFile::fieldPathFromText() {
    QFETCH(bool, hardware);
    QFETCH(QString, assignment);
    QFETCH(QString, message);
    ProfileSettings profile = sampleSettings(0);
    HardwareSettings hardwareSettings = sampleBackup().hardware;
    const ProfileSettings profileBefore = profile;
    const HardwareSettings hardwareBefore = hardwareSettings;
    QString fault;
    try {
        // splitFieldAssignment throws the same FieldFaultError as the setters, so one catch covers
        // both a malformed assignment and a bad value.
        const auto [path, text] = splitFieldAssignment(assignment);
        if (hardware)
            setFieldFromText(hardwareSettings, path, text);
        else
            setFieldFromText(profile, path, text);
    } catch (const FieldFaultError& error) {
        fault = error.fault().text();
    }
    QCOMPARE(fault, message);
    // A row changes its records exactly when it is accepted; a fault anywhere must leave them
    // unchanged.
    const bool changed =
        hardware ? !(hardwareSettings == hardwareBefore) : !(profile == profileBefore);
    QCOMPARE(changed, message.isEmpty());
    // The record set that was not addressed must stay unchanged whether the row was accepted or
    // refused.
    QVERIFY(hardware ? profile == profileBefore : hardwareSettings == hardwareBefore);
}

void TestProfileFile::readLimitsAndMissingFile() {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.json");
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray padded = profileToJson(sampleProfile());
    // Padding by the full limit makes the file oversized whatever the JSON's own length is. The
    // message quotes the total size.
    padded.append(QByteArray(kMaxFileSize, ' '));
    file.write(padded);
    file.close();
    try {
        readProfileFile(big);
        QFAIL("an oversized file was read");
    } catch (const ProfileFileError& error) {
        QCOMPARE(error.message(),
                 big + QStringLiteral(": larger than 1 MiB (%1 bytes)").arg(padded.size()));
    }
    const QString missing = dir.filePath("missing.json");
    try {
        readBackupFile(missing);
        QFAIL("a missing file was read");
    } catch (const ProfileFileError& error) {
        // Only the prefix is compared, because the text after it comes from the system's error
        // report.
        QVERIFY2(error.message().startsWith(missing + ": cannot be read: "),
                 qPrintable(error.message()));
    }
}

// The problem column holds the text after "cannot be read: ". An empty problem means the profile
// reader must succeed.
void TestProfileFile::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("named pipe") << "fifo"
                                << "is a named pipe, not a regular file";
    QTest::newRow("link to a named pipe") << "link"
                                          << "is a named pipe, not a regular file";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not a regular file";
    QTest::newRow("link to a file") << "file link" << QString();
}

// A pipe given as a profile or backup file is refused at once: no writer ever comes, and a read
// would wait for one for ever.
void TestProfileFile::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    // The pipe is made in every row, even when the row's path does not use it, with read and write
    // for the owner only.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString real = dir.filePath("real.json");
    writeProfileFile(real, sampleProfile());
    QString path = dir.filePath("named.json");
    // The path is the pipe itself, a link to the pipe, a folder with a file's name, or a link to a
    // regular profile file.
    if (kind == "fifo")
        path = pipe;
    else if (kind == "link")
        QVERIFY(QFile::link(pipe, path));
    else if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("named.json"));
    else
        QVERIFY(QFile::link(real, path));

    QElapsedTimer clock;
    clock.start();
    // Both readers are tried on the same path, so neither one may block on a pipe.
    for (const bool backup : {false, true}) {
        QString message;
        try {
            if (backup)
                readBackupFile(path);
            else
                QVERIFY(readProfileFile(path).settings == sampleProfile().settings);
        } catch (const ProfileFileError& error) {
            message = error.message();
        }
        // For a link to a profile file, only the profile reader must succeed. The backup reader
        // fails on the format there, and that message is not checked.
        if (problem.isEmpty() && !backup)
            QCOMPARE(message, QString());
        else if (!problem.isEmpty())
            QCOMPARE(message, path + ": cannot be read: " + problem);
    }
    // A read that opened the pipe would block with no writer. Finishing well within the bound
    // shows the pipe was refused before any read.
    QVERIFY(clock.elapsed() < 5000);
}

// A write leaves either the old file or the whole new one, and writes nothing it could not read.
void TestProfileFile::writeReplacesWholeOrNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("setup.json");
    // The first write creates the file, and it reads back to the same settings.
    writeProfileFile(path, sampleProfile());
    const ProfileDocument read = readProfileFile(path);
    QVERIFY(read.settings == sampleProfile().settings);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ProfileDocument outOfRange = sampleProfile();
    outOfRange.settings.wheelBase.steeringAngle = 90;
    try {
        // An angle of 90 is outside 180 to 1080, so the write must fail before touching the file.
        // Its message matches what the reader would say.
        writeProfileFile(path, outOfRange);
        QFAIL("an unreadable profile was written");
    } catch (const ProfileFileError& error) {
        QCOMPARE(error.message(),
                 path + ": wheelBase.steeringAngle: 90 is out of range (180 to 1080)");
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // Only the original file remains, so a refused write leaves no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"setup.json"});

    const QString nowhere = dir.filePath("no-such-folder/setup.json");
    // The parent folder is missing, so the write throws ProfileFileError and leaves no file at
    // that path.
    QVERIFY_THROWS_EXCEPTION(ProfileFileError, writeBackupFile(nowhere, sampleBackup()));
    QVERIFY(!QFile::exists(nowhere));

    // The disk fills while the new file is written: the old one stays, no temporary file is left.
    ProfileDocument other = sampleProfile();
    other.name = QStringLiteral("other");
    {
        // The block limits full's lifetime to the failing write, so the reads after the block run
        // without it.
        const NoFileGrowth full;
        QVERIFY_THROWS_EXCEPTION(ProfileFileError, writeProfileFile(path, other));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // After the failed write, the old bytes are intact and no temporary file is left next to them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"setup.json"});
}

// Only files and JSON are tested, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
