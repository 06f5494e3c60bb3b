#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <limits>

namespace karvo {

// A right-aligned numeric edit with up/down buttons, a step and a number of decimal places, and no
// range limit. Unlike QDoubleSpinBox it keeps the full value that it was given: setValue(0.123)
// with two decimals shows "0.12" while value() still returns 0.123, until the user edits the text.
// A double holds every 32-bit integer exactly, so 4294967295 and -100000 survive a round trip.
class DecimalSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(bool digitsOnly READ digitsOnly WRITE setDigitsOnly)
    // The values the edited field can hold; told to assistive technology as the control's range.
    // Nothing is clamped to it.
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    // When valid, a 1-pixel outline in this colour is drawn over the style's frame (the style's
    // own frame may be too faint against the window); style sheets set it.
    Q_PROPERTY(QColor outlineColour READ outlineColour WRITE setOutlineColour)

public:
    explicit DecimalSpinEdit(QWidget* parent = nullptr);
    DecimalSpinEdit(int decimals, double step, double value, QWidget* parent = nullptr);
    ~DecimalSpinEdit() override;

    double value() const { return value_; }
    void setValue(double value);

    int decimals() const { return decimals_; }
    void setDecimals(int decimals);

    double singleStep() const { return step_; }
    void setSingleStep(double step) { step_ = step; }

    // When set, keys that would type anything but a digit are swallowed.
    bool digitsOnly() const { return digitsOnly_; }
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setMinimum(double minimum) { minimum_ = minimum; }
    void setMaximum(double maximum) { maximum_ = maximum; }
    void setRange(double minimum, double maximum) {
        setMinimum(minimum);
        setMaximum(maximum);
    }

    QColor outlineColour() const { return outlineColour_; }
    void setOutlineColour(const QColor& colour) {
        outlineColour_ = colour;
        update();
    }

    // The text shown for a value: `decimals` places, the widget locale's decimal separator, no
    // group separators.
    QString textFromValue(double value) const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLocale numberLocale() const;
    bool parse(const QString& text, double* value) const;
    void onTextEdited(const QString& text);
    void onEditingFinished();
    void showValue();

    double value_ = 0;
    int decimals_ = 0;
    double step_ = 1;
    bool digitsOnly_ = false;
    double minimum_ = std::numeric_limits<double>::lowest();
    double maximum_ = std::numeric_limits<double>::max();
    QColor outlineColour_;
};

}  // namespace karvo
