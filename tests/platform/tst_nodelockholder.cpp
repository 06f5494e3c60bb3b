// Naming the program that holds a lock from a proc file system: a fake one in a temporary
// folder, with a locks table and pid folders, stands in for /proc.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "NodeLockHolder.h"

using karvo::NodeLockHolder;

namespace {

// The node the tests look for: inode 4711 on the file system 0:5 (as devtmpfs often is).
constexpr quint32 kMajor = 0;
// The device field "00:05:4711" in the tables below is what these three values must match.
constexpr quint32 kMinor = 5;
constexpr quint64 kInode = 4711;
// A sentinel outside any real pid, and distinct from -1, because -1 is a real table value meaning
// the holder is not visible.
constexpr qint64 kNoPid = -1000;  // the table names no holder

// A temporary folder laid out like /proc, with a locks file and one folder per pid holding an exe
// symlink and a comm file; everything is deleted along with the folder.
class FakeProc {
public:
    bool isValid() const { return folder_.isValid(); }
    QString root() const { return folder_.path(); }

    bool writeLocks(const QByteArray& table) { return write(QStringLiteral("locks"), table); }
    // The link's target does not need to exist; the rows only supply its path text.
    bool addExe(qint64 pid, const QString& target) {
        return QDir(root()).mkpath(QString::number(pid)) &&
               QFile::link(target, pidFile(pid, QStringLiteral("exe")));
    }
    bool addComm(qint64 pid, const QByteArray& comm) {
        return QDir(root()).mkpath(QString::number(pid)) &&
               write(QString::number(pid) + QStringLiteral("/comm"), comm);
    }

private:
    QString pidFile(qint64 pid, const QString& name) const {
        return root() + u'/' + QString::number(pid) + u'/' + name;
    }
    // Succeeds only if the file opened and the whole text was written.
    bool write(const QString& relative, const QByteArray& text) {
        QFile file(root() + u'/' + relative);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    QTemporaryDir folder_;
};

}  // namespace

class TestNodeLockHolder : public QObject {
    Q_OBJECT
private slots:
    void fixtureWorks();
    void pidFromLocks_data();
    void pidFromLocks();
    void describe_data();
    void describe();
};

void TestNodeLockHolder::fixtureWorks() {
    FakeProc proc;
    QVERIFY(proc.isValid());
    // The holder's pid comes from the locks line, and its name is the file name of the exe link's
    // target.
    QVERIFY(proc.writeLocks("1: FLOCK  ADVISORY  WRITE 42 00:05:4711 0 EOF\n"));
    QVERIFY(proc.addExe(42, QStringLiteral("/usr/bin/karvo-wheel-config")));
    QCOMPARE(NodeLockHolder::describe(proc.root(), kMajor, kMinor, kInode),
             QStringLiteral("karvo-wheel-config (pid 42)"));
}

void TestNodeLockHolder::pidFromLocks_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<qint64>("pid");
    // The fields are index, lock kind, mode, access, pid, major:minor:inode, then the range.
    const QByteArray holder = "9: FLOCK  ADVISORY  WRITE 4242 00:05:4711 0 EOF\n";
    QTest::newRow("the holder") << holder << kMajor << kMinor << qint64(4242);
    QTest::newRow("empty table") << QByteArray() << kMajor << kMinor << kNoPid;
    QTest::newRow("shared lock, tabs, no line end")
        << QByteArray("3:\tFLOCK\tADVISORY\tREAD\t77\t00:05:4711\t0\tEOF") << kMajor << kMinor
        << qint64(77);
    const QByteArray hex = "1: FLOCK  ADVISORY  WRITE 5 fd:1a:4711 0 EOF\n";
    // Device numbers are read as hex, so fd:1a matches major 0xfd and minor 0x1a.
    QTest::newRow("device numbers in hex") << hex << 0xfdu << 0x1au << qint64(5);
    // Read as hex, "10:10" means 16:16, so a search for decimal 10 and 10 finds nothing.
    QTest::newRow("device numbers are not decimal")
        << QByteArray("1: FLOCK  ADVISORY  WRITE 5 10:10:4711 0 EOF\n") << 10u << 10u << kNoPid;
    // The hex line's device is not 0:5, so this search for 0:5 finds no holder.
    QTest::newRow("another file system") << hex << kMajor << kMinor << kNoPid;
    // A pid of -1 is returned as it stands, rather than treated as no line at all.
    QTest::newRow("holder not visible here")
        << QByteArray("1: FLOCK  ADVISORY  WRITE -1 00:05:4711 0 EOF\n") << kMajor << kMinor
        << qint64(-1);
    // Skipped: other kinds of lock, waiters, other files and every line that does not parse;
    // the holder after them is still found.
    QTest::newRow("skipped lines, then the holder")
        << QByteArray(
               "1: POSIX  ADVISORY  WRITE 11 00:05:4711 0 EOF\n"
               "2: OFDLCK ADVISORY  WRITE -1 00:05:4711 0 EOF\n"
               "3: -> FLOCK  ADVISORY  WRITE 12 00:05:4711 0 EOF\n"
               "4: FLOCK  ADVISORY  WRITE 13 00:05:4712 0 EOF\n"
               "5: FLOCK  ADVISORY  WRITE 14 00:06:4711 0 EOF\n"
               "6: FLOCK  ADVISORY  WRITE 15 01:05:4711 0 EOF\n"
               "garbage\n"
               "\n"
               "7: FLOCK\n"
               "7: FLOCK  ADVISORY  WRITE\n"
               "7 FLOCK  ADVISORY  WRITE 16 00:05:4711 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE pid 00:05:4711 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE 17 00:05 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE 18 00:05:4711:9 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE 19 zz:05:4711 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE 20 00:05:47x1 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE 21 00:05:-4711 0 EOF\n"
               "7: FLOCK  ADVISORY  WRITE 99999999999999999999 00:05:4711 0 EOF\n"
               "\xff\xfe FLOCK \x01\n") +
               QByteArray("\0\0: FLOCK\0\n", 11) + holder
        << kMajor << kMinor << qint64(4242);
}

