// The telemetry history: ring buffers, min/max decimation, the clipping meter, the CSV export.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "KarvoError.h"
#include "MinMaxDecimation.h"
#include "NoFileGrowth.h"
#include "TelemetryCsv.h"
#include "TelemetryHistory.h"

using namespace karvo;
using karvo::test::NoFileGrowth;

namespace {

constexpr qint64 kMs = 1000;
constexpr qint64 kSecond = 1'000'000;

QList<float> values(const SampleRing& ring) {
    QList<float> out;
    for (int i = 0; i < ring.size(); ++i)
        out << ring.valueAt(i);
    return out;
}

}  // namespace

class TestTelemetry : public QObject {
    Q_OBJECT
private slots:
    void ringKeepsTheNewestAndFindsTimes();
    void decimationKeepsSpikesAndBoundsThePoints();
    void decimationWindowEdges_data();
    void decimationWindowEdges();
    void meterShareAndEpisodes();
    void meterThresholdChangeAndReset();
    void meterWindowFollowsTheClockAndTheRing();
    void historyFeedsTheSeries();
    void csvMergesTheSeriesByTime();
    void csvSaveFailureLeavesTheOldFile();
};

void TestTelemetry::ringKeepsTheNewestAndFindsTimes() {
    SampleRing ring(4);
    QVERIFY(ring.isEmpty());
    QCOMPARE(ring.lowerBound(0), 0);
    for (int i = 1; i <= 6; ++i)
        ring.push(i * 10, static_cast<float>(i));
    QCOMPARE(ring.size(), 4);
    QCOMPARE(ring.pushed(), qint64(6));
    QCOMPARE(values(ring), (QList<float>{3, 4, 5, 6}));
    QCOMPARE(ring.timeAt(0), qint64(30));
    QCOMPARE(ring.lowerBound(30), 0);
    QCOMPARE(ring.lowerBound(31), 1);
    QCOMPARE(ring.upperBound(30), 1);
    QCOMPARE(ring.upperBound(60), 4);
    QCOMPARE(ring.lowerBound(61), 4);
    // A time from before the newest is stored as the newest: the order holds.
    ring.push(5, 7);
    QCOMPARE(ring.timeAt(3), qint64(60));
    QCOMPARE(ring.upperBound(60), 4);
    ring.clear();
    QCOMPARE(ring.size(), 0);
}

void TestTelemetry::decimationKeepsSpikesAndBoundsThePoints() {
    // 10 s at 1 kHz of a small wave, one single-sample spike up and one down, a NaN.
    SampleRing ring(20000);
    for (int i = 0; i < 10000; ++i) {
        float v = static_cast<float>(100.0 * std::sin(i / 50.0));
        if (i == 4321)
            v = 9000;
        if (i == 7777)
            v = -8000;
        if (i == 5000)
            v = std::numeric_limits<float>::quiet_NaN();
        ring.push(i * kMs, v);
    }
    for (const int columns : {1, 7, 300, 1000, 20000}) {
        const QList<QPointF> points = decimateMinMax(ring, 0, 9999 * kMs, columns, 9999 * kMs);
        QVERIFY2(points.size() <= 2 * columns, qPrintable(QString::number(columns)));
        double top = -1e9, bottom = 1e9;
        for (int i = 0; i < points.size(); ++i) {
            QVERIFY(std::isfinite(points[i].y()));
            QVERIFY(points[i].x() >= -9.999 && points[i].x() <= 0);
            if (i > 0)
                QVERIFY(points[i].x() >= points[i - 1].x());  // in time order
            top = std::max(top, points[i].y());
            bottom = std::min(bottom, points[i].y());
        }
        QCOMPARE(top, 9000.0);
        QCOMPARE(bottom, -8000.0);
    }
    // With one pixel row worth 50, the small wave merges into far fewer points; the spikes stay.
    const QList<QPointF> exact = decimateMinMax(ring, 0, 9999 * kMs, 1000, 0);
    const QList<QPointF> rows = decimateMinMax(ring, 0, 9999 * kMs, 1000, 0, 50.0);
    QVERIFY2(rows.size() * 4 < exact.size(), qPrintable(QString::number(rows.size())));
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](QPointF p) { return p.y() == 9000.0; }));
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](QPointF p) { return p.y() == -8000.0; }));
    // Between the spikes the wave keeps its shape: neighbouring points lie less than a row plus
    // one column's rise apart.
    for (int i = 1; i < rows.size(); ++i) {
        if (std::abs(rows[i].y()) > 150 || std::abs(rows[i - 1].y()) > 150)
            continue;
        QVERIFY(std::abs(rows[i].y() - rows[i - 1].y()) < 50 + 25);
    }
    QCOMPARE(largestMagnitude(ring, 0, 9999 * kMs), 9000.0);
    QVERIFY(std::abs(largestMagnitude(ring, 0, 4320 * kMs) - 100.0) < 0.01);  // before the spike

    // The spike stands at its own time.
    const QList<QPointF> points = decimateMinMax(ring, 0, 9999 * kMs, 300, 0);
    const auto spike =
        std::find_if(points.begin(), points.end(), [](QPointF p) { return p.y() == 9000.0; });
    QCOMPARE(spike->x(), 4.321);

    // A flat stretch is drawn by its two ends: the first samples of its first and last columns
    // (10 ms wide here).
    SampleRing flat(1000);
    for (int i = 0; i < 1000; ++i)
        flat.push(i * kMs, 0);
    const QList<QPointF> ends = decimateMinMax(flat, 0, 1000 * kMs, 100, 0);
    QCOMPARE(ends, (QList<QPointF>{{0, 0}, {0.99, 0}}));
    QVERIFY(decimateMinMax(flat, 0, 999 * kMs, 0, 0).isEmpty());
    QVERIFY(decimateMinMax(SampleRing(4), 0, kSecond, 100, 0).isEmpty());
}

