#pragma once

#include <QAccessibleWidget>

namespace karvo {

class CheckGroupBox;

// What assistive technology sees of a CheckGroupBox: a check box named after the group's
// caption, with its checked state, a "Toggle" action that works as a click on the caption's box,
// and the group's controls as its children.
class CheckGroupBoxAccessible : public QAccessibleWidget {
public:
    explicit CheckGroupBoxAccessible(CheckGroupBox* box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    CheckGroupBox* box() const;
};

}  // namespace karvo
