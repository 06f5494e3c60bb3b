/*
 * Runs the command-line tool's ffb subcommand through CliFixture and checks its exit code,
 * standard output and standard error in each case. Usage errors run with --simulate and must exit
 * 2 with nothing on standard output. A declined confirmation exits 1, a backend with no wheel base
 * exits 3, and a successful info or play exits 0. The confirmation question goes through the
 * fixture's askLine hook, which stands for the terminal. useDroppingBase replaces the fixture's
 * backend factory with one that plugs in a firmware that drops one effect kind, so check runs
 * against that base as hardware, without --simulate.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "CliFixture.h"
#include "SimulatedHidBackend.h"
#include "WheelBaseFirmware.h"

using namespace karvo;
using namespace karvo::clitest;

// karvo-wheel ffb: its arguments, its confirmation and its exit codes, against the simulated
// base (as --simulate, or as the "hardware" with a firmware the test set up).
class TestFfbCommand : public QObject {
    Q_OBJECT
private:
    // A simulated base as the hardware backend, streaming, with one effect type dropped.
    static void useDroppingBase(CliFixture& cli, std::optional<EffectKind> dropped) {
        // The lambda captures dropped by value, so the factory stays valid after useDroppingBase
        // returns. Each call of the factory builds its own firmware and backend.
        cli.useBackend([dropped] {
            auto firmware = std::make_shared<WheelBaseFirmware>();
            firmware->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
            firmware->setDroppedEffectType(dropped);
            auto backend = std::make_unique<SimulatedHidBackend>();
            backend->setNotifications(false);
            backend->plugWheelBase(firmware);
            return backend;
        });
    }

private slots:
    // Each row pairs the arguments after --simulate with a fragment that standard error must
    // contain. Only a fragment is required, so the rest of the message may change.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("no verb") << QStringList{"ffb"} << "ffb needs info, play or check";
        QTest::newRow("bad verb") << QStringList{"ffb", "spin"}
                                  << "ffb: 'spin' is not info, play or check";
        QTest::newRow("no effect")
            << QStringList{"ffb", "play", "--yes"} << "ffb play needs an effect";
        QTest::newRow("bad effect") << QStringList{"ffb", "play", "rumble", "--yes"}
                                    << "ffb play: 'rumble' is not one of constant, ramp, spring, "
                                       "damper, inertia, friction, square, triangle, sine, "
                                       "saw-up, saw-down";
        // The limit is 2 seconds, so 3 fails. The check happens before the missing terminal could
        // matter, because --yes is given.
        QTest::newRow("too long") << QStringList{"ffb", "play", "sine", "--seconds", "3", "--yes"}
                                  << "--seconds: '3' is not a number of seconds above 0, at most 2";
        // Both the "0%" form and the "--strength=150" form reach the range check of 1 to 100. The
        // percent sign and the = syntax are accepted spellings; the values themselves are refused.
        QTest::newRow("strength 0") << QStringList{"ffb", "check", "--strength", "0%", "--yes"}
                                    << "--strength: '0%' is not a percentage from 1 to 100";
        QTest::newRow("strength above 100")
            << QStringList{"ffb", "check", "--strength=150", "--yes"}
            << "--strength: '150' is not a percentage from 1 to 100";
        QTest::newRow("left over") << QStringList{"ffb", "info", "extra"} << "extra";
        // No askLine is installed here, so nobody can confirm. A moving command without --yes is
        // then refused as a usage error, not as a cancellation.
        QTest::newRow("no terminal, no --yes")
            << QStringList{"ffb", "play", "sine"} << "the wheel will move; add --yes";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        CliFixture cli;
        arguments.prepend(QStringLiteral("--simulate"));
        const Run run = cli.run(arguments);
        // Exit code 2 marks a usage error. An empty standard output shows the command stopped
        // before printing anything.
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void declinedOnATerminal() {
        CliFixture cli;
        QString asked;
        // The hook records the question so the test can check it mentions clearing hands, and it
        // answers "n". The command must then exit 1 with "cancelled" rather than 2.
        cli.environment.askLine = [&asked](const QString& question) -> std::optional<QString> {
            asked = question;
            return QStringLiteral("n");
        };
        const Run run = cli.run({"--simulate", "ffb", "check"});
        QCOMPARE(run.code, 1);
        QVERIFY(asked.contains(QStringLiteral("hands clear")));
        QVERIFY2(run.err.contains(QStringLiteral("cancelled")), qPrintable(run.err));
    }

    void infoOfTheSimulatedJoystick() {
        CliFixture cli;
        const Run run = cli.run({"--simulate", "--json", "ffb", "info"});
        QCOMPARE(run.code, 0);
        const QJsonObject info = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // The simulated joystick offers every effect kind, so the offered list has
        // kEffectKindCount entries.
        QCOMPARE(info.value("offered").toArray().size(), kEffectKindCount);
        QCOMPARE(info.value("vendor").toInt(), 0x9999);
    }

    void playReachesTheBase() {
        CliFixture cli;
        const Run run = cli.run({"--simulate", "ffb", "play", "constant", "--yes", "--seconds",
                                 "0.5", "--strength", "30%"});
        QCOMPARE(run.code, 0);
        // Only the start of the line is fixed. The peak figure after "peak " is not compared.
        QVERIFY2(run.out.startsWith(QStringLiteral("constant  reached the base: peak ")),
                 qPrintable(run.out + run.err));
    }

    void noBaseIsExitCode3() {
        CliFixture cli;
        // The backend has no wheel base plugged in, and "--simulate" is absent. Finding no base
        // must give exit code 3.
        cli.useBackend([] { return std::make_unique<SimulatedHidBackend>(); });
        QCOMPARE(cli.run({"ffb", "play", "sine", "--yes"}).code, 3);
    }

    // A whole check where the base drops one type: that one "rendered nothing", exit code 1.
    void checkWithADroppedType() {
        CliFixture cli;
        useDroppingBase(cli, EffectKind::SawDown);
        // No --simulate is passed, so the dropping base from useDroppingBase acts as the hardware.
        const Run run = cli.run({"--json", "ffb", "check", "--yes"});
        QCOMPARE(run.code, 1);
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const QJsonArray effects = report.value("effects").toArray();
        QCOMPARE(effects.size(), kEffectKindCount);
        // Every effect kind must appear. Only saw-down may read "rendered-nothing"; each of the
        // others must read "reached".
        for (const QJsonValue& value : effects) {
            const QJsonObject effect = value.toObject();
            const bool dropped = effect.value("type") == QLatin1String("saw-down");
            QCOMPARE(effect.value("verdict").toString(),
                     dropped ? QStringLiteral("rendered-nothing") : QStringLiteral("reached"));
        }
        QCOMPARE(report.value("firmwareVersion").toString(), QStringLiteral("1.2.0.7"));
        // With 11 kinds, as the bad-effect row lists them, and one dropped, the summary counts 10
        // of 11 and then names the dropped kind.
        QVERIFY2(report.value("overall").toString().startsWith(
                     QStringLiteral("10 of 11 offered effects reached the base; saw-down")),
                 qPrintable(report.value("overall").toString()));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the generated moc file is included at
// the end.
QTEST_GUILESS_MAIN(TestFfbCommand)
#include "tst_ffbcommand.moc"
