// What assistive technology is told about the hand-drawn controls: the caption check box of a
// group, the status bar's panels, the scrolling text panel, the spin edit's range, and the ring
// that marks the focused control. (That their changes are announced needs a live accessibility
// bus: tests/accessibility listens for them.)

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <limits>

#include "CheckGroupBox.h"
#include "DecimalSpinEdit.h"
#include "FocusMark.h"
#include "ScrollingTextPanel.h"
#include "StatusPanels.h"

using namespace karvo;

// Each slot builds its widget on the stack and asks QAccessible for the interface that describes
// it, then checks that role, name, state, children and actions agree with what the widget itself
// reports, so no listener on an accessibility bus is needed.
class TestAccessibleWidgets : public QObject {
    Q_OBJECT

private slots:
    void captionCheckBoxIsACheckBox() {
        CheckGroupBox box(QStringLiteral("Dam&per"));
        auto* layout = new QVBoxLayout(&box);
        auto* slider = new QSlider(Qt::Horizontal, &box);
        layout->addWidget(slider);
        box.setChecked(true);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::CheckBox);
        // The & that marks the keyboard mnemonic in the caption is dropped from the spoken name.
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Damper"));
        QVERIFY(face->state().checkable);
        QVERIFY(face->state().checked);
        QVERIFY(face->state().focusable);
        // The group's controls stay reachable under it.
        QCOMPARE(face->childCount(), 1);
        // The slider is the only widget in the group's layout, so it must be child 0 of the check
        // box's interface.
        QCOMPARE(face->child(0)->object(), slider);

