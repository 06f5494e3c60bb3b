// The window for keyboard and screen-reader users: every control's accessible name, role and
// range; Tab and Shift+Tab through every page; Ctrl+Tab from any control; the Apply shortcut;
// plain Enter pressing nothing; the mnemonic letters.

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "MainWindowUi.h"

using namespace karvo;

namespace {

// The control a focus widget belongs to: a spin box's or a list's inner edit counts as the box.
QWidget* controlOf(QWidget* widget) {
    // A focus widget whose parent is a spin box or a combo box maps to that parent, because those
    // boxes pass focus to an inner line edit. Any other widget, and null, are returned as they
    // are.
    if (widget && widget->parentWidget() &&
        (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
         qobject_cast<QComboBox*>(widget->parentWidget())))
        return widget->parentWidget();
    return widget;
}

QString nameOf(QWidget* widget) {
    // Null maps to "(none)", so failure messages can still print a name when no widget has the
    // focus.
    QWidget* control = controlOf(widget);
    return control ? control->objectName() : QStringLiteral("(none)");
}

// The controls of a page that Tab reaches, as the page shows them.
QList<QWidget*> focusableControls(QWidget* page) {
    QList<QWidget*> controls;
    // findChildren searches the whole subtree. The list therefore holds every qualifying widget of
    // the page, in object-tree order rather than tab order.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // A widget is kept only if it is its own control and is visible, enabled and reachable by
        // Tab, with no focus proxy. The inner edit of a spin box or combo box, and any widget that
        // hands focus to another, are left out so that each control is counted once.
        if (controlOf(widget) != widget || !widget->isVisible() || !widget->isEnabled() ||
            !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr)
            continue;
        // The viewports and scroll bars inside a view belong to the view.
        if (qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) ||
            (widget->parentWidget() &&
             qobject_cast<QAbstractScrollArea*>(widget->parentWidget()->parentWidget())))
            continue;
        controls << widget;
    }
    return controls;
}

// The letter after a single "&".
QChar mnemonicOf(const QString& text) {
    // An "&&" pair is an escaped ampersand, so the search jumps two places past it. For "Save &&
    // &Load" the "&&" at 5 is skipped, the next "&" is at 8, and 'L' is returned. A trailing lone
    // "&" ends the loop and gives a null QChar.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toUpper();
    }
    return {};
}

}  // namespace

// Each test function builds its own Window, so focus, page and key state never carry over from one
// test to the next.
class TestUiAccessibility : public QObject {
    Q_OBJECT

    struct Window {
        QMainWindow window;
        MainWindowUi ui;
        Window() {
            // The generated UI is built into the main window and shown at once. Focus and key
            // tests still wait for exposure or activation before sending keys.
            ui.setupUi(&window);
            window.show();
        }
        // Focus is read from the application rather than the window, so a widget outside the
        // window can show up as the focus too.
        QWidget* focused() const { return QApplication::focusWidget(); }
        // Tab (or Shift+Tab) from `start` until the focus comes back to it; empty if it gets
        // stuck or circles without coming back.
        QList<QWidget*> round(QWidget* start, bool backwards) {
            start->setFocus(Qt::TabFocusReason);
            // The list starts from the control that actually took the focus. Its first entry is
            // the end mark of the round, and it may differ from start if start passes the focus
            // on.
            QList<QWidget*> visited{controlOf(focused())};
            // Presses are capped at 300, so a round that never closes ends the test instead of
            // hanging it.
            for (int presses = 0; presses < 300; ++presses) {
                QWidget* before = focused();
                // Each key goes to whichever widget held the focus just before, so the key travels
                // the way a user's keystroke would.
                QTest::keyClick(before, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                                backwards ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget* now = controlOf(focused());
                // Focus that vanished, or that stayed on the same control after a press, counts as
                // stuck. Either case gives an empty list.
                if (now == nullptr || now == controlOf(before))
                    return {};  // stuck
                if (now == visited.first())
                    return visited;
                // Reaching a control seen earlier, other than the first, means Tab loops through a
                // sub-cycle that never returns to the start.
                if (visited.contains(now))
                    return {};  // a circle that leaves the start out
                visited << now;
            }
            return {};
        }
    };

private slots:
    // Accessibility is switched on once, before any test builds a Window, so the accessible
    // interfaces queried below are live ones.
    void initTestCase() { QAccessible::setActive(true); }

