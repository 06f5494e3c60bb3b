/*
 * Tests the Linux HID backend against pseudo-terminals that stand in for hidraw nodes. Each test
 * builds a PtyPair, opens a channel on its terminal side through the shared backend_, and plays
 * the device by writing and reading the master side. Reads are checked for delivering one report,
 * timing out, being released by interruptRead, and reporting Gone after a hang-up. Writes are
 * checked for sending a whole report and for failing with the EIO text once the node is hung up.
 * Locks are tested between two backends in one process, which must name this program and its pid
 * as holder. The static parseHidId and pathLessThan helpers are checked with data tables.
 */
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "LinuxHidBackend.h"

using karvo::HidChannel;
using karvo::LinuxHidBackend;

namespace {

// A pseudo-terminal in raw mode stands in for a hidraw node: the channel opens the terminal
// side by path like a node, the test plays the device on the other side, and closing that side
// hangs the node up the way an unplug does.
class PtyPair {
public:
    // Each setup step that fails returns early, leaving masterFd_ negative or path_ empty, so
    // isValid reports the failure instead of the constructor throwing. Raw mode turns off echo and
    // line editing, so report bytes cross the pair unchanged and are not held back waiting for a
    // line end.
    PtyPair() {
        masterFd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (masterFd_ < 0 || ::grantpt(masterFd_) != 0 || ::unlockpt(masterFd_) != 0)
            return;
        termios mode{};
        if (::tcgetattr(masterFd_, &mode) != 0)
            return;
        ::cfmakeraw(&mode);
        if (::tcsetattr(masterFd_, TCSANOW, &mode) != 0)
            return;
        // ptsname can return null, in which case path_ stays empty and the pair counts as invalid.
        if (const char* name = ::ptsname(masterFd_))
            path_ = QString::fromLocal8Bit(name);
    }
    // Closing the master on destruction also hangs up any channel still open on the terminal side.
    ~PtyPair() { hangUp(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // A pair is usable only if the master is open and the terminal-side path is known.
    bool isValid() const { return masterFd_ >= 0 && !path_.isEmpty(); }
    QString nodePath() const { return path_; }

    // A single write must move the whole report; a short write counts as failure, just like an
    // error.
    bool send(const QByteArray& report) {
        return ::write(masterFd_, report.constData(), static_cast<size_t>(report.size())) ==
               report.size();
    }
    // One blocking read of at most capacity bytes. It returns an empty array on error, otherwise
    // exactly the bytes read; with capacity 128 and a 64-byte report waiting, the result is 64
    // bytes long.
    QByteArray receive(int capacity) {
        QByteArray buffer(capacity, '\0');
        const ssize_t got = ::read(masterFd_, buffer.data(), static_cast<size_t>(capacity));
        return got < 0 ? QByteArray() : buffer.first(got);
    }
    // Resetting to -1 after closing keeps a later call, including the one in the destructor, from
    // closing the descriptor twice.
    void hangUp() {
        if (masterFd_ >= 0)
            ::close(masterFd_);
        masterFd_ = -1;
    }

private:
    int masterFd_ = -1;
    QString path_;
};

// Byte 0 holds the report id, and each later byte i holds i*7 cut to 8 bits, so byte 1 is 7 and
// byte 40 is 280 - 256 = 24. A dropped or shifted byte therefore changes the comparison.
QByteArray sampleReport(char reportId, int length) {
    QByteArray report(length, '\0');
    report[0] = reportId;
    for (int i = 1; i < length; ++i)
        report[i] = static_cast<char>(i * 7);
    return report;
}

}  // namespace

class TestLinuxHidBackend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fixtureWorks();
    void openRefused_data();
    void openRefused();
    void readDeliversOneReport();
    void readTimesOutWithoutData();
    void interruptReleasesWaitingRead();
    void hangUpReadsAsGone();
    void writeSendsWholeReport();
    void writeToHungUpNodeFails();
    void lockIsExclusiveAndNamesTheHolder();
    void lockCoversOnlyTheNodeItWasTakenOn();
    void parseHidId_data();
    void parseHidId();
    void pathOrder_data();
    void pathOrder();

private:
    // Logs the backend's error text before returning null, so a failing QVERIFY(channel) leaves
    // its cause in the test log.
    std::unique_ptr<HidChannel> openChannel(PtyPair& pty) {
        QString error;
        auto channel = backend_.open(pty.nodePath(), &error);
        if (!channel)
            qWarning() << "open failed:" << error;
        return channel;
    }

