/*
 * Draws a scrolling time plot of several SampleRing series. advance() brings each shown trace's
 * ColumnEnvelope up to a given time, picks symmetric value ranges, and redraws only the changed
 * columns of image_. image_ is a ring of pixel columns: logical column k sits at physical column k
 * modulo the width. paint() lays down the kept static picture (title, frame, time labels, legend
 * and value labels), then image_ in two pieces split at the oldest column, then the hover readout
 * and the focus frame. Three flags limit the work: staticValid_ guards the frame, labelsValid_ the
 * value labels, and tracesValid_ image_; when tracesValid_ is false, advance() redraws every
 * column.
 */
#include "EnvelopePlot.h"

#include <time.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "AccessibleFactory.h"
#include "EnvelopePlotCanvas.h"
#include "SampleRing.h"

namespace karvo {

namespace {

// Twelve distinguishable line colours, first for a dark background, then for a light one, each
// at least 3:1 against its plot's background. The first is the total force, drawn boldest.
constexpr QRgb kDarkColours[] = {0xffffff, 0x5aa9ff, 0xffb454, 0x7ee081, 0xff6e6e, 0xc792ea,
                                 0x4dd0e1, 0xf48fb1, 0xd4e157, 0xffd54f, 0x90a4ae, 0xa1887f};
constexpr QRgb kLightColours[] = {0x111111, 0x1565c0, 0xe65100, 0x2e7d32, 0xc62828, 0x6a1b9a,
                                  0x00838f, 0xad1457, 0x827717, 0xa86400, 0x455a64, 0x5d4037};
constexpr int kColourCount = static_cast<int>(std::size(kDarkColours));

constexpr int kMargin = 2;
constexpr int kTitleHeight = 16;
constexpr int kTimeAxisHeight = 16;
constexpr int kValueAxisWidth = 46;
constexpr int kRightGap = 8;             // between the plot and the legend without a right axis
constexpr qint64 kBridgeUs = 1'000'000;  // gaps up to this long are joined by a line

QFont smallFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

// A share of 0 gives a and 1 gives b; for example, channels 0 and 200 mixed at 0.55 give 110.
QColor mix(const QColor& a, const QColor& b, double share) {
    const auto channel = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

QString valueText(double value) {
    // Magnitudes of 100 or more get no decimals and smaller ones get one: 123.4 gives "123" and
    // 12.34 gives "12.3".
    return QString::number(value, 'f', std::abs(value) >= 100 ? 0 : 1);
}

}  // namespace

double niceSymmetricRange(double magnitude, double floor) {
    // Rounds up to 1, 2, 5 or 10 times a power of ten, and returns floor for non-finite values or
    // values at or below floor. For example, 37 with floor 10 gives power 10; 37 is above 20 but
    // at most 50, so the result is 50.
    if (!std::isfinite(magnitude) || magnitude <= floor)
        return floor;
    const double power = std::pow(10.0, std::floor(std::log10(magnitude)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (magnitude <= step * power)
            return step * power;
    return 10.0 * power;
}

qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

EnvelopePlot::EnvelopePlot(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    installAccessibleFactory();
    // paint() covers every pixel with static_, which is filled to the widget's full size, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(90);
    applyPalette(palette());
}

EnvelopePlot::~EnvelopePlot() = default;

int EnvelopePlot::addSeries(const SampleRing* ring, const QString& caption, bool bold,
                            bool rightAxis) {
    Trace trace;
    trace.ring = ring;
    trace.caption = caption;
    trace.bold = bold;
    trace.rightAxis = rightAxis;
    traces_.push_back(std::move(trace));
    // Colours are assigned by position, so a new series takes the next colour and the plot is
    // refreshed.
    applyPalette(palette());
    return seriesCount() - 1;
}

void EnvelopePlot::setSeriesCaption(int index, const QString& caption) {
    if (index < 0 || index >= seriesCount())
        return;
    Trace& trace = traces_[static_cast<size_t>(index)];
    if (trace.caption == caption)
        return;
    trace.caption = caption;
    staticValid_ = false;  // the legend is part of the kept picture
    repaintArea(rect());
    updateAccessibleSummary();
}

int EnvelopePlot::indexOf(const SampleRing* ring) const {
    for (size_t i = 0; i < traces_.size(); ++i)
        if (traces_[i].ring == ring)
            return static_cast<int>(i);
    return -1;
}

QColor EnvelopePlot::seriesColour(int index) const {
    return QColor::fromRgb(traces_[static_cast<size_t>(index)].colour);
}

bool EnvelopePlot::hasRightAxis() const {
    return std::any_of(traces_.begin(), traces_.end(), [](const Trace& t) { return t.rightAxis; });
}

void EnvelopePlot::setSeriesShown(int index, bool shown) {
    if (index < 0 || index >= seriesCount())
        return;
    Trace& trace = traces_[static_cast<size_t>(index)];
    if (trace.shown == shown)
        return;
    trace.shown = shown;
    trace.envelope.invalidate();  // an envelope that is off is not kept up to date
    staticValid_ = false;
    refresh();
    updateAccessibleSummary();
    emit seriesShownChanged(index, shown);
}

void EnvelopePlot::setGuideLines(std::optional<double> value) {
    if (value == guide_)
        return;
    guide_ = value;
    refresh();
}

void EnvelopePlot::applyPalette(const QPalette& palette) {
    background_ = palette.color(QPalette::Base);
    text_ = palette.color(QPalette::WindowText);
    // A background with lightness below 128 counts as dark and selects the dark colour set.
    dark_ = background_.lightness() < 128;
    // The grid is a solid colour between the background and the palette's mid tone: nothing
    // is blended while the traces move.
    grid_ = mix(background_, palette.color(QPalette::Mid), 0.55);
    const QRgb* colours = dark_ ? kDarkColours : kLightColours;
    // Opaque: the pixels are written straight into the trace image, and a colour without its
    // alpha byte comes out black where the image is drawn onto a surface that keeps alpha.
    for (size_t i = 0; i < traces_.size(); ++i)
        traces_[i].colour = colours[i % kColourCount] | 0xff000000u;
    refresh();
}

// ---- geometry --------------------------------------------------------------------------------

QRect EnvelopePlot::plotArea() const {
    // The plot gets what is left after the left value axis, the legend, and either a right value
    // axis or a small gap, with the title above and the time axis below. The max() calls keep the
    // rectangle at least one pixel wide and high on a tiny widget.
    const int left = kMargin + kValueAxisWidth;
    const int right =
        width() - kMargin - kLegendWidth - (hasRightAxis() ? kValueAxisWidth : kRightGap);
    const int top = kTitleHeight + 2;
    const int bottom = height() - kTimeAxisHeight - 1;
    return QRect(QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
}

QRect EnvelopePlot::legendEntry(int index) const {
    const QRect plot = plotArea();
    const int count = std::max(1, seriesCount());
    // Legend rows share the height below the plot's top among the series, clamped to 10–15 px
    // each; for example, 160 px for 12 series gives 13 px rows.
    const int row = std::clamp((height() - plot.top() - 2) / count, 10, 15);
    return QRect(width() - kMargin - kLegendWidth, plot.top() + index * row, kLegendWidth, row);
}

int EnvelopePlot::rowOf(double value, double range) const {
    const int rows = image_.height();
    // The value +range maps to row 0 and -range to the last row; with 101 rows and a range of 50,
    // the value 25 gives row 25 and 0 gives row 50. Values outside the range are clamped to the
    // edge rows.
    const double at = (range - value) / (2 * range) * (rows - 1);
    return std::clamp(static_cast<int>(std::lround(at)), 0, rows - 1);
}

double EnvelopePlot::tickStepSeconds() const {
    const double window = static_cast<double>(windowUs_) / 1e6;
    // Takes the smallest listed step that gives at most six ticks: a 10 s window takes 2 s and a
    // 60 s window takes 10 s. Windows longer than 360 s are cut into fifths.
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 60.0})
        if (window / step <= 6)
            return step;
    return window / 5;
}

// ---- traces ----------------------------------------------------------------------------------

void EnvelopePlot::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    // image_ is sized in device pixels, so one image column is one physical pixel column, and the
    // envelopes get that many columns.
    const QSize size = (QSizeF(plotArea().size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (image_.size() == size && image_.devicePixelRatio() == ratio)
        return;
    image_ = QImage(size, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    // A new image holds no traces, so the next advance() redraws every column.
    tracesValid_ = false;
}

void EnvelopePlot::setTitle(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    staticValid_ = false;
    repaintArea(rect());
}

void EnvelopePlot::refresh() {
    tracesValid_ = false;
    staticValid_ = false;
    // Once advance() has run, it runs again at the same time and window so the invalidated image
    // is redrawn at once; before the first advance() there is nothing to draw.
    if (advanced_)
        advance(toUs_, windowUs_);
    repaintArea(rect());
}

void EnvelopePlot::repaintArea(const QRect& area) {
    // The canvas takes the area in its own coordinates, hence the shift by this widget's position.
    if (canvas_)
        canvas_->repaintArea(area.translated(pos()));
    else
        update(area);
}

void EnvelopePlot::advance(qint64 toUs, qint64 windowUs) {
    // A window of zero or less is treated as 1 µs, which keeps the later divisions by windowUs_
    // defined.
    windowUs = std::max<qint64>(1, windowUs);
    if (windowUs != windowUs_) {
        windowUs_ = windowUs;
        staticValid_ = false;
        tracesValid_ = false;
    }
    toUs_ = toUs;
    advanced_ = true;
    ensureImage();
    const int columns = image_.width();
    double left = 0;
    double right = 0;
    for (Trace& trace : traces_) {
        // Every envelope is configured for the current column count and window, but only shown
        // ones are updated. The update's result becomes changed, which the incremental path below
        // uses as the first column to redraw.
        trace.envelope.configure(columns, windowUs_);
        trace.changed = ColumnEnvelope::kUnchanged;
        if (!trace.shown)
            continue;
        trace.changed = trace.envelope.update(*trace.ring, toUs);
        double& magnitude = trace.rightAxis ? right : left;
        magnitude = std::max(magnitude, trace.envelope.largestMagnitude());
    }
    // Neither range falls below 10, and the right range follows the left one when no series uses
    // the right axis.
    left = niceSymmetricRange(left, 10);
    right = hasRightAxis() ? niceSymmetricRange(right, 10) : left;
    if (left != leftRange_ || right != rightRange_) {
        leftRange_ = left;
        rightRange_ = right;
        labelsValid_ = false;
        tracesValid_ = false;
    }
    const qint64 newest = ColumnEnvelope::columnOf(toUs, columns, windowUs_);
    const qint64 oldest = newest - columns + 1;
    // Time that goes back, giving a smaller newest column, cannot be drawn incrementally, so every
    // column is redrawn.
    if (newest < drawnNewest_)
        tracesValid_ = false;

    if (!tracesValid_) {
        const int ticks = plotArea().height() >= 120 ? 5 : 3;
        gridRows_.clear();
        for (int i = 0; i < ticks; ++i)
            gridRows_.push_back(rowOf(leftRange_ - i * 2 * leftRange_ / (ticks - 1), leftRange_));
        guideRows_.clear();
        // Guide lines are drawn only when the guide value lies inside the left range.
        if (guide_ && *guide_ < leftRange_)
            guideRows_ = {rowOf(*guide_, leftRange_), rowOf(-*guide_, leftRange_)};
        // The time grid, as positions counted from the plot's left edge.
        gridColumns_.clear();
        const double window = static_cast<double>(windowUs_) / 1e6;
        const double step = tickStepSeconds();
        for (double t = step; t < window - 1e-9; t += step)
            gridColumns_.push_back(static_cast<int>(std::lround((1 - t / window) * (columns - 1))));
        drawnNewest_ = newest;
        gridOldest_ = oldest;
        drawColumns(oldest, newest);
        tracesValid_ = true;
        repaintArea(rect());
        return;
    }
    qint64 from = ColumnEnvelope::kUnchanged;
    // When time has moved on, drawing starts after the last drawn column, but never before the
    // oldest column still in the window.
    if (newest > drawnNewest_)
        from = std::max(drawnNewest_ + 1, oldest);
    // The bridge length in columns is at least one; for example, 500 columns over a 10 s window
    // give 50 columns for 1 s.
    const qint64 bridge = std::max<qint64>(1, columns * kBridgeUs / windowUs_);
    for (const Trace& trace : traces_) {
        if (trace.changed == ColumnEnvelope::kUnchanged)
            continue;
        // A gap before the changed column is joined now that its far end is known.
        qint64 start = trace.changed;
        for (qint64 k = trace.changed - 1; k >= std::max(oldest, trace.changed - bridge); --k) {
            if (trace.envelope.at(k)) {
                start = k + 1;
                break;
            }
        }
        from = std::min(from, start);
    }
    drawnNewest_ = newest;
    // One column more on the left: a bold trace reaches into the column before its own.
    const qint64 dirty = from == ColumnEnvelope::kUnchanged ? from : std::max(oldest, from - 1);
    if (dirty != ColumnEnvelope::kUnchanged)
        drawColumns(dirty, newest);
    // The time grid stays where it is on screen while the traces move: the columns it leaves
    // and those it reaches are drawn again, under the traces.
    const bool scrolled = gridOldest_ != oldest;
    if (scrolled) {
        for (const int position : gridColumns_) {
            // A grid line's column from before the scroll is redrawn as plain background, and its
            // new column gets the grid colour. Columns from dirty onward were just drawn and are
            // skipped.
            for (const qint64 k : {gridOldest_ + position, oldest + position})
                if (k >= oldest && k < dirty)
                    drawColumns(k, k);
        }
        gridOldest_ = oldest;
    }
    // Only the plot area is repainted, since the labels and legend did not change.
    if (dirty != ColumnEnvelope::kUnchanged || scrolled)
        repaintArea(plotArea());
}

void EnvelopePlot::clearColumn(int x, bool timeGrid) {
    // Pixels are written straight into the RGB32 buffer; bytesPerLine()/4 is the row length in
    // pixels, which the image's row padding may make longer than its width.
    auto* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / 4;
    // A time-grid column is filled with the grid colour from top to bottom; every value-grid row
    // then gets the grid colour as well.
    const QRgb background = timeGrid ? grid_.rgb() : background_.rgb();
    for (int y = 0; y < image_.height(); ++y)
        bits[y * stride + x] = background;
    for (const int y : gridRows_)
        bits[y * stride + x] = grid_.rgb();
}

void EnvelopePlot::drawColumns(qint64 from, qint64 to) {
    const qint64 columns = image_.width();
    const qint64 oldest = drawnNewest_ - columns + 1;
    // Columns older than the window are not drawn.
    from = std::max(from, oldest);
    auto* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / 4;
    for (qint64 k = from; k <= to; ++k) {
        // The double modulo keeps the physical column in range when k is negative: k = -3 with 500
        // columns gives 497.
        const int x = static_cast<int>(((k % columns) + columns) % columns);
        const auto position = static_cast<int>(k - oldest);
        clearColumn(
            x, std::find(gridColumns_.begin(), gridColumns_.end(), position) != gridColumns_.end());
        // The guide lines are dotted, two pixels on and two off.
        if ((k & 2) == 0)
            for (const int y : guideRows_)
                bits[y * stride + x] = text_.rgb();
    }
    // Thin traces are drawn first and bold ones after, so bold traces stay on top.
    for (const bool bold : {false, true})
        for (const Trace& trace : traces_)
            if (trace.shown && trace.bold == bold)
                drawTrace(trace, from, to);
}

void EnvelopePlot::drawTrace(const Trace& trace, qint64 from, qint64 to) {
    const ColumnEnvelope& envelope = trace.envelope;
    const qint64 columns = image_.width();
    const qint64 oldest = drawnNewest_ - columns + 1;
    const qint64 bridge = std::max<qint64>(1, columns * kBridgeUs / windowUs_);
    const double range = trace.rightAxis ? rightRange_ : leftRange_;
    auto* bits = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / 4;
    const int lastRow = image_.height() - 1;
    // Draws column k's span where it falls in [from, to]: its own column, and for a bold trace
    // the column before as well. Columns outside are left as they are.
    const auto run = [&](qint64 k, float low, float high) {
        int top = rowOf(high, range);
        int bottom = rowOf(low, range);
        const int x = static_cast<int>(((k % columns) + columns) % columns);
        if (trace.bold) {
            top = std::max(0, top - 1);
            bottom = std::min(lastRow, bottom + 1);
        }
        if (k <= to)
            for (int y = top; y <= bottom; ++y)
                bits[y * stride + x] = trace.colour;
        // The bold extension into the previous column is drawn only if that column is also in
        // [from, to] and still in the window; at x = 0 it wraps to the last physical column.
        if (trace.bold && k > oldest && k - 1 >= from && k - 1 <= to) {
            const int before = x == 0 ? static_cast<int>(columns) - 1 : x - 1;
            for (int y = top; y <= bottom; ++y)
                bits[y * stride + before] = trace.colour;
        }
    };

    // Begins at the last column with samples before `from`, for the line that joins it.
    qint64 k = from;
    // The search looks back at most bridge columns.
    for (qint64 back = from - 1; back >= std::max(oldest, from - bridge); --back) {
        if (envelope.at(back)) {
            k = back;
            break;
        }
    }
    bool hasEnd = false;  // the value where the trace left the column before
    float end = 0;
    bool hasLast = false;  // the last column with samples: where a gap's line starts
    qint64 lastColumn = 0;
    float lastValue = 0;
    bool nextKnown = false;  // the first column with samples after a gap, once looked for
    qint64 nextColumn = -1;
    // One column past `to`, for the part of a bold trace that reaches back into it.
    const qint64 last = std::min(trace.bold ? to + 1 : to, envelope.newest());
    for (; k <= last; ++k) {
        if (const ColumnEnvelope::Column* c = envelope.at(k)) {
            float low = c->min;
            float high = c->max;
            // Each column's span is stretched to the previous column's last value, so neighbouring
            // columns join without a break.
            if (hasEnd) {
                low = std::min(low, end);
                high = std::max(high, end);
            }
            if (k >= from)
                run(k, low, high);
            hasEnd = hasLast = true;
            end = lastValue = c->last;
            lastColumn = k;
            nextKnown = false;
            continue;
        }
        hasEnd = false;
        // In a gap, nothing is drawn if there were no earlier samples or if the gap has already
        // reached bridge columns.
        if (!hasLast || k - lastColumn >= bridge)
            continue;
        // The column that ends the gap is searched for once per gap, at most bridge columns after
        // the last samples.
        if (!nextKnown) {
            nextKnown = true;
            nextColumn = -1;
            const qint64 limit = std::min(envelope.newest(), lastColumn + bridge);
            for (qint64 j = k + 1; j <= limit; ++j) {
                if (envelope.at(j)) {
                    nextColumn = j;
                    break;
                }
            }
        }
        if (nextColumn < 0)
            continue;
        const float first = envelope.at(nextColumn)->first;
        // For example, with a last value of 0 at column 10 and a first value of 8 at column 14,
        // column 11 spans 0–2, column 12 spans 2–4 and column 13 spans 4–6.
        const float share =
            static_cast<float>(k - lastColumn) / static_cast<float>(nextColumn - lastColumn);
        const float value = lastValue + (first - lastValue) * share;
        const float previous = k - 1 == lastColumn
                                   ? lastValue
                                   : lastValue + (first - lastValue) *
                                                     static_cast<float>(k - 1 - lastColumn) /
                                                     static_cast<float>(nextColumn - lastColumn);
        if (k >= from)
            run(k, std::min(previous, value), std::max(previous, value));
        hasEnd = true;
        end = value;
    }
}

// ---- painting --------------------------------------------------------------------------------

void EnvelopePlot::rebuildStatic() {
    ensureImage();
    const qreal ratio = devicePixelRatioF();
    // The frame is sized to the whole widget in device pixels, so paint() can draw it at the
    // origin.
    frame_ = QPixmap((QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1)));
    frame_.setDevicePixelRatio(ratio);
    frame_.fill(background_);
    labelPictures_.clear();  // the font, the colours or the scale may have changed
    QPainter p(&frame_);
    const QRect plot = plotArea();
    QFont font = smallFont();
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(text_);
    p.drawText(QRect(plot.left(), 0, plot.width(), kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               title_);
    p.setFont(font);

    p.setPen(QPen(grid_, 0));
    // The frame sits one pixel outside the plot area on the top and left, so the traces never
    // cover it.
    p.drawRect(plot.adjusted(-1, -1, 0, 0));
    // Time labels under the time grid; the value labels follow the ranges (drawStatic()).
    p.setPen(text_);
    const double window = static_cast<double>(windowUs_) / 1e6;
    const double step = tickStepSeconds();
    // Labels run from 0 s at the right edge back to -window at the left edge; the 1e-9 keeps the
    // last label despite rounding in the repeated additions.
    for (double t = 0; t <= window + 1e-9; t += step) {
        const int x = plot.right() - static_cast<int>(std::lround(t / window * (plot.width() - 1)));
        p.drawText(QRect(x - 20, plot.bottom() + 2, 40, kTimeAxisHeight - 2), Qt::AlignCenter,
                   QStringLiteral("%1 s").arg(t == 0 ? 0 : -t, 0, 'f', 0));
    }

    // The legend: a swatch and the caption of each series, dimmed while it is off.
    for (int i = 0; i < seriesCount(); ++i) {
        const Trace& trace = traces_[static_cast<size_t>(i)];
        const QRect entry = legendEntry(i);
        QColor swatch = QColor::fromRgb(trace.colour);
        QColor label = text_;
        if (!trace.shown) {
            swatch = mix(swatch, background_, 0.7);
            label = mix(label, background_, 0.6);
        }
        const int y = entry.center().y();
        // A bold series gets a 3 px high swatch centred on the row, and a thin one a 1 px line.
        p.fillRect(QRect(entry.left() + 2, y - (trace.bold ? 1 : 0), 14, trace.bold ? 3 : 1),
                   swatch);
        p.setPen(label);
        p.drawText(entry.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(trace.caption, Qt::ElideRight, entry.width() - 20));
    }
    staticValid_ = true;
    // The labels are drawn onto a copy of the new frame, so they have to be redone.
    labelsValid_ = false;
}

const QPixmap& EnvelopePlot::valueLabel(qint64 value, bool right) {
    // Pictures are cached by value and side in labelPictures_, which rebuildStatic() empties, so a
    // range that comes back reuses the pictures it had.
    for (const LabelPicture& label : labelPictures_)
        if (label.value == value && label.right == right)
            return label.picture;
    // Drawn once on a clear picture of the label's box, with the alignment the box gives it.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture((QSizeF(kValueAxisWidth - 4, 14) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setFont(smallFont());
    p.setPen(text_);
    p.drawText(QRect(0, 0, kValueAxisWidth - 4, 14),
               (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, QString::number(value));
    p.end();
    labelPictures_.push_back({value, right, std::move(picture)});
    return labelPictures_.back().picture;
}

void EnvelopePlot::drawStatic() {
    if (!staticValid_)
        rebuildStatic();
    // The value labels change with the ranges, which follow the data: the kept frame is copied
    // and the labels, each drawn once, are put beside the grid rows.
    static_ = frame_.copy();
    QPainter p(&static_);
    const QRect plot = plotArea();
    const int ticks = plot.height() >= 120 ? 5 : 3;
    // Rows are counted in image pixels, which are device pixels, so the row is divided by the
    // pixel ratio to get widget coordinates; a ratio below 1 counts as 1.
    const qreal ratioRows = std::max<qreal>(1, devicePixelRatioF());
    const auto rowY = [&](double value, double range) {
        const int rows = image_.height();
        const double at = (range - value) / (2 * range) * (rows - 1);
        return plot.top() + static_cast<int>(std::lround(at / ratioRows));
    };
    for (int i = 0; i < ticks; ++i) {
        const double value = leftRange_ - i * 2 * leftRange_ / (ticks - 1);
        const int y = rowY(value, leftRange_);
        // Each label is centred on its row: 7 px is half the label's 14 px height.
        p.drawPixmap(kMargin, y - 7, valueLabel(std::llround(value), false));
        if (hasRightAxis()) {
            const double r = rightRange_ - i * 2 * rightRange_ / (ticks - 1);
            p.drawPixmap(plot.right() + 5, y - 7, valueLabel(std::llround(r), true));
        }
    }
    labelsValid_ = true;
}

void EnvelopePlot::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);  // the painter clips to the region to paint
    // The painter is kept from frame to frame: only its state is made anew for each paint.
    painter_.begin(this);
    paint(painter_);
    painter_.end();
}

void EnvelopePlot::paint(QPainter& p) {
    // Either kind of invalid picture is rebuilt before drawing, so static_ is current when it is
    // drawn.
    if (!staticValid_ || !labelsValid_)
        drawStatic();
    p.drawPixmap(0, 0, static_);
    const QRect plot = plotArea();
    if (advanced_ && tracesValid_) {
        const int columns = image_.width();
        const qreal ratio = image_.devicePixelRatio();
        const qint64 oldest = drawnNewest_ - columns + 1;
        // The oldest column sits at physical column split, so the columns from split to the end
        // are drawn first at the plot's left and those before split follow. With 500 columns and
        // oldest column 1234, split is 234, and columns 234–499 come first.
        const int split = static_cast<int>(((oldest % columns) + columns) % columns);
        p.drawImage(QPointF(plot.topLeft()), image_,
                    QRectF(split, 0, columns - split, image_.height()));
        if (split > 0)
            p.drawImage(QPointF(plot.left() + (columns - split) / ratio, plot.top()), image_,
                        QRectF(0, 0, split, image_.height()));
    }
    if (hoverX_ >= plot.left() && hoverX_ <= plot.right()) {
        p.setPen(QPen(text_, 0));
        p.drawLine(hoverX_, plot.top(), hoverX_, plot.bottom());
        const QString text = readoutAt(hoverX_);
        if (!text.isEmpty()) {
            p.setFont(smallFont());
            QRect box = p.fontMetrics().boundingRect(plot, Qt::AlignLeft | Qt::AlignTop, text);
            box.adjust(-4, -3, 4, 3);
            box.moveTopLeft(QPoint(hoverX_ + 8, plot.top() + 4));
            // A readout that would pass the plot's right edge is moved to the left of the hover
            // line.
            if (box.right() > plot.right())
                box.moveRight(hoverX_ - 8);
            p.fillRect(box, background_);
            p.drawRect(box);
            p.drawText(box.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
    if (hasFocus()) {
        // The keyboard focus: a frame in the text colour, which stands out on the background.
        p.setPen(QPen(text_, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

// ---- readout and input -----------------------------------------------------------------------

QString EnvelopePlot::readoutAt(int x) const {
    const QRect plot = plotArea();
    if (!advanced_ || traces_.empty() || x < plot.left() || x > plot.right())
        return {};
    const int columns = image_.width();
    const qint64 newest = ColumnEnvelope::columnOf(toUs_, columns, windowUs_);
    // x is turned into a column counted from the oldest column, scaled by the pixel ratio and
    // capped at the newest. The time read is that column's last microsecond, but no later than
    // toUs_.
    const qint64 column =
        std::min(newest, newest - columns + 1 +
                             static_cast<qint64>((x - plot.left()) * image_.devicePixelRatio()));
    const qint64 end =
        std::min(toUs_, ColumnEnvelope::columnStartUs(column + 1, columns, windowUs_) - 1);
    const qint64 windowStart =
        ColumnEnvelope::columnStartUs(newest - columns + 1, columns, windowUs_);
    QString text = QStringLiteral("%1 s").arg(static_cast<double>(end - toUs_) / 1e6, 0, 'f', 2);
    for (const Trace& trace : traces_) {
        if (!trace.shown)
            continue;
        const int index = trace.ring->upperBound(end) - 1;
        // A sample counts only if it lies at or after the window's start; otherwise a dash is
        // shown.
        const bool held = index >= 0 && trace.ring->timeAt(index) >= windowStart;
        text += QStringLiteral("\n%1: %2")
                    .arg(trace.caption,
                         held ? valueText(trace.ring->valueAt(index)) : QStringLiteral("\u2013"));
    }
    return text;
}

QString EnvelopePlot::summary() const {
    QStringList parts;
    for (const Trace& trace : traces_) {
        if (!trace.shown) {
            parts << tr("%1 off").arg(trace.caption);
            continue;
        }
        const SampleRing& ring = *trace.ring;
        parts << QStringLiteral("%1 %2").arg(
            trace.caption,
            ring.isEmpty() ? QStringLiteral("\u2013") : valueText(ring.valueAt(ring.size() - 1)));
    }
    // The window is given in whole seconds, so a 2.5 s window reads as 2.
    return tr("%1 over the last %2 s: %3")
        .arg(title_)
        .arg(windowUs_ / 1'000'000)
        .arg(parts.join(QStringLiteral(", ")));
}

void EnvelopePlot::updateAccessibleSummary() {
    // The description is built only while assistive technology is active or the plot has focus,
    // since summary() walks every series.
    if (QAccessible::isActive() || hasFocus())
        setAccessibleDescription(summary());
}

void EnvelopePlot::setHoverX(int x) {
    if (x == hoverX_)
        return;
    hoverX_ = x;
    repaintArea(plotArea());
}

void EnvelopePlot::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < seriesCount(); ++i) {
        if (legendEntry(i).contains(at)) {
            // A press on a legend entry toggles that series and is consumed.
            setSeriesShown(i, !isSeriesShown(i));
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void EnvelopePlot::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    const QRect plot = plotArea();
    // Outside the plot the hover line is removed by setting the position to -1.
    setHoverX(x >= plot.left() && x <= plot.right() ? x : -1);
    QWidget::mouseMoveEvent(event);
}

void EnvelopePlot::leaveEvent(QEvent* event) {
    setHoverX(-1);
    QWidget::leaveEvent(event);
}

void EnvelopePlot::keyPressEvent(QKeyEvent* event) {
    const QRect plot = plotArea();
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
        case Qt::Key_Left:
            // The first Left press with no hover line starts at the right edge and moves one step
            // in; Shift makes the step 10 pixels.
            setHoverX(std::max(plot.left(), (hoverX_ < 0 ? plot.right() + 1 : hoverX_) - step));
            return;
        case Qt::Key_Right:
            // The first Right press with no hover line puts it on the right edge.
            setHoverX(hoverX_ < 0 ? plot.right() : std::min(plot.right(), hoverX_ + step));
            return;
        case Qt::Key_Escape:
            // Escape is consumed only while there is a hover line to remove; otherwise it goes on
            // to the parent.
            if (hoverX_ >= 0) {
                setHoverX(-1);
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void EnvelopePlot::focusInEvent(QFocusEvent* event) {
    updateAccessibleSummary();
    repaintArea(rect());
    QWidget::focusInEvent(event);
}

void EnvelopePlot::focusOutEvent(QFocusEvent* event) {
    repaintArea(rect());
    QWidget::focusOutEvent(event);
}

void EnvelopePlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new size changes the plot area and the image size, so everything is redrawn.
    refresh();
}

void EnvelopePlot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        staticValid_ = false;
    QWidget::changeEvent(event);
}

}  // namespace karvo
