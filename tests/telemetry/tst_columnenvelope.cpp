// The per-column envelope of the live plots against a brute-force min/max of the samples the
// ring holds, over random streams, window changes and ring wrap-arounds.

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "ColumnEnvelope.h"
#include "SampleRing.h"

using namespace karvo;

namespace {

struct Expected {
    float first;
    float last;
    float min;
    float max;
};

// Every column of [oldest, newest] as the samples held in the ring up to toUs give it.
std::vector<std::optional<Expected>> bruteForce(const SampleRing& ring,
                                                const ColumnEnvelope& envelope, qint64 toUs) {
    std::vector<std::optional<Expected>> columns(static_cast<size_t>(envelope.columns()));
    for (int i = 0; i < ring.size(); ++i) {
        const qint64 time = ring.timeAt(i);
        const float value = ring.valueAt(i);
        const qint64 column = envelope.columnOf(time);
        if (time > toUs || column < envelope.oldest() || !std::isfinite(value))
            continue;
        std::optional<Expected>& at = columns[static_cast<size_t>(column - envelope.oldest())];
        if (!at) {
            at = Expected{value, value, value, value};
        } else {
            at->last = value;
            at->min = std::min(at->min, value);
            at->max = std::max(at->max, value);
        }
    }
    return columns;
}

using Snapshot = std::map<qint64, std::optional<Expected>>;

Snapshot snapshot(const ColumnEnvelope& envelope) {
    Snapshot out;
    for (qint64 k = envelope.oldest(); k <= envelope.newest(); ++k) {
        const ColumnEnvelope::Column* c = envelope.at(k);
        out[k] =
            c ? std::optional<Expected>(Expected{c->first, c->last, c->min, c->max}) : std::nullopt;
    }
    return out;
}

// Both values are read only under their own check: GCC 14 at -O3 does not follow the emptiness
// of one from that of the other and warns that an empty one's value may be read.
bool same(const std::optional<Expected>& a, const std::optional<Expected>& b) {
    if (!a || !b)
        return !a && !b;
    return a->first == b->first && a->last == b->last && a->min == b->min && a->max == b->max;
}

}  // namespace

class TestColumnEnvelope : public QObject {
    Q_OBJECT
private slots:
    void columnsAreFixedInTime();
    void matchesBruteForce_data();
    void matchesBruteForce();
    void oneSampleSpikeLandsInItsColumn();
};

void TestColumnEnvelope::columnsAreFixedInTime() {
    ColumnEnvelope envelope;
    envelope.configure(3, 10);  // a column is 3.33 us
    QCOMPARE(envelope.columnOf(0), qint64(0));
    QCOMPARE(envelope.columnOf(3), qint64(0));
    QCOMPARE(envelope.columnOf(4), qint64(1));
    QCOMPARE(envelope.columnOf(-1), qint64(-1));  // rounded down, not towards zero
    QCOMPARE(envelope.columnStartUs(1), qint64(4));
    QCOMPARE(envelope.columnStartUs(-1), qint64(-3));
    for (qint64 t = -50; t < 50; ++t) {
        const qint64 k = envelope.columnOf(t);
        QVERIFY(envelope.columnStartUs(k) <= t && t < envelope.columnStartUs(k + 1));
    }
    // Nothing shown before the first update; an empty ring gives empty columns.
    SampleRing ring(8);
    QVERIFY(!envelope.at(0));
    const qint64 changed = envelope.update(ring, 100);
    QCOMPARE(changed, envelope.oldest());
    QCOMPARE(envelope.newest(), envelope.columnOf(100));
    QVERIFY(!envelope.at(envelope.newest()));
    QCOMPARE(envelope.largestMagnitude(), 0.0);
    QCOMPARE(envelope.update(ring, 100), ColumnEnvelope::kUnchanged);
}