    // Every control that Tab reaches has a name that says what it sets, unique on its page; no
    // focusable control is a bare panel; value controls tell their range.
    void everyControlHasAMeaningfulUniqueName_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("Base") << 0;
        QTest::newRow("Hardware") << 1;
        QTest::newRow("Debug") << 2;
        // Page index 3 has no row here, so its controls are not checked by this test.
        QTest::newRow("Games") << 4;
    }
    void everyControlHasAMeaningfulUniqueName() {
        QFETCH(int, page);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.ui.pageControl->setCurrentIndex(page);
        // The map runs from accessible name to object name, so a duplicate can name both controls
        // in its failure message.
        QMap<QString, QString> names;  // accessible name -> object name
        const QList<QWidget*> controls = focusableControls(w.ui.pageControl->currentWidget());
        // At least four controls must be found. An empty or nearly empty result would otherwise
        // pass every check in the loop without testing anything.
        QVERIFY(controls.size() >= 4);
        for (QWidget* control : controls) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            const QString name = face->text(QAccessible::Name).trimmed();
            const QString what = control->objectName() + QStringLiteral(": \"") + name + u'"';
            bool hasLetters = false;
            for (const QChar c : name)
                hasLetters = hasLetters || c.isLetter();
            // A name needs at least three characters and at least one letter. Names made only of
            // symbols such as "-" or "..." fail here.
            QVERIFY2(name.size() >= 3 && hasLetters, qPrintable(what));
            // A "&" in the accessible name means a mnemonic marker from the caption leaked into
            // what a screen reader reads aloud.
            QVERIFY2(!name.contains(u'&'), qPrintable(what));
            QVERIFY2(!names.contains(name),
                     qPrintable(what + QStringLiteral(" also names ") + names.value(name)));
            names.insert(name, control->objectName());
            // Container roles such as Client, Pane and Grouping, and NoRole, tell a screen reader
            // nothing about what the control sets, so a focusable widget may not report any of
            // them.
            QVERIFY2(face->role() != QAccessible::Client && face->role() != QAccessible::Pane &&
                         face->role() != QAccessible::Grouping &&
                         face->role() != QAccessible::NoRole,
                     qPrintable(what));
            QVERIFY2(face->state().focusable, qPrintable(what));
            // Only controls with a value interface, such as sliders and spin boxes, must report a
            // non-empty range. Their current value must lie inside it, ends included.
            if (QAccessibleValueInterface* value = face->valueInterface()) {
                const double minimum = value->minimumValue().toDouble();
                const double maximum = value->maximumValue().toDouble();
                const double current = value->currentValue().toDouble();
                QVERIFY2(
                    minimum < maximum && minimum <= current && current <= maximum,
                    qPrintable(
                        what +
                        QStringLiteral(" %1..%2 = %3").arg(minimum).arg(maximum).arg(current)));
            }
        }
    }

    void namesOfTheControlsThatHadNone() {
        Window w;
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        BasePage* base = w.ui.basePage;
        // Each expected string is the exact accessible name of a control whose on-screen caption
        // alone does not say what it does.
        QCOMPARE(name(base->btnDecWheel), QStringLiteral("Decrease maximum steering angle"));
        QCOMPARE(name(base->btnIncWheel), QStringLiteral("Increase maximum steering angle"));
        QCOMPARE(name(base->sMaxAngle), QStringLiteral("Maximum steering angle"));
        QCOMPARE(name(base->userDamperForce), QStringLiteral("Damper force"));
        QCOMPARE(name(base->userDamperGain), QStringLiteral("Damper gain"));
        QCOMPARE(name(base->sDamperGain), QStringLiteral("Game damper gain"));
        QCOMPARE(name(base->GroupUserSpring), QStringLiteral("Spring effect"));
        QCOMPARE(name(base->InfoText), QStringLiteral("Info"));
        DebugPage* debug = w.ui.debugPage;
        // The browse button and the line edit are reached through the selector's accessors,
        // because they belong to that compound widget.
        QCOMPARE(name(debug->LogfileSelector->browseButton()),
                 QStringLiteral("Choose debug log file"));
        QCOMPARE(name(debug->LogfileSelector->lineEdit()), QStringLiteral("Debug log file"));
        QCOMPARE(name(debug->sysLog), QStringLiteral("System log"));
        QCOMPARE(name(w.ui.gamesPage->tblGames), QStringLiteral("Game rules"));
        QCOMPARE(name(w.ui.statusBar), QStringLiteral("Status bar"));
        // The captions on screen stay.
        QCOMPARE(base->btnDecWheel->text(), QStringLiteral("-"));
        // Only the accessible names changed: the short "-" and "..." captions still appear on
        // screen.
        QCOMPARE(debug->LogfileSelector->browseButton()->text(), QStringLiteral("..."));
    }

    void spinEditsTellTheRangeOfTheirField() {
        Window w;
        const auto range = [](QWidget* widget) {
            QAccessibleValueInterface* value =
                QAccessible::queryAccessibleInterface(widget)->valueInterface();
            // The range comes back as a (minimum, maximum) pair of doubles, read through the
            // accessibility value interface rather than the widget itself.
            return qMakePair(value->minimumValue().toDouble(), value->maximumValue().toDouble());
        };
        HardwarePage* hardware = w.ui.hardwarePage;
        // The axis limits report the full signed 32-bit range, while PPR and the sample time below
        // report the full unsigned 32-bit range.
        QCOMPARE(range(hardware->xAxisMin), qMakePair(-2147483648.0, 2147483647.0));
        QCOMPARE(range(hardware->rzAxisMax), qMakePair(-2147483648.0, 2147483647.0));
        QCOMPARE(range(hardware->PPR), qMakePair(0.0, 4294967295.0));
        QCOMPARE(range(hardware->edtSampleTime), qMakePair(0.0, 4294967295.0));
        const double largestFloat = std::numeric_limits<float>::max();
        // Kd's range spans the whole float range, from minus to plus the largest float.
        QCOMPARE(range(hardware->edtKd), qMakePair(-largestFloat, largestFloat));
        // An axis minimum's current value is read through the same interface as its range, so the
        // default shown to a screen reader can be checked too.
        QCOMPARE(QAccessible::queryAccessibleInterface(hardware->xAxisMin)
                     ->valueInterface()
                     ->currentValue()
                     .toDouble(),
                 -100000.0);
    }

    // Tab and Shift+Tab go all the way round every page and come back, never stuck, in the
    // order the page reads: column by column, each from top to bottom.
    void tabGoesRoundEveryPage_data() {
        QTest::addColumn<int>("page");
        // An empty list skips the order comparison. Only the round trip and the check that every
        // control is reached still run.
        QTest::addColumn<QStringList>("order");  // the page's controls; empty: not checked
        QTest::newRow("Base") << 0
                              << QStringList{"btnDecWheel",
                                             "sMaxAngle",
                                             "btnIncWheel",
                                             "btnCenterize",
                                             "btnCalibrate",
                                             "sStopForce",
                                             "sMinForce",
                                             "sOverallFilter",
                                             "sDamperFilter",
                                             "sInertiaFilter",
                                             "sFrictionFilter",
                                             "edtQFactor",
                                             "edtPeakGain",
                                             "chkEnableTelemetry",
                                             "sOverall",
                                             "sConstantGain",
                                             "sRampGain",
                                             "sSpringGain",
                                             "sDamperGain",
                                             "sInertiaGain",
                                             "sFrictionGain",
                                             "sSquareGain",
                                             "sTriangleGain",
                                             "sSineGain",
                                             "sSawtoothUpGain",
                                             "sSawtoothDownGain",
                                             "GroupUserDamper",
                                             "userDamperForce",
                                             "userDamperGain",
                                             "GroupUserFriction",
                                             "userFrictionForce",
                                             "userFrictionGain",
                                             "GroupUserInertia",
                                             "userInertiaForce",
                                             "userInertiaGain",
                                             "GroupUserSpring",
                                             "userSpringForce",
                                             "userSpringGain",
                                             "userEffectOffset",
                                             "userEffectGain",
                                             "userEffectSaturation",
                                             "userEffectCoefficient",
                                             "btnApply",
                                             "cProfiles",
                                             "btnLoadProfile",
                                             "btnSaveProfile"};
        QTest::newRow("Hardware") << 1
                                  << QStringList{"pwmMode",
                                                 "pwmFreq",
                                                 "PPR",
                                                 "chkAbsEncoder",
                                                 "chkUseZ",
                                                 "chkReverseEncoder",
                                                 "PIDMode",
                                                 "controllerDirection",
                                                 "edtSampleTime",
                                                 "edtKp",
                                                 "edtKi",
                                                 "edtKd",
                                                 "xAxisMin",
                                                 "xAxisMax",
                                                 "yAxisMin",
                                                 "yAxisMax",
                                                 "zAxisMin",
                                                 "zAxisMax",
                                                 "rxAxisMin",
                                                 "rxAxisMax",
                                                 "ryAxisMin",
                                                 "ryAxisMax",
                                                 "rzAxisMin",
                                                 "rzAxisMax",
                                                 "btnHardwareApply",
                                                 "btnHardwareSave"};
        QTest::newRow("Debug") << 2
                               << QStringList{"enableLogTofile", "fileNameText", "browseButton",
                                              "sysLog"};
        // The Graphs page has no listed order, because only reachability and the round trip are
        // checked on it.
        QTest::newRow("Graphs") << 3 << QStringList{};
        QTest::newRow("Games") << 4
                               << QStringList{"chkGamesEnabled", "cGamesDefault", "tblGames",
                                              "btnGameAdd", "btnGameAddRunning"};
    }
    void tabGoesRoundEveryPage() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.ui.pageControl->setCurrentIndex(page);
        QWidget* current = w.ui.pageControl->currentWidget();
        const QList<QWidget*> controls = focusableControls(current);
        QVERIFY(!controls.isEmpty());

        // From the page's first control, where there is an order to compare with.
        QWidget* start = controls.first();
        // With a listed order the round starts from its first name, so the seen list lines up with
        // the expected one from the start. Otherwise the first control found in the tree is used.
        if (!order.isEmpty())
            start = current->findChild<QWidget*>(order.first());
        QVERIFY(start);
        const QList<QWidget*> forward = w.round(start, false);
        QVERIFY2(!forward.isEmpty(), "Tab got stuck or did not come back");
        const QList<QWidget*> backward = w.round(start, true);
        QVERIFY2(!backward.isEmpty(), "Shift+Tab got stuck or did not come back");
        // Shift+Tab goes the same way back.
        QList<QWidget*> reversed{backward.first()};
        for (qsizetype i = backward.size() - 1; i > 0; --i)
            reversed << backward.at(i);
        QCOMPARE(reversed, forward);

        QStringList seen;
        for (QWidget* widget : forward) {
            // Tab also passes widgets outside the page, such as the tab bar. Only those inside the
            // current page go into the order that is compared.
            if (current->isAncestorOf(widget))
                seen << nameOf(widget);
        }
        // Every control of the page is on the way round.
        for (QWidget* control : controls)
            QVERIFY2(seen.contains(nameOf(control)), qPrintable(nameOf(control)));
        if (!order.isEmpty())
            QCOMPARE(seen, order);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab change the page from any control, a drop-down list and the log
    // included, and go round.
    void ctrlTabChangesThePageFromAnyControl() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTabWidget* pages = w.ui.pageControl;
        // The combo box gets the focus first, so the test proves Ctrl+Tab is not taken by the
        // drop-down list.
        w.ui.basePage->cProfiles->setFocus();
        QTest::keyClick(w.ui.basePage->cProfiles, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        w.ui.hardwarePage->pwmMode->setFocus();
        QTest::keyClick(w.ui.hardwarePage->pwmMode, Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), 0);
        // The profile list still has index 0, so the Ctrl+Shift+Tab aimed at the pages did not
        // also change its selection.
        QCOMPARE(w.ui.basePage->cProfiles->currentIndex(), 0);  // the list did not take the key
        pages->setCurrentIndex(2);
        w.ui.debugPage->sysLog->setFocus();
        QTest::keyClick(w.ui.debugPage->sysLog, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 3);
        // The log stays empty, so Ctrl+Tab changed the page without typing a tab character into
        // the text edit.
        QVERIFY(w.ui.debugPage->sysLog->toPlainText().isEmpty());
        pages->setCurrentIndex(4);
        QTest::keyClick(w.focused(), Qt::Key_Tab, Qt::ControlModifier);
        // Ctrl+Tab on the last page, index 4, wraps round to index 0.
        QCOMPARE(pages->currentIndex(), 0);
        // Ctrl+PageUp also works as "previous page", and from index 0 it wraps round to the last
        // page, index 4.
        QTest::keyClick(w.focused(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 4);
    }

    // Ctrl+Return presses the Apply button of the page on screen, and only that one; its tool tip
    // names the keys. A plain Enter in any editor presses no button at all.
    void applyHasAShortcutAndEnterPressesNothing() {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        BasePage* base = w.ui.basePage;
        HardwarePage* hardware = w.ui.hardwarePage;
        // A spy is attached to every push button on both pages, so a click from any button at all
        // is counted. The spies are deleted at the end with qDeleteAll.
        QList<QSignalSpy*> pressed;
        QList<QPushButton*> buttons = base->findChildren<QPushButton*>();
        buttons << hardware->findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            pressed << new QSignalSpy(button, &QPushButton::clicked);
        const auto presses = [&] {
            int count = 0;
            for (QSignalSpy* spy : pressed)
                count += static_cast<int>(spy->count());
            return count;
        };

        for (int page : {0, 1}) {
            w.ui.pageControl->setCurrentIndex(page);
            for (QWidget* control : focusableControls(w.ui.pageControl->currentWidget())) {
                // Buttons are skipped, because Enter on a focused button is that button's own key
                // and not a default-button press.
                if (qobject_cast<QAbstractButton*>(control))
                    continue;  // Enter on a button is for the button (and presses nothing either)
                control->setFocus();
                // Both the main Return key and the keypad Enter are sent, since they are separate
                // keys with different modifiers.
                QTest::keyClick(w.focused(), Qt::Key_Return);
                QTest::keyClick(w.focused(), Qt::Key_Enter, Qt::KeypadModifier);
            }
        }
        // Clicks that come from a shortcut arrive after a delay, so the check waits past it before
        // asserting that nothing was pressed.
        QTest::qWait(150);  // a shortcut's click would come after 100 ms
        QCOMPARE(presses(), 0);
        // Not the buttons themselves either: they are not default buttons.
        for (QPushButton* button : buttons) {
            // Neither autoDefault nor default may be set. Either one would let Enter in an editor
            // on the same window press the button.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }

        const QString keys =
            QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText);
        QSignalSpy baseApply(base->btnApply, &QPushButton::clicked);
        QSignalSpy hardwareApply(hardware->btnHardwareApply, &QPushButton::clicked);
        w.ui.pageControl->setCurrentIndex(0);
        base->edtQFactor->setFocus();
        QTest::keyClick(base->edtQFactor, Qt::Key_Return, Qt::ControlModifier);
        // QTRY_COMPARE polls the count, because the shortcut's click arrives only after the delay.
        QTRY_COMPARE(baseApply.count(), 1);
        QVERIFY(base->btnApply->toolTip().contains(keys));

        w.ui.pageControl->setCurrentIndex(1);
        hardware->edtKp->setFocus();
        QTest::keyClick(w.focused(), Qt::Key_Return, Qt::ControlModifier);
        // On the Hardware page only that page's Apply button counts the press. The keypad Enter
        // with Ctrl, below, counts a second one.
        QTRY_COMPARE(hardwareApply.count(), 1);
        QTest::keyClick(w.focused(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTRY_COMPARE(hardwareApply.count(), 2);
        QTest::qWait(150);
        // The Base page's Apply button still shows exactly one click, so the shortcut acts only
        // for the page on screen.
        QCOMPARE(baseApply.count(), 1);
        QVERIFY(hardware->btnHardwareApply->toolTip().contains(keys));
        qDeleteAll(pressed);
    }

    // Alt and a letter: the letters of the menu bar, the page tabs and the page on screen never
    // clash, and each label's letter takes the focus to its field.
    void mnemonicsReachTheirFieldsWithoutClashing_data() {
        QTest::addColumn<int>("page");
        // This is the least number of labels on the page that must have both a mnemonic letter and
        // an enabled buddy.
        QTest::addColumn<int>("atLeast");  // labels with a letter
        QTest::newRow("Base") << 0 << 6;
        QTest::newRow("Hardware") << 1 << 5;
        QTest::newRow("Debug") << 2 << 0;
        QTest::newRow("Games") << 4 << 1;
    }
    void mnemonicsReachTheirFieldsWithoutClashing() {
        QFETCH(int, page);
        QFETCH(int, atLeast);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTabWidget* pages = w.ui.pageControl;
        pages->setCurrentIndex(page);
        QMap<QChar, QString> letters;
        // Each owner that has a mnemonic claims its letter. A second claim on the same letter
        // fails, and the message names both owners. Text without a mnemonic claims nothing.
        const auto claim = [&](const QString& text, const QString& owner) {
            const QChar letter = mnemonicOf(text);
            if (letter.isNull())
                return;
            QVERIFY2(
                !letters.contains(letter),
                qPrintable(
                    QStringLiteral("%1 of %2 and %3").arg(letter, owner, letters.value(letter))));
            letters.insert(letter, owner);
        };
        for (QAction* menu : w.ui.MainMenu->actions())
            claim(menu->text(), menu->text());
        // The letter X is reserved in advance for Exit, so no label, tab or button on any page may
        // use it.
        claim(QStringLiteral("&X"), QStringLiteral("Exit (Alt+X)"));
        // The tab letters are claimed on every row, so each page is checked against all the tabs,
        // not only its own.
        for (int index = 0; index < pages->count(); ++index)
            claim(pages->tabText(index), pages->tabText(index));
        QList<QLabel*> labelled;
        QWidget* current = pages->currentWidget();
        for (QLabel* label : current->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            claim(label->text(), label->text());
            // Only a visible label with a letter and an enabled buddy is pressed later. A label
            // whose buddy is disabled could not take the focus.
            if (!mnemonicOf(label->text()).isNull() && label->buddy() &&
                label->buddy()->isEnabled())
                labelled << label;
        }
        for (QAbstractButton* button : current->findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                claim(button->text(), button->text());
        }
        for (QGroupBox* box : current->findChildren<QGroupBox*>()) {
            if (box->isVisible())
                claim(box->title(), box->title());
        }
        QVERIFY2(labelled.size() >= atLeast, qPrintable(QString::number(labelled.size())));

        for (QLabel* label : labelled) {
            const QChar letter = mnemonicOf(label->text());
            // The key goes to the main window with the lower-case letter and Alt, as a user would
            // type it. The focus must then land on the label's buddy, and a spin box's inner edit
            // counts as the box.
            QTest::keyClick(&w.window, letter.toLower().toLatin1(), Qt::AltModifier);
            QVERIFY2(controlOf(w.focused()) == label->buddy(),
                     qPrintable(label->text() + QStringLiteral(" -> ") + nameOf(w.focused())));
        }
        // The page tabs' letters.
        QTest::keyClick(&w.window, 'w', Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 1);
        // These letters switch pages by tab: Alt+W selects index 1 and Alt+B selects index 0.
        QTest::keyClick(&w.window, 'b', Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 0);
    }
};

QTEST_MAIN(TestUiAccessibility)
#include "tst_ui_accessibility.moc"
