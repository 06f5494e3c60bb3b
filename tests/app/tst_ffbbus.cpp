// Force feedback through the window on a private session bus (the test runs under
// dbus-run-session): the window's ForceFeedback interface against the simulated base, its
// errors, a caller that leaves during a check, and the companion run as a process asking the
// window, with its output and exit codes.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "AppFixture.h"
#include "BusNames.h"
#include "BusService.h"
#include "FfbBusService.h"
#include "FfbCheck.h"
#include "FfbTestController.h"
#include "FfbTestDialog.h"
#include "ForceFeedbackProxy.h"

using namespace karvo;
using namespace karvo::test;
using karvo::bus::BusError;
using Event = WheelBaseFirmware::EffectEvent;

namespace {

// Spins the event loop with QTest::qWaitFor until the reply is finished. The window serves the bus
// on this same thread, so a blocking wait would keep it from ever answering. Returns false when
// the timeout passes first; the default is 60 s.
template <typename Reply>
bool finished(Reply& reply, int timeoutMs = 60000) {
    return QTest::qWaitFor([&reply] { return reply.isFinished(); }, timeoutMs);
}

// The window on the streaming simulated base with its service on the private bus, and callers.
struct FfbBusFixture {
    // A plugged simulated base with notifications and no stored settings. The callers below
    // address bus::serviceName(true), the name used with the simulated flag.
    AppFixture app{AppFixture::Setup{
        .plugWheelBase = true, .notifications = true, .settings = {}, .simulated = true}};
    // Owned by the fixture and reset in the destructor only after every caller has left.
    std::unique_ptr<BusService> service;
    // Each entry pairs the private connection name with the proxy made on that connection. leave()
    // needs the name to close the connection.
    std::vector<std::pair<QString, std::unique_ptr<ForceFeedbackProxy>>> callers;

    // The stream rate is set before the service is made, so the base already streams gently when
    // the first call arrives. A failed registration ends the whole run with qFatal, because no
    // test in this file can work without the service on the bus.
    FfbBusFixture() {
        app.firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
        service = std::make_unique<BusService>(*app.w().service, app.w().simulation);
        new FfbBusService(app.w(), service.get());
        QString error;
        if (!service->registerOn(QDBusConnection::sessionBus(), &error))
            qFatal("cannot register the service: %s", qPrintable(error));
    }
    // leave(0) always removes the front entry, so the loop ends once the vector is empty. The
    // callers' connections are therefore closed before the service itself goes away.
    ~FfbBusFixture() {
        while (!callers.empty())
            leave(0);
        service.reset();
    }

    // A caller of its own on the bus.
    ForceFeedbackProxy& caller() {
        // Named by the current count, so the first caller is "caller-0". A caller made after
        // leave() may reuse a name, but that name's connection was disconnected, so connectToBus
        // opens a fresh one.
        const QString name = QStringLiteral("caller-%1").arg(callers.size());
        // A connection of its own gives every caller its own unique name on the bus. This lets the
        // window tell callers apart and see one of them leave.
        QDBusConnection connection =
            QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), name);
        auto proxy = std::make_unique<ForceFeedbackProxy>(
            bus::serviceName(true), QLatin1String(bus::kObjectPath), connection);
        // The 120 s call timeout is longer than finished()'s default wait of 60 s. The test's own
        // wait therefore gives up before the D-Bus call would time out.
        proxy->setTimeout(120000);
        callers.emplace_back(name, std::move(proxy));
        // The vector holds unique_ptrs, so this reference stays valid when the vector grows. It
        // stays valid until leave() erases the entry.
        return *callers.back().second;
    }
    void leave(size_t index) {
        // Copied before the erase, because erasing destroys the pair that holds the name.
        const QString name = callers[index].first;
        callers.erase(callers.begin() + static_cast<std::ptrdiff_t>(index));
        QDBusConnection::disconnectFromBus(name);
    }

    TMainForm& w() { return app.w(); }
    FfbCheck& check() { return w().ffbTest->check(); }
    bool settled() { return app.waitConnectedAndSettled(); }
    // The number of effects still uploaded to the simulated firmware; 0 means every upload has
    // been erased.
    int live() const { return app.firmware->effectCount(); }
};

