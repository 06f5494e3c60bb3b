/*
 * Describes one panel of a StatusPanels bar as a childless, read-only static-text element with no
 * QObject of its own. Each query goes through a guarded pointer to the bar and the panel's index.
 * Once the bar is destroyed, the interface reports itself invalid and returns empty answers.
 */
#include "StatusPanelAccessible.h"

#include <QWidget>

#include "StatusPanels.h"

namespace karvo {

StatusPanelAccessible::StatusPanelAccessible(StatusPanels* bar, int index)
    : bar_(bar), index_(index) {}

bool StatusPanelAccessible::isValid() const {
    return !bar_.isNull();
}

QObject* StatusPanelAccessible::object() const {
    // The panel is no object of its own; parent() ties it to the bar's interface.
    return nullptr;
}

QWindow* StatusPanelAccessible::window() const {
    return bar_ ? bar_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* StatusPanelAccessible::parent() const {
    return bar_ ? QAccessible::queryAccessibleInterface(bar_.data()) : nullptr;
}

QAccessibleInterface* StatusPanelAccessible::child(int /*index*/) const {
    return nullptr;
}

int StatusPanelAccessible::childCount() const {
    return 0;
}

int StatusPanelAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QAccessibleInterface* StatusPanelAccessible::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QString StatusPanelAccessible::text(QAccessible::Text kind) const {
    // Only Name and Value give the panel's text; every other kind is empty.
    if (!bar_ || (kind != QAccessible::Name && kind != QAccessible::Value))
        return {};
    return bar_->panelText(index_);
}

void StatusPanelAccessible::setText(QAccessible::Text /*kind*/, const QString& /*text*/) {}

QRect StatusPanelAccessible::rect() const {
    if (!bar_)
        return {};
    // Cut off where the bar ends, as it is drawn.
    const QRect shown = bar_->panelRect(index_).intersected(bar_->rect());
    // A panel spanning x 300 to 399 on a bar 350 wide is cut to 300 to 349, then mapped to screen
    // coordinates.
    return QRect(bar_->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role StatusPanelAccessible::role() const {
    return QAccessible::StaticText;
}

QAccessible::State StatusPanelAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    if (!bar_ || !bar_->isVisible() || bar_->panelRect(index_).intersected(bar_->rect()).isEmpty())
        state.invisible = true;
    return state;
}

}  // namespace karvo
