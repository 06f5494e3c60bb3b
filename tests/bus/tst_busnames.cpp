// The names of the window's session-bus interface: the bus name per mode, the error names, and
// the companion's exit code for each error.

#include <QTest>

#include "BusNames.h"

using namespace karvo::bus;

// Registers BusError with the meta-type system, so it can serve as a QTest column and be fetched.
Q_DECLARE_METATYPE(BusError)

class TestBusNames : public QObject {
    Q_OBJECT

private slots:
    void serviceNamePerMode() {
        QCOMPARE(serviceName(false), QStringLiteral("org.example.karvo.WheelConfig"));
        // The simulated mode's name is the real one with a suffix; the object path and interface
        // do not change with the mode.
        QCOMPARE(serviceName(true), QStringLiteral("org.example.karvo.WheelConfig.Simulated"));
        QCOMPARE(QLatin1String(kObjectPath), QLatin1String("/org/example/karvo/WheelConfig"));
        QCOMPARE(QLatin1String(kInterface), QLatin1String("org.example.karvo.WheelConfig"));
    }

    // Each error has one name in the interface's error namespace and one exit code;
    // InvalidArgument, NoDevice, NotAccessible and InUse get 2 to 5, the other five share 1.
    void errorsByNameAndExitCode_data() {
        QTest::addColumn<BusError>("error");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exitCode");
        const QString prefix = QStringLiteral("org.example.karvo.WheelConfig.Error.");
        QTest::newRow("NoDevice") << BusError::NoDevice << prefix + "NoDevice" << 3;
        QTest::newRow("NotAccessible") << BusError::NotAccessible << prefix + "NotAccessible" << 4;
        QTest::newRow("InUse") << BusError::InUse << prefix + "InUse" << 5;
        QTest::newRow("InvalidArgument")
            << BusError::InvalidArgument << prefix + "InvalidArgument" << 2;
        QTest::newRow("Busy") << BusError::Busy << prefix + "Busy" << 1;
        QTest::newRow("TimedOut") << BusError::TimedOut << prefix + "TimedOut" << 1;
        QTest::newRow("Refused") << BusError::Refused << prefix + "Refused" << 1;
        QTest::newRow("Failed") << BusError::Failed << prefix + "Failed" << 1;
        QTest::newRow("Closing") << BusError::Closing << prefix + "Closing" << 1;
    }

    void errorsByNameAndExitCode() {
        QFETCH(BusError, error);
        QFETCH(QString, name);
        QFETCH(int, exitCode);
        // Checked both ways, enum to name and name back to enum, and the exit code must agree
        // whether it comes from the enum or from the name.
        QCOMPARE(errorName(error), name);
        QVERIFY(errorFromName(name) == error);
        QCOMPARE(exitCodeForError(error), exitCode);
        QCOMPARE(exitCodeForError(name), exitCode);
    }

    // Rows cover another interface's errors, an unknown name in the namespace, the bare namespace,
    // a name outside it, and an empty name.
    void namesOfOtherInterfacesAreFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("D-Bus's own") << QStringLiteral("org.freedesktop.DBus.Error.NoReply");
        QTest::newRow("D-Bus's access denied")
            << QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
        QTest::newRow("unknown error of the interface")
            << QStringLiteral("org.example.karvo.WheelConfig.Error.Sideways");
        QTest::newRow("a prefix only") << QStringLiteral("org.example.karvo.WheelConfig.Error.");
        QTest::newRow("no error namespace")
            << QStringLiteral("org.example.karvo.WheelConfig.InUse");
        QTest::newRow("empty") << QString();
    }

    void namesOfOtherInterfacesAreFailures() {
        QFETCH(QString, name);
        // None of these maps to a BusError, and each falls back to exit code 1, the same as
        // Failed.
        QVERIFY(!errorFromName(name).has_value());
        QCOMPARE(exitCodeForError(name), 1);
    }
};

// Only a QCoreApplication is created, since no widgets are used here.
QTEST_GUILESS_MAIN(TestBusNames)
#include "tst_busnames.moc"
