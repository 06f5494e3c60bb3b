#pragma once

#include <QChartView>
#include <QList>
#include <QPalette>
#include <optional>
#include <utility>

#include "TelemetryHistory.h"

class QLineSeries;
class QValueAxis;

namespace karvo {

// One plot of the "Graphs" page: a chart of some telemetry series over the time window, with
// the newest moment at 0 s on the right. Each series is drawn from its min/max decimation to the
// plot's width in pixels. A click on a legend entry switches its series off and on; a series
// that is off is not decimated at all. The value axes are symmetric about 0 and follow the data
// in steps of 1, 2 or 5 times a power of ten, so they do not jitter from frame to frame.
class TelemetryChart : public QChartView {
    Q_OBJECT

public:
    struct SeriesStyle {
        TelemetrySeries series;
        bool bold = false;       // drawn thicker than the others
        bool rightAxis = false;  // on a second value axis, on the right
    };

    TelemetryChart(const QString& title, const QList<SeriesStyle>& styles, QWidget* parent = nullptr);
    ~TelemetryChart() override;

    // Draws the window [fromUs, toUs] of the history.
    void redraw(const TelemetryHistory& history, qint64 fromUs, qint64 toUs);
    // Dashed lines at plus and minus this value on the left axis; nullopt for none.
    void setGuideLines(std::optional<double> value);

    // Colours of background, texts and grid from the palette; series colours for a dark or a
    // light background.
    void applyPalette(const QPalette& palette);

    QLineSeries* lineSeries(TelemetrySeries series) const;
    QValueAxis* timeAxis() const { return timeAxis_; }
    QValueAxis* leftAxis() const { return leftAxis_; }
    QValueAxis* rightAxis() const { return rightAxis_; }
    // Switches a series on or off, as a click on its legend entry does.
    void setSeriesShown(TelemetrySeries series, bool shown);

    // The processor time spent painting since the last call, in nanoseconds.
    qint64 takePaintNs() { return std::exchange(paintNs_, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        SeriesStyle style;
        QLineSeries* line = nullptr;
    };
    void styleMarkers();

    QList<Line> lines_;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* leftAxis_ = nullptr;
    QValueAxis* rightAxis_ = nullptr;
    QLineSeries* guideHigh_ = nullptr;
    QLineSeries* guideLow_ = nullptr;
    std::optional<double> guide_;
    QColor textColour_;
    bool dark_ = false;
    qint64 paintNs_ = 0;
};

// The processor time the calling thread has used so far, in nanoseconds.
qint64 threadCpuNs();

// The half range of a symmetric axis that shows values up to `magnitude`: 1, 2 or 5 times a
// power of ten, at least `floor`.
double niceSymmetricRange(double magnitude, double floor);

}  // namespace karvo
