// The two skins and the start-up look, and the loading of the theme pictures.

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "KarvoError.h"
#include "SkinManager.h"

using namespace karvo;

namespace {

// The relative luminance of a colour plus 0.05, so that two of them divide into a contrast ratio.
double contrastLuminance(const QColor& c) {
    // Linearises one sRGB channel in 0..1: values up to 0.03928 scale linearly, larger ones follow
    // the 2.4 power curve.
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Weights the channels by their share of perceived brightness; the added 0.05 makes white 1.05
    // and black 0.05, so their quotient, 21, is the highest possible ratio.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF()) +
           0.05;
}

}  // namespace

class TestUiSkin : public QObject {
    Q_OBJECT

    QString oldCwd_;

private slots:
    // Saved before each test because shippedPictures and pictureErrors move the process-wide
    // current directory, which would otherwise carry into later tests.
    void init() { oldCwd_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(oldCwd_); }

    void skinsRestyleTheApplication_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Dark") << "Dark" << true;
        QTest::newRow("Light") << "Light" << false;
    }
    void skinsRestyleTheApplication() {
        QFETCH(QString, skin);
        QFETCH(bool, dark);
        SkinManager skins;
        skins.setSkin(skin);
        QCOMPARE(skins.skin(), skin);
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        // A dark skin needs window lightness under 100 and text over 150; the light skin must fail
        // both, so its window is at least 100 and its text at most 150.
        QCOMPARE(window.lightness() < 100, dark);
        QCOMPARE(text.lightness() > 150, dark);
        // The application's sheet must equal exactly what styleSheetFor returns for the same name.
        QCOMPARE(qApp->styleSheet(), SkinManager::styleSheetFor(skin));
        // A widget made afterwards is drawn with it.
        QGroupBox box(QStringLiteral("Steering"));
        box.ensurePolished();
        // ensurePolished applies the application palette first, so the box's window colour can be
        // compared with the one read above.
        QCOMPARE(box.palette().color(QPalette::Window), window);
        // Under the style sheet: the Fusion style, through the proxy that colours the dialog
        // buttons' icons.
        qApp->setStyleSheet(QString());
        // With the sheet cleared, QApplication::style() returns the application style itself
        // instead of a style-sheet wrapper, so the cast can reach the proxy.
        const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    }

    // The frame of an unchecked box stands out from the window around it (contrast at least
    // 3 to 1, as for any control's outline), in both skins and in the start-up look.
    void uncheckedBoxesShowTheirFrame_data() {
        QTest::addColumn<QString>("skin");
        QTest::newRow("Dark") << "Dark";
        QTest::newRow("Light") << "Light";
        QTest::newRow("start-up look") << "";
    }
    void uncheckedBoxesShowTheirFrame() {
        QFETCH(QString, skin);
        SkinManager skins;
        // An empty name takes the start-up look, any other name is set as a skin.
        skin.isEmpty() ? skins.applyStartupLook() : skins.setSkin(skin);
        // The same formula as contrastLuminance without the 0.05, which is added at each use
        // below.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        QWidget host;
        host.resize(220, 40);
        QCheckBox box(QStringLiteral("Absolute Encoder"), &host);
        box.move(10, 10);
        host.show();
        // The host must be exposed before grab() shows what the skin really draws.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage image = host.grab().toImage();
        QStyleOptionButton option;
        option.initFrom(&box);
        // The indicator rectangle is in the box's coordinates; translating by the box's position
        // (10, 10) puts it in the host's, which the grabbed image uses.
        const QRect indicator = box.style()
                                    ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box)
                                    .translated(box.pos());
        QVERIFY(!indicator.isEmpty());
        // Pixel (2, 2) lies above and left of the box at (10, 10), so it shows the bare window.
        const double around = luminance(image.pixelColor(2, 2)) + 0.05;
        // A ratio is max over min and never below 1; keeping the highest one lets a single frame
        // pixel pass. Example: window 0.2 plus 0.05 gives 0.25, a frame pixel at 0.8 gives 0.85,
        // ratio 3.4.
        double best = 1;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                const double here = luminance(image.pixelColor(x, y)) + 0.05;
                best = std::max(best, std::max(here, around) / std::min(here, around));
            }
        }
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
    }

    // An unticked check item of a menu ("Start with the Desktop") shows its empty box: the
    // indicator's area holds a frame that stands out from the menu (3 to 1).
    void uncheckedMenuItemsShowTheirBox_data() { uncheckedBoxesShowTheirFrame_data(); }
    void uncheckedMenuItemsShowTheirBox() {
        QFETCH(QString, skin);
        SkinManager skins;
        skin.isEmpty() ? skins.applyStartupLook() : skins.setSkin(skin);
        QMenu menu;
        QAction* item = menu.addAction(QStringLiteral("Start with the Desktop"));
        item->setCheckable(true);
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = menu.grab().toImage();
        const QRect row = menu.actionGeometry(item);
        // A point 4 pixels inside the row's right edge, halfway down, is taken as the menu's plain
        // colour.
        const double around =
            contrastLuminance(image.pixelColor(row.right() - 4, row.center().y()));
        double best = 1;
        // The indicator sits in the item's left margin, before the text.
        for (int y = row.top(); y <= row.bottom(); ++y) {
            // Scans a strip 24 pixels wide from the row's left edge, over the item's full height.
            for (int x = row.left(); x < row.left() + 24; ++x) {
                const double here = contrastLuminance(image.pixelColor(x, y));
                best = std::max(best, std::max(here, around) / std::min(here, around));
            }
        }
        menu.hide();
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
    }

    void switchingChangesTheLook() {
        SkinManager skins;
        skins.setSkin(QStringLiteral("Dark"));
        const QPalette dark = QApplication::palette();
        skins.setSkin(QStringLiteral("Light"));
        // Only the window colour is compared; other roles may match between skins.
        QVERIFY(QApplication::palette().color(QPalette::Window) != dark.color(QPalette::Window));
        QVERIFY(SkinManager::styleSheetFor(QStringLiteral("Dark")) !=
                SkinManager::styleSheetFor(QStringLiteral("Light")));
        // Back to the start-up look: skin() becomes empty and the sheet is the one for an empty
        // name.
        skins.applyStartupLook();
        QCOMPARE(skins.skin(), QString());
        QCOMPARE(qApp->styleSheet(), SkinManager::styleSheetFor(QString()));
    }

    void styleSheetsCoverTheWindow() {
        // The start-up look has no name among the skins, so an empty string stands for it.
        const QStringList looks = SkinManager::skinNames() << QString();  // and the start-up look
        for (const QString& skin : looks) {
            const QString sheet = SkinManager::styleSheetFor(skin);
            for (const char* part : {"QGroupBox", "QSlider", "QTabBar", "QStatusBar", "QMenu::item",
                                     "QMenu::indicator", "filled=\"true\""}) {
                // The failure message names the text missing from the sheet.
                QVERIFY2(sheet.contains(QLatin1String(part)), part);
            }
            // A '%' left anywhere in a sheet fails every look.
            QVERIFY2(!sheet.contains(u'%'), "every colour filled in");
        }
    }

    // The icons of dialog buttons stand out from the button (contrast at least 3 to 1), in both
    // skins: the luminance of the icon's opaque pixels against the button's colour, for each
    // icon the style gives a button of a dialog.
    void dialogButtonIconsAreVisible_data() { skinsRestyleTheApplication_data(); }
    void dialogButtonIconsAreVisible() {
        QFETCH(QString, skin);
        SkinManager skins;
        skins.setSkin(skin);
        QPushButton button(QStringLiteral("Close"));
        button.ensurePolished();
        // The ground is the colour the skin defines for buttons, not a sampled pixel, so the check
        // does not depend on how the button is painted.
        const QColor behind = SkinManager::colour(skin, SkinManager::Colour::Button);
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_DialogCloseButton, QStyle::SP_DialogOkButton,
              QStyle::SP_DialogCancelButton, QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton,
              QStyle::SP_DialogSaveButton, QStyle::SP_DialogDiscardButton}) {
            const QIcon icon = button.style()->standardIcon(which, nullptr, &button);
            QVERIFY(!icon.isNull());
            // Rendered at 16 by 16 and converted to ARGB32, so each icon's alpha reads the same
            // way.
            const QImage image =
                icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
            double weight = 0;
            double luminance = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Pixels under 80% opacity, the transparent ground and soft edges, stay out of
                    // the average.
                    if (pixel.alphaF() < 0.8)
                        continue;
                    luminance += contrastLuminance(pixel);
                    weight += 1;
                }
            }
            // At least one opaque pixel is needed, which also keeps the division below from being
            // by zero.
            QVERIFY(weight > 0);
            // Averages the opaque pixels' contrast luminances. Example: all-white pixels give
            // 1.05; on a button of luminance 0.25 (0.30 with the offset) the ratio is 3.5 and
            // passes.
            const double ink = luminance / weight;
            const double ground = contrastLuminance(behind);
            const double ratio = std::max(ink, ground) / std::min(ink, ground);
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("icon %1: %2 to 1 on %3")
                                                  .arg(static_cast<int>(which))
                                                  .arg(ratio, 0, 'f', 2)
                                                  .arg(behind.name())));
        }
    }

    void unknownSkinIsAnError() {
        SkinManager skins;
        skins.setSkin(QStringLiteral("Light"));
        // setSkin throws KarvoError for a name that is not one of the skins.
        QVERIFY_THROWS_EXCEPTION(KarvoError, skins.setSkin(QStringLiteral("Beijing")));
        // The failed call leaves the previous skin in place.
        QCOMPARE(skins.skin(), QStringLiteral("Light"));
    }

    void shippedPictures_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("dark") << "themes/bg_dark.png";
        QTest::newRow("light") << "themes/bg_light.png";
    }
    void shippedPictures() {
        QFETCH(QString, path);
        // KARVO_SOURCE_DIR comes from the build; cleanup restores the old directory afterwards.
        QDir::setCurrent(QStringLiteral(KARVO_SOURCE_DIR));  // looked up from the current directory
        const QImage picture = loadThemePicture(path);
        // Each shipped picture must be 300 by 120 and under 64 KiB (65 536 bytes) on disk.
        QCOMPARE(picture.size(), QSize(300, 120));
        QVERIFY(QFileInfo(path).size() < 64 * 1024);
    }

    void pictureErrors_data() {
        QTest::addColumn<QString>("setUp");   // what is at themes/bg_dark.png
        QTest::addColumn<QString>("reason");  // the end of the message; empty: any reason
        QTest::newRow("missing") << "nothing"
                                 << "No such file or directory";
        QTest::newRow("not a picture") << "text"
                                       << "";
        QTest::newRow("a folder") << "folder"
                                  << "is a folder, not a regular file";
        QTest::newRow("a named pipe") << "fifo"
                                      << "is a named pipe, not a regular file";
        QTest::newRow("a link to a named pipe") << "link"
                                                << "is a named pipe, not a regular file";
    }
    void pictureErrors() {
        QFETCH(QString, setUp);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The temporary folder becomes the current directory, so themes/bg_dark.png resolves
        // inside it.
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("themes"));
        // The error message quotes the absolute path, so the expectation is built from it.
        const QString absolute = dir.filePath(QStringLiteral("themes/bg_dark.png"));
        if (setUp == QLatin1String("text")) {
            QFile file(absolute);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture\n");
        } else if (setUp == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(absolute));
        } else if (setUp != QLatin1String("nothing")) {
            // For "fifo" the pipe sits at the picture's path; for "link" it lies elsewhere and a
            // link at that path points to it, and the expected reason is still a named pipe, so
            // the link's target is judged.
            const QString pipe = setUp == QLatin1String("fifo") ? absolute : dir.filePath("pipe");
            // mkfifo returns 0 on success; mode 0600 gives read and write to the owner only.
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (setUp == QLatin1String("link"))
                QVERIFY(QFile::link(pipe, absolute));
        }
        try {
            loadThemePicture(QStringLiteral("themes/bg_dark.png"));
            // Reached only if loading did not throw.
            QFAIL("no error");
        } catch (const KarvoError& error) {
            const QString prefix = QStringLiteral("Cannot open file \"%1\". ").arg(absolute);
            QVERIFY2(error.message().startsWith(prefix), qPrintable(error.message()));
            // Some reason must follow the prefix even in the row that accepts any.
            QVERIFY(error.message().size() > prefix.size());
            // Only the "not a picture" row leaves the reason open; the others must match exactly.
            if (!reason.isEmpty())
                QCOMPARE(error.message(), prefix + reason);
        }
    }
};

// QTEST_MAIN builds a full QApplication, which the widget tests need.
QTEST_MAIN(TestUiSkin)
#include "tst_ui_skin.moc"
