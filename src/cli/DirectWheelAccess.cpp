#include "DirectWheelAccess.h"

#include <QObject>
#include <algorithm>
#include <climits>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "DeviceTransfer.h"
#include "ExitCode.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "SlotReads.h"
#include "WheelSession.h"

namespace karvo {

namespace {

using files::DeviceTransfer;

QString profileName(int index) {
    return CompanionText::tr("Profile %1").arg(index + 1);
}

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
                       ? CompanionText::tr("the wheel base did not finish within %1 ms").arg(bound)
                       : session.failure();
        return ExitCode::DeviceFailed;
    }
    return outcome == DeviceTransfer::Outcome::Completed ? ExitCode::Done : ExitCode::DeviceFailed;
}

// Puts the given field texts into the records read from the base. The records go out whole: a
// field the base holds outside its range (a slot never written) is refused as a value given
// here would be.
template <typename Settings>
int mergeFieldTexts(const CommandContext& context, const WheelAccess::FieldTexts& fields,
                    Settings& records) {
    try {
        for (const auto& [path, text] : fields)
            files::setFieldFromText(records, path, text);
    } catch (const files::FieldFaultError& error) {
        return context.usageError(error.fault().text());
    }
    if (const std::optional<RangeFault> held = files::firstRangeFault(records))
        return context.usageError(
            CompanionText::tr("the wheel base holds %1; set that field as well").arg(held->text()));
    return ExitCode::Done;
}

}  // namespace

std::unique_ptr<DirectWheelAccess> DirectWheelAccess::open(const CommandContext& context,
                                                           int* exitCode) {
    std::unique_ptr<WheelSession> session = context.openSession(false, exitCode);
    if (!session)
        return nullptr;
    return std::make_unique<DirectWheelAccess>(context, std::move(session));
}

DirectWheelAccess::DirectWheelAccess(const CommandContext& context,
                                     std::unique_ptr<WheelSession> session)
    : context_(context), session_(std::move(session)) {}

DirectWheelAccess::~DirectWheelAccess() = default;

std::optional<int> DirectWheelAccess::profileIndex(std::optional<int> named) {
    return context_.profileIndex(named, *session_);
}

int DirectWheelAccess::failureOr(int code) const {
    if (!session_->failure().isEmpty())
        return context_.fail(ExitCode::DeviceFailed, session_->failure());
    return code;
}

// Writes the active profile before anything is sent, so that a settings file that cannot be
// written stops the command before it changes the device.
bool DirectWheelAccess::storeActiveProfile() {
    try {
        session_->profiles().StoreActiveProfile();
        return true;
    } catch (const std::exception& error) {
        context_.fail(
            ExitCode::DeviceFailed,
            CompanionText::tr("cannot store the active profile: %1").arg(errorText(error)));
        return false;
    }
}

int DirectWheelAccess::readStatus(Status* status) {
    if (const int code = readFirmware(&status->firmware); code != ExitCode::Done)
        return code;
    const HidDevice* device = session_->device();
    status->link = session_->linkText();
    status->node = device->path();
    status->product = device->productName();
    return ExitCode::Done;
}

int DirectWheelAccess::readFirmware(QString* version) {
    int code = ExitCode::Done;
    if (!karvo::readFirmware(context_, *session_, &code))
        return code;
    *version = session_->firmwareVersion;
    return ExitCode::Done;
}

int DirectWheelAccess::loadProfile(int index) {
    WheelSession& session = *session_;
    session.setProfileIndex(index);
    const quint8 slot = profileSlot(index);
    if (!storeActiveProfile())
        return ExitCode::DeviceFailed;
    try {
        // The window's "Load": the load command, three reads, the active profile, the tracker
        // that re-applies the "Base" page once the three answers are in.
        session.profiles().beginLoad();
    } catch (const std::exception& error) {
        return context_.fail(ExitCode::DeviceFailed, errorText(error));
    }
    const auto done = [&session] {
        return session.answered(RequestId::Profile) && session.answered(RequestId::WheelBase) &&
               session.answered(RequestId::UserEffect) && session.answered(RequestId::Telemetry) &&
               session.profiles().loadApplied();
    };
    if (!session.waitUntil(done, context_.timeoutMs))
        return reportTimeout(context_, session,
                             CompanionText::tr("the load of %1").arg(profileName(index)),
                             {RequestId::Profile, RequestId::WheelBase, RequestId::UserEffect,
                              RequestId::Telemetry});
    if (profileCommandRefused(session))
        return context_.fail(ExitCode::DeviceFailed,
                             CompanionText::tr("the wheel base refused to load %1 (slot %2)")
                                 .arg(profileName(index))
                                 .arg(slot));
    return failureOr(ExitCode::Done);
}

int DirectWheelAccess::saveProfile(int index) {
    WheelSession& session = *session_;
    session.setProfileIndex(index);
    const quint8 slot = profileSlot(index);
    // The window's "Save" applies what its editors hold; the companion's editors hold what the
    // slot holds now, so it reads the slot first.
    int code = ExitCode::Done;
    if (!readProfileSlot(context_, session, index, &code))
        return code;
    if (!storeActiveProfile())
        return ExitCode::DeviceFailed;
    try {
        session.profiles().beginSave();
    } catch (const std::exception& error) {
        return context_.fail(ExitCode::DeviceFailed, errorText(error));
    }
    if (!session.waitUntil([&session] { return session.answered(RequestId::Profile); },
                           context_.timeoutMs))
        return reportTimeout(context_, session,
                             CompanionText::tr("the save of %1").arg(profileName(index)),
                             {RequestId::Profile});
    if (profileCommandRefused(session))
        return context_.fail(ExitCode::DeviceFailed,
                             CompanionText::tr("the wheel base refused to save %1 (slot %2)")
                                 .arg(profileName(index))
                                 .arg(slot));
    return failureOr(ExitCode::Done);
}

