/*
 * The doctor command takes --fix, refuses simulated mode, and runs the setup checks through a
 * probe; the environment may supply its own probe factory. With --fix, and only when the report
 * says the access rule is what can be fixed, it installs the rule through DeviceAccessInstaller,
 * waits in a local event loop, and always runs the checks again. The final report is printed as
 * aligned text or as JSON, and its first blocking item decides the exit code. Under --json the
 * language is switched to the source language before any check runs, so the report's texts are
 * never translated.
 */
#include "DoctorCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "CommandContext.h"
#include "DeviceAccessInstaller.h"
#include "ExitCode.h"
#include "Languages.h"
#include "SetupCheck.h"
#include "SystemSetupProbe.h"
#include "Translations.h"

namespace karvo {

// The doctor's own texts, in the user's language.
class DoctorText {
    // Gives these texts the karvo::DoctorCommand translation context, separate from the
    // companion's own texts.
    Q_DECLARE_TR_FUNCTIONS(karvo::DoctorCommand)
};

namespace {

// "problem " and the others, in a column of their own.
constexpr int kStateColumn = 8;

// A probe factory in the environment takes precedence; without one the real system probe is used.
std::unique_ptr<SetupProbe> makeProbe(const CliEnvironment& environment) {
    if (environment.setupProbe)
        return environment.setupProbe();
    return std::make_unique<SystemSetupProbe>();
}

// The state goes out as its stateName, not the shown translation. facts is left out when empty,
// and every other key is always present, even when its text is empty.
QJsonObject checkJson(const SetupCheckItem& check) {
    QJsonObject object{{QStringLiteral("id"), check.id},
                       {QStringLiteral("title"), check.title},
                       {QStringLiteral("state"), SetupCheckItem::stateName(check.state)},
                       {QStringLiteral("finding"), check.finding},
                       {QStringLiteral("advice"), check.advice},
                       {QStringLiteral("command"), check.command}};
    if (!check.facts.isEmpty())
        object.insert(QStringLiteral("facts"), QJsonObject::fromVariantMap(check.facts));
    return object;
}

// The state in a word, in the user's language ("ok", "problem", ... in English).
QString shownState(SetupCheckItem::State state) {
    using State = SetupCheckItem::State;
    // Skipped leaves the switch, and so does any value outside the enum; both fall through to
    // "skipped".
    switch (state) {
        case State::Ok:
            return DoctorText::tr("ok");
        case State::Problem:
            return DoctorText::tr("problem");
        case State::Warning:
            return DoctorText::tr("warning");
        case State::Skipped:
            break;
    }
    return DoctorText::tr("skipped");
}

void printText(QTextStream& out, const SetupReport& report) {
    // The column is at least 8 and widens to the longest shown state plus one space. A translated
    // state of 10 characters, for example, gives every line a column of 11, so the titles line up.
    int column = kStateColumn;
    for (const SetupCheckItem& check : report.items)
        column = std::max<int>(column, shownState(check.state).size() + 1);
    for (const SetupCheckItem& check : report.items)
        out << shownState(check.state).leftJustified(column) << SetupCheck::shownTitle(check.title)
            << ": " << check.finding << '\n';
    out << '\n';
    if (const SetupCheckItem* first = report.firstBlocking()) {
        out << DoctorText::tr("To do first (%1): %2")
                   .arg(SetupCheck::shownTitle(first->title), first->advice)
            << '\n';
        // The suggested command, if any, goes on its own line indented by two spaces.
        if (!first->command.isEmpty())
            out << "  " << first->command << '\n';
    } else {
        out << DoctorText::tr("Nothing keeps the wheel base from being used.") << '\n';
    }
    out.flush();
}

// Installs the rule and waits for the outcome; the failure's text in *error.
bool installRule(const CommandContext& context, QString* error) {
    // The rule file is looked up from the running executable's path, and the target paths come
    // from the environment, the same paths the checks use.
    DeviceAccessInstaller installer(
        DeviceAccessInstaller::findRule(QCoreApplication::applicationFilePath()));
    installer.setPaths(context.environment.deviceAccessPaths);
    // Only the installed signal sets done; failed leaves it false and fills *error, so the return
    // value alone tells the outcome.
    bool done = false;
    QEventLoop wait;
    QObject::connect(&installer, &DeviceAccessInstaller::installed, &wait,
                     [&](const QString& note) {
                         // Installed but not applied yet: what is left to do.
                         if (!note.isEmpty())
                             context.err << note << Qt::endl;
                         done = true;
                         wait.quit();
                     });
    QObject::connect(&installer, &DeviceAccessInstaller::failed, &wait,
                     [&](const QString& message) {
                         *error = message;
                         wait.quit();
                     });
    // --fix is the user's consent; pkexec asks for the administrator's password itself.
    installer.start();
    // Both handlers are connected before start, so an outcome emitted during start is still
    // caught. The loop is entered only while the installer runs, because a quit() sent before exec
    // would not end a later exec.
    if (installer.isRunning())
        wait.exec();
    return done;
}

}  // namespace

// Nothing and Other, like any value outside the listed cases, fall through to DeviceFailed (1).
int doctorExitCode(const SetupReport& report) {
    const SetupCheckItem* first = report.firstBlocking();
    if (!first)
        return ExitCode::Done;
    switch (first->blocks) {
        case SetupCheckItem::Blocks::NoBase:
            return ExitCode::NoDevice;
        case SetupCheckItem::Blocks::NoAccess:
            return ExitCode::NotAccessible;
        case SetupCheckItem::Blocks::InUse:
            return ExitCode::InUse;
        case SetupCheckItem::Blocks::Nothing:
        case SetupCheckItem::Blocks::Other:
            break;
    }
    return ExitCode::DeviceFailed;
}

// QT_TRANSLATE_NOOP only marks the text for translation under karvo::CommandTable; it is returned
// untranslated for the caller to look up.
QString doctorCommandHelp() {
    return QStringLiteral(QT_TRANSLATE_NOOP(
        "karvo::CommandTable",
        "Checks, in order, what the wheel base needs: that it is on USB, its HID interface\n"
        "and /dev/hidraw node, access to the node (the device access rule installed and\n"
        "applied, the user at the seat), and that no other program holds it; then what the\n"
        "window uses beside it: logind, the session bus, a tray, a notification service.\n"
        "Prints one line per check and what to do about the first problem; with --json,\n"
        "every check with its id, state, finding and advice.\n"
        "--fix installs the device access rule when its absence is the first problem (asking\n"
        "for an administrator's password through pkexec), then checks again.\n"
        "Exit code 0 when nothing keeps the wheel base from being used, else that of the\n"
        "first problem: 3 no wheel base, 4 no access, 5 in use by another program."));
}

int runDoctorCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    const bool fix = CommandContext::takeFlag(arguments, QStringLiteral("--fix"));
    // --fix is the only option taken; any other argument left over is a usage error.
    if (!context.noneLeft(arguments))
        return ExitCode::Usage;
    if (context.simulate)
        return context.usageError(
            DoctorText::tr("doctor checks the machine for the real wheel base; the simulated "
                           "one needs no setup"));

