// The system probe's answers that do not depend on the machine's devices: a rule file read and
// compared, the holder of a lock named from /proc/locks, and the wheel base's event node read
// from a sysfs, /dev/input and udev database of the test's own.

#include <sys/file.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "DeviceAccessInstaller.h"
#include "SystemSetupProbe.h"

using namespace karvo;

class TestSystemSetupProbe : public QObject {
    Q_OBJECT

private slots:
    void ruleFile_data() {
        // An empty value means the test writes no file at all.
        QTest::addColumn<QByteArray>("contents");  // empty: no file
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("matches");
        QTest::newRow("absent") << QByteArray() << false << false;
        QTest::newRow("this version's rule") << DeviceAccessInstaller::ruleText() << true << true;
        QTest::newRow("an older rule")
            << QByteArray("KERNEL==\"hidraw*\", MODE=\"0666\"\n") << true << false;
    }
    void ruleFile() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, present);
        QFETCH(bool, matches);
        // Each row uses a fresh temporary folder, so the absent row really has no file.
        QTemporaryDir dir;
        const QString path = dir.filePath("70-karvo-wheel.rules");
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        SystemSetupProbe probe;
        const RuleFileFacts facts = probe.ruleFile(path);
        QCOMPARE(facts.present, present);
        QCOMPARE(facts.matchesBuiltIn, matches);
        // A modification time is reported exactly when the file is present.
        QCOMPARE(facts.modified.isValid(), present);
    }

    // Takes a flock on a file of its own and expects the probe to name this process as the holder,
    // then no holder once the lock is released.
    void holderOfALock() {
        QTemporaryDir dir;
        const QString path = dir.filePath("node");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        SystemSetupProbe probe;
        QCOMPARE(probe.holder(path).pid, 0);
        // LOCK_NB makes the call fail instead of waiting if the lock is already held.
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
        const NodeHolderFacts held = probe.holder(path);
        QCOMPARE(held.pid, QCoreApplication::applicationPid());
        QCOMPARE(held.pid, probe.ownPid());
        // The program is compared by file name only, not by full path.
        QCOMPARE(held.program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(::flock(file.handle(), LOCK_UN), 0);
        QCOMPARE(probe.holder(path).pid, 0);
        // A path that does not exist also gives pid 0 rather than an error.
        QCOMPARE(probe.holder(dir.filePath("missing")).pid, 0);
    }

    // The event node of the base behind /dev/hidraw3: its access for this process (answered by
    // the test: as root every node is accessible), udev's tags and properties, the EV_FF bits
    // and the driver, read from a tree of the test's own; what cannot be read is said so.
    void eventNodeAccess_data() {
        // An empty record means no udev database file is written.
        QTest::addColumn<QByteArray>("udevRecord");  // empty: no record
        QTest::addColumn<bool>("nodePresent");
        QTest::addColumn<bool>("mayAccess");
        QTest::addColumn<bool>("udevRead");
        QTest::addColumn<bool>("uaccessTag");
        QTest::addColumn<bool>("joystick");
        // Lines in udev's database form: properties under E:, tags under G: and Q:. The untagged
        // row keeps the seat tag and drops uaccess.
        const QByteArray tagged =
            "E:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\nG:seat\nG:uaccess\n"
            "Q:seat\nQ:uaccess\n";
        QTest::newRow("a tagged joystick") << tagged << true << true << true << true << true;
        QTest::newRow("no access for this process")
            << tagged << true << false << true << true << true;
        QTest::newRow("untagged") << QByteArray("E:ID_INPUT_JOYSTICK=1\nG:seat\n") << true << false
                                  << true << false << true;
        QTest::newRow("no udev record") << QByteArray() << true << true << false << false << false;
        // Without the node the udev record is still read; only presence and access change.
        QTest::newRow("node missing") << tagged << false << true << true << true << true;
    }
    // Builds a sysfs, a /dev/input and a udev data folder inside a temporary folder and points the
    // probe at them, so no real device is needed.
    void eventNodeAccess() {
        QFETCH(QByteArray, udevRecord);
        QFETCH(bool, nodePresent);
        QFETCH(bool, mayAccess);
        QFETCH(bool, udevRead);
        QFETCH(bool, uaccessTag);
        QFETCH(bool, joystick);
        QTemporaryDir dir;
        const QString sys = dir.filePath("sys");
        const QString hid = sys + "/devices/0003:9999:0102.0001";
        const QString input = hid + "/input/input7";
        // Creates the parent folders first, then succeeds only if every byte was written.
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const auto link = [](const QString& target, const QString& at) {
            QDir().mkpath(QFileInfo(at).path());
            return QFile::link(target, at);
        };
        QVERIFY(write(input + "/capabilities/ff", "31ffe0000 0\n"));
        // The event node's major and minor numbers, from which the probe has to find the udev
        // record named c13:71 written below.
        QVERIFY(write(input + "/event7/dev", "13:71\n"));
        QVERIFY(QDir().mkpath(sys + "/bus/hid/drivers/hid-generic"));
        // The links form the chain the probe follows: the hidraw class entry leads to the HID
        // device, whose driver link gives hid-generic, and the input class entry leads to event7,
        // whose device links lead back through input7 to the same HID device.
        QVERIFY(link(sys + "/bus/hid/drivers/hid-generic", hid + "/driver"));
        QVERIFY(link(hid, input + "/device"));
        QVERIFY(link(input, input + "/event7/device"));
        QVERIFY(link(hid, sys + "/class/hidraw/hidraw3/device"));
        QVERIFY(link(input + "/event7", sys + "/class/input/event7"));
        if (nodePresent)
            QVERIFY(write(dir.filePath("dev/input/event7"), {}));
        if (!udevRecord.isEmpty())
            QVERIFY(write(dir.filePath("run/udev/data/c13:71"), udevRecord));

        SystemSetupProbe probe;
        QStringList asked;
        SystemSetupProbe::EventNodePlaces places;
        places.sysRoot = sys;
        places.devRoot = dir.filePath("dev/input");
        places.udevData = dir.filePath("run/udev/data");
        // Records every path asked about and gives the row's answer for any mode, so access does
        // not depend on who runs the test.
        places.access = [&asked, mayAccess](const QString& path, int) {
            asked << path;
            return mayAccess;
        };
        probe.setEventNodePlaces(places);
        const ForceFeedbackFacts facts = probe.forceFeedback(QStringLiteral("/dev/hidraw3"));
        QVERIFY(facts.read);
        QCOMPARE(facts.devNode, dir.filePath("dev/input/event7"));
        QCOMPARE(facts.present, nodePresent);
        // Both need the node to exist and the access callback to allow it.
        QCOMPARE(facts.readable, nodePresent && mayAccess);
        QCOMPARE(facts.writable, nodePresent && mayAccess);
        // A node that is not there is never asked about.
        QCOMPARE(asked.isEmpty(), !nodePresent);
        if (nodePresent)
            QCOMPARE(facts.owner.isEmpty(), false);
        QCOMPARE(facts.udevRead, udevRead);
        QCOMPARE(facts.uaccessTag, uaccessTag);
        QCOMPARE(facts.joystick, joystick);
        // The ff capability text comes back without its trailing newline.
        QCOMPARE(facts.ffBits, QStringLiteral("31ffe0000 0"));
        // The count of offered effects follows from the same fixed capability text in every row.
        QCOMPARE(facts.offered.size(), 11);
        QVERIFY(facts.missing.isEmpty());
        QCOMPARE(facts.driver, QStringLiteral("hid-generic"));
    }
};

QTEST_GUILESS_MAIN(TestSystemSetupProbe)
#include "tst_systemsetupprobe.moc"
