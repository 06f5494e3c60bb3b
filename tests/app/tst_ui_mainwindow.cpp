// The window built by MainWindowUi: pages, status bar, menu, sizes, and the fixed widths that
// follow every resize and screen change.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "EventWatcher.h"
#include "GameRules.h"
#include "GamesPage.h"
#include "MainWindowUi.h"
#include "SkinManager.h"
#include "TrackSlider.h"

using namespace karvo;

class TestUiMainWindow : public QObject {
    Q_OBJECT

    struct Window {
        // Declared before ui so it exists when the constructor hands it to setupUi, and members
        // are destroyed in reverse order, so ui goes before the window it was built into.
        QMainWindow window;
        MainWindowUi ui;
        // After setupUi every widget pointer in ui is set, and the tests reach the same widgets
        // again through window.findChildren, so the widgets sit below window.
        Window() { ui.setupUi(&window); }
    };

    // Makes the fixed widths wrong, as a rescaling of the whole window would.
    static void disturbFixedWidths(MainWindowUi& ui) {
        // 10 px is far from both expected widths, so fixedWidthsHold reports false until something
        // sets the widths back. The resize and screen-change tests check that false before acting.
        for (QLabel* label : ui.debugPage->statisticsLabels())
            label->setFixedWidth(10);
        for (QCheckBox* box : {ui.hardwarePage->chkAbsEncoder, ui.hardwarePage->chkUseZ,
                               ui.hardwarePage->chkReverseEncoder})
            box->setFixedWidth(10);
    }

    // Reads width(), the laid-out size, so it passes only once layouts have run. Callers therefore
    // wrap it in QTRY_VERIFY, which keeps processing events until it holds. Expected: 150 px for
    // each statistics label, 300 px for each of the three hardware check boxes; an empty label
    // list passes.
    static bool fixedWidthsHold(const MainWindowUi& ui) {
        for (const QLabel* label : ui.debugPage->statisticsLabels()) {
            if (label->width() != 150)
                return false;
        }
        for (const QCheckBox* box : {ui.hardwarePage->chkAbsEncoder, ui.hardwarePage->chkUseZ,
                                     ui.hardwarePage->chkReverseEncoder}) {
            if (box->width() != 300)
                return false;
        }
        return true;
    }

    // The letter a text's single '&' marks, in lower case; none when it marks none ("&&" is an
    // ampersand).
    static QChar mnemonic(const QString& text) {
        // Stopping at size - 1 means a trailing '&' marks nothing. Example: "Hard&ware" meets '&'
        // at index 4 and returns 'w'.
        for (qsizetype at = 0; at + 1 < text.size(); ++at) {
            if (text[at] != u'&')
                continue;
            if (text[at + 1] != u'&')
                return text[at + 1].toLower();
            // For "A&&B" the pair at 1 and 2 is skipped by this step plus the loop's own, so
            // scanning goes on at 3 and ends with no letter. Only the first marked letter is ever
            // returned.
            ++at;
        }
        // A default QChar is null; pageMnemonics tests isNull, while mnemonicsDoNotClash lets it
        // reach its map as a key.
        return {};
    }

    // The menu whose title reads `title` without its '&'.
    static QMenu* menuTitled(const QMainWindow& window, const QString& title) {
        // findChildren searches recursively, so nested menus such as the Themes menu inside Setup
        // are found too; the first match wins.
        for (QMenu* menu : window.findChildren<QMenu*>()) {
            // The title is copied into a QString before remove, so the menu keeps its '&';
            // "&Setup" compares as "Setup".
            if (QString(menu->title()).remove(u'&') == title)
                return menu;
        }
        return nullptr;
    }

    // Every mnemonic a page shows, with the text it is in.
    static QList<QPair<QChar, QString>> pageMnemonics(QWidget* page) {
        // A list, not a map, so a letter used twice on one page stays in twice and the caller can
        // report it.
        QList<QPair<QChar, QString>> found;
        const auto add = [&found](const QString& text) {
            if (const QChar letter = mnemonic(text); !letter.isNull())
                found.append({letter, text});
        };
        // QAbstractButton covers push buttons and check boxes alike, and the recursive search also
        // takes buttons that are hidden at the moment.
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            add(button->text());
        for (const QGroupBox* group : page->findChildren<QGroupBox*>())
            add(group->title());
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            // Rich-text labels are skipped because there '&' begins an HTML entity such as &amp;,
            // not a mnemonic.
            if (label->textFormat() != Qt::RichText)
                add(label->text());
        }
        return found;
    }

