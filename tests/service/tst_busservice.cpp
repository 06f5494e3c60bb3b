// The wheel service's bus interface against the simulated wheel base, without a window, on a
// private session bus (the test runs under dbus-run-session): faults of the link in the middle
// of each kind of operation, a flood of callers with short deadlines, callers that leave, and
// the properties that follow the model.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "BusNames.h"
#include "BusService.h"
#include "CommandPacket.h"
#include "DeviceQueue.h"
#include "ServiceFixture.h"
#include "SimulationControls.h"
#include "WheelConfigProxy.h"

using namespace karvo;
using namespace karvo::test;
using karvo::bus::BusError;

namespace {

template <typename Reply>
bool finished(Reply& reply, int timeoutMs = 20000) {
    return QTest::qWaitFor([&reply] { return reply.isFinished(); }, timeoutMs);
}

QString errorOf(BusError error) {
    return bus::errorName(error);
}

// The wheel service on the simulated base (no window), its bus interface on the private bus,
// and a caller.
struct BusFixture {
    ServiceFixture app;
    std::unique_ptr<BusService> service;
    QDBusConnection client{QString()};
    std::unique_ptr<WheelConfigProxy> proxy;
    QList<DeviceQueue::Result> results;  // how every transaction of the window ended

    BusFixture() {
        service = std::make_unique<BusService>(app.service(), app.controls.get());
        QString error;
        if (!service->registerOn(QDBusConnection::sessionBus(), &error))
            qFatal("cannot register the service: %s", qPrintable(error));
        client = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                               QStringLiteral("caller"));
        proxy = std::make_unique<WheelConfigProxy>(bus::serviceName(true),
                                                   QLatin1String(bus::kObjectPath), client);
        proxy->setTimeout(120000);
        QObject::connect(&app.queue(), &DeviceQueue::transactionEnded, &app.queue(),
                         [this](const QString&, DeviceQueue::Result result, const QString&) {
                             results << result;
                         });
    }
    ~BusFixture() {
        proxy.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
        service.reset();
    }

    WheelBaseModel& model() { return app.model(); }
    DeviceQueue& queue() { return app.queue(); }
    SimulationControls& sim() { return *app.controls; }
    bool connected() { return app.waitConnectedAndSettled(); }
    // A property read as another program reads it (the service answers on this same thread, so
    // the read must not block it).
    QVariant property(const char* name) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            bus::serviceName(true), QLatin1String(bus::kObjectPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QLatin1String(bus::kInterface) << QLatin1String(name);
        QDBusPendingReply<QDBusVariant> reply = client.asyncCall(get);
        if (!finished(reply, 10000) || reply.isError())
            return {};
        return reply.value().variant();
    }
    int timedOut() const { return static_cast<int>(results.count(DeviceQueue::Result::TimedOut)); }
};

}  // namespace

