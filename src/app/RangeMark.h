#pragma once

#include <QString>
#include <QWidget>

namespace karvo {

// Marks an editor whose value the record it belongs to may not carry (a value received from the
// base outside its field's range, or typed so): a red frame, and a tooltip that says what is
// wrong and which values are allowed. An empty problem takes the mark away and gives the control
// back the look and tooltip it had. The mark only shows; "Apply" refuses such a value itself.
class RangeMark {
public:
    static void set(QWidget* control, const QString& problem, const QString& allowed);
    static bool isMarked(const QWidget* control);
};

}  // namespace karvo
