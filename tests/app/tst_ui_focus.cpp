// What the eye needs: a focus mark on every control that Tab reaches, in both themes, at least
// 3 to 1 against what surrounds it; and the contrast of every colour pair of the themes, as a
// table, the info panel's texts over both theme pictures included.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <cmath>

#include "DecimalSpinEdit.h"
#include "FocusMark.h"
#include "MainWindowUi.h"
#include "ScrollingTextPanel.h"
#include "SkinManager.h"

using namespace karvo;
using Colour = SkinManager::Colour;

namespace {

// Relative luminance as WCAG defines it: each channel is made linear, then the three are weighted,
// so white gives 1.0 and black 0.0.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Each luminance gets 0.05 added and the larger is divided by the smaller, so the argument order
// does not matter and the ratio runs from 1 to 21; white on black gives 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// A colour with opacity laid over an opaque one.
QColor over(const QColor& top, const QColor& below) {
    // The top colour is blended with the one below by its alpha, and the result is opaque; a red
    // channel of 1.0 at alpha 0.5 over a red channel of 0.0 gives 0.5.
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)));
}

// One row of the contrast table: two theme colours and the ratio they must reach.
struct Pair {
    const char* what;
    Colour foreground;
    Colour background;
    double minimum;
};

// Text 4.5 to 1; outlines of controls, the slider's track and the focus ring 3 to 1.
const Pair kPairs[] = {
    {"text on the window", Colour::Text, Colour::Window, 4.5},
    {"text in edits and the log", Colour::Text, Colour::Base, 4.5},
    {"text on buttons and lists", Colour::Text, Colour::Button, 4.5},
    {"text on the tabs of hidden pages", Colour::Text, Colour::Tab, 4.5},
    {"text in menus", Colour::Text, Colour::Menu, 4.5},
    {"text in the status bar", Colour::Text, Colour::Status, 4.5},
    {"secondary text", Colour::DimText, Colour::Window, 4.5},
    {"group captions, the shown page's tab", Colour::GroupTitle, Colour::Window, 4.5},
    {"\"Apply\", pressed buttons, selected items", Colour::AccentText, Colour::Accent, 4.5},
    {"accent text on the window", Colour::AccentLine, Colour::Window, 4.5},
    {"hover text on a tab", Colour::AccentLine, Colour::Tab, 4.5},
    {"tool tips", Colour::ToolTipText, Colour::ToolTip, 4.5},
    {"outline of a control on the window", Colour::Outline, Colour::Window, 3.0},
    {"outline of a control on an edit", Colour::Outline, Colour::Base, 3.0},
    {"slider track", Colour::Groove, Colour::Window, 3.0},
    {"filled slider track", Colour::AccentLine, Colour::Window, 3.0},
    {"frame of an unchecked box", Colour::DimText, Colour::Base, 3.0},
    {"focus ring on the window", Colour::AccentLine, Colour::Window, 3.0},
};

// The controls of a page that Tab reaches.
QList<QWidget*> focusableControls(QWidget* page) {
    QList<QWidget*> controls;
    // findChildren searches the whole tree, so the loop also meets the inner parts of compound
    // widgets and has to filter them out.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        // Inner parts are skipped so that only the outer control is counted: the editor of a spin
        // box or drop-down list, a scroll area's viewport and bars, and widgets inside that
        // viewport. A widget with a focus proxy is skipped because Tab lands on the proxy.
        if (!widget->isVisible() || !widget->isEnabled() ||
            !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
            qobject_cast<QAbstractScrollArea*>(parent) ||
            (parent && qobject_cast<QAbstractScrollArea*>(parent->parentWidget())))
            continue;
        controls << widget;
    }
    return controls;
}

}  // namespace

