#include "MinMaxDecimation.h"

#include <algorithm>
#include <cmath>

#include "SampleRing.h"

namespace karvo {

namespace {

// Appends a point; the middle of three points of equal value is dropped, so a flat stretch is
// drawn by its two ends only.
void appendPoint(QList<QPointF>& points, QPointF point) {
    const qsizetype n = points.size();
    if (n >= 2 && points[n - 1].y() == point.y() && points[n - 2].y() == point.y())
        points[n - 1] = point;
    else
        points.append(point);
}

}  // namespace

QList<QPointF> decimateMinMax(const SampleRing& ring, qint64 fromUs, qint64 toUs, int columns,
                              qint64 originUs) {
    QList<QPointF> points;
    if (columns <= 0 || toUs < fromUs)
        return points;
    const int begin = ring.lowerBound(fromUs);
    const int end = ring.upperBound(toUs);
    if (begin >= end)
        return points;
    points.reserve(std::min(2 * columns, 2 * (end - begin)));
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
        const int first = std::min(minIndex, maxIndex);
        const int second = std::max(minIndex, maxIndex);
        appendPoint(points, QPointF(x(ring.timeAt(first)), ring.valueAt(first)));
        if (second != first)
            appendPoint(points, QPointF(x(ring.timeAt(second)), ring.valueAt(second)));
    };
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

}  // namespace karvo
