/*
 * Checks the effect helpers without any device. These cover effect names and their parsing, the
 * standard patterns from standardPattern, and the force renderEffect computes from a pattern and
 * the wheel's motion. They also cover conversion to and from the kernel's ff_effect, the
 * force-feedback capability bits and the JSON form of an EffectSpec. Each result is compared with
 * fixed numbers or with a round trip.
 */
#include <linux/input.h>

#include <QJsonObject>
#include <QTest>
#include <cmath>

#include "EffectSpec.h"
#include "KernelEffect.h"

using namespace karvo;

class TestFfbEffects : public QObject {
    Q_OBJECT
private slots:
    void namesRoundTrip() {
        for (EffectKind kind : kAllEffectKinds)
            QCOMPARE(parseEffectName(effectName(kind)), std::optional<EffectKind>(kind));
        QCOMPARE(effectName(EffectKind::SawUp), QStringLiteral("saw-up"));
        QVERIFY(!parseEffectName(QStringLiteral("rumble")));
    }

    // Every pattern is capped through its own figure, lasts 1 to 2000 ms and pushes right first.
    void patternsAreCappedAndFinite_data() {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("full");
        // full is the strength's share of 32767, rounded to nearest: 1 % gives 327.67, so 328, and
        // 25 % gives 8191.75, so 8192. Strengths above 100 are clamped.
        QTest::newRow("1 %") << 1 << 328;
        QTest::newRow("25 %") << 25 << 8192;
        QTest::newRow("100 %") << 100 << 32767;
        QTest::newRow("above 100 % is 100 %") << 250 << 32767;
    }
    void patternsAreCappedAndFinite() {
        QFETCH(int, strength);
        QFETCH(int, full);
        for (EffectKind kind : kAllEffectKinds) {
            const EffectSpec e = standardPattern(kind, strength);
            QVERIFY2(e.lengthMs >= 1 && e.lengthMs <= 2000, qPrintable(effectName(kind)));
            // Each kind carries its strength in its own field: level for Constant, endLevel for
            // Ramp, magnitude for the periodic waveforms and rightCoefficient for the conditions.
            const int figure = kind == EffectKind::Constant ? e.level
                               : kind == EffectKind::Ramp   ? e.endLevel
                               : isPeriodic(kind)           ? e.magnitude
                                                            : e.rightCoefficient;
            QCOMPARE(figure, full);
            if (!isCondition(kind))
                QVERIFY2(renderEffect(e, 20, WheelMotion{}) > 0, qPrintable(effectName(kind)));
            // One millisecond past lengthMs, every kind gives exactly zero.
            QCOMPARE(renderEffect(e, e.lengthMs + 1, WheelMotion{}), 0.0);
        }
    }

    void conditionsFollowTheWheel() {
        // The spring's centre sits right of the wheel, so it pulls right at rest.
        const EffectSpec spring = standardPattern(EffectKind::Spring, 50, -0.3);
        QVERIFY(renderEffect(spring, 10, WheelMotion{-0.3, 0, 0}) > 0);
        // Damper and friction push against the motion; standing still they give nothing.
        for (EffectKind kind : {EffectKind::Damper, EffectKind::Friction}) {
            const EffectSpec e = standardPattern(kind, 50);
            // A positive second WheelMotion field gives a negative force, and a negative one a
            // positive force.
            QVERIFY(renderEffect(e, 10, WheelMotion{0, 0.5, 0}) < 0);
            QVERIFY(renderEffect(e, 10, WheelMotion{0, -0.5, 0}) > 0);
            QCOMPARE(renderEffect(e, 10, WheelMotion{}), 0.0);
        }
        const EffectSpec inertia = standardPattern(EffectKind::Inertia, 50);
        // A positive third field gives inertia a negative force.
        QVERIFY(renderEffect(inertia, 10, WheelMotion{0, 0, 5}) < 0);
    }