void TestColumnEnvelope::matchesBruteForce_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<qint64>("windowUs");
    QTest::addColumn<qint64>("intervalUs");  // between samples, on average
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("burst");         // most samples between two updates
    QTest::addColumn<int>("otherColumns");  // the width and window changed to now and then
    QTest::addColumn<qint64>("otherWindowUs");
    // name                          columns window    interval capacity burst  other
    QTest::newRow("1 kHz, 10 s on 640")
        << 640 << qint64(10'000'000) << qint64(1000) << 12'000 << 40 << 320 << qint64(5'000'000);
    QTest::newRow("1 kHz, 60 s on 600")
        << 600 << qint64(60'000'000) << qint64(1000) << 61'000 << 400 << 599 << qint64(60'000'000);
    QTest::newRow("30 Hz, more columns than samples")
        << 700 << qint64(5'000'000) << qint64(33'333) << 400 << 3 << 701 << qint64(10'000'000);
    QTest::newRow("one column") << 1 << qint64(1'000'000) << qint64(700) << 3000 << 50 << 2
                                << qint64(1'000'000);
    QTest::newRow("7 columns, ring wraps often")
        << 7 << qint64(100'000) << qint64(900) << 300 << 20 << 9 << qint64(170'000);
    // More samples between two updates than the ring holds: each update starts again.
    QTest::newRow("samples lost between updates")
        << 50 << qint64(1'000'000) << qint64(100) << 64 << 400 << 51 << qint64(900'000);
}

void TestColumnEnvelope::matchesBruteForce() {
    QFETCH(int, columns);
    QFETCH(qint64, windowUs);
    QFETCH(qint64, intervalUs);
    QFETCH(int, capacity);
    QFETCH(int, burst);
    QFETCH(int, otherColumns);
    QFETCH(qint64, otherWindowUs);

    QRandomGenerator random(20261213);
    SampleRing ring(capacity);
    ColumnEnvelope envelope;
    envelope.configure(columns, windowUs);
    qint64 time = 1'234'567;  // not a multiple of anything
    int checks = 0;
    int changedChecks = 0;
    for (int step = 0; step < 400; ++step) {
        if (step % 97 == 96) {
            // A new width or window (the page's choice or a resize).
            const bool other = envelope.columns() == columns && envelope.windowUs() == windowUs;
            envelope.configure(other ? otherColumns : columns, other ? otherWindowUs : windowUs);
        }
        // A burst larger than the ring always loses samples; otherwise any size up to it.
        const int count = burst > capacity ? burst : static_cast<int>(random.bounded(burst + 1));
        for (int i = 0; i < count; ++i) {
            time += static_cast<qint64>(random.bounded(static_cast<int>(2 * intervalUs)));
            float value = static_cast<float>(random.bounded(2000.0) - 1000.0);
            const quint32 kind = random.bounded(200);
            if (kind == 0)
                value = std::numeric_limits<float>::quiet_NaN();
            else if (kind == 1)
                value = static_cast<float>(random.bounded(2) ? 1e6 : -1e6);  // one-sample spike
            ring.push(time, value);
        }
        // Mostly up to now; sometimes a moment before the newest sample (a paused view).
        const qint64 toUs =
            random.bounded(8) == 0
                ? time - static_cast<qint64>(random.bounded(static_cast<int>(intervalUs) * 3 + 1))
                : time + static_cast<qint64>(random.bounded(static_cast<int>(intervalUs)));
        const Snapshot before = snapshot(envelope);
        const qint64 changed = envelope.update(ring, toUs);
        QCOMPARE(envelope.newest(), envelope.columnOf(toUs));

        const std::vector<std::optional<Expected>> expected = bruteForce(ring, envelope, toUs);
        double largest = 0;
        for (qint64 k = envelope.oldest(); k <= envelope.newest(); ++k) {
            const std::optional<Expected>& want =
                expected[static_cast<size_t>(k - envelope.oldest())];
            const ColumnEnvelope::Column* have = envelope.at(k);
            QVERIFY2(want.has_value() == (have != nullptr),
                     qPrintable(QStringLiteral("step %1 column %2").arg(step).arg(k)));
            if (!have)
                continue;
            QCOMPARE(have->min, want->min);
            QCOMPARE(have->max, want->max);
            QCOMPARE(have->first, want->first);
            QCOMPARE(have->last, want->last);
            largest = std::max({largest, std::abs(double(have->min)), std::abs(double(have->max))});
            ++checks;
        }
        QCOMPARE(envelope.largestMagnitude(), largest);
        // Every column that differs from before lies at or after the one reported as changed.
        for (qint64 k = envelope.oldest(); k <= envelope.newest(); ++k) {
            const auto was = before.find(k);
            const ColumnEnvelope::Column* c = envelope.at(k);
            const std::optional<Expected> now =
                c ? std::optional<Expected>(Expected{c->first, c->last, c->min, c->max})
                  : std::nullopt;
            const bool differs = was == before.end() || !same(was->second, now);
            if (differs) {
                QVERIFY2(k >= changed, qPrintable(QStringLiteral("step %1 column %2 changed "
                                                                 "before %3")
                                                      .arg(step)
                                                      .arg(k)
                                                      .arg(changed)));
                ++changedChecks;
            }
        }
    }
    QVERIFY(checks > 100);  // the streams did fill columns
    QVERIFY(changedChecks > 10);
}

void TestColumnEnvelope::oneSampleSpikeLandsInItsColumn() {
    // 60 s at 1 kHz on 500 columns: 120 samples a column, one of them a spike.
    SampleRing ring(70'000);
    ColumnEnvelope envelope;
    envelope.configure(500, 60'000'000);
    for (int i = 0; i < 60'000; ++i)
        ring.push(i * 1000LL, i == 31'337 ? 5000.0f : (i == 40'000 ? -7000.0f : 1.0f));
    envelope.update(ring, 59'999'000);
    const ColumnEnvelope::Column* up = envelope.at(envelope.columnOf(31'337'000));
    const ColumnEnvelope::Column* down = envelope.at(envelope.columnOf(40'000'000));
    QVERIFY(up && down);
    QCOMPARE(up->max, 5000.0f);
    QCOMPARE(up->min, 1.0f);
    QCOMPARE(down->min, -7000.0f);
    QCOMPARE(envelope.largestMagnitude(), 7000.0);
    // Once it scrolls out of the window, it is gone.
    for (int i = 60'000; i < 100'000; ++i)
        ring.push(i * 1000LL, 1.0f);
    envelope.update(ring, 99'999'000);
    QCOMPARE(envelope.largestMagnitude(), 1.0);
}

QTEST_APPLESS_MAIN(TestColumnEnvelope)
#include "tst_columnenvelope.moc"
