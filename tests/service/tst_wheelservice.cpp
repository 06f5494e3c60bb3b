// The wheel service without a window, on the simulated base: operations asked with no base,
// starts that fail, refusals and bad fields end in their own errors and change nothing; a base
// that goes away mid-operation leaves the next ones alone; the outcome sentences.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>
#include <functional>

#include "DeviceTransfer.h"
#include "KarvoError.h"
#include "ProfileFile.h"
#include "ServiceFixture.h"

using namespace karvo;
using namespace karvo::test;
using Error = WheelService::Error;
using Request = WheelService::Request;

namespace {

QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Each kind of operation, asked of the service as a client asks it.
using Operation = std::function<void(WheelService&, Request)>;
struct Kind {
    const char* name;
    const char* nothingDone;
    Operation start;
};

const QList<Kind>& kinds() {
    static const QList<Kind> all{
        {"load", "Nothing loaded", [](WheelService& s, Request r) { s.load(3, std::move(r)); }},
        {"save", "Nothing saved", [](WheelService& s, Request r) { s.save(1, std::move(r)); }},
        {"apply", "Nothing applied", [](WheelService& s, Request r) { s.apply(std::move(r)); }},
        {"calibrate", "Nothing calibrated",
         [](WheelService& s, Request r) { s.calibrate(6, std::move(r)); }},
        {"centre", "Nothing centred",
         [](WheelService& s, Request r) { s.centre(6, std::move(r)); }},
        {"read", "Nothing read",
         [](WheelService& s, Request r) { s.readRecords(2, std::move(r)); }},
        {"write", "Nothing written",
         [](WheelService& s, Request r) {
             s.writeRecords(2, json(R"({"wheelBase":{"stopForce":1600}})"), false, std::move(r));
         }},
        {"backup", "Nothing backed up",
         [](WheelService& s, Request r) { s.backup(QString(), std::move(r)); }},
    };
    return all;
}

}  // namespace

