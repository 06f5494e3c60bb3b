/*
 * Paints a progress bar from a kept frame pixmap, with the chunk filled over it and the text
 * centred on top. paintEvent rebuilds the frame when there is none or the size has changed.
 * event() drops the frame on palette or style changes and sets the opaque-paint attribute again
 * after polishing.
 */
#include "MeterBar.h"

#include <QEvent>
#include <QPainter>

namespace karvo {

namespace {

constexpr qreal kRadius = 3;

}  // namespace

MeterBar::MeterBar(QWidget* parent) : QProgressBar(parent), chunk_(QColor(0x3d, 0x9a, 0x50)) {
    // Opaque painting is kept true because the frame pixmap is filled with the window colour edge
    // to edge.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MeterBar::setChunkColour(const QColor& colour) {
    if (colour == chunk_)
        return;
    chunk_ = colour;
    update();
}

void MeterBar::rebuildFrame() {
    const qreal ratio = devicePixelRatioF();
    // At least 1×1: a zero-size pixmap is null, which paintEvent would take as missing and rebuild
    // on every paint.
    frame_ = QPixmap((QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1)));
    frame_.setDevicePixelRatio(ratio);
    frame_.fill(palette().color(QPalette::Window));
    QPainter p(&frame_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(palette().color(QPalette::Base));
    // The half-pixel inset puts the 1-pixel pen on whole pixels.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void MeterBar::paintEvent(QPaintEvent* event) {
    static_cast<void>(event);
    if (frame_.isNull() || frame_.deviceIndependentSize() != QSizeF(size()))
        rebuildFrame();
    QPainter p(this);
    p.drawPixmap(0, 0, frame_);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // Computed in qint64 so that maximum minus minimum cannot overflow int.
    const qint64 span = qint64(maximum()) - minimum();
    if (span > 0 && value() > minimum()) {
        // With an inside width of 98, a range of 0 to 200 and a value of 50, the chunk is 98 × 50
        // / 200 = 24 pixels.
        const qint64 width = inside.width() * (qint64(value()) - minimum()) / span;
        p.fillRect(QRect(inside.left(), inside.top(), static_cast<int>(width), inside.height()),
                   chunk_);
    }
    if (isTextVisible()) {
        p.setPen(palette().color(QPalette::Text));
        p.drawText(inside, Qt::AlignCenter, text());
    }
}

bool MeterBar::event(QEvent* event) {
    const bool handled = QProgressBar::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::StyleChange)
        frame_ = QPixmap();  // drawn again in the new colours (a new size is seen when painting)
    // A window style sheet clears the attribute when it polishes the bar; set it again.
    if (type == QEvent::Polish || type == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

}  // namespace karvo