private slots:
    void windowProperties() {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Karvo Wheel Configuration"));
        QCOMPARE(w.window.minimumSize(), QSize(800, 550));
        QCOMPARE(w.window.font().family(), QStringLiteral("Arial"));
        QCOMPARE(w.window.font().pixelSize(), 13);
        // The tab widget is the central widget itself, so the menu bar and status bar sit outside
        // every page.
        QCOMPARE(w.window.centralWidget(), w.ui.pageControl);
        QCOMPARE(w.window.statusBar(), w.ui.statusBar);
        QCOMPARE(w.ui.statusBar->objectName(), QStringLiteral("StatusBar"));
        // The design's client area, pages and status bar, below the menu bar.
        QCOMPARE(w.window.size(), QSize(1081, 578 + w.ui.MainMenu->sizeHint().height()));
    }

    void pages() {
        Window w;
        QTabWidget* tabs = w.ui.pageControl;
        // The checks below pin each index both to its page pointer and to its sTabSheet name, so
        // moving a page breaks both.
        QCOMPARE(tabs->count(), 5);
        // The captions, each with the letter that shows the page with Alt.
        QCOMPARE(tabs->tabText(0), QStringLiteral("&Base"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Hard&ware"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("&Debug"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("&Graphs"));
        QCOMPARE(tabs->widget(3), w.ui.sTabSheet4);
        QCOMPARE(tabs->tabText(4), QStringLiteral("Ga&mes"));
        // The cast gives both sides of QCOMPARE the same type, QWidget*, which its template needs.
        QCOMPARE(tabs->widget(4), static_cast<QWidget*>(w.ui.gamesPage));
        QCOMPARE(tabs->widget(4), w.ui.sTabSheet5);
        // The window opens on the first page.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->widget(0), w.ui.basePage);
        QCOMPARE(tabs->widget(1), w.ui.sTabSheet2);
        QCOMPARE(tabs->widget(2), w.ui.sTabSheet3);
        QCOMPARE(w.ui.sTabSheet2, static_cast<QWidget*>(w.ui.hardwarePage));
        QCOMPARE(w.ui.sTabSheet3, static_cast<QWidget*>(w.ui.debugPage));
    }

    // Each row tag is an action's objectName, and menu() finds the action by that tag. Renaming an
    // action therefore means renaming its row. The first column is the object name of the QMenu
    // that holds it.
    void menu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("E1") << "F2"
                            << "E&xit" << QKeySequence(Qt::ALT | Qt::Key_X) << false;
        QTest::newRow("D1") << "T1"
                            << "Dark" << QKeySequence() << true;
        QTest::newRow("L1") << "T1"
                            << "Light" << QKeySequence() << true;
        QTest::newRow("TestForceFeedback")
            << "S1"
            << "Test &Force Feedback\u2026" << QKeySequence() << false;
        // An empty text marks a separator row; menu() compares isSeparator with text.isEmpty().
        QTest::newRow("mniN2") << "S1"
                               << "" << QKeySequence() << false;
        QTest::newRow("P1") << "S1"
                            << "&Preferences" << QKeySequence(Qt::Key_F2) << false;
        QTest::newRow("H2") << "H1"
                            << "Hel&p" << QKeySequence(Qt::Key_F1) << false;
        QTest::newRow("CheckSetup") << "H1"
                                    << "Check &Setup\u2026" << QKeySequence() << false;
        QTest::newRow("N1") << "H1"
                            << "&About" << QKeySequence() << false;
    }
    void menu() {
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, checkable);
        Window w;
        // findChild is recursive, so T1, nested inside S1, is found as well.
        auto* owner = w.window.findChild<QMenu*>(menu);
        QVERIFY(owner);
        QAction* item = nullptr;
        // Only the menu's own actions are searched, and the last one with a matching name wins. A
        // tag naming an action of another menu leaves item null and fails the QVERIFY.
        for (QAction* action : owner->actions()) {
            if (action->objectName() == QLatin1String(QTest::currentDataTag()))
                item = action;
        }
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->shortcut(), shortcut);
        QCOMPARE(item->isCheckable(), checkable);
        // Ties the two both ways: an item with text must not be a separator, and an empty one must
        // be.
        QCOMPARE(item->isSeparator(), text.isEmpty());
    }

    void menuBarOrder() {
        Window w;
        QStringList titles;
        // The menu bar's actions are the menus' menuActions, so their texts are the menu titles
        // with their '&'.
        for (QAction* action : w.ui.MainMenu->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"&File", "&Setup", "&Help"}));
        QCOMPARE(w.ui.T1->title(), QStringLiteral("Themes"));
        // The Themes submenu is the first entry of the Setup menu.
        QCOMPARE(w.ui.S1->actions().first(), w.ui.T1->menuAction());
    }

    void themeItemsAreCheckedOnlyByTheirHandlers() {
        Window w;
        QVERIFY(!w.ui.D1->isChecked() && !w.ui.L1->isChecked());
        // Triggering a checkable QAction normally toggles it; D1 must stay unchecked here, so the
        // mark may come only from what handles the theme.
        w.ui.D1->trigger();
        QVERIFY(!w.ui.D1->isChecked());
        // What a handler does: the check mark then stays, and another trigger leaves it to it.
        w.ui.L1->setChecked(true);
        w.ui.L1->trigger();
        QVERIFY(w.ui.L1->isChecked());
    }

    void shortcutsReachTheWindow() {
        Window w;
        w.window.show();
        // Shortcuts with window context fire only in the active window, so merely exposing it
        // would not do.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        int helps = 0;
        QObject::connect(w.ui.H2, &QAction::triggered, [&] { ++helps; });
        // The key is sent to the log, a text editor, and F1 must still reach H2; the count of
        // exactly 1 rules out a double trigger.
        QTest::keyClick(w.ui.debugPage->sysLog, Qt::Key_F1);
        QCOMPARE(helps, 1);
    }

    void fitsTheMinimumSize_data() {
        QTest::addColumn<QString>("skin");  // empty: the start-up look
        QTest::newRow("start-up look") << "";
        QTest::newRow("Dark") << "Dark";
        QTest::newRow("Light") << "Light";
    }
    void fitsTheMinimumSize() {
        QFETCH(QString, skin);
        SkinManager skins;
        // The look is applied before Window is built, so the widgets come up under it. The ternary
        // is used only for the calls' side effects, and skins lives until the test ends.
        skin.isEmpty() ? skins.applyStartupLook() : skins.setSkin(skin);
        Window w;
        // Both hints must fit inside the 800 x 550 minimum, so the layouts never need to grow the
        // window.
        QVERIFY(w.window.minimumSizeHint().width() <= 800);
        QVERIFY(w.window.minimumSizeHint().height() <= 550);
        w.window.resize(800, 550);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        for (int page = 0; page < w.ui.pageControl->count(); ++page) {
            w.ui.pageControl->setCurrentIndex(page);
            QCoreApplication::processEvents();
            // A page whose minimum size exceeded 800 x 550 would grow the window as soon as it was
            // shown.
            QCOMPARE(w.window.size(), QSize(800, 550));
        }
        QTRY_VERIFY(fixedWidthsHold(w.ui));  // still 150 and 300, cut off where narrower

        // Every drop-down list shows its longest entry whole.
        for (const QComboBox* list : w.window.findChildren<QComboBox*>()) {
            // Every item is measured in the list's own font. Example: a longest text of 120 px
            // needs a width of at least 144 px, leaving 24 px for the arrow and frame.
            int longest = 0;
            for (int i = 0; i < list->count(); ++i)
                longest =
                    std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
            QVERIFY2(list->width() >= longest + 24, qPrintable(QStringLiteral("%1: %2 < %3 + 24")
                                                                   .arg(list->objectName())
                                                                   .arg(list->width())
                                                                   .arg(longest)));
        }

        // The log beside "Statistics" keeps at least 40 characters a line.
        w.ui.pageControl->setCurrentWidget(w.ui.debugPage);
        QPlainTextEdit* log = w.ui.debugPage->sysLog;
        const QString line =
            QStringLiteral("[14:01:35] [LoadMotor]Data successfully sent (9) bytes");
        // Only the first 40 characters are measured, in the log's own font, so the bound follows
        // the current look.
        const int fortyCharacters = log->fontMetrics().horizontalAdvance(line.left(40));
        QTRY_VERIFY2(
            log->viewport()->width() >= fortyCharacters,
            qPrintable(
                QStringLiteral("%1 < %2").arg(log->viewport()->width()).arg(fortyCharacters)));
        // Every statistics caption is shown whole, and every value slot has room for a number.
        for (const QLabel* value : w.ui.debugPage->statisticsLabels()) {
            // The value's parent is its slot, which must be at least 60 px wide.
            const QWidget* slot = value->parentWidget();
            QVERIFY2(slot->width() >= 60, qPrintable(value->objectName()));
            // Each caption is found by the value's object name plus "Caption"; a value without
            // such a caption fails the QVERIFY that follows.
            const auto* caption =
                w.ui.debugPage->findChild<QLabel*>(value->objectName() + QStringLiteral("Caption"));
            QVERIFY(caption);
            // A width of at least sizeHint means the caption text is not cut off, and the height
            // must fit one line of its font.
            QVERIFY2(caption->width() >= caption->sizeHint().width() &&
                         caption->height() >= caption->fontMetrics().height(),
                     qPrintable(caption->objectName()));
        }
    }

    void fixedWidthsAfterAResize() {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Waiting for the first layout first shows that the later failure comes from
        // disturbFixedWidths and not from a window that was not yet laid out.
        QTRY_VERIFY(fixedWidthsHold(w.ui));
        disturbFixedWidths(w.ui);
        QVERIFY(!fixedWidthsHold(w.ui));
        // Any new size must bring the 150 and 300 px widths back.
        w.window.resize(900, 600);
        QTRY_VERIFY(fixedWidthsHold(w.ui));
    }

    void fixedWidthsAfterAScreenChange() {
        // Offscreen there is one screen with a fixed density; the event that a change of screen
        // or density delivers to the window is sent by hand.
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTRY_VERIFY(fixedWidthsHold(w.ui));
        // The count is read first so the screen change can be shown to run the watcher exactly
        // once, not zero or two times.
        const int runs = w.ui.scalingWatcher->runs();
        disturbFixedWidths(w.ui);
        QEvent screenChange(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(&w.window, &screenChange);
        QTRY_VERIFY(fixedWidthsHold(w.ui));
        QCOMPARE(w.ui.scalingWatcher->runs(), runs + 1);

        disturbFixedWidths(w.ui);
        // Calling trigger directly covers the other way in; its runs are not counted.
        w.ui.scalingWatcher->trigger();  // as a density change of the screen does
        QTRY_VERIFY(fixedWidthsHold(w.ui));
    }

    // Alt and a letter does one thing wherever the focus is: no letter a page shows is also one
    // of the menu bar's or of the page tabs', no page shows one letter twice, and no menu holds
    // one letter twice.
    void mnemonicsDoNotClash_data() {
        // One row per scope keeps each clash report apart. The names must equal menu titles or tab
        // captions without their '&': a menu is looked up first, then a page, and an unknown name
        // fails QVERIFY(page).
        QTest::addColumn<QString>("where");
        for (const char* where : {"menu bar and pages' tabs", "Base", "Hardware", "Debug", "Graphs",
                                  "Games", "File", "Setup", "Themes", "Help"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }

    void mnemonicsDoNotClash() {
        QFETCH(QString, where);
        Window w;
        QMap<QChar, QString> global;  // the letters that work everywhere in the window
        QStringList clashes;
        // The first text to take a letter keeps it; each later one is recorded as a clash with it.
        const auto take = [&clashes](QMap<QChar, QString>& taken, QChar letter,
                                     const QString& text) {
            if (taken.contains(letter))
                clashes << QStringLiteral("\"%1\" and \"%2\"").arg(taken[letter], text);
            else
                taken.insert(letter, text);
        };
        for (QAction* menu : w.ui.MainMenu->actions())
            take(global, mnemonic(menu->text()), menu->text());
        for (int page = 0; page < w.ui.pageControl->count(); ++page)
            take(global, mnemonic(w.ui.pageControl->tabText(page)),
                 w.ui.pageControl->tabText(page));
        // A menu or tab without a letter adds a null QChar key, which this rejects.
        QVERIFY(!global.contains(QChar()));  // every menu and tab has one

        if (where == QLatin1String("menu bar and pages' tabs")) {
            // take inserts only letters that are new, so the map holds one entry per menu and tab
            // only when none collided.
            QCOMPARE(global.size(), w.ui.MainMenu->actions().size() + w.ui.pageControl->count());
        } else if (QMenu* menu = menuTitled(w.window, where)) {
            // A menu's items are checked only against one another, not against the global letters;
            // items without a letter, such as separators, are skipped.
            QMap<QChar, QString> items;
            for (const QAction* item : menu->actions()) {
                if (const QChar letter = mnemonic(item->text()); !letter.isNull())
                    take(items, letter, item->text());
            }
        } else {
            QWidget* page = nullptr;
            for (int index = 0; index < w.ui.pageControl->count(); ++index) {
                if (QString(w.ui.pageControl->tabText(index)).remove(u'&') == where)
                    page = w.ui.pageControl->widget(index);
            }
            QVERIFY(page);
            // A copy, so every page is checked against the menu bar and tabs, with each page
            // starting from the same set.
            QMap<QChar, QString> taken = global;
            for (const auto& [letter, text] : pageMnemonics(page))
                take(taken, letter, text);
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
    }

    // Page Up and Page Down move a slider by a tenth of its range (1000 on those of 0 to
    // 10000); the arrows keep their step of one.
    void slidersPageByATenth() {
        Window w;
        const QList<TrackSlider*> sliders = w.window.findChildren<TrackSlider*>();
        QVERIFY(!sliders.isEmpty());
        int full = 0;
        for (const TrackSlider* slider : sliders) {
            QCOMPARE(slider->singleStep(), 1);
            // A tenth of the range, but never below 1: a range of 0 to 5 gives 5 / 10 = 0, raised
            // to 1.
            QCOMPARE(slider->pageStep(), qMax(1, (slider->maximum() - slider->minimum()) / 10));
            // The comparison adds 1 for each slider spanning 0 to 10000; at least one must exist.
            full += slider->minimum() == 0 && slider->maximum() == 10000;
        }
        QVERIFY(full > 0);
        TrackSlider* stop = w.ui.basePage->sStopForce;
        QCOMPARE(stop->maximum(), 10000);
        // From 5000, Page Up adds 1000 to reach 6000, two Page Downs reach 4000, and Right adds
        // the single step of 1, giving 4001.
        stop->setValue(5000);
        QTest::keyClick(stop, Qt::Key_PageUp);
        QCOMPARE(stop->value(), 6000);
        QTest::keyClick(stop, Qt::Key_PageDown);
        QTest::keyClick(stop, Qt::Key_PageDown);
        QCOMPARE(stop->value(), 4000);
        QTest::keyClick(stop, Qt::Key_Right);
        QCOMPARE(stop->value(), 4001);
    }

    // With no rules the Games page says how to make one, naming its two buttons; a rule hides
    // the hint.
    void emptyGamesPageSaysHowToAddARule() {
        Window w;
        // isVisible is true only when every ancestor is shown, so the window must be shown for the
        // hint to count as visible.
        w.window.show();
        GamesPage& page = *w.ui.gamesPage;
        w.ui.pageControl->setCurrentWidget(&page);
        page.showConfig(GamesConfig{}, QStringLiteral("/home/u/.config/games.json"), QString());
        QVERIFY(page.lblGamesEmpty->isVisible());
        const QString hint = page.lblGamesEmpty->text();
        for (const QPushButton* button : {page.btnGameAddRunning, page.btnGameAdd}) {
            // The hint must quote each button's exact text, so changing a caption, with its
            // ellipsis, means changing the hint too.
            QVERIFY2(hint.contains(u'"' + button->text() + u'"'), qPrintable(button->text()));
            QVERIFY(button->isEnabled());
        }
        QCOMPARE(page.btnGameAdd->text(), QStringLiteral("Add Game\u2026"));
        GamesConfig config;
        GameRule rule;
        rule.name = QStringLiteral("Track Day");
        rule.steamAppId = 244210;
        rule.profile = 3;
        // One rule is enough to hide the hint.
        config.rules.append(rule);
        page.showConfig(config, QStringLiteral("/home/u/.config/games.json"), QString());
        QVERIFY(!page.lblGamesEmpty->isVisible());
    }

    // The status bar's selection panels explain themselves when the pointer rests on them.
    void selectionPanelsHaveATooltip() {
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        StatusPanels& bar = *w.ui.statusBar;
        QCOMPARE(bar.panelText(1), QStringLiteral("Sel"));
        for (int panel : {1, 2}) {
            QVERIFY(bar.panelToolTip(panel).contains(QStringLiteral("\"Apply\"")));
            // The panel's centre mapped back through panelAt must give the same panel, so hit
            // testing agrees with the drawn panels.
            const QPoint at = bar.panelRect(panel).center();
            QCOMPARE(bar.panelAt(at), panel);
            // A ToolTip help event carries both the local and the global position, as when the
            // pointer rests there.
            QHelpEvent help(QEvent::ToolTip, at, bar.mapToGlobal(at));
            QApplication::sendEvent(&bar, &help);
            QTRY_COMPARE(QToolTip::text(), bar.panelToolTip(panel));
        }
        // A panel without an explanation gives an empty string.
        QCOMPARE(bar.panelToolTip(4), QString());
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order. Each _data
// function feeds the slot of the same name one row at a time, and the .moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestUiMainWindow)
#include "tst_ui_mainwindow.moc"
