/*
 * Implements a spin box around a free double, value_, that is never rounded to what is shown. The
 * line edit shows textFromValue(value_); typed text that parses sets value_ at once, and finishing
 * the edit only reformats the text. validate() lets partial input pass, and fixup() puts
 * unparseable text back to the current value. Stepping, the optional outline and the size hints
 * all rely on the same locale-based formatting from numberLocale().
 */
#include "DecimalSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionSpinBox>

namespace karvo {

DecimalSpinEdit::DecimalSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(true);
    // textEdited fires only for user edits, so the text that showValue() writes never feeds back
    // into value_.
    connect(lineEdit(), &QLineEdit::textEdited, this, &DecimalSpinEdit::onTextEdited);
    connect(this, &QAbstractSpinBox::editingFinished, this, &DecimalSpinEdit::onEditingFinished);
    showValue();
}

DecimalSpinEdit::DecimalSpinEdit(int decimals, double step, double value, QWidget* parent)
    : DecimalSpinEdit(parent) {
    // A negative number of decimals is taken as zero.
    decimals_ = qMax(0, decimals);
    step_ = step;
    value_ = value;
    showValue();
}

DecimalSpinEdit::~DecimalSpinEdit() = default;

void DecimalSpinEdit::setValue(double value) {
    // The comparison is exact, so only a real change of the number emits; the text is rewritten
    // either way.
    const bool changed = value != value_;
    value_ = value;
    showValue();
    if (changed)
        emit valueChanged(value_);
}

void DecimalSpinEdit::setDecimals(int decimals) {
    decimals_ = qMax(0, decimals);
    showValue();
    updateGeometry();
}

QLocale DecimalSpinEdit::numberLocale() const {
    QLocale numbers = locale();
    // Group separators are neither written nor accepted, so "1,234" is not read as 1234 in a
    // locale that groups with commas. The decimal separator still follows the widget's locale.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return numbers;
}

QString DecimalSpinEdit::textFromValue(double value) const {
    return numberLocale().toString(value, 'f', decimals_);
}

bool DecimalSpinEdit::parse(const QString& text, double* value) const {
    bool ok = false;
    // Surrounding spaces are ignored, which matches the \s* at both ends of the partial pattern in
    // validate().
    const double parsed = numberLocale().toDouble(text.trimmed(), &ok);
    if (ok)
        *value = parsed;
    return ok;
}

void DecimalSpinEdit::showValue() {
    lineEdit()->setText(textFromValue(value_));
}

void DecimalSpinEdit::onTextEdited(const QString& text) {
    double typed = 0;
    // Each edit that parses to a different number emits valueChanged at once; an edit that does
    // not parse leaves value_ as it was.
    if (parse(text, &typed) && typed != value_) {
        value_ = typed;
        emit valueChanged(value_);
    }
}

void DecimalSpinEdit::onEditingFinished() {
    // The text goes back to the standard form; the value keeps what was typed in full.
    showValue();
}

void DecimalSpinEdit::stepBy(int steps) {
    // The step is added to the full value: 0.123 stepped up by 0.1 gives 0.223, shown as "0.22"
    // with two decimals.
    setValue(value_ + steps * step_);
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled DecimalSpinEdit::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State DecimalSpinEdit::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    double parsed = 0;
    if (parse(input, &parsed))
        return QValidator::Acceptable;
    // A sign, digits and one decimal separator, possibly incomplete ("", "-", "12.").
    const QString separator = QRegularExpression::escape(numberLocale().decimalPoint());
    // Input that does not parse but fits this pattern, such as "" or "-", is Intermediate and may
    // stay in the field; "1-2" fits nothing and is Invalid.
    static const QString pattern = QStringLiteral("^\\s*[+-]?\\d*(%1\\d*)?\\s*$");
    // The pattern is filled in on each call because the decimal separator depends on the widget's
    // current locale.
    const QRegularExpression partial(pattern.arg(separator));
    return partial.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void DecimalSpinEdit::fixup(QString& input) const {
    double parsed = 0;
    // Text that still does not parse when editing ends is replaced by the current value's text;
    // text that parses is left alone.
    if (!parse(input, &parsed))
        input = textFromValue(value_);
}

void DecimalSpinEdit::keyPressEvent(QKeyEvent* event) {
    // Only printable key text is checked, so Backspace, arrows and shortcuts still work. A key
    // whose text holds any non-digit is swallowed whole, and that includes the sign and the
    // decimal separator.
    if (digitsOnly_ && !event->text().isEmpty() && event->text().front().isPrint()) {
        for (const QChar c : event->text()) {
            if (!c.isDigit()) {
                event->accept();  // swallowed: nothing but digits may be typed
                return;
            }
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DecimalSpinEdit::paintEvent(QPaintEvent* event) {
    QAbstractSpinBox::paintEvent(event);
    // The default QColor is invalid, so with no outline set only the style's frame is drawn.
    if (!outlineColour_.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(
        isEnabled() ? outlineColour_ : palette().color(QPalette::Disabled, QPalette::WindowText),
        1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1 px pen on the outermost pixels, so the outline is neither
    // clipped nor smeared over two pixel rows.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

QSize DecimalSpinEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(fontMetrics());
    // Room for the widest everyday value of the editors: a six-digit negative number.
    const QString widest = textFromValue(-888888.0);
    const int textWidth =
        qMax(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(lineEdit()->text()));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize contents(textWidth + 6, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

QSize DecimalSpinEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(fontMetrics());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The minimum hint makes room for four digits plus the same 6 px of padding as sizeHint().
    const QSize contents(metrics.horizontalAdvance(QStringLiteral("8888")) + 6,
                         lineEdit()->minimumSizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

}  // namespace karvo