// Calibrate and centre: one header-only packet for the profile's slot; the wheel base does not
// answer them.
int DirectWheelAccess::startWheelAction(int index, bool calibrate) {
    session_->setProfileIndex(index);
    const quint8 slot = profileSlot(index);
    if (calibrate)
        session_->channel().calibrate(slot);
    else
        session_->channel().centre(slot);
    return failureOr(ExitCode::Done);
}

int DirectWheelAccess::readProfile(int index, files::ProfileSettings* records) {
    int code = ExitCode::Done;
    if (!readProfileSlot(context_, *session_, index, &code))
        return code;
    *records = {*session_->wheelBase, *session_->userEffect};
    return ExitCode::Done;
}

int DirectWheelAccess::readHardware(files::HardwareSettings* records) {
    int code = ExitCode::Done;
    if (!karvo::readHardware(context_, *session_, &code))
        return code;
    *records = {*session_->motor, *session_->joystick};
    return ExitCode::Done;
}

void DirectWheelAccess::sendProfile(const files::ProfileSettings& records) {
    session_->channel().SendWheelBaseConfig([&records] { return records.wheelBase; });
    session_->channel().SendUserEffectConfig([&records] { return records.userEffect; });
}

int DirectWheelAccess::changeProfile(int index, const FieldTexts& fields, bool save,
                                     files::ProfileSettings* written) {
    if (const int code = readProfile(index, written); code != ExitCode::Done)
        return code;
    session_->setProfileIndex(index);
    if (const int code = mergeFieldTexts(context_, fields, *written); code != ExitCode::Done)
        return code;
    // As "Apply" on the "Base" page sends them.
    sendProfile(*written);
    if (const int code = failureOr(ExitCode::Done); code != ExitCode::Done)
        return code;
    int code = ExitCode::Done;
    if (save && !saveSlot(context_, *session_, profileSlot(index), &code))
        return code;
    return ExitCode::Done;
}

int DirectWheelAccess::changeHardware(int index, const FieldTexts& fields, bool save,
                                      files::HardwareSettings* written) {
    if (const int code = readHardware(written); code != ExitCode::Done)
        return code;
    // The hardware writes carry the selected profile's slot, as the window's do.
    session_->setProfileIndex(index);
    if (const int code = mergeFieldTexts(context_, fields, *written); code != ExitCode::Done)
        return code;
    // "Apply" on the "Hardware" page: joystick, then motor.
    session_->channel().SendJoystickConfig([written] { return written->joystick; });
    session_->channel().SendMotorConfig([written] { return written->motor; });
    if (const int code = failureOr(ExitCode::Done); code != ExitCode::Done)
        return code;
    int code = ExitCode::Done;
    if (save && !saveSlot(context_, *session_, kHardwareSlot, &code))
        return code;
    return ExitCode::Done;
}

int DirectWheelAccess::writeProfile(int index, const files::ProfileSettings& records, bool save) {
    session_->setProfileIndex(index);
    sendProfile(records);
    if (const int code = failureOr(ExitCode::Done); code != ExitCode::Done)
        return code;
    int code = ExitCode::Done;
    if (save && !saveSlot(context_, *session_, profileSlot(index), &code))
        return code;
    return ExitCode::Done;
}

int DirectWheelAccess::runTransfer(const std::function<void(DeviceTransfer&)>& start,
                                   const std::function<void(const DeviceTransfer&)>& done,
                                   QString* message) {
    // The sequences end by loading the selected profile again: the active one.
    const std::optional<int> index = profileIndex(std::nullopt);
    if (!index)
        return ExitCode::Usage;
    session_->setProfileIndex(*index);

    DeviceTransfer transfer(session_->channel(), session_->reports(), session_->link());
    transfer.setAnswerTimeout(context_.timeoutMs);
    start(transfer);  // a new transfer always starts
    const int code = finishTransfer(context_, *session_, transfer, message);
    if (code != ExitCode::Done)
        return context_.fail(code, *message);
    done(transfer);
    return ExitCode::Done;
}

int DirectWheelAccess::backup(const QString& path, TransferResult* result) {
    return runTransfer(
        [&path](DeviceTransfer& transfer) { transfer.startBackup(path); },
        [result](const DeviceTransfer& transfer) { result->firmware = transfer.backup().firmware; },
        &result->message);
}

int DirectWheelAccess::restore(const files::BackupDocument& backup, TransferResult* result) {
    return runTransfer([&backup](DeviceTransfer& transfer) { transfer.startRestore(backup); },
                       [result](const DeviceTransfer& transfer) {
                           result->restoredSlots = transfer.restoredSlots();
                           result->hardwareRestored = transfer.hardwareRestored();
                       },
                       &result->message);
}

}  // namespace karvo