void TestTelemetry::decimationWindowEdges_data() {
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QList<double>>("expected");  // the values kept, in order
    // Samples 1..9 at 1..9 s; four columns.
    QTest::newRow("whole") << 1 * kSecond << 9 * kSecond
                           << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("edges included") << 3 * kSecond << 5 * kSecond << QList<double>{3, 4, 5};
    QTest::newRow("just inside") << 3 * kSecond - 1 << 5 * kSecond + 1 << QList<double>{3, 4, 5};
    QTest::newRow("just outside") << 3 * kSecond + 1 << 5 * kSecond - 1 << QList<double>{4};
    QTest::newRow("one instant") << 7 * kSecond << 7 * kSecond << QList<double>{7};
    QTest::newRow("before all") << qint64(0) << kSecond - 1 << QList<double>{};
    QTest::newRow("after all") << 9 * kSecond + 1 << 20 * kSecond << QList<double>{};
    QTest::newRow("reversed") << 5 * kSecond << 3 * kSecond << QList<double>{};
}

void TestTelemetry::decimationWindowEdges() {
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QList<double>, expected);
    SampleRing ring(16);
    // Values that rise and fall so that no stretch is flat and each column keeps all it has.
    for (int i = 1; i <= 9; ++i)
        ring.push(i * kSecond, static_cast<float>(i));
    const QList<QPointF> points = decimateMinMax(ring, from, to, 100, 0);
    QList<double> kept;
    for (const QPointF& p : points) {
        kept << p.y();
        QCOMPARE(p.x(), p.y());  // at its own time, relative to the origin 0
    }
    QCOMPARE(kept, expected);
}

void TestTelemetry::meterShareAndEpisodes() {
    ClippingMeter meter;
    QCOMPARE(meter.threshold(), 10000.0);
    QCOMPARE(meter.clippedShare(), 0.0);
    // 1 kHz for 10 s: clips of 100, 200 and 1 samples, both signs, exactly at the threshold.
    for (int i = 0; i < 10000; ++i) {
        float f = 5000;
        if (i >= 1000 && i < 1100)
            f = 10000;
        if (i >= 3000 && i < 3200)
            f = -12000;
        if (i == 9000)
            f = 10000;
        if (i == 9001)
            f = 9999.9f;
        meter.addSample(i * kMs, f);
    }
    QCOMPARE(meter.samplesInWindow(), 10000);
    QCOMPARE(meter.clippedInWindow(), 301);
    QCOMPARE(meter.clippedShare(), 0.0301);
    QCOMPARE(meter.episodes(), 3);
    QVERIFY(!meter.clipping());
    // A clip that goes on is one episode, however long.
    meter.addSample(10000 * kMs, -10000);
    meter.addSample(10001 * kMs, 10000);
    QVERIFY(meter.clipping());
    QCOMPARE(meter.episodes(), 4);
}

