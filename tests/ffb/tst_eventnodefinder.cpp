/*
 * Builds a throwaway sysfs tree in a temporary folder and checks which event node the finder picks
 * for a hidraw path. Each test lays out HID devices and input devices with the helpers. init wipes
 * the tree first, because one test object, and so one temporary folder, serves every test
 * function. The tests fix the order of preference: first an input of the same HID device with
 * force feedback, then any input whose vendor matches, then the device's own input without force
 * feedback.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "EventNodeFinder.h"

using namespace karvo;

namespace {

// Missing parent folders are created first, since the sysfs paths written here lie several levels
// deep. A file that cannot be opened fails the test.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

// A small sysfs tree as the kernel lays it out: the HID device with its hidraw node and its
// input device, each input device's capabilities and ids, and the class links.
class TestEventNodeFinder : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString sys() const { return dir_.path() + QStringLiteral("/sys"); }

    // An input device (inputN/eventK) under a parent device folder, linked from class/input.
    void addInput(const QString& parent, int input, int event, const QByteArray& vendor,
                  const QByteArray& ff) {
        // input%1 and event%1 nest as in sysfs: input 11 with event 5 gives
        // parent/input/input11/event5.
        const QString inputDir = parent + QStringLiteral("/input/input%1").arg(input);
        const QString eventDir = inputDir + QStringLiteral("/event%1").arg(event);
        QDir().mkpath(eventDir);
        write(inputDir + QStringLiteral("/capabilities/ff"), ff + '\n');
        write(inputDir + QStringLiteral("/id/vendor"), vendor + '\n');
        QDir().mkpath(sys() + QStringLiteral("/class/input"));
        // Two links tie the tree together: eventK/device points back up to inputN, and
        // class/input/eventK points at the event folder, so an input can be reached from its class
        // entry.
        QFile::link(inputDir, eventDir + QStringLiteral("/device"));
        QFile::link(eventDir, sys() + QStringLiteral("/class/input/event%1").arg(event));
    }

    QString addHidDevice(const QString& name, int hidraw) {
        const QString device = sys() + QStringLiteral("/devices/usb1/") + name;
        QDir().mkpath(device + QStringLiteral("/hidraw/hidraw%1").arg(hidraw));
        QDir().mkpath(sys() + QStringLiteral("/class/hidraw"));
        // class/hidraw/hidrawN points at the hidraw folder inside the device, and that folder's
        // device link points back at the HID device folder whose inputs get searched.
        QFile::link(device + QStringLiteral("/hidraw/hidraw%1").arg(hidraw),
                    sys() + QStringLiteral("/class/hidraw/hidraw%1").arg(hidraw));
        QFile::link(device, device + QStringLiteral("/hidraw/hidraw%1/device").arg(hidraw));
        return device;
    }

    // sysRoot aims the finder at the temporary tree, while devRoot only prefixes the returned
    // path. event5 therefore comes back as /dev/input/event5 without any real node there.
    EventNodeFinder finder() const {
        EventNodeFinder f;
        f.sysRoot = sys();
        f.devRoot = QStringLiteral("/dev/input");
        return f;
    }

private slots:
    void init() { QDir(sys()).removeRecursively(); }

    void fixtureWorks() {
        addHidDevice(QStringLiteral("0003:9999:0F01.0001"), 2);
        QVERIFY(QFileInfo(sys() + QStringLiteral("/class/hidraw/hidraw2/device")).isDir());
        addInput(sys() + QStringLiteral("/devices/virtual"), 20, 9, "045e", "ffff");
        // The only input hangs under devices/virtual, and its vendor field differs from the 9999
        // in the HID device's folder name. Nothing matches, even though its ff mask is non-zero.
        QVERIFY(!finder().find(QStringLiteral("/dev/hidraw2")));  // a node of another maker
    }

    void sameHidDeviceWithForceFeedback() {
        const QString base = addHidDevice(QStringLiteral("0003:9999:0F01.0001"), 2);
        addInput(base, 10, 4, "9999", "0");  // the keyboard part: no force feedback
        // event4's ff mask is 0 and event5's is not, so of two inputs under the same device the
        // one with force feedback wins.
        addInput(base, 11, 5, "9999", "107030000 0");
        const auto found = finder().find(QStringLiteral("/dev/hidraw2"));
        QVERIFY(found);
        QCOMPARE(found->path, QStringLiteral("/dev/input/event5"));
        QVERIFY(found->forceFeedback);
    }

    void elseByVendor() {
        const QString base = addHidDevice(QStringLiteral("0003:9999:0F01.0001"), 2);
        addInput(base, 10, 4, "9999", "0");
        addInput(sys() + QStringLiteral("/devices/virtual"), 20, 9, "045e", "ffff");
        // The device's own event4 lacks force feedback, and of the two virtual inputs only event12
        // shares the vendor. A vendor match with a non-zero mask therefore beats the device's own
        // input.
        addInput(sys() + QStringLiteral("/devices/virtual"), 21, 12, "9999", "1");
        const auto found = finder().find(QStringLiteral("/dev/hidraw2"));
        QVERIFY(found);
        QCOMPARE(found->path, QStringLiteral("/dev/input/event12"));
    }

    void elseTheBasesOwnNodeWithout() {
        const QString base = addHidDevice(QStringLiteral("0003:9999:0F01.0001"), 2);
        addInput(base, 10, 4, "9999", "0");
        const auto found = finder().find(QStringLiteral("/dev/hidraw2"));
        QVERIFY(found);
        QCOMPARE(found->path, QStringLiteral("/dev/input/event4"));
        QVERIFY(!found->forceFeedback);
        // Else any node with the base's vendor, also without force feedback.
        const auto byVendor = finder().find(QStringLiteral("/dev/hidraw9"));
        QVERIFY(byVendor && !byVendor->forceFeedback);
        QCOMPARE(byVendor->path, QStringLiteral("/dev/input/event4"));
    }
};

QTEST_GUILESS_MAIN(TestEventNodeFinder)
#include "tst_eventnodefinder.moc"
