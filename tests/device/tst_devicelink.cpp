// The wheel base is held by one program at a time: the link locks it when it takes it into use,
// keeps the lock while it re-opens it, lets it go when it gives the base up, and leaves a base
// that another program holds alone, retrying at every watchdog tick.

#include <QSignalSpy>
#include <QTest>

#include "PowerFixture.h"

using karvo::DeviceLink;

namespace {
const QString kFound = QStringLiteral("Device found and connected.");
const QString kHolderA = QStringLiteral("karvo-wheel (pid 4100)");
const QString kHolderB = QStringLiteral("karvo-wheel-config (pid 4200)");

QString inUseBy(const QString& holder) {
    return QStringLiteral("the wheel base is in use by ") + holder;
}
}  // namespace

class TstDeviceLink : public QObject {
    Q_OBJECT
private slots:
    void fixtureLocksTheWheelBaseItTakes();
    void heldElsewhereLeavesTheLinkDownAndLogsOncePerHolder();
    void lockKeptAcrossTheReopenOfADeviceChange();
    void lockReleasedWhenTheWheelBaseIsGivenUp();
    void sharedReaderTakesNoLock();
};

void TstDeviceLink::fixtureLocksTheWheelBaseItTakes() {
    PowerFixture f;
    f.connectWheelBase();
    QVERIFY(f.link.isUp());
    QCOMPARE(f.backend.heldLocks(), 1);
    QCOMPARE(f.backend.openChannels(), 1);
    QVERIFY(f.link.inUse().isEmpty());
}

void TstDeviceLink::heldElsewhereLeavesTheLinkDownAndLogsOncePerHolder() {
    PowerFixture f;
    f.backend.lockedBy = kHolderA;
    f.link.Startup = true;
    f.link.runPass();
    f.devMon.setEnabled(true);
    QVERIFY(!f.link.isUp());
    QCOMPARE(f.window.link, karvo::kLinkDisconnected);
    QCOMPARE(f.link.inUse(), inUseBy(kHolderA));
    QCOMPARE(f.link.heldBy(), kHolderA);
    QCOMPARE(f.backend.openChannels(), 0);  // nothing opened, so nothing sent
    QCOMPARE(f.window.connections, 0);
    QCOMPARE(f.window.log, QStringList{inUseBy(kHolderA)});

    // Every tick asks again; the log says it once for each holder.
    const int asked = f.backend.lockRequests;
    f.devMon.advance(3000);
    QCOMPARE(f.backend.lockRequests, asked + 3);
    QCOMPARE(f.window.log, QStringList{inUseBy(kHolderA)});
    f.backend.lockedBy = kHolderB;
    f.devMon.advance(2000);
    QCOMPARE(f.window.log, (QStringList{inUseBy(kHolderA), inUseBy(kHolderB)}));
    QCOMPARE(f.link.inUse(), inUseBy(kHolderB));

    // Let go by the other program: the next tick takes the base, the profile steps included.
    f.backend.lockedBy.clear();
    f.devMon.advance(1000);
    QVERIFY(f.link.isUp());
    QVERIFY(f.link.inUse().isEmpty());
    QVERIFY(f.link.heldBy().isEmpty());
    QCOMPARE(f.backend.heldLocks(), 1);
    QCOMPARE(f.window.connections, 1);
    QVERIFY(!f.link.Startup);
    QCOMPARE(f.window.log.last(), kFound);

    // Held again later by the same program as before: said again, as news.
    f.link.dropDevice();
    f.backend.lockedBy = kHolderB;
    f.devMon.advance(1000);
    QCOMPARE(f.window.log.filter(inUseBy(kHolderB)).size(), 2);
}

void TstDeviceLink::lockKeptAcrossTheReopenOfADeviceChange() {
    PowerFixture f;
    f.connectWheelBase();
    QCOMPARE(f.backend.lockRequests, 1);
    QCOMPARE(f.backend.opens, 1);
    QSignalSpy readyChanges(&f.link, &DeviceLink::readyChanged);
    QSignalSpy lost(&f.link, &DeviceLink::linkLost);
    // Another program that tried now would be refused. Other devices coming and going, and the
    // watchdog's passes, leave the held base as it is: not re-opened, not asked again, not
    // logged, its link never down in between (an operation in flight goes on).
    f.backend.lockedBy = kHolderA;
    for (int change = 0; change < 3; ++change) {
        f.backend.devices.append(FakeHidBackend::keyboard(QStringLiteral("fake:mouse")));
        f.link.HIDCtlDeviceChange();
        f.backend.devices.removeLast();
        f.link.HIDCtlDeviceChange();
        f.devMon.advance(1000);
    }
    QVERIFY(f.link.isUp());
    QCOMPARE(f.window.log, QStringList{});
    QCOMPARE(f.window.connections, 1);
    QCOMPARE(f.backend.opens, 1);
    QCOMPARE(readyChanges.size(), 0);
    QCOMPARE(lost.size(), 0);
    QCOMPARE(f.backend.lockRequests, 1);
    QCOMPARE(f.backend.heldLocks(), 1);
    QCOMPARE(f.backend.openChannels(), 1);
    // A base that comes back at another node is a new device: it is locked anew.
    f.backend.lockedBy.clear();
    f.backend.devices = {FakeHidBackend::wheelBase(QStringLiteral("fake:wheel-2"))};
    f.link.HIDCtlDeviceChange();
    QVERIFY(f.link.isUp());
    QCOMPARE(f.backend.lockRequests, 2);
    QCOMPARE(f.backend.heldLocks(), 1);
}

void TstDeviceLink::lockReleasedWhenTheWheelBaseIsGivenUp() {
    {
        PowerFixture f;  // unplugged
        f.connectWheelBase();
        f.backend.devices = {FakeHidBackend::keyboard()};
        f.link.HIDCtlDeviceChange();
        QVERIFY(!f.link.isUp());
        QCOMPARE(f.backend.heldLocks(), 0);
    }
    {
        PowerFixture f;  // suspended
        f.connectWheelBase();
        f.events.WMPOWERBROADCAST(4);
        QCOMPARE(f.backend.heldLocks(), 0);
        f.events.WMPOWERBROADCAST(7);
        QVERIFY(f.link.isUp());
        QCOMPARE(f.backend.heldLocks(), 1);
    }
    {
        PowerFixture f;  // the program ends
        auto link = std::make_unique<DeviceLink>(f.hid, f.window);
        link->runPass();
        QVERIFY(link->isUp());
        f.hid.checkIn(link->CurrentDevice);
        QCOMPARE(f.backend.heldLocks(), 1);
        link.reset();
        QCOMPARE(f.backend.heldLocks(), 0);
    }
}

void TstDeviceLink::sharedReaderTakesNoLock() {
    PowerFixture f;
    f.backend.lockedBy = kHolderA;
    f.link.setExclusive(false);
    f.link.runPass();
    QVERIFY(f.link.isUp());
    QCOMPARE(f.backend.lockRequests, 0);
    QCOMPARE(f.backend.heldLocks(), 0);
    QVERIFY(f.link.inUse().isEmpty());
}

QTEST_GUILESS_MAIN(TstDeviceLink)
#include "tst_devicelink.moc"