void TestTelemetry::meterThresholdChangeAndReset() {
    ClippingMeter meter;
    for (int i = 0; i < 100; ++i)
        meter.addSample(i * kMs, static_cast<float>(i * 100));  // 0 .. 9900
    QCOMPARE(meter.clippedInWindow(), 0);
    QCOMPARE(meter.episodes(), 0);

    // The window is counted again; the change itself begins no episode.
    QVERIFY(meter.setThreshold(8000));
    QCOMPARE(meter.clippedInWindow(), 20);  // 8000 .. 9900
    QCOMPARE(meter.clippedShare(), 0.2);
    QVERIFY(meter.clipping());
    QCOMPARE(meter.episodes(), 0);
    meter.addSample(100 * kMs, 8500);
    QCOMPARE(meter.episodes(), 0);  // the clip going on goes on
    meter.addSample(101 * kMs, 0);
    meter.addSample(102 * kMs, -8000);
    QCOMPARE(meter.episodes(), 1);

    for (const double bad : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        QVERIFY(!meter.setThreshold(bad));
        QCOMPARE(meter.threshold(), 8000.0);
    }

    meter.resetEpisodes();
    QCOMPARE(meter.episodes(), 0);
    meter.addSample(103 * kMs, -9000);  // still clipping: not a new episode
    QCOMPARE(meter.episodes(), 0);
    meter.addSample(104 * kMs, 10);
    meter.addSample(105 * kMs, 9000);
    QCOMPARE(meter.episodes(), 1);
    QCOMPARE(meter.clippedInWindow(), 20 + 1 + 1 + 1 + 1);  // the reset leaves the share alone
}

void TestTelemetry::meterWindowFollowsTheClockAndTheRing() {
    ClippingMeter meter;
    meter.addSample(0, 10000);         // clipped
    meter.addSample(5 * kSecond, 0);   // not
    meter.addSample(10 * kSecond, 0);  // 10 s after the first: still in the window
    QCOMPARE(meter.samplesInWindow(), 3);
    QCOMPARE(meter.clippedShare(), 1.0 / 3);
    meter.advanceTo(10 * kSecond + 1);  // the first is now older than 10 s
    QCOMPARE(meter.samplesInWindow(), 2);
    QCOMPARE(meter.clippedShare(), 0.0);
    meter.advanceTo(5 * kSecond);  // time does not run back
    QCOMPARE(meter.samplesInWindow(), 2);
    meter.advanceTo(30 * kSecond);  // the stream stopped
    QCOMPARE(meter.samplesInWindow(), 0);
    QCOMPARE(meter.clippedShare(), 0.0);

    // Faster than the ring holds: the window is what the ring still has.
    ClippingMeter small(10);
    for (int i = 0; i < 25; ++i)
        small.addSample(i * kMs, i % 2 ? 10000 : 0);
    QCOMPARE(small.samplesInWindow(), 10);
    QCOMPARE(small.clippedInWindow(), 5);
    QCOMPARE(small.episodes(), 12);
}

