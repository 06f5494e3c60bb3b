// Force feedback through the real kernel, in the VM tier only: the simulated firmware behind
// /dev/uhid is the wheel base, a uinput device with EV_FF stands in for its joystick, and the
// companion's `ffb` commands play every effect through evdev and read back what the base streams.
// Never run on a developer's machine: it would add a joystick to the desktop.

#include <linux/input.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <csignal>

#include "CliEnvironment.h"
#include "EventNodeFinder.h"
#include "KarvoWheelCli.h"
#include "UhidDevice.h"
#include "UinputJoystick.h"
#include "WheelBaseFirmware.h"

using namespace karvo;

namespace {

using Serviced = UinputJoystick::Serviced;

struct Run {
    int code = -1;
    QString out;
    QString err;
};

}  // namespace

class TestUinputFfb : public QObject {
    Q_OBJECT
private:
    std::shared_ptr<WheelBaseFirmware> firmware_;
    std::unique_ptr<UhidDevice> uhid_;
    std::unique_ptr<UinputJoystick> joystick_;
    QTemporaryDir folder_;

    void plug(bool forceFeedback) {
        firmware_ = std::make_shared<WheelBaseFirmware>();
        firmware_->setStreamRate(WheelBaseFirmware::StreamRate::Gentle);
        uhid_ = std::make_unique<UhidDevice>(firmware_);
        QString error;
        QVERIFY2(uhid_->plug(&error), qPrintable(error));
        QTRY_VERIFY(uhid_->isStarted());  // a driver is bound: the hidraw node is in use
        joystick_ = std::make_unique<UinputJoystick>(firmware_, forceFeedback);
        QVERIFY2(joystick_->create(&error), qPrintable(error));
        QTRY_VERIFY(EventNodeFinder().find(QString()).has_value() || !forceFeedback);
    }

