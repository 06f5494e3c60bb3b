/*
 * Checks how recorded force streams are judged and how force-feedback reports turn into JSON and
 * text. A helper builds a synthetic stream of samples: a quiet baseline, then a response from the
 * moment the effect plays. judgeEffect turns the stream into an EffectFigures verdict, which
 * verdictText words. FfbReport gathers those figures with the device's details and must survive
 * toJson, text and fromJson unchanged.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <cmath>
#include <functional>

#include "EffectVerdict.h"
#include "FfbReport.h"

using namespace karvo;

// Lets QList<ForceSample> serve as a QTest data column; without it addColumn and QFETCH for
// "samples" do not compile.
Q_DECLARE_METATYPE(QList<karvo::ForceSample>)

namespace {

// Spacing between samples in ms. Fifteen periods before the play make the loop land exactly on ms
// 0 at i = 15, so later samples fall at 33, 66, 99 ms.
constexpr double kPeriod = 33;

// A recorded stream: a report every period from 500 ms before the play to 1100 ms after, the
// baseline alternating +-noise, the response given by `rendered` from the play on.
QList<ForceSample> stream(double noise, const std::function<double(double)>& rendered,
                          double sent = 2500, bool moving = true) {
    // Odd i gives -noise and even i gives +noise. At ms 0 (i = 15) the wobble is -noise, and at 33
    // ms (i = 16) it is +noise; the peaks quoted in the rows below depend on this.
    QList<ForceSample> samples;
    int i = 0;
    for (double ms = -15 * kPeriod; ms < 1100; ms += kPeriod, ++i) {
        const double wobble = (i % 2 == 0 ? noise : -noise);
        samples.append(
            ForceSample{ms, ms < 0 ? wobble : wobble + rendered(ms), ms < 0 ? 0 : sent, moving});
    }
    return samples;
}

}  // namespace

// Each slot is one QTest case. verdicts is data-driven by verdicts_data; the others build their
// inputs inline.
class TestFfbVerdict : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<ForceSample>>("samples");
        // A negative value leaves VerdictInput::gain unset in verdicts(), for effects whose gain
        // is unknown.
        QTest::addColumn<int>("gain");  // -1: not known
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("text");
        const auto step = [](double from, double level) {
            return [from, level](double ms) { return ms >= from ? level : 0.0; };
        };
        const int constant = int(EffectKind::Constant);
        // step(20, 2500) first counts at the 33 ms sample, which is even and gets +4, so the peak
        // is 2504 at 33 ms.
        QTest::newRow("clean") << constant << stream(4, step(20, 2500)) << 10000
                               << int(Verdict::Reached)
                               << QStringLiteral("reached the base: peak 2504 at 33 ms");
        // The first sample at or after 400 ms is 13 × 33 = 429 ms; 396 falls short.
        QTest::newRow("late") << constant << stream(4, step(400, 2500)) << 10000
                              << int(Verdict::Late)
                              << QStringLiteral(
                                     "reached the base late: first at 429 ms, peak 2504");
        // At 33 ms the value is -2500 + 4 = -2496. At 66 ms (odd i) it is -2500 - 4 = -2504, so
        // the peak lands one period later than in "clean".
        QTest::newRow("wrong sign")
            << constant << stream(4, step(20, -2500)) << 10000 << int(Verdict::WrongSign)
            << QStringLiteral("reached the base with the wrong sign: peak -2504 at 66 ms");
        QTest::newRow("none") << constant << stream(4, step(0, 0)) << 10000
                              << int(Verdict::RenderedNothing)
                              << QStringLiteral("the kernel took it but the base rendered nothing");
        // Each sample is at most 70 + 40 = 110. That stays below three times the noise of 40,
        // which is 120, so the level counts as nothing.
        QTest::newRow("below three times the noise")
            << constant << stream(40, step(0, 70)) << 10000 << int(Verdict::RenderedNothing)
            << QStringLiteral("the kernel took it but the base rendered nothing");
        // A ±400 baseline before the play marks the base as busy, even though a 2500 step follows.
        QTest::newRow("noisy baseline")
            << constant << stream(400, step(20, 2500)) << 10000 << int(Verdict::Busy)
            << QStringLiteral("busy: the base is rendering other forces (a game?)");
        // The same silent stream as "none", but a known gain of 0 is named as the reason instead.
        QTest::newRow("0 % gain") << constant << stream(4, step(0, 0)) << 0
                                  << int(Verdict::ZeroGain)
                                  << QStringLiteral(
                                         "the active profile's gain for this effect is 0 %");
        // A measured response outranks a 0 % gain: the verdict is Reached, not ZeroGain.
        QTest::newRow("0 % gain but rendered")
            << constant << stream(4, step(20, 900)) << 0 << int(Verdict::Reached)
            << QStringLiteral("reached the base: peak 904 at 33 ms");
        // With nothing sent and the wheel not moving, a damper has nothing to push against, so the
        // verdict is NoMotion.
        QTest::newRow("damper, wheel still")
            << int(EffectKind::Damper) << stream(4, step(0, 0), 0, false) << 10000
            << int(Verdict::NoMotion) << QStringLiteral("the wheel did not turn");
        // A negative peak counts as Reached for a damper, where a constant force would get
        // WrongSign.
        QTest::newRow("damper either sign")
            << int(EffectKind::Damper) << stream(4, step(20, -700), 0) << -1
            << int(Verdict::Reached) << QStringLiteral("reached the base: peak -704 at 66 ms");
    }
    void verdicts() {
        QFETCH(int, kind);
        QFETCH(QList<ForceSample>, samples);
        QFETCH(int, gain);
        QFETCH(int, verdict);
        QFETCH(QString, text);
        VerdictInput input;
        input.kind = static_cast<EffectKind>(kind);
        input.samples = samples;
        // Derived from the samples themselves, as a recording would be; for stream() this is 33
        // ms.
        input.reportPeriodMs = medianInterval(samples);
        input.lengthMs = 1000;
        // Only a non-negative column value sets the gain; -1 leaves it unknown.
        if (gain >= 0)
            input.gain = static_cast<quint16>(gain);
        const EffectFigures figures = judgeEffect(input);
        QCOMPARE(verdictText(figures), text);
        QCOMPARE(int(figures.verdict), verdict);
    }

    // A ±10 baseline gives noise 10 and threshold 30.
    void noiseAndThreshold() {
        VerdictInput input;
        input.samples = stream(10, [](double) { return 3000.0; });
        input.reportPeriodMs = medianInterval(input.samples);
        input.lengthMs = 1000;
        QVERIFY(std::abs(input.reportPeriodMs - kPeriod) < 0.01);
        const EffectFigures figures = judgeEffect(input);
        QCOMPARE(figures.noise, 10.0);
        QCOMPARE(figures.threshold, 30.0);
        // A silent baseline still asks for a real force.
        input.samples = stream(0, [](double) { return 3.0; });
        QCOMPARE(judgeEffect(input).verdict, Verdict::RenderedNothing);
    }

    // Relies on Verdict values running contiguously from 0 up to Stopped, its last value. Each
    // name must parse back to the same value.
    void verdictNames() {
        for (int v = 0; v <= int(Verdict::Stopped); ++v) {
            const auto verdict = static_cast<Verdict>(v);
            QCOMPARE(parseVerdictName(verdictName(verdict)), std::optional<Verdict>(verdict));
        }
    }

    // The three effects cover a reached effect, a refused one and one the driver does not offer,
    // so every branch of the JSON and the overall line is used.
    void reportRoundTripNamesEveryField() {
        FfbReport report;
        report.node.path = QStringLiteral("/dev/input/event7");
        report.node.name = QStringLiteral("Karvo Wheel Base");
        report.node.busType = 3;
        report.node.vendor = 0x9999;
        report.node.product = 0x0F01;
        report.node.version = 0x0111;
        report.node.axes = {QStringLiteral("X"), QStringLiteral("Y")};
        report.node.offered = {EffectKind::Constant, EffectKind::Sine};
        report.node.periodic = true;
        report.node.effectSlots = 16;
        report.node.gain = true;
        report.node.driver = QStringLiteral("hid-generic");
        report.node.kernel = QStringLiteral("6.1.0-18-amd64");
        report.firmwareVersion = QStringLiteral("1.2.0.7");
        report.strengthPercent = 30;
        report.reportPeriodMs = 33.5;
        EffectReport reached;
        reached.sent = standardPattern(EffectKind::Constant, 30);
        reached.figures = EffectFigures{Verdict::Reached, 2.5, 7.5, 2990, 40, 20, {}};
        reached.samples = 30;
        EffectReport refused;
        refused.kind = EffectKind::Sine;
        refused.sent = standardPattern(EffectKind::Sine, 30);
        refused.figures.verdict = Verdict::Refused;
        refused.figures.detail = QStringLiteral("upload: Invalid argument");
        EffectReport missing;
        missing.kind = EffectKind::Spring;
        missing.offered = false;
        missing.sent = standardPattern(EffectKind::Spring, 30);
        missing.figures.verdict = Verdict::NotOffered;
        report.effects = {reached, refused, missing};

        const QJsonObject json = report.toJson();
        // QJsonObject::keys() comes back sorted, so every expected key list is in alphabetical
        // order.
        const QStringList top = {"driver", "effects", "firmwareVersion", "kernel",
                                 "node",   "overall", "reportPeriodMs",  "strengthPercent"};
        QCOMPARE(json.keys(), top);
        QCOMPARE(json.value("kernel").toString(), QStringLiteral("6.1.0-18-amd64"));
        QCOMPARE(
            json.value("node").toObject().keys(),
            QStringList({"autocentre", "axes", "busType", "driver", "effectSlots", "gain", "kernel",
                         "name", "offered", "path", "periodic", "product", "vendor", "version"}));
        const QJsonObject effect = json.value("effects").toArray().at(0).toObject();
        QCOMPARE(effect.keys(), QStringList({"offered", "rendered", "samples", "sent", "text",
                                             "type", "verdict"}));
        QCOMPARE(effect.value("rendered").toObject().keys(),
                 QStringList({"detail", "firstMs", "noise", "peak", "peakMs", "threshold"}));
        QCOMPARE(effect.value("text").toString(),
                 QStringLiteral("reached the base: peak 2990 at 40 ms"));
        // The effect that is not offered is left out of the count, so 1 of 2. The refused sine is
        // named with its detail.
        QCOMPARE(json.value("overall").toString(),
                 QStringLiteral("1 of 2 offered effects reached the base; sine: the kernel refused "
                                "it: upload: Invalid argument."));

        // Through text and back: the same report.
        QString error;
        // Goes through serialized text rather than the object alone, so numbers such as 33.5 and
        // 2.5 must survive being printed and parsed.
        const auto back = FfbReport::fromJson(
            QJsonDocument::fromJson(QJsonDocument(json).toJson()).object(), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, report);

        // Changes one nested value so fromJson fails, and checks that the error starts with the
        // JSON path of the bad field.
        QJsonObject broken = json;
        QJsonArray effects = broken.value("effects").toArray();
        QJsonObject first = effects.at(0).toObject();
        QJsonObject sent = first.value("sent").toObject();
        sent.insert("level", 40000);
        first.insert("sent", sent);
        effects.replace(0, first);
        broken.insert("effects", effects);
        QVERIFY(!FfbReport::fromJson(broken, &error));
        QVERIFY2(error.startsWith(QStringLiteral("effects[0].sent.level: ")), qPrintable(error));
    }

    // An empty effect list has its own line. With only an effect that is not offered, allReached()
    // is false and the line blames the driver.
    void overallLines() {
        FfbReport report;
        QCOMPARE(report.overallLine(), QStringLiteral("Nothing was checked."));
        EffectReport constant;
        constant.figures.verdict = Verdict::Reached;
        report.effects = {constant};
        QVERIFY(report.allReached());
        QCOMPARE(report.overallLine(),
                 QStringLiteral("Every offered effect reached the base (1 of 1)."));
        EffectReport none;
        none.offered = false;
        none.figures.verdict = Verdict::NotOffered;
        report.effects = {none};
        QVERIFY(!report.allReached());
        QCOMPARE(report.overallLine(),
                 QStringLiteral("The wheel base's joystick offers no force feedback: the driver "
                                "does not offer this effect."));
    }
};

// Runs under QCoreApplication with no GUI. The .moc include is needed because the Q_OBJECT class
// lives in this .cpp file.
QTEST_GUILESS_MAIN(TestFfbVerdict)
#include "tst_ffbverdict.moc"
