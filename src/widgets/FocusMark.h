#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace karvo {

// A ring drawn around whichever control of a window has the keyboard focus, on top of everything
// else in the window and a little outside the control, so that every control shows where the
// focus is whatever its own look: sliders, tables, plots, edits and buttons alike. For a tab bar
// the ring surrounds the current tab, for a group's caption check box the caption. The ring takes
// its window's text colour unless a style sheet gives it another ("#focusMark { color: ... }");
// it never takes the mouse or the focus.
class FocusMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int kThickness = 2;
    static constexpr int kGap = 1;

    // Follows the focus within `window`, of which it becomes a child.
    explicit FocusMark(QWidget* window);
    ~FocusMark() override;

    // The control the ring is around; null while no control of the window has the focus.
    QWidget* target() const { return target_; }
    // The area the ring covers, in the window's coordinates; empty while it is hidden.
    QRect ringRect() const { return isVisible() ? geometry() : QRect(); }
    QColor ringColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* widget);
    void place();
    void release();

    QPointer<QWidget> target_;
    QList<QPointer<QWidget>> watched_;  // the target and its ancestors up to the window
    QMetaObject::Connection tabConnection_;
};

}  // namespace karvo
