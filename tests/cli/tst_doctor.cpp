// karvo-wheel doctor over a table of machines: for each, the first problem, its advice and the
// exit code, in text and JSON; --fix with a stand-in pkexec that runs the installation as the
// user running the tests, on folders of its own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include "CliFixture.h"
#include "FixedSetupProbe.h"
#include "SetupCheck.h"

using namespace karvo;
using namespace karvo::clitest;

namespace {

using Machine = std::function<void(FixedSetupProbe&)>;

// The ids in the order the report lists its checks, in the text lines and the JSON array alike.
// The tests find a check by its position in this list.
const QStringList kIds = {"usb",    "hidraw",      "access", "in-use",       "force-feedback",
                          "logind", "session-bus", "tray",   "notifications"};

// A fixed UTC time on one day, so a row can give a rule file a modification hour before or after
// the node's; only the hour changes between rows.
QDateTime at(int hour) {
    return QDateTime(QDate(2026, 12, 13), QTime(hour, 0), QTimeZone::utc());
}

// Takes all access away from the first hidraw node, including the uaccess tag, so the access check
// finds a problem unless a row gives access back.
void closeNode(FixedSetupProbe& machine) {
    machine.nodes[0].readable = machine.nodes[0].writable = false;
    machine.nodes[0].uaccessTag = false;
}

// Returns false if the file cannot be opened or fewer bytes were written than given. With
// executable set it also adds the owner's execute bit to the existing permissions, and fails if
// that cannot be set.
bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// A machine whose rule files are real files in a folder of the test's, and whose node becomes
// accessible once the rule is there, as udev applying it makes it.
class RuleFolderProbe : public FixedSetupProbe {
public:
    // Starts from the working machine but with no rule files and the node closed, so before --fix
    // the first problem is the missing rule.
    explicit RuleFolderProbe(QString target)
        : FixedSetupProbe(FixedSetupProbe::working()), target_(std::move(target)) {
        rules.clear();
        closeNode(*this);
    }
    // Reads the file at the path for real: present when it opens, matching when its whole content
    // equals the built-in rule text, and with its modification time from the file system. A file
    // that cannot be opened is reported as not present, and the other facts are left untouched.
    RuleFileFacts ruleFile(const QString& path) override {
        RuleFileFacts facts;
        QFile file(path);
        facts.present = file.open(QIODevice::ReadOnly);
        if (facts.present) {
            facts.matchesBuiltIn = file.readAll() == DeviceAccessInstaller::ruleText();
            facts.modified = QFileInfo(path).lastModified();
        }
        return facts;
    }
    // Once the target rule file exists, every node the probe reports becomes readable, writable
    // and tagged. The check after --fix can then pass without udev.
    QList<HidNodeFacts> hidNodes(quint16 vendorId) override {
        QList<HidNodeFacts> found = FixedSetupProbe::hidNodes(vendorId);
        if (QFileInfo::exists(target_)) {
            for (HidNodeFacts& node : found)
                node.readable = node.writable = node.uaccessTag = true;
        }
        return found;
    }

private:
    // The path where --fix is expected to install the rule; the file's existence alone opens the
    // nodes.
    QString target_;
};

}  // namespace

// Lets the std::function type be used as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Machine)

class TestDoctor : public QObject {
    Q_OBJECT

    Run doctor(CliFixture& fixture, const Machine& machine, QStringList arguments) {
        // The factory builds a fresh probe from the working machine each time it is called and
        // lets the row's lambda change it. The lambda is captured by copy, so it outlives this
        // call and serves both the text run and the JSON run of a row.
        fixture.environment.setupProbe = [machine]() -> std::unique_ptr<SetupProbe> {
            auto probe = std::make_unique<FixedSetupProbe>(FixedSetupProbe::working());
            machine(*probe);
            return probe;
        };
        // Callers pass only the doctor's own arguments.
        arguments.prepend("doctor");
        return fixture.run(arguments);
    }

private slots:
    void firstProblem_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("first");  // the first problem's id; empty for none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("finding");  // a part of the first problem's finding
        QTest::addColumn<QString>("command");  // its command
        QTest::addColumn<bool>("canFix");

