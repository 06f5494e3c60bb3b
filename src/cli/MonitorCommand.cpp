/*
 * Runs the monitor command: it reads --raw and --seconds, opens a wheel session and hooks a sink
 * into the statistics records the session streams. With --json the sink writes each record at once
 * as a compact JSON line stamped with elapsed milliseconds. Otherwise it keeps only the latest
 * record per name and redraws a table at a throttled rate. The loop ends when the requested
 * duration has passed, or fails when a full time-out goes by with no record.
 */
#include "MonitorCommand.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMap>
#include <cmath>

#include "CommandContext.h"
#include "ExitCode.h"
#include "StatisticsJson.h"
#include "WheelSession.h"

namespace karvo {

namespace {

// Milliseconds between table redraws: faster on a terminal, where the table is redrawn in place,
// than on a pipe, where each table is appended.
constexpr int kTerminalRefreshMs = 250;
constexpr int kPlainRefreshMs = 1000;
// Caps --seconds so that seconds * 1000 stays well inside qint64 when rounded to milliseconds.
constexpr double kMaxSeconds = 31536000.0;  // a year

// One record's latest fields: as the window's labels show them, and their wire values.
struct Latest {
    QJsonObject fields;
    QList<ShownField> shown;
};

// A value with a blank in it goes in double quotes, so that the line still splits at blanks.
QString quotedIfBlank(const QString& text) {
    // "Left Wheel" becomes "\"Left Wheel\"", while "12.5" stays as it is.
    return text.contains(u' ') ? u'"' + text + u'"' : text;
}

// The table in a fixed order of records, one line each: the record's name, then its fields in
// wire order, in the window's numbers or, with --raw, as wire values.
void printTable(QTextStream& out, const QMap<QString, Latest>& latest, bool terminal, bool raw) {
    // Fixed order, so that lines keep their place between redraws even when records arrive in
    // another order.
    static const char* const kOrder[] = {kEncoderStatsName, kPwmStatsName, kCalculatedParamsName,
                                         kFfbReportName, kAxesName};
    if (terminal)
        out << "\x1b[H\x1b[2J";  // redraw in place
    for (const char* name : kOrder) {
        const QString record = QString::fromLatin1(name);
        out << record.leftJustified(18);
        // A record not yet received gives a default Latest with no shown fields, so its line
        // prints "-".
        const Latest fields = latest.value(record);
        if (fields.shown.isEmpty())
            out << '-';
        for (const ShownField& field : fields.shown) {
            // With --raw, each shown field's name looks up its wire value in the record's JSON
            // fields.
            const QString text =
                raw ? valueText(fields.fields.value(field.name)) : quotedIfBlank(field.text);
            out << ' ' << field.name << '=' << text;
        }
        out << '\n';
    }
    // Separates successive tables when output is appended instead of redrawn.
    if (!terminal)
        out << '\n';
    out.flush();
}

}  // namespace

int runMonitorCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    const bool raw = CommandContext::takeFlag(arguments, QStringLiteral("--raw"));
    bool missing = false;
    const std::optional<QString> secondsText =
        CommandContext::takeValue(arguments, QStringLiteral("--seconds"), &missing);
    // --seconds was given with no value after it.
    if (missing)
        return context.usageError(CompanionText::tr("--seconds needs a number of seconds"));
    double seconds = 0;
    if (secondsText) {
        bool ok = false;
        seconds = secondsText->toDouble(&ok);
        // Rejects unparsable text, NaN, infinity, zero, negative values and more than a year. For
        // example, "1.5" passes and becomes 1500 ms below.
        if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds)
            return context.usageError(
                CompanionText::tr("--seconds: '%1' is not a positive number of seconds")
                    .arg(*secondsText));
    }
    // Any argument left over ends the command with the usage exit code.
    if (!context.noneLeft(arguments))
        return ExitCode::Usage;

    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(true, &code);
    if (!session)
        return code;

    QElapsedTimer clock;
    clock.start();
    qint64 received = 0;
    QMap<QString, Latest> latest;
    // The sink runs inside the session's event loop while waitUntil is waiting, so it may use the
    // locals captured by reference.
    session->setStatisticsSink(
        [&](const QString& record, const QJsonObject& fields, const QList<ShownField>& shown) {
            ++received;
            if (context.json) {
                QJsonObject line{{"record", record}, {"elapsedMs", clock.elapsed()}};
                for (auto field = fields.begin(); field != fields.end(); ++field)
                    line.insert(field.key(), field.value());
                context.out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
                context.out.flush();
            } else {
                latest.insert(record, Latest{fields, shown});
            }
        });

    // -1 means no end time, so the command runs until the stream stalls.
    const qint64 durationMs = secondsText ? std::llround(seconds * 1000.0) : -1;
    const int refreshMs =
        context.environment.outputIsTerminal ? kTerminalRefreshMs : kPlainRefreshMs;
    qint64 lastDrawn = 0;
    for (;;) {
        const qint64 now = clock.elapsed();
        if (durationMs >= 0 && now >= durationMs)
            break;
        // The wait is cut to the time left, so the loop ends on time. For example, with a 2000 ms
        // time-out and 300 ms left, it waits 300 ms.
        qint64 waitMs = context.timeoutMs;
        if (durationMs >= 0)
            waitMs = std::min(waitMs, durationMs - now);
        // The wait ends at the first new record.
        const qint64 before = received;
        const bool more =
            session->waitUntil([&] { return received != before; }, static_cast<int>(waitMs));
        // Redraws at most once per refresh interval, and only after at least one record has
        // arrived.
        if (!context.json && clock.elapsed() - lastDrawn >= refreshMs && !latest.isEmpty()) {
            printTable(context.out, latest, context.environment.outputIsTerminal, raw);
            lastDrawn = clock.elapsed();
        }
        // Only a wait of the full time-out that saw nothing counts as a stall. A shortened final
        // wait that stays empty is just the end of the duration.
        if (!more && waitMs >= context.timeoutMs)
            return context.fail(
                ExitCode::DeviceFailed,
                CompanionText::tr("the wheel base sent no statistics within %1 ms").arg(waitMs));
    }
    // Prints the final state once after the duration ends.
    if (!context.json)
        printTable(context.out, latest, context.environment.outputIsTerminal, raw);
    return ExitCode::Done;
}

}  // namespace karvo
