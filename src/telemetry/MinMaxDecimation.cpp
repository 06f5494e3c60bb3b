/*
 * Turns a time range of a ring into plot points by sorting the samples into pixel columns.
 * decimateMinMax walks the range once and tracks the ring indices of the current column's smallest
 * and largest value. flush emits these in time order when the column changes. appendPoint merges
 * runs of equal values into their two ends, and largestMagnitude scans the same range for the
 * plot's scale.
 */
#include "MinMaxDecimation.h"

#include <algorithm>
#include <cmath>

#include "SampleRing.h"

namespace karvo {

namespace {

// Appends a point; the middle of three points of equal value (closer than the resolution) is
// dropped, so a flat stretch is drawn by its two ends only.
void appendPoint(QList<QPointF>& points, QPointF point, double resolution) {
    const qsizetype n = points.size();
    const auto same = [resolution](double a, double b) {
        // Without a resolution, only exactly equal values merge.
        return resolution > 0 ? std::abs(a - b) < resolution : a == b;
    };
    // For three equal values in a row, the last point is moved rather than a new one added: the
    // run keeps its first point and its end slides on.
    if (n >= 2 && same(points[n - 1].y(), point.y()) && same(points[n - 2].y(), points[n - 1].y()))
        points[n - 1] = point;
    else
        points.append(point);
}

}  // namespace

QList<QPointF> decimateMinMax(const SampleRing& ring, qint64 fromUs, qint64 toUs, int columns,
                              qint64 originUs, double yResolution) {
    QList<QPointF> points;
    if (columns <= 0 || toUs < fromUs)
        return points;
    const int begin = ring.lowerBound(fromUs);
    const int end = ring.upperBound(toUs);
    if (begin >= end)
        return points;
    // At most two points per column, and never more than two per sample in the range.
    points.reserve(std::min(2 * columns, 2 * (end - begin)));
    // A zero-length range gets a span of 1, so the column formula never divides by zero.
    const qint64 span = std::max<qint64>(1, toUs - fromUs);
    const auto x = [originUs](qint64 timeUs) {
        return static_cast<double>(timeUs - originUs) / 1e6;
    };

    int column = -1;
    int minIndex = -1;
    int maxIndex = -1;
    const auto flush = [&] {
        if (minIndex < 0)
            return;
        // Ordering the min and max by index, and so by time, makes the line pass them in the order
        // they came.
        const int first = std::min(minIndex, maxIndex);
        const int second = std::max(minIndex, maxIndex);
        appendPoint(points, QPointF(x(ring.timeAt(first)), ring.valueAt(first)), yResolution);
        const bool oneRow =
            yResolution > 0 &&
            static_cast<double>(ring.valueAt(maxIndex)) - ring.valueAt(minIndex) < yResolution;
        // When the min and max are the same sample, or lie within one row, the column gives a
        // single point.
        if (second != first && !oneRow)
            appendPoint(points, QPointF(x(ring.timeAt(second)), ring.valueAt(second)), yResolution);
    };
    // Column of a sample: with fromUs 0, toUs 1,000,000 and 100 columns, time 995,000 falls in
    // column 99; time 1,000,000 computes to 100 and is capped at 99.
    for (int i = begin; i < end; ++i) {
        const float value = ring.valueAt(i);
        if (!std::isfinite(value))
            continue;
        // The sample at toUs itself belongs to the last column.
        const int at = static_cast<int>(
            std::min<qint64>(columns - 1, (ring.timeAt(i) - fromUs) * columns / span));
        if (at != column) {
            flush();
            column = at;
            // The first finite sample of a column is both its min and its max so far.
            minIndex = maxIndex = i;
            continue;
        }
        if (value < ring.valueAt(minIndex))
            minIndex = i;
        if (value > ring.valueAt(maxIndex))
            maxIndex = i;
    }
    flush();
    return points;
}

double largestMagnitude(const SampleRing& ring, qint64 fromUs, qint64 toUs) {
    double largest = 0;
    const int end = ring.upperBound(toUs);
    for (int i = ring.lowerBound(fromUs); i < end; ++i) {
        // Casting to double before abs keeps the magnitude exact. A NaN or infinite value stays
        // non-finite and is skipped.
        const double value = std::abs(static_cast<double>(ring.valueAt(i)));
        if (std::isfinite(value))
            largest = std::max(largest, value);
    }
    return largest;
}

}  // namespace karvo
