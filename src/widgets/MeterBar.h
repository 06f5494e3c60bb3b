#pragma once

#include <QColor>
#include <QPixmap>
#include <QProgressBar>

namespace karvo {

// A progress bar that draws itself: a rounded frame, a chunk in a colour of its own and the
// text in the middle. A style sheet would give the same look, but Qt does not take a styled bar
// for opaque, so each new value repainted the group and the page behind it; this bar repaints
// only itself. The frame is drawn once per size and palette and kept.
class MeterBar : public QProgressBar {
    Q_OBJECT

public:
    explicit MeterBar(QWidget* parent = nullptr);

    void setChunkColour(const QColor& colour);
    QColor chunkColour() const { return chunk_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildFrame();

    QColor chunk_;
    QPixmap frame_;
};

}  // namespace karvo
