/*
 * Does the work every command shares: taking options out of the argument list, writing errors and
 * JSON, and opening the wheel base. A command takes its options with takeValue, takeFlag or
 * takeProfileOption, rejects leftovers with noneLeft, then opens the device through openAccess or
 * openSession. Each failing step writes its one-line error through fail before returning, so
 * callers only pass the exit code on. Output goes to the context's out and err streams; the
 * backend factory and settings file come from its environment.
 */
#include "CommandContext.h"

#include <QDir>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

#include "BusWheelAccess.h"
#include "DirectWheelAccess.h"
#include "ExitCode.h"
#include "LinuxHidBackend.h"
#include "Profiles.h"
#include "SimulatedWheelBase.h"
#include "WheelSession.h"
#include "WireTrace.h"

namespace karvo {

namespace {
constexpr int kProfileCount = 5;
}

// Parses in base 10 and shifts to a list index: "3" gives 2, while "0", "6", "x" or an empty
// string give nullopt, because toInt fails or the number lies outside 1 to kProfileCount.
std::optional<int> parseProfileNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok || number < 1 || number > kProfileCount)
        return std::nullopt;
    return number - 1;
}

// Qt::endl flushes, so the message is out before the process ends; returning code lets callers
// write `return fail(...)`.
int CommandContext::fail(int code, const QString& message) const {
    err << "karvo-wheel: " << message << Qt::endl;
    return code;
}

int CommandContext::usageError(const QString& message) const {
    return fail(ExitCode::Usage, message);
}

void CommandContext::printJson(const QJsonObject& object) const {
    out << QJsonDocument(object).toJson(QJsonDocument::Indented);
    out.flush();
}

// Picks the backend in a fixed order: the simulated base with --simulate, else the environment's
// hardware factory when set, else the Linux backend. Only the simulated path carries a wire trace.
std::unique_ptr<WheelSession> CommandContext::openSession(bool streaming, int* exitCode,
                                                          std::optional<bool> exclusive) const {
    WheelSession::Options options;
    if (simulate) {
        SimulatedWheelBaseOptions simulated;
        if (!tracePath.isEmpty()) {
            // A trace asked for but not possible is a fault of the command line: nothing is sent
            // without the record the user wanted of it.
            simulated.trace = std::make_shared<WireTrace>(tracePath);
            // The trace's error is checked before any backend exists, so nothing is sent without
            // the record.
            if (!simulated.trace->error().isEmpty()) {
                *exitCode = ExitCode::Usage;
                fail(*exitCode, simulated.trace->error());
                return {};
            }
        }
        // A streaming command gets the Gentle stream rate; every other command keeps the simulated
        // base silent.
        simulated.streamRate =
            streaming ? WheelBaseFirmware::StreamRate::Gentle : WheelBaseFirmware::StreamRate::Off;
        options.backend = makeSimulatedBackend(simulated);
    } else if (environment.hardwareBackend) {
        options.backend = environment.hardwareBackend();
    } else {
        options.backend = std::make_unique<LinuxHidBackend>();
    }
    options.settingsPath = environment.settingsPath;
    options.simulated = simulate;
    options.answerTimeoutMs = timeoutMs;
    options.logLines = verbose ? &err : nullptr;
    options.exclusive = exclusive.value_or(!streaming);  // the monitor only reads: it leaves the
                                                         // wheel base unlocked
    auto session = std::make_unique<WheelSession>(std::move(options));
    QString error;
    *exitCode = session->open(&error);
    if (*exitCode != ExitCode::Done) {
        fail(*exitCode, error);
        return nullptr;
    }
    return session;
}

std::unique_ptr<WheelAccess> CommandContext::openAccess(int* exitCode) const {
    // The window on the session bus is tried first unless --direct or a trace is set. A null
    // result with Done still in *exitCode means no window was found, and direct access follows;
    // any other code ends here.
    if (!direct && tracePath.isEmpty()) {
        std::unique_ptr<BusWheelAccess> window = BusWheelAccess::find(*this, exitCode);
        if (window)
            return window;
        if (*exitCode != ExitCode::Done)
            return nullptr;
    }
    return DirectWheelAccess::open(*this, exitCode);
}

// Scans only up to a "--" and takes the first match. ["--timeout", "500", "x"] gives "500" and
// leaves ["x"]; "--timeout=" gives an empty value, not a missing one; a bare "--timeout" as the
// last argument sets *missing and is removed.
std::optional<QString> CommandContext::takeValue(QStringList& arguments, const QString& name,
                                                 bool* missing) {
    *missing = false;
    const QString prefix = name + u'=';
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i].startsWith(prefix)) {
            const QString value = arguments[i].mid(prefix.size());
            arguments.removeAt(i);
            return value;
        }
        if (arguments[i] == name) {
            if (i + 1 >= arguments.size()) {
                *missing = true;
                arguments.removeAt(i);
                return std::nullopt;
            }
            const QString value = arguments[i + 1];
            arguments.remove(i, 2);
            return value;
        }
    }
    return std::nullopt;
}

// Removes only the first occurrence, so a repeated flag stays behind for noneLeft to report.
bool CommandContext::takeFlag(QStringList& arguments, const QString& flag) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i] == flag) {
            arguments.removeAt(i);
            return true;
        }
    }
    return false;
}

bool CommandContext::takeProfileOption(QStringList& arguments, std::optional<int>* index) const {
    bool missing = false;
    const std::optional<QString> value =
        takeValue(arguments, QStringLiteral("--profile"), &missing);
    if (missing) {
        usageError(CompanionText::tr("--profile needs a profile number, 1 to 5"));
        return false;
    }
    // An absent option returns true with *index untouched; only a missing or unparsable value
    // writes a usage error.
    if (!value)
        return true;
    *index = parseProfileNumber(*value);
    if (!*index) {
        usageError(
            CompanionText::tr("--profile: '%1' is not a profile number (1 to 5)").arg(*value));
        return false;
    }
    return true;
}

std::optional<int> CommandContext::profileIndex(std::optional<int> named,
                                                WheelSession& session) const {
    if (named)
        return named;
    const int stored = session.service().profiles().ReadActiveProfile();
    // A stored value outside 0 to 4 ends as a usage error naming the settings file, instead of
    // addressing a slot no profile has.
    if (stored < 0 || stored >= kProfileCount) {
        usageError(CompanionText::tr("the active profile stored in %1 (ActiveProfile=%2 in "
                                     "[Profiles]) is not one of the profiles 1 to 5; name one "
                                     "with --profile N")
                       .arg(QDir::toNativeSeparators(environment.settingsPath))
                       .arg(stored));
        return std::nullopt;
    }
    return stored;
}

bool CommandContext::noneLeft(const QStringList& arguments) const {
    if (arguments.isEmpty())
        return true;
    usageError(CompanionText::tr("unexpected argument '%1'").arg(arguments.first()));
    return false;
}

QString valueText(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isString())
        return value.toString();
    // Null, arrays and objects all print as "null".
    if (!value.isDouble())
        return QStringLiteral("null");
    // Every integer field of the records (32 bits at most) is exact in a double.
    const double number = value.toDouble();
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
    // 100000.0 takes the integer path and prints "100000"; 0.5 is not whole and prints "0.5". The
    // bound keeps the qint64 cast exact, and NaN and infinities fail one of the tests and take the
    // general path.
    if (std::trunc(number) == number && std::abs(number) < kExactIntegers)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

}  // namespace karvo
