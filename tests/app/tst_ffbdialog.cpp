/*
 * Drives the "Test Force Feedback…" dialog in the real window on the simulated wheel base. It
 * checks that the dialog opens from the setup menu with its play controls locked until hands are
 * confirmed clear, that a play ends in a verdict and a saved JSON report, and that every way of
 * leaving stops and erases the effects on the base. The OpenDialog fixture owns an AppFixture,
 * waits for the connection to settle, triggers the menu action and keeps the dialog, and its
 * helpers reach per-effect buttons and labels by the effect kind. The last test replugs, swaps or
 * suspends the base and checks that the effect node follows whichever base is connected.
 */
#include <QAction>
#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "AppFixture.h"
#include "DeviceLink.h"
#include "FfbCheck.h"
#include "FfbTestController.h"
#include "FfbTestDialog.h"
#include "HidDevice.h"
#include "PowerEvents.h"

using namespace karvo;
using namespace karvo::test;

namespace {

using Event = WheelBaseFirmware::EffectEvent;

// The window on the simulated base, streaming, with "Test Force Feedback…" open.
struct OpenDialog {
    OpenDialog() {
        // Set before the window is shown, so the base streams at this rate from the first
        // connection on.
        f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
        f.w().show();
        // The result is kept rather than asserted here, and each test QVERIFYs it; the menu action
        // is triggered either way.
        ok = f.waitConnectedAndSettled();
        f.w().ui.TestForceFeedback->trigger();
        d = f.w().ffbTest->dialog();
    }
    FfbCheck& check() { return f.w().ffbTest->check(); }
    // Both arrays are indexed by the enum's integer value, so their order must match EffectKind's.
    QPushButton* play(EffectKind kind) { return d->playButtons[static_cast<int>(kind)]; }
    QLabel* verdict(EffectKind kind) { return d->verdictLabels[static_cast<int>(kind)]; }
    // Confirms hands clear and plays a type until the base renders it.
    bool playing(EffectKind kind) {
        // Ticking the box first is required: the play buttons stay disabled until it is checked.
        d->chkHandsClear->setChecked(true);
        play(kind)->click();
        return QTest::qWaitFor(
            [this] {
                // Counts as rendering only once the check is in its Playing phase and holds more
                // than 18 samples from the base; qWaitFor returns false if that does not happen
                // within 5000 ms.
                return check().phase() == FfbCheck::Phase::Playing && check().samples().size() > 18;
            },
            5000);
    }
    // The number of effects the simulated firmware holds right now, so it drops back to 0 once
    // everything is erased.
    int uploaded() const { return f.firmware->effectCount(); }
    AppFixture f;
    FfbTestDialog* d = nullptr;
    bool ok = false;
};

}  // namespace

