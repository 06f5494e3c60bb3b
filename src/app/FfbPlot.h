#pragma once

#include <QWidget>

namespace karvo {

class FfbCheck;

// The live plot of the effect playing: what the base rendered of the matching force (blue)
// beside what was sent at the profile's gain (orange), from 500 ms before the play to its end.
// It only paints what the check holds.
class FfbPlot : public QWidget {
    Q_OBJECT
public:
    FfbPlot(const FfbCheck& check, QWidget* parent);
    QSize sizeHint() const override { return {460, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const FfbCheck& check_;
};

}  // namespace karvo
