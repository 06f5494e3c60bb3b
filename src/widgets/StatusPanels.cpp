/*
 * Draws the status bar as seven fixed-width panels placed end to end from the left edge. Each
 * panel's text, tooltip and width sit at the same index in three parallel lists, whose indices run
 * from 0 to kPanelCount - 1. Getters answer an empty string or zero for an index out of range, and
 * setters ignore it. panelRect places a panel by summing the widths before it, and painting,
 * panelAt, tooltips and the accessible children all rely on that one placement. A text change
 * repaints only that panel and announces a NameChanged event for the accessible child of the same
 * index.
 */
#include "StatusPanels.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include "AccessibleFactory.h"

namespace karvo {

namespace {
// Space kept inside each panel's box on both left and right, so the text box is 8 px narrower than
// the box.
constexpr int kTextPadding = 4;
}

// Each of the three lists must hold kPanelCount entries, because accessors index them after
// checking only against kPanelCount; the design widths add up to 1000 px, which is what sizeHint
// reports.
StatusPanels::StatusPanels(QWidget* parent)
    : QStatusBar(parent),
      texts_{QString(), QStringLiteral("Sel"),
             QString(), QStringLiteral("State"),
             QString(), QString(),
             QString()},
      toolTips_(kPanelCount),
      widths_{550, 50, 100, 50, 100, 100, 50} {
    setObjectName(QStringLiteral("StatusBar"));
    // The same kHeight is reported by sizeHint and minimumSizeHint, so layouts never stretch the
    // bar vertically.
    setFixedHeight(kHeight);
    setSizeGripEnabled(true);
    installAccessibleFactory();
}

StatusPanels::~StatusPanels() = default;

QString StatusPanels::panelText(int index) const {
    return validIndex(index) ? texts_.at(index) : QString();
}

void StatusPanels::setPanelText(int index, const QString& text) {
    // An unchanged text returns early, so repeating the same message causes neither a repaint nor
    // an announcement.
    if (!validIndex(index) || texts_.at(index) == text)
        return;
    texts_[index] = text;
    update(panelRect(index));
    // Screen readers follow the panel's text (the status message, the link state).
    QAccessibleEvent event(this, QAccessible::NameChanged);
    // The child number is the panel index, the same order in which the accessible status bar
    // registers its panel children.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

QString StatusPanels::panelToolTip(int index) const {
    return validIndex(index) ? toolTips_.at(index) : QString();
}

// No repaint is needed, since a tooltip is read only when a ToolTip event arrives.
void StatusPanels::setPanelToolTip(int index, const QString& text) {
    if (validIndex(index))
        toolTips_[index] = text;
}

// Panels are tried in order; a point right of the last panel's end, or inside a zero-width panel,
// matches none and gives -1.
int StatusPanels::panelAt(const QPoint& point) const {
    for (int index = 0; index < kPanelCount; ++index) {
        if (panelRect(index).contains(point))
            return index;
    }
    return -1;
}

bool StatusPanels::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // A point over no panel gives -1, which panelToolTip turns into an empty string, so the
        // tooltip is hidden.
        const int index = panelAt(help->pos());
        const QString text = panelToolTip(index);
        if (text.isEmpty()) {
            QToolTip::hideText();
            // The event is marked ignored but still reported as handled, so QStatusBar never shows
            // a tooltip of its own here.
            event->ignore();
        } else {
            // Passing the panel's rectangle makes the tooltip close once the pointer leaves that
            // panel.
            QToolTip::showText(help->globalPos(), text, this, panelRect(index));
        }
        return true;
    }
    return QStatusBar::event(event);
}

int StatusPanels::panelWidth(int index) const {
    return validIndex(index) ? widths_.at(index) : 0;
}

void StatusPanels::setPanelWidth(int index, int width) {
    if (!validIndex(index))
        return;
    // Negative widths clamp to zero; a zero-width panel is never matched by panelAt.
    width = qMax(0, width);
    if (widths_.at(index) == width)
        return;
    widths_[index] = width;
    // The whole bar is repainted, because every panel to the right of this one moves.
    update();
}

QRect StatusPanels::panelRect(int index) const {
    if (!validIndex(index))
        return {};
    // Example with the design widths: panel 2 starts at 550 + 50 = 600 and spans 100 px, covering
    // x from 600 to 699.
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += widths_.at(i);
    return {x, 0, widths_.at(index), height()};
}

QSize StatusPanels::sizeHint() const {
    int total = 0;
    for (const int width : widths_)
        total += width;
    return {total, kHeight};
}

// A minimum width of zero lets the window shrink below the panels' total; panels past the edge are
// cut off.
QSize StatusPanels::minimumSizeHint() const {
    return {0, kHeight};
}

void StatusPanels::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);

    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < kPanelCount; ++i) {
        // One pixel comes off the top and bottom and two off the right, leaving room for the
        // divider drawn one pixel right of box.right().
        const QRect box = panelRect(i).adjusted(0, 1, -2, -1);
        // Panels start further right as the index grows, so once one starts at or past the edge,
        // all later ones do too.
        if (box.left() >= width())
            break;
        // A thin divider at the right of each panel.
        painter.save();
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(box.right() + 1, box.top() + 1, box.right() + 1, box.bottom() - 1);
        painter.restore();
        // Example: design panel 1 is 50 px wide, its box 48 px and its text box 40 px; text wider
        // than that is cut with an ellipsis at the right.
        const QRect textBox = box.adjusted(kTextPadding, 0, -kTextPadding, 0);
        const QString shown =
            painter.fontMetrics().elidedText(texts_.at(i), Qt::ElideRight, textBox.width());
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
}

}  // namespace karvo