        // The interface obtained before the change is queried again, so the name must be read at
        // the time of asking; an explicit accessible name then takes the caption's place.
        box.setAccessibleName(QStringLiteral("Damper effect"));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Damper effect"));
    }

    void toggleActionWorksAsAClick() {
        CheckGroupBox box(QStringLiteral("Spring"));
        box.setChecked(true);
        // Counts clicks, which carry the new checked state as their only argument.
        QSignalSpy clicked(&box, &QGroupBox::clicked);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Space is the single key offered for the toggle.
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
                 QStringList{QStringLiteral("Space")});

        // From checked, toggling acts as a click: the box unchecks and clicked(false) is emitted
        // once.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!box.isChecked());
        QVERIFY(!face->state().checked);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toBool(), false);
        // Press is handled the same way as toggle here, so the box checks again and a second click
        // is counted.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(face->state().checked);
        QCOMPARE(clicked.count(), 2);
        // A change from setChecked alters the state the interface reports but must not emit
        // clicked.
        box.setChecked(false);
        QVERIFY(!face->state().checked);
        QCOMPARE(clicked.count(), 2);  // a change from code is no click

        // A disabled box offers no toggle and ignores one.
        box.setEnabled(false);
        // Disabling the box removes the toggle from the offered actions; asking for it anyway
        // leaves the box unchecked.
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!box.isChecked());
    }

    void statusPanelsExposeTheirTexts() {
        StatusPanels bar;
        bar.resize(1000, StatusPanels::kHeight);
        bar.show();
        // Only panels 0 and 4 get text here; the others keep the text the bar gives them, and
        // panel 1's is checked below.
        bar.setPanelText(0, QStringLiteral("[10:00:00] Device found"));
        bar.setPanelText(4, QStringLiteral("Connected"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(face->role(), QAccessible::StatusBar);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Status bar"));
        QCOMPARE(face->childCount(), StatusPanels::kPanelCount);
        for (int index = 0; index < StatusPanels::kPanelCount; ++index) {
            QAccessibleInterface* panel = face->child(index);
            QVERIFY(panel && panel->isValid());
            QCOMPARE(panel->role(), QAccessible::StaticText);
            QCOMPARE(panel->text(QAccessible::Name), bar.panelText(index));
            QCOMPARE(panel->parent(), face);
            QCOMPARE(face->indexOfChild(panel), index);
            // Accessible rectangles are in screen coordinates, so the panel's top-left corner
            // inside the bar is mapped through mapToGlobal while its size is kept.
            const QRect expected(bar.mapToGlobal(bar.panelRect(index).topLeft()),
                                 bar.panelRect(index).size());
            QCOMPARE(panel->rect(), expected);
            // childAt also takes screen coordinates, so the centre of each panel must resolve to
            // that same panel.
            QCOMPARE(face->childAt(expected.center().x(), expected.center().y()), panel);
        }
        QCOMPARE(face->child(1)->text(QAccessible::Name), QStringLiteral("Sel"));

        // The same child interface reports the new text, so panel names are not cached when the
        // interface is built.
        bar.setPanelText(4, QStringLiteral("Disconnected"));
        QCOMPARE(face->child(4)->text(QAccessible::Name), QStringLiteral("Disconnected"));

        // A panel cut off by a narrow bar is invisible.
        bar.resize(300, StatusPanels::kHeight);
        // With the bar 300 wide and panel 0 taking 290 of it, panel 0 stays visible while panel 5
        // no longer fits and must be reported invisible.
        bar.setPanelWidth(0, 290);
        QVERIFY(!face->child(0)->state().invisible);
        QVERIFY(face->child(5)->state().invisible);
    }

    void scrollingTextReadsAsItsLines() {
        ScrollingTextPanel panel;
        // Tagged lines lose their [title] and [subtitle] tags and the empty lines are skipped,
        // which leaves the three newline-joined lines expected below.
        panel.setLines({QStringLiteral("[title]Karvo Configuration UI"), QString(), QString(),
                        QStringLiteral("[subtitle]Karvo"), QStringLiteral("2020")});
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&panel);
        QCOMPARE(face->role(), QAccessible::StaticText);
        const QString lines = QStringLiteral("Karvo Configuration UI\nKarvo\n2020");
        QCOMPARE(face->text(QAccessible::Name), lines);
        // Once a name is set it replaces the lines as the Name, and the lines stay readable
        // through Value and Description.
        panel.setAccessibleName(QStringLiteral("Info"));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Info"));
        QCOMPARE(face->text(QAccessible::Value), lines);
        QCOMPARE(face->text(QAccessible::Description), lines);
        // The panel only shows text, so it must not be announced as a place the keyboard can
        // reach.
        QVERIFY(!face->state().focusable);
    }

    void spinEditTellsItsRange() {
        // The current value read back later is -100000, the third constructor argument.
        DecimalSpinEdit edit(0, 1, -100000);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
        QAccessibleValueInterface* value = face->valueInterface();
        QVERIFY(value);
        // No range set: any double.
        QCOMPARE(value->minimumValue().toDouble(), std::numeric_limits<double>::lowest());
        QCOMPARE(value->maximumValue().toDouble(), std::numeric_limits<double>::max());
        edit.setRange(std::numeric_limits<qint32>::lowest(), std::numeric_limits<qint32>::max());
        // The qint32 limits come back as exact doubles, since a double holds every 32-bit integer.
        QCOMPARE(value->minimumValue().toDouble(), -2147483648.0);
        QCOMPARE(value->maximumValue().toDouble(), 2147483647.0);
        QCOMPARE(value->currentValue().toDouble(), -100000.0);
        // The range is told, not enforced.
        edit.setValue(5e9);
        QCOMPARE(edit.value(), 5e9);
    }

    void focusMarkSurroundsTheFocusedControl() {
        QWidget window;
        window.resize(300, 260);
        auto* layout = new QVBoxLayout(&window);
        auto* tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("One"));
        tabs->addTab(QStringLiteral("Two"));
        auto* edit = new QLineEdit(&window);
        auto* slider = new QSlider(Qt::Horizontal, &window);
        auto* group = new CheckGroupBox(QStringLiteral("Spring"), &window);
        group->setLayout(new QVBoxLayout);
        group->layout()->addWidget(new QSlider(Qt::Horizontal, group));
        layout->addWidget(tabs);
        layout->addWidget(edit);
        layout->addWidget(slider);
        layout->addWidget(group);
        // Created after the window's children, as a child of the window, so it can draw over them.
        FocusMark mark(&window);
        window.show();
        // Focus changes only reach a widget in the active window, so the test waits for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The ring lies outside the control on every side by its thickness plus the gap between it
        // and the control.
        const int outside = FocusMark::kThickness + FocusMark::kGap;
        // Maps an area given in the control's own coordinates into the window, then grows it by
        // the outside margin on all four sides.
        const auto ringAround = [&](QWidget* control, QRect area) {
            area.moveTopLeft(control->mapTo(&window, area.topLeft()));
            return area.adjusted(-outside, -outside, outside, outside);
        };
        slider->setFocus();
        // QTRY_ keeps running the event loop, so the mark may take up the focus change after the
        // focus event is delivered.
        QTRY_COMPARE(mark.target(), slider);
        QCOMPARE(mark.ringRect(), ringAround(slider, slider->rect()));

        edit->setFocus();
        QTRY_COMPARE(mark.target(), edit);
        QCOMPARE(mark.ringRect(), ringAround(edit, edit->rect()));
        // It follows the control when the layout moves it.
        layout->insertSpacing(0, 30);
        QTRY_COMPARE(mark.ringRect(), ringAround(edit, edit->rect()));

        // A caption check box: around the caption, not the whole group.
        group->setFocus();
        QTRY_COMPARE(mark.target(), group);
        // For the caption check box the ring encloses the caption only; the check box rectangle
        // lies inside it.
        QCOMPARE(mark.ringRect(), ringAround(group, group->captionRect()));
        QVERIFY(group->captionRect().contains(group->checkBoxRect()));

        // A tab bar: around the current tab, and with it.
        tabs->setFocus();
        QTRY_COMPARE(mark.target(), tabs);
        // For a tab bar the ring surrounds the current tab, at first tab 0.
        QCOMPARE(mark.ringRect(), ringAround(tabs, tabs->tabRect(0)));
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 1);
        // Compared without waiting, so the ring must already follow the tab change within the key
        // click.
        QCOMPARE(mark.ringRect(), ringAround(tabs, tabs->tabRect(1)));

        // Drawn on top, in its colour, without taking the mouse.
        QVERIFY(mark.testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage shot = window.grab().toImage();
        const QRect ring = mark.ringRect();
        // The pixel at the middle of the ring's top edge in the grabbed window must be the ring's
        // colour, so the mark is painted above the controls.
        QCOMPARE(shot.pixelColor(ring.center().x(), ring.top()).rgb(), mark.ringColour().rgb());

        // A hidden control gives the focus away, and the ring goes with it.
        tabs->hide();
        // Hiding the focused tab bar makes Qt pass the focus on; the mark must then track whatever
        // QApplication reports as the focus widget.
        QTRY_VERIFY(mark.target() != tabs);
        QCOMPARE(mark.target(), QApplication::focusWidget());
        // Gone while nothing has the focus.
        slider->setFocus();
        QTRY_COMPARE(mark.target(), slider);
        slider->clearFocus();
        // With no focus widget the ring is empty and the target null at once, without waiting for
        // events.
        QVERIFY(mark.ringRect().isEmpty());
        QCOMPARE(mark.target(), nullptr);
    }
};

// QTEST_MAIN creates a full QApplication, which widgets and their accessible interfaces need.
QTEST_MAIN(TestAccessibleWidgets)
#include "tst_accessiblewidgets.moc"
