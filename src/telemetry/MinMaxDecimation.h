#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>

namespace karvo {

class SampleRing;

// What a plot `columns` pixels wide needs of the samples in [fromUs, toUs], both ends included:
// per pixel column the smallest and the largest value, in the order they came, at their own
// times. A one-sample spike therefore always shows, and a plot costs the same whatever the
// sample rate. A column with a single value gives one point; inside a flat stretch only its
// first and last points are kept. Samples that are not finite numbers are left out. Points have
// x = seconds relative to originUs and y = the value; at most two per column.
QList<QPointF> decimateMinMax(const SampleRing& ring, qint64 fromUs, qint64 toUs, int columns,
                              qint64 originUs);

}  // namespace karvo
