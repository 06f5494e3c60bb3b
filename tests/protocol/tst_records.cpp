// Byte images of every record: golden bytes, round trips, short input.

#include <QByteArray>
#include <QTest>
#include <climits>
#include <cstddef>

#include "Records.h"

using namespace karvo;

namespace {

template <std::size_t N>
QByteArray bytesOf(const std::array<quint8, N>& image) {
    // Copies the encoded byte image into a QByteArray for hex comparison.
    return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(N));
}

ByteView viewOf(const QByteArray& bytes) {
    // The view borrows the array's bytes and does not copy them. Passing viewOf(hex(...)) straight
    // to a decoder works only because the temporary lives to the end of the full expression.
    return ByteView(reinterpret_cast<const quint8*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()));
}

QByteArray hex(const char* text) {
    // QByteArray::fromHex skips characters that are not hex digits, so spaced bytes and grouped
    // words both parse.
    return QByteArray::fromHex(QByteArray(text));
}

QByteArray repeated(const char* hexText, int times) {
    return hex(hexText).repeated(times);
}

// The "Hardware" page editor defaults.
TMotorConfig defaultMotor() {
    TMotorConfig motor;
    motor.pwmMode = 1;
    motor.pwmFreq = 0;
    motor.absEncoder = false;
    motor.zIndex = true;
    motor.reverseEncoder = false;
    // 1000 is stored little-endian as E8 03 00 00 at offset 5 in the motor bytes.
    motor.PPR = 1000;
    motor.pidMode = 0;
    motor.ctrlDirection = 1;
    // 30.0f encodes as the bytes 00 00 F0 41.
    motor.Kp = 30;
    motor.Ki = 10;
    motor.Kd = 1;
    motor.sampleTime = 1;
    return motor;
}

// The "Base" page editor defaults.
TWheelBaseConfig defaultWheelBase() {
    TWheelBaseConfig base;
    base.steeringAngle = 180;
    base.stopForce = 1500;
    base.minForce = 0;
    base.overAllFilter = 0;
    base.damperFilter = 200;
    base.inertiaFilter = 200;
    base.frictionFilter = 200;
    base.qFactor = 0.7071f;
    base.peakGain = 0;
    base.totalForceGain = 3000;
    // Eleven gains of 10000 each, which appear as the eleven 10 27 pairs in the Base bytes.
    base.constantGain = base.rampGain = base.squareGain = base.triangleGain = 10000;
    base.sineGain = base.sawtoothUpGain = base.sawtoothDownGain = base.springGain = 10000;
    base.damperGain = base.inertiaGain = base.frictionGain = 10000;
    base.enableTelemetryFfb = false;
    return base;
}

TUserEffectConfig defaultUserEffect() {
    TUserEffectConfig user;
    user.damperForce = user.frictionForce = user.inertiaForce = user.springForce = 10000;
    user.damperGain = user.frictionGain = user.inertiaGain = user.springGain = 10000;
    user.eOffset = 0;
    user.eGain = user.eSaturation = user.eCoefficent = 10000;
    user.enableDamper = user.enableInertia = user.enableFriction = user.enableSpring = true;
    return user;
}

// Encodes the decoded golden bytes again: equal only if every field sits at its offset.
template <typename Record>
QByteArray reencoded(const QByteArray& golden, Record (*decode)(ByteView)) {
    // Decoding and then encoding the expected bytes catches a decoder that reads a field from the
    // wrong offset, which a plain encode check would miss.
    return bytesOf(encode(decode(viewOf(golden))));
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void goldenBytes_data();
    void goldenBytes();
    void decodedFields();
    void roundTripEveryRecord();
    void shortInputReadsZero();
    void pwmModeFromIndex_data();
    void pwmModeFromIndex();
    void recordSizeForType_data();
    void recordSizeForType();
};

