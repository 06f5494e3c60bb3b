/*
 * Drives FfbCheck against a simulated wheel base or a recording node and checks both the verdicts
 * and the order of the calls it makes. Where forces must be measured, a FirmwarePump feeds the
 * firmware's streamed reports back into the check on the test thread, so the event loop has to run
 * (QTRY, wait) before verdicts arrive. The usual order is setStrength and setProfile, then
 * setNode, then confirmHandsClear, then checkAll or play, with the finished signal marking the
 * end. Afterwards the firmware's effect events and effect count show what reached the base.
 */
#include <QSignalSpy>
#include <QTest>

#include "FfbCheck.h"
#include "FfbTestSupport.h"
#include "SimulatedFfbNode.h"
#include "WheelBaseFirmware.h"

using namespace karvo;
using namespace karvo::ffbtest;

class TestFfbCheck : public QObject {
    Q_OBJECT
private:
    using Event = WheelBaseFirmware::EffectEvent;

    // Every force-measuring test starts from the Gentle stream rate, and the report period
    // asserted in checkAllOnTheSimulatedBase is measured under it.
    static std::shared_ptr<WheelBaseFirmware> streamingFirmware() {
        auto firmware = std::make_shared<WheelBaseFirmware>();
        firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
        return firmware;
    }

private slots:
    void fixtureStreamsForces() {
        auto firmware = streamingFirmware();
        FfbCheck check;
        FirmwarePump pump(*firmware, check);
        // Reports arrive only while the event loop runs the pump's timer, so QTRY_VERIFY spins the
        // loop until three are in. No node is set yet, so the firmware's effect test stays off.
        QTRY_VERIFY(pump.ffbReports >= 3);
        QVERIFY(!firmware->effectTestRunning());
    }

    // The simulated base renders every standard pattern: each reaches it, one after the other,
    // each uploaded, played, stopped and erased before the next, within the strength cap.
    void checkAllOnTheSimulatedBase() {
        auto firmware = streamingFirmware();
        FfbCheck check;
        FirmwarePump pump(*firmware, check);
        check.setStrength(40);
        check.setProfile(firmware->wheelBaseConfig(0));
        check.setNode(opened(std::make_unique<SimulatedFfbNode>(firmware)));
        // Setting a simulated node is what turns the firmware's effect test on here; clearing the
        // node at the end turns it off again.
        QVERIFY(firmware->effectTestRunning());
        check.confirmHandsClear(true);
        QSignalSpy finished(&check, &FfbCheck::finished);
        check.checkAll();
        // Sixty seconds bounds the whole run of every kind played in turn, and the wait returns as
        // soon as finished fires.
        QVERIFY(finished.wait(60000));

        const FfbReport& report = check.report();
        QCOMPARE(report.effects.size(), kEffectKindCount);
        for (const EffectReport& effect : report.effects)
            QVERIFY2(effect.figures.verdict == Verdict::Reached,
                     qPrintable(effectName(effect.kind) + QStringLiteral(": ") +
                                verdictText(effect.figures)));
        QVERIFY(report.allReached());
        // The measured spacing of the streamed reports must fall strictly between 20 and 50 ms.
        QVERIFY(report.reportPeriodMs > 20 && report.reportPeriodMs < 50);

        // Effects of one type at a time; every one erased before the next is uploaded.
        const QList<Event> events = firmware->effectEvents();
        // live counts uploads minus erases. A second upload while one effect is live is accepted
        // only as the turning force beside a condition, meaning a kind that needs motion, or
        // Constant. live must be back to 0 at the end.
        int live = 0;
        for (const Event& event : events) {
            if (event.kind == Event::Upload) {
                QVERIFY2(live == 0 || needsMotion(event.effect.kind) ||
                             event.effect.kind == EffectKind::Constant,
                         "one effect at a time, with the turning force beside a condition");
                ++live;
                QVERIFY(event.effect.lengthMs >= 1 && event.effect.lengthMs <= 2000);
                // In integer arithmetic, 32767 * 40 = 1310680, divided by 100 gives 13106, plus 1
                // gives 13107. This admits 40 % of 32767 (13106.8) rounded up.
                const int cap = 32767 * 40 / 100 + 1;
                QVERIFY(std::abs(event.effect.level) <= cap &&
                        std::abs(event.effect.endLevel) <= cap &&
                        std::abs(event.effect.magnitude) <= cap &&
                        std::abs(event.effect.rightCoefficient) <= cap);
            } else if (event.kind == Event::Erase) {
                --live;
            }
        }
        QCOMPARE(live, 0);
        // An effect count of 0 means nothing is left on the base after the run.
        QCOMPARE(firmware->effectCount(), 0);
        // An empty opening clears the node, which switches the effect test off.
        check.setNode(FfbNodeOpening{});
        QVERIFY(!firmware->effectTestRunning());
    }

    // A type the base drops: the kernel's side takes it, the stream shows nothing.
    void droppedTypeRendersNothing() {
        auto firmware = streamingFirmware();
        // The base drops Sine, so the upload succeeds through the node but no force shows in the
        // stream.
        firmware->setDroppedEffectType(EffectKind::Sine);
        FfbCheck check;
        FirmwarePump pump(*firmware, check);
        check.setNode(opened(std::make_unique<SimulatedFfbNode>(firmware)));
        check.confirmHandsClear(true);
        QSignalSpy finished(&check, &FfbCheck::finished);
        check.play(EffectKind::Sine);
        QVERIFY(finished.wait(5000));
        QCOMPARE(check.result(EffectKind::Sine)->figures.verdict, Verdict::RenderedNothing);
        QCOMPARE(verdictText(check.result(EffectKind::Sine)->figures),
                 QStringLiteral("the kernel took it but the base rendered nothing"));
        // Even a type that rendered nothing is erased afterwards, leaving the base with no
        // effects.
        QCOMPARE(firmware->effectCount(), 0);
    }

