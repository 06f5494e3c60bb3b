// Command packets as the simulated wheel base receives them, and the status texts of sending.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "DecimalSpinEdit.h"
#include "RangeMark.h"

using namespace karvo;
using namespace karvo::test;

class TestTransmission : public QObject {
    Q_OBJECT

private slots:
    // The second byte of each packet is its length: 09 for nine-byte commands, and 39 and 24 for
    // the two hardware records. The status line names the last length, 36 (0x24). In these rows
    // the third byte follows the profile: 05 with none, 06 to 09 for indexes 0 to 3. The firmware,
    // hardware-save and hardware-page rows use 0B whatever the profile.
    void packetsOnTheWire_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");  // first 9 bytes of each report, in order
        QTest::addColumn<QString>("status");        // the last packet's line in the log
        QTest::addColumn<QString>("outcome");       // the status line's sentence after it, if any
        // When outcome is empty, panel 0 must end with the status line itself rather than with a
        // sentence.
        const QString calibrated = QStringLiteral("Calibration started on the wheel base.");
        QTest::newRow("calibrate, profile 1")
            << 0 << "calibrate" << QStringList{"14 09 06 06 00 00 00 00 00"}
            << "[Calibrate]Data successfully sent (9) bytes" << calibrated;
        QTest::newRow("centre, profile 3")
            << 2 << "centre" << QStringList{"14 09 08 05 00 00 00 00 00"}
            << "[Centerize]Data successfully sent (9) bytes"
            << "Centring started on the wheel base.";
        QTest::newRow("calibrate, no profile")
            << -1 << "calibrate" << QStringList{"14 09 05 06 00 00 00 00 00"}
            << "[Calibrate]Data successfully sent (9) bytes" << calibrated;
        QTest::newRow("firmware") << 0 << "firmware" << QStringList{"14 09 0B 00 00 E0 FF 00 00"}
                                  << "[Firmware]Data successfully sent (9) bytes"
                                  << "";
        QTest::newRow("hardware save")
            << 3 << "hardware save" << QStringList{"14 09 0B 03 00 FE FF 00 00"}
            << "[Save-11]Data successfully sent (9) bytes"
            << "";
        QTest::newRow("hardware page shown")
            << 0 << "hardware page"
            << QStringList{"14 09 0B 00 01 E1 01 00 00", "14 09 0B 00 02 E2 02 00 00"}
            << "[LoadMotor]Data successfully sent (9) bytes"
            << "";
        QTest::newRow("profile 2 load")
            << 1 << "load"
            << QStringList{"14 09 07 02 00 FE FF 00 00", "14 09 07 00 03 E3 00 00 00",
                           "14 09 07 00 05 E4 03 00 00", "14 09 07 00 04 E5 04 00 00"}
            << "[LoadTelemetry]Data successfully sent (9) bytes"
            << "";
        QTest::newRow("no profile load")
            << -1 << "load"
            << QStringList{"14 09 05 02 00 FE FF 00 00", "14 09 05 00 03 E3 00 00 00",
                           "14 09 05 00 05 E4 03 00 00", "14 09 05 00 04 E5 04 00 00"}
            << "[LoadTelemetry]Data successfully sent (9) bytes"
            << "";
        QTest::newRow("hardware apply, profile 4")
            << 3 << "hardware apply"
            << QStringList{"14 39 09 01 01 00 01 30 60", "14 24 09 01 02 00 02 1B 01"}
            << "[Motor]Data successfully sent (36) bytes"
            << "Hardware settings applied to the wheel base.";
    }
    // No waiting follows the action, so each row relies on its reports having reached the
    // simulated base before click() or RequestFirmware() returns.
    void packetsOnTheWire() {
        QFETCH(int, profile);
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        QFETCH(QString, status);
        QFETCH(QString, outcome);
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        f.w().setSelectedProfileIndex(profile);
        // This confirms the window accepted the index, including -1 for no profile.
        QCOMPARE(f.w().selectedProfileIndex(), profile);
        if (action == "calibrate")
            f.w().ui.basePage->btnCalibrate->click();
        if (action == "centre")
            f.w().ui.basePage->btnCenterize->click();
        if (action == "firmware")
            f.w().channel->RequestFirmware();
        if (action == "hardware save")
            f.w().ui.hardwarePage->btnHardwareSave->click();
        if (action == "hardware page")
            f.w().ui.pageControl->setCurrentWidget(f.w().ui.sTabSheet2);
        if (action == "load")
            f.w().ui.basePage->btnLoadProfile->click();
        if (action == "hardware apply")
            f.w().ui.hardwarePage->btnHardwareApply->click();

        const QList<QByteArray> received = f.firmware->receivedReports();
        QStringList got;
        for (const QByteArray& report : received) {
            // Every report fills the whole output report length, whatever its packet length.
            QCOMPARE(report.size(), WheelBaseFirmware::kOutputReportLength);
            got << hex(report, 9);
        }
        QCOMPARE(got, expected);
        QVERIFY(!f.logLines().filter("] " + status).isEmpty());
        QVERIFY2(f.panel(0).endsWith("] " + (outcome.isEmpty() ? status : outcome)),
                 qPrintable(f.panel(0)));
        // Every byte after the packet is zero.
        for (const QByteArray& report : received) {
            // The length byte marks where the packet ends; the check that follows requires only
            // zero bytes after it.
            const int length = static_cast<quint8>(report[1]);
            for (int i = length; i < report.size(); ++i)
                QCOMPARE(report[i], '\0');
        }
    }

    // Each read request marks its decimal ID pending in RequestQ: 224 (E0) for the firmware and
    // 254 (FE) for a hardware save. An ID never sent has no entry.
    void readRequestsMarkPending() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().channel->RequestFirmware();
        QCOMPARE(f.w().channel->RequestQ.value("224"), QStringLiteral("1"));
        f.w().profiles->btnHardwareSaveClick();
        QCOMPARE(f.w().channel->RequestQ.value("254"), QStringLiteral("1"));
        QCOMPARE(f.w().channel->RequestQ.value("100"), QString());
    }

    // Without a base nothing is sent, and each button says so in one sentence: nothing done.
    void nothingIsSentWithoutADeviceAndTheStatusLineSaysSo() {
        // Without a base, each button ends panel 0 with its own "Nothing …" sentence and leaves
        // the settings file unchanged. Reads started from code or by showing the hardware page
        // change neither the status line nor RequestQ.
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
        const QByteArray settingsBefore = f.settingsFile();
        const QList<std::pair<QPushButton*, QString>> buttons{
            {f.w().ui.basePage->btnCalibrate, "Nothing calibrated"},
            {f.w().ui.basePage->btnCenterize, "Nothing centred"},
            {f.w().ui.basePage->btnApply, "Nothing applied"},
            {f.w().ui.hardwarePage->btnHardwareApply, "Nothing applied"},
            {f.w().ui.hardwarePage->btnHardwareSave, "Nothing saved"},
            {f.w().ui.basePage->btnSaveProfile, "Nothing saved"},
            {f.w().ui.basePage->btnLoadProfile, "Nothing loaded"},
        };
        // A profile is selected so that buttons needing a slot have one.
        f.w().setSelectedProfileIndex(3);
        for (const auto& [button, nothing] : buttons) {
            button->click();
            QVERIFY2(f.panel(0).endsWith("] " + nothing + ": no wheel base is connected."),
                     qPrintable(f.panel(0)));
        }
        // The load stored nothing: the next start would apply a profile never loaded.
        QCOMPARE(f.settingsFile(), settingsBefore);
        const QString before = f.panel(0);
        f.w().channel->RequestFirmware();
        f.w().ui.pageControl->setCurrentWidget(f.w().ui.sTabSheet2);
        QCOMPARE(f.panel(0), before);
        QCOMPARE(f.w().channel->RequestQ.count(), 0);
        QVERIFY(f.boxes.isEmpty());
        // Only the acknowledgement reports the missing device, and still marks the request done.
        f.w().channel->SendAck(227);
        QVERIFY(f.panel(0).endsWith(QStringLiteral("] Failed to send data to device")));
        QCOMPARE(f.w().channel->RequestQ.value("227"), QStringLiteral("0"));
    }

    // With Ready false and a 50 ms timeout, RequestMotorConfig stops waiting and reports "Device
    // not ready". Nothing is sent, and 226 never gets an entry, so nothing waits for an answer.
    void aRequestGivesUpWhenTheDeviceIsNotReady() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        f.w().link->Ready = false;  // held but not ready
        f.w().channel->setReadyTimeout(50);
        f.w().channel->RequestMotorConfig();
        QVERIFY(f.panel(0).endsWith(QStringLiteral("] Device not ready")));
        QVERIFY(f.firmware->receivedReports().isEmpty());
        QCOMPARE(f.w().channel->RequestQ.value("226"), QString());
    }

    void theHardwarePageAsksEachTimeItIsShown() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        // Each pass shows the hardware page and then leaves it. Two passes should produce two
        // reads each of 225 and 226.
        for (int i = 0; i < 2; ++i) {
            f.w().ui.pageControl->setCurrentWidget(f.w().ui.sTabSheet2);
            f.w().ui.pageControl->setCurrentWidget(f.w().ui.basePage);
        }
        const auto requests = [&f] {
            int count = 0;
            for (const QByteArray& report : f.firmware->receivedReports())
                if (report[3] == 0 && (static_cast<quint8>(report[5]) == 225 ||
                                       static_cast<quint8>(report[5]) == 226))
                    ++count;
            return count;
        };
        // The second pair waits in the window's queue until the first has been answered.
        QTRY_COMPARE(requests(), 4);
    }

    void baseApplyWithAnInvalidNumberSendsNothing() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        // Text that is not a number blocks Apply before any packet is built. It yields exactly one
        // box with the message shown.
        f.w().ui.basePage->edtQFactor->setText(QStringLiteral("abc"));
        f.w().ui.basePage->btnApply->click();
        QVERIFY(f.firmware->receivedReports().isEmpty());
        QCOMPARE(f.boxes,
                 QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
    }

    // Values the motor may not take, typed or received, stop "Apply" before any packet: the
    // message names the field, the value and the range (a text ending in a bracket gets no full
    // stop in the box), and the control is marked.
    void applyOfValuesTheMotorMayNotTakeSendsNothing_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");  // typed into a number text, or a spin edit's value
        QTest::addColumn<QString>("message");
        const QString nan = QStringLiteral("nan");
        QTest::newRow("q factor 1e39") << "edtQFactor"
                                       << "1e39"
                                       << "wheelBase.qFactor: 1e39 is out of range (0.05 to 20)";
        QTest::newRow("q factor low") << "edtQFactor"
                                      << "0.01"
                                      << "wheelBase.qFactor: 0.01 is out of range (0.05 to 20)";
        QTest::newRow("peak gain high") << "edtPeakGain"
                                        << "-41"
                                        << "wheelBase.peakGain: -41 is out of range (-40 to 40)";
        QTest::newRow("Kp NaN") << "edtKp" << nan << "motor.Kp: NaN is out of range (0 to 1000)";
        QTest::newRow("Kp infinite") << "edtKp"
                                     << "inf"
                                     << "motor.Kp: Infinity is out of range (0 to 1000)";
        QTest::newRow("Ki 1e39") << "edtKi"
                                 << "1e39"
                                 << "motor.Ki: 1e+39 is out of range (0 to 1000)";
        QTest::newRow("Kd negative") << "edtKd"
                                     << "-0.5"
                                     << "motor.Kd: -0.5 is out of range (0 to 1000)";
        QTest::newRow("PPR 0") << "PPR"
                               << "0"
                               << "motor.PPR: 0 is out of range (1 to 1000000)";
        QTest::newRow("PPR high") << "PPR"
                                  << "1000001"
                                  << "motor.PPR: 1000001 is out of range (1 to 1000000)";
        QTest::newRow("sample time 0.5") << "edtSampleTime"
                                         << "0.5"
                                         << "motor.sampleTime: 0.5 is out of range (1 to 1000)";
        QTest::newRow("sample time high") << "edtSampleTime"
                                          << "1001"
                                          << "motor.sampleTime: 1001 is out of range (1 to 1000)";
        QTest::newRow("axis beyond 32 bits")
            << "xAxisMax"
            << "3000000000"
            << "joystick.xMax: 3000000000 is out of range (-2147483648 to 2147483647)";
    }
    void applyOfValuesTheMotorMayNotTakeSendsNothing() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        QWidget* widget = f.w().findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QPushButton* apply = nullptr;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(text);
            apply = f.w().ui.basePage->btnApply;
        } else {
            qobject_cast<DecimalSpinEdit*>(widget)->setValue(text.toDouble());
            apply = f.w().ui.hardwarePage->btnHardwareApply;
        }
        // The mark and the tool tip appear as soon as the value is entered, before Apply is
        // pressed. The tool tip holds the same message as the box.
        QVERIFY(RangeMark::isMarked(widget));
        QVERIFY2(widget->toolTip().contains(message), qPrintable(widget->toolTip()));
        apply->click();
        QVERIFY(f.firmware->receivedReports().isEmpty());
        QCOMPARE(f.boxes, QStringList{message});
    }

    // A value received from the base outside its range is shown as it is, marked, and not sent
    // back; once it is changed, "Apply" sends again.
    void receivedValueOutsideItsRangeIsShownAndHeldBack() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        HardwarePage& page = *f.w().ui.hardwarePage;
        // Starting from the firmware's own motor record keeps every other field valid, so only PPR
        // and pwmFreq are out of range.
        TMotorConfig motor = f.firmware->motorConfig();
        // 4294967295 is the largest 32-bit unsigned value and lies above PPR's upper limit of
        // 1000000. pwmFreq 12 has no list entry in 0 to 8, so no entry is selected.
        motor.PPR = 4294967295u;
        motor.pwmFreq = 12;
        page.showMotorConfig(motor);
        QCOMPARE(page.PPR->text(), QStringLiteral("4294967295"));
        QVERIFY(RangeMark::isMarked(page.PPR));
        QVERIFY(RangeMark::isMarked(page.pwmFreq));
        f.firmware->clearReceived();
        page.btnHardwareApply->click();
        QVERIFY(f.firmware->receivedReports().isEmpty());
        // Both controls are marked, yet the single box names only pwmFreq.
        QCOMPARE(f.boxes, QStringList{"motor.pwmFreq: no entry is selected (0 to 8)"});
        page.pwmFreq->setCurrentIndex(2);
        page.PPR->setValue(4096);
        QVERIFY(!RangeMark::isMarked(page.PPR));
        QVERIFY(!RangeMark::isMarked(page.pwmFreq));
        page.btnHardwareApply->click();
        // After both fields hold valid values, the marks clear and Apply sends both hardware
        // records without another box.
        QCOMPARE(f.firmware->receivedReports().size(), 2);
        QCOMPARE(f.boxes.size(), 1);

        TWheelBaseConfig wheelBase = f.firmware->wheelBaseConfig(6);
        wheelBase.qFactor = 50;
        f.w().ui.basePage->showWheelBaseConfig(wheelBase, QLocale());
        // The received qFactor is shown with four decimals in the default locale, and the box
        // message quotes that shown text, 50.0000.
        QCOMPARE(f.w().ui.basePage->edtQFactor->text(), QStringLiteral("50.0000"));
        QVERIFY(RangeMark::isMarked(f.w().ui.basePage->edtQFactor));
        f.firmware->clearReceived();
        f.w().ui.basePage->btnApply->click();
        QVERIFY(f.firmware->receivedReports().isEmpty());
        QCOMPARE(f.boxes.last(),
                 QStringLiteral("wheelBase.qFactor: 50.0000 is out of range (0.05 to 20)"));
    }

    void baseApplySendsBothRecordsToTheSelectedSlot() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        // Index 4 is shown to the user as "Profile 5" and written with third byte 0A.
        f.w().setSelectedProfileIndex(4);
        f.w().ui.basePage->sMaxAngle->setValue(900);
        f.w().ui.basePage->btnApply->click();
        const QList<QByteArray> received = f.firmware->receivedReports();
        QCOMPARE(received.size(), 2);
        // The two records are 0x38 (56) and 0x25 (37) bytes long. The status line names the last
        // one, the user effect of 37 bytes.
        QCOMPARE(hex(received[0], 8), QStringLiteral("14 38 0A 01 03 00 00 2F"));
        QCOMPARE(hex(received[1], 8), QStringLiteral("14 25 0A 01 05 00 03 1C"));
        QVERIFY(!f.logLines().filter("] [User effect]Data successfully sent (37) bytes").isEmpty());
        QVERIFY2(f.panel(0).endsWith(QStringLiteral("] Profile 5 applied to the wheel base.")),
                 qPrintable(f.panel(0)));
        // The firmware's slot 10 holds the sent angle, matching the third byte 0A, and no write
        // was rejected.
        QCOMPARE(f.firmware->wheelBaseConfig(10).steeringAngle, quint16{900});
        QCOMPARE(f.firmware->rejectedWrites(), 0);
    }
};

QTEST_MAIN(TestTransmission)
#include "tst_transmission.moc"
