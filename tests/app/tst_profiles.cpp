// Profile load, save, the tracker that re-applies a loaded profile, and the remembered profile.

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "AppFixture.h"
#include "FirmwareRecords.h"
#include "ProfileOutcome.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// Hands a report to the window as though it came from the device: no device handle is given, the
// 65 is passed through unchanged, and the length is narrowed to 16 bits.
void deliver(TMainForm& w, const QByteArray& data) {
    w.reports->HIDCtlDeviceData(nullptr, 65, reinterpret_cast<const quint8*>(data.constData()),
                                static_cast<quint16>(data.size()));
}

// Builds the answer the window waits for after a read request: a type byte, the request number,
// then a payload. The type is 3 for 227, 5 for 228 and 4 for anything else, so answerFor(229)
// gives 4, 229 and 47 zero bytes, 49 bytes in all. 227 instead carries a full encoded record of
// TWheelBaseConfig::kSize bytes.
QByteArray answerFor(quint8 requestId) {
    const quint8 type = requestId == 227 ? 3 : requestId == 228 ? 5 : 4;
    QByteArray bytes;
    bytes.append(static_cast<char>(type));
    bytes.append(static_cast<char>(requestId));
    if (requestId == 227) {
        // A wheel base record the "Apply" that follows may send: every field inside its range.
        const auto record = encode(defaultWheelBaseConfig());
        bytes.append(reinterpret_cast<const char*>(record.data()), TWheelBaseConfig::kSize);
    } else {
        // Zeros are enough here, since the assertions only follow which requests were answered.
        bytes.append(QByteArray(47, '\0'));
    }
    return bytes;
}

// Identifiers of the configuration writes and commands in the order the base received them.
QStringList commandsReceived(const WheelBaseFirmware& firmware) {
    QStringList names;
    for (const QByteArray& r : firmware.receivedReports()) {
        // Each received report is read by position: byte 2 is the slot, byte 3 the command, byte 4
        // the type and, for reads, byte 5 the request number. A report with slot 8, command 0 and
        // byte 5 equal to 227 becomes read227-8. A command outside 0 to 3 adds nothing.
        const auto command = static_cast<quint8>(r[3]);
        const auto type = static_cast<quint8>(r[4]);
        const QString slot = QString::number(static_cast<quint8>(r[2]));
        // Writes are told apart by their type byte, and types 3 and 5 get names of their own, so
        // wheel base and user effect writes can be counted separately.
        if (command == 1)
            names << (type == 3 ? "wheelbase-" : type == 5 ? "usereffect-" : "write-") + slot;
        if (command == 2)
            names << "Load-" + slot;
        if (command == 3)
            names << "Save-" + slot;
        if (command == 0)
            names << "read" + QString::number(static_cast<quint8>(r[5])) + "-" + slot;
    }
    return names;
}

}  // namespace

