/*
 * Turns a QGroupBox into a group whose caption check box this class manages itself.
 * initStyleOption() tells the style to draw that box from the widget's own checked, pressed and
 * hovered flags, and the same style option drives the hit test and the caption rectangles, so what
 * is drawn and what is clickable agree. A left mouse press, or a Space or Select key press, only
 * arms pressed_; the matching release toggles through toggleByUser(), which emits clicked().
 * setChecked() changes the state silently, and every change of the checked flag is announced to
 * assistive technology.
 */
#include "CheckGroupBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "AccessibleFactory.h"

namespace karvo {

CheckGroupBox::CheckGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    // Reachable with Tab like a check box; a click into the group does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    // Registering the factory here lets assistive technology get this control's check-box
    // interface and not a plain group's.
    installAccessibleFactory();
}

CheckGroupBox::~CheckGroupBox() = default;

void CheckGroupBox::setChecked(bool checked) {
    // Setting the value it already has returns at once, with no repaint and no announcement.
    if (checked_ == checked)
        return;
    checked_ = checked;
    update();
    announceCheckedState();
}

void CheckGroupBox::announceCheckedState() {
    // Only the checked bit is set in the change mask, which names the state that changed; the new
    // value itself is read from the accessible interface's state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void CheckGroupBox::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    // Draw (and lay out) the caption as a checkable group's would be.
    option->subControls |= QStyle::SC_GroupBoxCheckBox;
    // These bits are cleared whatever QGroupBox put in them, since it derives them from its own
    // checkable state; afterwards they come from checked_, pressed_ and hovered_ alone.
    option->state &=
        ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Sunken | QStyle::State_MouseOver);
    option->state |= checked_ ? QStyle::State_On : QStyle::State_Off;
    if (pressed_)
        option->state |= QStyle::State_Sunken;
    if (hovered_)
        option->state |= QStyle::State_MouseOver;
    // Marking the check box as the active sub-control lets styles that highlight it do so while it
    // is pressed or hovered.
    if (pressed_ || hovered_)
        option->activeSubControls = QStyle::SC_GroupBoxCheckBox;
}

QRect CheckGroupBox::checkBoxRect() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
}

QRect CheckGroupBox::captionRect() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect box =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // The union also covers any gap between box and label: a box spanning x 0–12 and a label
    // spanning 16–60 give 0–60. hitsCaption() tests the two rectangles separately, so a click in
    // that gap does not toggle.
    return box.united(label);
}

bool CheckGroupBox::hitsCaption(const QPoint& pos) const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect box =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    return box.contains(pos) || label.contains(pos);
}

QSize CheckGroupBox::minimumSizeHint() const {
    QSize hint = QGroupBox::minimumSizeHint();
    // QGroupBox only counts the check box for groups that are checkable in its own sense.
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
    hint.rwidth() += indicator;
    return hint;
}

void CheckGroupBox::toggleByUser() {
    // Unlike setChecked(), this always flips the state and always emits clicked(), after the
    // repaint and the announcement.
    checked_ = !checked_;
    update();
    announceCheckedState();
    emit clicked(checked_);
}

void CheckGroupBox::mousePressEvent(QMouseEvent* event) {
    // A left press on the box or the caption text of an enabled group is consumed and only arms
    // pressed_; every other press goes on to QGroupBox.
    if (event->button() == Qt::LeftButton && isEnabled() &&
        hitsCaption(event->position().toPoint())) {
        pressed_ = true;
        update();
        event->accept();
        return;
    }
    QGroupBox::mousePressEvent(event);
}

void CheckGroupBox::mouseReleaseEvent(QMouseEvent* event) {
    // Any left release after an armed press disarms it, but it toggles only if the pointer is
    // still over the caption, so dragging off cancels the click.
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (hitsCaption(event->position().toPoint()))
            toggleByUser();
        else
            update();
        event->accept();
        return;
    }
    QGroupBox::mouseReleaseEvent(event);
}

void CheckGroupBox::setHovered(bool hovered) {
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    update();
}

bool CheckGroupBox::event(QEvent* event) {
    // The caption's check box lights up under the mouse, as a check box does.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        setHovered(hitsCaption(static_cast<QHoverEvent*>(event)->position().toPoint()));
    else if (event->type() == QEvent::HoverLeave)
        setHovered(false);
    // QGroupBox handles Space in event() itself, before keyPressEvent, and would emit clicked()
    // without changing anything for a group that is not checkable in its sense.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // While the group is enabled, Space and Select are always consumed here. Auto-repeats have
        // no effect, and a release toggles only if a press armed it first.
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) && isEnabled()) {
            if (!key->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress) {
                    pressed_ = true;
                    update();
                } else if (pressed_) {
                    pressed_ = false;
                    toggleByUser();
                }
            }
            event->accept();
            return true;
        }
    }
    return QGroupBox::event(event);
}

}  // namespace karvo
