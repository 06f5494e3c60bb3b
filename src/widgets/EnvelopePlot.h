#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ColumnEnvelope.h"

namespace karvo {

class EnvelopePlotCanvas;
class SampleRing;

// A live plot of a few sample rings over a time window, the newest moment at 0 s on the right:
// per pixel column the span between the smallest and the largest value of each series, joined
// to the column before, so a one-sample spike always shows and a frame costs the same whatever
// the sample rate. The value axes are symmetric about 0 and follow the data in steps of 1, 2 or
// 5 times a power of ten, so they do not jitter from frame to frame; a series may sit on a
// second axis on the right.
//
// What does not move (background, texts, legend, frame) is drawn once into a kept picture and
// drawn again only when the size, the palette or the legend changes; a new range puts labels,
// each drawn once and kept, beside the grid rows of a copy of it. The traces live in
// an image whose columns are used in turn, like a ring: moving on in time repaints only the
// columns that have new samples (and those the fixed time grid moves over), written pixel by
// pixel under the traces, and the image is shown in two pieces.
// A click on a legend entry switches its series off and on. Hovering the plot shows the time and
// each shown series' value under the cursor; with the keyboard focus, Left and Right move that
// cursor and Escape takes it away.
//
// A plot paints itself, or, placed under an EnvelopePlotCanvas, lets the canvas paint it together
// with the other plots there: the plot keeps its input, focus and accessibility, and its repaints
// go to the canvas.
class EnvelopePlot : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLegendWidth = 128;

    explicit EnvelopePlot(const QString& title, QWidget* parent = nullptr);
    ~EnvelopePlot() override;

    // Adds a series read from ring (which outlives the plot); returns its index.
    int addSeries(const SampleRing* ring, const QString& caption, bool bold = false,
                  bool rightAxis = false);
    int seriesCount() const { return static_cast<int>(traces_.size()); }
    int indexOf(const SampleRing* ring) const;  // -1 when not plotted
    QString seriesCaption(int index) const { return traces_[static_cast<size_t>(index)].caption; }
    bool isSeriesBold(int index) const { return traces_[static_cast<size_t>(index)].bold; }
    bool isSeriesShown(int index) const { return traces_[static_cast<size_t>(index)].shown; }
    QColor seriesColour(int index) const;
    // The series' legend text (a change of the user's language sets it again).
    void setSeriesCaption(int index, const QString& caption);
    // Switches a series on or off, as a click on its legend entry does; its entry stays, dimmed.
    void setSeriesShown(int index, bool shown);
    const ColumnEnvelope& envelope(int index) const {
        return traces_[static_cast<size_t>(index)].envelope;
    }

    // Dotted lines at plus and minus this value on the left axis, where the axis reaches them;
    // nullopt for none.
    void setGuideLines(std::optional<double> value);

    // The caption above the plot (a change of the user's language sets it again).
    void setTitle(const QString& title);
    std::optional<double> guideLines() const { return guide_; }

    // Colours of background, texts and grid from the palette; series colours for a dark or a
    // light background.
    void applyPalette(const QPalette& palette);
    QColor backgroundColour() const { return background_; }
    QColor textColour() const { return text_; }

    // Shows the window (toUs - windowUs, toUs]: takes in the samples that came since the last
    // call and schedules the repaint of what changed.
    void advance(qint64 toUs, qint64 windowUs);
    qint64 windowUs() const { return windowUs_; }
    qint64 shownUpToUs() const { return toUs_; }
    double leftRange() const { return leftRange_; }
    double rightRange() const { return rightRange_; }
    bool hasRightAxis() const;
    // Where the traces are drawn, in widget coordinates.
    QRect plotArea() const;
    QRect legendEntry(int index) const;

    // The cursor's readout: the time and each shown series' value at x (widget coordinates);
    // empty outside the plot area or before the first advance().
    QString readoutAt(int x) const;
    // The series and their newest values, for assistive technology; kept as the accessible
    // description while such a tool is listening.
    QString summary() const;
    void updateAccessibleSummary();

    // Paints the whole plot with p, the plot's top left corner at p's origin.
    void paint(QPainter& p);
    // The canvas that paints this plot from now on, or nullptr for the plot itself.
    void setCanvas(EnvelopePlotCanvas* canvas) { canvas_ = canvas; }

signals:
    void seriesShownChanged(int index, bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Trace {
        const SampleRing* ring = nullptr;
        QString caption;
        bool bold = false;
        bool rightAxis = false;
        bool shown = true;
        QRgb colour = 0;
        ColumnEnvelope envelope;
        qint64 changed = ColumnEnvelope::kUnchanged;
    };

    void invalidateTraces();
    void refresh();
    void rebuildStatic();
    void drawStatic();
    const QPixmap& valueLabel(qint64 value, bool right);
    void ensureImage();
    void drawColumns(qint64 from, qint64 to);
    void clearColumn(int x, bool timeGrid);
    void drawTrace(const Trace& trace, qint64 from, qint64 to);
    int rowOf(double value, double range) const;
    double tickStepSeconds() const;
    void setHoverX(int x);
    void repaintArea(const QRect& area);

    QString title_;
    std::vector<Trace> traces_;
    std::optional<double> guide_;
    QColor background_;
    QColor text_;
    QColor grid_;
    bool dark_ = false;

    struct LabelPicture {
        qint64 value = 0;
        bool right = false;
        QPixmap picture;
    };

    QPixmap frame_;   // texts, frame and legend: everything kept but the value labels
    QPixmap static_;  // the frame with the value labels of the current ranges
    bool staticValid_ = false;
    bool labelsValid_ = false;
    std::vector<LabelPicture> labelPictures_;  // each value label drawn once
    QImage image_;
    bool tracesValid_ = false;
    std::vector<int> gridRows_;
    std::vector<int> gridColumns_;  // the time grid, counted from the plot's left edge
    qint64 gridOldest_ = 0;         // the oldest column shown when the grid was drawn
    std::vector<int> guideRows_;
    qint64 drawnNewest_ = 0;
    bool advanced_ = false;
    qint64 toUs_ = 0;
    qint64 windowUs_ = 10'000'000;
    double leftRange_ = 10;
    double rightRange_ = 10;
    int hoverX_ = -1;
    QPainter painter_;
    QPointer<EnvelopePlotCanvas> canvas_;
};

// The processor time the calling thread has used so far, in nanoseconds.
qint64 threadCpuNs();

// The half range of a symmetric axis that shows values up to `magnitude`: 1, 2 or 5 times a
// power of ten, at least `floor`.
double niceSymmetricRange(double magnitude, double floor);

}  // namespace karvo
