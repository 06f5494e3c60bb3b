// The bus interface beside the window: an edit of the "Base" page not yet applied survives a
// write of another field by a bus caller; a load replaces it and names it. Runs on a private
// session bus (under dbus-run-session).

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QTest>
#include <memory>

#include "AppFixture.h"
#include "BusNames.h"
#include "BusService.h"
#include "WheelConfigProxy.h"

using namespace karvo;
using namespace karvo::test;

namespace {

template <typename Reply>
bool finished(Reply& reply, int timeoutMs = 20000) {
    return QTest::qWaitFor([&reply] { return reply.isFinished(); }, timeoutMs);
}

// The window on the simulated base, its service on the private bus, and a caller.
struct BusFixture {
    AppFixture app{AppFixture::Setup{
        .plugWheelBase = true, .notifications = true, .settings = {}, .simulated = true}};
    std::unique_ptr<BusService> service;
    QDBusConnection client{QString()};
    std::unique_ptr<WheelConfigProxy> proxy;

    BusFixture() {
        service = std::make_unique<BusService>(*app.w().service, app.w().simulation);
        QString error;
        if (!service->registerOn(QDBusConnection::sessionBus(), &error))
            qFatal("cannot register the service: %s", qPrintable(error));
        client = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                               QStringLiteral("caller"));
        proxy = std::make_unique<WheelConfigProxy>(bus::serviceName(true),
                                                   QLatin1String(bus::kObjectPath), client);
        proxy->setTimeout(120000);
    }
    ~BusFixture() {
        proxy.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
        service.reset();
    }

    TMainForm& w() { return app.w(); }
    bool connected() {
        return QTest::qWaitFor([this] { return w().model->isConnected(); }, 10000) &&
               app.waitConnectedAndSettled();
    }
};

}  // namespace

class TstBusDraft : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY2(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(u"no-session-bus"),
                 "this test runs under dbus-run-session");
    }

    // An edit not yet applied survives a write of another field by the bus; a load replaces it
    // and names it; Apply then sends what the editors show.
    void aDraftSurvivesWritesAndALoadNamesIt() {
        BusFixture f;
        QVERIFY(f.connected());
        BasePage& page = *f.w().ui.basePage;
        const int minForce = page.sMinForce->value() == 120 ? 130 : 120;
        page.sMinForce->setValue(minForce);
        QCOMPARE(f.w().model->draft(), QSet<QString>{QStringLiteral("wheelBase.minForce")});
        QVERIFY(!page.lblDraft->isHidden());

        QDBusPendingReply<QString> write = f.proxy->WriteRecords(
            1, QStringLiteral(R"({"wheelBase":{"stopForce":1600}})"), false, 2000);
        QVERIFY(finished(write));
        QVERIFY2(!write.isError(), qPrintable(write.error().message()));
        QCOMPARE(page.sStopForce->value(), 1600);
        QCOMPARE(page.sMinForce->value(), minForce);
        QCOMPARE(f.w().model->draft(), QSet<QString>{QStringLiteral("wheelBase.minForce")});
        QCOMPARE(f.w().model->wheelBase()->stopForce, quint16{1600});

        QDBusPendingReply<> load = f.proxy->LoadProfile(1, 2000);
        QVERIFY(finished(load));
        QVERIFY(!load.isError());
        QVERIFY(QTest::qWaitFor([&f] { return f.w().queue->isIdle(); }, 5000));
        QVERIFY(f.w().model->draft().isEmpty());
        QVERIFY(page.lblDraft->isHidden());
        QVERIFY2(f.app.panel(0).contains(QStringLiteral("unapplied changes dropped: ")) &&
                     f.app.panel(0).contains(page.sMinForce->accessibleName()),
                 qPrintable(f.app.panel(0)));

        page.sMinForce->setValue(minForce);
        f.w().btnApplyClick();
        QVERIFY(QTest::qWaitFor([&f] { return f.w().queue->isIdle(); }, 5000));
        QVERIFY(f.w().model->draft().isEmpty());
        QCOMPARE(f.app.firmware->wheelBaseConfig(0).minForce, quint16(minForce));
        QCOMPARE(f.app.panel(0).section(QStringLiteral("] "), 1),
                 QStringLiteral("Profile 1 applied to the wheel base."));
    }
};

QTEST_MAIN(TstBusDraft)
#include "tst_busdraft.moc"
