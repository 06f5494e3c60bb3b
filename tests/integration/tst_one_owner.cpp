// One owner of the wheel base: the window as a separate process on a private session bus
// (the test runs under dbus-run-session), one copy per mode, and its bus interface.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The simulated and real modes own different bus names, so one copy of each can run at once. Both
// share the object path and the interface name.
const QString kSimulated = QStringLiteral("org.example.karvo.WheelConfig.Simulated");
const QString kReal = QStringLiteral("org.example.karvo.WheelConfig");
const QString kPath = QStringLiteral("/org/example/karvo/WheelConfig");
const QString kInterface = QStringLiteral("org.example.karvo.WheelConfig");

// A private copy of the program in a folder of its own (its settings file sits beside it),
// with private config, data and runtime folders.
class ProgramCopy {
public:
    // The built program is copied into the temporary folder and made executable for its owner. Its
    // settings file sits beside it, so every test starts with none. The two background pictures
    // are copied into a themes folder beside it.
    ProgramCopy() {
        program = dir.filePath(QStringLiteral("KarvoWheelConfig"));
        QFile::copy(QStringLiteral(KARVO_PROGRAM_PATH), program);
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        QDir(dir.path()).mkpath(QStringLiteral("themes"));
        for (const char* picture : {"bg_dark.png", "bg_light.png"})
            QFile::copy(QStringLiteral(KARVO_THEMES_DIR "/") + QLatin1String(picture),
                        dir.filePath(QStringLiteral("themes/") + QLatin1String(picture)));
        // The XDG base directory rules call for a runtime folder that only its owner can use, and
        // Qt checks this. The lock file of the no-bus test appears in this folder.
        QDir(dir.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        // offscreen lets the window start without any display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The config, data, state and runtime folders all point into the temporary folder, so the
        // copies never touch the user's own files.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        // The system bus address names a socket that is never made, so the program cannot reach a
        // system bus. The session bus is inherited: it is the private one from dbus-run-session.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-system-bus")));
        // Under AddressSanitizer, leak reports at exit could change the children's exit codes,
        // which the tests compare.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    }

    // Each start uses the copy's environment and folder. It waits up to 30 s for the process to
    // start but not for it to end. The caller owns the returned process.
    std::unique_ptr<QProcess> start(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(dir.path());
        process->start(program, arguments);
        process->waitForStarted(30000);
        return process;
    }

    // QTemporaryDir removes the folder and everything in it when the ProgramCopy is destroyed. The
    // processes are declared after the copy in each test, so they are destroyed first.
    QTemporaryDir dir;
    QString program;
    QProcessEnvironment env;
};

// Asks the bus daemon whether any connection holds the name.
bool owned(const QString& name) {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

// A blocking call on the window's path and interface, with a 20 s default timeout. The reply may
// be an error message, which callers read through errorName.
QDBusMessage call(const QString& service, const QString& method, const QVariantList& arguments,
                  int timeoutMs = 20000) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, kPath, kInterface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, timeoutMs);
}

// The status as a map: a{sv} arrives as a D-Bus argument to be taken apart.
QVariantMap status(const QString& service) {
    const QDBusMessage reply = call(service, QStringLiteral("Status"), {});
    // An error reply, or one without arguments, gives an empty map. Its values then read as false
    // or invalid, so the QTRY loops keep waiting instead of failing early.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
}

// Empty for a successful reply, so comparing it with an empty QString checks that the call
// succeeded.
QString errorName(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString();
}

// On Unix terminate sends SIGTERM, letting the program end on its own. kill follows only if it has
// not ended within 30 s.
void stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(30000))
        process.kill();
}

}  // namespace