class TstWheelService : public QObject {
    Q_OBJECT
private slots:
    // With no base, every operation says so in one sentence, ends with NoDevice and sends and
    // stores nothing: the stored active profile stays what it was.
    void anOperationWithoutABaseChangesNothing() {
        ServiceFixture f(false);
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().isIdle(); }, 5000));
        const QByteArray settingsBefore = QByteArray("[Profiles]\r\nActiveProfile=2\r\n");
        {
            QFile file(f.settingsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsBefore);
        }
        for (const Kind& kind : kinds()) {
            const WheelService::Result result =
                f.run([&](Request request) { kind.start(f.service(), std::move(request)); });
            QVERIFY2(result.error == Error::NoDevice,
                     qPrintable(QStringLiteral("%1: %2").arg(kind.name, errorName(result.error))));
            QCOMPARE(f.view.statusText(),
                     QString::fromLatin1(kind.nothingDone) + ": no wheel base is connected.");
        }
        QFile file(f.settingsPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), settingsBefore);
        QCOMPARE(f.model().activeProfile(), 1);
    }

    // A start that throws ends its operation: the queue goes on, and the program's own request
    // shows the error in the error box while a bus caller's does not.
    void aStartThatThrowsEndsItsOperation() {
        ServiceFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        const WheelService::Result thrown = f.run([&](Request request) {
            f.service().run(
                QStringLiteral("Throw"),
                [] { throw KarvoError(QStringLiteral("the start failed")); }, std::move(request));
        });
        QCOMPARE(thrown.error, Error::Failed);
        QCOMPARE(thrown.message, QStringLiteral("the start failed"));
        QVERIFY(f.view.errors.isEmpty());
        f.service().run(QStringLiteral("Throw"),
                        [] { throw KarvoError(QStringLiteral("the start failed")); });
        QCOMPARE(f.view.errors, QStringList{QStringLiteral("the start failed")});
        QVERIFY(f.queue().isIdle());
        const WheelService::Result next =
            f.run([&](Request request) { f.service().readRecords(1, std::move(request)); });
        QVERIFY2(next.ok(), qPrintable(next.message));
    }

    // What the base refuses and what a caller gets wrong end in their own errors.
    void refusalsAndBadFieldsEndInTheirOwnErrors() {
        ServiceFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        f.firmware->clearReceived();
        const quint16 stopForce = f.firmware->wheelBaseConfig(7).stopForce;
        const WheelService::Result unknown = f.run([&](Request request) {
            f.service().writeRecords(2, json(R"({"wheelBase":{"noSuchField":1}})"), false,
                                     std::move(request));
        });
        QCOMPARE(unknown.error, Error::InvalidArgument);
        QVERIFY2(unknown.message.contains(QStringLiteral("wheelBase.noSuchField")),
                 qPrintable(unknown.message));
        const WheelService::Result outOfRange = f.run([&](Request request) {
            f.service().writeRecords(2, json(R"({"wheelBase":{"stopForce":70000}})"), true,
                                     std::move(request));
        });
        QCOMPARE(outOfRange.error, Error::InvalidArgument);
        // Only the reads went out: nothing was written or saved.
        for (const QByteArray& report : f.firmware->receivedReports())
            QVERIFY2(static_cast<quint8>(report.at(1)) != 254, report.toHex().constData());
        QCOMPARE(f.firmware->wheelBaseConfig(7).stopForce, stopForce);

        // A base that cannot keep its flash refuses a save.
        QTemporaryFile notAFolder;
        QVERIFY(notAFolder.open());
        f.firmware->setStateFile(notAFolder.fileName() + QStringLiteral("/wheel.state"));
        const WheelService::Result save =
            f.run([&](Request request) { f.service().save(1, std::move(request)); });
        QCOMPARE(save.error, Error::Refused);
        QCOMPARE(save.message, QStringLiteral("the wheel base refused to save Profile 2 (slot 7)"));
        QCOMPARE(f.model().activeProfile(), 1);
    }

    // The base unplugged during an operation of each kind, then plugged in: the interrupted one
    // ends with its own error, and the next ones all succeed: no helper of the interrupted one
    // ends a later operation.
    void anUnpluggedBaseLeavesTheNextOperationsAlone_data() {
        QTest::addColumn<int>("kind");
        // "Apply" is left out: without editors it sends the records the base runs, and a base
        // plugged in again has not been read yet.
        for (int index = 0; index < kinds().size(); ++index) {
            if (QLatin1String(kinds().at(index).name) != QLatin1String("apply"))
                QTest::newRow(kinds().at(index).name) << index;
        }
    }
    void anUnpluggedBaseLeavesTheNextOperationsAlone() {
        QFETCH(int, kind);
        const Kind& operation = kinds().at(kind);
        ServiceFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        auto interrupted = std::make_shared<std::optional<WheelService::Result>>();
        f.firmware->setAnswerDelay(300);
        Request request;
        request.owner = QStringLiteral(":1.test");
        request.done = [interrupted](const WheelService::Result& result) { *interrupted = result; };
        operation.start(f.service(), std::move(request));
        f.controls->unplug();
        QVERIFY(QTest::qWaitFor([&] { return interrupted->has_value(); }, 10000));
        // Writes that await nothing may have ended before the base went.
        QVERIFY(QTest::qWaitFor([&f] { return !f.model().isConnected(); }, 5000));

        f.firmware->setAnswerDelay(0);
        f.controls->plug();
        QVERIFY(f.waitConnectedAndSettled());
        QElapsedTimer spent;
        spent.start();
        // Long enough for a forgotten answer timer (3 s) to have fired.
        for (int i = 0; i < 5 || spent.elapsed() < 3500; ++i) {
            const WheelService::Result result =
                f.run([&](Request next) { operation.start(f.service(), std::move(next)); });
            QVERIFY2(result.ok(), qPrintable(QStringLiteral("%1 #%2: %3: %4")
                                                 .arg(operation.name)
                                                 .arg(i)
                                                 .arg(errorName(result.error), result.message)));
        }
    }

    // Without a window, "Apply" after a load sends the records the base runs, and every
    // operation ends in its sentence.
    void outcomesAreSaidInOneSentence() {
        ServiceFixture f;
        QVERIFY(f.waitConnectedAndSettled());
        QVERIFY(f.run([&](Request r) { f.service().load(3, std::move(r)); }).ok());
        QCOMPARE(f.view.statusText(), QStringLiteral("Profile 4 loaded."));
        QCOMPARE(f.model().activeProfile(), 4);
        QCOMPARE(f.firmware->wheelBaseConfig(0), *f.model().wheelBase());
        QVERIFY(f.run([&](Request r) { f.service().apply(std::move(r)); }).ok());
        QCOMPARE(f.view.statusText(), QStringLiteral("Profile 4 applied to the wheel base."));
        QVERIFY(f.run([&](Request r) { f.service().readHardware(std::move(r)); }).ok());
        QCOMPARE(f.view.statusText(),
                 QStringLiteral("Hardware settings read from the wheel base."));
        QVERIFY(f.model().motor().has_value());
        const QString path = f.dir.filePath(QStringLiteral("wheel.json"));
        QVERIFY(f.run([&](Request r) { f.service().backup(path, std::move(r)); }).ok());
        QVERIFY2(f.view.statusText().startsWith(QStringLiteral("Backed up the five profiles")),
                 qPrintable(f.view.statusText()));
        QVERIFY(QFile::exists(path));
    }
};

QTEST_MAIN(TstWheelService)
#include "tst_wheelservice.moc"
