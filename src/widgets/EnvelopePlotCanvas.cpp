#include "EnvelopePlotCanvas.h"

#include <QEvent>
#include <QPaintEvent>

#include "AccessibleFactory.h"
#include "EnvelopePlot.h"

namespace karvo {

EnvelopePlotCanvas::EnvelopePlotCanvas(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
    // Opaque: Qt then paints nothing under the canvas, so the plots beneath it are not painted
    // a second time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    parent->installEventFilter(this);
    followParent();
}

EnvelopePlotCanvas::~EnvelopePlotCanvas() = default;  // the plots' pointers to it clear

void EnvelopePlotCanvas::addPlot(EnvelopePlot* plot) {
    plots_.push_back(plot);
    plot->setCanvas(this);
    plot->installEventFilter(this);
    freeValid_ = false;
    update();
}

void EnvelopePlotCanvas::followParent() {
    setGeometry(parentWidget()->rect());
    raise();
    freeValid_ = false;
}

bool EnvelopePlotCanvas::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == parentWidget()) {
        if (type == QEvent::Resize)
            followParent();
        else if (type == QEvent::ChildAdded)
            raise();  // stays over the plots
    } else if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show ||
               type == QEvent::Hide) {
        // A plot moved, changed its size or came or went: what the plots cover changes.
        freeValid_ = false;
        update();
    }
    return false;
}

void EnvelopePlotCanvas::advance(qint64 toUs, qint64 windowUs) {
    gathering_ = true;
    for (EnvelopePlot* plot : plots_)
        if (plot)
            plot->advance(toUs, windowUs);
    gathering_ = false;
    // One area for all: a region of several rectangles would cost Qt more than the few rows
    // between the plots' drawing areas cost to paint again. Painted at once: the frames come
    // from a timer already, and a repaint asked for later would wait for the window's next
    // update round, which a stream of reports may put off.
    if (!gathered_.isEmpty())
        repaint(gathered_);
    gathered_ = QRect();
}

void EnvelopePlotCanvas::repaintArea(const QRect& area) {
    if (gathering_)
        gathered_ |= area;
    else
        update(area);
}

void EnvelopePlotCanvas::paintEvent(QPaintEvent* event) {
    if (!freeValid_) {
        free_ = QRegion(rect());
        for (const EnvelopePlot* plot : plots_)
            if (plot && plot->isVisible())
                free_ -= plot->geometry();
        freeValid_ = true;
    }
    const QRect dirty = event->rect();
    // The painter is kept from frame to frame: only its state is made anew for each paint.
    QPainter& p = painter_;
    p.begin(this);
    for (const QRect& part : free_)
        if (part.intersects(dirty))
            p.fillRect(part, palette().window());
    for (EnvelopePlot* plot : plots_) {
        if (!plot)
            continue;
        const QRect at = plot->geometry();
        if (!plot->isVisible() || !at.intersects(dirty))
            continue;
        p.translate(at.topLeft());
        plot->paint(p);
        p.translate(-at.topLeft());
    }
    p.end();
}

}  // namespace karvo
