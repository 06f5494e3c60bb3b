// Faults on demand of the simulated base: its answers delayed in order, silenced and given
// again, and its plug pulled and put back with the same firmware at a new node.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "SimTestSupport.h"
#include "SimulatedHidBackend.h"
#include "SimulationControls.h"
#include "WheelBaseDescriptor.h"

using namespace karvo;
using namespace karvo::simtest;

namespace {
// Sends one firmware-version read request; the tests find which request an answer belongs to by
// the request ID at byte 2 of the answer report.
void askFirmwareVersion(WheelBaseFirmware& firmware) {
    send(firmware, readRequestPacket(11, 0, 255, RequestId::Firmware));
}
// Counts only the scanned devices with the wheel base's vendor ID, so other simulated devices in
// the scan do not change the count.
int wheelBases(SimulatedHidBackend& backend) {
    int count = 0;
    for (const HidDeviceInfo& info : backend.scan())
        count += info.vendorId == kWheelBaseVendorId ? 1 : 0;
    return count;
}
}  // namespace

class TestSimulationControls : public QObject {
    Q_OBJECT
private slots:
    // The baseline: with no delay set, the answer is already queued right after the request, so no
    // wait is needed.
    void fixtureAnswersAtOnce() {
        WheelBaseFirmware firmware;
        askFirmwareVersion(firmware);
        QVERIFY(takeQueued(firmware).has_value());
    }

    void delayedAnswersComeLateAndInOrder() {
        WheelBaseFirmware firmware;
        // From here on each answer is held back for 150 ms. The two reads below wait up to 2000 ms
        // each and must return the Firmware answer before the Joystick one, in the order the
        // requests were sent.
        firmware.setAnswerDelay(150);
        QElapsedTimer clock;
        clock.start();
        askFirmwareVersion(firmware);
        send(firmware, readRequestPacket(11, 1, 1, RequestId::Joystick));
        QVERIFY(!takeQueued(firmware).has_value());  // not yet
        const auto first = firmware.takeInputReport(2000);
        QVERIFY(first.has_value());
        QVERIFY(clock.elapsed() >= 150);
        QCOMPARE(static_cast<quint8>(first->at(2)), RequestId::Firmware);
        const auto second = firmware.takeInputReport(2000);
        QVERIFY(second.has_value());
        QCOMPARE(static_cast<quint8>(second->at(2)), RequestId::Joystick);
        // A delay of 0 makes the base answer at once again.
        firmware.setAnswerDelay(0);
        askFirmwareVersion(firmware);
        QVERIFY(takeQueued(firmware).has_value());
    }

    void aSilentBaseTakesRequestsAndAnswersNothing() {
        WheelBaseFirmware firmware;
        firmware.setAnswering(false);
        askFirmwareVersion(firmware);
        // The 50 ms wait returns nothing, yet the request was still taken in and recorded as one
        // received report.
        QVERIFY(!firmware.takeInputReport(50).has_value());
        QCOMPARE(firmware.receivedReports().size(), 1);
        firmware.setAnswering(true);
        askFirmwareVersion(firmware);
        QVERIFY(takeQueued(firmware).has_value());
    }

    void unplugAndPlugKeepTheFirmware() {
        SimulatedHidBackend backend;
        auto firmware = std::make_shared<WheelBaseFirmware>();
        const QString first = backend.plugWheelBase(firmware);
        SimulationControls controls(backend);
        QSignalSpy changed(&controls, &SimulationControls::changed);
        QVERIFY(controls.isPlugged());
        controls.unplug();
        QVERIFY(!controls.isPlugged());
        QCOMPARE(wheelBases(backend), 0);
        controls.setAnswerDelay(1500);  // reaches the firmware while unplugged
        QCOMPARE(firmware->answerDelay(), 1500);
        controls.plug();
        QVERIFY(controls.isPlugged());
        QCOMPARE(wheelBases(backend), 1);
        // The base comes back under a new path, but the backend maps that path to the same shared
        // firmware object.
        const QString again = backend.scan().constFirst().path;
        QVERIFY(again != first);
        QCOMPARE(backend.firmware(again), firmware);
        controls.setAnswering(false);
        QVERIFY(!firmware->isAnswering());
        // Four signals for four control calls after the spy was made: unplug, delay, plug and
        // answering.
        QCOMPARE(changed.size(), 4);
        controls.plug();  // already in: nothing happens
        QCOMPARE(wheelBases(backend), 1);
    }
};

// Runs the tests with an event loop but no GUI, which QSignalSpy and the timed waits rely on.
QTEST_GUILESS_MAIN(TestSimulationControls)
#include "tst_simulationcontrols.moc"
