/*
 * writeTelemetryCsv writes a header of the series keys, then merges all rings by time: each line
 * takes one sample from every series whose next unread sample carries the earliest time still to
 * come. Output collects in a buffer that is written out once it passes 64 KiB. saveTelemetryCsv
 * hands this writer to saveFileWhole.
 */
#include "TelemetryCsv.h"

#include <QByteArray>
#include <QFileInfo>
#include <array>
#include <cmath>
#include <limits>

#include "KarvoError.h"
#include "SaveFile.h"
#include "TelemetryHistory.h"

namespace karvo {

namespace {

void appendNumber(QByteArray& line, double value, int decimals) {
    // A non-finite value leaves its cell empty. QByteArray::number writes a point as the decimal
    // separator whatever the locale.
    if (std::isfinite(value))
        line += QByteArray::number(value, 'f', decimals);
}

}  // namespace

void writeTelemetryCsv(const TelemetryHistory& history, QIODevice& out) {
    constexpr int n = kTelemetrySeriesCount;
    QByteArray line = "time_s";
    for (int s = 0; s < n; ++s)
        line += ',' + QByteArray(telemetrySeriesInfo(static_cast<TelemetrySeries>(s)).key);
    line += '\n';
    out.write(line);

    // A merge of the rings by time: each line takes the next sample of every series stamped
    // with the earliest time still to come.
    std::array<int, n> next{};
    // Times are written relative to the earliest first sample over all rings. With every ring
    // empty, only the header is written.
    qint64 originUs = std::numeric_limits<qint64>::max();
    for (int s = 0; s < n; ++s) {
        const SampleRing& ring = history.series(static_cast<TelemetrySeries>(s));
        if (!ring.isEmpty())
            originUs = std::min(originUs, ring.timeAt(0));
    }
    QByteArray buffer;
    for (;;) {
        qint64 earliest = std::numeric_limits<qint64>::max();
        for (int s = 0; s < n; ++s) {
            const SampleRing& ring = history.series(static_cast<TelemetrySeries>(s));
            if (next[s] < ring.size())
                earliest = std::min(earliest, ring.timeAt(next[s]));
        }
        // No ring has unread samples left.
        if (earliest == std::numeric_limits<qint64>::max())
            break;
        appendNumber(buffer, static_cast<double>(earliest - originUs) / 1e6, 6);
        for (int s = 0; s < n; ++s) {
            buffer += ',';
            const SampleRing& ring = history.series(static_cast<TelemetrySeries>(s));
            // Only one sample per series is taken per line, so two samples of one series at the
            // same time go on two consecutive lines with the same time.
            if (next[s] < ring.size() && ring.timeAt(next[s]) == earliest) {
                appendNumber(buffer, ring.valueAt(next[s]), 2);
                ++next[s];
            }
        }
        buffer += '\n';
        // Writing in pieces of about 64 KiB keeps the buffer bounded for a long history.
        if (buffer.size() > (1 << 16)) {
            out.write(buffer);
            buffer.clear();
        }
    }
    out.write(buffer);
}

void saveTelemetryCsv(const TelemetryHistory& history, const QString& path) {
    // A failed write sticks to the file and fails its commit.
    saveFileWhole(path, [&history](QIODevice& file) {
        writeTelemetryCsv(history, file);
        return true;
    });
}

}  // namespace karvo