    // The JSON report is the same in every language: its findings and advice stay English.
    if (context.json)
        Translations::use(kSourceLanguage);
    // Kept for the whole command so that the recheck after --fix asks the same probe.
    const std::unique_ptr<SetupProbe> probe = makeProbe(context.environment);
    SetupReport report = SetupCheck(*probe, context.environment.deviceAccessPaths).run();
    QString fixOutcome;
    if (fix) {
        // When the rule is not the fixable problem, the outcome is "not needed" and the first
        // report stands; no recheck runs.
        if (!report.canFix()) {
            fixOutcome = QStringLiteral("not needed");
            if (!context.json)
                context.out << DoctorText::tr(
                                   "Nothing to install: the device access rule is not "
                                   "what keeps the wheel base from being used.")
                            << "\n\n";
        } else {
            QString error;
            if (installRule(context, &error)) {
                fixOutcome = QStringLiteral("installed");
                if (!context.json)
                    context.out << DoctorText::tr("Device access rule installed; checking again.")
                                << "\n\n";
            } else {
                fixOutcome = QStringLiteral("failed");
                // The failure goes to the error stream even with --json, and the checks still run
                // again below.
                context.err << "karvo-wheel: " << error << Qt::endl;
            }
            // Runs after both success and failure, so the printed report and the exit code show
            // the machine as it is after the attempt.
            report = SetupCheck(*probe, context.environment.deviceAccessPaths).run();
        }
    }

    if (context.json) {
        QJsonArray checks;
        for (const SetupCheckItem& check : report.items)
            checks.append(checkJson(check));
        const SetupCheckItem* first = report.firstBlocking();
        // firstProblem is JSON null when nothing blocks; the fix key appears only when --fix was
        // given, holding installed, failed or not needed.
        QJsonObject document{{QStringLiteral("checks"), checks},
                             {QStringLiteral("firstProblem"),
                              first ? QJsonValue(first->id) : QJsonValue(QJsonValue::Null)},
                             {QStringLiteral("canFix"), report.canFix()}};
        if (fix)
            document.insert(QStringLiteral("fix"), fixOutcome);
        context.printJson(document);
    } else {
        printText(context.out, report);
    }
    // Taken from the final report, so an install that clears the only problem turns the exit code
    // into 0.
    return doctorExitCode(report);
}

}  // namespace karvo
