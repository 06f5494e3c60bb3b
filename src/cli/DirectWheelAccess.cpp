/*
 * Implements the wheel access by running each request as one operation of the session's own wheel
 * service and waiting for it to end. The result then goes through the session's exitCode with a
 * text naming what was being done, so a failure leaves the code and its error line. Callers pass
 * zero-based profile indexes. Record reads and writes instead take a slot number, 1 to 5 for
 * profiles and 0 for the hardware, and exchange JSON with the service. Backups and restores first
 * select the active profile and pick up the transfer's outcome through a callback tied to its
 * finished signal. The context is held by reference and must outlive the object.
 */
#include "DirectWheelAccess.h"

#include <QJsonDocument>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "DeviceLink.h"
#include "DeviceTransfer.h"
#include "ExitCode.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "RecordChanges.h"
#include "WheelBaseModel.h"
#include "WheelSession.h"

namespace karvo {

namespace {

// Zero-based index to the name shown in error texts: index 0 gives "Profile 1", index 4 gives
// "Profile 5".
QString profileName(int index) {
    return CompanionText::tr("Profile %1").arg(index + 1);
}

}  // namespace

// Returns nullptr when the context's openSession gives no session; that call has already set
// *exitCode, and nothing else is created.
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

// Resolution is left to the context against this session; transfer below relies on a nullopt name
// giving the active profile, and on nullopt meaning no usable index.
std::optional<int> DirectWheelAccess::profileIndex(std::optional<int> named) {
    return context_.profileIndex(named, *session_);
}

// Only the firmware request talks to the wheel base; link, node and product are copied from the
// model as it stands after it. If that request fails, its code is returned and the rest of *status
// is left unset.
int DirectWheelAccess::readStatus(Status* status) {
    if (const int code = readFirmware(&status->firmware); code != ExitCode::Done)
        return code;
    const WheelBaseModel& model = session_->service().model();
    // Only the Connected state maps to kLinkConnected; every other link state is reported as
    // disconnected.
    status->link =
        model.link().link == WheelBaseModel::Link::Connected ? kLinkConnected : kLinkDisconnected;
    status->node = model.link().node;
    status->product = model.link().product;
    return ExitCode::Done;
}

int DirectWheelAccess::readFirmware(QString* version) {
    WheelService& service = session_->service();
    // run returns once the operation has ended, so the model can be read right after it.
    const OperationResult result = session_->run(
        [&service](WheelService::Request request) { service.readFirmware(std::move(request)); });
    if (const int code =
            session_->exitCode(context_, result, CompanionText::tr("the firmware request"));
        code != ExitCode::Done)
        return code;
    *version = service.model().firmware();
    return ExitCode::Done;
}

// The zero-based index goes to load as is, unlike the record calls, which shift it by one.
int DirectWheelAccess::loadProfile(int index) {
    WheelService& service = session_->service();
    return session_->exitCode(context_,
                              session_->run([&service, index](WheelService::Request request) {
                                  service.load(index, std::move(request));
                              }),
                              CompanionText::tr("the load of %1").arg(profileName(index)));
}

int DirectWheelAccess::saveProfile(int index) {
    // The window's "Save" applies what its editors hold; the companion's hold what the slot
    // holds now, so it reads the slot first.
    files::ProfileSettings stored;
    // If the read fails, nothing is shown or saved, and the read's exit code is returned.
    if (const int code = readProfile(index, &stored); code != ExitCode::Done)
        return code;
    session_->showInEditors(stored.wheelBase, stored.userEffect);
    WheelService& service = session_->service();
    return session_->exitCode(context_,
                              session_->run([&service, index](WheelService::Request request) {
                                  service.save(index, std::move(request));
                              }),
                              CompanionText::tr("the save of %1").arg(profileName(index)));
}

// profileSlot turns the zero-based index into the slot byte that the calibrate and centre requests
// carry; the same flag picks both the request and the text used in a failure.
int DirectWheelAccess::startWheelAction(int index, bool calibrate) {
    WheelService& service = session_->service();
    const quint8 slot = profileSlot(index);
    return session_->exitCode(
        context_, session_->run([&service, slot, calibrate](WheelService::Request request) {
            if (calibrate)
                service.calibrate(slot, std::move(request));
            else
                service.centre(slot, std::move(request));
        }),
        calibrate ? CompanionText::tr("the calibration") : CompanionText::tr("the centring"));
}

int DirectWheelAccess::readRecords(int profile, QJsonObject* records, const QString& what) {
    WheelService& service = session_->service();
    const OperationResult result =
        session_->run([&service, profile](WheelService::Request request) {
            service.readRecords(profile, std::move(request));
        });
    if (const int code = session_->exitCode(context_, result, what); code != ExitCode::Done)
        return code;
    *records = QJsonDocument::fromJson(result.json.toUtf8()).object();
    return ExitCode::Done;
}

int DirectWheelAccess::writeRecords(int profile, const QJsonObject& changes, bool save,
                                    QJsonObject* written, const QString& what) {
    WheelService& service = session_->service();
    // The packets carry the profile written as the selected one, as the window's would after
    // choosing it in the list.
    if (profile != 0)
        service.setSelectedProfileIndex(profile - 1);
    const OperationResult result =
        session_->run([&service, profile, &changes, save](WheelService::Request request) {
            service.writeRecords(profile, changes, save, std::move(request));
        });
    if (const int code = session_->exitCode(context_, result, what); code != ExitCode::Done)
        return code;
    *written = QJsonDocument::fromJson(result.json.toUtf8()).object();
    return ExitCode::Done;
}

int DirectWheelAccess::readProfile(int index, files::ProfileSettings* records) {
    QJsonObject json;
    // Index 0 reads slot 1. The JSON is only checked for success here; the records are copied from
    // the model below.
    if (const int code = readRecords(index + 1, &json,
                                     CompanionText::tr("the read of %1").arg(profileName(index)));
        code != ExitCode::Done)
        return code;
    // The model holds the slot as read, also a value outside its field's range (a slot never
    // written), which the records' JSON form would refuse.
    const WheelBaseModel::SlotRecords slot = session_->service().model().slot(index + 1);
    *records = {*slot.wheelBase, *slot.userEffect};
    return ExitCode::Done;
}

int DirectWheelAccess::readHardware(files::HardwareSettings* records) {
    QJsonObject json;
    if (const int code =
            readRecords(0, &json, CompanionText::tr("the read of the hardware settings"));
        code != ExitCode::Done)
        return code;
    // hardwareFromJson throws FieldFaultError when a field holds a value it rejects; that becomes
    // DeviceFailed with the fault's text.
    try {
        *records = hardwareFromJson(json);
    } catch (const FieldFaultError& error) {
        return context_.fail(
            ExitCode::DeviceFailed,
            CompanionText::tr("the wheel base holds %1").arg(error.fault().text()));
    }
    return ExitCode::Done;
}

int DirectWheelAccess::changeProfile(int index, const FieldTexts& fields, bool save,
                                     files::ProfileSettings* written) {
    QJsonObject json;
    // Only the fields named in the texts are sent, through changedProfileFields. The answer is
    // what the base now holds, parsed back into *written.
    if (const int code = writeRecords(index + 1, changedProfileFields(fields), save, &json,
                                      CompanionText::tr("the write of %1").arg(profileName(index)));
        code != ExitCode::Done)
        return code;
    *written = profileFromJson(json);
    return ExitCode::Done;
}

int DirectWheelAccess::changeHardware(int index, const FieldTexts& fields, bool save,
                                      files::HardwareSettings* written) {
    // The hardware writes carry the selected profile's slot, as the window's do.
    session_->service().setSelectedProfileIndex(index);
    QJsonObject json;
    if (const int code = writeRecords(0, changedHardwareFields(fields), save, &json,
                                      CompanionText::tr("the write of the hardware settings"));
        code != ExitCode::Done)
        return code;
    *written = hardwareFromJson(json);
    return ExitCode::Done;
}

// The whole record set is sent as JSON; the written answer is parsed and then dropped, and only
// the exit code is returned.
int DirectWheelAccess::writeProfile(int index, const files::ProfileSettings& records, bool save) {
    QJsonObject written;
    return writeRecords(index + 1, profileToJson(records), save, &written,
                        CompanionText::tr("the write of %1").arg(profileName(index)));
}

int DirectWheelAccess::transfer(bool restore,
                                const std::function<void(WheelService::Request)>& start,
                                TransferResult* result, WheelService::TransferStarted* started) {
    // The sequences end by loading the selected profile again: the active one.
    const std::optional<int> index = profileIndex(std::nullopt);
    if (!index)
        return ExitCode::Usage;
    // Selecting the active profile before the sequence starts means its closing load brings back
    // the profile that was already active.
    session_->service().setSelectedProfileIndex(*index);
    // What the transfer did, taken when it finishes (it goes away with its operation).
    *started = [result, restore](files::DeviceTransfer& transfer) {
        QObject::connect(&transfer, &files::DeviceTransfer::finished, &transfer,
                         [result, restore, &transfer](files::DeviceTransfer::Outcome) {
                             result->message = transfer.resultText().translated();
                             // A restore records which slots and whether the hardware were
                             // restored; a backup records the firmware found in the backup it
                             // made.
                             if (restore) {
                                 result->restoredSlots = transfer.restoredSlots();
                                 result->hardwareRestored = transfer.hardwareRestored();
                             } else {
                                 result->firmware = transfer.backup().firmware;
                             }
                         });
    };
    return session_->exitCode(
        context_, session_->run(start),
        restore ? CompanionText::tr("the restore") : CompanionText::tr("the backup"));
}

int DirectWheelAccess::backup(const QString& path, TransferResult* result) {
    WheelService& service = session_->service();
    // Left empty here and filled by transfer before start runs; the start lambda reads it by
    // reference at that moment.
    WheelService::TransferStarted started;
    return transfer(
        false,
        [&](WheelService::Request request) { service.backup(path, std::move(request), started); },
        result, &started);
}

int DirectWheelAccess::restore(const files::BackupDocument& backup, TransferResult* result) {
    WheelService& service = session_->service();
    WheelService::TransferStarted started;
    return transfer(
        true,
        [&](WheelService::Request request) {
            service.restore(backup, std::move(request), started);
        },
        result, &started);
}

}  // namespace karvo
