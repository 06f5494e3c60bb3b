/*
 * Draws the check's force samples as two lines over a time axis that runs from 500 ms before the
 * play to just after it ends. The vertical scale follows the largest force seen, so the plot
 * rescales as samples arrive. Each paint reads the check's samples afresh, and the plot holds no
 * state of its own. The accessible name and description are set again when the language changes.
 */
#include "FfbPlot.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "FfbCheck.h"

namespace karvo {

namespace {

constexpr double kBeforeMs = 500;
// The plot never scales to less than this, so small forces stay small on screen instead of filling
// the plot's height.
constexpr double kMinimumScale = 100;  // force units: a quiet stream is not blown up to full height

}  // namespace

FfbPlot::FfbPlot(const FfbCheck& check, QWidget* parent) : QWidget(parent), check_(check) {
    setObjectName(QStringLiteral("ffbPlot"));
    retranslate();
    setMinimumHeight(120);
}

void FfbPlot::retranslate() {
    setAccessibleName(tr("Force plot"));
    setAccessibleDescription(tr("The force the wheel base rendered beside the force sent"));
}

void FfbPlot::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        update();
    }
}

void FfbPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The margins leave 40 px on the left for the scale labels and 20 px below for the time
    // captions.
    const QRectF area = QRectF(rect()).adjusted(40, 8, -8, -20);
    painter.fillRect(rect(), palette().base());
    painter.setPen(QPen(palette().mid().color(), 0));
    painter.drawRect(area);

    const QList<ForceSample>& samples = check_.samples();
    // At least 1000 ms is always shown, otherwise the play length plus a 200 ms tail. For a 1000
    // ms play, endMs is 1200 and the play mark sits at 500/1700, about 29 % of the width.
    const double endMs = std::max(1000.0, check_.playLengthMs() + 200.0);
    double scale = kMinimumScale;
    for (const ForceSample& s : samples)
        scale = std::max({scale, std::abs(s.rendered), std::abs(s.sent)});
    // The scale is the largest absolute sent or rendered force, with 10 % headroom so the peaks
    // stay off the frame. A peak of 300 gives 330, labelled "330" and "-330". With nothing above
    // 100, the scale is 110.
    scale *= 1.1;
    const auto point = [&](double ms, double force) {
        const double x = area.left() + (ms + kBeforeMs) / (endMs + kBeforeMs) * area.width();
        const double y = area.center().y() - force / scale * area.height() / 2;
        return QPointF(x, y);
    };

    painter.setPen(QPen(palette().text().color(), 0));
    painter.drawText(QRectF(0, area.top() - 4, 38, 16), Qt::AlignRight,
                     QString::number(std::lround(scale)));
    painter.drawText(QRectF(0, area.bottom() - 12, 38, 16), Qt::AlignRight,
                     QString::number(-std::lround(scale)));
    const QPointF zero = point(0, 0);
    painter.setPen(QPen(palette().mid().color(), 0, Qt::DotLine));
    painter.drawLine(QPointF(area.left(), zero.y()), QPointF(area.right(), zero.y()));
    painter.drawLine(QPointF(zero.x(), area.top()), QPointF(zero.x(), area.bottom()));
    painter.setPen(QPen(palette().text().color(), 0));
    painter.drawText(QRectF(zero.x() - 30, area.bottom() + 2, 60, 16), Qt::AlignCenter,
                     tr("play", "the moment an effect starts, under the plot's time axis"));
    painter.drawText(QRectF(area.right() - 120, area.bottom() + 2, 120, 16), Qt::AlignRight,
                     QStringLiteral("%1 ms").arg(std::lround(endMs)));
    // The frame, axes and labels are drawn even before any sample has arrived.
    if (samples.isEmpty())
        return;

    QPainterPath sent;
    QPainterPath rendered;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const ForceSample& s = samples[i];
        // Each path starts at the first sample and joins every later one in list order.
        if (i == 0) {
            sent.moveTo(point(s.ms, s.sent));
            rendered.moveTo(point(s.ms, s.rendered));
        } else {
            sent.lineTo(point(s.ms, s.sent));
            rendered.lineTo(point(s.ms, s.rendered));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Clipping keeps the 5 px dashed line, and any sample outside −500 ms … endMs, inside the
    // frame.
    painter.setClipRect(area);
    // The sent line wide and light under the rendered one, so both show where they agree.
    painter.setPen(QPen(QColor(0xf5, 0x9e, 0x0b), 5, Qt::DashLine));
    painter.drawPath(sent);
    painter.setPen(QPen(QColor(0x1e, 0x88, 0xe5), 1.5));
    painter.drawPath(rendered);
}

}  // namespace karvo
