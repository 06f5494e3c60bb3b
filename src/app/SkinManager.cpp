/*
 * Builds the application's look from one table of colours per look: Dark, Light, or neutral greys
 * for any other name, including an empty one. One Colours record feeds both paletteFrom and
 * sheetFrom, so widgets drawn from the palette and those drawn by the sheet share the same
 * colours. restyle then installs a Fusion-based proxy style once, and sets the font, the palette
 * and the sheet each time. SkinManager::setSkin accepts only the two named skins and remembers the
 * name. applyStartupLook applies the neutral colours and clears that name. styleSheetFor and
 * colour read the same tables without touching the application.
 */
#include "SkinManager.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <utility>

#include "KarvoError.h"
#include "RegularFile.h"

namespace karvo {

namespace {

// coloursFor compares names exactly against these, so any other spelling, a different case
// included, falls through to the neutral look.
const QString kDark = QStringLiteral("Dark");
const QString kLight = QStringLiteral("Light");

// The colours one look is made of. Text and lines that mean something keep their contrast
// against what lies behind them: text at least 4.5 to 1, the outlines of controls, the slider's
// track, the accent lines and the focus ring at least 3 to 1 (SkinManager::colour lets the tests
// measure every pair). The group frames only decorate and may be fainter.
struct Colours {
    // The three colour functions fill these fields by position in brace initialisation. A new or
    // moved field must be placed at the same position in darkColours, lightColours and
    // neutralColours.
    QColor window, base, alternateBase, text, dimText, button, frame, outline, groupTitle, accent,
        accentText, accentLine, groove, handle, tab, menu, status, tip, tipText, disabled;
};

Colours darkColours() {
    // Values follow the field order of Colours: the first is window, the ninth groupTitle, the
    // twelfth accentLine and the last disabled.
    return {QColor(0x2b, 0x2d, 0x31), QColor(0x1f, 0x20, 0x23), QColor(0x26, 0x28, 0x2b),
            QColor(0xdf, 0xe1, 0xe5), QColor(0x9a, 0x9e, 0xa6), QColor(0x3a, 0x3d, 0x42),
            QColor(0x4a, 0x4e, 0x55), QColor(0x7a, 0x7f, 0x88), QColor(0x7c, 0xb7, 0xff),
            QColor(0x2d, 0x6c, 0xc0), QColor(0xff, 0xff, 0xff), QColor(0x7c, 0xb7, 0xff),
            QColor(0x7a, 0x7f, 0x88), QColor(0xc9, 0xcd, 0xd4), QColor(0x33, 0x36, 0x3a),
            QColor(0x25, 0x27, 0x2a), QColor(0x22, 0x24, 0x27), QColor(0x3a, 0x3d, 0x42),
            QColor(0xf0, 0xf0, 0xf0), QColor(0x80, 0x85, 0x8d)};
}

Colours lightColours() {
    return {QColor(0xf3, 0xf4, 0xf6), QColor(0xff, 0xff, 0xff), QColor(0xf7, 0xf8, 0xfa),
            QColor(0x1f, 0x23, 0x28), QColor(0x5f, 0x66, 0x70), QColor(0xe8, 0xea, 0xee),
            QColor(0xc4, 0xc9, 0xd1), QColor(0x7b, 0x83, 0x90), QColor(0x1f, 0x5f, 0xb8),
            QColor(0x2f, 0x74, 0xd0), QColor(0xff, 0xff, 0xff), QColor(0x1f, 0x5f, 0xb8),
            QColor(0x7b, 0x83, 0x90), QColor(0xff, 0xff, 0xff), QColor(0xe2, 0xe5, 0xea),
            QColor(0xfb, 0xfb, 0xfc), QColor(0xe6, 0xe8, 0xec), QColor(0xff, 0xff, 0xe1),
            QColor(0x1f, 0x23, 0x28), QColor(0x8b, 0x91, 0x9a)};
}

// Plain greys without an accent colour: the look before a theme is chosen.
Colours neutralColours() {
    // Here the accent is a blue-tinged grey with white text on it, and accentLine a darker grey,
    // so hover and focus still show without a real hue.
    return {QColor(0xef, 0xef, 0xef), QColor(0xff, 0xff, 0xff), QColor(0xf5, 0xf5, 0xf5),
            QColor(0x20, 0x20, 0x20), QColor(0x60, 0x60, 0x60), QColor(0xe4, 0xe4, 0xe4),
            QColor(0xb8, 0xb8, 0xb8), QColor(0x76, 0x76, 0x76), QColor(0x30, 0x30, 0x30),
            QColor(0x70, 0x70, 0x78), QColor(0xff, 0xff, 0xff), QColor(0x40, 0x40, 0x48),
            QColor(0x76, 0x76, 0x76), QColor(0xfa, 0xfa, 0xfa), QColor(0xdc, 0xdc, 0xdc),
            QColor(0xf8, 0xf8, 0xf8), QColor(0xe4, 0xe4, 0xe4), QColor(0xff, 0xff, 0xe1),
            QColor(0x20, 0x20, 0x20), QColor(0xa0, 0xa0, 0xa0)};
}

// An unknown or empty name yields the neutral colours rather than an error. setSkin rejects
// unknown names itself before getting here.
Colours coloursFor(const QString& name) {
    if (name == kDark)
        return darkColours();
    if (name == kLight)
        return lightColours();
    return neutralColours();
}

QPalette paletteFrom(const Colours& c) {
    // Roles not set below keep the defaults of a newly made QPalette.
    QPalette palette;
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.alternateBase);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::PlaceholderText, c.dimText);
    palette.setColor(QPalette::Button, c.button);
    palette.setColor(QPalette::ButtonText, c.text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, c.accent);
    palette.setColor(QPalette::HighlightedText, c.accentText);
    palette.setColor(QPalette::ToolTipBase, c.tip);
    palette.setColor(QPalette::ToolTipText, c.tipText);
    palette.setColor(QPalette::Link, c.accentLine);
    // Light and Midlight are derived from the button colour. lighter(130) returns a colour 30%
    // brighter, and Dark is the frame colour 30% darker.
    palette.setColor(QPalette::Light, c.button.lighter(130));
    palette.setColor(QPalette::Midlight, c.button.lighter(110));
    palette.setColor(QPalette::Mid, c.frame);
    palette.setColor(QPalette::Dark, c.frame.darker(130));
    // A translucent black (alpha 160 of 255), the same in every look.
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0, 160));
    // In the Disabled group only the three text roles take the disabled colour, and a selection is
    // drawn in the frame colour so it looks muted.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, c.disabled);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, c.frame);
    return palette;
}

