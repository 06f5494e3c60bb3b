/*
 * Presents a CheckGroupBox to Qt's accessibility layer as a check box. Its state is read live from
 * isChecked(), its name comes from the accessible name or else the title, and the toggle and press
 * actions both route to toggleByUser(), so they act exactly like a click.
 */
#include "CheckGroupBoxAccessible.h"

#include "CheckGroupBox.h"

namespace karvo {

CheckGroupBoxAccessible::CheckGroupBoxAccessible(CheckGroupBox* box)
    : QAccessibleWidget(box, QAccessible::CheckBox) {}

CheckGroupBox* CheckGroupBoxAccessible::box() const {
    return static_cast<CheckGroupBox*>(widget());
}

QAccessible::State CheckGroupBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    // This is read on every query, so the box's state-change event only has to say that the
    // checked state changed.
    state.checked = box()->isChecked();
    return state;
}

QString CheckGroupBoxAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        const QString name = box()->accessibleName();
        if (!name.isEmpty())
            return name;
        // The caption without its mnemonic marker ("&&" stays a single "&").
        QString caption = box()->title();
        // Removing each '&' and then searching past it keeps the character that followed: "&&Save"
        // becomes "&Save" and "Lo&ad" becomes "Load".
        for (qsizetype at = caption.indexOf(u'&'); at >= 0; at = caption.indexOf(u'&', at + 1))
            caption.remove(at, 1);
        return caption;
    }
    return QAccessibleWidget::text(kind);
}

QStringList CheckGroupBoxAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled group offers no toggle action, and doAction() ignores one as well.
    if (box()->isEnabled())
        names.prepend(QAccessibleActionInterface::toggleAction());
    return names;
}

void CheckGroupBoxAccessible::doAction(const QString& actionName) {
    if (actionName == QAccessibleActionInterface::toggleAction() ||
        actionName == QAccessibleActionInterface::pressAction()) {
        if (box()->isEnabled())
            box()->toggleByUser();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList CheckGroupBoxAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == QAccessibleActionInterface::toggleAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace karvo