// Malformed JSON yields a null document and so an empty object. The fromJson checks and field
// lookups in the tests then fail.
QJsonObject object(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The methods of one interface in introspection XML: "Play(effect s, strengthPercent u, ...) -> s",
// out arguments without their names (the window's are unnamed).
QStringList methodsOf(const QByteArray& xml, const QString& interface) {
    // Walks every token of the XML. `inside` is reset at each interface element, so methods of
    // other interfaces are skipped. Arguments without a direction attribute count as in-arguments,
    // as D-Bus method arguments default to "in".
    QStringList methods;
    QXmlStreamReader reader(xml);
    bool inside = false;
    QString method;
    QStringList in;
    QStringList out;
    while (!reader.atEnd()) {
        reader.readNext();
        // Taken for every token; tokens that are not start elements have no attributes, so the
        // lookups give empty strings.
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto attribute = [&attributes](const char* name) {
            return attributes.value(QLatin1String(name)).toString();
        };
        if (reader.isStartElement() && reader.name() == u"interface") {
            inside = attribute("name") == interface;
        } else if (inside && reader.isStartElement() && reader.name() == u"method") {
            method = attribute("name");
        } else if (inside && reader.isStartElement() && reader.name() == u"arg") {
            if (attribute("direction") == u"out")
                out << attribute("type");
            else
                in << attribute("name") + u' ' + attribute("type");
        } else if (inside && reader.isEndElement() && reader.name() == u"method") {
            // Built at the method's end element, once all of its arguments have been seen. The
            // lists are then cleared so one method's arguments never carry over into the next.
            methods << QStringLiteral("%1(%2) -> %3")
                           .arg(method, in.join(QStringLiteral(", ")), out.join(u' '));
            in.clear();
            out.clear();
        }
    }
    // Sorted so the comparison does not depend on the order in which the file and the running
    // service list their methods.
    methods.sort();
    return methods;
}

}  // namespace

