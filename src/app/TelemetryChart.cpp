/*
 * Builds one telemetry plot in a QChartView and redraws it from a TelemetryHistory. The
 * constructor makes a time axis, a left value axis, an optional right value axis and one line
 * series per style, then applies the palette. On each redraw, the value axes are sized from the
 * visible series first, because their ranges set how much value one pixel row is worth. Each
 * visible series is then decimated to the plot's pixel columns, and any guide lines are placed.
 * setGuideLines only stores a value and creates the guide series; they are placed on the next
 * redraw. applyPalette and setSeriesShown both finish through styleMarkers.
 */
#include "TelemetryChart.h"

#include <time.h>

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <cmath>

#include "MinMaxDecimation.h"

namespace karvo {

namespace {

// Twelve distinguishable line colours, first for a dark background, then for a light one. The
// first is the total force, drawn boldest.
constexpr QRgb kDarkColours[] = {0xffffff, 0x5aa9ff, 0xffb454, 0x7ee081, 0xff6e6e, 0xc792ea,
                                 0x4dd0e1, 0xf48fb1, 0xd4e157, 0xffd54f, 0x90a4ae, 0xa1887f};
// Must hold as many entries as kDarkColours, because kColourCount is taken from the dark list and
// indexes both lists.
constexpr QRgb kLightColours[] = {0x111111, 0x1565c0, 0xe65100, 0x2e7d32, 0xc62828, 0x6a1b9a,
                                  0x00838f, 0xad1457, 0x827717, 0xf9a825, 0x455a64, 0x5d4037};
constexpr int kLegendWidth = 128;
// A thirteenth series wraps back to the first colour, because 12 % 12 is 0.
constexpr int kColourCount = static_cast<int>(std::size(kDarkColours));

QFont smallFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

// The new axis has no owner until chart->addAxis takes it.
QValueAxis* valueAxis(const QString& format) {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(format);
    axis->setLabelsFont(smallFont());
    axis->setTickCount(5);
    return axis;
}

}  // namespace

// Example: magnitude 37 with floor 10 gives power 10; the steps 10, 20 and 50 are tried, and 37
// fits under 50, so the half range is 50. A magnitude of 0.5, NaN or infinity returns the floor,
// 10.
double niceSymmetricRange(double magnitude, double floor) {
    if (!std::isfinite(magnitude) || magnitude <= floor)
        return floor;
    // Gives the largest power of ten not above magnitude: 1 for 3.7, 100 for 420.
    const double power = std::pow(10.0, std::floor(std::log10(magnitude)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (magnitude <= step * power)
            return step * power;
    return 10.0 * power;
}

TelemetryChart::TelemetryChart(const QString& title, const QList<SeriesStyle>& styles,
                               QWidget* parent)
    : QChartView(parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont titleFont = smallFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setMargins(QMargins(2, 0, 2, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(smallFont());
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // One legend width on every plot, so that their time axes line up.
    chart->legend()->setMinimumWidth(kLegendWidth);
    chart->legend()->setMaximumWidth(kLegendWidth);

    timeAxis_ = valueAxis(QStringLiteral("%.0f s"));
    timeAxis_->setRange(-10, 0);
    leftAxis_ = valueAxis(QStringLiteral("%.0f"));
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(leftAxis_, Qt::AlignLeft);
    for (const SeriesStyle& style : styles) {
        // Only the first style that asks for the right axis creates it; later ones share it. Axes
        // are added to the chart before series attach to them.
        if (style.rightAxis && !rightAxis_) {
            rightAxis_ = valueAxis(QStringLiteral("%.0f"));
            chart->addAxis(rightAxis_, Qt::AlignRight);
        }
        auto* line = new QLineSeries;
        line->setName(QString::fromUtf8(telemetrySeriesInfo(style.series).caption));
        chart->addSeries(line);
        line->attachAxis(timeAxis_);
        line->attachAxis(style.rightAxis ? rightAxis_ : leftAxis_);
        lines_.append({style, line});
    }
    // The view's own empty chart is released, not deleted, when it gets ours.
    QChart* unused = QChartView::chart();
    setChart(chart);
    delete unused;
    setRenderHint(QPainter::Antialiasing, false);
    // Every line changes in every frame: the scene keeps no index of its items.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setOptimizationFlags(QGraphicsView::DontSavePainterState |
                         QGraphicsView::DontAdjustForAntialiasing);
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(90);

    // Legend markers exist only once their series are in the chart, so the click handlers are
    // connected after the loop. Each handler finds its line by comparing series pointers.
    for (QLegendMarker* marker : chart->legend()->markers()) {
        connect(marker, &QLegendMarker::clicked, this, [this, marker] {
            for (const Line& l : std::as_const(lines_))
                if (l.line == marker->series())
                    setSeriesShown(l.style.series, !l.line->isVisible());
        });
    }
    // Runs last, after lines_ and the axes exist, because it styles all of them.
    applyPalette(palette());
}

TelemetryChart::~TelemetryChart() = default;

QLineSeries* TelemetryChart::lineSeries(TelemetrySeries series) const {
    for (const Line& l : lines_)
        if (l.style.series == series)
            return l.line;
    return nullptr;
}

// A series that this chart does not draw is ignored.
void TelemetryChart::setSeriesShown(TelemetrySeries series, bool shown) {
    QLineSeries* line = lineSeries(series);
    if (!line)
        return;
    line->setVisible(shown);
    // Hiding a series hides its legend entry too; the entry stays, dimmed, to switch it on again.
    styleMarkers();
}

// guide_ starts as nullopt, so a first call with nullopt returns at once. The guide series are
// created on the first real change. Their pen is gray while no valid text colour is known.
void TelemetryChart::setGuideLines(std::optional<double> value) {
    if (value == guide_)
        return;
    guide_ = value;
    if (!guideHigh_) {
        QPen pen(textColour_.isValid() ? textColour_ : QColor(Qt::gray));
        pen.setStyle(Qt::DashLine);
        pen.setWidth(1);
        // Both guides use the left axis. Their legend markers are hidden and have no click
        // handler.
        for (QLineSeries** guide : {&guideHigh_, &guideLow_}) {
            *guide = new QLineSeries;
            chart()->addSeries(*guide);
            (*guide)->attachAxis(timeAxis_);
            (*guide)->attachAxis(leftAxis_);
            (*guide)->setPen(pen);
            for (QLegendMarker* marker : chart()->legend()->markers(*guide))
                marker->setVisible(false);
        }
    }
}

void TelemetryChart::redraw(const TelemetryHistory& history, qint64 fromUs, qint64 toUs) {
    const QRectF plot = chart()->plotArea();
    // Keeps at least one column while the plot area is still empty, for example before the first
    // layout.
    const int columns = std::max(1, static_cast<int>(plot.width()));
    const double windowSeconds = static_cast<double>(toUs - fromUs) / 1e6;
    timeAxis_->setRange(-windowSeconds, 0);
    // Whole seconds on the labels: steps of 1 and 2 s on 5 and 10 s, 5 and 10 s on 30 and 60 s.
    const qint64 wholeSeconds = (toUs - fromUs) / 1'000'000;
    // A 60 s window gives 60 % 6 == 0, so 7 ticks, with labels from −60 to 0 every 10 s. A 10 s
    // window gives 6 ticks, every 2 s.
    timeAxis_->setTickCount(wholeSeconds > 0 && wholeSeconds % 6 == 0 ? 7 : 6);

    // The value axes first: their ranges give the value of one pixel row.
    double leftMagnitude = 0;
    double rightMagnitude = 0;
    for (const Line& l : std::as_const(lines_)) {
        if (!l.line->isVisible())
            continue;
        // Hidden series do not count, so switching a series off can shrink the axis on the next
        // redraw.
        double& magnitude = l.style.rightAxis ? rightMagnitude : leftMagnitude;
        magnitude =
            std::max(magnitude, largestMagnitude(history.series(l.style.series), fromUs, toUs));
    }
    // Five value labels where there is room for them, three on a low plot.
    const int ticks = plot.height() >= 120 ? 5 : 3;
    const double left = niceSymmetricRange(leftMagnitude, 10);
    leftAxis_->setRange(-left, left);
    leftAxis_->setTickCount(ticks);
    double right = left;
    if (rightAxis_) {
        right = niceSymmetricRange(rightMagnitude, 10);
        rightAxis_->setRange(-right, right);
        rightAxis_->setTickCount(ticks);
    }
    // A height of at least one row keeps the division below away from zero.
    const double rows = std::max(1.0, plot.height());
    for (const Line& l : std::as_const(lines_)) {
        if (!l.line->isVisible())
            continue;
        // Example: a half range of 50 on a 100-row plot gives 2 * 50 / 100 = 1.0 per row.
        const double rowValue = 2 * (l.style.rightAxis ? right : left) / rows;
        l.line->replace(
            decimateMinMax(history.series(l.style.series), fromUs, toUs, columns, toUs, rowValue));
    }
    if (guideHigh_) {
        // Shown only where the data come near them, so the axis is not stretched for them.
        const bool near = guide_ && *guide_ <= left;
        const double g = guide_.value_or(0);
        guideHigh_->replace(near ? QList<QPointF>{{-windowSeconds, g}, {0, g}} : QList<QPointF>{});
        guideLow_->replace(near ? QList<QPointF>{{-windowSeconds, -g}, {0, -g}} : QList<QPointF>{});
    }
}

// Whole seconds are turned into nanoseconds, then the remaining nanoseconds are added.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The time adds up in paintNs_ until takePaintNs reads it and resets it to zero.
void TelemetryChart::paintEvent(QPaintEvent* event) {
    const qint64 start = threadCpuNs();
    QChartView::paintEvent(event);
    paintNs_ += threadCpuNs() - start;
}

void TelemetryChart::applyPalette(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Base);
    textColour_ = palette.color(QPalette::WindowText);
    // QColor lightness runs from 0 to 255, so a background below half counts as dark.
    dark_ = background.lightness() < 128;
    QColor grid = palette.color(QPalette::Mid);
    // Alpha 140 of 255 keeps the grid and axis lines fainter than the text.
    grid.setAlpha(140);

    QChart* c = chart();
    c->setBackgroundBrush(background);
    c->setBackgroundPen(Qt::NoPen);
    c->setPlotAreaBackgroundVisible(false);
    c->setTitleBrush(textColour_);
    c->legend()->setLabelColor(textColour_);
    setBackgroundBrush(background);
    for (QValueAxis* axis : {timeAxis_, leftAxis_, rightAxis_}) {
        if (!axis)
            continue;
        axis->setLabelsColor(textColour_);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
        axis->setTitleBrush(textColour_);
    }
    const QRgb* colours = dark_ ? kDarkColours : kLightColours;
    int next = 0;
    for (const Line& l : std::as_const(lines_)) {
        // Colours go out in the order of the styles, so the first style, the total force, gets
        // white or near-black.
        QPen pen(QColor::fromRgb(colours[next++ % kColourCount]));
        pen.setWidthF(l.style.bold ? 2.5 : 1.0);
        // A cosmetic pen keeps its width in screen pixels at any zoom or scale of the view.
        pen.setCosmetic(true);
        l.line->setPen(pen);
    }
    // Guides made before a palette change take the new text colour here.
    for (QLineSeries* guide : {guideHigh_, guideLow_}) {
        if (!guide)
            continue;
        QPen pen(textColour_);
        pen.setStyle(Qt::DashLine);
        guide->setPen(pen);
    }
    styleMarkers();
}

// A series that is switched off hides its marker, so every marker is made visible again here.
// Markers of hidden series are dimmed instead: the label to alpha 0.4 and the swatch to 0.25.
void TelemetryChart::styleMarkers() {
    for (const Line& l : std::as_const(lines_)) {
        for (QLegendMarker* marker : chart()->legend()->markers(l.line)) {
            marker->setVisible(true);
            QColor label = textColour_;
            QColor swatch = l.line->pen().color();
            if (!l.line->isVisible()) {
                label.setAlphaF(0.4);
                swatch.setAlphaF(0.25);
            }
            marker->setLabelBrush(label);
            marker->setBrush(swatch);
            marker->setPen(QPen(swatch));
        }
    }
}

}  // namespace karvo
