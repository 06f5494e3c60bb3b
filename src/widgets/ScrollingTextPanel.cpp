#include "ScrollingTextPanel.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "AccessibleFactory.h"

namespace karvo {

namespace {

const QColor kBackground(0x3c, 0x3c, 0x3c);
constexpr int kTopMargin = 6;

QFont arial(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Relative luminance of a colour, 0 for black to 1 for white, as contrast ratios are measured.
double luminance(const QColor& colour) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

const QColor kLightText(0xee, 0xee, 0xee);
const QColor kDarkText(0x1a, 0x1a, 0x1a);

// Plain text in the colour that stands out more from a background, with a soft shadow of the
// other kind for the parts of a picture that differ from its average.
QColor plainColourOn(const QColor& background) {
    return contrast(kLightText, background) >= contrast(kDarkText, background) ? kLightText
                                                                               : kDarkText;
}

QColor shadowFor(const QColor& text) {
    return text == kLightText ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 170);
}

// Every line of text sits on a band of the opposite kind, nearly opaque, so that it stays
// readable over any part of any picture: over the darkest or the lightest picture the band still
// gives each style at least 4.5 to 1.
constexpr int kBandAlpha = 230;
constexpr int kBandPadding = 6;

QColor bandBehind(const QColor& text) {
    return luminance(text) < 0.2 ? QColor(255, 255, 255, kBandAlpha) : QColor(0, 0, 0, kBandAlpha);
}

}  // namespace

ScrollingTextPanel::ScrollingTextPanel(QWidget* parent) : QWidget(parent) {
    plain_ = {arial(13, false), kLightText, shadowFor(kLightText)};
    // Black title text needs a light shadow to stand out from the dark background.
    styles_.insert(QStringLiteral("title"),
                   {arial(16, true), QColor(Qt::black), QColor(255, 255, 255, 170)});
    styles_.insert(QStringLiteral("subtitle"),
                   {arial(15, true), QColor(0x1f, 0x5f, 0xb8), QColor(255, 255, 255, 170)});
    setAttribute(Qt::WA_OpaquePaintEvent);
    contentHeight_ = measureContent();
    installAccessibleFactory();
    timer_.setInterval(kStepIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ScrollingTextPanel::step);
}

ScrollingTextPanel::~ScrollingTextPanel() = default;

ScrollingTextPanel::Line ScrollingTextPanel::splitTag(const QString& line) const {
    if (line.startsWith(QLatin1Char('['))) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        if (close > 0) {
            const QString tag = line.mid(1, close - 1);
            if (styles_.contains(tag))
                return {line.mid(close + 1), tag};
        }
    }
    return {line, QString()};
}

const ScrollingTextPanel::FontStyle& ScrollingTextPanel::styleOf(const Line& line) const {
    const auto found = styles_.constFind(line.tag);
    return found == styles_.constEnd() ? plain_ : found.value();
}

QString ScrollingTextPanel::shownText() const {
    QStringList shown;
    for (const Line& line : parsed_) {
        if (!line.text.trimmed().isEmpty())
            shown << line.text;
    }
    return shown.join(u'\n');
}

QColor ScrollingTextPanel::bandColour(const QString& tag) const {
    return bandBehind(fontStyle(tag).color);
}

void ScrollingTextPanel::setLines(const QStringList& lines) {
    lines_ = lines;
    parsed_.clear();
    for (const QString& line : lines)
        parsed_.append(splitTag(line));
    contentHeight_ = measureContent();
    offset_ = 0;
    textLayerValid_ = false;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

ScrollingTextPanel::FontStyle ScrollingTextPanel::fontStyle(const QString& tag) const {
    return styles_.value(tag, plain_);
}

void ScrollingTextPanel::setBackgroundPicture(const QImage& picture) {
    picture_ = picture;
    const QColor average =
        picture.isNull() ? kBackground
                         : picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .pixelColor(0, 0);
    plain_.color = plainColourOn(average);
    plain_.shadow = shadowFor(plain_.color);
    textLayerValid_ = false;
    rescalePicture();
    update();
}

void ScrollingTextPanel::start() {
    timer_.start();
}

void ScrollingTextPanel::stop() {
    timer_.stop();
}

int ScrollingTextPanel::measureContent() const {
    int height = kTopMargin;
    for (const Line& line : parsed_)
        height += QFontMetrics(styleOf(line).font).height();
    return height;
}

void ScrollingTextPanel::step() {
    if (paused_) {
        paused_ = false;
        timer_.setInterval(kStepIntervalMs);
    }
    ++offset_;
    if (offset_ > contentHeight()) {
        offset_ = 0;
        paused_ = true;
        timer_.setInterval(kPauseMs);
    }
    update();
}

void ScrollingTextPanel::rescalePicture() {
    if (picture_.isNull() || width() <= 0 || height() <= 0) {
        scaledPicture_ = QPixmap();
        return;
    }
    // Cover the whole panel, keeping the picture's proportions; the middle part stays visible.
    scaledPicture_ = QPixmap::fromImage(
        picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

void ScrollingTextPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    textLayerValid_ = false;  // the lines are centred on the panel's width
    rescalePicture();
}

void ScrollingTextPanel::drawTextLayer() {
    // The lines are laid out and drawn once, onto a clear picture as wide as the panel; each
    // step then only moves that picture. Laying the text out again for every step cost more
    // than everything else the panel does.
    const qreal ratio = devicePixelRatioF();
    const QSize size(std::max(1, width()), std::max(1, contentHeight() - kTopMargin));
    textLayer_ = QPixmap((QSizeF(size) * ratio).toSize());
    textLayer_.setDevicePixelRatio(ratio);
    textLayer_.fill(Qt::transparent);
    QPainter painter(&textLayer_);
    int y = 0;
    for (const Line& line : parsed_) {
        const FontStyle& style = styleOf(line);
        const int lineHeight = QFontMetrics(style.font).height();
        if (!line.text.isEmpty()) {
            const QRect box(0, y, width(), lineHeight);
            painter.setFont(style.font);
            const int textWidth = QFontMetrics(style.font).horizontalAdvance(line.text);
            QRect band(0, y, textWidth + 2 * kBandPadding, lineHeight);
            band.moveCenter(QPoint(box.center().x(), band.center().y()));
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(bandBehind(style.color));
            painter.drawRoundedRect(band, 3, 3);
            painter.setRenderHint(QPainter::Antialiasing, false);
            if (style.shadow.isValid()) {
                painter.setPen(style.shadow);
                painter.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter,
                                 line.text);
            }
            painter.setPen(style.color);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, line.text);
        }
        y += lineHeight;
    }
    textLayerValid_ = true;
}

void ScrollingTextPanel::paintEvent(QPaintEvent* event) {
    if (!textLayerValid_ || textLayer_.devicePixelRatio() != devicePixelRatioF())
        drawTextLayer();
    static_cast<void>(event);  // the painter clips to the region to paint
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!scaledPicture_.isNull()) {
        const QPoint corner((width() - scaledPicture_.width()) / 2,
                            (height() - scaledPicture_.height()) / 2);
        painter.drawPixmap(corner, scaledPicture_);
    }
    painter.drawPixmap(0, kTopMargin - offset_, textLayer_);
}

QSize ScrollingTextPanel::sizeHint() const {
    return {300, 56};
}

QSize ScrollingTextPanel::minimumSizeHint() const {
    return {80, 24};
}

}  // namespace karvo