class TestFfbBus : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and refuses it when the bus address contains "no-session-bus".
    void init() {
        QVERIFY2(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(u"no-session-bus"),
                 "this test runs under dbus-run-session");
    }

    // The window offers the interface as its XML describes it, the one the companion's proxy
    // is made from.
    void theWindowOffersTheInterfaceOfItsXml() {
        // Introspection is asked on a connection of its own. That connection is closed before any
        // QVERIFY, because a failing QVERIFY returns at once and would otherwise leave the named
        // connection open.
        FfbBusFixture f;
        QDBusConnection caller = QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("introspection"));
        QDBusMessage ask = QDBusMessage::createMethodCall(
            bus::serviceName(true), QLatin1String(bus::kObjectPath),
            QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
        QDBusPendingReply<QString> introspection = caller.asyncCall(ask);
        QVERIFY(finished(introspection));
        QDBusConnection::disconnectFromBus(QStringLiteral("introspection"));
        QVERIFY2(!introspection.isError(), qPrintable(introspection.error().message()));
        QFile file(QStringLiteral(KARVO_SOURCE_DIR
                                  "/src/bus/org.example.karvo.WheelConfig.ForceFeedback.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString name = QLatin1String(bus::kForceFeedbackInterface);
        const QStringList described = methodsOf(file.readAll(), name);
        // Checking the count guards the comparison below. A wrong interface name would give two
        // empty lists that compare equal.
        QCOMPARE(described.size(), 3);
        QCOMPARE(methodsOf(introspection.value().toUtf8(), name), described);
    }

    void infoIsTheNodeAndLeavesItClosed() {
        FfbBusFixture f;
        QVERIFY(f.settled());
        QDBusPendingReply<QString> info = f.caller().Info(2000);
        QVERIFY(finished(info));
        QVERIFY2(!info.isError(), qPrintable(info.error().message()));
        QString fault;
        // Null on a malformed reply, with the reason in fault.
        const auto node = FfbNodeInfo::fromJson(object(info.value()), &fault);
        QVERIFY2(node, qPrintable(fault));
        QCOMPARE(node->path, QStringLiteral("sim:joystick"));
        QCOMPARE(node->offered.size(), kEffectKindCount);
        QCOMPARE(node->vendor, quint16{0x9999});
        // Asked and let go: the simulated base renders its own forces again.
        QVERIFY(!f.check().hasNode());
        QVERIFY(!f.app.firmware->effectTestRunning());
    }

    // The window plays, shows what plays in its dialog, judges, and answers with the report; the
    // dialog's own strength and confirmation are as they were afterwards.
    void checkRunsInTheWindowAndAnswersTheReport() {
        // The window is shown so that the check's dialog can become visible.
        FfbBusFixture f;
        f.w().show();
        QVERIFY(f.settled());
        QDBusPendingReply<QString> check = f.caller().Check(40, 2000);
        QTRY_VERIFY(f.check().running());
        QVERIFY(f.w().ffbTest->dialog() && f.w().ffbTest->dialog()->isVisible());
        QVERIFY(f.check().handsClear());
        QVERIFY(finished(check));
        QVERIFY2(!check.isError(), qPrintable(check.error().message()));
        QString fault;
        const auto report = FfbReport::fromJson(object(check.value()), &fault);
        QVERIFY2(report, qPrintable(fault));
        QCOMPARE(report->effects.size(), kEffectKindCount);
        QVERIFY2(report->allReached(), qPrintable(report->overallLine()));
        QCOMPARE(report->strengthPercent, 40);
        QCOMPARE(report->firmwareVersion, QStringLiteral("1.2.0.7"));
        // Every effect uploaded was erased; 13107 is 40 % of full scale.
        QCOMPARE(f.live(), 0);
        const QList<Event> events = f.app.firmware->effectEvents();
        // Every upload is matched by an erase, so no effect uploaded by the check outlives it.
        QCOMPARE(std::count_if(events.begin(), events.end(),
                               [](const Event& e) { return e.kind == Event::Upload; }),
                 std::count_if(events.begin(), events.end(),
                               [](const Event& e) { return e.kind == Event::Erase; }));
        QCOMPARE(events.front().effect.level, 13107);
        // The dialog shows the verdicts; what the caller changed is put back.
        FfbTestDialog* dialog = f.w().ffbTest->dialog();
        QCOMPARE(dialog->lblOverall->text(), report->overallLine());
        // The caller's 40 % was used only for this check; the dialog's strength is back to its
        // default.
        QCOMPARE(f.check().strength(), FfbCheck::kDefaultStrength);
        QVERIFY(!f.check().handsClear());
        QVERIFY(!dialog->btnCheckAll->isEnabled());
        const QString log = f.app.logLines().join(u'\n');
        QVERIFY2(log.contains(QStringLiteral("Force feedback: check of every effect type at 40 % "
                                             "asked over the bus by ")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Force feedback (asked over the bus): ") +
                             report->overallLine()));
    }

    void playAnswersForTheTypePlayed_data() {
        QTest::addColumn<QString>("effect");
        // Set on the firmware with setDroppedEffectType before the call.
        QTest::addColumn<bool>("dropped");  // the simulator renders nothing of it
        QTest::addColumn<QString>("verdict");
        QTest::newRow("reached") << "saw-down" << false << "reached";
        QTest::newRow("rendered nothing") << "sine" << true << "rendered-nothing";
    }
    void playAnswersForTheTypePlayed() {
        QFETCH(QString, effect);
        QFETCH(bool, dropped);
        QFETCH(QString, verdict);
        FfbBusFixture f;
        QVERIFY(f.settled());
        const auto kind = parseEffectName(effect);
        if (dropped)
            f.app.firmware->setDroppedEffectType(kind);
        // The third argument is the effect's length in milliseconds; it comes back as
        // sent.lengthMs, 300 here.
        QDBusPendingReply<QString> play = f.caller().Play(effect, 25, 300, 2000);
        QVERIFY(finished(play));
        QVERIFY2(!play.isError(), qPrintable(play.error().message()));
        const QJsonArray effects = object(play.value())["effects"].toArray();
        QCOMPARE(effects.size(), 1);
        QCOMPARE(effects[0]["type"].toString(), effect);
        QCOMPARE(effects[0]["verdict"].toString(), verdict);
        QCOMPARE(effects[0]["sent"]["lengthMs"].toInt(), 300);
        // As with Info, playing over the bus releases the node and leaves nothing uploaded.
        QCOMPARE(f.live(), 0);
        QVERIFY(!f.check().hasNode());
    }

    // Refused before anything plays, with the interface's error names.
    void refusals_data() {
        // Each message is matched with contains, so a row gives only a telling part of the error
        // text. The strength rows sit just outside 1 to 100, at 0 and 101. The length row is 2001
        // ms, one over the 2000 ms limit.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<uint>("strength");
        QTest::addColumn<uint>("milliseconds");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown effect")
            << ""
            << "rumble" << 25u << 0u << bus::errorName(BusError::InvalidArgument)
            << "'rumble' is not one of constant";
        QTest::newRow("no strength")
            << ""
            << "constant" << 0u << 0u << bus::errorName(BusError::InvalidArgument)
            << "a strength of 0 % is not from 1 to 100";
        QTest::newRow("too strong")
            << ""
            << "constant" << 101u << 0u << bus::errorName(BusError::InvalidArgument)
            << "a strength of 101 %";
        QTest::newRow("too long") << ""
                                  << "constant" << 25u << 2001u
                                  << bus::errorName(BusError::InvalidArgument)
                                  << "2001 ms is longer than an effect may last (2000 ms)";
        QTest::newRow("no base") << "unplugged"
                                 << "constant" << 25u << 0u << bus::errorName(BusError::NoDevice)
                                 << "no wheel base found";
        QTest::newRow("the window plays")
            << "playing"
            << "constant" << 25u << 0u << bus::errorName(BusError::Busy)
            << "the window is playing force-feedback effects";
    }
    void refusals() {
        QFETCH(QString, situation);
        QFETCH(QString, effect);
        QFETCH(uint, strength);
        QFETCH(uint, milliseconds);
        QFETCH(QString, error);
        QFETCH(QString, message);
        FfbBusFixture f;
        QVERIFY(f.settled());
        // An empty situation needs no setup. For "unplugged" the test waits until the link is
        // down, so the call finds no base rather than racing the unplug.
        if (situation == QLatin1String("unplugged")) {
            f.app.sim->unplug(f.app.wheelPath);
            QTRY_VERIFY(!f.w().link->isUp());
        } else if (situation == QLatin1String("playing")) {
            // The window's own check plays a constant effect, with hands confirmed clear in its
            // dialog. The bus call then meets a busy window.
            f.w().ffbTest->showDialog();
            f.check().confirmHandsClear(true);
            f.check().play(EffectKind::Constant, 2000);
            QVERIFY(f.check().running());
        }
        // Outside the "playing" case, an unchanged event count proves the refusal came before any
        // upload. The window's own play adds events, so that case skips the comparison.
        const qsizetype before = f.app.firmware->effectEvents().size();
        QDBusPendingReply<QString> play = f.caller().Play(effect, strength, milliseconds, 2000);
        QVERIFY(finished(play));
        QVERIFY(play.isError());
        QCOMPARE(play.error().name(), error);
        QVERIFY2(play.error().message().contains(message), qPrintable(play.error().message()));
        if (situation != QLatin1String("playing"))
            QCOMPARE(f.app.firmware->effectEvents().size(), before);
        if (situation == QLatin1String("playing")) {
            // Asking what the node offers plays nothing: answered while the window plays.
            QDBusPendingReply<QString> info = f.caller().Info(2000);
            QVERIFY(finished(info));
            QVERIFY2(!info.isError(), qPrintable(info.error().message()));
            QVERIFY(f.check().running() && f.check().hasNode());
        }
        // Ends the window's own play in the "playing" case before the fixture is torn down.
        f.check().stop();
    }

    // A caller that leaves the bus while its check plays: the check stops at once, every effect
    // stopped and erased, and the queue goes on.
    void aCallerThatLeavesStopsItsCheck() {
        FfbBusFixture f;
        QVERIFY(f.settled());
        QDBusPendingReply<QString> check = f.caller().Check(25, 2000);
        // Waits for the Playing phase rather than just running, so the caller leaves while effects
        // are actually uploaded.
        QTRY_VERIFY_WITH_TIMEOUT(f.check().phase() == FfbCheck::Phase::Playing, 5000);
        // Leaving destroys the proxy and closes its connection; the pending check reply is never
        // read.
        f.leave(0);
        QTRY_VERIFY_WITH_TIMEOUT(!f.check().running(), 5000);
        QTRY_COMPARE(f.live(), 0);
        QVERIFY(!f.check().hasNode());
        QTRY_VERIFY(f.w().queue->isIdle());
        // A new caller, from a fresh connection, is served. This shows the queue was not left
        // waiting on the caller that left.
        QDBusPendingReply<QString> info = f.caller().Info(2000);
        QVERIFY(finished(info));
        QVERIFY2(!info.isError(), qPrintable(info.error().message()));
    }

    // The base going away while a caller's check plays: every effect stopped and erased, the
    // node let go, and the caller told that there is no base (the companion's exit code 3).
    void theBaseGoingAwayEndsTheCallersCheck() {
        FfbBusFixture f;
        QVERIFY(f.settled());
        QDBusPendingReply<QString> check = f.caller().Check(25, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(f.check().phase() == FfbCheck::Phase::Playing, 5000);
        // Effects are live at the moment of the unplug, so the erasing checked below is really
        // exercised.
        QVERIFY(f.live() > 0);
        f.app.sim->unplug(f.app.wheelPath);
        // A shorter wait than the default, since the no-base error comes from the unplug and not
        // from the check running to its end.
        QVERIFY(finished(check, 10000));
        QVERIFY(check.isError());
        QCOMPARE(check.error().name(), bus::errorName(BusError::NoDevice));
        QCOMPARE(f.live(), 0);
        QVERIFY(!f.check().running());
        QVERIFY(!f.check().hasNode());
        QVERIFY(!f.app.firmware->effectTestRunning());
    }

    // The companion asks the window: its output and exit codes are those of a direct run.
    void theCompanionAsksTheWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // a part of stdout, or of stderr for an error
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("unplugged");  // the window has no base
        QTest::newRow("info") << QStringList{"ffb", "info"} << 0 << "effects=constant ramp" << false
                              << false;
        QTest::newRow("play") << QStringList{"ffb", "play",  "constant", "--seconds",
                                             "0.3", "--yes", "--json"}
                              << 0 << "\"verdict\": \"reached\"" << true << false;
        QTest::newRow("play, rendered nothing")
            << QStringList{"ffb", "play", "sine", "--seconds", "0.3", "--yes"} << 1
            << "the kernel took it but the base rendered nothing" << true << false;
        QTest::newRow("not confirmed") << QStringList{"ffb", "play", "constant"} << 2
                                       << "the wheel will move; add --yes" << false << false;
        QTest::newRow("no base") << QStringList{"ffb", "check", "--yes"} << 3
                                 << "the window on the session bus has none" << false << true;
    }
    void theCompanionAsksTheWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(bool, plays);
        QFETCH(bool, unplugged);
        FfbBusFixture f;
        QVERIFY(f.settled());
        // Sine is dropped in every row, so the "play, rendered nothing" row gets exit code 1.
        f.app.firmware->setDroppedEffectType(EffectKind::Sine);
        if (unplugged) {
            f.app.sim->unplug(f.app.wheelPath);
            QTRY_VERIFY(!f.w().link->isUp());
        }
        QProcess companion;
        // Separate channels let the output be looked for in stdout or stderr alone. With the null
        // device as stdin, the companion reads end-of-file instead of waiting for input.
        companion.setProcessChannelMode(QProcess::SeparateChannels);
        companion.setStandardInputFile(QProcess::nullDevice());
        companion.start(QStringLiteral(KARVO_WHEEL), QStringList{"--simulate"} + arguments);
        QVERIFY(companion.waitForStarted());
        // Kept to match the window's log line, which names the companion by this pid.
        const qint64 pid = companion.processId();
        // The window answers on this thread: the event loop runs while the companion waits.
        QVERIFY(QTest::qWaitFor([&] { return companion.state() == QProcess::NotRunning; }, 60000));
        const QString out = QString::fromUtf8(companion.readAllStandardOutput());
        const QString err = QString::fromUtf8(companion.readAllStandardError());
        // Only a normal exit has a meaningful exit code; a crash would make the comparison below
        // meaningless.
        QCOMPARE(companion.exitStatus(), QProcess::NormalExit);
        QVERIFY2(companion.exitCode() == exitCode, qPrintable(out + err));
        QVERIFY2((exitCode == 0 || exitCode == 1 ? out : err).contains(output),
                 qPrintable(out + err));
        const QList<Event> events = f.app.firmware->effectEvents();
        // Only the play rows reach the firmware. The info, unconfirmed and no-base rows leave no
        // effect events at all.
        QCOMPARE(!events.isEmpty(), plays);
        QCOMPARE(f.live(), 0);
        // Asked of the window, which says so; the companion never opened the base itself.
        if (plays)
            QTRY_VERIFY(f.app.logLines().join(u'\n').contains(
                QStringLiteral("asked over the bus by karvo-wheel (pid %1)").arg(pid)));
    }
};

QTEST_MAIN(TestFfbBus)
#include "tst_ffbbus.moc"
