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
//
// With a yResolution above 0 (the value one pixel row stands for) values closer than that count
// as equal: a column whose smallest and largest value lie closer gives one point, and a stretch
// that stays within one row is drawn by its two ends. The picture is the same to the pixel, with
// far fewer points for a drawing engine to stroke.
QList<QPointF> decimateMinMax(const SampleRing& ring, qint64 fromUs, qint64 toUs, int columns,
                              qint64 originUs, double yResolution = 0);

// The largest magnitude of the finite values in [fromUs, toUs]; 0 when there are none.
double largestMagnitude(const SampleRing& ring, qint64 fromUs, qint64 toUs);

}  // namespace karvo