void TestRecords::goldenBytes_data() {
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("golden");
    QTest::addColumn<QByteArray>("decodedAndEncoded");

    const QByteArray motorGolden =
        hex("01 00 00 01 00 E8 03 00 00 00 01 00 00 F0 41 00 00 20 41 00 00 80 3F 01 00 00 00");
    QTest::newRow("motor defaults") << bytesOf(encode(defaultMotor())) << motorGolden
                                    << reencoded(motorGolden, &decodeMotorConfig);

    const QByteArray baseGolden =
        hex("B4 00 DC 05 00 00 00 00 C8 00 C8 00 C8 00 81 04 35 3F 00 00 00 00 B8 0B") +
        repeated("10 27", 11) + hex("00");
    QTest::newRow("Base defaults") << bytesOf(encode(defaultWheelBase())) << baseGolden
                                   << reencoded(baseGolden, &decodeWheelBaseConfig);

    const QByteArray userGolden =
        repeated("10 27", 8) + hex("00 00") + repeated("10 27", 3) + hex("01 01 01 01");
    QTest::newRow("user effect defaults") << bytesOf(encode(defaultUserEffect())) << userGolden
                                          << reencoded(userGolden, &decodeUserEffectConfig);

    TMotorConfig pprOnly;
    pprOnly.PPR = 1000;
    // Only PPR is set, so any other field placed before it would shift E8 03 off offset 5.
    const QByteArray pprGolden = hex("00 00 00 00 00 E8 03 00 00") + QByteArray(18, '\0');
    QTest::newRow("PPR right after reverseEncoder")
        << bytesOf(encode(pprOnly)) << pprGolden << reencoded(pprGolden, &decodeMotorConfig);

    TJoystickConfig axes;
    axes.xMin = -100000;
    axes.xMax = 100000;
    axes.yMax = 1;
    axes.rzMin = -1;
    axes.rzMax = INT_MAX;
    // -100000 is 0xFFFE7960 in two's complement, so 60 79 FE FF. 100000 is A0 86 01 00. The six
    // middle fields fill 24 zero bytes, then rzMin -1 and INT_MAX.
    const QByteArray axesGolden = hex("60 79 FE FF A0 86 01 00 00 00 00 00 01 00 00 00") +
                                  QByteArray(24, '\0') + hex("FF FF FF FF FF FF FF 7F");
    QTest::newRow("joystick xMin -100000")
        << bytesOf(encode(axes)) << axesGolden << reencoded(axesGolden, &decodeJoystickConfig);

    const TPwmStats pwm{1, 0, -5};
    // pwmMode and pwmFreq take one byte each, and period -5 is the 16-bit FB FF.
    const QByteArray pwmGolden = hex("01 00 FB FF");
    QTest::newRow("PWM stats") << bytesOf(encode(pwm)) << pwmGolden
                               << reencoded(pwmGolden, &decodePwmStats);

    const TFirmwareVersion firmware{{10, 0, 3, 255}};
    const QByteArray firmwareGolden = hex("0A 00 03 FF");
    QTest::newRow("firmware") << bytesOf(encode(firmware)) << firmwareGolden
                              << reencoded(firmwareGolden, &decodeFirmwareVersion);

    TFFBReport forces;
    forces.constantForce = 1.0f;
    forces.rampForce = -1.0f;
    forces.springForce = 2.0f;
    forces.damperForce = 0.5f;
    forces.inertiaForce = 1.5f;
    forces.frictionForce = 3.0f;
    forces.squareForce = 4.0f;
    forces.triangleForce = -2.0f;
    forces.sineForce = 0.25f;
    forces.sawUpForce = 10.0f;
    forces.sawDownForce = 100.0f;
    forces.totalForce = 30.0f;
    const QByteArray forcesGolden =
        hex("0000803F 000080BF 00000040 0000003F 0000C03F 00004040 00008040 000000C0 0000803E "
            "00002041 0000C842 0000F041");
    QTest::newRow("effect forces")
        << bytesOf(encode(forces)) << forcesGolden << reencoded(forcesGolden, &decodeFfbReport);

    const TEncoderStats encoder{-2, 65536, 258, 1, -1, 2400, 9600};
    const QByteArray encoderGolden =
        hex("FEFFFFFF 00000100 02010000 01000000 FFFFFFFF 60090000 80250000");
    QTest::newRow("encoder stats") << bytesOf(encode(encoder)) << encoderGolden
                                   << reencoded(encoderGolden, &decodeEncoderStats);

    const TCalculatedParams calculated{1.0f, 2.0f, 0.5f, -1.0f};
    const QByteArray calculatedGolden = hex("0000803F 00000040 0000003F 000080BF");
    QTest::newRow("calculated params") << bytesOf(encode(calculated)) << calculatedGolden
                                       << reencoded(calculatedGolden, &decodeCalculatedParams);

    const TAxesReport report{{0xAA, 0xBB, 0xCC, 0xDD}, 1, -1, 256, 0, -256, 0x01020304};
    // The four leading bytes are copied as they are, with no byte swap. The following 32-bit
    // values are little-endian, so 0x01020304 ends as 04 03 02 01.
    const QByteArray reportGolden =
        hex("AABBCCDD 01000000 FFFFFFFF 00010000 00000000 00FFFFFF 04030201");
    QTest::newRow("axes report") << bytesOf(encode(report)) << reportGolden
                                 << reencoded(reportGolden, &decodeAxesReport);
}

