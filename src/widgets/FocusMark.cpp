/*
 * Keeps a ring widget, a child of one window, around the control of that window that has the
 * focus. QApplication's focusChanged drives follow(). It decides whether the new focus belongs to
 * this window, installs this object as event filter on the control and each ancestor below the
 * window, then calls place(). A move, resize, show, hide or reparent of any of those widgets calls
 * place() again, which repositions the ring or hides it. release() removes the filters and the tab
 * connection before each new target and on destruction.
 */
#include "FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTabBar>

#include "CheckGroupBox.h"

namespace karvo {

FocusMark::FocusMark(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("focusMark"));
    // Clicks pass through the ring to the controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { follow(now); });
    // The focus may already be inside the window when the mark is made, so it follows the current
    // focus widget without waiting for a change.
    follow(QApplication::focusWidget());
}

FocusMark::~FocusMark() {
    release();
}

QColor FocusMark::ringColour() const {
    return palette().color(QPalette::WindowText);
}

void FocusMark::release() {
    // Entries for widgets destroyed since are null and are skipped.
    for (const QPointer<QWidget>& widget : std::as_const(watched_)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    watched_.clear();
    disconnect(tabConnection_);
    target_ = nullptr;
}

void FocusMark::follow(QWidget* widget) {
    QWidget* window = parentWidget();
    // Only the controls of this window; a focus that moves to a menu or to another window takes
    // the ring away.
    const bool ours =
        widget != nullptr && widget != this && widget != window && window->isAncestorOf(widget);
    // With focus moved to a dialog, ours is false and the dialog is another window, so the ring
    // stays. A null focus or the window itself falls through and the ring is hidden.
    if (!ours && widget != nullptr && widget->window() != window)
        return;  // another window (a dialog, a popup): the ring stays where it was
    release();
    if (!ours) {
        hide();
        return;
    }
    target_ = widget;
    // Stops below the window: moving the window itself leaves the ring's position in window
    // coordinates unchanged.
    for (QWidget* up = widget; up != nullptr && up != window; up = up->parentWidget()) {
        up->installEventFilter(this);
        watched_ << up;
    }
    // Changing the current tab moves or resizes nothing, so the signal is what moves the ring
    // along.
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
        tabConnection_ = connect(tabs, &QTabBar::currentChanged, this, &FocusMark::place);
    place();
}

void FocusMark::place() {
    QWidget* window = parentWidget();
    if (!target_ || !target_->isVisibleTo(window) || !window->isVisible()) {
        hide();
        return;
    }
    QRect area(target_->mapTo(window, QPoint(0, 0)), target_->size());
    if (auto* tabs = qobject_cast<QTabBar*>(target_.data())) {
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        // With no current tab, tabRect gives an invalid rect and the ring surrounds the whole bar.
        if (tab.isValid())
            area = QRect(tabs->mapTo(window, tab.topLeft()), tab.size());
    } else if (auto* box = qobject_cast<CheckGroupBox*>(target_.data())) {
        // The focus is on the caption's check box, not on the controls of the group.
        const QRect caption = box->captionRect();
        if (caption.isValid())
            area = QRect(box->mapTo(window, caption.topLeft()), caption.size());
    }
    // With 2 + 1 = 3, a 100×20 control at (10,10) gets a ring at (7,7) sized 106×26.
    const int outside = kThickness + kGap;
    const QRect ring = area.adjusted(-outside, -outside, outside, outside);
    if (ring != geometry())
        setGeometry(ring);
    // Raised on every placement, so widgets shown or raised later do not cover the ring.
    raise();
    show();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            place();
            break;
        default:
            break;
    }
    // The base's answer lets every filtered event go on to the watched widget.
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(ringColour(), kThickness);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so an inset of half the thickness keeps the whole stroke
    // inside the widget.
    const qreal half = kThickness / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 4, 4);
}

}  // namespace karvo