    // One backend shared by every test; the lock tests create a second LinuxHidBackend to act as
    // another user.
    LinuxHidBackend backend_;
};

// Without devpts mounted on /dev/pts (a bare chroot) every test here would fail on its own.
void TestLinuxHidBackend::initTestCase() {
    // A throwaway pair proves that a terminal-side path exists on disk before any test relies on
    // one.
    PtyPair pty;
    QVERIFY2(pty.isValid() && QFile::exists(pty.nodePath()),
             "needs pseudo-terminals: devpts mounted on /dev/pts");
}

void TestLinuxHidBackend::fixtureWorks() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    // Opens the terminal side directly, without the backend, to prove the fixture carries bytes
    // both ways before backend behaviour is judged.
    const int node = ::open(QFile::encodeName(pty.nodePath()).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(node >= 0);
    QVERIFY(pty.send("\x41\x01\x02"));
    char buffer[8] = {};
    QCOMPARE(::read(node, buffer, sizeof buffer), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("\x41\x01\x02"));
    QCOMPARE(::write(node, "\x14\x09", 2), 2);
    QCOMPARE(pty.receive(8), QByteArray("\x14\x09"));
    ::close(node);
}

void TestLinuxHidBackend::openRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("errorNumber");
    // Expected texts are the system's own errno strings, so the backend must report the open
    // failure exactly as qt_error_string renders it.
    QTest::newRow("missing node") << QStringLiteral("/dev/hidraw-that-is-not-there") << ENOENT;
    QTest::newRow("directory") << QStringLiteral("/dev") << EISDIR;
}

void TestLinuxHidBackend::openRefused() {
    QFETCH(QString, path);
    QFETCH(int, errorNumber);
    QString error;
    QVERIFY(!backend_.open(path, &error));
    QCOMPARE(error, qt_error_string(errorNumber));
}

void TestLinuxHidBackend::readDeliversOneReport() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    auto channel = openChannel(pty);
    QVERIFY(channel);
    const QByteArray report = sampleReport(0x41, 64);
    QVERIFY(pty.send(report));

    std::array<quint8, 64> buffer{};
    int bytesRead = -1;
    // The whole 64-byte report must come back from a single read call, not spread over several.
    QCOMPARE(channel->read(buffer.data(), 64, 10000, &bytesRead), HidChannel::ReadResult::Data);
    QCOMPARE(bytesRead, 64);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.data()), bytesRead), report);
}

void TestLinuxHidBackend::readTimesOutWithoutData() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    auto channel = openChannel(pty);
    QVERIFY(channel);
    std::array<quint8, 64> buffer{};
    int bytesRead = -1;
    // With nothing sent, a short wait must end in Timeout and overwrite the starting -1 of
    // bytesRead with 0.
    QCOMPARE(channel->read(buffer.data(), 64, 5, &bytesRead), HidChannel::ReadResult::Timeout);
    QCOMPARE(bytesRead, 0);
}

// The check-in case: a read waiting with a long slice returns as soon as it is interrupted,
// whether the interrupt comes before or during the wait.
void TestLinuxHidBackend::interruptReleasesWaitingRead() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    auto channel = openChannel(pty);
    QVERIFY(channel);
    std::array<quint8, 64> buffer{};
    int bytesRead = 0;

    // An interrupt raised before any read is kept, so the next read returns Timeout at once
    // instead of waiting out its long slice.
    channel->interruptRead();
    QCOMPARE(channel->read(buffer.data(), 64, 600000, &bytesRead), HidChannel::ReadResult::Timeout);

    HidChannel::ReadResult result = HidChannel::ReadResult::Data;
    // Thread timing decides whether the interrupt lands before or during this read; both orders
    // must end it as Timeout. result is read only after join, which makes the thread's write
    // visible.
    std::thread reader([&] { result = channel->read(buffer.data(), 64, 600000, &bytesRead); });
    channel->interruptRead();
    reader.join();
    QCOMPARE(result, HidChannel::ReadResult::Timeout);

    // The interrupt is used up: data sent afterwards is read normally.
    QVERIFY(pty.send(sampleReport(0x01, 29)));
    // The interrupt was consumed by the read above, so this 29-byte report must arrive as Data.
    QCOMPARE(channel->read(buffer.data(), 64, 10000, &bytesRead), HidChannel::ReadResult::Data);
    QCOMPARE(bytesRead, 29);
}