class TestProfiles : public QObject {
    Q_OBJECT

private slots:
    // With index 2 selected, the load goes to slot 8 as one Load and three reads. The index is
    // stored under [Profiles] at once, and all four tracker flags are raised so the answers can be
    // followed.
    void loadSendsFourPacketsAndStartsFollowing() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        // Drops what the connection itself sent, so only the load's packets are compared.
        f.firmware->clearReceived();
        f.w().setSelectedProfileIndex(2);
        f.w().ui.basePage->btnLoadProfile->click();
        QCOMPARE(commandsReceived(*f.firmware),
                 (QStringList{"Load-8", "read227-8", "read228-8", "read229-8"}));
        QVERIFY(f.settingsFile().contains("[Profiles]\r\nActiveProfile=2\r\n"));
        for (const char* name : {"WheelBase", "UserEffect", "Telemetry", "Loading"})
            QCOMPARE(f.w().profiles->ProfileLoading.value(name), QStringLiteral("1"));
    }

    // Runs all six orders of the three answers. next_permutation, starting from the sorted array,
    // visits each order once and returns false after the last. The wheel base write must appear
    // with the third answer, whichever request that is, and not before it.
    void applyIsPressedOnceAfterTheThirdAnswerInAnyOrder() {
        std::array<quint8, 3> order{227, 228, 229};
        do {
            AppFixture f;
            QVERIFY(f.waitConnectedAndSettled());
            f.w().setSelectedProfileIndex(2);
            f.w().ui.basePage->btnLoadProfile->click();
            // Cleared after the click, so the Load and the reads are gone and the "-8" filter
            // below sees only the writes that the answers cause.
            f.firmware->clearReceived();
            for (size_t i = 0; i < order.size(); ++i) {
                deliver(f.w(), answerFor(order[i]));
                const QStringList writes = commandsReceived(*f.firmware).filter("-8");
                const bool last = i == order.size() - 1;
                QCOMPARE(writes.contains("wheelbase-8"), last);
            }
            // There is exactly one apply, with no second write of either record, and the Loading
            // flag drops back to 0.
            QCOMPARE(commandsReceived(*f.firmware).filter("wheelbase-").size(), 1);
            QCOMPARE(commandsReceived(*f.firmware).filter("usereffect-").size(), 1);
            QCOMPARE(f.w().profiles->ProfileLoading.value("Loading"), QStringLiteral("0"));
        } while (std::next_permutation(order.begin(), order.end()));
    }

    void otherAcknowledgementsWhileFollowingChangeNothing() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().ui.basePage->btnLoadProfile->click();
        f.firmware->clearReceived();
        // Request 224 is put in the request queue before its report is delivered, so that report
        // arrives as an unrelated acknowledgement while the tracker is following.
        f.w().channel->RequestQ.setValue("224", "1");
        deliver(f.w(), QByteArray::fromHex("00E001020007"));
        deliver(f.w(), answerFor(227));
        deliver(f.w(), answerFor(227));  // the second is dropped: 227 is done
        // Only the 227 answer clears its flag. With 228 and 229 still outstanding, Loading stays 1
        // and no wheel base record is written.
        QCOMPARE(f.w().profiles->ProfileLoading.value("WheelBase"), QStringLiteral("0"));
        QCOMPARE(f.w().profiles->ProfileLoading.value("UserEffect"), QStringLiteral("1"));
        QCOMPARE(f.w().profiles->ProfileLoading.value("Loading"), QStringLiteral("1"));
        QVERIFY(commandsReceived(*f.firmware).filter("wheelbase-").isEmpty());
    }

    // The apply started by the third answer fails on the unparsable peak gain. The error reaches
    // the status panel and, once, the log, while following goes on with Loading still 1 and
    // nothing written.
    void aFailingTrackerApplyIsRetriedByTheNextAcknowledgement() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().ui.basePage->btnLoadProfile->click();
        f.firmware->clearReceived();
        deliver(f.w(), answerFor(227));
        deliver(f.w(), answerFor(228));
        f.w().ui.basePage->edtPeakGain->setText("x");
        deliver(f.w(), answerFor(229));
        QVERIFY(f.panel(0).endsWith("] 'x' is not a valid floating point value"));
        QCOMPARE(f.logLines()
                     .filter("] Profile 1 was not loaded: 'x' is not a valid floating "
                             "point value")
                     .size(),
                 1);
        QCOMPARE(f.w().profiles->ProfileLoading.value("Loading"), QStringLiteral("1"));
        QVERIFY(commandsReceived(*f.firmware).filter("wheelbase-").isEmpty());
        // With the field fixed, the next acknowledgement retries the apply: one wheel base write,
        // Loading back to 0, and the status line reports the load.
        f.w().ui.basePage->edtPeakGain->setText("0");
        f.w().channel->RequestQ.setValue("224", "1");
        deliver(f.w(), QByteArray::fromHex("00E001020007"));
        QCOMPARE(commandsReceived(*f.firmware).filter("wheelbase-").size(), 1);
        QCOMPARE(f.w().profiles->ProfileLoading.value("Loading"), QStringLiteral("0"));
        QVERIFY(f.panel(0).endsWith("] Profile 1 loaded."));
    }

    // Each row gives a zero-based index that the words show one higher, so index 1 reads Profile
    // 2. A failure text gets a closing full stop, so Device not ready ends the sentence as "Device
    // not ready.", and an empty failure column makes a success.
    void profileWords_data() {
        QTest::addColumn<int>("command");  // 0 load, 1 save
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("words");
        QTest::newRow("loaded") << 0 << 1 << ""
                                << "Profile 2 loaded.";
        QTest::newRow("saved") << 1 << 4 << ""
                               << "Profile 5 saved on the wheel base.";
        QTest::newRow("not loaded") << 0 << 0 << "Device not ready"
                                    << "Profile 1 was not loaded: Device not ready.";
        // profileAnswerFailure turns the base's status 2 into words, and the expected sentence
        // carries the status number itself.
        QTest::newRow("not saved")
            << 1 << 2 << profileAnswerFailure(2).english()
            << "Profile 3 was not saved: the wheel base refused it (status 2).";
    }
    void profileWords() {
        QFETCH(int, command);
        QFETCH(int, index);
        QFETCH(QString, failure);
        QFETCH(QString, words);
        const auto which =
            command == 0 ? ProfileOutcome::Command::Load : ProfileOutcome::Command::Save;
        const ProfileOutcome outcome =
            failure.isEmpty() ? ProfileOutcome::done(which, index)
                              : ProfileOutcome::failed(which, index, LogText::fromSource(failure));
        QCOMPARE(outcome.text().english(), words);
        // A status of 0 gives an empty failure text.
        QVERIFY(profileAnswerFailure(0).isEmpty());
    }

    // After the packets' own lines, the end of a load or a save is said in words on the status
    // line, in the log view and in application.log.
    void loadAndSaveEndInWords() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        // Index 2 is shown as Profile 3. The words must reach the panel, appear once in the log
        // view, and be written to application.log with a CRLF ending.
        f.w().setSelectedProfileIndex(2);
        f.w().ui.basePage->btnLoadProfile->click();
        QTRY_VERIFY2(f.panel(0).endsWith("] Profile 3 loaded."), qPrintable(f.panel(0)));
        QCOMPARE(f.logLines().filter("] Profile 3 loaded.").size(), 1);
        QVERIFY(f.fileInCwd("application.log").contains("] Profile 3 loaded.\r\n"));
        // The protocol lines stay.
        QVERIFY(!f.logLines().filter("[Wheelbase]Data successfully sent").isEmpty());

        // Index 4 is saved as Profile 5 on the base.
        f.w().setSelectedProfileIndex(4);
        f.w().ui.basePage->btnSaveProfile->click();
        QTRY_VERIFY2(f.panel(0).endsWith("] Profile 5 saved on the wheel base."),
                     qPrintable(f.panel(0)));
        QVERIFY(
            f.fileInCwd("application.log").contains("] Profile 5 saved on the wheel base.\r\n"));
        // The hardware slot's save is not a profile's.
        f.w().ui.hardwarePage->btnHardwareSave->click();
        // Waits until the base has acknowledged the hardware save too, then checks that the only
        // log line containing "saved" is the profile's.
        QTRY_VERIFY(f.firmware->acknowledgements().count(254) >= 4);
        QCOMPARE(f.logLines().filter("saved").size(), 1);
    }

    void aRefusedLoadOrSaveSaysWhy() {
        // A base that cannot keep its flash refuses a save with a status of its own.
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        // A regular temporary file used as a folder. The state path beneath it cannot be created,
        // so the base cannot keep its flash and refuses the save.
        QTemporaryFile notAFolder;
        QVERIFY(notAFolder.open());
        // The firmware is built here so it gets that state file before it is plugged in, with
        // streaming turned off.
        auto firmware = std::make_shared<WheelBaseFirmware>();
        firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
        firmware->setStateFile(notAFolder.fileName() + "/wheel.state");
        f.firmware = firmware;
        f.sim->plugWheelBase(firmware);
        QVERIFY(f.waitConnectedAndSettled());
        f.w().setSelectedProfileIndex(1);
        f.w().ui.basePage->btnSaveProfile->click();
        QTRY_VERIFY2(f.panel(0).contains("] Profile 2 was not saved: the wheel base refused it"),
                     qPrintable(f.panel(0)));

        // A refused load: its answer comes before the records; the load still ends once.
        f.w().ui.basePage->btnLoadProfile->click();
        // A hand-built refusal is delivered right after the click, before any record answer. The
        // load must still end once: Loading returns to 0 and no "loaded" line is logged.
        QByteArray refusal;
        for (const int byte : {144, 254, 2, 7, 1})
            refusal.append(static_cast<char>(byte));
        deliver(f.w(), refusal);
        QTRY_COMPARE(f.w().profiles->ProfileLoading.value("Loading"), QStringLiteral("0"));
        QVERIFY2(f.panel(0).endsWith("] Profile 2 was not loaded: the wheel base refused it "
                                     "(status 1)."),
                 qPrintable(f.panel(0)));
        QVERIFY(f.logLines().filter("Profile 2 loaded").isEmpty());
    }

    void aLoadStopsAtTheFirstRequestTheBaseWasNotReadyFor_data() {
        QTest::addColumn<QString>("readyLostAfter");  // status identifier; empty: before the load
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("load not sent") << "" << QStringList{};
        QTest::newRow("first read not sent") << "Load-8" << QStringList{"Load-8"};
        QTest::newRow("last read not sent")
            << "LoadUserEffect" << QStringList{"Load-8", "read227-8", "read228-8"};
    }
    void aLoadStopsAtTheFirstRequestTheBaseWasNotReadyFor() {
        QFETCH(QString, readyLostAfter);
        QFETCH(QStringList, sent);
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        // A short ready timeout, so a load waiting for readiness gives up quickly instead of
        // holding up the run.
        f.w().channel->setReadyTimeout(50);
        const QByteArray settingsBefore = f.settingsFile();
        // Snapshots taken before the load. A load stopped for readiness must leave both the
        // tracker and the settings file as they were.
        const QStringList trackerBefore = f.w().profiles->ProfileLoading.lines();
        QVERIFY(!trackerBefore.isEmpty());
        f.w().setSelectedProfileIndex(2);
        // In the empty row the link is not ready before anything is sent, so not even the Load
        // goes out.
        if (readyLostAfter.isEmpty())
            f.w().link->Ready = false;
        const QString sentText = "[" + readyLostAfter + "]Data successfully sent";
        QPlainTextEdit* log = f.w().ui.debugPage->sysLog;
        // Watches the log view and drops readiness as soon as its last line reports the named
        // packet as sent, so every request after it finds the base busy. With LoadUserEffect, the
        // Load and the first two reads go out and the third does not.
        QObject::connect(log, &QPlainTextEdit::textChanged, log, [&] {
            if (!readyLostAfter.isEmpty() && log->document()->lastBlock().text().contains(sentText))
                f.w().link->Ready = false;  // the base goes busy right after that packet
        });
        f.w().ui.basePage->btnLoadProfile->click();
        QCOMPARE(commandsReceived(*f.firmware), sent);
        QVERIFY2(f.panel(0).endsWith("] Profile 3 was not loaded: Device not ready."),
                 qPrintable(f.panel(0)));
        QCOMPARE(f.w().profiles->ProfileLoading.lines(), trackerBefore);
        QCOMPARE(f.settingsFile(), settingsBefore);
    }

    // Index 4 means slot 10. The two records are written first, then the Save is sent, and only
    // after that is index 4 remembered.
    void saveAppliesThenSavesThenRemembers() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        f.w().setSelectedProfileIndex(4);
        f.w().ui.basePage->btnSaveProfile->click();
        QCOMPARE(commandsReceived(*f.firmware),
                 (QStringList{"wheelbase-10", "usereffect-10", "Save-10"}));
        QVERIFY(f.settingsFile().contains("ActiveProfile=4\r\n"));
    }

    void aFailingApplyStopsTheSave() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        const QByteArray settingsBefore = f.settingsFile();
        f.w().setSelectedProfileIndex(3);
        // An unparsable Q factor makes the apply fail before any packet goes out. So no Save
        // follows, nothing is remembered, and one message box reports the failure.
        f.w().ui.basePage->edtQFactor->setText("1.2.3");
        f.w().ui.basePage->btnSaveProfile->click();
        QVERIFY(commandsReceived(*f.firmware).isEmpty());
        QCOMPARE(f.settingsFile(), settingsBefore);
        QCOMPARE(f.boxes.size(), 1);
    }

    void hardwareSaveSendsSave11Only() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        const QByteArray settingsBefore = f.settingsFile();
        // Slot 11 is saved with no record writes, and the remembered profile is left alone.
        f.w().ui.hardwarePage->btnHardwareSave->click();
        QCOMPARE(commandsReceived(*f.firmware), QStringList{"Save-11"});
        QCOMPARE(f.settingsFile(), settingsBefore);
    }

    // The stored ActiveProfile picks both the selection and the slot loaded at start. 1 selects
    // index 1 and slot 7, nothing stored gives 0 and slot 6, and 9 is out of range, leaving no
    // selection (-1) and slot 5. In each row the slot is the index plus 6.
    void startupLoad_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("slot");
        QTest::newRow("profile 2 stored")
            << QByteArray("[Profiles]\r\nActiveProfile=1\r\n\r\n") << 1 << "7";
        QTest::newRow("nothing stored") << QByteArray() << 0 << "6";
        QTest::newRow("out of range")
            << QByteArray("[Profiles]\r\nActiveProfile=9\r\n\r\n") << -1 << "5";
    }
    void startupLoad() {
        QFETCH(QByteArray, settings);
        QFETCH(int, selected);
        QFETCH(QString, slot);
        AppFixture f({.plugWheelBase = true, .notifications = true, .settings = settings});
        QTRY_COMPARE(f.panel(4), QStringLiteral("Connected"));
        QCOMPARE(f.w().selectedProfileIndex(), selected);
        QVERIFY(!f.logLines().filter("] Applying profile configuration").isEmpty());
        // The load follows the firmware request once that has been answered.
        QTRY_VERIFY(commandsReceived(*f.firmware).size() >= 5);
        const QStringList commands = commandsReceived(*f.firmware);
        // The first five commands must be the read224 on slot 11, followed by the load's four
        // packets on the selected slot.
        QCOMPARE(commands.mid(0, 5), (QStringList{"read224-11", "Load-" + slot, "read227-" + slot,
                                                  "read228-" + slot, "read229-" + slot}));
        // A later reconnection loads nothing.
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        // Unplugs and replugs the same firmware. Once request 224 has been answered again, no Load
        // may have been sent.
        f.sim->unplug(f.wheelPath);
        QTRY_COMPARE(f.panel(4), QStringLiteral("Disconnected"));
        f.sim->plugWheelBase(f.firmware);
        // Two connection lines: one from the start and one from this reconnection.
        QTRY_COMPARE(f.logLines().filter("Device found and connected.").size(), 2);
        QTRY_VERIFY(f.firmware->acknowledgements().contains(224));
        QVERIFY(commandsReceived(*f.firmware).filter("Load-").isEmpty());
    }

    void closingStoresTheProfileExitDoesNot() {
        {
            AppFixture f;
            QVERIFY(f.waitConnectedAndSettled());
            // The settings file is removed first, so only what closing writes is seen.
            QFile::remove(f.settingsPath);
            f.w().setSelectedProfileIndex(3);
            f.w().close();
            QVERIFY(f.settingsFile().contains("ActiveProfile=3"));
            // Closing the window also sets the reports' Closing flag.
            QVERIFY(f.w().reports->Closing);
        }
        {
            AppFixture f;
            QVERIFY(f.waitConnectedAndSettled());
            QFile::remove(f.settingsPath);
            f.w().setSelectedProfileIndex(3);
            // After E1Click, closing stores no ActiveProfile at all.
            f.w().E1Click();
            f.w().close();
            QVERIFY(!f.settingsFile().contains("ActiveProfile"));
        }
    }

    void savedProfilesSurviveARestart() {
        // One state file is shared in turn by two firmware instances, holding the base's flash
        // across the restart.
        QTemporaryDir state;
        const QString stateFile = state.filePath("wheel.state");
        {
            AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
            auto firmware = std::make_shared<WheelBaseFirmware>();
            firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
            firmware->setStateFile(stateFile);
            f.firmware = firmware;
            f.sim->plugWheelBase(firmware);
            QVERIFY(f.waitConnectedAndSettled());
            f.w().setSelectedProfileIndex(1);
            f.w().ui.basePage->sMaxAngle->setValue(777);
            f.w().ui.basePage->btnSaveProfile->click();
            // Waits for the save's acknowledgement before the fixture ends, so the profile is in
            // the state file.
            QTRY_VERIFY(firmware->acknowledgements().contains(254));
        }
        // The restarted program remembers index 1, so the startup load reads the saved profile
        // back and the slider shows 777.
        AppFixture f({.plugWheelBase = false,
                      .notifications = true,
                      .settings = "[Profiles]\r\nActiveProfile=1\r\n\r\n"});
        auto firmware = std::make_shared<WheelBaseFirmware>();
        firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
        firmware->setStateFile(stateFile);
        f.firmware = firmware;
        f.sim->plugWheelBase(firmware);
        QVERIFY(f.waitConnectedAndSettled());
        QCOMPARE(f.w().ui.basePage->sMaxAngle->value(), 777);
    }
};

QTEST_MAIN(TestProfiles)
#include "tst_profiles.moc"
