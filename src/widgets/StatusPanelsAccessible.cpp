/*
 * Presents the status bar to assistive technology as a status-bar object with one static-text
 * child per panel. The constructor registers one StatusPanelAccessible per panel and keeps only
 * their ids, and the destructor deletes them, so the children live exactly as long as this
 * interface. child, indexOfChild and childAt turn those ids back into interfaces on each call.
 */
#include "StatusPanelsAccessible.h"

#include "StatusPanelAccessible.h"
#include "StatusPanels.h"

namespace karvo {

StatusPanelsAccessible::StatusPanelsAccessible(StatusPanels* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {
    for (int index = 0; index < StatusPanels::kPanelCount; ++index)
        panels_ << QAccessible::registerAccessibleInterface(new StatusPanelAccessible(bar, index));
}

StatusPanelsAccessible::~StatusPanelsAccessible() {
    for (const QAccessible::Id id : panels_)
        QAccessible::deleteAccessibleInterface(id);
}

StatusPanels* StatusPanelsAccessible::bar() const {
    return static_cast<StatusPanels*>(widget());
}

QString StatusPanelsAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        // An accessible name set on the widget takes the place of the default name.
        const QString name = bar()->accessibleName();
        return name.isEmpty() ? QStringLiteral("Status bar") : name;
    }
    return QAccessibleWidget::text(kind);
}

int StatusPanelsAccessible::childCount() const {
    return static_cast<int>(panels_.size());
}

QAccessibleInterface* StatusPanelsAccessible::child(int index) const {
    return index >= 0 && index < panels_.size()
               ? QAccessible::accessibleInterface(panels_.at(index))
               : nullptr;
}

int StatusPanelsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < panels_.size(); ++index) {
        if (QAccessible::accessibleInterface(panels_.at(index)) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* StatusPanelsAccessible::childAt(int x, int y) const {
    const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < panels_.size(); ++index) {
        // Each panel's rectangle is cut to the bar's own, so a point on a part of a panel that
        // lies past the right edge finds nothing.
        if (bar()->panelRect(index).intersected(bar()->rect()).contains(local))
            return child(index);
    }
    return nullptr;
}

}  // namespace karvo