    void zeroGainIsNamed() {
        auto firmware = streamingFirmware();
        // The zero ramp gain goes into both the firmware, which renders with it, and the check's
        // profile, from which the check can name the cause.
        TWheelBaseConfig profile = firmware->wheelBaseConfig(0);
        profile.rampGain = 0;
        firmware->setWheelBaseConfig(0, profile);
        FfbCheck check;
        FirmwarePump pump(*firmware, check);
        check.setProfile(profile);
        check.setNode(opened(std::make_unique<SimulatedFfbNode>(firmware)));
        check.confirmHandsClear(true);
        QSignalSpy finished(&check, &FfbCheck::finished);
        check.play(EffectKind::Ramp);
        QVERIFY(finished.wait(5000));
        QCOMPARE(check.result(EffectKind::Ramp)->figures.verdict, Verdict::ZeroGain);
    }

    // Stop at any moment: everything uploaded is stopped and erased, and nothing plays later.
    void stopErasesAtOnce() {
        auto log = std::make_shared<CallLog>();
        auto firmware = streamingFirmware();
        FfbCheck check;
        FirmwarePump pump(*firmware, check);
        check.setNode(opened(std::make_unique<RecordingNode>(log)));
        // Nothing plays before hands are confirmed clear of the wheel or on it.
        check.checkAll();
        check.play(EffectKind::Sine);
        QVERIFY(!check.running());
        QTest::qWait(700);
        QVERIFY(log->taken().isEmpty());
        check.confirmHandsClear(true);
        check.checkAll();
        // checkAll begins with Constant, which gets id 0 from the recording node.
        QTRY_VERIFY(log->taken().contains(QStringLiteral("play 0")));
        check.stop();
        QVERIFY(!check.running());
        // stop turns running off at once, but the stop and erase may reach the node from the
        // check's worker. The log is therefore polled until it holds exactly these four calls.
        QTRY_COMPARE(log->taken(),
                     QStringList({"upload constant 0", "play 0", "stop 0", "erase 0"}));
        QCOMPARE(check.result(EffectKind::Constant)->figures.verdict, Verdict::Stopped);
        // The log is unchanged after a further 800 ms, so nothing was left scheduled to play after
        // stop.
        QTest::qWait(800);
        QCOMPARE(log->taken().size(), 4);
    }

    // Going away (the window closing, the base gone) ends everything before it returns.
    void destructionErasesBeforeItReturns() {
        auto log = std::make_shared<CallLog>();
        {
            FfbCheck check;
            check.setNode(opened(std::make_unique<RecordingNode>(log)));
            check.confirmHandsClear(true);
            check.play(EffectKind::Damper);
            // Damper needs motion, so a turning Constant is uploaded beside it: damper gets id 0
            // and constant gets id 1. "play 1" means both are playing.
            QTRY_VERIFY(log->taken().contains(QStringLiteral("play 1")));
        }
        // By the end of the scope the destructor has stopped and erased both effects in upload
        // order, and the node's own destructor has written "closed" last.
        QCOMPARE(log->taken(),
                 QStringList({"upload damper 0", "upload constant 1", "play 0", "play 1", "stop 0",
                              "erase 0", "stop 1", "erase 1", "closed"}));
    }

    void withoutNodeEveryEffectGetsItsVerdict_data() {
        // The status travels as an int and is cast back to FfbNodeOpening::Status below.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("no access") << int(FfbNodeOpening::Status::NoAccess)
                                   << QStringLiteral("the device node cannot be opened (access)");
        QTest::newRow("none") << int(FfbNodeOpening::Status::NotFound)
                              << QStringLiteral("the driver does not offer this effect");
    }
    void withoutNodeEveryEffectGetsItsVerdict() {
        QFETCH(int, status);
        QFETCH(QString, text);
        FfbCheck check;
        FfbNodeOpening opening;
        opening.status = static_cast<FfbNodeOpening::Status>(status);
        check.setNode(std::move(opening));
        check.confirmHandsClear(true);
        // Without an opened node, checkAll does not start. Every kind still gets a result carrying
        // the opening's problem text, and nodeProblem returns the same text.
        check.checkAll();
        QVERIFY(!check.running());
        QCOMPARE(check.report().effects.size(), kEffectKindCount);
        for (const EffectReport& effect : check.report().effects)
            QCOMPARE(verdictText(effect.figures), text);
        QCOMPARE(check.nodeProblem(), text);
    }

    void typesNotOfferedAreNotPlayed() {
        auto log = std::make_shared<CallLog>();
        FfbCheck check;
        check.setNode(
            opened(std::make_unique<RecordingNode>(log, QList<EffectKind>{EffectKind::Spring})));
        check.confirmHandsClear(true);
        check.play(EffectKind::Sine);
        QVERIFY(!check.running());
        QCOMPARE(check.result(EffectKind::Sine)->figures.verdict, Verdict::NotOffered);
        QVERIFY(log->taken().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFfbCheck)
#include "tst_ffbcheck.moc"
