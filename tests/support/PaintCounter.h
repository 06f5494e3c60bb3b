#pragma once

#include <QEvent>
#include <QObject>
#include <map>

// Counts the paint events of the widgets it is installed on, each on its own.
class PaintCounter : public QObject {
public:
    std::map<const QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};
