/*
 * Runs the status, profile, calibrate and center commands. Each checks its arguments before
 * opening anything, then gets a WheelAccess through openAccess, calls one access method and passes
 * any exit code other than Done back unchanged, since the error has been written already. On
 * success it prints either a JSON object with --json or one translated line.
 */
#include "DeviceCommands.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <utility>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "ExitCode.h"
#include "WheelAccess.h"

namespace karvo {

namespace {

// The list index shown one-based: index 0 gives "Profile 1".
QString profileName(int index) {
    return CompanionText::tr("Profile %1").arg(index + 1);
}

int profileLoad(const CommandContext& context, int index) {
    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    if ((code = access->loadProfile(index)) != ExitCode::Done)
        return code;
    const quint8 slot = profileSlot(index);
    // The JSON names the window's settings file, where the active profile is stored.
    if (context.json) {
        context.printJson({{"profile", index + 1},
                           {"slot", slot},
                           {"loaded", true},
                           {"settingsFile", context.environment.settingsPath}});
    } else {
        context.out << CompanionText::tr(
                           "%1 loaded (slot %2) and applied; it is the active profile now.")
                           .arg(profileName(index))
                           .arg(slot)
                    << Qt::endl;
    }
    return ExitCode::Done;
}

int profileSave(const CommandContext& context, int index) {
    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    if ((code = access->saveProfile(index)) != ExitCode::Done)
        return code;
    const quint8 slot = profileSlot(index);
    if (context.json) {
        context.printJson({{"profile", index + 1}, {"slot", slot}, {"saved", true}});
    } else {
        context.out << CompanionText::tr("%1 saved (slot %2).").arg(profileName(index)).arg(slot)
                    << Qt::endl;
    }
    return ExitCode::Done;
}

// Calibrate and centre: one header-only packet for the profile's slot; the wheel base does not
// answer them.
int wheelAction(const CommandContext& context, bool calibrate) {
    // The context is const, so options are taken from a copy of the arguments.
    QStringList arguments = context.arguments;
    std::optional<int> named;
    if (!context.takeProfileOption(arguments, &named))
        return ExitCode::Usage;
    if (!context.noneLeft(arguments))
        return ExitCode::Usage;
    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    const std::optional<int> index = access->profileIndex(named);
    // A null index means no profile could be resolved, which ends as a usage error.
    if (!index)
        return ExitCode::Usage;
    if ((code = access->startWheelAction(*index, calibrate)) != ExitCode::Done)
        return code;
    const quint8 slot = profileSlot(*index);
    const QString command = calibrate ? QStringLiteral("calibrate") : QStringLiteral("center");
    if (context.json) {
        context.printJson({{"command", command}, {"profile", *index + 1}, {"slot", slot}});
    } else {
        const QString started = calibrate ? CompanionText::tr("Calibration started (%1, slot %2).")
                                          : CompanionText::tr("Centring started (%1, slot %2).");
        context.out << started.arg(profileName(*index)).arg(slot) << Qt::endl;
    }
    return ExitCode::Done;
}

}  // namespace

int runStatusCommand(const CommandContext& context) {
    if (!context.noneLeft(context.arguments))
        return ExitCode::Usage;
    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    WheelAccess::Status status;
    if ((code = access->readStatus(&status)) != ExitCode::Done)
        return code;
    if (context.json) {
        context.printJson({{"link", status.link},
                           {"device", status.node},
                           {"productName", status.product},
                           {"firmwareVersion", status.firmware}});
    } else {
        // The values line up one space after the longest label of the language.
        const QList<std::pair<QString, QString>> lines = {
            {CompanionText::tr("Link:"), status.link},
            {CompanionText::tr("Device:"), status.node},
            {CompanionText::tr("Product:"), status.product},
            {CompanionText::tr("Firmware:"), status.firmware}};
        // The width comes from the translated labels: in English "Firmware:" has 9 characters, so
        // every label is padded to 10 and all values start in the same column.
        qsizetype width = 0;
        for (const auto& line : lines)
            width = std::max(width, line.first.size());
        for (const auto& line : lines)
            context.out << line.first.leftJustified(width + 1) << line.second << '\n';
        // Lines end with '\n' rather than Qt::endl, so the stream is flushed once after all four.
        context.out.flush();
    }
    return ExitCode::Done;
}

int runProfileCommand(const CommandContext& context) {
    // The action is the first argument, the number the second, and nothing may follow: "profile
    // load 3 x" ends with "unexpected argument 'x'".
    const QStringList& arguments = context.arguments;
    if (arguments.isEmpty())
        return context.usageError(CompanionText::tr("profile needs 'load N' or 'save N'"));
    const QString action = arguments.first();
    if (action != QLatin1String("load") && action != QLatin1String("save"))
        return context.usageError(
            CompanionText::tr("profile: unknown action '%1' (load or save)").arg(action));
    if (arguments.size() < 2)
        return context.usageError(
            CompanionText::tr("profile %1 needs a profile number, 1 to 5").arg(action));
    const std::optional<int> index = parseProfileNumber(arguments.at(1));
    if (!index)
        return context.usageError(
            CompanionText::tr("profile %1: '%2' is not a profile number (1 to 5)")
                .arg(action, arguments.at(1)));
    // Leftovers are checked before the device is opened, so a wrong command line sends nothing.
    if (!context.noneLeft(arguments.mid(2)))
        return ExitCode::Usage;
    // Only "load" and "save" reach here, so anything not "load" is a save.
    return action == QLatin1String("load") ? profileLoad(context, *index)
                                           : profileSave(context, *index);
}

int runCalibrateCommand(const CommandContext& context) {
    return wheelAction(context, true);
}

int runCenterCommand(const CommandContext& context) {
    return wheelAction(context, false);
}

}  // namespace karvo