// The template is built once, because it is static, and filled anew with the given colours on
// every call.
QString sheetFrom(const Colours& c) {
    // Placeholders: %1 frame, %2 group title, %3 accent, %4 accent text, %5 groove, %6 handle,
    // %7 tab, %8 window, %9 menu, %10 status bar, %11 text, %12 button, %13 disabled, %14 base,
    // %15 tool tip, %16 tool tip text, %17 the frame of an unchecked box (the dim text colour,
    // which stands out from the window where the general frame colour is too faint for it),
    // %18 the outline of a control, %19 the accent for lines, text and the focus ring on the
    // window's colours (%3 is the accent behind white text).
    static const QString sheet = QStringLiteral(R"(
QGroupBox {
    border: 1px solid %1;
    border-radius: 5px;
    margin-top: 9px;
    padding: 5px 2px 2px 2px;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 9px;
    padding: 0px 4px;
    color: %2;
    font-weight: bold;
}
QGroupBox#GroupApply { margin-top: 0px; padding: 2px 4px; }
QGroupBox::indicator, QCheckBox::indicator { width: 13px; height: 13px; }
QGroupBox::indicator:unchecked, QCheckBox::indicator:unchecked {
    border: 1px solid %17;
    border-radius: 2px;
    background: %14;
}
QGroupBox::indicator:unchecked:hover, QCheckBox::indicator:unchecked:hover { border-color: %19; }
QGroupBox::indicator:unchecked:disabled, QCheckBox::indicator:unchecked:disabled {
    border-color: %13;
}
QTabWidget::pane {
    border: 1px solid %1;
    border-radius: 4px;
    top: -1px;
    background: %8;
}
QTabBar::tab {
    background: %7;
    color: %11;
    border: 1px solid %18;
    border-bottom: none;
    border-top-left-radius: 4px;
    border-top-right-radius: 4px;
    padding: 5px 18px;
    margin-right: 2px;
    min-width: 60px;
}
QTabBar::tab:selected { background: %8; color: %2; font-weight: bold; }
QTabBar::tab:!selected { margin-top: 2px; }
QTabBar::tab:hover:!selected { color: %19; }
QSlider { min-height: 16px; }
QSlider::groove:horizontal { height: 4px; background: %5; border-radius: 2px; }
QSlider::sub-page:horizontal { background: %5; border-radius: 2px; }
QSlider[filled="true"]::sub-page:horizontal { background: %19; }
QSlider::add-page:horizontal { background: %5; border-radius: 2px; }
QSlider::handle:horizontal {
    background: %6;
    border: 1px solid %18;
    width: 12px;
    margin: -5px 0px;
    border-radius: 7px;
}
QSlider::handle:horizontal:hover, QSlider::handle:horizontal:pressed {
    background: %19;
    border-color: %19;
}
QSlider::handle:horizontal:focus { border-color: %19; }
QSlider::handle:horizontal:disabled { background: %13; border-color: %13; }
QSlider::sub-page:horizontal:disabled, QSlider::add-page:horizontal:disabled { background: %7; }
QPushButton {
    background: %12;
    color: %11;
    border: 1px solid %18;
    border-radius: 4px;
    padding: 4px 14px;
    min-height: 16px;
}
QPushButton:hover { border-color: %19; }
QPushButton:pressed { background: %3; color: %4; }
QPushButton:disabled { color: %13; }
QPushButton#btnDecWheel, QPushButton#btnIncWheel { padding: 0px; font-weight: bold; }
QPushButton#btnApply, QPushButton#btnHardwareApply {
    background: %3;
    color: %4;
    border-color: %19;
    font-weight: bold;
}
QPushButton#btnApply:hover, QPushButton#btnHardwareApply:hover { border-color: %11; }
QStatusBar { background: %10; border-top: 1px solid %1; color: %11; }
QMenuBar { background: %9; color: %11; border-bottom: 1px solid %1; }
QMenuBar::item { padding: 3px 9px; background: transparent; }
QMenuBar::item:selected { background: %3; color: %4; border-radius: 3px; }
QMenu { background: %9; color: %11; border: 1px solid %1; padding: 3px 0px; }
QMenu::item { padding: 4px 28px 4px 26px; }
QMenu::item:selected { background: %3; color: %4; }
QMenu::item:disabled { color: %13; }
QMenu::separator { height: 1px; background: %1; margin: 4px 8px; }
QMenu::indicator { width: 13px; height: 13px; left: 7px; }
QMenu::indicator:non-exclusive:unchecked {
    border: 1px solid %17;
    border-radius: 2px;
    background: %14;
}
QPlainTextEdit#sysLog { background: %14; }
QLineEdit {
    background: %14;
    border: 1px solid %18;
    border-radius: 3px;
    padding: 1px 2px;
}
QLineEdit:disabled { border-color: %13; }
karvo--DecimalSpinEdit { qproperty-outlineColour: %18; }
QComboBox {
    background: %12;
    border: 1px solid %18;
    border-radius: 3px;
    padding: 1px 4px;
}
QComboBox:disabled { border-color: %13; }
QTableView { border: 1px solid %18; }
QWidget#focusMark { color: %19; }
QToolTip, QLabel#positionTip { background: %15; color: %16; border: 1px solid %1; padding: 1px 3px; }
)");
    // QString::arg with several string arguments takes at most nine and always replaces the
    // lowest-numbered placeholders still left. The first call therefore fills %1–%9, the second
    // %10–%16 and the third %17–%19. The arguments must stay in placeholder order. name() gives
    // "#rrggbb", which drops alpha.
    return sheet
        .arg(c.frame.name(), c.groupTitle.name(), c.accent.name(), c.accentText.name(),
             c.groove.name(), c.handle.name(), c.tab.name(), c.window.name(), c.menu.name())
        .arg(c.status.name(), c.text.name(), c.button.name(), c.disabled.name(), c.base.name(),
             c.tip.name(), c.tipText.name())
        .arg(c.dimText.name(), c.outline.name(), c.accentLine.name());
}

