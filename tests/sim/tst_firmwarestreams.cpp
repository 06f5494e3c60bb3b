// What the simulated wheel base streams on its own, and the motion model behind it.

#include <QTest>
#include <cmath>
#include <set>

#include "SimTestSupport.h"
#include "WheelBaseFirmware.h"
#include "WheelMotionModel.h"

using namespace karvo;
using namespace karvo::simtest;

namespace {

// The value found in byte 2 of every streamed response report, which the checks below use to tell
// streamed records apart from answers.
constexpr quint8 kStreamed = 255;

// Axes records start after the report id, so at offset 1; streamed records start after id, type
// and marker, so at offset 3.
ByteView recordOf(const QByteArray& report, int offset) {
    return bytesOf(report).subspan(static_cast<size_t>(offset));
}

// Every force must be a finite number within plus or minus 10000; a NaN or an infinity fails the
// check.
bool allFinite(const TFFBReport& f) {
    for (const float v : {f.constantForce, f.rampForce, f.springForce, f.damperForce,
                          f.inertiaForce, f.frictionForce, f.squareForce, f.triangleForce,
                          f.sineForce, f.sawUpForce, f.sawDownForce, f.totalForce})
        if (!std::isfinite(v) || std::abs(v) > 10000.0f)
            return false;
    return true;
}

// Compares the tail from used onward with an all-zero array of the same length, so any stray byte
// in the padding fails.
bool zeroAfter(const QByteArray& report, int used) {
    return report.mid(used) == QByteArray(report.size() - used, '\0');
}

}  // namespace

class TestFirmwareStreams : public QObject {
    Q_OBJECT
private slots:
    void maxRateStreamsEveryKind();
    void streamsFollowTheConfiguration();
    void answersOvertakeTheStream();
    void pacedRatesDeliverAndOffStops_data();
    void pacedRatesDeliverAndOffStops();
    void modelDrivesTheWheelPlausibly();
    void modelHonoursEffectGains();
    void modelIsReproducible();
    void modelClipsNowAndThen();
};

// At the Max rate each call yields a report at once; 100 calls over the five kinds taken in turn
// give 20 of each.
void TestFirmwareStreams::maxRateStreamsEveryKind() {
    WheelBaseFirmware firmware;
    firmware.setStreamRate(WheelBaseFirmware::StreamRate::Max);
    std::multiset<int> kinds;
    for (int i = 0; i < 100; ++i) {
        // The argument is how long to wait; 0 means nothing is waited for, so a report must
        // already be due.
        const auto report = firmware.takeInputReport(0);
        QVERIFY(report.has_value());
        QCOMPARE(report->size(), WheelBaseFirmware::kInputReportLength);
        const auto id = static_cast<quint8>(report->at(0));
        if (id == kAxesReportId) {
            kinds.insert(id);
            // One id byte plus the axes record; everything after it must be zero.
            QVERIFY(zeroAfter(*report, 1 + TAxesReport::kSize));
            const TAxesReport axes = decodeAxesReport(recordOf(*report, 1));
            QVERIFY(axes.x >= -100000 && axes.x <= 100000);
            for (const qint32 v : {axes.y, axes.z, axes.rx, axes.ry, axes.rz})
                QVERIFY(v >= 0 && v <= 100000);
            continue;
        }
        QCOMPARE(id, kResponseReportId);
        QCOMPARE(static_cast<quint8>(report->at(2)), kStreamed);
        const auto type = static_cast<quint8>(report->at(1));
        kinds.insert(type);
        // Three header bytes plus the size for the type; the rest of the report must be zero.
        QVERIFY(zeroAfter(*report, 3 + recordSizeForType(type)));
        const ByteView record = recordOf(*report, 3);
        switch (type) {
            case RecordType::EncoderStats: {
                const TEncoderStats s = decodeEncoderStats(record);
                // Counts per revolution are four times the pulses: 1000 gives 4000, and 2500 gives
                // 10000 in the next test.
                QCOMPARE(s.ppr, 1000);
                QCOMPARE(s.cpr, 4000);
                QVERIFY(std::abs(s.currentPos) <= s.maxPos);
                QVERIFY(s.maxPos <= 2000);  // within the 180 degree lock and its end stop
                break;
            }
            case RecordType::PwmStats: {
                const TPwmStats s = decodePwmStats(record);
                QCOMPARE(s.pwmMode, quint8(1));
                QCOMPARE(s.pwmFreq, quint8(0));
                QVERIFY(std::abs(s.period) <= 10000);
                break;
            }
            case RecordType::CalculatedParams: {
                const TCalculatedParams p = decodeCalculatedParams(record);
                // The reported gain is the configured value divided by 100: the factory 3000 gives
                // 30.0, and 7500 gives 75.0 below.
                QCOMPARE(p.totalForceGain, 30.0f);
                QVERIFY(std::abs(p.totalForce) <= 10000.0f);
                QVERIFY(std::abs(p.stopForce) <= 1500.0f);
                QVERIFY(std::abs(p.userForce) <= 10000.0f);
                break;
            }
            case RecordType::FfbReport:
                QVERIFY(allFinite(decodeFfbReport(record)));
                break;
            default:
                QFAIL(qPrintable(QStringLiteral("unexpected record type %1").arg(type)));
        }
    }
    // Every kind must appear exactly 20 times, so no kind is skipped or repeated.
    for (const int kind :
         {int(kAxesReportId), int(RecordType::EncoderStats), int(RecordType::PwmStats),
          int(RecordType::CalculatedParams), int(RecordType::FfbReport)})
        QCOMPARE(kinds.count(kind), size_t(20));  // taken in turn
}