void TestNodeLockHolder::pidFromLocks() {
    QFETCH(QByteArray, table);
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(qint64, pid);
    // The kNoPid rows expect an empty optional; every other row expects its pid.
    QCOMPARE(NodeLockHolder::pidFromLocks(table, major, minor, kInode),
             pid == kNoPid ? std::optional<qint64>() : std::optional<qint64>(pid));
}

void TestNodeLockHolder::describe_data() {
    QTest::addColumn<QByteArray>("table");  // empty: no locks file at all
    QTest::addColumn<QString>("exe");       // the exe link's target; empty: no link
    QTest::addColumn<QByteArray>("comm");   // empty: no comm file
    QTest::addColumn<QString>("expected");
    const QByteArray held = "1: FLOCK  ADVISORY  WRITE 4242 00:05:4711 0 EOF\n";
    // The expected text uses the exe target's file name, dropping the " (deleted)" suffix. With no
    // exe link it falls back to comm minus its newline, then to "another program (pid N)". With no
    // usable pid (a -1 holder, no matching line, or no table) it is plain "another program".
    QTest::newRow("executable") << held << "/usr/bin/karvo-wheel" << QByteArray("karvo-wheel\n")
                                << "karvo-wheel (pid 4242)";
    QTest::newRow("executable replaced since it started")
        << held << "/opt/karvo/bin/karvo-wheel-config (deleted)" << QByteArray()
        << "karvo-wheel-config (pid 4242)";
    QTest::newRow("exe unreadable: comm as it stands")
        << held << "" << QByteArray("karvo-wheel-con\n") << "karvo-wheel-con (pid 4242)";
    QTest::newRow("nothing readable about the pid")
        << held << "" << QByteArray() << "another program (pid 4242)";
    QTest::newRow("holder not visible here")
        << QByteArray("1: FLOCK  ADVISORY  WRITE -1 00:05:4711 0 EOF\n") << "/usr/bin/x"
        << QByteArray() << "another program";
    QTest::newRow("no line for the node")
        << QByteArray("1: FLOCK  ADVISORY  WRITE 4242 00:05:1 0 EOF\n") << "/usr/bin/x"
        << QByteArray() << "another program";
    QTest::newRow("no locks table")
        << QByteArray() << "/usr/bin/x" << QByteArray() << "another program";
}

void TestNodeLockHolder::describe() {
    QFETCH(QByteArray, table);
    QFETCH(QString, exe);
    QFETCH(QByteArray, comm);
    QFETCH(QString, expected);
    FakeProc proc;
    QVERIFY(proc.isValid());
    // An empty column value means the matching file is never created.
    if (!table.isEmpty())
        QVERIFY(proc.writeLocks(table));
    if (!exe.isEmpty())
        QVERIFY(proc.addExe(4242, exe));
    if (!comm.isEmpty())
        QVERIFY(proc.addComm(4242, comm));
    QCOMPARE(NodeLockHolder::describe(proc.root(), kMajor, kMinor, kInode), expected);
}

QTEST_GUILESS_MAIN(TestNodeLockHolder)
#include "tst_nodelockholder.moc"
