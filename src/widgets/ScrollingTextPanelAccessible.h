#pragma once

#include <QAccessibleWidget>

namespace karvo {

class ScrollingTextPanel;

// The scrolling text panel to assistive technology: static text whose name is the set name, or
// else the panel's lines (without their style tags); its value is always the lines, and so is its
// description unless one is set.
class ScrollingTextPanelAccessible : public QAccessibleWidget {
public:
    explicit ScrollingTextPanelAccessible(ScrollingTextPanel* panel);

    QString text(QAccessible::Text kind) const override;

private:
    ScrollingTextPanel* panel() const;
};

}  // namespace karvo