void TestRecords::goldenBytes() {
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, golden);
    QFETCH(QByteArray, decodedAndEncoded);
    // Compared as spaced hex text, so a failure prints both byte images readably.
    QCOMPARE(encoded.toHex(' '), golden.toHex(' '));
    QCOMPARE(decodedAndEncoded.toHex(' '), golden.toHex(' '));
}

void TestRecords::decodedFields() {
    const TPwmStats pwm = decodePwmStats(viewOf(hex("01 00 FB FF")));
    QCOMPARE(pwm.pwmMode, quint8{1});
    QCOMPARE(pwm.pwmFreq, quint8{0});
    QCOMPARE(pwm.period, qint16{-5});

    const TFirmwareVersion firmware = decodeFirmwareVersion(viewOf(hex("0A 00 03 FF")));
    QCOMPARE(firmware.version, (std::array<quint8, 4>{10, 0, 3, 255}));

    // A save (command 3) of slot 7 that the base could not carry out (status 2).
    QCOMPARE(decodeProfileCommandAnswer(viewOf(hex("03 07 02"))), (TProfileCommandAnswer{3, 7, 2}));

    // Only nine bytes are given. They reach the end of PPR, and all four FF bytes read unsigned as
    // 4294967295.
    const TMotorConfig motor = decodeMotorConfig(viewOf(hex("00 00 00 00 00 FF FF FF FF")));
    QCOMPARE(motor.PPR, quint32{4294967295u});

    // Four FF bytes give xMin -1 by two's complement, and the missing fields read 0.
    const TJoystickConfig axes = decodeJoystickConfig(viewOf(hex("FF FF FF FF")));
    QCOMPARE(axes.xMin, qint32{-1});

    // Any non-zero byte is a set flag.
    const TUserEffectConfig user =
        decodeUserEffectConfig(viewOf(QByteArray(24, '\0') + hex("02 00 80 FF")));
    QVERIFY(user.enableDamper);
    QVERIFY(!user.enableInertia);
    QVERIFY(user.enableFriction);
    QVERIFY(user.enableSpring);
    // Encoding writes every set flag as 01, whatever byte it was read from.
    QCOMPARE(bytesOf(encode(user)).right(4).toHex(' '), QByteArray("01 00 01 01"));
}

void TestRecords::roundTripEveryRecord() {
    // All values are distinct, so two fields read from each other's place would not survive the
    // round trip.
    const TWheelBaseConfig base{1,  2,  3,  4,  5,  6,  7,  -0.5f, 1e-3f, 8,     9,
                                10, 11, 12, 13, 14, 15, 16, 17,    18,    65535, true};
    QCOMPARE(decodeWheelBaseConfig(encode(base)), base);

    const TUserEffectConfig user{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 65535, true, false, true, true};
    QCOMPARE(decodeUserEffectConfig(encode(user)), user);

    // 3000000000 exceeds INT_MAX, so a PPR read as signed would change, and 1e30f tests a float
    // far from 1.
    const TMotorConfig motor{3, 8, true,  false, true,  3000000000u,
                             1, 1, 30.5f, -10,   1e30f, 4294967295u};
    QCOMPARE(decodeMotorConfig(encode(motor)), motor);

    const TJoystickConfig joystick{INT_MIN, INT_MAX, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5};
    QCOMPARE(decodeJoystickConfig(encode(joystick)), joystick);

    // -1e-40f lies below the smallest normal float, so it survives only if the four bytes are
    // copied exactly.
    const TFFBReport forces{1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11, -1e-40f};
    QCOMPARE(decodeFfbReport(encode(forces)), forces);

    const TFirmwareVersion firmware{{1, 2, 0, 7}};
    QCOMPARE(decodeFirmwareVersion(encode(firmware)), firmware);

    const TEncoderStats encoder{INT_MIN, INT_MAX, -3, 4, -5, 6, -7};
    QCOMPARE(decodeEncoderStats(encode(encoder)), encoder);

    // Each field is at its edge: 255, 254 and the most negative 16-bit value.
    const TPwmStats pwm{255, 254, -32768};
    QCOMPARE(decodePwmStats(encode(pwm)), pwm);

    const TCalculatedParams calculated{0.1f, -0.2f, 3e38f, -3e-38f};
    QCOMPARE(decodeCalculatedParams(encode(calculated)), calculated);

    const TAxesReport report{{1, 2, 3, 4}, -1, 2, -3, 4, -5, INT_MIN};
    QCOMPARE(decodeAxesReport(encode(report)), report);
}