void TestLinuxHidBackend::hangUpReadsAsGone() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    auto channel = openChannel(pty);
    QVERIFY(channel);
    // The master is closed before the read starts, so the channel must see the hang-up as Gone
    // well within its timeout.
    pty.hangUp();
    std::array<quint8, 64> buffer{};
    int bytesRead = 0;
    QCOMPARE(channel->read(buffer.data(), 64, 10000, &bytesRead), HidChannel::ReadResult::Gone);
}

void TestLinuxHidBackend::writeSendsWholeReport() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    auto channel = openChannel(pty);
    QVERIFY(channel);
    const QByteArray report = sampleReport(0x14, 64);
    QString error;
    QVERIFY(channel->write(reinterpret_cast<const quint8*>(report.constData()), 64, &error));
    QCOMPARE(error, QString());
    // A capacity of 128 shows that exactly the 64 report bytes arrived, with nothing extra.
    QCOMPARE(pty.receive(128), report);
}

void TestLinuxHidBackend::writeToHungUpNodeFails() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    auto channel = openChannel(pty);
    QVERIFY(channel);
    pty.hangUp();
    const QByteArray report = sampleReport(0x14, 64);
    QString error;
    QVERIFY(!channel->write(reinterpret_cast<const quint8*>(report.constData()), 64, &error));
    // After a hang-up, the write fails with the system's EIO text.
    QCOMPARE(error, qt_error_string(EIO));
    // A null, zero-length write is also refused and must still set some error text.
    QVERIFY(!channel->write(nullptr, 0, &error));
    QVERIFY(!error.isEmpty());
}

// Two users of one node, each with a backend of its own: the second is refused and told who
// holds it (this test program, as the proc file system names it), while the first's I/O
// descriptor closes and opens again, until the first lets go.
void TestLinuxHidBackend::lockIsExclusiveAndNamesTheHolder() {
    PtyPair pty;
    QVERIFY(pty.isValid());
    LinuxHidBackend secondUser;
    QString holder;
    // A lock taken successfully leaves holder empty, and it covers the node it was taken on.
    auto lock = backend_.lockDevice(pty.nodePath(), &holder);
    QVERIFY(lock);
    QVERIFY(holder.isEmpty());
    QVERIFY(lock->covers(pty.nodePath()));

    // Both backends run in this process, so the expected holder is this test executable's file
    // name and pid, in the form "name (pid N)".
    const QString self = QStringLiteral("%1 (pid %2)")
                             .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                             .arg(QCoreApplication::applicationPid());
    QVERIFY(!secondUser.lockDevice(pty.nodePath(), &holder));
    QCOMPARE(holder, self);

    // Each pass opens a channel, reads a report, and drops the channel at the end of the scope.
    // The lock must outlive this closing and reopening, so the second user is refused on every
    // pass.
    for (int reopen = 0; reopen < 2; ++reopen) {
        auto channel = openChannel(pty);
        QVERIFY(channel);
        QVERIFY(pty.send(sampleReport(0x41, 8)));
        std::array<quint8, 64> buffer{};
        int bytesRead = 0;
        QCOMPARE(channel->read(buffer.data(), 64, 10000, &bytesRead), HidChannel::ReadResult::Data);
        holder.clear();
        QVERIFY(!secondUser.lockDevice(pty.nodePath(), &holder));
        QCOMPARE(holder, self);
    }

    // Destroying the lock object releases it. The roles then swap, and the first backend is
    // refused with the same holder text.
    lock.reset();
    holder.clear();
    auto second = secondUser.lockDevice(pty.nodePath(), &holder);
    QVERIFY(second);
    QVERIFY(holder.isEmpty());
    QVERIFY(!backend_.lockDevice(pty.nodePath(), &holder));
    QCOMPARE(holder, self);
}

