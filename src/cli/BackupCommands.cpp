/*
 * Runs the companion's backup and restore commands. Each checks its arguments, opens the wheel
 * base through the context's openAccess, hands the transfer to the access and prints the outcome
 * either as JSON or as the access's own message line. Restore reads and checks the whole backup
 * file and, unless --yes was given, asks for a confirmation before any access is opened. A
 * missing, unreadable or refused file therefore never reaches the base.
 */
#include "BackupCommands.h"

#include <QJsonArray>

#include "CommandContext.h"
#include "ExitCode.h"
#include "WheelAccess.h"

namespace karvo {

// Exactly one argument, the file. None or more than one is a usage error before the base is
// opened.
int runBackupCommand(const CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 1)
        return context.usageError(CompanionText::tr("backup needs a file"));
    const QString path = arguments.first();
    int code = ExitCode::Done;
    // A null access returns the code that openAccess left in `code`.
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    WheelAccess::TransferResult result;
    // The access does the transfer and writes the file. Any code other than Done is returned as it
    // stands.
    if ((code = access->backup(path, &result)) != ExitCode::Done)
        return code;
    if (context.json)
        context.printJson({{"file", path}, {"firmwareVersion", result.firmware}});
    else
        context.out << result.message << Qt::endl;
    return ExitCode::Done;
}

int runRestoreCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    // Works on a copy of the arguments, so that --yes can be taken out before the count of
    // remaining arguments is checked.
    const bool confirmed = CommandContext::takeFlag(arguments, QStringLiteral("--yes"));
    if (arguments.size() != 1)
        return context.usageError(CompanionText::tr("restore needs a file"));
    const QString path = arguments.first();
    // The whole file is checked before anything is asked or sent.
    files::BackupDocument backup;
    try {
        // A file that cannot be read or parsed is a usage error carrying the reader's message, and
        // the base is not opened.
        backup = files::readBackupFile(path);
    } catch (const KarvoError& error) {
        return context.usageError(error.message());
    }
    if (!confirmed) {
        const QString question =
            CompanionText::tr(
                "Replace the five profiles and the hardware settings of the wheel base "
                "with %1? [y/N] ")
                .arg(path);
        const std::optional<QString> answer =
            context.environment.askLine ? context.environment.askLine(question) : std::nullopt;
        if (!answer)
            return context.usageError(CompanionText::tr(
                "restore replaces every profile and the hardware settings; add --yes"));
        // Only "y" or "yes" goes on, after trimming and lowercasing: " Y " passes, while an empty
        // line or "n" cancels with DeviceFailed.
        const QString reply = answer->trimmed().toLower();
        if (reply != QLatin1String("y") && reply != QLatin1String("yes"))
            return context.fail(ExitCode::DeviceFailed,
                                CompanionText::tr("cancelled; nothing was changed"));
    }

    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    WheelAccess::TransferResult result;
    if ((code = access->restore(backup, &result)) != ExitCode::Done)
        return code;
    if (context.json) {
        QJsonArray restored;
        // Each slot number, held as a quint8, becomes a JSON number.
        for (const quint8 slot : result.restoredSlots)
            restored.append(slot);
        context.printJson(
            {{"file", path}, {"restoredSlots", restored}, {"hardware", result.hardwareRestored}});
    } else {
        context.out << result.message << Qt::endl;
    }
    return ExitCode::Done;
}

}  // namespace karvo
