/*
 * Keeps per-column first, last, min and max in a vector used as a ring of columns_ slots, indexed
 * by absolute column modulo the width, so scrolling only clears the slots that come in. update()
 * either rebuilds from the ring or goes on from consumed_, the pushed-order number of the next
 * sample to take in. at() and largestMagnitude() read the slots. configure() and invalidate() make
 * the next update() rebuild.
 */
#include "ColumnEnvelope.h"

#include <algorithm>
#include <cmath>

#include "SampleRing.h"

namespace karvo {

namespace {

// Rounds towards minus infinity, also for times before the clock's zero.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    // C++ division truncates towards zero. When there is a remainder and the signs differ,
    // subtracting one gives the floor: -7 / 2 is -3, floored to -4.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

void ColumnEnvelope::configure(int columns, qint64 windowUs) {
    columns = std::max(1, columns);
    windowUs = std::max<qint64>(1, windowUs);
    // An unchanged width and window keep the columns, so calling this every frame costs nothing.
    if (columns == columns_ && windowUs == windowUs_)
        return;
    columns_ = columns;
    windowUs_ = windowUs;
    slots_.assign(static_cast<size_t>(columns_), Column{});
    valid_ = false;
}

qint64 ColumnEnvelope::columnOf(qint64 timeUs, int columns, qint64 windowUs) {
    // With 800 columns and a 10,000,000 µs window, time 12,500,000 gives 12,500,000 * 800 /
    // 10,000,000 = column 1000.
    return floorDiv(timeUs * std::max(1, columns), std::max<qint64>(1, windowUs));
}

// The ceiling is taken as a negated floor: column 3, with 800 columns and a 1,000,000 µs window,
// gives -floorDiv(-3,000,000, 800) = 3,750.
qint64 ColumnEnvelope::columnStartUs(qint64 column, int columns, qint64 windowUs) {
    // The smallest t with t * columns >= column * windowUs.
    return -floorDiv(-column * std::max<qint64>(1, windowUs), std::max(1, columns));
}

ColumnEnvelope::Column& ColumnEnvelope::slot(qint64 column) {
    // % keeps the sign of a negative column, so one width is added to bring it into 0..columns_-1.
    qint64 at = column % columns_;
    if (at < 0)
        at += columns_;
    return slots_[static_cast<size_t>(at)];
}

const ColumnEnvelope::Column* ColumnEnvelope::at(qint64 column) const {
    if (!valid_ || column < oldest() || column > newest_)
        return nullptr;
    qint64 index = column % columns_;
    if (index < 0)
        index += columns_;
    const Column& c = slots_[static_cast<size_t>(index)];
    // A slot that is in the shown range but was never written, or was cleared, reports null.
    return c.filled ? &c : nullptr;
}

void ColumnEnvelope::clearColumns(qint64 from, qint64 to) {
    // Clearing columns_ or more columns would touch every slot anyway, and a large jump may span
    // billions of columns, so all slots are reset at once.
    if (to - from + 1 >= columns_) {
        std::fill(slots_.begin(), slots_.end(), Column{});
        return;
    }
    for (qint64 k = from; k <= to; ++k)
        slot(k).filled = false;
}

qint64 ColumnEnvelope::update(const SampleRing& ring, qint64 toUs) {
    const qint64 newest = columnOf(toUs);
    const qint64 firstHeld = ring.pushed() - ring.size();
    qint64 changed = kUnchanged;
    int index;
    // Rebuild when nothing is valid, when the shown moment moved back, or when the next sample to
    // take in has already been overwritten.
    if (!valid_ || toUs < toUs_ || consumed_ < firstHeld) {
        // Start again from what the ring holds.
        valid_ = true;
        toUs_ = toUs;
        newest_ = newest;
        std::fill(slots_.begin(), slots_.end(), Column{});
        // Starts at the first held sample in the oldest shown column, since older samples cannot
        // be shown.
        index = ring.lowerBound(columnStartUs(oldest()));
        changed = oldest();
    } else {
        if (newest > newest_) {
            // With newest_ at 100 and newest at 103, columns 101..103 are cleared and 101 is
            // reported. After a jump wider than the plot, only the shown part of the new columns
            // counts.
            clearColumns(newest_ + 1, newest);
            // Columns that scroll out need no redrawing; those that come in are empty.
            changed = std::max(newest_ + 1, newest - columns_ + 1);
            newest_ = newest;
        }
        // consumed_ - firstHeld is the ring index of the next untaken sample, clamped to the
        // ring's size.
        index = static_cast<int>(std::min<qint64>(consumed_ - firstHeld, ring.size()));
    }
    toUs_ = toUs;
    const qint64 oldestTime = columnStartUs(oldest());
    // Samples after toUs stay untaken for a later update; because times never fall, they form the
    // tail from end on.
    const int end = ring.upperBound(toUs);
    for (; index < end; ++index) {
        const qint64 time = ring.timeAt(index);
        const float value = ring.valueAt(index);
        // Skipped samples still count as consumed, so they are not looked at again.
        if (time < oldestTime || !std::isfinite(value))
            continue;
        const qint64 column = columnOf(time);
        Column& c = slot(column);
        if (!c.filled) {
            c = Column{value, value, value, value, true};
        } else {
            c.last = value;
            c.min = std::min(c.min, value);
            c.max = std::max(c.max, value);
        }
        // changed ends up as the oldest column that any new sample touched.
        changed = std::min(changed, column);
    }
    // The larger of index and end keeps consumed_ from falling back when the loop never ran.
    consumed_ = firstHeld + std::max(index, end);
    return changed;
}

double ColumnEnvelope::largestMagnitude() const {
    if (!valid_)
        return 0;
    float largest = 0;
    // Each slot maps to exactly one shown column once incoming columns are cleared, so scanning
    // all slots covers the shown columns only.
    for (const Column& c : slots_)
        if (c.filled)
            largest = std::max({largest, std::abs(c.min), std::abs(c.max)});
    return largest;
}

}  // namespace karvo
