// Incoming reports: request tracking, dispatch, acknowledgements, dumps and their failures.

#include <QComboBox>
#include <QLabel>

#include "AppFixture.h"
#include "WireTrace.h"

using namespace karvo;
using namespace karvo::test;

namespace {

// Builds an answer body as the handler reads it: a type byte, then the request ID byte, then the
// payload. For example, response(3, 227, rec) gives 03 E3 followed by the encoded record.
QByteArray response(quint8 type, quint8 id, QByteArray payload = {}) {
    QByteArray bytes;
    bytes.append(static_cast<char>(type));
    bytes.append(static_cast<char>(id));
    return bytes + payload;
}

// Hands the bytes straight to the report handler as if they had arrived under the given report ID,
// with no sending device. The size is narrowed to 16 bits, so every payload built here stays far
// below 65535 bytes.
void deliver(TMainForm& w, quint8 reportId, const QByteArray& data) {
    w.reports->HIDCtlDeviceData(nullptr, reportId,
                                reinterpret_cast<const quint8*>(data.constData()),
                                static_cast<quint16>(data.size()));
}

// Copies the byte image that encode() produces for a record into a QByteArray, so it can be
// appended after the two header bytes of response().
template <typename Record>
QByteArray bytesOf(const Record& record) {
    const auto image = encode(record);
    return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
}

}  // namespace

class TestReports : public QObject {
    Q_OBJECT

private slots:
    // Each RequestQ entry is keyed by the decimal request ID: "1" marks a request still pending,
    // "0" one already acknowledged, and an empty string means no entry is set at all. ID 255 is
    // processed without any entry, while ID 100 without an entry is dropped.
    void requestTracking_data() {
        QTest::addColumn<QString>("entry");  // RequestQ entry of the report's ID before it
        QTest::addColumn<int>("requestId");
        QTest::addColumn<bool>("processed");
        QTest::addColumn<QString>("entryAfter");
        QTest::newRow("pending") << "1" << 227 << true << "0";
        QTest::newRow("acknowledged already") << "0" << 227 << false << "0";
        QTest::newRow("never requested") << "" << 100 << false << "";
        QTest::newRow("unsolicited") << "" << 255 << true << "";
    }
    // Setting sMaxAngle to 180 before delivery makes the record's effect visible. The field reads
    // 720 only if the answer was applied and stays 180 if it was dropped.
    void requestTracking() {
        QFETCH(QString, entry);
        QFETCH(int, requestId);
        QFETCH(bool, processed);
        QFETCH(QString, entryAfter);
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        const QString name = QString::number(requestId);
        if (!entry.isEmpty())
            f.w().channel->RequestQ.setValue(name, entry);
        TWheelBaseConfig record;
        record.steeringAngle = 720;
        record.stopForce = 1234;
        f.w().ui.basePage->sMaxAngle->setValue(180);
        // Report ID 65 with type 3 carries a TWheelBaseConfig, which the base page shows in
        // sMaxAngle.
        deliver(f.w(), 65, response(3, static_cast<quint8>(requestId), bytesOf(record)));
        QCOMPARE(f.w().ui.basePage->sMaxAngle->value(), processed ? 720 : 180);
        QCOMPARE(f.w().channel->RequestQ.value(name), entryAfter);
        // ID 255 is applied but never acknowledged, so it needs no RequestQ entry and gets no
        // reply.
        const bool acked = processed && requestId != 255;
        QCOMPARE(f.firmware->receivedReports().size(), acked ? 1 : 0);
        if (acked)
            QCOMPARE(hex(f.firmware->receivedReports().first(), 9),
                     QStringLiteral("14 09 06 90 90 E3 90 00 00"));
    }

