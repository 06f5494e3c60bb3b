#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "CheckGroupBox.h"
#include "CheckGroupBoxAccessible.h"
#include "ScrollingTextPanel.h"
#include "ScrollingTextPanelAccessible.h"
#include "StatusPanels.h"
#include "StatusPanelsAccessible.h"

namespace karvo {

namespace {

// The canvas that paints the plots is only paint: the plots beneath it are what a screen reader
// reads, so the canvas says it is not there.
class PaintOnlyAccessible : public QAccessibleWidget {
public:
    explicit PaintOnlyAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// Called for each class of an object's class chain, most derived first; the class name comes
// with its namespace.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("karvo::CheckGroupBox"))
        return new CheckGroupBoxAccessible(static_cast<CheckGroupBox*>(object));
    if (className == QLatin1String("karvo::StatusPanels"))
        return new StatusPanelsAccessible(static_cast<StatusPanels*>(object));
    if (className == QLatin1String("karvo::ScrollingTextPanel"))
        return new ScrollingTextPanelAccessible(static_cast<ScrollingTextPanel*>(object));
    // A plot is a chart: its name says which, its description the series and latest values.
    if (className == QLatin1String("karvo::EnvelopePlot"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    if (className == QLatin1String("karvo::EnvelopePlotCanvas"))
        return new PaintOnlyAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace karvo
