#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>

namespace karvo {

class StatusPanels;

// The status bar to assistive technology: a status bar named "Status bar" (unless another name is
// set) whose children are its seven panels, each static text with the panel's text as its name.
// The panels are drawn, not widgets, so their interfaces are made here and live as long as this
// one.
class StatusPanelsAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelsAccessible(StatusPanels* bar);
    ~StatusPanelsAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    StatusPanels* bar() const;

    QList<QAccessible::Id> panels_;
};

}  // namespace karvo