// A plain file stands in for a node here: a node made anew at the same path (a re-plugged
// device) is not covered by the lock on the old one, and neither is another node.
void TestLinuxHidBackend::lockCoversOnlyTheNodeItWasTakenOn() {
    // Plain files in a temporary folder stand in for nodes, so the lock can be tested without
    // device nodes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString node = folder.filePath(QStringLiteral("hidraw0"));
    const QString otherNode = folder.filePath(QStringLiteral("hidraw1"));
    for (const QString& path : {node, otherNode}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString holder;
    auto lock = backend_.lockDevice(node, &holder);
    QVERIFY(lock);
    QVERIFY(lock->covers(node));
    QVERIFY(!lock->covers(otherNode));
    QVERIFY(!lock->covers(folder.filePath(QStringLiteral("hidraw2"))));

    // Removing and recreating the file gives a new node at the same path. The old lock must stop
    // covering that path, and a second user can take the new node.
    QVERIFY(QFile::remove(node));
    {
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(!lock->covers(node));
    LinuxHidBackend secondUser;
    QVERIFY(secondUser.lockDevice(node, &holder));  // the new node is free

    // A node that cannot be opened is not refused as held: opening it tells what is wrong.
    auto missing = backend_.lockDevice(folder.filePath(QStringLiteral("hidraw9")), &holder);
    // A node that is missing still yields a lock object, but one that covers nothing.
    QVERIFY(missing);
    QVERIFY(!missing->covers(folder.filePath(QStringLiteral("hidraw9"))));
}

void TestLinuxHidBackend::parseHidId_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    // Valid text is three colon-separated hex fields in either case, and the second and third
    // fields become vendor and product. The rejected rows cover a wrong field count, an empty
    // field, a non-hex digit, a sign, a vendor above 0xFFFF, and a field longer than eight digits
    // even when its value would fit.
    QTest::newRow("usb") << "0003:00009999:00001234" << true << 0x9999 << 0x1234;
    QTest::newRow("lower case, bluetooth") << "0005:0000054c:000005c4" << true << 0x054C << 0x05C4;
    QTest::newRow("empty") << "" << false << 0 << 0;
    QTest::newRow("two fields") << "0003:00009999" << false << 0 << 0;
    QTest::newRow("four fields") << "0003:00009999:00001234:1" << false << 0 << 0;
    QTest::newRow("empty field") << "0003::00001234" << false << 0 << 0;
    QTest::newRow("not hex") << "0003:0000999G:00001234" << false << 0 << 0;
    QTest::newRow("sign") << "0003:+0009999:00001234" << false << 0 << 0;
    QTest::newRow("vendor past 16 bits") << "0003:00019999:00001234" << false << 0 << 0;
    QTest::newRow("too long") << "0003:000000009999:00001234" << false << 0 << 0;
}

void TestLinuxHidBackend::parseHidId() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, vendor);
    QFETCH(int, product);
    // Sentinel values that no valid row produces, so the test can tell whether a failed parse
    // wrote anything.
    quint16 vendorId = 0xAAAA;
    quint16 productId = 0xBBBB;
    QCOMPARE(LinuxHidBackend::parseHidId(text, &vendorId, &productId), valid);
    if (valid) {
        QCOMPARE(vendorId, vendor);
        QCOMPARE(productId, product);
    } else {
        // A failed parse leaves the caller's values alone.
        QCOMPARE(vendorId, 0xAAAA);
        QCOMPARE(productId, 0xBBBB);
    }
}

void TestLinuxHidBackend::pathOrder_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("sorted");
    // Trailing node numbers compare as numbers, so hidraw10 sorts after hidraw2. A bare stem sorts
    // before its numbered forms, and /dev/usb/hiddev3 ends up after every hidraw path.
    QTest::newRow("node numbers") << QStringList{"/dev/hidraw10", "/dev/hidraw2", "/dev/hidraw0",
                                                 "/dev/hidraw1"}
                                  << QStringList{"/dev/hidraw0", "/dev/hidraw1", "/dev/hidraw2",
                                                 "/dev/hidraw10"};
    QTest::newRow("mixed stems") << QStringList{"/dev/usb/hiddev3", "/dev/hidraw9", "/dev/hidraw",
                                                "/dev/hidraw11"}
                                 << QStringList{"/dev/hidraw", "/dev/hidraw9", "/dev/hidraw11",
                                                "/dev/usb/hiddev3"};
}

void TestLinuxHidBackend::pathOrder() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, sorted);
    // std::sort needs pathLessThan to be a strict weak ordering, or the result is undefined.
    std::sort(paths.begin(), paths.end(), &LinuxHidBackend::pathLessThan);
    QCOMPARE(paths, sorted);
}

QTEST_GUILESS_MAIN(TestLinuxHidBackend)
#include "tst_linuxhidbackend.moc"
