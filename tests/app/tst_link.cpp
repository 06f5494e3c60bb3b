// Finding the wheel base, keeping the link state consistent and finding it again.

#include "AppFixture.h"
#include "Translations.h"
#include "WheelService.h"

using namespace karvo;
using namespace karvo::test;

// Each slot builds its own AppFixture, drives the simulated bus through f.sim and then checks the
// window's link state, using one of the two helpers below.
class TestLink : public QObject {
    Q_OBJECT

private:
    // True only when the status panel's "Connected" text, link->Ready and a non-null CurrentDevice
    // all agree. For example, "Disconnected" with Ready false and no device passes, while Ready
    // true with a null device fails. It compares a shown text, so it holds only while the window
    // is in English.
    static bool consistent(AppFixture& f) {
        const bool up = f.panel(4) == QLatin1String("Connected");
        return up == f.w().link->Ready && up == (f.w().link->CurrentDevice != nullptr);
    }

    // The same three-way agreement, but it takes the connected state from the model instead of the
    // panel text, so it still holds when the window is translated.
    static bool consistentWithModel(AppFixture& f) {
        const bool up = f.w().model->isConnected();
        return up == f.w().link->Ready && up == (f.w().link->CurrentDevice != nullptr);
    }

private slots:
    // The default fixture plugs a wheel base, so the link must settle with exactly one connect
    // line in the log and a device opened for reading and writing.
    void fixtureWorks() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        QVERIFY(f.logLines().filter(QStringLiteral("] Device found and connected.")).size() == 1);
        QVERIFY(consistent(f));
        QVERIFY(f.w().link->CurrentDevice->readWriteAccess());
    }

    void noWheelBaseMeansDisconnectedAndTheWatchdogKeepsLooking() {
        AppFixture f({.plugWheelBase = false, .notifications = false, .settings = {}});
        // A device that is not a wheel base is present, and the link must still stay down.
        f.sim->plugDevice(0x046d, QStringLiteral("Some Mouse"));
        QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
        QVERIFY(!f.w().link->Ready);
        QVERIFY(consistent(f));
        // Without notifications only the watchdog can find a base plugged in later.
        auto firmware = std::make_shared<WheelBaseFirmware>();
        f.sim->plugWheelBase(firmware);
        // With notifications off, plugging the base changes nothing by itself; only advancing
        // DevMon by 1000 ms runs the pass that finds it.
        QCOMPARE(f.panel(4), QStringLiteral("Disconnected"));
        f.w().DevMon->advance(1000);
        QCOMPARE(f.panel(4), QStringLiteral("Connected"));
        QVERIFY(consistent(f));
    }

    void unplugAndReplug() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        // With notifications on, the unplug and the replug are both seen without any watchdog
        // tick; QTRY lets the event loop deliver them.
        f.sim->unplug(f.wheelPath);
        QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
        QVERIFY(consistent(f));
        auto firmware = std::make_shared<WheelBaseFirmware>();
        f.sim->plugWheelBase(firmware);
        QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
        QVERIFY(consistent(f));
        // The firmware of the re-plugged base is asked for its version again.
        QTRY_VERIFY(firmware->acknowledgements().contains(224));
    }

    // Nothing decides by a shown text: with the window in German the watchdog finds the base
    // again, the link state follows it and an operation runs, while the log file stays English.
    void theLinkFollowsTheBaseWhateverTheLanguage() {
        // The language is switched before the fixture exists, so the window is built in German.
        // The local struct's destructor restores English when the slot ends, even after a failed
        // QVERIFY returns early, which keeps the English text checks in other slots valid.
        Translations::use(QStringLiteral("de"));
        struct English {
            ~English() { Translations::use(QStringLiteral("en")); }
        } restore;
        AppFixture f({.plugWheelBase = true, .notifications = false, .settings = {}});
        QVERIFY(f.waitConnectedAndSettled());
        // A non-English panel text shows that the translation took effect, and it is why
        // consistentWithModel is used from here on.
        QVERIFY(f.panel(4) != QLatin1String("Connected"));  // shown in German
        f.sim->unplug(f.wheelPath);
        QTRY_VERIFY(!f.w().model->isConnected());
        QVERIFY(consistentWithModel(f));
        auto firmware = std::make_shared<WheelBaseFirmware>();
        f.sim->plugWheelBase(firmware);
        f.w().DevMon->advance(1000);
        QTRY_VERIFY(f.w().model->isConnected());
        QVERIFY(consistentWithModel(f));
        std::optional<OperationResult> loaded;
        OperationRequest request;
        request.done = [&loaded](const OperationResult& result) { loaded = result; };
        // Loading with 2 must end with the model reporting 3 and the log naming Profile 3,
        // whatever the window language.
        f.w().service->load(2, std::move(request));
        QTRY_VERIFY(loaded.has_value());
        QVERIFY2(loaded->ok(), qPrintable(loaded->message));
        QTRY_COMPARE(f.w().model->activeProfile(), 3);
        // The log file holds two English connect lines, one for the first plug and one for the
        // replug, while the on-screen lines carry the German profile text.
        const QString file = QString::fromUtf8(f.fileInCwd(QStringLiteral("application.log")));
        QCOMPARE(file.count(QStringLiteral("Device found and connected.")), 2);
        QVERIFY(file.contains(QStringLiteral("Profile 3 loaded.")));
        QVERIFY(!f.logLines().filter(QStringLiteral("Profil 3 geladen")).isEmpty());
    }

    void unplugSeenOnlyThroughTheReaderWithoutNotifications() {
        AppFixture f({.plugWheelBase = true, .notifications = false, .settings = {}});
        QVERIFY(f.waitConnectedAndSettled());
        f.sim->unplug(f.wheelPath);
        // The reader's read fails, the device is marked departed and a pass follows.
        QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
        QVERIFY(consistent(f));
    }

    void otherDevicesBeforeAndAfterTheWheelBase_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("wheel base alone") << 0 << 0;
        QTest::newRow("one device after") << 0 << 1;
        QTest::newRow("one device before") << 1 << 0;
        QTest::newRow("around") << 2 << 3;
    }
    void otherDevicesBeforeAndAfterTheWheelBase() {
        QFETCH(int, before);
        QFETCH(int, after);
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        for (int i = 0; i < before; ++i)
            f.sim->plugDevice(0x1234, QStringLiteral("Keyboard"));
        // Assigning f.firmware and f.wheelPath makes waitConnectedAndSettled wait for this base;
        // streaming is off so only the connect sequence is exchanged.
        f.firmware = std::make_shared<WheelBaseFirmware>();
        f.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
        f.wheelPath = f.sim->plugWheelBase(f.firmware);
        for (int i = 0; i < after; ++i)
            f.sim->plugDevice(0x5678, QStringLiteral("Pedals"));
        QVERIFY(f.waitConnectedAndSettled());
        QVERIFY(consistent(f));
        // Watchdog ticks while connected change nothing.
        f.w().DevMon->advance(3000);
        QCOMPARE(f.panel(4), QStringLiteral("Connected"));
        QVERIFY(consistent(f));
    }

    void twoWheelBaseInterfacesKeepTheLastOne() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        auto first = std::make_shared<WheelBaseFirmware>();
        auto second = std::make_shared<WheelBaseFirmware>();
        first->setStreamRate(WheelBaseFirmware::StreamRate::Off);
        second->setStreamRate(WheelBaseFirmware::StreamRate::Off);
        // Both interfaces appear at once, as one device change.
        f.sim->setNotifications(false);
        f.sim->plugWheelBase(first);
        const QString secondPath = f.sim->plugWheelBase(second);
        f.sim->setNotifications(true);
        QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
        QCOMPARE(f.w().link->CurrentDevice->path(), secondPath);
        QVERIFY(consistent(f));
        QTRY_COMPARE(f.logLines().filter(QStringLiteral("Device found and connected.")).size(), 2);
    }

    // Another device coming or going leaves the held base as it is: not re-opened, nothing
    // logged, nothing asked of it again.
    void anotherDeviceLeavesTheHeldBaseAlone() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        // Baseline count of this acknowledgement, so a repeated request after the gamepad comes
        // and goes would show up as a higher count.
        const int firmwareRequests = static_cast<int>(f.firmware->acknowledgements().count(224));
        HidDevice* held = f.w().link->CurrentDevice;
        const QString gamepad = f.sim->plugDevice(0x1111, QStringLiteral("Gamepad"));
        // Waiting for two devices makes sure the gamepad was really seen before it is unplugged.
        QTRY_COMPARE(f.w().HIDCtl->deviceCount(), 2);
        f.sim->unplug(gamepad);
        f.w().DevMon->advance(3000);
        // A short wait lets any queued reaction to the unplug run before the unchanged state is
        // checked.
        QTest::qWait(50);
        QCOMPARE(f.w().link->CurrentDevice, held);
        QVERIFY(consistent(f));
        QCOMPARE(f.logLines().filter(QStringLiteral("Device found and connected.")).size(), 1);
        QCOMPARE(static_cast<int>(f.firmware->acknowledgements().count(224)), firmwareRequests);
        QCOMPARE(f.logLines().filter(QStringLiteral("Applying profile configuration")).size(), 1);
    }

    void deviceWithoutAccessIsConnectedButNotAccessible() {
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        auto firmware = std::make_shared<WheelBaseFirmware>();
        const QString path = f.sim->plugWheelBase(firmware);
        // With access denied, the base still counts as connected, but the log must point to the
        // rules file and name the product as not accessible.
        f.sim->setAccessDenied(path, true);
        QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
        QVERIFY(!f.w().link->CurrentDevice->readWriteAccess());
        QVERIFY(!f.logLines().filter(QStringLiteral("70-karvo-wheel.rules")).isEmpty());
        const QString product = f.w().link->CurrentDevice->productName();
        QVERIFY(!f.logLines().filter(product + QStringLiteral(" is not accessible")).isEmpty());
        // Calibrating without access must report a send failure in panel 0 and leave the firmware
        // without any received report.
        f.w().ui.basePage->btnCalibrate->click();
        QVERIFY(f.panel(0).endsWith(QStringLiteral("] [Calibrate]Failed to send data to device")));
        QVERIFY(firmware->receivedReports().isEmpty());
    }
};

QTEST_MAIN(TestLink)
#include "tst_link.moc"
