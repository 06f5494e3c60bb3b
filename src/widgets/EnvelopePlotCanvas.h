#pragma once

#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

namespace karvo {

class EnvelopePlot;

// Paints several plots in one paint pass. Qt's repaint of a widget has a fixed cost (its dirty
// region copied and moved into window coordinates several times, a painter state, a flush), and
// a frame that moves three plots paid it three times. The canvas lies over the plots, the same
// size as the widget that holds them, and paints them all: one repaint a frame. The plots stay
// the widgets underneath, so the mouse, the keyboard focus and assistive technology reach them
// as before; the canvas takes no input and is not shown to assistive technology.
//
// The plots must be children of the canvas's parent. The canvas fills what the plots leave
// free with the window colour.
class EnvelopePlotCanvas : public QWidget {
    Q_OBJECT

public:
    explicit EnvelopePlotCanvas(QWidget* parent);
    ~EnvelopePlotCanvas() override;

    void addPlot(EnvelopePlot* plot);

    // Moves every plot on to the window (toUs - windowUs, toUs] and repaints at once, in one
    // pass, the parts that changed.
    void advance(qint64 toUs, qint64 windowUs);
    // Repaints an area (canvas coordinates); during advance() the areas are gathered first.
    void repaintArea(const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followParent();

    std::vector<QPointer<EnvelopePlot>> plots_;  // siblings: they may go first
    QRegion free_;                               // the parts of the canvas no plot covers
    bool freeValid_ = false;
    bool gathering_ = false;
    QRect gathered_;
    QPainter painter_;
};

}  // namespace karvo