QFont windowFont() {
    // The size is set in pixels, not in points.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

// Fusion draws the dialog buttons' icons in fixed colours (a black cross on "Close"), which
// vanish on a dark button. Under our skins they take the colour of the button's text instead,
// whose contrast with the button each skin keeps; their shapes stay Fusion's.
class ButtonIconStyle : public QProxyStyle {
public:
    ButtonIconStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const QIcon icon = QProxyStyle::standardIcon(which, option, widget);
        // Icons other than dialog-button icons, and null icons, are passed through unchanged.
        if (!isDialogButtonIcon(which) || icon.isNull())
            return icon;
        // The palette is taken from the option first, then the widget, then the application, so
        // the tint follows the button being drawn whenever that button is known.
        const QPalette palette = option   ? option->palette
                                 : widget ? widget->palette()
                                          : QApplication::palette();
        QIcon tinted;
        // Every size Fusion provides is redrawn twice: Normal mode uses the Active ButtonText
        // colour, and Disabled mode uses the Disabled one.
        for (const QSize& size : icon.availableSizes()) {
            for (const auto& [mode, group] : {std::pair{QIcon::Normal, QPalette::Active},
                                              std::pair{QIcon::Disabled, QPalette::Disabled}}) {
                // The image is made premultiplied ARGB so that SourceIn keeps only the alpha. For
                // example, a pixel at half alpha becomes the text colour at half alpha, and
                // transparent pixels stay transparent.
                QImage image = icon.pixmap(size).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied);
                // The picture's alpha with the text colour painted through it.
                QPainter painter(&image);
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(image.rect(), palette.color(group, QPalette::ButtonText));
                painter.end();
                tinted.addPixmap(QPixmap::fromImage(image), mode);
            }
        }
        return tinted;
    }