void TestRecords::shortInputReadsZero() {
    // A default ByteView holds no bytes. Every decoder must then return its value-initialized
    // record rather than read past the end.
    const ByteView empty;
    QCOMPARE(decodeWheelBaseConfig(empty), TWheelBaseConfig{});
    QCOMPARE(decodeUserEffectConfig(empty), TUserEffectConfig{});
    QCOMPARE(decodeMotorConfig(empty), TMotorConfig{});
    QCOMPARE(decodeJoystickConfig(empty), TJoystickConfig{});
    QCOMPARE(decodeFfbReport(empty), TFFBReport{});
    QCOMPARE(decodeFirmwareVersion(empty), TFirmwareVersion{});
    QCOMPARE(decodeEncoderStats(empty), TEncoderStats{});
    QCOMPARE(decodePwmStats(empty), TPwmStats{});
    QCOMPARE(decodeCalculatedParams(empty), TCalculatedParams{});
    QCOMPARE(decodeAxesReport(empty), TAxesReport{});

    // The view ends inside PPR: its two missing high bytes read as 0, later fields are 0.
    TMotorConfig motor = defaultMotor();
    motor.PPR = 0x12345678;
    const auto image = encode(motor);
    // PPR spans offsets 5 to 8. Seven bytes carry its low half, 78 56, so it reads 0x5678, and
    // ctrlDirection reads 0 despite the default of 1.
    const TMotorConfig cut = decodeMotorConfig(ByteView(image.data(), 7));
    QCOMPARE(cut.pwmMode, quint8{1});
    QVERIFY(cut.zIndex);
    QCOMPARE(cut.PPR, quint32{0x5678});
    QCOMPARE(cut.ctrlDirection, quint8{0});
    QCOMPARE(cut.Kp, 0.0f);
    QCOMPARE(cut.sampleTime, quint32{0});

    // Longer input than the record: the extra bytes are ignored.
    const QByteArray longer = hex("01 02 03 04 05 06");
    // Firmware takes four bytes, so 05 and 06 never reach the record.
    QCOMPARE(decodeFirmwareVersion(viewOf(longer)), (TFirmwareVersion{{1, 2, 3, 4}}));
}

void TestRecords::pwmModeFromIndex_data() {
    QTest::addColumn<qint32>("index");
    QTest::addColumn<int>("wire");
    // Indices 0 to 3 map to the same wire value. Every other index, including -1 for no selection,
    // maps to 255.
    QTest::newRow("None") << 0 << 0;
    QTest::newRow("H-Bridge") << 1 << 1;
    QTest::newRow("PWM & Dir") << 2 << 2;
    QTest::newRow("PWM 0..50..100") << 3 << 3;
    QTest::newRow("no selection") << -1 << 255;
    QTest::newRow("past the list") << 4 << 255;
    QTest::newRow("most negative") << qint32{INT_MIN} << 255;
    QTest::newRow("largest") << qint32{INT_MAX} << 255;
}

void TestRecords::pwmModeFromIndex() {
    QFETCH(qint32, index);
    QFETCH(int, wire);
    // The result is widened to int, so QCOMPARE compares and prints numbers, not characters.
    QCOMPARE(int{PwmModeFromIndex(index)}, wire);
}

void TestRecords::recordSizeForType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    // The sizes match the lengths of the expected byte images above, for example 27 for the motor
    // and 47 for the wheel base.
    QTest::newRow("firmware") << 0 << 4;
    QTest::newRow("joystick") << 1 << 48;
    QTest::newRow("motor") << 2 << 27;
    QTest::newRow("wheel base") << 3 << 47;
    // Type 4 has size 0 like the unknown types 6 and 255, because it is not decoded.
    QTest::newRow("telemetry, not decoded") << 4 << 0;
    QTest::newRow("user effect") << 5 << 28;
    QTest::newRow("encoder stats") << 160 << 28;
    QTest::newRow("PWM stats") << 161 << 4;
    QTest::newRow("calculated params") << 175 << 16;
    QTest::newRow("effect forces") << 254 << 48;
    QTest::newRow("load or save answer") << 144 << 3;
    QTest::newRow("unknown") << 6 << 0;
    QTest::newRow("unsolicited marker") << 255 << 0;
}

void TestRecords::recordSizeForType() {
    QFETCH(int, type);
    QFETCH(int, size);
    // Every type in the table fits in a byte, so the cast keeps each value.
    QCOMPARE(karvo::recordSizeForType(static_cast<quint8>(type)), size);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