void TestTelemetry::historyFeedsTheSeries() {
    TelemetryHistory history(100);
    QVERIFY(!history.latestAngle());
    TFFBReport forces;
    forces.totalForce = 10000;
    forces.sawDownForce = -3;
    history.addFfbReport(1000, forces);
    TCalculatedParams params;
    params.totalForce = 1;
    params.stopForce = 2;
    params.totalForceGain = 30;
    params.userForce = 4;
    history.addCalculatedParams(2000, params);
    TEncoderStats encoder;
    encoder.currentPos = -1000;
    encoder.cpr = 4000;
    history.addEncoderStats(3000, encoder);
    encoder.cpr = 0;  // no angle without counts per revolution
    history.addEncoderStats(3500, encoder);
    TAxesReport axes;
    axes.x = -100000;
    history.addAxes(4000, axes);

    using S = TelemetrySeries;
    QCOMPARE(history.series(S::TotalForce).valueAt(0), 10000.0f);
    QCOMPARE(history.series(S::SawDownForce).valueAt(0), -3.0f);
    QCOMPARE(history.series(S::CalculatedStopForce).valueAt(0), 2.0f);
    QCOMPARE(history.series(S::CalculatedUserForce).timeAt(0), qint64(2000));
    QCOMPARE(history.series(S::WheelAngle).size(), 1);
    QCOMPARE(*history.latestAngle(), -90.0);
    QCOMPARE(history.series(S::AxisX).valueAt(0), -100000.0f);
    QCOMPARE(history.latestTimeUs(), qint64(4000));
    QCOMPARE(history.meter().clippedInWindow(), 1);
    QCOMPARE(history.meter().episodes(), 1);
}

void TestTelemetry::csvMergesTheSeriesByTime() {
    TelemetryHistory history(3);
    TFFBReport forces;
    for (int i = 0; i < 4; ++i) {  // the first is pushed out of the ring of 3
        forces.totalForce = static_cast<float>(i);
        forces.constantForce = i == 3 ? std::numeric_limits<float>::infinity() : 0.5f;
        history.addFfbReport(1'000'000 + i * 2000, forces);
    }
    TAxesReport axes;
    axes.x = -7;
    history.addAxes(1'004'000, axes);  // the same moment as a force record
    history.addAxes(1'004'500, axes);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeTelemetryCsv(history, buffer);
    const QList<QByteArray> lines = buffer.data().split('\n');
    QCOMPARE(lines.size(), 6);  // header, 4 moments, the empty rest after the last LF
    QCOMPARE(lines[0],
             "time_s,ffb.totalForce,ffb.constantForce,ffb.rampForce,ffb.springForce,"
             "ffb.damperForce,ffb.inertiaForce,ffb.frictionForce,ffb.squareForce,"
             "ffb.triangleForce,ffb.sineForce,ffb.sawUpForce,ffb.sawDownForce,"
             "calculated.totalForce,calculated.stopForce,calculated.userForce,"
             "wheel.angleDegrees,axes.x");
    QCOMPARE(lines[1], "0.000000,1.00,0.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,,,,,");
    QCOMPARE(lines[2],
             "0.002000,2.00,0.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,,,,,-7.00");
    QCOMPARE(lines[3], "0.002500,,,,,,,,,,,,,,,,,-7.00");
    QCOMPARE(lines[4], "0.004000,3.00,,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,,,,,");
    QCOMPARE(lines[5], "");

    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    writeTelemetryCsv(TelemetryHistory(4), empty);
    QCOMPARE(empty.data().count('\n'), 1);  // the header alone
}

void TestTelemetry::csvSaveFailureLeavesTheOldFile() {
    QTemporaryDir dir;
    TelemetryHistory history(10);
    history.addFfbReport(0, TFFBReport{});
    const QString path = dir.filePath(QStringLiteral("forces.csv"));
    saveTelemetryCsv(history, path);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().count('\n'), 2);

    // A folder that is not there: the message names the file.
    const QString missing = dir.filePath(QStringLiteral("no-such-folder/forces.csv"));
    try {
        saveTelemetryCsv(history, missing);
        QFAIL("no error");
    } catch (const KarvoError& error) {
        QVERIFY2(error.message().startsWith(missing + QStringLiteral(": cannot be written: ")),
                 qPrintable(error.message()));
    }
    QVERIFY(!QFile::exists(missing));

    // A write that fails over the existing file (a full disk) leaves it as it was.
    history.addFfbReport(1, TFFBReport{});  // the new file would differ
    QString message;
    {
        const NoFileGrowth full;
        try {
            saveTelemetryCsv(history, path);
        } catch (const KarvoError& error) {
            message = error.message();
        }
    }
    QVERIFY2(message.startsWith(path + QStringLiteral(": cannot be written: ")),
             qPrintable(message));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll().count('\n'), 2);
}

QTEST_GUILESS_MAIN(TestTelemetry)
#include "tst_telemetry.moc"
