#pragma once

#include <QAccessible>
#include <QPointer>

namespace karvo {

class StatusPanels;

// One drawn panel of the status bar: static text whose name is the panel's text, placed where
// the panel is drawn.
class StatusPanelAccessible : public QAccessibleInterface {
public:
    StatusPanelAccessible(StatusPanels* bar, int index);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<StatusPanels> bar_;
    int index_;
};

}  // namespace karvo