// Writes motor, joystick and wheel base configurations, then checks that one pass over the
// streamed kinds reflects each of them.
void TestFirmwareStreams::streamsFollowTheConfiguration() {
    WheelBaseFirmware firmware;
    TMotorConfig motor = defaultMotorConfig();
    motor.pwmMode = 3;
    motor.pwmFreq = 5;
    motor.PPR = 2500;
    send(firmware, motorWritePacket(6, motor));
    TJoystickConfig joystick = defaultJoystickConfig();
    joystick.xMin = 1000;
    joystick.xMax = 2000;
    joystick.yMin = -50;
    joystick.yMax = -10;
    send(firmware, joystickWritePacket(6, joystick));
    TWheelBaseConfig wheel = defaultWheelBaseConfig();
    wheel.totalForceGain = 7500;
    send(firmware, wheelBaseWritePacket(6, wheel));
    firmware.setStreamRate(WheelBaseFirmware::StreamRate::Max);
    for (int i = 0; i < WheelBaseFirmware::kStreamKinds; ++i) {
        const auto report = firmware.takeInputReport(0);
        QVERIFY(report.has_value());
        const ByteView record = recordOf(*report, 3);
        if (report->at(0) == kAxesReportId) {
            const TAxesReport axes = decodeAxesReport(recordOf(*report, 1));
            // The x axis stays within the configured xMin and xMax of 1000 and 2000, and y within
            // -50 and -10, even though y lies wholly below zero.
            QVERIFY(axes.x >= 1000 && axes.x <= 2000);
            QVERIFY(axes.y >= -50 && axes.y <= -10);
        } else if (static_cast<quint8>(report->at(1)) == RecordType::EncoderStats) {
            QCOMPARE(decodeEncoderStats(record).ppr, 2500);
            QCOMPARE(decodeEncoderStats(record).cpr, 10000);
        } else if (static_cast<quint8>(report->at(1)) == RecordType::PwmStats) {
            const TPwmStats s = decodePwmStats(record);
            QCOMPARE(s.pwmMode, quint8(3));
            QCOMPARE(s.pwmFreq, quint8(5));
            QVERIFY(s.period >= 0 && s.period <= 10000);  // 0..50..100: standstill at 5000
        } else if (static_cast<quint8>(report->at(1)) == RecordType::CalculatedParams) {
            QCOMPARE(decodeCalculatedParams(record).totalForceGain, 75.0f);
        }
    }
}

// After one streamed report a read request is sent; the next report taken must be its answer, not
// the next streamed record.
void TestFirmwareStreams::answersOvertakeTheStream() {
    WheelBaseFirmware firmware;
    firmware.setStreamRate(WheelBaseFirmware::StreamRate::Max);
    QVERIFY(firmware.takeInputReport(0).has_value());
    send(firmware, readRequestPacket(11, RecordType::FirmwareVersion, 255, RequestId::Firmware));
    const auto answer = firmware.takeInputReport(0);
    QVERIFY(answer.has_value());
    QCOMPARE(answer->left(7), fromHex("4100e001020007"));
}

