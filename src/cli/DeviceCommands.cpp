#include "DeviceCommands.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "ExitCode.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "SlotReads.h"
#include "WheelSession.h"

namespace karvo {

namespace {

QString profileName(int index) {
    return QStringLiteral("Profile %1").arg(index + 1);
}

// Writes the active profile before anything is sent, so that a settings file that cannot be
// written stops the command before it changes the device.
bool storeActiveProfile(const CommandContext& context, WheelSession& session) {
    try {
        session.profiles().StoreActiveProfile();
        return true;
    } catch (const std::exception& error) {
        context.fail(ExitCode::DeviceFailed,
                     QStringLiteral("cannot store the active profile: ") + errorText(error));
        return false;
    }
}

int profileLoad(const CommandContext& context, int index) {
    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    session->setProfileIndex(index);
    const quint8 slot = profileSlot(index);
    if (!storeActiveProfile(context, *session))
        return ExitCode::DeviceFailed;
    try {
        // The window's "Load": the load command, three reads, the active profile, the tracker
        // that re-applies the "Base" page once the three answers are in.
        session->profiles().btnLoadProfileClick();
    } catch (const std::exception& error) {
        return context.fail(ExitCode::DeviceFailed, errorText(error));
    }
    const auto done = [&session] {
        return session->answered(RequestId::Profile) && session->answered(RequestId::WheelBase) &&
               session->answered(RequestId::UserEffect) &&
               session->answered(RequestId::Telemetry) &&
               session->profiles().ProfileLoading.value(QStringLiteral("Loading")) ==
                   QLatin1String("0");
    };
    if (!session->waitUntil(done, context.timeoutMs))
        return reportTimeout(context, *session, QStringLiteral("the load of ") + profileName(index),
                             {RequestId::Profile, RequestId::WheelBase, RequestId::UserEffect,
                              RequestId::Telemetry});
    if (profileCommandRefused(*session))
        return context.fail(ExitCode::DeviceFailed,
                            QStringLiteral("the wheel base refused to load %1 (slot %2)")
                                .arg(profileName(index))
                                .arg(slot));
    if (!session->failure().isEmpty())
        return context.fail(ExitCode::DeviceFailed, session->failure());
    if (context.json) {
        context.printJson({{"profile", index + 1},
                           {"slot", slot},
                           {"loaded", true},
                           {"settingsFile", context.environment.settingsPath}});
    } else {
        context.out << profileName(index) << " loaded (slot " << slot
                    << ") and applied; it is the active profile now." << Qt::endl;
    }
    return ExitCode::Done;
}

int profileSave(const CommandContext& context, int index) {
    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    session->setProfileIndex(index);
    const quint8 slot = profileSlot(index);
    // The window's "Save" applies what its editors hold; the companion's editors hold what the
    // slot holds now, so it reads the slot first.
    if (!readProfileSlot(context, *session, index, &code))
        return code;
    if (!storeActiveProfile(context, *session))
        return ExitCode::DeviceFailed;
    try {
        session->profiles().btnSaveProfileClick();
    } catch (const std::exception& error) {
        return context.fail(ExitCode::DeviceFailed, errorText(error));
    }
    if (!session->waitUntil([&session] { return session->answered(RequestId::Profile); },
                            context.timeoutMs))
        return reportTimeout(context, *session, QStringLiteral("the save of ") + profileName(index),
                             {RequestId::Profile});
    if (profileCommandRefused(*session))
        return context.fail(ExitCode::DeviceFailed,
                            QStringLiteral("the wheel base refused to save %1 (slot %2)")
                                .arg(profileName(index))
                                .arg(slot));
    if (!session->failure().isEmpty())
        return context.fail(ExitCode::DeviceFailed, session->failure());
    if (context.json) {
        context.printJson({{"profile", index + 1}, {"slot", slot}, {"saved", true}});
    } else {
        context.out << profileName(index) << " saved (slot " << slot << ")." << Qt::endl;
    }
    return ExitCode::Done;
}

// Calibrate and centre: one header-only packet for the profile's slot; the wheel base does not
// answer them.
int wheelAction(const CommandContext& context, bool calibrate) {
    QStringList arguments = context.arguments;
    std::optional<int> named;
    if (!context.takeProfileOption(arguments, &named))
        return ExitCode::Usage;
    if (!context.noneLeft(arguments))
        return ExitCode::Usage;
    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    const std::optional<int> index = context.profileIndex(named, *session);
    if (!index)
        return ExitCode::Usage;
    session->setProfileIndex(*index);
    if (calibrate)
        session->channel().btnCalibrateClick();
    else
        session->channel().btnCenterizeClick();
    if (!session->failure().isEmpty())
        return context.fail(ExitCode::DeviceFailed, session->failure());
    const quint8 slot = profileSlot(*index);
    const QString command = calibrate ? QStringLiteral("calibrate") : QStringLiteral("center");
    if (context.json) {
        context.printJson({{"command", command}, {"profile", *index + 1}, {"slot", slot}});
    } else {
        context.out << (calibrate ? "Calibration" : "Centring") << " started ("
                    << profileName(*index) << ", slot " << slot << ")." << Qt::endl;
    }
    return ExitCode::Done;
}

}  // namespace

int runStatusCommand(const CommandContext& context) {
    if (!context.noneLeft(context.arguments))
        return ExitCode::Usage;
    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    if (!readFirmware(context, *session, &code))
        return code;
    const HidDevice* device = session->device();
    if (context.json) {
        context.printJson({{"link", session->linkText()},
                           {"device", device->path()},
                           {"productName", device->productName()},
                           {"firmwareVersion", session->firmwareVersion}});
    } else {
        context.out << "Link:     " << session->linkText() << '\n'
                    << "Device:   " << device->path() << '\n'
                    << "Product:  " << device->productName() << '\n'
                    << "Firmware: " << session->firmwareVersion << Qt::endl;
    }
    return ExitCode::Done;
}

int runProfileCommand(const CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.isEmpty())
        return context.usageError(QStringLiteral("profile needs 'load N' or 'save N'"));
    const QString action = arguments.first();
    if (action != QLatin1String("load") && action != QLatin1String("save"))
        return context.usageError(
            QStringLiteral("profile: unknown action '%1' (load or save)").arg(action));
    if (arguments.size() < 2)
        return context.usageError(
            QStringLiteral("profile %1 needs a profile number, 1 to 5").arg(action));
    const std::optional<int> index = parseProfileNumber(arguments.at(1));
    if (!index)
        return context.usageError(
            QStringLiteral("profile %1: '%2' is not a profile number (1 to 5)")
                .arg(action, arguments.at(1)));
    if (!context.noneLeft(arguments.mid(2)))
        return ExitCode::Usage;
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