    void kernelEffectRoundTrip() {
        for (EffectKind kind : kAllEffectKinds) {
            const EffectSpec e = standardPattern(kind, 40, 0.1);
            ff_effect kernel{};
            // An id of -1 asks the kernel for a new effect slot on upload, and the conversion must
            // keep it.
            toKernelEffect(e, -1, &kernel);
            QCOMPARE(kernel.id, -1);
            QCOMPARE(int(kernel.replay.length), e.lengthMs);
            // All waveforms share FF_PERIODIC as their kernel type; the other kinds map one to one
            // through kernelEffectCode.
            QCOMPARE(kernel.type, isPeriodic(kind) ? FF_PERIODIC : kernelEffectCode(kind));
            // Converting back yields an equal spec, so nothing the pattern sets is lost in the
            // kernel struct.
            QCOMPARE(fromKernelEffect(kernel), std::optional<EffectSpec>(e));
        }
    }

    void kernelLengthIsNeverEndless() {
        EffectSpec e = standardPattern(EffectKind::Constant, 25);
        ff_effect kernel{};
        // A kernel replay length of 0 plays without end, so a zero length is raised to 1 ms and a
        // long one is cut to 2000 ms.
        e.lengthMs = 0;
        toKernelEffect(e, 3, &kernel);
        QCOMPARE(int(kernel.replay.length), 1);
        e.lengthMs = 60000;
        toKernelEffect(e, 3, &kernel);
        QCOMPARE(int(kernel.replay.length), 2000);
    }

    void offeredBits() {
        const QList<EffectKind> all(kAllEffectKinds.begin(), kAllEffectKinds.end());
        // Bits are built for every kind with gain offered and autocentre not, and are then read
        // back through the offers helpers.
        const QByteArray bits = ffBitsFor(all, true, false);
        QCOMPARE(offeredKinds(bits), all);
        QVERIFY(offersPeriodic(bits) && offersGain(bits) && !offersAutocentre(bits));
        // A waveform bit without FF_PERIODIC offers nothing.
        QByteArray sineOnly(bits.size(), '\0');
        // The bit sits in byte FF_SINE / 8 at position FF_SINE % 8, the layout offeredKinds reads.
        sineOnly[FF_SINE / 8] = static_cast<char>(1 << (FF_SINE % 8));
        QVERIFY(offeredKinds(sineOnly).isEmpty());
        QVERIFY(offeredKinds(QByteArray()).isEmpty());
        // As sysfs shows the same bits: FF_PERIODIC to FF_SAW_DOWN, FF_GAIN, FF_AUTOCENTER.
        const QByteArray fromSysfs = ffBitsFromSysfs(QStringLiteral("31ffe0000 0"));
        QCOMPARE(offeredKinds(fromSysfs), all);
        QVERIFY(offersGain(fromSysfs) && offersAutocentre(fromSysfs));
        QVERIFY(offeredKinds(ffBitsFromSysfs(QStringLiteral("0"))).isEmpty());
        // Text that is not hexadecimal gives an empty array rather than an all-clear mask.
        QVERIFY(ffBitsFromSysfs(QStringLiteral("zz")).isEmpty());
    }

    void specJson() {
        const EffectSpec e = standardPattern(EffectKind::SawUp, 60);
        QString error;
        QCOMPARE(EffectSpec::fromJson(e.toJson(), &error), std::optional<EffectSpec>(e));
        QJsonObject bad = e.toJson();
        // A zero length and an unknown type are each rejected, and the error starts with the
        // field's name and a colon.
        bad.insert(QStringLiteral("lengthMs"), 0);
        QVERIFY(!EffectSpec::fromJson(bad, &error));
        QVERIFY2(error.startsWith(QStringLiteral("lengthMs: ")), qPrintable(error));
        bad = e.toJson();
        bad.insert(QStringLiteral("type"), QStringLiteral("rumble"));
        QVERIFY(!EffectSpec::fromJson(bad, &error));
        QVERIFY2(error.startsWith(QStringLiteral("type: ")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestFfbEffects)
#include "tst_ffbeffects.moc"
