/*
 * Presents the panel to assistive technology as static text and reads its lines from shownText()
 * on every query, so the answers follow setLines without anything kept here.
 */
#include "ScrollingTextPanelAccessible.h"

#include "ScrollingTextPanel.h"

namespace karvo {

ScrollingTextPanelAccessible::ScrollingTextPanelAccessible(ScrollingTextPanel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

ScrollingTextPanel* ScrollingTextPanelAccessible::panel() const {
    // The static_cast holds because the constructor only takes a ScrollingTextPanel.
    return static_cast<ScrollingTextPanel*>(widget());
}

QString ScrollingTextPanelAccessible::text(QAccessible::Text kind) const {
    const QString shown = panel()->shownText();
    switch (kind) {
        case QAccessible::Name: {
            const QString name = panel()->accessibleName();
            // With no name set, the lines themselves serve as the name.
            return name.isEmpty() ? shown : name;
        }
        case QAccessible::Value:
            return shown;
        case QAccessible::Description: {
            const QString description = panel()->accessibleDescription();
            return description.isEmpty() ? shown : description;
        }
        default:
            return QAccessibleWidget::text(kind);
    }
}

}  // namespace karvo
