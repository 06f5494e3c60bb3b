#include "BackupCommands.h"

#include <QJsonArray>
#include <algorithm>
#include <climits>
#include <functional>

#include "CommandContext.h"
#include "DeviceTransfer.h"
#include "ExitCode.h"
#include "WheelSession.h"

namespace karvo {

namespace {

using files::DeviceTransfer;

// Runs a started transfer to its end; every answer it waits for has the command's time-out, and
// the whole run is bounded by the number of its steps.
int finishTransfer(const CommandContext& context, WheelSession& session, DeviceTransfer& transfer,
                   QString* message) {
    bool finished = false;
    DeviceTransfer::Outcome outcome = DeviceTransfer::Outcome::TimedOut;
    QObject::connect(&transfer, &DeviceTransfer::finished, &transfer,
                     [&](DeviceTransfer::Outcome result, const QString& text) {
                         finished = true;
                         outcome = result;
                         *message = text;
                         session.wake();
                     });
    const qint64 bound = static_cast<qint64>(transfer.stepCount() + 1) * context.timeoutMs;
    if (!session.waitUntil([&finished] { return finished; },
                           static_cast<int>(std::min<qint64>(bound, INT_MAX)))) {
        transfer.cancel();
        // A failed write or a base that was not ready ends the wait at once: say which.
        *message = session.failure().isEmpty()
                       ? QStringLiteral("the wheel base did not finish within %1 ms").arg(bound)
                       : session.failure();
        return ExitCode::DeviceFailed;
    }
    return outcome == DeviceTransfer::Outcome::Completed ? ExitCode::Done : ExitCode::DeviceFailed;
}

// Opens the wheel base, starts the transfer with `start` and runs it to its end; `done` prints
// what a finished transfer did.
int runTransfer(const CommandContext& context, const std::function<void(DeviceTransfer&)>& start,
                const std::function<void(const DeviceTransfer&, const QString&)>& done) {
    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    // The sequences end by loading the selected profile again: the active one.
    const std::optional<int> index = context.profileIndex(std::nullopt, *session);
    if (!index)
        return ExitCode::Usage;
    session->setProfileIndex(*index);

    DeviceTransfer transfer(session->channel(), session->reports(), session->link());
    transfer.setAnswerTimeout(context.timeoutMs);
    start(transfer);  // a new transfer always starts
    QString message;
    code = finishTransfer(context, *session, transfer, &message);
    if (code != ExitCode::Done)
        return context.fail(code, message);
    done(transfer, message);
    return ExitCode::Done;
}

}  // namespace

int runBackupCommand(const CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 1)
        return context.usageError(QStringLiteral("backup needs a file"));
    const QString path = arguments.first();
    return runTransfer(
        context, [&path](DeviceTransfer& transfer) { transfer.startBackup(path); },
        [&context, &path](const DeviceTransfer& transfer, const QString& message) {
            if (context.json)
                context.printJson(
                    {{"file", path}, {"firmwareVersion", transfer.backup().firmware}});
            else
                context.out << message << Qt::endl;
        });
}

int runRestoreCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    const bool confirmed = CommandContext::takeFlag(arguments, QStringLiteral("--yes"));
    if (arguments.size() != 1)
        return context.usageError(QStringLiteral("restore needs a file"));
    const QString path = arguments.first();
    // The whole file is checked before anything is asked or sent.
    files::BackupDocument backup;
    try {
        backup = files::readBackupFile(path);
    } catch (const KarvoError& error) {
        return context.usageError(error.message());
    }
    if (!confirmed) {
        const QString question =
            QStringLiteral(
                "Replace the five profiles and the hardware settings of the wheel base "
                "with %1? [y/N] ")
                .arg(path);
        const std::optional<QString> answer =
            context.environment.askLine ? context.environment.askLine(question) : std::nullopt;
        if (!answer)
            return context.usageError(QStringLiteral(
                "restore replaces every profile and the hardware settings; add --yes"));
        const QString reply = answer->trimmed().toLower();
        if (reply != QLatin1String("y") && reply != QLatin1String("yes"))
            return context.fail(ExitCode::DeviceFailed,
                                QStringLiteral("cancelled; nothing was changed"));
    }

    return runTransfer(
        context, [&backup](DeviceTransfer& transfer) { transfer.startRestore(backup); },
        [&context, &path](const DeviceTransfer& transfer, const QString& message) {
            if (context.json) {
                QJsonArray restored;
                for (const quint8 slot : transfer.restoredSlots())
                    restored.append(slot);
                context.printJson({{"file", path},
                                   {"restoredSlots", restored},
                                   {"hardware", transfer.hardwareRestored()}});
            } else {
                context.out << message << Qt::endl;
            }
        });
}

}  // namespace karvo