        // Default paths, so the /etc rule in the rows below sits where the check looks for it.
        const DeviceAccessInstaller::Paths paths;
        const QString etcRule = paths.ruleFolder + "/70-karvo-wheel.rules";
        // An empty id and exit 0 mean the report should name no problem.
        QTest::newRow("everything works") << Machine([](FixedSetupProbe&) {}) << "" << 0 << ""
                                          << "" << false;
        // The exit code follows the kind of problem: 3 when the base or its node is missing, 4
        // when it cannot be opened, 5 when it is in use, and 0 when nothing blocks it.
        QTest::newRow("no USB device") << Machine([](FixedSetupProbe& m) {
            m.usb.clear();
            m.nodes.clear();
        }) << "usb" << 3 << "No USB device with vendor ID 9999 is present."
                                       << "" << false;
        // Both changes are needed: the node list is emptied and the kernel is said to lack hidraw,
        // so the advice can name modprobe.
        QTest::newRow("USB device but no hidraw node: the module is missing")
            << Machine([](FixedSetupProbe& m) {
                   m.nodes.clear();
                   m.kernelFacts.hidraw = false;
               })
            << "hidraw" << 3 << "hidraw driver is not loaded"
            << "sudo modprobe hidraw" << false;
        QTest::newRow("USB device without a HID interface") << Machine([](FixedSetupProbe& m) {
            m.nodes.clear();
            m.usb[0].hidInterfaces = 0;
            m.usb[0].hidInterfaceDrivers.clear();
        }) << "hidraw" << 3 << "no HID interface"
                                                            << "" << false;
        // The interface is bound, but to usbfs rather than to a HID driver, so there is still no
        // node.
        QTest::newRow("HID interface taken by a libusb program") << Machine([](FixedSetupProbe& m) {
            m.nodes.clear();
            m.usb[0].hidInterfaceDrivers = QStringList{"usbfs"};
        }) << "hidraw" << 3 << "held by the driver \"usbfs\""
                                                                 << "" << false;
        // Only rows whose command is doctor --fix report canFix as true, because installing the
        // rule is the one step --fix takes.
        QTest::newRow("node without access, rule missing")
            << Machine([](FixedSetupProbe& m) {
                   closeNode(m);
                   m.rules.clear();
               })
            << "access" << 4
            << "/dev/hidraw3 (crw------- root root) cannot be opened for reading and writing: the "
               "device access rule is not installed."
            << "karvo-wheel doctor --fix" << true;
        // The same rule path as in the plug-in row below, but with its second value false instead
        // of true. The finding is then about the rule's version, and --fix can replace the rule.
        QTest::newRow("an older rule of our own in /etc") << Machine([etcRule](FixedSetupProbe& m) {
            closeNode(m);
            m.rules.clear();
            m.rules[etcRule] = {true, false, at(8)};
        }) << "access" << 4 << "is not the rule of this version"
                                                          << "karvo-wheel doctor --fix" << true;
        // The working machine keeps its rule, so a closed node means udev has not applied it. The
        // advice is a udevadm command, which canFix false shows --fix does not run.
        QTest::newRow("rule installed but not applied")
            << Machine([](FixedSetupProbe& m) { closeNode(m); }) << "access" << 4
            << "udev has not applied the rule"
            << "sudo udevadm control --reload && sudo udevadm trigger --subsystem-match=hidraw"
            << false;
        // The rule matches but is newer than the node's last change (10 against 9), so the node
        // was made before the rule existed and only a new trigger helps.
        QTest::newRow("rule installed after the base was plugged in: plug in again")
            << Machine([etcRule](FixedSetupProbe& m) {
                   closeNode(m);
                   m.rules.clear();
                   m.rules[etcRule] = {true, true, at(10)};  // the node changed at 9
               })
            << "access" << 4 << "the rule was installed after the wheel base was plugged in"
            << "sudo udevadm trigger --subsystem-match=hidraw" << false;
        // The uaccess tag stays on, but the session is remote, and no command is offered for that.
        QTest::newRow("logged in from afar") << Machine([](FixedSetupProbe& m) {
            m.nodes[0].readable = m.nodes[0].writable = false;
            m.seatFacts.remote = true;
        }) << "access" << 4 << "you are logged in remotely, not at the seat."
                                             << "" << false;
        // A holder that is not the window is a problem with exit code 5, named by its process name
        // and pid.
        QTest::newRow("base held by another process") << Machine([](FixedSetupProbe& m) {
            m.holders["/dev/hidraw3"] = {777, "race.exe"};
        }) << "in-use" << 5 << "The wheel base is in use by race.exe (pid 777)."
                                                      << "" << false;
        // The holder's pid equals the window's pid, so the held base is not a problem: the
        // companion goes through the window.
        QTest::newRow("held by the window: the companion goes through it")
            << Machine([](FixedSetupProbe& m) {
                   m.holders["/dev/hidraw3"] = {555, "KarvoWheelConfig"};
                   m.desktopFacts.windowPid = 555;
               })
            << "" << 0 << ""
            << "" << false;
        // desktopFacts reset to its defaults stands for no session bus. The desktop checks then
        // only warn or skip, and the exit code stays 0.
        QTest::newRow("no session bus does not block")
            << Machine([](FixedSetupProbe& m) { m.desktopFacts = {}; }) << "" << 0 << ""
            << "" << false;
    }

    void firstProblem() {
        QFETCH(Machine, machine);
        QFETCH(QString, first);
        QFETCH(int, exitCode);
        QFETCH(QString, finding);
        QFETCH(QString, command);
        QFETCH(bool, canFix);

        CliFixture fixture;
        // The text report writes nothing to stderr even when a problem is found; only the exit
        // code carries it.
        const Run text = doctor(fixture, machine, {});
        QCOMPARE(text.code, exitCode);
        QCOMPARE(text.err, QString());
        const QStringList lines = text.out.split('\n');
        // One line per check, its state first, then a blank line and what to do.
        QVERIFY2(lines.size() >= kIds.size() + 2, qPrintable(text.out));
        for (int i = 0; i < kIds.size(); ++i)
            QVERIFY2(QRegularExpression("^(ok|problem|warning|skipped) +\\S.*: \\S")
                         .match(lines[i])
                         .hasMatch(),
                     qPrintable(lines[i]));
        QCOMPARE(lines[kIds.size()], QString());

        const Run json = doctor(fixture, machine, {"--json"});
        QCOMPARE(json.code, exitCode);
        QJsonParseError error{};
        const QJsonObject document = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray checks = document["checks"].toArray();
        QStringList ids;
        for (const QJsonValue& check : checks)
            ids << check["id"].toString();
        // The JSON lists all nine checks, in the same order as the text.
        QCOMPARE(ids, kIds);
        QCOMPARE(document["canFix"].toBool(), canFix);

        // Without a problem, firstProblem is null, the advice line says that nothing blocks, and
        // no check is in the problem state.
        if (first.isEmpty()) {
            QVERIFY(document["firstProblem"].isNull());
            QCOMPARE(lines[kIds.size() + 1],
                     QStringLiteral("Nothing keeps the wheel base from being used."));
            for (const QJsonValue& check : checks)
                QVERIFY(check["state"].toString() != "problem");
            return;
        }
        QCOMPARE(document["firstProblem"].toString(), first);
        // The position of the first problem, used for both the JSON array and the text lines;
        // "access" is 2, so lines[2] must start with "problem ".
        const int index = static_cast<int>(kIds.indexOf(first));
        const QJsonObject problem = checks.at(index).toObject();
        QCOMPARE(problem["state"].toString(), QStringLiteral("problem"));
        QVERIFY2(problem["finding"].toString().contains(finding),
                 qPrintable(problem["finding"].toString()));
        QVERIFY(!problem["advice"].toString().isEmpty());
        QCOMPARE(problem["command"].toString(), command);
        // The checks of the wheel base before it passed, those after it are skipped.
        for (int i = 0; i < 4; ++i) {
            const QString state = checks.at(i)["state"].toString();
            // For first = "access" (index 2) this expects usb and hidraw ok, access problem and
            // in-use skipped; the loop covers only the first four ids.
            QCOMPARE(state, i < index    ? QStringLiteral("ok")
                            : i == index ? QStringLiteral("problem")
                                         : QStringLiteral("skipped"));
        }
        // The text names the same problem, its advice and its command.
        QVERIFY(lines[index].startsWith("problem "));
        QVERIFY2(lines[index].contains(finding), qPrintable(lines[index]));
        // The line after the blank one, lines[10] with nine checks, joins the problem's title and
        // advice. When there is a command, it follows on the next line, indented by two spaces.
        QCOMPARE(lines[kIds.size() + 1], "To do first (" + problem["title"].toString() +
                                             "): " + problem["advice"].toString());
        if (!command.isEmpty())
            QCOMPARE(lines[kIds.size() + 2], "  " + command);
    }

    // The joystick's force feedback: a warning at most (the configuration works without it),
    // with the kernel, the driver and the EV_FF bits as read.
    void forceFeedback_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("finding");
        // The finding names the node, how many of the 11 effect types it offers, and the driver,
        // kernel and EV_FF bits as the probe read them.
        QTest::newRow("working") << Machine([](FixedSetupProbe&) {}) << "ok"
                                 << "/dev/input/event5 offers all 11 effect types (driver "
                                    "hid-generic, kernel 6.1.0-18-amd64, EV_FF bits 31ffe0000 0).";
        QTest::newRow("no event node")
            << Machine([](FixedSetupProbe& m) { m.forceFeedbackFacts.devNode.clear(); })
            << "warning"
            << "No event node of the wheel base was found (kernel "
               "6.1.0-18-amd64).";
        QTest::newRow("no force feedback") << Machine([](FixedSetupProbe& m) {
            m.forceFeedbackFacts.ffBits = QStringLiteral("0");
            m.forceFeedbackFacts.offered.clear();
        }) << "warning"
                                           << "/dev/input/event5 offers no force feedback (driver "
                                              "hid-generic, kernel 6.1.0-18-amd64, EV_FF bits 0).";
        QTest::newRow("no access")
            << Machine([](FixedSetupProbe& m) { m.forceFeedbackFacts.writable = false; })
            << "warning"
            << "/dev/input/event5 cannot be opened for reading and writing by "
               "you";
        QTest::newRow("types missing")
            << Machine([](FixedSetupProbe& m) {
                   m.forceFeedbackFacts.offered.removeAll(QStringLiteral("sine"));
                   m.forceFeedbackFacts.missing = QStringList{"sine"};
               })
            << "warning"
            << "/dev/input/event5 offers 10 of 11 effect types; missing: "
               "sine (";
        // An empty ForceFeedbackFacts means the facts could not be read at all, which skips the
        // check.
        QTest::newRow("not read") << Machine([](FixedSetupProbe& m) {
            m.forceFeedbackFacts = ForceFeedbackFacts{};
        }) << "skipped"
                                  << "Not checked on this system.";
        // With the base missing, this check is skipped too and the run exits with 3 from the usb
        // check. That is why the exit code is compared only for states other than skipped.
        QTest::newRow("the base missing") << Machine([](FixedSetupProbe& m) {
            m.usb.clear();
            m.nodes.clear();
        }) << "skipped"
                                          << "The problem above comes first.";
    }
    void forceFeedback() {
        QFETCH(Machine, machine);
        QFETCH(QString, state);
        QFETCH(QString, finding);
        CliFixture fixture;
        const Run json = doctor(fixture, machine, {"--json"});
        const QJsonArray checks =
            QJsonDocument::fromJson(json.out.toUtf8()).object()["checks"].toArray();
        const QJsonObject check =
            checks.at(static_cast<int>(kIds.indexOf("force-feedback"))).toObject();
        QCOMPARE(check["id"].toString(), QStringLiteral("force-feedback"));
        QCOMPARE(check["state"].toString(), state);
        // startsWith is used because some findings go on past the part given in the table.
        QVERIFY2(check["finding"].toString().startsWith(finding),
                 qPrintable(check["finding"].toString()));
        // Never what keeps the wheel base from being used.
        if (state != QLatin1String("skipped"))
            QCOMPARE(json.code, 0);
    }

    // Access to the event node as games get it (the joystick's uaccess), said as read, and
    // carried by --json as facts: null for what could not be read.
    void forceFeedbackAccess_data() {
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("findingParts");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QJsonObject>("facts");  // the fields to compare
        // Takes read and write access away from the event node; every row after the working one
        // uses it except the last, which sets the same facts itself.
        const auto closed = [](FixedSetupProbe& m) {
            m.forceFeedbackFacts.readable = m.forceFeedbackFacts.writable = false;
        };
        QTest::newRow("working")
            << Machine([](FixedSetupProbe&) {}) << "ok"
            << QStringList{"You can read and write it (crw-rw---- root input; udev tags it "
                           "uaccess for the user at the seat)."}
            << QString()
            << QJsonObject{{"node", "/dev/input/event5"}, {"present", true},
                           {"readable", true},            {"writable", true},
                           {"uaccessTag", true},          {"joystick", true},
                           {"permissions", "crw-rw---- root input"}};
        QTest::newRow("tagged, but logged in remotely")
            << Machine([closed](FixedSetupProbe& m) {
                   closed(m);
                   m.seatFacts.remote = true;
               })
            << "warning"
            << QStringList{"cannot be opened for reading and writing by you (crw-rw---- root "
                           "input; udev tags it uaccess for the user at the seat;",
                           "you are logged in remotely, not at the seat."}
            << QString() << QJsonObject{{"readable", false}, {"uaccessTag", true}};
        QTest::newRow("tagged, at the seat, no access given")
            << Machine(closed) << "warning"
            << QStringList{"the user at the seat has not been given access."} << QString()
            << QJsonObject{{"writable", false}, {"uaccessTag", true}};
        // Without the tag, the advice is a command to inspect the node in udev. The same command
        // is given when udev does not take the node for a joystick.
        QTest::newRow("a joystick without the tag")
            << Machine([closed](FixedSetupProbe& m) {
                   closed(m);
                   m.forceFeedbackFacts.uaccessTag = false;
               })
            << "warning"
            << QStringList{"udev has not tagged it uaccess",
                           "udev takes it for a joystick but gave it no uaccess tag."}
            << "udevadm info /dev/input/event5"
            << QJsonObject{{"uaccessTag", false}, {"joystick", true}};
        QTest::newRow("not taken for a joystick")
            << Machine([closed](FixedSetupProbe& m) {
                   closed(m);
                   m.forceFeedbackFacts.uaccessTag = m.forceFeedbackFacts.joystick = false;
               })
            << "warning" << QStringList{"udev does not take it for a joystick"}
            << "udevadm info /dev/input/event5"
            << QJsonObject{{"uaccessTag", false}, {"joystick", false}};
        // When udev's database could not be read, tag and joystick come out null in the JSON
        // rather than false, even though the probe holds false.
        QTest::newRow("udev's database not read")
            << Machine([closed](FixedSetupProbe& m) {
                   closed(m);
                   m.forceFeedbackFacts.udevRead = false;
                   m.forceFeedbackFacts.uaccessTag = m.forceFeedbackFacts.joystick = false;
               })
            << "warning" << QStringList{"udev's tags could not be read"} << QString()
            << QJsonObject{{"uaccessTag", QJsonValue::Null}, {"joystick", QJsonValue::Null}};
        // A node named in sysfs but absent under /dev/input leaves readable and permissions null,
        // since neither could be read.
        QTest::newRow("missing under /dev/input") << Machine([](FixedSetupProbe& m) {
            m.forceFeedbackFacts.present = false;
            m.forceFeedbackFacts.readable = m.forceFeedbackFacts.writable = false;
        }) << "warning" << QStringList{"/dev/input/event5 is named in sysfs but missing"}
                                                  << QString()
                                                  << QJsonObject{{"present", false},
                                                                 {"readable", QJsonValue::Null},
                                                                 {"permissions", QJsonValue::Null}};
    }
    void forceFeedbackAccess() {
        QFETCH(Machine, machine);
        QFETCH(QString, state);
        QFETCH(QStringList, findingParts);
        QFETCH(QString, command);
        QFETCH(QJsonObject, facts);
        CliFixture fixture;
        const Run json = doctor(fixture, machine, {"--json"});
        // Every row expects exit 0, because this check only warns.
        QCOMPARE(json.code, 0);
        const QJsonObject check = QJsonDocument::fromJson(json.out.toUtf8())
                                      .object()["checks"]
                                      .toArray()
                                      .at(static_cast<int>(kIds.indexOf("force-feedback")))
                                      .toObject();
        QCOMPARE(check["state"].toString(), state);
        for (const QString& part : findingParts)
            QVERIFY2(check["finding"].toString().contains(part),
                     qPrintable(check["finding"].toString()));
        QCOMPARE(check["command"].toString(), command);
        const QJsonObject read = check["facts"].toObject();
        // Only the fields a row lists are compared, so each row states just the facts it is about.
        for (auto it = facts.begin(); it != facts.end(); ++it)
            QVERIFY2(read.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") +
                                QString::fromUtf8(QJsonDocument(read).toJson())));
        // The text shows the same finding.
        const Run text = doctor(fixture, machine, {});
        // The text run uses the same fixture and machine, so its finding must be word for word the
        // JSON's.
        QVERIFY(text.out.contains(check["finding"].toString()));
    }

    void withoutASessionBusTheDesktopChecksWarnOrSkip() {
        CliFixture fixture;
        const Run json =
            doctor(fixture, [](FixedSetupProbe& m) { m.desktopFacts = {}; }, {"--json"});
        // A missing session bus blocks nothing, so the exit code is 0.
        QCOMPARE(json.code, 0);
        const QJsonArray checks = QJsonDocument::fromJson(json.out.toUtf8())["checks"].toArray();
        const auto at = [&checks](const char* id) {
            return checks.at(static_cast<int>(kIds.indexOf(QLatin1String(id)))).toObject();
        };
        QCOMPARE(at("session-bus")["state"].toString(), QStringLiteral("warning"));
        // The advice starts the window under dbus-run-session, which provides a session bus of its
        // own.
        QCOMPARE(at("session-bus")["command"].toString(),
                 QStringLiteral("dbus-run-session -- karvo-wheel-config"));
        // With no bus, the tray and notification checks are skipped rather than given warnings of
        // their own.
        QCOMPARE(at("tray")["state"].toString(), QStringLiteral("skipped"));
        QCOMPARE(at("notifications")["state"].toString(), QStringLiteral("skipped"));
    }

    void germanTextSameJson() {
        CliFixture fixture;
        const Machine working = [](FixedSetupProbe&) {};
        const Run german = doctor(fixture, working, {"--lang", "de"});
        QCOMPARE(german.code, 0);
        // The text report's titles and sentences are translated with --lang de.
        QVERIFY2(german.out.contains(QStringLiteral("ok      Wheelbase an USB: ")),
                 qPrintable(german.out));
        QVERIFY(german.out.endsWith(QStringLiteral("Nichts hindert die Nutzung der Wheelbase.\n")));
        // The machine-readable report keeps its English texts in every language.
        const Run english = doctor(fixture, working, {"--json"});
        // The JSON output must be exactly the same with and without --lang de.
        QCOMPARE(doctor(fixture, working, {"--json", "--lang", "de"}).out, english.out);
        QVERIFY(english.out.contains(QStringLiteral("\"Wheel base on USB\"")));
    }

    void usage() {
        CliFixture fixture;
        // An unknown option is a usage error: code 2, the option's name on stderr and nothing on
        // stdout.
        const Run extra = doctor(fixture, [](FixedSetupProbe&) {}, {"--fx"});
        QCOMPARE(extra.code, 2);
        QVERIFY2(extra.err.contains("--fx"), qPrintable(extra.err));
        QCOMPARE(extra.out, QString());
        // doctor refuses --simulate with code 2, because it checks the machine for the real base.
        const Run simulated = fixture.run({"--simulate", "doctor"});
        QCOMPARE(simulated.code, 2);
        QVERIFY(
            simulated.err.startsWith("karvo-wheel: doctor checks the machine for the real "
                                     "wheel base"));
        const Run help = fixture.run({"help", "doctor"});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith("Usage: karvo-wheel [OPTIONS] doctor [--fix]\n"));
        // The general help lists doctor among the commands, together with its --fix option.
        QVERIFY(fixture.run({"--help"}).out.contains("\n  doctor [--fix] "));
    }

    // --fix installs the rule through pkexec and checks again; declined, nothing is written.
    void fix_data() {
        QTest::addColumn<QByteArray>("pkexec");  // the stand-in's script after its first line
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("installed");
        QTest::newRow("authorised") << QByteArray("exec \"$@\"\n") << 0 << true;
        QTest::newRow("declined") << QByteArray("exit 126\n") << 4 << false;
    }

    void fix() {
        QFETCH(QByteArray, pkexec);
        QFETCH(int, exitCode);
        QFETCH(bool, installed);
        CliFixture fixture;
        const QString bin = fixture.folder.filePath("bin");
        const QString calls = fixture.folder.filePath("pkexec-calls");
        QVERIFY(QDir().mkpath(bin));
        // The script first appends a line to the calls file, with the path in single quotes so
        // spaces in the folder survive, then runs the row's part.
        QVERIFY(writeFile(bin + "/pkexec",
                          "#!/bin/sh\necho called >> '" + calls.toUtf8() + "'\n" + pkexec, true));
        // The stand-in is given by its path: the machine's own pkexec is never run.
        DeviceAccessInstaller::Paths paths;
        paths.pkexec = bin + "/pkexec";
        // All install targets point into the fixture's folder, so the test writes no system file;
        // the udev control path names a file that is never created.
        paths.ruleFolder = fixture.folder.filePath("rules.d");
        paths.packagedRule = fixture.folder.filePath("packaged/70-karvo-wheel.rules");
        paths.udevControl = fixture.folder.filePath("no-udev");
        fixture.environment.deviceAccessPaths = paths;
        const QString target = paths.ruleFolder + "/70-karvo-wheel.rules";
        // The probe sees the rule only once the file at target exists, so the report after the
        // install is a real second check.
        fixture.environment.setupProbe = [target]() -> std::unique_ptr<SetupProbe> {
            return std::make_unique<RuleFolderProbe>(target);
        };

        const Run run = fixture.run({"doctor", "--fix"});
        QCOMPARE(run.code, exitCode);
        QCOMPARE(QFile::exists(calls), true);
        if (installed) {
            QVERIFY2(run.out.startsWith("Device access rule installed; checking again.\n\n"),
                     qPrintable(run.out));
            QVERIFY(run.out.endsWith("Nothing keeps the wheel base from being used.\n"));
            QFile rule(target);
            QVERIFY(rule.open(QIODevice::ReadOnly));
            // The installed file is exactly the built-in rule text.
            QCOMPARE(rule.readAll(), DeviceAccessInstaller::ruleText());
            QCOMPARE(run.err, QString());
        } else {
            QVERIFY(!QFileInfo::exists(target));
            QVERIFY2(run.err.startsWith("karvo-wheel: The device access rule was not installed: "
                                        "authorisation was declined."),
                     qPrintable(run.err));
            // After a decline the report still gives --fix as the command to run.
            QVERIFY(run.out.contains("\n  karvo-wheel doctor --fix\n"));
        }
    }

    // With no wheel base on USB the advice needs no other program (lsusb is not installed
    // everywhere) and names the way to try without one that the reader has.
    void noBaseAdviceFitsItsReader_data() {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("tryWithout");
        QTest::addColumn<QString>("notSaid");
        // Each reader is told its own way to try without a base, and never the other reader's way.
        QTest::newRow("karvo-wheel doctor")
            << false << "To try the program without one, give it --simulate."
            << "Try the Simulated Wheel Base";
        QTest::newRow("the window's Check Setup")
            << true << "To try the program without one, press \"Try the Simulated Wheel Base\"."
            << "--simulate";
    }

    void noBaseAdviceFitsItsReader() {
        QFETCH(bool, window);
        QFETCH(QString, tryWithout);
        QFETCH(QString, notSaid);
        FixedSetupProbe machine = FixedSetupProbe::working();
        machine.usb.clear();
        machine.nodes.clear();
        // Runs the checks directly rather than through the command line, so the Window reader can
        // be chosen.
        SetupCheck check(machine);
        if (window)
            check.setReader(SetupCheck::Reader::Window);
        const SetupReport report = check.run();
        // The usb check is the first item in the report.
        const SetupCheckItem& usb = report.items.first();
        QCOMPARE(usb.id, QStringLiteral("usb"));
        QVERIFY2(usb.advice.endsWith(tryWithout), qPrintable(usb.advice));
        QVERIFY(!usb.advice.contains(notSaid));
        QVERIFY(!usb.advice.contains(QStringLiteral("lsusb")));
        QCOMPARE(usb.command, QString());
    }

    void fixWhenTheRuleIsNotTheProblem() {
        CliFixture fixture;
        const QByteArray oldPath = qgetenv("PATH");
        // PATH points at a folder that does not exist, so no program can be found by name, pkexec
        // included.
        qputenv("PATH", QFile::encodeName(fixture.folder.filePath("nothing")));
        const Run run = doctor(fixture,
                               [](FixedSetupProbe& m) {
                                   m.usb.clear();
                                   m.nodes.clear();
                               },
                               {"--fix", "--json"});
        // PATH is put back before the compares, which return early on failure.
        qputenv("PATH", oldPath);
        QCOMPARE(run.code, 3);
        const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // With the base missing, the rule is not the first problem, so --fix reports "not needed"
        // in the JSON and the exit code stays the usb problem's 3.
        QCOMPARE(document["fix"].toString(), QStringLiteral("not needed"));
        QCOMPARE(document["firstProblem"].toString(), QStringLiteral("usb"));
        QCOMPARE(run.err, QString());
    }
};

QTEST_GUILESS_MAIN(TestDoctor)
#include "tst_doctor.moc"