void TestFirmwareStreams::pacedRatesDeliverAndOffStops_data() {
    QTest::addColumn<int>("rateValue");
    QTest::newRow("gentle") << int(WheelBaseFirmware::StreamRate::Gentle);
    QTest::newRow("1 kHz") << int(WheelBaseFirmware::StreamRate::Fast1kHz);
}

void TestFirmwareStreams::pacedRatesDeliverAndOffStops() {
    QFETCH(int, rateValue);
    const auto rate = static_cast<WheelBaseFirmware::StreamRate>(rateValue);
    WheelBaseFirmware firmware;
    firmware.setStreamRate(rate);
    QCOMPARE(firmware.streamRate(), rate);
    // The first streamed report is due at once; later ones are paced, so wait for them.
    for (int i = 0; i < WheelBaseFirmware::kStreamKinds + 1; ++i) {
        // A limit of 60 seconds; a paced report arrives well before it, while a stalled stream
        // would fail the row.
        const auto report = firmware.takeInputReport(60'000);
        QVERIFY(report.has_value());
        QVERIFY(report->at(0) == kAxesReportId || static_cast<quint8>(report->at(2)) == kStreamed);
    }
    firmware.setStreamRate(WheelBaseFirmware::StreamRate::Off);
    // Once streaming is off, nothing is due, even with the stream otherwise mid-cycle.
    QVERIFY(!firmware.takeInputReport(0).has_value());
}

void TestFirmwareStreams::modelDrivesTheWheelPlausibly() {
    // One simulated minute at the display's stream rate.
    WheelMotionModel model;
    TWheelBaseConfig wheel = defaultWheelBaseConfig();
    wheel.steeringAngle = 900;
    model.setConfiguration(wheel, defaultUserEffectConfig(), defaultMotorConfig());
    const qint32 halfLock = 5000;  // 450 degrees at 4000 counts a turn
    int lefts = 0, rights = 0, reversals = 0, stops = 0;
    qint32 lastSpeed = 0;
    std::set<int> activeEffects;
    // 60 × 150 = 9000 steps of 1/150 s, one simulated minute.
    for (int i = 0; i < 60 * 150; ++i) {
        model.advance(1.0 / 150);
        const TEncoderStats s = model.encoderStats();
        QVERIFY(std::abs(s.currentPos) <= s.maxPos);
        // 5000 × 6 / 5 = 6000 counts, so the wheel may pass the lock by at most a fifth.
        QVERIFY(std::abs(s.currentPos) <= halfLock * 6 / 5);
        // A count is taken beyond 2500 counts, half of half the lock, on either side.
        if (s.currentPos > halfLock / 2)
            ++rights;
        if (s.currentPos < -halfLock / 2)
            ++lefts;
        // Speed zero counts as not positive, so stopping after a positive speed also counts as a
        // reversal.
        if ((s.speed > 0) != (lastSpeed > 0))
            ++reversals;
        lastSpeed = s.speed;

        const TCalculatedParams p = model.calculatedParams();
        // The end stop force never exceeds the configured stopForce.
        QVERIFY(std::abs(p.stopForce) <= wheel.stopForce);
        if (p.stopForce != 0) {
            ++stops;
            QVERIFY((p.stopForce > 0) == (s.currentPos < 0));  // pushes back toward the middle
        }
        QVERIFY(std::abs(p.totalForce) <= 10000.0f);
        QVERIFY(std::abs(p.userForce) <= 10000.0f);

        const TFFBReport f = model.effectForces();
        QVERIFY(allFinite(f));
        const float forces[] = {f.squareForce, f.triangleForce, f.sineForce, f.sawUpForce,
                                f.sawDownForce};
        // Indices 0 to 4 stand for square, triangle, sine, saw up and saw down; all five must be
        // nonzero at some step.
        for (int k = 0; k < 5; ++k)
            if (forces[k] != 0)
                activeEffects.insert(k);

        const TAxesReport axes = model.axes(defaultJoystickConfig());
        QVERIFY(axes.x >= -100000 && axes.x <= 100000);
        // Beyond 100 counts from the middle, the x axis must carry the same sign as the position.
        if (s.currentPos > 100)
            QVERIFY(axes.x > 0);
        if (s.currentPos < -100)
            QVERIFY(axes.x < 0);
    }
    QVERIFY(lefts > 0 && rights > 0);
    QVERIFY2(reversals >= 20, qPrintable(QString::number(reversals)));  // a sweep every 4 s
    QVERIFY(stops > 0);                                                 // now and then at the lock
    QCOMPARE(activeEffects.size(), size_t(5));                          // every game effect came up
    QVERIFY(model.encoderStats().zPlus > 0 && model.encoderStats().zMinus > 0);
}

void TestFirmwareStreams::modelHonoursEffectGains() {
    WheelMotionModel model;
    TWheelBaseConfig wheel = defaultWheelBaseConfig();
    wheel.springGain = 0;
    wheel.sineGain = 0;
    TUserEffectConfig user = defaultUserEffectConfig();
    // With all four user effects off the user force must stay exactly zero.
    user.enableDamper = user.enableFriction = user.enableInertia = user.enableSpring = false;
    model.setConfiguration(wheel, user, defaultMotorConfig());
    bool constantSeen = false;
    for (int i = 0; i < 30 * 150; ++i) {
        model.advance(1.0 / 150);
        QCOMPARE(model.effectForces().springForce, 0.0f);
        QCOMPARE(model.effectForces().sineForce, 0.0f);
        QCOMPARE(model.calculatedParams().userForce, 0.0f);
        // The constant force is not gated by these gains and must show up at least once in 30 s.
        constantSeen = constantSeen || model.effectForces().constantForce != 0;
    }
    QVERIFY(constantSeen);
}

// Two models advanced through the same 500 steps of 4 ms (2 s) must agree exactly.
void TestFirmwareStreams::modelIsReproducible() {
    WheelMotionModel a, b;
    for (int i = 0; i < 500; ++i) {
        a.advance(0.004);
        b.advance(0.004);
    }
    QCOMPARE(a.effectForces(), b.effectForces());
    QCOMPARE(a.encoderStats(), b.encoderStats());
    // The wheel has moved, so the equality above is not just two models at rest.
    QVERIFY(a.encoderStats().currentPos != 0);
}

void TestFirmwareStreams::modelClipsNowAndThen() {
    // Factory settings, 60 s at 200 Hz: the total force reaches full scale in short episodes
    // of both signs, and stays below it most of the time. A low overall gain never clips.
    const auto episodes = [](quint16 overallGain, int* clippedSamples) {
        WheelMotionModel model;
        TWheelBaseConfig wheel = defaultWheelBaseConfig();
        wheel.totalForceGain = overallGain;
        model.setConfiguration(wheel, defaultUserEffectConfig(), defaultMotorConfig());
        int count = 0;
        bool clipping = false;
        std::set<bool> signs;
        *clippedSamples = 0;
        for (int i = 0; i < 60 * 200; ++i) {
            model.advance(1.0 / 200);
            const float total = model.effectForces().totalForce;
            const bool clipped = std::abs(total) >= 10000.0f;
            if (clipped) {
                ++*clippedSamples;
                signs.insert(total > 0);
            }
            // Adds one only when a clipped sample follows an unclipped one: clipped, clipped, not,
            // clipped gives 2 episodes.
            count += clipped && !clipping;
            clipping = clipped;
        }
        // With no clipping the signs set is empty and count is 0, so 0 is returned rather than -1.
        return signs.size() == 2 || count == 0 ? count : -1;
    };
    int clipped = 0;
    const int atFactory = episodes(3000, &clipped);
    QVERIFY2(atFactory >= 3 && atFactory <= 8, qPrintable(QString::number(atFactory)));
    // Between 101 and 1199 clipped samples, under a tenth of the 12000 taken.
    QVERIFY2(clipped > 100 && clipped < 60 * 200 / 10, qPrintable(QString::number(clipped)));
    // At a gain of 500 the force never reaches full scale, so there are no episodes.
    QCOMPARE(episodes(500, &clipped), 0);
}

// A GUI-less main, as the firmware and model need no windows.
QTEST_GUILESS_MAIN(TestFirmwareStreams)
#include "tst_firmwarestreams.moc"