class TstBusService : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY2(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(u"no-session-bus"),
                 "this test runs under dbus-run-session");
    }

    void fixtureAnswersStatusAndProperties() {
        BusFixture f;
        QVERIFY(f.connected());
        QDBusPendingReply<QVariantMap> status = f.proxy->Status();
        QVERIFY(finished(status));
        QVERIFY2(!status.isError(), qPrintable(status.error().message()));
        QCOMPARE(status.value().value(QStringLiteral("connected")).toBool(), true);
        QCOMPARE(status.value().value(QStringLiteral("firmware")).toString(),
                 QStringLiteral("1.2.0.7"));
        QCOMPARE(f.property("Link"), QVariant(QStringLiteral("connected")));
        QCOMPARE(f.property("Firmware"), QVariant(QStringLiteral("1.2.0.7")));
        QCOMPARE(f.property("Node"), QVariant(f.app.wheelPath));
        QCOMPARE(f.property("Simulated"), QVariant(true));
        QCOMPARE(f.property("ActiveProfile"), QVariant(1));

        // What a read or a backup found in the slots is the model's.
        QDBusPendingReply<QString> read = f.proxy->ReadRecords(2, 2000);
        QVERIFY(finished(read));
        QCOMPARE(f.model().slot(2).wheelBase, f.app.firmware->wheelBaseConfig(7));
        QVERIFY(!f.model().slot(4).userEffect.has_value());
        QDBusPendingReply<QString> backup = f.proxy->Backup(2000);
        QVERIFY(finished(backup));
        QCOMPARE(f.model().slot(4).userEffect, f.app.firmware->userEffectConfig(9));
    }

    // The base unplugged while an operation of each kind runs, then plugged in again: the next
    // operations of that kind all succeed, and none is ended by a helper of the interrupted one
    // (its answer timer would end later work ~3 s on).
    void unplugDuringAnOperation_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("followUps");
        for (const char* kind : {"read", "write", "load", "backup", "restore"})
            QTest::newRow(kind) << QString::fromLatin1(kind)
                                << (QLatin1String(kind) == QLatin1String("read") ||
                                            QLatin1String(kind) == QLatin1String("write") ||
                                            QLatin1String(kind) == QLatin1String("load")
                                        ? 20
                                        : 4);
    }
    void unplugDuringAnOperation() {
        QFETCH(QString, kind);
        QFETCH(int, followUps);
        BusFixture f;
        QVERIFY(f.connected());
        QDBusPendingReply<QString> backup = f.proxy->Backup(2000);
        QVERIFY(finished(backup));
        QVERIFY2(!backup.isError(), qPrintable(backup.error().message()));
        const QString backupText = backup.value();

        const auto start = [&]() -> QDBusPendingCall {
            if (kind == QLatin1String("read"))
                return f.proxy->ReadRecords(2, 2000);
            if (kind == QLatin1String("write"))
                return f.proxy->WriteRecords(
                    2, QStringLiteral(R"({"wheelBase":{"stopForce":1600}})"), false, 2000);
            if (kind == QLatin1String("load"))
                return f.proxy->LoadProfile(2, 2000);
            if (kind == QLatin1String("backup"))
                return f.proxy->Backup(2000);
            return f.proxy->Restore(backupText, 2000);
        };

        f.app.firmware->setAnswerDelay(400);
        QDBusPendingCall interrupted = start();
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().isRunning(); }, 5000));
        QTest::qWait(100);
        f.sim().unplug();
        QVERIFY(finished(interrupted));
        QVERIFY(interrupted.isError());
        QVERIFY(QTest::qWaitFor([&f] { return !f.model().isConnected(); }, 5000));

        f.app.firmware->setAnswerDelay(30);
        f.sim().plug();
        QVERIFY(f.connected());
        f.results.clear();
        QElapsedTimer spent;
        spent.start();
        for (int i = 0; i < followUps || spent.elapsed() < 3500; ++i) {
            QDBusPendingCall call = start();
            QVERIFY(finished(call));
            QVERIFY2(
                !call.isError(),
                qPrintable(
                    QStringLiteral("%1 #%2: %3").arg(kind).arg(i).arg(call.error().message())));
        }
        QCOMPARE(f.timedOut(), 0);
    }

    // Another HID device coming and going leaves the held base alone: a backup and a restore in
    // flight complete.
    void anotherDeviceDuringATransfer() {
        BusFixture f;
        QVERIFY(f.connected());
        QDBusPendingReply<QString> first = f.proxy->Backup(2000);
        QVERIFY(finished(first));
        QVERIFY(!first.isError());
        f.app.firmware->setAnswerDelay(20);
        for (const bool restore : {false, true}) {
            QDBusPendingCall call = restore
                                        ? QDBusPendingCall(f.proxy->Restore(first.value(), 2000))
                                        : QDBusPendingCall(f.proxy->Backup(2000));
            QVERIFY(QTest::qWaitFor([&f] { return f.queue().isRunning(); }, 5000));
            const QString headset = f.app.sim->plugDevice(0x1234, QStringLiteral("Headset"));
            QTest::qWait(100);
            f.app.sim->unplug(headset);
            QVERIFY(finished(call));
            QVERIFY2(!call.isError(), qPrintable(call.error().message()));
        }
        QVERIFY(!f.app.view.log.join(u'\n').contains(QStringLiteral("went away")));
    }

    // A base that stops answering: the operation times out with its name, the queue goes on.
    void aSilentBaseTimesOutAndTheQueueGoesOn() {
        BusFixture f;
        QVERIFY(f.connected());
        f.sim().setAnswering(false);
        QDBusPendingReply<QString> read = f.proxy->ReadRecords(3, 2000);
        QDBusPendingReply<QVariantMap> status = f.proxy->Status();
        QVERIFY(finished(status, 1000));  // not held up by the read
        QVERIFY(finished(read));
        QCOMPARE(read.error().name(), errorOf(BusError::TimedOut));
        f.sim().setAnswering(true);
        QDBusPendingReply<QString> again = f.proxy->ReadRecords(3, 2000);
        QVERIFY(finished(again));
        QVERIFY2(!again.isError(), qPrintable(again.error().message()));
    }

    // A call that waits behind a long operation is answered Busy at its deadline, before the
    // operation ahead of it ends, and never started.
    void aDeadlineIsAnsweredWhileTheOperationAheadRuns() {
        BusFixture f;
        QVERIFY(f.connected());
        f.app.firmware->setAnswerDelay(1000);
        QDBusPendingReply<QString> slow = f.proxy->ReadRecords(1, 2000);
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().isRunning(); }, 5000));
        QDBusPendingReply<> load = f.proxy->LoadProfile(4, 200);
        QVERIFY(finished(load, 1500));
        QCOMPARE(load.error().name(), errorOf(BusError::Busy));
        QVERIFY(!slow.isFinished());
        QVERIFY(finished(slow));
        QVERIFY2(!slow.isError(), qPrintable(slow.error().message()));
        QCOMPARE(f.model().activeProfile(), 1);  // the load never ran
    }

    // The window closes while a restore writes: the answer says which slots had been written.
    void closingDuringARestoreSaysWhatWasWritten() {
        BusFixture f;
        QVERIFY(f.connected());
        QDBusPendingReply<QString> backup = f.proxy->Backup(2000);
        QVERIFY(finished(backup));
        f.app.firmware->setAnswerDelay(150);
        f.app.firmware->clearReceived();
        QDBusPendingReply<> restore = f.proxy->Restore(backup.value(), 2000);
        // Two slots saved: two save answers acknowledged.
        QVERIFY(QTest::qWaitFor(
            [&f] { return f.app.firmware->acknowledgements().count(RequestId::Profile) >= 2; },
            20000));
        f.service.reset();  // as at the window's close
        QVERIFY(finished(restore));
        QCOMPARE(restore.error().name(), errorOf(BusError::Closing));
        QVERIFY2(restore.error().message().contains(QStringLiteral("written and saved")),
                 qPrintable(restore.error().message()));
        QVERIFY(!restore.error().message().contains(QStringLiteral("nothing was done")));
    }

    // Callers with short deadlines flood the queue: every call is answered, done or Busy, and
    // the queue never holds more than its bound.
    void aFloodOfCallersIsAnsweredWithinTheBound() {
        BusFixture f;
        QVERIFY(f.connected());
        const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        constexpr int kCallers = 5;
        constexpr int kCalls = 40;
        f.app.firmware->setAnswerDelay(5);
        QList<QDBusPendingCall> calls;
        QList<std::shared_ptr<WheelConfigProxy>> proxies;
        for (int caller = 0; caller < kCallers; ++caller) {
            auto connection =
                QDBusConnection::connectToBus(address, QStringLiteral("flood-%1").arg(caller));
            auto proxy = std::make_shared<WheelConfigProxy>(
                bus::serviceName(true), QLatin1String(bus::kObjectPath), connection);
            proxy->setTimeout(120000);
            proxies << proxy;
            for (int call = 0; call < kCalls; ++call)
                calls << (call % 2 ? QDBusPendingCall(proxy->Calibrate(1 + call % 5, 300))
                                   : QDBusPendingCall(proxy->ReadRecords(1 + call % 5, 300)));
        }
        // Busy for the calls that did not get their turn in time, or beyond the bound; on a
        // machine this loaded, a read may also wait more than an answer's time-out.
        int done = 0;
        for (QDBusPendingCall& call : calls) {
            QVERIFY(finished(call, 60000));
            if (call.isError())
                QVERIFY2(call.error().name() == errorOf(BusError::Busy) ||
                             call.error().name() == errorOf(BusError::TimedOut),
                         qPrintable(call.error().name() + u' ' + call.error().message()));
            else
                ++done;
        }
        QVERIFY(done > 0);
        QVERIFY(f.queue().mostWaiting() <= DeviceQueue::kMaxWaiting);
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().isIdle(); }, 30000));
        proxies.clear();
        for (int caller = 0; caller < kCallers; ++caller)
            QDBusConnection::disconnectFromBus(QStringLiteral("flood-%1").arg(caller));
    }

    // A caller that leaves the bus has its waiting calls dropped: they never start.
    void aCallerThatLeavesHasItsWaitingCallsDropped() {
        BusFixture f;
        QVERIFY(f.connected());
        f.app.firmware->setAnswerDelay(500);
        QDBusPendingReply<QString> ahead = f.proxy->ReadRecords(1, 2000);
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().isRunning(); }, 5000));
        const int calibrations = f.app.firmware->calibrations();
        {
            auto connection = QDBusConnection::connectToBus(
                qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("leaving"));
            WheelConfigProxy leaving(bus::serviceName(true), QLatin1String(bus::kObjectPath),
                                     connection);
            for (int call = 0; call < 10; ++call)
                leaving.Calibrate(1, 10000);
            QVERIFY(QTest::qWaitFor([&f] { return f.queue().waitingCount() == 10; }, 5000));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("leaving"));
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().waitingCount() == 0; }, 5000));
        QVERIFY(finished(ahead));
        QVERIFY2(!ahead.isError(), qPrintable(ahead.error().message()));
        QVERIFY(QTest::qWaitFor([&f] { return f.queue().isIdle(); }, 5000));
        QCOMPARE(f.app.firmware->calibrations(), calibrations);
        QVERIFY2(f.app.view.log.join(u'\n').contains(
                     QStringLiteral("has left: 10 waiting requests dropped")),
                 qPrintable(f.app.view.log.join(u'\n')));
    }

    void propertiesChangedFollowTheModel() {
        BusFixture f;
        QVERIFY(f.connected());
        QList<QVariantMap> changes;
        QVERIFY(f.client.connect(bus::serviceName(true), QLatin1String(bus::kObjectPath),
                                 QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"), this,
                                 SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        changes_ = &changes;
        QDBusPendingReply<> load = f.proxy->LoadProfile(3, 2000);
        QVERIFY(finished(load));
        QVERIFY(QTest::qWaitFor(
            [&changes] {
                for (const QVariantMap& change : changes)
                    if (change.value(QStringLiteral("ActiveProfile")).toInt() == 3)
                        return true;
                return false;
            },
            5000));
        f.sim().unplug();
        QVERIFY(QTest::qWaitFor(
            [&changes] {
                return !changes.isEmpty() &&
                       changes.last().value(QStringLiteral("Link")).toString() ==
                           QLatin1String("absent");
            },
            5000));
        changes_ = nullptr;
    }

public slots:
    void propertiesChanged(const QString&, const QVariantMap& values, const QStringList&) {
        if (changes_)
            *changes_ << values;
    }

private:
    QList<QVariantMap>* changes_ = nullptr;
};

QTEST_MAIN(TstBusService)
#include "tst_busservice.moc"