class TstOneOwner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "run under dbus-run-session: no private session bus");
    }

    // The first simulated copy owns the bus name. A second copy in the same mode must end with
    // code 0 and report the first copy's pid on stderr.
    void secondStartShowsTheFirstAndEnds() {
        ProgramCopy copy;
        auto first = copy.start({QStringLiteral("--simulate")});
        QTRY_VERIFY_WITH_TIMEOUT(owned(kSimulated), 60000);

        auto second = copy.start({QStringLiteral("--simulate")});
        QVERIFY(second->waitForFinished(60000));
        QCOMPARE(second->exitCode(), 0);
        const QString said = QString::fromLocal8Bit(second->readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("is already running (pid %1); its window is shown")
                                   .arg(first->processId())),
                 qPrintable(said));

        // With --hidden, the second start still ends with code 0, but its message does not say
        // that a window was shown.
        auto hidden = copy.start({QStringLiteral("--simulate"), QStringLiteral("--hidden")});
        QVERIFY(hidden->waitForFinished(60000));
        QCOMPARE(hidden->exitCode(), 0);
        QVERIFY(!QString::fromLocal8Bit(hidden->readAllStandardError()).contains("shown"));

        // The tour of pictures is a start on the simulated base like any other: it takes the
        // same lock, so it ends here without a picture.
        const QString shots = copy.dir.filePath(QStringLiteral("shots"));
        auto tour = copy.start({QStringLiteral("--screenshots"), shots});
        QVERIFY(tour->waitForFinished(60000));
        QCOMPARE(tour->exitCode(), 0);
        const QString tourSaid = QString::fromLocal8Bit(tour->readAllStandardError());
        QVERIFY2(tourSaid.contains(QStringLiteral("(simulated wheel base) is already running")),
                 qPrintable(tourSaid));
        // No shots folder means the tour ended before writing anything.
        QVERIFY(!QFileInfo::exists(shots));

        // A copy on the real wheel base is a copy of its own.
        auto real = copy.start({});
        QTRY_VERIFY_WITH_TIMEOUT(owned(kReal), 60000);
        QCOMPARE(real->state(), QProcess::Running);
        stop(*real);
        stop(*first);
        // The simulated name goes away once its owner has ended.
        QTRY_VERIFY(!owned(kSimulated));
    }

    // The session bus address names a missing socket, so neither copy can use the bus. The lock
    // file in the runtime folder is what makes the second start end and report the first copy's
    // pid.
    void withoutASessionBusTheLockFileDecides() {
        ProgramCopy copy;
        copy.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=") + copy.dir.filePath("no-session-bus"));
        auto first = copy.start({QStringLiteral("--simulate")});
        // With no bus name to wait for, the lock file's existence shows that the first copy is up.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(copy.dir.filePath("runtime/karvo-wheel-config-simulated.lock")), 60000);
        auto second = copy.start({QStringLiteral("--simulate")});
        QVERIFY(second->waitForFinished(60000));
        QCOMPARE(second->exitCode(), 0);
        const QString said = QString::fromLocal8Bit(second->readAllStandardError());
        QVERIFY2(
            said.contains(QStringLiteral("is already running (pid %1)").arg(first->processId())),
            qPrintable(said));
        stop(*first);
    }

    void busCallsGoThroughTheWindow() {
        ProgramCopy copy;
        auto window = copy.start({QStringLiteral("--simulate")});
        QTRY_VERIFY_WITH_TIMEOUT(owned(kSimulated), 60000);
        // The name can be owned before the simulated base is connected, so Status is polled until
        // connected is true.
        QTRY_VERIFY_WITH_TIMEOUT(status(kSimulated).value("connected").toBool(), 60000);
        const QVariantMap now = status(kSimulated);
        QCOMPARE(now.value("simulated").toBool(), true);
        QCOMPARE(now.value("found").toBool(), true);
        QCOMPARE(now.value("accessible").toBool(), true);
        QCOMPARE(now.value("node").toString(), QStringLiteral("sim:wheel-1"));

        // The last argument of each call is the time in ms it may wait. Profile 3 is accepted and
        // becomes active, while profile 9 is refused with InvalidArgument.
        QCOMPARE(errorName(call(kSimulated, "LoadProfile", {3, 2000u})), QString());
        QCOMPARE(status(kSimulated).value("activeProfile"), QVariant(3));
        QCOMPARE(errorName(call(kSimulated, "LoadProfile", {9, 2000u})),
                 kInterface + ".Error.InvalidArgument");

        // A partial record: only the named field changes, in one transaction; then saved.
        QDBusMessage written =
            call(kSimulated, "WriteRecords",
                 {2, QStringLiteral("{\"wheelBase\":{\"steeringAngle\":720}}"), true, 2000u});
        QCOMPARE(errorName(written), QString());
        // ReadRecords returns the profile's records as JSON text in its first argument. A
        // steeringAngle of 720 shows that the partial write landed.
        const QJsonObject records =
            QJsonDocument::fromJson(call(kSimulated, "ReadRecords", {2, 2000u})
                                        .arguments()
                                        .value(0)
                                        .toString()
                                        .toUtf8())
                .object();
        QCOMPARE(records.value("wheelBase").toObject().value("steeringAngle").toInt(), 720);
        // An unknown field makes the whole write fail with InvalidArgument.
        QCOMPARE(errorName(call(
                     kSimulated, "WriteRecords",
                     {2, QStringLiteral("{\"wheelBase\":{\"noSuchField\":1}}"), false, 2000u})),
                 kInterface + ".Error.InvalidArgument");

        // A deadline that passes while a long transaction runs: busy, and never done later.
        QDBusMessage backup =
            QDBusMessage::createMethodCall(kSimulated, kPath, kInterface, "Backup");
        // Backup may wait 20 s. It is sent without blocking, under a 60 s bus timeout, so the two
        // loads below are queued while it runs.
        backup.setArguments({20000u});
        QDBusPendingCall pendingBackup = QDBusConnection::sessionBus().asyncCall(backup, 60000);
        // A load that may wait runs after the backup; one that may not is dropped.
        QDBusMessage load =
            QDBusMessage::createMethodCall(kSimulated, kPath, kInterface, "LoadProfile");
        // Profile 4 may wait up to 60 s, longer than the backup takes, so it runs once the backup
        // is done.
        load.setArguments({4, 60000u});
        QDBusPendingCall waitingLoad = QDBusConnection::sessionBus().asyncCall(load, 60000);
        // The same message is sent again with new arguments. Profile 5 may wait only 1 ms, so it
        // meets the running backup and is refused.
        load.setArguments({5, 1u});
        QDBusPendingCall pendingLoad = QDBusConnection::sessionBus().asyncCall(load, 60000);
        // Each wait blocks until that call's own reply arrives, so the order of these waits does
        // not change the result.
        pendingBackup.waitForFinished();
        pendingLoad.waitForFinished();
        waitingLoad.waitForFinished();
        QVERIFY2(!waitingLoad.isError(), qPrintable(waitingLoad.error().message()));
        QVERIFY2(!pendingBackup.isError(), qPrintable(pendingBackup.error().message()));
        const QJsonObject file =
            QJsonDocument::fromJson(pendingBackup.reply().arguments().value(0).toString().toUtf8())
                .object();
        QVERIFY2(!file.isEmpty(), "the backup's text is not a JSON object");
        QCOMPARE(pendingLoad.error().name(), kInterface + ".Error.Busy");
        // The half-second pause gives a refused load time to show up had it been kept. Profile 4
        // as the active profile shows that only the waiting load took effect.
        QTest::qWait(500);
        QCOMPARE(status(kSimulated).value("activeProfile"), QVariant(4));
        stop(*window);
    }

    // The companion asks the window: the same output and exit codes as a run on a base of its
    // own (--direct), and the window shows what was done.
    void companionGoesThroughTheWindow() {
        ProgramCopy copy;
        auto window = copy.start({QStringLiteral("--simulate")});
        QTRY_VERIFY_WITH_TIMEOUT(owned(kSimulated), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(status(kSimulated).value("connected").toBool(), 60000);
        // Runs the companion with --simulate added in front, in the copy's environment and folder.
        // It waits up to 60 s and returns the exit code and standard output.
        const auto companion = [&copy](QStringList arguments) {
            QProcess process;
            process.setProcessEnvironment(copy.env);
            process.setWorkingDirectory(copy.dir.path());
            process.start(QStringLiteral(KARVO_COMPANION_PATH),
                          QStringList{QStringLiteral("--simulate")} + arguments);
            process.waitForFinished(60000);
            return std::make_pair(process.exitCode(),
                                  QString::fromUtf8(process.readAllStandardOutput()));
        };
        const QStringList commands[] = {
            {"profile", "load", "2"},
            {"profile", "save", "2"},
            {"set", "wheelBase.steeringAngle=540", "--save"},
            {"calibrate"},
        };
        // Each command runs first through the window and then with --direct. Both runs must end
        // with 0 and print the same output.
        for (const QStringList& command : commands) {
            const auto [code, out] = companion(command);
            const auto [directCode, directOut] = companion(QStringList{"--direct"} + command);
            QCOMPARE(code, 0);
            QCOMPARE(code, directCode);
            QCOMPARE(out, directOut);
        }
        // The profile load and the set --save in the loop leave profile 2 active, with a steering
        // angle of 540.
        QCOMPARE(status(kSimulated).value("activeProfile"), QVariant(2));
        const QJsonObject records =
            QJsonDocument::fromJson(call(kSimulated, "ReadRecords", {2, 2000u})
                                        .arguments()
                                        .value(0)
                                        .toString()
                                        .toUtf8())
                .object();
        QCOMPARE(records.value("wheelBase").toObject().value("steeringAngle").toInt(), 540);

        const QString backup = copy.dir.filePath("backup.json");
        // The backup is written to the named file and must parse as a JSON object.
        QCOMPARE(companion({"backup", backup}).first, 0);
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(file.readAll()).isObject());
        // The window's log names each request that moved the motor or wrote the flash.
        stop(*window);
        // The window is stopped first, so the log is read only after the program has ended.
        QFile log(copy.dir.filePath("application.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        // Each line must name the request with its arguments, then the caller karvo-wheel and its
        // pid. The set --save command appears as WriteRecords with save.
        for (const char* request : {"LoadProfile(2)", "SaveProfile(2)", "WriteRecords(2, save)",
                                    "Calibrate(2)", "Backup"})
            QVERIFY2(
                lines.contains(QByteArray("Bus request: ") + request + " from karvo-wheel (pid "),
                request);
    }
};

// The test only starts processes and talks to the bus, so no GUI application object is made.
QTEST_GUILESS_MAIN(TstOneOwner)
#include "tst_one_owner.moc"