class TestUiFocus : public QObject {
    Q_OBJECT

private slots:
    // Each test function runs once per row, once in each skin.
    void focusIsMarkedOnEveryControl_data() {
        QTest::addColumn<QString>("skin");
        QTest::newRow("Dark") << "Dark";
        QTest::newRow("Light") << "Light";
    }
    void focusIsMarkedOnEveryControl() {
        QFETCH(QString, skin);
        // The skin is set before the window is built and shown.
        SkinManager skins;
        skins.setSkin(skin);
        QMainWindow window;
        MainWindowUi ui;
        ui.setupUi(&window);
        window.show();
        // The focus tests start only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The ring must use the same colour that the "focus ring on the window" row of kPairs
        // checks.
        QCOMPARE(ui.focusMark->ringColour(), SkinManager::colour(skin, Colour::AccentLine));

        int checked = 0;
        for (int page = 0; page < ui.pageControl->count(); ++page) {
            ui.pageControl->setCurrentIndex(page);
            QList<QWidget*> controls = focusableControls(ui.pageControl->currentWidget());
            // The tab bar is not a child of the page, so it is added by hand.
            controls << ui.pageControl->tabBar();
            for (QWidget* control : controls) {
                const QString what = skin + u' ' + control->objectName() + u' ' +
                                     QString::fromLatin1(control->metaObject()->className());
                // Focus is taken away first and the test waits until the ring is gone. Without
                // this, the ring could be left over from the previous control. QTRY polls because
                // the mark follows focus through events.
                window.setFocus();
                QTRY_VERIFY(ui.focusMark->ringRect().isEmpty());
                control->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY2(!ui.focusMark->ringRect().isEmpty(), qPrintable(what));
                const QRect ring = ui.focusMark->ringRect();
                // The same rectangle is grabbed with and without focus, so any pixel that differs
                // is part of the mark.
                const QImage focused = window.grab(ring).toImage();
                window.setFocus();
                QTRY_VERIFY(ui.focusMark->ringRect().isEmpty());
                const QImage plain = window.grab(ring).toImage();
                QCOMPARE(focused.size(), plain.size());
                // Pixels that change by at least 3 to 1 when the control takes the focus: enough
                // of them for a line all round the control.
                int strong = 0;
                for (int y = 0; y < focused.height(); ++y) {
                    for (int x = 0; x < focused.width(); ++x) {
                        if (contrast(focused.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0)
                            ++strong;
                    }
                }
                // The number of changed pixels must at least equal the perimeter. For a 100 x 30
                // ring that is 2 * (100 + 30) = 260 pixels. A one-pixel line round that ring has
                // only 256, so a thin line must be almost complete to pass.
                const int perimeter = 2 * (focused.width() + focused.height());
                QVERIFY2(
                    strong >= perimeter,
                    qPrintable(what + QStringLiteral(": %1 of %2").arg(strong).arg(perimeter)));
                ++checked;
            }
        }
        // A lower bound on the number of checked controls, so the test cannot pass on a near-empty
        // control list.
        QVERIFY(checked >= 80);
    }

    void themeColourPairsKeepTheirContrast_data() {
        QTest::addColumn<QString>("skin");
        QTest::newRow("Dark") << "Dark";
        QTest::newRow("Light") << "Light";
    }
    void themeColourPairsKeepTheirContrast() {
        QFETCH(QString, skin);
        QStringList failures;
        // The ratios come straight from SkinManager's colour table, before any skin is applied.
        for (const Pair& pair : kPairs) {
            const QColor foreground = SkinManager::colour(skin, pair.foreground);
            const QColor background = SkinManager::colour(skin, pair.background);
            const double ratio = contrast(foreground, background);
            // The negative field widths left-align the skin and description columns, so the qInfo
            // lines print as a table.
            const QString row = QStringLiteral("%1 | %2 | %3 on %4 | %5 : 1 (at least %6)")
                                    .arg(skin, -5)
                                    .arg(QString::fromUtf8(pair.what), -42)
                                    .arg(foreground.name(), background.name())
                                    .arg(ratio, 5, 'f', 2)
                                    .arg(pair.minimum, 0, 'f', 1);
            qInfo("%s", qPrintable(row));
            // Failing rows are collected instead of failing at once, so one run reports every pair
            // that falls short.
            if (ratio < pair.minimum)
                failures << row;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

        // The skin draws with these colours.
        SkinManager skins;
        // Only now is the skin applied, to check that the palette and style sheet really use the
        // colours that were just rated.
        skins.setSkin(skin);
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Window), SkinManager::colour(skin, Colour::Window));
        QCOMPARE(palette.color(QPalette::WindowText), SkinManager::colour(skin, Colour::Text));
        QCOMPARE(palette.color(QPalette::Base), SkinManager::colour(skin, Colour::Base));
        QCOMPARE(palette.color(QPalette::Highlight), SkinManager::colour(skin, Colour::Accent));
        QCOMPARE(palette.color(QPalette::HighlightedText),
                 SkinManager::colour(skin, Colour::AccentText));
        const QString sheet = SkinManager::styleSheetFor(skin);
        QVERIFY(sheet.contains(QStringLiteral("QWidget#focusMark { color: %1; }")
                                   .arg(SkinManager::colour(skin, Colour::AccentLine).name())));
        QVERIFY(sheet.contains(QStringLiteral("border: 1px solid %1;")
                                   .arg(SkinManager::colour(skin, Colour::Outline).name())));
        // The spin edits keep the style's own drawing and add the outline on top.
        DecimalSpinEdit edit(0, 1, 5);
        // Polishing applies the style sheet, which is where the spin edit gets its outline colour.
        edit.ensurePolished();
        QCOMPARE(edit.outlineColour(), SkinManager::colour(skin, Colour::Outline));
    }

    // The info panel's lines over the theme's picture: each style's band, over the darkest and
    // the lightest pixel of the picture, keeps 4.5 to 1 against the text.
    void infoPanelReadableOverBothPictures_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("dark") << "bg_dark.png";
        QTest::newRow("light") << "bg_light.png";
    }
    void infoPanelReadableOverBothPictures() {
        QFETCH(QString, picture);
        // The theme pictures are read from the source tree.
        const QImage image(QStringLiteral(KARVO_SOURCE_DIR "/themes/") + picture);
        QVERIFY(!image.isNull());
        // The search starts from the opposite extremes, so any pixel darker than white or lighter
        // than black replaces them. An all-white picture keeps white as its darkest pixel.
        QColor darkest = Qt::white;
        QColor lightest = Qt::black;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (luminance(pixel) < luminance(darkest))
                    darkest = pixel;
                if (luminance(pixel) > luminance(lightest))
                    lightest = pixel;
            }
        }
        ScrollingTextPanel panel;
        panel.setBackgroundPicture(image);
        // The empty tag stands for the panel's plain text style, next to the title and subtitle
        // styles.
        for (const QString& tag :
             {QStringLiteral("title"), QStringLiteral("subtitle"), QString()}) {
            const QColor text = panel.fontStyle(tag).color;
            for (const QColor& below : {darkest, lightest}) {
                // The band may be translucent, so it is blended over each extreme pixel before the
                // text is rated against it.
                const QColor behind = over(panel.bandColour(tag), below);
                const double ratio = contrast(text, behind);
                qInfo("%s | info %-8s | %s on %s | %.2f : 1 (at least 4.5)", qPrintable(picture),
                      qPrintable(tag.isEmpty() ? QStringLiteral("plain") : tag),
                      qPrintable(text.name()), qPrintable(behind.name()), ratio);
                // With three styles and two extremes, each picture runs six checks.
                QVERIFY(ratio >= 4.5);
            }
        }
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the palette need.
QTEST_MAIN(TestUiFocus)
#include "tst_ui_focus.moc"