class TestFfbDialog : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheSetupMenu() {
        OpenDialog o;
        QVERIFY(o.ok);
        QVERIFY(o.d && o.d->isVisible());
        QVERIFY(o.f.w().ui.S1->actions().contains(o.f.w().ui.TestForceFeedback));
        QCOMPARE(o.f.w().ui.TestForceFeedback->text(),
                 QStringLiteral("Test &Force Feedback\u2026"));
        // The strength spin box opens at 25 %.
        QCOMPARE(o.d->spnStrength->value(), 25);
        QVERIFY(o.d->btnStop->isVisible());
        QCOMPARE(o.play(EffectKind::SawUp)->accessibleName(), QStringLiteral("Play Saw Up"));
        // The label names the simulated device's joystick node.
        QVERIFY(o.d->lblNode->text().startsWith(QStringLiteral("sim:joystick")));
        // Nothing plays before hands are confirmed clear or on the wheel.
        QVERIFY(!o.d->btnCheckAll->isEnabled());
        QVERIFY(!o.play(EffectKind::Constant)->isEnabled());
        o.d->chkHandsClear->setChecked(true);
        QVERIFY(o.d->btnCheckAll->isEnabled() && o.play(EffectKind::Constant)->isEnabled());
    }

    void playShowsTheVerdictAndSavesTheReport() {
        OpenDialog o;
        QVERIFY(o.ok);
        // Set before playing, because the level uploaded to the base is taken from this value.
        o.d->spnStrength->setValue(40);
        QVERIFY(o.playing(EffectKind::Constant));
        QCOMPARE(o.verdict(EffectKind::Constant)->text(), QStringLiteral("playing\u2026"));
        QTRY_VERIFY_WITH_TIMEOUT(!o.check().running(), 5000);
        QVERIFY2(o.verdict(EffectKind::Constant)
                     ->text()
                     .startsWith(QStringLiteral("reached the base: peak ")),
                 qPrintable(o.verdict(EffectKind::Constant)->text()));
        QCOMPARE(o.d->lblOverall->text(),
                 QStringLiteral("Every offered effect reached the base (1 of 1)."));
        const QList<Event> events = o.f.firmware->effectEvents();
        // One Constant play leaves exactly four effect events on the firmware, so any extra upload
        // or erase would show here.
        QCOMPARE(events.size(), 4);
        QCOMPARE(events.front().effect.level, 13107);  // 40 % of full scale
        // By the time the run has ended, every uploaded effect has also been erased.
        QCOMPARE(o.uploaded(), 0);

        const QString path = o.f.dir.filePath(QStringLiteral("report.json"));
        // The scripted prompts answer the next save dialog with this title by returning this path;
        // no real file dialog opens.
        o.f.prompts.expectSaveFile(QStringLiteral("Save Force Feedback Report"), path);
        o.d->btnSaveReport->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(report.value("strengthPercent").toInt(), 40);
        // The report carries the version reported by the simulated firmware.
        QCOMPARE(report.value("firmwareVersion").toString(), QStringLiteral("1.2.0.7"));
    }

    // Whatever ends it, every effect is stopped and erased at once, the descriptor still open.
    void everyWayOutStopsAndErases_data() {
        // Each row's string picks a branch in the test below; any string it does not match falls
        // through to the unplug branch.
        QTest::addColumn<QString>("way");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("closing the dialog") << "close";
        QTest::newRow("hiding the window") << "hide";
        QTest::newRow("the base gone") << "unplug";
    }
    void everyWayOutStopsAndErases() {
        QFETCH(QString, way);
        OpenDialog o;
        QVERIFY(o.ok);
        QVERIFY(o.playing(EffectKind::Damper));
        QCOMPARE(o.uploaded(), 2);  // the damper and the turning force
        if (way == QLatin1String("stop"))
            o.d->btnStop->click();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(o.d, Qt::Key_Escape);
        else if (way == QLatin1String("close"))
            o.d->btnClose->click();
        else if (way == QLatin1String("hide"))
            o.f.w().hide();
        else
            o.f.sim->unplug(o.f.wheelPath);  // udev's notification arrives through the event loop
        // An unplug reaches the check only through the event loop, so this waits for it to stop.
        // The other four ways must already have stopped the check synchronously by the next line.
        if (way == QLatin1String("unplug"))
            QTRY_VERIFY(!o.check().running());
        QVERIFY(!o.check().running());
        // The firmware's effect count may reach zero a little later, so this is polled.
        QTRY_COMPARE(o.uploaded(), 0);
        const QList<Event> events = o.f.firmware->effectEvents();
        // Exactly two erases, one for each of the two uploaded effects, and none repeated.
        QCOMPARE(std::count_if(events.begin(), events.end(),
                               [](const Event& e) { return e.kind == Event::Erase; }),
                 2);
        // An interrupted play is judged Stopped, not Reached.
        QCOMPARE(o.check().result(EffectKind::Damper)->figures.verdict, Verdict::Stopped);
        // Escape while something plays only stops it; the dialog stays for the verdicts.
        if (way == QLatin1String("escape") || way == QLatin1String("stop"))
            QVERIFY(o.d->isVisible());
        if (way == QLatin1String("unplug")) {
            // Panel 4 of the window reports the lost connection.
            QTRY_COMPARE(o.f.panel(4), QStringLiteral("Disconnected"));
            QVERIFY(!o.check().hasNode());
            QVERIFY(!o.f.firmware->effectTestRunning());
        }
        // After 300 ms the event count must be unchanged, so no timer or queued step uploads
        // anything once the run has been stopped.
        QTest::qWait(300);
        QCOMPARE(o.f.firmware->effectEvents().size(), events.size());  // nothing plays later
    }

    // The node follows the base: let go while it is away (no stale node is kept), found again
    // for the base then connected, and the dialog shows which.
    void theNodeFollowsTheBase_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("unplugged and plugged in again") << "replug";
        QTest::newRow("another base plugged in") << "other";
        QTest::newRow("suspend and resume") << "suspend";
        // Seen by one pass only: the link takes the other base into use without going down
        // first, and the node of the one that went away must not stay.
        QTest::newRow("another base, within one pass") << "swap";
    }
    void theNodeFollowsTheBase() {
        QFETCH(QString, way);
        OpenDialog o;
        QVERIFY(o.ok);
        QVERIFY(o.check().hasNode());
        QVERIFY(o.f.firmware->effectTestRunning());
        // The node label from before is expected to read the same once the node is found again.
        const QString shown = o.d->lblNode->text();
        // For "other" and "swap", the checks below target a fresh simulated base; for "replug" and
        // "suspend" they target the same object.
        auto base = o.f.firmware;
        const bool swap = way == QLatin1String("swap");
        if (way == QLatin1String("other") || swap) {
            base = std::make_shared<WheelBaseFirmware>();
            base->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
        }
        if (swap) {
            // With notifications off, the unplug and the new plug are seen only by the explicit
            // runPass, both within that single pass.
            o.f.sim->setNotifications(false);
            o.f.sim->unplug(o.f.wheelPath);
            o.f.sim->plugWheelBase(base);
            o.f.w().link->runPass();
        } else {
            if (way == QLatin1String("suspend"))
                QCOMPARE(o.f.w().power->WMPOWERBROADCAST(PowerEvent::Suspend), 0);
            else
                o.f.sim->unplug(o.f.wheelPath);
            // Both the suspend and the unplug must bring the link down before the node is checked.
            QTRY_VERIFY(!o.f.w().link->isUp());
            QVERIFY(!o.check().hasNode());
            QVERIFY(!o.f.firmware->effectTestRunning());
            // While there is no node, the label shows the check's reason in place of a node name.
            QCOMPARE(o.d->lblNode->text(), o.check().nodeProblem());
            QVERIFY(!o.d->btnCheckAll->isEnabled());
            if (way == QLatin1String("suspend"))
                QCOMPARE(o.f.w().power->WMPOWERBROADCAST(PowerEvent::ResumeSuspend), 0);
            else
                o.f.sim->plugWheelBase(base);
        }
        // Reconnecting is given up to 10 s, longer than the play waits.
        QTRY_VERIFY_WITH_TIMEOUT(o.f.w().link->isUp() && o.check().hasNode(), 10000);
        QVERIFY(base->effectTestRunning());
        QCOMPARE(o.d->lblNode->text(), shown);
        // What plays now reaches the base that is there, and only it.
        QVERIFY(o.f.waitConnectedAndSettled());
        // Counted on the first base, so that when a new base is in use, nothing reaching the old
        // one can be detected.
        const qsizetype before = o.f.firmware->effectEvents().size();
        QVERIFY(o.playing(EffectKind::Constant));
        QTRY_VERIFY_WITH_TIMEOUT(!o.check().running(), 5000);
        QCOMPARE(o.check().result(EffectKind::Constant)->figures.verdict, Verdict::Reached);
        const QList<Event> events = base->effectEvents();
        QVERIFY(!events.isEmpty());
        // The run on the base that is there ends with an erase.
        QCOMPARE(events.back().kind, Event::Erase);
        // Only when the base was replaced; otherwise both names refer to one firmware object.
        if (base != o.f.firmware) {
            QCOMPARE(o.f.firmware->effectEvents().size(), before);
            QVERIFY(!o.f.firmware->effectTestRunning());
        }
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestFfbDialog)
#include "tst_ffbdialog.moc"
