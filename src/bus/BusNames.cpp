/*
 * Maps between the bus interface's error values, their D-Bus error names and the companion's exit
 * codes, and formats callers for the log. Both directions of the name mapping search one table, so
 * errorName and errorFromName stay inverse for the nine listed values.
 */
#include "BusNames.h"

#include <QFileInfo>
#include <array>
#include <utility>

namespace karvo::bus {

namespace {

// The one list both directions search: an error missing here would go out under the name Failed
// and never be read back as itself.
constexpr std::array<std::pair<BusError, const char*>, 9> kErrorNames = {{
    {BusError::NoDevice, "NoDevice"},
    {BusError::NotAccessible, "NotAccessible"},
    {BusError::InUse, "InUse"},
    {BusError::Busy, "Busy"},
    {BusError::TimedOut, "TimedOut"},
    {BusError::Refused, "Refused"},
    {BusError::Failed, "Failed"},
    {BusError::InvalidArgument, "InvalidArgument"},
    {BusError::Closing, "Closing"},
}};

QString errorPrefix() {
    return QString::fromLatin1(kInterface) + QStringLiteral(".Error.");
}

// The companion's exit codes (ExitCode.h in the companion, which checks that they agree).
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDevice = 3;
constexpr int kExitNotAccessible = 4;
constexpr int kExitInUse = 5;

}  // namespace

QString serviceName(bool simulated) {
    return QString::fromLatin1(simulated ? kSimulatedServiceName : kServiceName);
}

QString errorName(BusError error) {
    for (const auto& [value, name] : kErrorNames)
        if (value == error)
            return errorPrefix() + QString::fromLatin1(name);
    return errorPrefix() + QStringLiteral("Failed");
}

std::optional<BusError> errorFromName(const QString& dbusErrorName) {
    const QString prefix = errorPrefix();
    if (!dbusErrorName.startsWith(prefix))
        return std::nullopt;
    // The part after the prefix is matched against the table, so "<interface>.Error.InUse" gives
    // InUse, while a name with the prefix but an unknown tail is nullopt, like a foreign one.
    const QString name = dbusErrorName.mid(prefix.size());
    for (const auto& [value, text] : kErrorNames)
        if (name == QLatin1String(text))
            return value;
    return std::nullopt;
}

int exitCodeForError(BusError error) {
    switch (error) {
        case BusError::NoDevice:
            return kExitNoDevice;
        case BusError::NotAccessible:
            return kExitNotAccessible;
        case BusError::InUse:
            return kExitInUse;
        case BusError::InvalidArgument:
            return kExitUsage;
        case BusError::Busy:
        case BusError::TimedOut:
        case BusError::Refused:
        case BusError::Failed:
        case BusError::Closing:
            break;
    }
    return kExitFailed;
}

int exitCodeForError(const QString& dbusErrorName) {
    const std::optional<BusError> error = errorFromName(dbusErrorName);
    return error ? exitCodeForError(*error) : kExitFailed;
}

QString escapedForLog(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each control or format character, and the Unicode line and paragraph separators, become
        // \x with at least two hex digits: a newline gives \x0a, U+2028 gives \x2028.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString callerText(uint pid) {
    // /proc/<pid>/exe is a symbolic link to the running executable; when it cannot be read, as
    // when the process has gone, the target is empty and "unknown program" is used.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    const QString name = exe.isEmpty() ? QStringLiteral("unknown program")
                                       : escapedForLog(QFileInfo(exe).fileName());
    return QStringLiteral("%1 (pid %2)").arg(name).arg(pid);
}

}  // namespace karvo::bus