private:
    // Only the eleven standard dialog-button pixmaps listed here are tinted.
    static bool isDialogButtonIcon(StandardPixmap which) {
        switch (which) {
            case SP_DialogOkButton:
            case SP_DialogCancelButton:
            case SP_DialogHelpButton:
            case SP_DialogOpenButton:
            case SP_DialogSaveButton:
            case SP_DialogCloseButton:
            case SP_DialogApplyButton:
            case SP_DialogResetButton:
            case SP_DialogDiscardButton:
            case SP_DialogYesButton:
            case SP_DialogNoButton:
                return true;
            default:
                return false;
        }
    }
};

// The order of steps matters. QApplication::setStyle resets the application palette, so the
// palette is set after the style. The sheet comes last, over the new palette.
void restyle(const QPalette& palette, const QString& sheet) {
    // Once a style sheet is set, QApplication::style() is the style-sheet wrapper and does not tell
    // the style underneath; the Fusion style we set is remembered instead. The application owns
    // and deletes it should another style ever replace it.
    static QPointer<QStyle> fusion;
    // QPointer turns null if the application deletes the style, and a fresh ButtonIconStyle is
    // then installed. Otherwise later calls leave the style alone.
    if (fusion.isNull()) {
        fusion = new ButtonIconStyle;
        QApplication::setStyle(fusion);
    }
    QApplication::setFont(windowFont());
    QApplication::setPalette(palette);
    // Tool tips keep a palette of their own and would otherwise keep the old colours.
    QToolTip::setPalette(palette);
    qApp->setStyleSheet(sheet);
}

void applyColours(const Colours& colours) {
    restyle(paletteFrom(colours), sheetFrom(colours));
}

}  // namespace

SkinManager::SkinManager() = default;
SkinManager::~SkinManager() = default;

QStringList SkinManager::skinNames() {
    // Only the two real skins are listed. The neutral look has no name here, so setSkin cannot
    // select it.
    return {kDark, kLight};
}

QString SkinManager::styleSheetFor(const QString& name) {
    return sheetFrom(coloursFor(name));
}

QColor SkinManager::colour(const QString& name, Colour which) {
    const Colours c = coloursFor(name);
    // Every enumerator has a case. The invalid QColor after the switch is returned only for a
    // value outside the enum.
    switch (which) {
        case Colour::Window:
            return c.window;
        case Colour::Base:
            return c.base;
        case Colour::Text:
            return c.text;
        case Colour::DimText:
            return c.dimText;
        case Colour::Button:
            return c.button;
        case Colour::Frame:
            return c.frame;
        case Colour::Outline:
            return c.outline;
        case Colour::GroupTitle:
            return c.groupTitle;
        case Colour::Accent:
            return c.accent;
        case Colour::AccentText:
            return c.accentText;
        case Colour::AccentLine:
            return c.accentLine;
        case Colour::Groove:
            return c.groove;
        case Colour::Handle:
            return c.handle;
        case Colour::Tab:
            return c.tab;
        case Colour::Menu:
            return c.menu;
        case Colour::Status:
            return c.status;
        case Colour::ToolTip:
            return c.tip;
        case Colour::ToolTipText:
            return c.tipText;
        case Colour::Disabled:
            return c.disabled;
    }
    return {};
}

void SkinManager::setSkin(const QString& name) {
    // The check comes before anything is applied, so an unknown name throws and leaves both the
    // look and skin_ as they were.
    if (!skinNames().contains(name))
        throw KarvoError(QStringLiteral("Skin \"%1\" is not available").arg(name));
    applyColours(coloursFor(name));
    // skin_ is set only after the colours were applied.
    skin_ = name;
}

void SkinManager::applyStartupLook() {
    applyColours(neutralColours());
    // An empty skin_ is what marks the start-up look.
    skin_.clear();
}

QImage loadThemePicture(const QString& relativePath) {
    // The path is made absolute against the current directory first, so every error message names
    // the full path.
    const QString path = QFileInfo(relativePath).absoluteFilePath();
    const QString prefix = QStringLiteral("Cannot open file \"%1\". ").arg(path);
    QFile file(path);
    if (!file.exists())
        throw KarvoError(prefix + QStringLiteral("No such file or directory"));
    // A non-empty result from openForReading is the reason the file was refused, and it becomes
    // the message's tail.
    if (const QString refused = RegularFile::openForReading(file); !refused.isEmpty())
        throw KarvoError(prefix + refused);
    // QImageReader reads from the already opened file and, since no format is given, detects the
    // format from its contents.
    QImageReader reader(&file);
    const QImage picture = reader.read();
    // A file that opens but does not decode throws KarvoError with the reader's own error text.
    if (picture.isNull())
        throw KarvoError(prefix + reader.errorString());
    return picture;
}

}  // namespace karvo
