#pragma once

#include <QtGlobal>
#include <limits>
#include <vector>

namespace karvo {

class SampleRing;

// The smallest, largest, first and last value of one series per pixel column of a plot, kept
// up to date as samples arrive instead of rescanning the whole time window for every frame.
//
// Columns are fixed in time: absolute column k holds the samples whose time t has
// floor(t * columns / windowUs) == k. The plot shows the `columns` columns up to the one that
// holds the newest moment shown, so moving on in time drops whole columns on the left and
// starts new ones on the right; a frame costs in proportion to the samples that came since the
// last one and the columns they fill, not to the samples in the window. A one-sample spike
// always lands in the min/max of its column. Samples that are not finite numbers are left out.
//
// The envelope reads its ring as it grows: update() takes the samples pushed since the last
// call. It starts again from what the ring holds after a change of width or window, when the
// shown moment goes back, or when more samples came than the ring holds (some were lost).
class ColumnEnvelope {
public:
    struct Column {
        float first = 0;
        float last = 0;
        float min = 0;
        float max = 0;
        bool filled = false;
    };
    static constexpr qint64 kUnchanged = std::numeric_limits<qint64>::max();

    // A new width or window; the next update() starts again. Widths below 1 count as 1.
    void configure(int columns, qint64 windowUs);
    // Forgets everything; the next update() starts again.
    void invalidate() { valid_ = false; }

    // Takes in the samples up to toUs. Returns the first (oldest) absolute column whose
    // contents changed, including columns begun or emptied; kUnchanged when none did.
    qint64 update(const SampleRing& ring, qint64 toUs);

    int columns() const { return columns_; }
    qint64 windowUs() const { return windowUs_; }
    // The absolute column that holds timeUs under the current width and window.
    qint64 columnOf(qint64 timeUs) const { return columnOf(timeUs, columns_, windowUs_); }
    static qint64 columnOf(qint64 timeUs, int columns, qint64 windowUs);
    // The earliest time that falls in absolute column k.
    qint64 columnStartUs(qint64 column) const { return columnStartUs(column, columns_, windowUs_); }
    static qint64 columnStartUs(qint64 column, int columns, qint64 windowUs);
    // The columns shown: oldest() .. newest(), `columns()` of them.
    qint64 newest() const { return newest_; }
    qint64 oldest() const { return newest_ - columns_ + 1; }
    // The column, when it is shown and holds a sample; nullptr otherwise.
    const Column* at(qint64 column) const;
    // The largest magnitude of the values in the columns shown; 0 when there are none.
    double largestMagnitude() const;

private:
    Column& slot(qint64 column);
    void clearColumns(qint64 from, qint64 to);

    int columns_ = 1;
    qint64 windowUs_ = 1'000'000;
    std::vector<Column> slots_ = std::vector<Column>(1);
    bool valid_ = false;
    qint64 newest_ = 0;
    qint64 toUs_ = 0;      // the moment of the last update
    qint64 consumed_ = 0;  // number (pushed order) of the next sample of the ring to take in
};

}  // namespace karvo
