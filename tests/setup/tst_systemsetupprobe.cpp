// The system probe's answers that do not depend on the machine's devices: a rule file read and
// compared, and the holder of a lock named from /proc/locks.

#include <sys/file.h>

#include <QCoreApplication>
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
        QCOMPARE(facts.modified.isValid(), present);
    }

    void holderOfALock() {
        QTemporaryDir dir;
        const QString path = dir.filePath("node");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        SystemSetupProbe probe;
        QCOMPARE(probe.holder(path).pid, 0);
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
        const NodeHolderFacts held = probe.holder(path);
        QCOMPARE(held.pid, QCoreApplication::applicationPid());
        QCOMPARE(held.pid, probe.ownPid());
        QCOMPARE(held.program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(::flock(file.handle(), LOCK_UN), 0);
        QCOMPARE(probe.holder(path).pid, 0);
        QCOMPARE(probe.holder(dir.filePath("missing")).pid, 0);
    }
};

QTEST_GUILESS_MAIN(TestSystemSetupProbe)
#include "tst_systemsetupprobe.moc"
