/*
 * The ffb command parses info, play or check and its options, and asks before the wheel moves
 * unless --yes is given. Unless --direct or a trace path is set, a running window is asked to do
 * the work, and its JSON answer is checked and printed like a local run. Otherwise the command
 * opens its own session and the base's force-feedback event node, then primes an FfbCheck with the
 * firmware version and the active profile's wheel base record. The session's force and encoder
 * reports are fed to the check, and the command waits up to the deadline, allowing a termination
 * signal to stop it. The verdicts are printed, and the exit code is 0 only when every reported
 * effect reached the wheel base.
 */
#include "FfbCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "BaseFfbNode.h"
#include "BusWheelAccess.h"
#include "CommandContext.h"
#include "ExitCode.h"
#include "FfbCheck.h"
#include "HidDevice.h"
#include "TerminationSignals.h"
#include "WheelBaseModel.h"
#include "WheelSession.h"

namespace karvo {

namespace {

// Upper bound for --seconds; values above it, like values of 0 or below, are usage errors.
constexpr double kMaxSeconds = 2.0;
// Deadline passed to waitUntil; the timeout message shows it in whole seconds, so 60000 ms shows
// as 60 s.
constexpr int kCheckDeadlineMs = 60000;  // a whole check takes well under half of this

// Four lowercase hexadecimal digits, zero-padded: 255 gives "00ff".
QString hex4(quint16 value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

QString yesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Names joined by single spaces; an empty list gives an empty string, so "missing=" can be printed
// bare.
QString effectNames(const QList<EffectKind>& kinds) {
    QStringList names;
    for (EffectKind kind : kinds)
        names.append(effectName(kind));
    return names.join(u' ');
}

// With --json only the node's own JSON is printed. The text form lists as missing each kind in
// kAllEffectKinds that the node does not offer.
void printInfo(const CommandContext& context, const FfbNodeInfo& info) {
    if (context.json) {
        context.printJson(info.toJson());
        return;
    }
    QList<EffectKind> missing;
    for (EffectKind kind : kAllEffectKinds) {
        if (!info.offers(kind))
            missing.append(kind);
    }
    QTextStream& out = context.out;
    out << "node=" << info.path << '\n'
        << "name=" << info.name << '\n'
        << "ids=bus " << hex4(info.busType) << " vendor " << hex4(info.vendor) << " product "
        << hex4(info.product) << " version " << hex4(info.version) << '\n'
        << "axes=" << info.axes.join(u' ') << '\n'
        << "effects=" << effectNames(info.offered) << '\n'
        << "missing=" << effectNames(missing) << '\n'
        << "periodic=" << yesNo(info.periodic) << '\n'
        << "effectSlots=" << info.effectSlots << '\n'
        << "gain=" << yesNo(info.gain) << '\n'
        << "autocentre=" << yesNo(info.autocentre) << '\n'
        << "driver=" << info.driver << '\n'
        << "kernel=" << info.kernel << '\n';
    out.flush();
}

// "30", "30%" or "30 %": 1 to 100.
std::optional<int> parseStrength(const QString& text) {
    // Trace of "30 %": trimmed, then "%" chopped to "30 ", trimmed again to "30", giving 30. "%"
    // alone leaves an empty text and fails toInt; "0" and "101" fail the range.
    QString number = text.trimmed();
    if (number.endsWith(u'%'))
        number.chop(1);
    bool ok = false;
    const int value = number.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > 100)
        return std::nullopt;
    return value;
}

// Statuses other than the three listed, including any added later, map to DeviceFailed (1).
int exitCodeOf(FfbNodeOpening::Status status) {
    switch (status) {
        case FfbNodeOpening::Status::NoAccess:
            return ExitCode::NotAccessible;
        case FfbNodeOpening::Status::InUse:
            return ExitCode::InUse;
        case FfbNodeOpening::Status::NotFound:
            return ExitCode::NoDevice;
        default:
            return ExitCode::DeviceFailed;
    }
}

// Asks before the wheel moves; an exit code when it may not.
std::optional<int> refuseUnlessConfirmed(const CommandContext& context, bool confirmed) {
    if (confirmed)
        return std::nullopt;
    const QString question = CompanionText::tr(
        "The wheel will move. Are your hands clear of the wheel, or on it? [y/N] ");
    // With no askLine in the environment, or no line read, the only way on is --yes, reported as a
    // usage error.
    const std::optional<QString> answer =
        context.environment.askLine ? context.environment.askLine(question) : std::nullopt;
    if (!answer)
        return context.usageError(CompanionText::tr("the wheel will move; add --yes"));
    const QString reply = answer->trimmed().toLower();
    // Any reply but "y" or "yes", in any case and surrounding space, cancels; an empty reply
    // cancels too, matching the [y/N] default.
    if (reply != QLatin1String("y") && reply != QLatin1String("yes"))
        return context.fail(ExitCode::DeviceFailed,
                            CompanionText::tr("cancelled; nothing was played"));
    return std::nullopt;
}

void printVerdicts(const CommandContext& context, const FfbReport& report) {
    if (context.json) {
        context.printJson(report.toJson());
        return;
    }
    // Effect names are padded to 10 characters so the verdicts line up in one column.
    for (const EffectReport& effect : report.effects)
        context.out << effectName(effect.kind).leftJustified(10) << shownVerdictText(effect.figures)
                    << '\n';
    context.out << report.shownOverallLine() << '\n';
    context.out.flush();
}

// The command asked of the window that owns the wheel base: it plays, shows and judges; the
// answer is printed as a direct run prints its own.
int runThroughWindow(const CommandContext& context, BusWheelAccess& window, bool info,
                     std::optional<EffectKind> kind, int strength, int lengthMs) {
    QJsonObject answer;
    QString fault;
    if (info) {
        if (const int code = window.ffbInfo(&answer); code != ExitCode::Done)
            return code;
        // The window's answer is validated before printing; a malformed one is a device failure
        // carrying the parse fault, not a usage error.
        const auto node = FfbNodeInfo::fromJson(answer, &fault);
        if (!node)
            return context.fail(ExitCode::DeviceFailed,
                                CompanionText::tr("the window answered with a node that is not "
                                                  "valid: %1")
                                    .arg(fault));
        printInfo(context, *node);
        return ExitCode::Done;
    }
    // A kind means play, no kind means check; info has already returned above.
    const int code = kind ? window.ffbPlay(effectName(*kind), strength, lengthMs, &answer)
                          : window.ffbCheck(strength, &answer);
    if (code != ExitCode::Done)
        return code;
    const auto report = FfbReport::fromJson(answer, &fault);
    if (!report)
        return context.fail(ExitCode::DeviceFailed,
                            CompanionText::tr("the window answered with a report that is not "
                                              "valid: %1")
                                .arg(fault));
    printVerdicts(context, *report);
    // Exit 0 only when the report says every effect reached the wheel base; otherwise 1, after the
    // verdicts have been printed.
    return report->allReached() ? ExitCode::Done : ExitCode::DeviceFailed;
}

}  // namespace

QString ffbCommandHelp() {
    return QStringLiteral(QT_TRANSLATE_NOOP(
        "karvo::CommandTable",
        "ffb info           The wheel base's joystick (its event node) and what it offers:\n"
        "                   name, ids, axes, the effect types, how many effects it holds,\n"
        "                   gain and autocentre, the driver and the kernel.\n"
        "ffb play EFFECT [--strength P%] [--seconds S] [--yes]\n"
        "                   Plays one short standard pattern of EFFECT (constant, ramp,\n"
        "                   spring, damper, inertia, friction, square, triangle, sine,\n"
        "                   saw-up, saw-down) through the kernel for S seconds (at most 2)\n"
        "                   and says what the wheel base rendered.\n"
        "ffb check [--strength P%] [--yes]\n"
        "                   Plays every effect type one after the other and prints each\n"
        "                   verdict and an overall line; with --json, the report.\n"
        "The strength (default 25 %, at most 100 %) caps each effect's own level, magnitude or\n"
        "coefficients; the gain and autocentre of the device are never written. The wheel\n"
        "moves: play and check ask first unless --yes is given, and without a terminal to ask\n"
        "on, --yes is needed. Exit code 0 when every effect played reached the wheel base, 1\n"
        "when one did not; 3, 4 or 5 when the wheel base or its event node is missing, cannot\n"
        "be opened or is in use. While the window of the same mode runs, it is asked to play\n"
        "(after the confirmation here): it shows what plays and answers with the verdicts."));
}

int runFfbCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    if (arguments.isEmpty())
        return context.usageError(CompanionText::tr("ffb needs info, play or check"));
    const QString verb = arguments.takeFirst();
    if (verb != QLatin1String("info") && verb != QLatin1String("play") &&
        verb != QLatin1String("check"))
        return context.usageError(
            CompanionText::tr("ffb: '%1' is not info, play or check").arg(verb));
    const bool info = verb == QLatin1String("info");
    // Taken for every verb, so "ffb info --yes" is accepted and the flag is ignored there.
    const bool confirmed = CommandContext::takeFlag(arguments, QStringLiteral("--yes"));
    bool missing = false;
    // A lengthMs of 0 stays only when --seconds is not given, and is passed on as is.
    int strength = FfbCheck::kDefaultStrength;
    int lengthMs = 0;
    std::optional<EffectKind> kind;
    // For info, --strength is not taken; it stays among the arguments and noneLeft rejects it.
    if (!info) {
        const auto strengthText =
            CommandContext::takeValue(arguments, QStringLiteral("--strength"), &missing);
        if (missing)
            return context.usageError(CompanionText::tr("--strength needs a percentage"));
        if (strengthText) {
            const auto parsed = parseStrength(*strengthText);
            if (!parsed)
                return context.usageError(
                    CompanionText::tr("--strength: '%1' is not a percentage from 1 to 100")
                        .arg(*strengthText));
            strength = *parsed;
        }
    }
    if (verb == QLatin1String("play")) {
        const auto secondsText =
            CommandContext::takeValue(arguments, QStringLiteral("--seconds"), &missing);
        if (missing)
            return context.usageError(CompanionText::tr("--seconds needs a number of seconds"));
        if (secondsText) {
            bool ok = false;
            const double seconds = secondsText->toDouble(&ok);
            if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds)
                return context.usageError(
                    CompanionText::tr(
                        "--seconds: '%1' is not a number of seconds above 0, at most 2")
                        .arg(*secondsText));
            // Seconds to milliseconds, rounded: 1.5 gives 1500, and 0.0004 rounds to 0 and is
            // raised to 1.
            lengthMs = std::max(1, static_cast<int>(std::lround(seconds * 1000.0)));
        }
        if (arguments.isEmpty())
            return context.usageError(CompanionText::tr("ffb play needs an effect"));
        // The effect is the first argument still left after --yes, --strength and --seconds were
        // taken out.
        const QString name = arguments.takeFirst();
        kind = parseEffectName(name);
        if (!kind)
            return context.usageError(
                CompanionText::tr("ffb play: '%1' is not one of constant, ramp, spring, damper, "
                                  "inertia, friction, square, triangle, sine, saw-up, saw-down")
                    .arg(name));
    }
    if (!context.noneLeft(arguments))
        return ExitCode::Usage;
    if (!info) {
        // Confirmation comes before any window is looked for, so a window is asked to play only
        // after the user has agreed.
        if (const auto refused = refuseUnlessConfirmed(context, confirmed))
            return *refused;
    }

    int code = ExitCode::Done;
    if (!context.direct && context.tracePath.isEmpty()) {
        // A null window with the code still Done means no window answered, and the command falls
        // through to its own session; any other code ends the command.
        if (std::unique_ptr<BusWheelAccess> window = BusWheelAccess::find(context, &code))
            return runThroughWindow(context, *window, info, kind, strength, lengthMs);
        if (code != ExitCode::Done)
            return code;
    }
    std::unique_ptr<WheelSession> session = context.openSession(!info, &code, true);
    if (!session)
        return code;
    // The event node is looked up from the session's backend and the path of the HID device it
    // opened.
    FfbNodeOpening opening = openBaseFfbNode(session->backend(), session->device()->path());
    if (!opening.node)
        return context.fail(exitCodeOf(opening.status), opening.error);
    if (info) {
        printInfo(context, opening.node->info());
        return ExitCode::Done;
    }

    FfbCheck check;
    check.confirmHandsClear(true);  // asked above, or --yes
    check.setStrength(strength);
    WheelService& service = session->service();
    const OperationResult firmware = session->run(
        [&service](WheelService::Request request) { service.readFirmware(std::move(request)); });
    // The firmware is read first because the check is given its version before it plays.
    if (!firmware.ok())
        return session->exitCode(context, firmware, CompanionText::tr("the firmware request"));
    check.setFirmwareVersion(service.model().firmware());
    // With no name, the context resolves the active profile; its records are read from slot
    // profile + 1, so index 0 reads slot 1.
    const std::optional<int> profile = context.profileIndex(std::nullopt, *session);
    if (!profile)
        return ExitCode::Usage;
    const OperationResult read = session->run([&service, &profile](WheelService::Request request) {
        service.readRecords(*profile + 1, std::move(request));
    });
    if (!read.ok())
        return session->exitCode(context, read,
                                 CompanionText::tr("the read of Profile %1").arg(*profile + 1));
    check.setProfile(*service.model().slot(*profile + 1).wheelBase);
    // Both callbacks capture the check by reference; it lives on the stack until the function
    // returns, past the last wait.
    session->setFfbReports([&check](const TFFBReport& forces) { check.addForces(forces); });
    session->setEncoderReports(
        [&check](const TEncoderStats& stats) { check.addEncoderStats(stats); });
    // Moved in last, after the firmware, profile and report feeds are set up; opening is not used
    // after this.
    check.setNode(std::move(opening));

    // A signal to end ends the check first: every effect stopped and erased.
    bool terminated = false;
    TerminationSignals termination;
    // Stopping first and then waking the session makes waitUntil test running() again at once,
    // instead of waiting out the deadline.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &check, [&] {
        terminated = true;
        check.stop();
        session->wake();
    });
    if (kind)
        check.play(*kind, lengthMs);
    else
        check.checkAll();
    QObject::connect(&check, &FfbCheck::finished, &check, [&session] { session->wake(); });
    // Returns when the check has stopped or after 60 s, whichever comes first; the state is tested
    // again just below.
    session->waitUntil([&check] { return !check.running(); }, kCheckDeadlineMs);
    if (check.running()) {
        check.stop();
        return context.fail(
            ExitCode::DeviceFailed,
            CompanionText::tr("the check did not end within %1 s").arg(kCheckDeadlineMs / 1000));
    }
    // A terminated run reports failure without printing verdicts, even if some effects had
    // finished.
    if (terminated)
        return context.fail(ExitCode::DeviceFailed,
                            CompanionText::tr("stopped by a signal; every effect was erased"));
    FfbReport report = check.report();
    // For play, the report is cut down to that one effect's result, or to no effects at all when
    // the check holds none for it.
    if (kind) {
        const auto played = check.result(*kind);
        report.effects = played ? QList<EffectReport>{*played} : QList<EffectReport>{};
    }
    printVerdicts(context, report);
    return report.allReached() ? ExitCode::Done : ExitCode::DeviceFailed;
}

}  // namespace karvo