    Run karvoWheel(QStringList arguments) {
        CliEnvironment environment;
        environment.settingsPath = folder_.filePath(QStringLiteral("KarvoWheelConfig.ini"));
        Run run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        // The emulated processor of the VM is slow: answers get more time than on a machine.
        arguments.prepend(QStringLiteral("--timeout=10000"));
        arguments.prepend(QStringLiteral("--direct"));
        run.code = runKarvoWheel(arguments, out, err, environment);
        out.flush();
        err.flush();
        return run;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("KARVO_VM") != QLatin1String("1"))
            QSKIP("runs in the VM only (run-uhid-tier.sh): it adds a joystick to the machine");
        qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", folder_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_STATE_HOME", folder_.filePath(QStringLiteral("state")).toUtf8());
    }

    void cleanup() {
        joystick_.reset();
        uhid_.reset();
        firmware_.reset();
    }

    void fixtureWorks() {
        plug(true);
        const auto found = EventNodeFinder().find(QString());
        QVERIFY(found && found->forceFeedback);
        QVERIFY2(found->path.startsWith(QStringLiteral("/dev/input/event")),
                 qPrintable(found->path));
        const Run info = karvoWheel({"--json", "ffb", "info"});
        QCOMPARE(info.code, 0);
        const QJsonObject node = QJsonDocument::fromJson(info.out.toUtf8()).object();
        QCOMPARE(node.value("offered").toArray().size(), kEffectKindCount);
        QCOMPARE(node.value("vendor").toInt(), 0x9999);
        QCOMPARE(node.value("effectSlots").toInt(), 16);
        QVERIFY(node.value("gain").toBool() && node.value("autocentre").toBool());
    }

    // Every effect through the kernel reaches the base, each uploaded with the pattern's figures
    // within the strength cap, played, stopped and erased before the next.
    void checkThroughTheKernel() {
        plug(true);
        const Run run = karvoWheel({"--json", "ffb", "check", "--yes"});
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // Every effect arrives at the base. Under the VM's emulated processor the way back can
        // take longer than four report periods ("late"); the timing itself is the bench's.
        bool allReached = true;
        const QJsonArray effects = report.value("effects").toArray();
        QCOMPARE(effects.size(), kEffectKindCount);
        for (const QJsonValue& value : effects) {
            const QJsonObject effect = value.toObject();
            const QString verdict = effect.value("verdict").toString();
            QVERIFY2(verdict == QLatin1String("reached") || verdict == QLatin1String("late"),
                     qPrintable(effect.value("type").toString() + u' ' +
                                effect.value("text").toString()));
            allReached = allReached && verdict == QLatin1String("reached");
        }
        QCOMPARE(run.code, allReached ? 0 : 1);
        if (!allReached)
            qInfo("some effects reached the base late under emulation: %s",
                  qPrintable(report.value("overall").toString()));

        int live = 0;
        QList<int> uploadedTypes;
        for (const Serviced& s : joystick_->serviced()) {
            QVERIFY2(s.kind != Serviced::Gain && s.kind != Serviced::Autocentre,
                     "the check never writes FF_GAIN or FF_AUTOCENTER");
            if (s.kind == Serviced::Upload) {
                QVERIFY2(live == 0 || s.kernelType == FF_CONSTANT, "one effect at a time");
                ++live;
                uploadedTypes.append(s.kernelType);
                QCOMPARE(s.effect.lengthMs, 1000);
                QVERIFY(std::abs(s.effect.level) <= 8192 && std::abs(s.effect.endLevel) <= 8192 &&
                        std::abs(s.effect.magnitude) <= 8192 &&
                        std::abs(s.effect.rightCoefficient) <= 8192);
                if (s.kernelType == FF_SINE) {
                    QCOMPARE(s.effect.magnitude, 8192);
                    QCOMPARE(s.effect.periodMs, 250);
                }
            } else if (s.kind == Serviced::Erase) {
                --live;
            }
        }
        QCOMPARE(live, 0);
        QCOMPARE(joystick_->liveEffects(), 0);
        const QList<int> expected = {
            FF_CONSTANT, FF_RAMP,     FF_SPRING, FF_DAMPER,   FF_CONSTANT, FF_INERTIA, FF_CONSTANT,
            FF_FRICTION, FF_CONSTANT, FF_SQUARE, FF_TRIANGLE, FF_SINE,     FF_SAW_UP,  FF_SAW_DOWN};
        QCOMPARE(uploadedTypes, expected);
        const QList<Serviced> log = joystick_->serviced();
        QVERIFY(std::any_of(log.begin(), log.end(),
                            [](const Serviced& s) { return s.kind == Serviced::Play; }));
        QVERIFY(std::any_of(log.begin(), log.end(),
                            [](const Serviced& s) { return s.kind == Serviced::Stop; }));
    }

    void droppedTypeRendersNothing() {
        plug(true);
        firmware_->setDroppedEffectType(EffectKind::Sine);
        const Run run = karvoWheel({"ffb", "play", "sine", "--yes"});
        QCOMPARE(run.code, 1);
        QVERIFY2(
            run.out.contains(QStringLiteral("the kernel took it but the base rendered nothing")),
            qPrintable(run.out + run.err));
        QCOMPARE(joystick_->liveEffects(), 0);
    }

    void nodeWithoutForceFeedback() {
        plug(false);
        const Run run = karvoWheel({"--json", "ffb", "check", "--yes"});
        // Either the uhid base's own node or the joystick without EV_FF: no effect is offered.
        QVERIFY2(run.code == 1 || run.code == 3, qPrintable(run.out + run.err));
        if (run.code == 1) {
            const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
            for (const QJsonValue& effect : report.value("effects").toArray())
                QCOMPARE(effect.toObject().value("text").toString(),
                         QStringLiteral("the driver does not offer this effect"));
        }
    }

    // SIGTERM while an effect plays: it is stopped and erased before the command returns (the
    // signal's handler is the companion's own while it runs).
    void terminatedMidPlay() {
        plug(true);
        QTimer poll;
        bool sent = false;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            const QList<Serviced> log = joystick_->serviced();
            if (!sent && std::any_of(log.begin(), log.end(),
                                     [](const Serviced& s) { return s.kind == Serviced::Play; })) {
                sent = true;
                ::raise(SIGTERM);
            }
        });
        poll.start(20);
        const Run run = karvoWheel({"ffb", "play", "constant", "--seconds", "2", "--yes"});
        QVERIFY(sent);
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(QStringLiteral("stopped by a signal")), qPrintable(run.err));
        // Upload, play, then the stop (the kernel adds one of its own before an erase) and the
        // erase, all before the command returned.
        QList<Serviced::Kind> kinds;
        for (const Serviced& s : joystick_->serviced()) {
            if (kinds.isEmpty() || kinds.back() != s.kind)
                kinds.append(s.kind);
        }
        QCOMPARE(kinds, QList<Serviced::Kind>(
                            {Serviced::Upload, Serviced::Play, Serviced::Stop, Serviced::Erase}));
        QCOMPARE(joystick_->liveEffects(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUinputFfb)
#include "tst_uinput_ffb.moc"
