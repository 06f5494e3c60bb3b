/*
 * Keeps the mark's state in dynamic properties on the control itself. set() saves the tooltip and
 * style sheet on the first mark, rewrites both on every mark, and restores them from the saved
 * copies when the problem is empty. isMarked() reads the flag, which is false on a control never
 * marked.
 */
#include "RangeMark.h"

#include <QVariant>

namespace karvo {

namespace {

constexpr const char* kMarked = "karvoOutOfRange";
constexpr const char* kSavedToolTip = "karvoToolTipBeforeMark";
constexpr const char* kSavedStyleSheet = "karvoStyleSheetBeforeMark";

}  // namespace

void RangeMark::set(QWidget* control, const QString& problem, const QString& allowed) {
    const bool marked = isMarked(control);
    if (problem.isEmpty()) {
        if (!marked)
            return;
        control->setToolTip(control->property(kSavedToolTip).toString());
        control->setStyleSheet(control->property(kSavedStyleSheet).toString());
        control->setProperty(kMarked, false);
        return;
    }
    // Saved only on the first mark: a second call with a new problem keeps the look from before
    // any mark, so clearing brings back the original and not a marked one.
    if (!marked) {
        control->setProperty(kSavedToolTip, control->toolTip());
        control->setProperty(kSavedStyleSheet, control->styleSheet());
        control->setProperty(kMarked, true);
    }
    // The frame is drawn for this control alone, found by its object name, not its children.
    const QString saved = control->property(kSavedStyleSheet).toString();
    control->setStyleSheet(
        saved + QStringLiteral(" #%1 { border: 2px solid #d02828; }").arg(control->objectName()));
    control->setToolTip(
        QStringLiteral("%1. Allowed: %2. \"Apply\" sends nothing until it is changed.")
            .arg(problem, allowed));
}

bool RangeMark::isMarked(const QWidget* control) {
    return control->property(kMarked).toBool();
}

}  // namespace karvo