    // After the first answer the entry for 227 changes from "1" to "0". The second identical
    // answer is therefore dropped: the 300 set in between survives, and only one acknowledgement
    // goes out.
    void theSameAnswerTwiceIsHandledOnce() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        f.w().channel->RequestQ.setValue("227", "1");
        TWheelBaseConfig record;
        record.steeringAngle = 540;
        deliver(f.w(), 65, response(3, 227, bytesOf(record)));
        f.w().ui.basePage->sMaxAngle->setValue(300);
        deliver(f.w(), 65, response(3, 227, bytesOf(record)));
        QCOMPARE(f.w().ui.basePage->sMaxAngle->value(), 300);
        QCOMPARE(f.firmware->receivedReports().size(), 1);
    }

    // A type-0 answer to request 224 carries four version bytes, 0A 00 03 FF, which appear in
    // dotted decimal as 10.0.3.255. The version goes to panel 5, to the log once and to
    // application.log, with the line ending in CRLF.
    void firmwareVersionGoesToTheLogAndPanel5() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().channel->RequestQ.setValue("224", "1");
        deliver(f.w(), 65,
                QByteArray::fromHex("00E0"
                                    "0A0003FF"));
        QCOMPARE(f.panel(5), QStringLiteral("10.0.3.255"));
        QCOMPARE(f.logLines().filter(QStringLiteral("] FW Version: 10.0.3.255")).size(), 1);
        QVERIFY(f.fileInCwd("application.log").contains("] FW Version: 10.0.3.255\r\n"));
    }

    // Only the acknowledgements are checked here: type 4 with a five-byte payload and type 0x77
    // with none each get one. They arrive in the order the answers came, carrying E5 (229) and
    // then E4 (228).
    void unknownAndTelemetryTypesAreAcknowledgedOnly() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        f.w().channel->RequestQ.setValue("229", "1");
        deliver(f.w(), 65,
                QByteArray::fromHex("04E5"
                                    "0102030405"));
        f.w().channel->RequestQ.setValue("228", "1");
        deliver(f.w(), 65, QByteArray::fromHex("77E4"));
        QCOMPARE(f.firmware->receivedReports().size(), 2);
        QCOMPARE(hex(f.firmware->receivedReports()[0], 9),
                 QStringLiteral("14 09 06 90 90 E5 90 00 00"));
        QCOMPARE(hex(f.firmware->receivedReports()[1], 9),
                 QStringLiteral("14 09 06 90 90 E4 90 00 00"));
    }

    // Report ID 66 is not handled, so the pending entry stays "1". Once Closing is set, even ID 65
    // answers and ID 1 axis reports are ignored: no entry changes, nothing is acknowledged, and wX
    // keeps its 0.
    void otherReportIdsAndClosingAreIgnored() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.debugOnScreen();
        f.firmware->clearReceived();
        f.w().channel->RequestQ.setValue("227", "1");
        deliver(f.w(), 66, response(3, 227, QByteArray(47, '\x01')));
        QCOMPARE(f.w().channel->RequestQ.value("227"), QStringLiteral("1"));
        f.w().reports->Closing = true;
        deliver(f.w(), 65, response(3, 227, QByteArray(47, '\x01')));
        deliver(f.w(), 1, QByteArray::fromHex("00000000FFFFFFFF"));
        QCOMPARE(f.w().channel->RequestQ.value("227"), QStringLiteral("1"));
        QVERIFY(f.firmware->receivedReports().isEmpty());
        QCOMPARE(f.w().ui.debugPage->wX->text(), QStringLiteral("0"));
    }

    // The first four bytes (7F7F7F7F) are skipped. The rest is read as little-endian signed 32-bit
    // values: FFFFFFFF gives X = -1 and 02000000 gives Y = 2, while Z, which has no bytes, reads
    // as 0.
    void axesReportSkipsItsFirstFourBytes() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        deliver(f.w(), 1,
                QByteArray::fromHex("7F7F7F7F"
                                    "FFFFFFFF"
                                    "02000000"));
        // The debug page is shown only after delivery, so the values were kept while it was
        // hidden.
        f.debugOnScreen();
        QCOMPARE(f.w().ui.debugPage->wX->text(), QStringLiteral("-1"));
        QCOMPARE(f.w().ui.debugPage->wY->text(), QStringLiteral("2"));
        QCOMPARE(f.w().ui.debugPage->wZ->text(), QStringLiteral("0"));  // bytes not sent read as 0
    }

    // The three lengths are 0, 1 and 8 bytes. The 8-byte row holds type A0, ID FF, a 32-bit 5 and
    // the first two bytes of a 16-bit-or-wider 6.
    void shortReportsDecodeMissingBytesAsZero_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("type only") << QByteArray::fromHex("A0");
        QTest::newRow("half a record") << QByteArray::fromHex(
            "A0FF"
            "05000000"
            "0600");
    }
    void shortReportsDecodeMissingBytesAsZero() {
        QFETCH(QByteArray, data);
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        // A heap copy of exactly the received bytes: AddressSanitizer catches any read past it.
        std::unique_ptr<quint8[]> exact(new quint8[static_cast<size_t>(data.size()) + 0]);
        std::copy(data.begin(), data.end(), exact.get());
        f.debugOnScreen();
        f.w().reports->HIDCtlDeviceData(nullptr, 65, exact.get(),
                                        static_cast<quint16>(data.size()));
        // Only the 8-byte row has decoded fields to compare: cPos is 5 from 05000000, mPos is 6
        // from 0600, and dSpeed has no bytes and reads 0. The shorter rows only show that decoding
        // ends without reading past the buffer.
        if (data.size() == 8) {
            QCOMPARE(f.w().ui.debugPage->cPos->text(), QStringLiteral("5"));
            QCOMPARE(f.w().ui.debugPage->mPos->text(), QStringLiteral("6"));
            QCOMPARE(f.w().ui.debugPage->dSpeed->text(), QStringLiteral("0"));
        }
    }

    // With enableLogTofile ticked and no file chosen, dumps go to debug.log as one JSON object per
    // line, each ending in CRLF. Splitting on '\n' leaves the '\r' on each line and one empty
    // tail, so two dumps give three parts. The type-161 answer to ID 255 adds no line.
    void dumpsGoToTheDebugLogOnePerLine() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().ui.debugPage->enableLogTofile->setChecked(true);
        f.w().channel->RequestQ.setValue("228", "1");
        deliver(f.w(), 65, response(5, 228, bytesOf(TUserEffectConfig{})));
        f.w().channel->RequestQ.setValue("226", "1");
        TMotorConfig motor;
        motor.pwmMode = 1;
        motor.pwmFreq = 2;
        motor.zIndex = true;
        motor.PPR = 2400;
        motor.ctrlDirection = 1;
        motor.Kp = 1.5f;
        // Ki is a float, so 0.1f is written as its widened double value 0.100000001490116.
        motor.Ki = 0.1f;
        motor.sampleTime = 5;
        deliver(f.w(), 65, response(2, 226, bytesOf(motor)));
        deliver(f.w(), 65, response(161, 255, QByteArray::fromHex("0100FBFF")));  // never dumped
        const QList<QByteArray> lines = f.fileInCwd("debug.log").split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("{\"damperForce\":0,") && lines[0].endsWith("}\r"));
        QCOMPARE(lines[1],
                 QByteArray(
                     "{\"PPR\":2400,\"reverseEncoder\":false,\"sampleTime\":5,\"absEncoder\":false,"
                     "\"Kp\":1.5,\"Ki\":0.100000001490116,\"Kd\":0,\"ctrlDirection\":1,"
                     "\"zIndex\":true,\"pwmMode\":1,\"pwmFreq\":2,\"pidMode\":0}\r"));
        QCOMPARE(lines[2], QByteArray());
        // PWM statistics are looked up in the editing lists.
        f.debugOnScreen();
        // pwmMode 1 and pwmFreq 2 are shown as the texts of those indexes in the hardware page's
        // lists.
        QCOMPARE(f.w().ui.debugPage->dPWMMode->text(), QStringLiteral("PWM +/- (H-Bridge)"));
        QCOMPARE(f.w().ui.debugPage->dPWMFreq->text(), QStringLiteral("16.8 kHz"));
        QCOMPARE(f.w().ui.debugPage->dPWMPeriod->text(), QStringLiteral("-5"));
    }

    // The file name is read again at each dump. Changing LogfileSelector between two identical
    // dumps sends the second to second.log with the same single CRLF line, and unticking the box
    // stops further writes.
    void eachDumpGoesToTheFileNamedAtThatMoment() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().ui.debugPage->enableLogTofile->setChecked(true);
        TFFBReport forces;
        forces.totalForce = 1.5f;
        deliver(f.w(), 65, response(254, 255, bytesOf(forces)));
        f.w().ui.debugPage->LogfileSelector->setText(QStringLiteral("second.log"));
        deliver(f.w(), 65, response(254, 255, bytesOf(forces)));
        const QByteArray first = f.fileInCwd("debug.log");
        const QByteArray second = f.fileInCwd("second.log");
        QVERIFY(first.startsWith("{\"sineForce\":0,"));  // plain ASCII, no byte-order mark
        QCOMPARE(first, second);
        QCOMPARE(first.count("\r\n"), 1);
        // Unticked: nothing is written anywhere.
        f.w().ui.debugPage->enableLogTofile->setChecked(false);
        deliver(f.w(), 65, response(254, 255, bytesOf(forces)));
        QCOMPARE(f.fileInCwd("second.log"), second);
    }

    void aFailedDumpIsShownAndTheAnswerStillAcknowledged_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty name") << ""
                                    << "Invalid characters in path";
        QTest::newRow("missing folder") << "no/such/folder/debug.log"
                                        << "The specified path was not found";
        QTest::newRow("a folder, not a file") << "afolder"
                                              << "Cannot open file \"";
    }
    void aFailedDumpIsShownAndTheAnswerStillAcknowledged() {
        QFETCH(QString, fileName);
        QFETCH(QString, error);
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        f.w().ui.debugPage->enableLogTofile->setChecked(true);
        // Creating afolder makes the third row point at a directory, so opening it as a file
        // fails.
        QDir().mkdir(QStringLiteral("afolder"));
        f.w().ui.debugPage->LogfileSelector->setText(fileName);
        f.w().channel->RequestQ.setValue("227", "1");
        TWheelBaseConfig record;
        record.steeringAngle = 999;
        deliver(f.w(), 65, response(3, 227, bytesOf(record)));
        QCOMPARE(f.w().ui.basePage->sMaxAngle->value(), 999);                 // shown first
        QCOMPARE(f.firmware->receivedReports().size(), 1);                    // acknowledged
        QVERIFY2(f.panel(0).contains("] " + error), qPrintable(f.panel(0)));  // and made known
        // The failure is reported in the status line and the log only, never in a message box.
        QVERIFY(f.boxes.isEmpty());
    }

    // A dump failure is logged only when it differs from the last one, and a successful dump
    // forgets the last failure. Traced here: two bad-name dumps give 1 log line, the missing
    // folder is shown, and returning to the bad name gives 2. After the successful dumps, the bad
    // name counts 3.
    void eachNewDumpFailureIsShownOnce() {
        AppFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.w().ui.debugPage->enableLogTofile->setChecked(true);
        const auto failuresShown = [&](const QString& error) {
            // Counts log lines holding "] " followed by the error, which is how a shown failure
            // appears.
            return f.logLines().filter(QStringLiteral("] ") + error).size();
        };
        // Each call names the file, marks 227 pending again and delivers a fresh default
        // wheel-base answer, so every call produces one dump attempt.
        const auto dumpTo = [&](const QString& fileName) {
            f.w().ui.debugPage->LogfileSelector->setText(fileName);
            f.w().channel->RequestQ.setValue("227", "1");
            deliver(f.w(), 65, response(3, 227, bytesOf(TWheelBaseConfig{})));
        };
        const QString badName = QStringLiteral("Invalid characters in path");
        const QString noFolder = QStringLiteral("The specified path was not found");
        dumpTo(QString());
        dumpTo(QString());  // the same failure again: not repeated
        QCOMPARE(failuresShown(badName), 1);
        // By the time the second dump returns, panel 0 no longer holds the bad-name text.
        QVERIFY2(!f.panel(0).contains(badName), qPrintable(f.panel(0)));
        dumpTo(QStringLiteral("no/such/folder/debug.log"));  // a different failure: shown
        QVERIFY2(f.panel(0).contains("] " + noFolder), qPrintable(f.panel(0)));
        dumpTo(QStringLiteral("no/such/folder/debug.log"));
        QCOMPARE(failuresShown(noFolder), 1);
        dumpTo(QString());  // back to the first failure: new again after another text
        QCOMPARE(failuresShown(badName), 2);
        dumpTo(QStringLiteral("debug.log"));  // a success resets: the same failure shows again
        dumpTo(QStringLiteral("debug.log"));
        // Two successful dumps add exactly two lines to debug.log.
        QCOMPARE(f.fileInCwd("debug.log").count("\r\n"), 2);
        dumpTo(QString());
        QCOMPARE(failuresShown(badName), 3);
    }

    void endToEndFirmwareRequestSeenFromBothEnds() {
        QTemporaryDir traceDir;
        const QString tracePath = traceDir.filePath("wire.log");
        // The wheel base is not plugged at start, so the test can set up the firmware's stream
        // rate, wire trace and version before it appears.
        AppFixture f({.plugWheelBase = false, .notifications = true, .settings = {}});
        auto firmware = std::make_shared<WheelBaseFirmware>();
        firmware->setStreamRate(WheelBaseFirmware::StreamRate::Off);
        firmware->setTrace(std::make_shared<WireTrace>(tracePath));
        firmware->setFirmwareVersion(TFirmwareVersion{{1, 2, 0, 7}});
        f.sim->plugWheelBase(firmware);
        // QTRY is used because the request, answer and acknowledgement travel through the event
        // loop.
        QTRY_COMPARE(f.panel(5), QStringLiteral("1.2.0.7"));
        QTRY_VERIFY(firmware->acknowledgements().contains(224));
        QVERIFY(!f.logLines().filter(QStringLiteral("] FW Version: 1.2.0.7")).isEmpty());
        QFile trace(tracePath);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QString wire = QString::fromLatin1(trace.readAll());
        // In the trace, ">" lines go to the firmware and "<" lines come from it. The answer starts
        // with 41 (report ID 65), type 00 and ID e0 (224), followed by the four version bytes 01
        // 02 00 07.
        const int request = wire.indexOf(QStringLiteral("> 14 09 0b 00 00 e0 ff 00 00"));
        const int answer = wire.indexOf(QStringLiteral("< 41 00 e0 01 02 00 07"));
        const int ack = wire.indexOf(QStringLiteral("> 14 09 06 90 90 e0 90 00 00"));
        QVERIFY(request >= 0);
        QVERIFY(answer > request);
        QVERIFY(ack > answer);
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
