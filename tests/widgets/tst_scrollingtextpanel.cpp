/*
 * Checks a panel that draws tagged text lines, one style per tag, over an optional background
 * picture and scrolls them upward. Most tests call step() directly instead of waiting for the
 * panel's timer, so scroll offsets and pause intervals can be compared exactly; only
 * startRunsTheTimer lets the timer run. Drawing is checked by grabbing the panel and sampling
 * pixels. The contrast tests use relative luminance and contrast ratio as defined by the web
 * accessibility guidelines. Each test builds its own panel, so tests share no state.
 */
#include <QTest>
#include <cmath>

#include "ScrollingTextPanel.h"

using karvo::ScrollingTextPanel;

class TestScrollingTextPanel : public QObject {
    Q_OBJECT

    static QImage solid(QColor colour) {
        // A single-colour picture, so its average colour is that colour; the plain-text colour
        // tests depend on this, and the last test checks that the panel keeps this 30x12 size.
        QImage picture(30, 12, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    // The alpha byte is masked off on both sides, so only red, green and blue must match exactly;
    // a blended pixel that is merely near black does not count.
    static bool hasPixel(const QImage& image, QRgb wanted) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF))
                    return true;
        return false;
    }

private slots:
    void scrollsThroughThenPausesAtTheTop() {
        ScrollingTextPanel panel;
        panel.setLines({QStringLiteral("[title]Title"), QString(), QStringLiteral("plain")});
        const int height = panel.contentHeight();
        QVERIFY(height > 30);
        QCOMPARE(panel.currentIntervalMs(), 60);
        // Each step moves the text up one pixel. For example, a content height of 50 takes 50
        // steps to bring the offset from 0 to 50, and the 51st step wraps back to the top.
        for (int i = 0; i < height; ++i)
            panel.step();
        QCOMPARE(panel.scrollOffset(), height);  // the last line just left the top
        QVERIFY(!panel.isPaused());

        panel.step();  // scrolled through: first line at the top again, 2 s pause
        QCOMPARE(panel.scrollOffset(), 0);
        QVERIFY(panel.isPaused());
        QCOMPARE(panel.currentIntervalMs(), 2000);

        panel.step();  // the pause is over: one pixel every 60 ms again
        QCOMPARE(panel.scrollOffset(), 1);
        QVERIFY(!panel.isPaused());
        QCOMPARE(panel.currentIntervalMs(), 60);
    }

    void startRunsTheTimer() {
        ScrollingTextPanel panel;
        panel.setLines({QStringLiteral("a"), QStringLiteral("b")});
        QVERIFY(!panel.isRunning());
        panel.start();
        QVERIFY(panel.isRunning());
        // QTRY_VERIFY keeps handling events, so the 60 ms timer can fire and move the text before
        // the default timeout runs out.
        QTRY_VERIFY(panel.scrollOffset() > 0);
        panel.stop();
        QVERIFY(!panel.isRunning());
    }

    void styleTagsChooseTheFont_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("blackText");
        QTest::newRow("title style is black") << "[title]MMMM" << true;
        QTest::newRow("plain text is light") << "MMMM" << false;
        QTest::newRow("unknown tag is plain text") << "[nosuch]MMMM" << false;
    }
    void styleTagsChooseTheFont() {
        QFETCH(QString, line);
        QFETCH(bool, blackText);
        ScrollingTextPanel panel;
        panel.resize(200, 60);
        // Red is used so that no black pixel can come from the background; only title text drawn
        // in black can produce one. An unknown tag is expected to fall back to the light plain
        // style.
        panel.setBackgroundPicture(solid(Qt::red));
        panel.setLines({line});
        QCOMPARE(hasPixel(panel.grab().toImage(), qRgb(0, 0, 0)), blackText);
    }

    void titleStylesMatchTheirDescription() {
        ScrollingTextPanel panel;
        const auto title = panel.fontStyle(QStringLiteral("title"));
        QCOMPARE(title.font.pixelSize(), 16);
        QVERIFY(title.font.bold());
        QCOMPARE(title.color, QColor(Qt::black));
        QVERIFY(title.shadow.isValid());
        const auto subtitle = panel.fontStyle(QStringLiteral("subtitle"));
        QCOMPARE(subtitle.font.pixelSize(), 15);
        QVERIFY(subtitle.color.blue() > subtitle.color.red());
        QVERIFY(subtitle.shadow.isValid());
        // An empty tag selects the plain style.
        QCOMPARE(panel.fontStyle(QString()).font.pixelSize(), 13);
    }

    // The plain line (the year) is drawn in whichever of a light and a dark colour stands out
    // from the picture: contrast at least 4.5 to 1 against the picture's average colour.
    void plainTextStandsOutFromThePicture_data() {
        QTest::addColumn<QColor>("picture");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("light blue-grey") << QColor(0xe0, 0xe8, 0xf0);
        QTest::newRow("dark blue-grey") << QColor(0x20, 0x24, 0x30);
        QTest::newRow("black") << QColor(Qt::black);
    }
    void plainTextStandsOutFromThePicture() {
        QFETCH(QColor, picture);
        const auto luminance = [](const QColor& c) {
            // Converts an sRGB channel in 0..1 to linear light; values up to 0.03928 use the
            // straight-line part of the curve.
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        ScrollingTextPanel panel;
        panel.setBackgroundPicture(solid(picture));
        const QColor text = panel.fontStyle(QString()).color;
        // Each luminance gets 0.05 added, so the ratio runs from 1 to 21; for example, white on
        // black gives 1.05 / 0.05 = 21. Taking max over min makes the order of text and picture
        // irrelevant.
        const double a = luminance(text) + 0.05;
        const double b = luminance(picture) + 0.05;
        QVERIFY2(std::max(a, b) / std::min(a, b) >= 4.5, qPrintable(text.name()));
    }

    // Every style is readable over any picture: its band, laid over the darkest and over the
    // lightest possible picture, keeps at least 4.5 to 1 against the text.
    void bandsKeepEveryStyleReadable_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QColor>("picture");
        // The empty tag is the plain style, so its rows are named "plain".
        for (const char* tag : {"title", "subtitle", ""}) {
            QTest::addRow("%s on black", *tag ? tag : "plain")
                << QString::fromLatin1(tag) << QColor(Qt::black);
            QTest::addRow("%s on white", *tag ? tag : "plain")
                << QString::fromLatin1(tag) << QColor(Qt::white);
        }
    }
    void bandsKeepEveryStyleReadable() {
        QFETCH(QString, tag);
        QFETCH(QColor, picture);
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        // The picture's average sets the plain text colour, and the fetched picture is what shows
        // through the band. Trying both averages covers the light and the dark plain colour over
        // each extreme picture.
        for (const QColor& average : {QColor(Qt::black), QColor(Qt::white)}) {
            ScrollingTextPanel panel;
            // The plain colour follows the picture's average; try it over both extremes.
            panel.setBackgroundPicture(solid(average));
            const QColor text = panel.fontStyle(tag).color;
            const QColor band = panel.bandColour(tag);
            // The band must be partly transparent, so the picture shows through; the blend below
            // then gives the colour the text actually sits on.
            QVERIFY(band.alpha() > 0 && band.alpha() < 255);
            const double alpha = band.alphaF();
            // Source-over blend of the band onto the picture. For example, a white band at alpha
            // 0.5 over black gives mid grey 0.5.
            const QColor behind = QColor::fromRgbF(
                static_cast<float>(band.redF() * alpha + picture.redF() * (1 - alpha)),
                static_cast<float>(band.greenF() * alpha + picture.greenF() * (1 - alpha)),
                static_cast<float>(band.blueF() * alpha + picture.blueF() * (1 - alpha)));
            const double a = luminance(text) + 0.05;
            const double b = luminance(behind) + 0.05;
            QVERIFY2(std::max(a, b) / std::min(a, b) >= 4.5,
                     qPrintable(text.name() + QStringLiteral(" on ") + behind.name()));
        }
    }

    // The band is drawn: the title reads dark on light over a black picture.
    void titleSitsOnALightBand() {
        ScrollingTextPanel panel;
        panel.resize(240, 60);
        panel.setBackgroundPicture(solid(Qt::black));
        panel.setLines({QStringLiteral("[title]MMMM")});
        const QImage image = panel.grab().toImage();
        const QFontMetrics metrics(panel.fontStyle(QStringLiteral("title")).font);
        // The text is centred, so its left edge is half the spare width; an advance of 100 gives
        // 70. The sample is three pixels left of that edge at mid-height of the line, so it lands
        // on the band and not on a glyph.
        const int textLeft = (240 - metrics.horizontalAdvance(QStringLiteral("MMMM"))) / 2;
        const QColor beside = image.pixelColor(textLeft - 3, 6 + metrics.height() / 2);
        QVERIFY2(beside.lightness() > 200, qPrintable(beside.name()));
        QCOMPARE(image.pixelColor(5, 55), QColor(Qt::black));  // the picture outside the band
    }

    // The lines are drawn once and kept while they scroll: new lines, a new width or a new
    // picture must show as a panel made with them from the start shows them.
    void keptTextFollowsEveryChange() {
        const QStringList first{QStringLiteral("[title]First"), QStringLiteral("one line")};
        const QStringList second{QStringLiteral("[subtitle]Second"), QStringLiteral("two"),
                                 QStringLiteral("lines")};
        // Reference image from a panel that gets its final width, picture and lines before its
        // first paint, so no cached drawing exists yet.
        const auto fresh = [](const QStringList& lines, int width, const QImage& picture) {
            ScrollingTextPanel panel;
            panel.resize(width, 60);
            panel.setBackgroundPicture(picture);
            panel.setLines(lines);
            return panel.grab().toImage();
        };
        ScrollingTextPanel panel;
        panel.resize(200, 60);
        panel.setLines(first);
        const QImage shown = panel.grab().toImage();
        QCOMPARE(shown, fresh(first, 200, QImage()));
        // Two steps move the text up, so the next comparison also shows that new lines start again
        // at the top, as the fresh panel does.
        panel.step();
        panel.step();
        QVERIFY(panel.grab().toImage() != shown);  // moved up
        panel.setLines(second);
        QCOMPARE(panel.grab().toImage(), fresh(second, 200, QImage()));
        panel.resize(260, 60);
        QCOMPARE(panel.grab().toImage(), fresh(second, 260, QImage()));
        panel.setBackgroundPicture(solid(Qt::white));  // the plain text turns dark
        QCOMPARE(panel.grab().toImage(), fresh(second, 260, solid(Qt::white)));
    }

    void pictureIsDrawnBehindTheText() {
        ScrollingTextPanel panel;
        panel.resize(120, 60);
        const QPoint corner(2, 57);  // no text down there
        QImage plain = panel.grab().toImage();
        // With no picture the panel fills with a fixed dark grey.
        QCOMPARE(plain.pixelColor(corner), QColor(0x3c, 0x3c, 0x3c));  // dark grey
        panel.setBackgroundPicture(solid(Qt::green));
        QCOMPARE(panel.grab().toImage().pixelColor(corner), QColor(Qt::green));
        // The picture is kept at its own size; it is not stored scaled to the panel.
        QCOMPARE(panel.backgroundPicture().size(), QSize(30, 12));
    }
};

QTEST_MAIN(TestScrollingTextPanel)
#include "tst_scrollingtextpanel.moc"
