/*
 * Carries out the wheel-base actions (profile load and save, apply, hardware read, write and save,
 * calibrate, centre, firmware and record reads, record writes, backup and restore) as transactions
 * on one DeviceQueue. enqueue() wraps each action. Its start checks the device, runs the work, and
 * turns send failures or exceptions into the shared Operation's result; its finished callback
 * merges the queue's Result into that result for the caller's done. The channel's sent and
 * acknowledged hooks feed the queue's awaited answers. Self-paced work holds the queue and
 * finishes through a DeviceTransfer parented to the operation scope.
 */
#include "WheelService.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>

#include "CommandChannel.h"
#include "CommandPacket.h"
#include "DeviceLink.h"
#include "DeviceTransfer.h"
#include "FieldRanges.h"
#include "HidController.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "ProfileFile.h"
#include "Profiles.h"
#include "RecordJson.h"
#include "ReportHandler.h"
#include "ServiceView.h"
#include "SystemLog.h"
#include "TamselConfig.h"
#include "ThreadTimer.h"
#include "WheelBaseModel.h"

namespace karvo {

namespace {

// Profile 0 names the hardware settings, and any other number is printed as is: 3 gives "Profile
// 3". Used in operation names and field errors.
QString profileText(int profile) {
    return profile == 0 ? QStringLiteral("the hardware settings")
                        : QStringLiteral("Profile %1").arg(profile);
}

// Done maps to None. Gone, Failed and any other unlisted result become Failed through the default
// branch.
WheelService::Error errorFor(DeviceQueue::Result result) {
    switch (result) {
        case DeviceQueue::Result::Done:
            return WheelService::Error::None;
        case DeviceQueue::Result::Busy:
            return WheelService::Error::Busy;
        case DeviceQueue::Result::TimedOut:
            return WheelService::Error::TimedOut;
        case DeviceQueue::Result::Closing:
            return WheelService::Error::Closing;
        default:
            return WheelService::Error::Failed;
    }
}

// "Calibrate was not carried out: busy", each part in the reader's language where it has one.
LogText notCarriedOut(const QString& name, DeviceQueue::Result result, const QString& message) {
    // An empty message falls back to the result's own word. For example, Busy with no message
    // gives "Calibrate was not carried out: busy".
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1 was not carried out: %2"))
        .arg(LogText::fromSource(name))
        .arg(LogText::fromSource(message.isEmpty() ? resultText(result) : message));
}

// A missing answer is not a refusal. Only a present answer with a non-zero status counts as one.
bool refused(const std::optional<TProfileCommandAnswer>& answer) {
    return answer && answer->status != 0;
}

using SlotRecords = files::DeviceTransfer::SlotRecords;

// Profile 0 yields the two hardware records; any other profile yields the wheel base and user
// effect records. The keys are the profile file's own names.
QJsonObject recordsJson(int profile, const SlotRecords& records) {
    if (profile == 0)
        return {
            {QLatin1String(files::kMotorKey), files::recordToJson(records.hardware.motor)},
            {QLatin1String(files::kJoystickKey), files::recordToJson(records.hardware.joystick)}};
    return {
        {QLatin1String(files::kWheelBaseKey), files::recordToJson(records.profile.wheelBase)},
        {QLatin1String(files::kUserEffectKey), files::recordToJson(records.profile.userEffect)}};
}

QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The records with the named fields of `changes` in place of the read ones, checked whole as a
// profile file's records are. Throws FieldFaultError naming the field.
SlotRecords merged(int profile, const SlotRecords& read, const QJsonObject& changes) {
    // Only the two record keys of the chosen slot may appear in changes. A hardware key given for
    // profile 2 is refused, and the error names both allowed keys.
    const QStringList allowed = profile == 0 ? QStringList{QLatin1String(files::kMotorKey),
                                                           QLatin1String(files::kJoystickKey)}
                                             : QStringList{QLatin1String(files::kWheelBaseKey),
                                                           QLatin1String(files::kUserEffectKey)};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw files::FieldFaultError(
                {it.key(), QStringLiteral("not a record of %1 (%2)")
                               .arg(profileText(profile), allowed.join(QStringLiteral(" or ")))});
        if (!it.value().isObject())
            throw files::FieldFaultError({it.key(), QStringLiteral("not a record object")});
    }
    // The records go out whole: a field the base holds outside its range (a slot never written)
    // must be set too, or nothing is written.
    const auto requireSet = [&changes](const std::optional<RangeFault>& fault) {
        if (!fault)
            return;
        // Fault fields read "record.field". The part before the dot picks the record in changes
        // and the rest picks the field, so the fault is forgiven only when changes sets that very
        // field.
        const qsizetype dot = fault->field.indexOf(u'.');
        if (changes.value(fault->field.left(dot)).toObject().contains(fault->field.mid(dot + 1)))
            return;
        throw files::FieldFaultError(
            {QString(),
             QStringLiteral("the wheel base holds %1; set that field as well").arg(fault->text())});
    };
    // For each read record, its first range fault must be covered by changes before anything is
    // merged.
    if (profile == 0) {
        requireSet(firstRangeFault(read.hardware.motor));
        requireSet(firstRangeFault(read.hardware.joystick));
    } else {
        requireSet(firstRangeFault(read.profile.wheelBase));
        requireSet(firstRangeFault(read.profile.userEffect));
    }
    // The read records, as JSON, are the starting point. overlay replaces only the named fields
    // and throws on a field the record does not have, so a misspelt name cannot pass unnoticed.
    const QJsonObject current = recordsJson(profile, read);
    SlotRecords result = read;
    const auto overlay = [&](const char* key) {
        QJsonObject record = current.value(QLatin1String(key)).toObject();
        const QJsonObject change = changes.value(QLatin1String(key)).toObject();
        for (auto it = change.begin(); it != change.end(); ++it) {
            if (!record.contains(it.key()))
                throw files::FieldFaultError({QLatin1String(key) + QLatin1Char('.') + it.key(),
                                              QStringLiteral("unknown field")});
            record.insert(it.key(), it.value());
        }
        return record;
    };
    // Parsing the overlaid objects back into records checks the merged records whole. A bad value
    // throws a FieldFaultError naming it.
    if (profile == 0) {
        result.hardware.motor =
            files::motorFromJson(overlay(files::kMotorKey), QLatin1String(files::kMotorKey));
        result.hardware.joystick = files::joystickFromJson(overlay(files::kJoystickKey),
                                                           QLatin1String(files::kJoystickKey));
    } else {
        result.profile.wheelBase = files::wheelBaseFromJson(overlay(files::kWheelBaseKey),
                                                            QLatin1String(files::kWheelBaseKey));
        result.profile.userEffect = files::userEffectFromJson(overlay(files::kUserEffectKey),
                                                              QLatin1String(files::kUserEffectKey));
    }
    return result;
}

using Outcome = files::DeviceTransfer::Outcome;
using TransferEnded =
    std::function<void(DeviceQueue::OperationId id, Outcome outcome, const QString& message,
                       const files::DeviceTransfer& transfer)>;

// A transfer that belongs to the running operation, which it holds: it goes away with the
// operation and stops without another packet when that ends otherwise (the base went away, the
// program closes). `ended` runs when it finishes while its operation still runs, and ends it.
files::DeviceTransfer* operationTransfer(DeviceQueue& queue, CommandChannel& channel,
                                         ReportHandler& reports, DeviceLink& link,
                                         int answerTimeoutMs, TransferEnded ended) {
    // After hold(), returning from the start function no longer ends the operation. Only finish(),
    // a failAll or the held watchdog does.
    queue.hold();
    const DeviceQueue::OperationId id = queue.currentId();
    // Parented to the scope, so the transfer is deleted when the operation ends. The ended
    // connection abandons it first, so it sends no further packet.
    auto* transfer = new files::DeviceTransfer(channel, reports, link, queue.scope());
    transfer->setAnswerTimeout(answerTimeoutMs);
    QObject::connect(queue.scope(), &OperationScope::ended, transfer,
                     [transfer] { transfer->abandon(); });
    QObject::connect(
        transfer, &files::DeviceTransfer::finished, transfer,
        [&queue, id, transfer, ended = std::move(ended)](Outcome outcome, const QString& message) {
            // A finished signal that arrives after its own operation has ended is dropped, so it
            // can never end a later one.
            if (queue.isCurrent(id))
                ended(id, outcome, message, *transfer);
        });
    return transfer;
}

// Whether `changes` names every field of the records it would change: then what the slot holds
// does not matter.
bool wholeRecords(int profile, const QJsonObject& changes) {
    // A default SlotRecords only supplies the field names. Every field of both records of the slot
    // must be present in changes; one missing field means the slot has to be read first.
    const QJsonObject every = recordsJson(profile, SlotRecords{});
    for (auto record = every.begin(); record != every.end(); ++record) {
        const QJsonObject given = changes.value(record.key()).toObject();
        const QJsonObject fields = record.value().toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field)
            if (!given.contains(field.key()))
                return false;
    }
    return true;
}

// A read or a write of a profile that is none of 1 to 5 nor the hardware settings (0).
void endWithoutProfile(DeviceQueue& queue, WheelService::Result& result, int profile) {
    // A profile outside 0 to 5 reaches the caller as InvalidArgument. The queue ends Failed with
    // the same text, which the transactionEnded handler does not log again.
    result = {WheelService::Error::InvalidArgument,
              QStringLiteral("profile: %1 is not 0 to 5").arg(profile),
              {}};
    // This is called from inside the start function, so the current ID is the operation asking.
    queue.finish(queue.currentId(), DeviceQueue::Result::Failed, result.message);
}

// A read or a write that did not complete ends its operation with its own message: timed out,
// or failed (the base went away, a field was wrong: the caller's error says so already).
void endUnfinished(DeviceQueue& queue, DeviceQueue::OperationId id, Outcome outcome,
                   const QString& message) {
    // Only TimedOut stays TimedOut; any other unfinished outcome ends Failed with the transfer's
    // message.
    queue.finish(
        id,
        outcome == Outcome::TimedOut ? DeviceQueue::Result::TimedOut : DeviceQueue::Result::Failed,
        message);
}

}  // namespace

// What one operation has to say when it ends, filled in by its work: the queue knows only
// whether it ended well.
class WheelService::Operation {
public:
    // Shared between a transaction's start and its finished callback through a shared_ptr. The
    // work writes the error, message and JSON here, and finished reads them after the queue ends
    // the operation.
    Result result;
};

// Failed, and any value not listed, falls through to "failed".
QString errorName(WheelService::Error error) {
    switch (error) {
        case WheelService::Error::None:
            return QStringLiteral("done");
        case WheelService::Error::NoDevice:
            return QStringLiteral("no device");
        case WheelService::Error::InUse:
            return QStringLiteral("in use");
        case WheelService::Error::NotAccessible:
            return QStringLiteral("not accessible");
        case WheelService::Error::InvalidArgument:
            return QStringLiteral("invalid argument");
        case WheelService::Error::Refused:
            return QStringLiteral("refused");
        case WheelService::Error::TimedOut:
            return QStringLiteral("timed out");
        case WheelService::Error::Busy:
            return QStringLiteral("busy");
        case WheelService::Error::Closing:
            return QStringLiteral("closing");
        case WheelService::Error::Failed:
            break;
    }
    return QStringLiteral("failed");
}

// Order matters here: each part is built from those made before it (the link from the controller,
// the channel from the link and log, the reports and profiles from the channel). connectParts runs
// last, when all of them exist.
WheelService::WheelService(Options options, ServiceView& view, QObject* parent)
    : QObject(parent),
      view_(view),
      simulated_(options.simulated),
      loadOnConnect_(options.loadOnConnect) {
    model_ = std::make_unique<WheelBaseModel>(simulated_);
    hid_ = new HidController(std::move(options.backend), this);
    devMon_ = new ThreadTimer(this);
    // The device monitor ticks once a second; with manual timers its clock is driven by hand
    // instead.
    devMon_->setInterval(1000);
    if (options.manualTimers)
        devMon_->setManualClock(true);
    settings_ = std::make_unique<TamselConfig>(options.settingsPath);
    log_ = std::make_unique<SystemLog>(view_);
    // The casts pick which of this service's host interfaces each part is given.
    link_ = std::make_unique<DeviceLink>(*hid_, static_cast<LinkHost&>(*this));
    channel_ =
        std::make_unique<CommandChannel>(*link_, *log_, [this] { return selectedProfileIndex(); });
    reports_ =
        std::make_unique<ReportHandler>(*channel_, static_cast<RecordDisplay&>(*this), *log_);
    profiles_ =
        std::make_unique<Profiles>(*channel_, *settings_, *log_, static_cast<ProfileHost&>(*this));
    queue_ = new DeviceQueue(this);
    connectParts();
}

WheelService::~WheelService() {
    // Readers and timers stop before anything they could reach is released; a report handed over
    // from now on is dropped. The operations' helpers refer to the link, the channel and the
    // report handler: the queue goes first.
    delete queue_;
    queue_ = nullptr;
    reports_->Closing = true;
    hid_->stopAllReaders();
    devMon_->setEnabled(false);
    // A device still held at destruction is checked back in to the controller.
    if (link_->CurrentDevice)
        hid_->checkIn(link_->CurrentDevice);
}

void WheelService::connectParts() {
    // Raw input reports from the controller go straight to the report handler, which decodes them
    // and shows them through this service.
    hid_->setInputReportHandler(
        [this](HidDevice* device, quint8 id, const quint8* data, quint16 size) {
            reports_->HIDCtlDeviceData(device, id, data, size);
        });
    connect(hid_, &HidController::deviceChange, this, [this] { link_->HIDCtlDeviceChange(); });
    connect(devMon_, &ThreadTimer::timeout, this, [this] {
        try {
            link_->DevMonTimer();
        } catch (const std::exception& error) {
            view_.showErrorReport(errorText(error));
        }
    });

    // Every request sent while an operation runs is one of its answers to wait for.
    channel_->setRequestSentHandler([this](quint8 requestId) { queue_->await(requestId); });
    channel_->setAcknowledgedHandler([this](quint8 requestId) {
        // The tracker steps before answered(), which may end the running operation when this was
        // its last awaited answer.
        profiles_->trackerStep(requestId);
        queue_->answered(requestId);
    });
    queue_->setAbandonedHandler([this](const QSet<quint8>& requestIds) {
        // A late answer to a request given up on is ignored, and a load given up on never
        // presses "Apply".
        for (const quint8 id : requestIds)
            channel_->RequestQ.setValue(QString::number(id), QStringLiteral("0"));
        profiles_->abandonLoad();
    });
    connect(link_.get(), &DeviceLink::linkLost, this, [this] {
        // Losing the link fails the running operation and drops every waiting one with Gone, so
        // nothing queued runs against a later device.
        queue_->failAll(DeviceQueue::Result::Gone, QStringLiteral("the wheel base went away"));
    });
    connect(queue_, &DeviceQueue::transactionEnded, this,
            [this](const QString& name, DeviceQueue::Result result, const QString& message,
                   const QString& owner) {
                if (result == DeviceQueue::Result::Done || result == DeviceQueue::Result::Failed)
                    return;  // done, or failed with its error already said
                // A bus call that never got its turn has its answer; a flood of them would
                // bury the log.
                if (result == DeviceQueue::Result::Busy && !owner.isEmpty())
                    return;
                log_->SetSysLog(notCarriedOut(name, result, message));
            });

    // Both the link state and its readiness feed the same model update, so either change
    // recomputes the whole link state.
    connect(link_.get(), &DeviceLink::stateChanged, this, &WheelService::updateLinkModel);
    connect(link_.get(), &DeviceLink::readyChanged, this, &WheelService::updateLinkModel);
}

void WheelService::start() {
    // Until this run loads or saves one: the profile stored as active, which the first
    // connection loads.
    model_->setActiveProfile(profiles_->ReadActiveProfile() + 1);
    link_->Startup = true;
    // The controller posts its first device-change notification and the watchdog starts counting.
    hid_->postInitialDeviceChange();
    devMon_->setEnabled(true);
}

void WheelService::setAnswerTimeout(int milliseconds) {
    // Kept here as well, for the DeviceTransfer objects the operations create; the queue uses it
    // for its own answer time-out.
    answerTimeoutMs_ = milliseconds;
    queue_->setAnswerTimeout(milliseconds);
}

void WheelService::close(const QString& why) {
    // Kept so that a transfer stopped by Closing can report this reason alone; the queue's message
    // has "; nothing was done" appended.
    closingReason_ = why;
    queue_->failAll(DeviceQueue::Result::Closing, why + QStringLiteral("; nothing was done"));
}

void WheelService::updateLinkModel() {
    WheelBaseModel::LinkState state;
    // With a device but no read-write access, the link is NotAccessible even when Ready. With
    // access, it is Connected when Ready and Absent otherwise. With no device but a holder's name,
    // it is InUse; otherwise the state keeps its default.
    if (HidDevice* device = link_->CurrentDevice) {
        state.node = device->path();
        state.product = device->productName();
        state.link = !device->readWriteAccess() ? WheelBaseModel::Link::NotAccessible
                     : link_->Ready             ? WheelBaseModel::Link::Connected
                                                : WheelBaseModel::Link::Absent;
    } else if (!link_->heldBy().isEmpty()) {
        state.link = WheelBaseModel::Link::InUse;
        state.heldBy = link_->heldBy();
    }
    // For any state but Connected, the model forgets the device before it takes the new state.
    if (state.link != WheelBaseModel::Link::Connected)
        model_->forgetDevice();
    model_->setLink(state);
}

// ---- the parts' hosts ------------------------------------------------------------------------

void WheelService::setLinkText(const QString& text) {
    view_.setLinkText(text);
}

void WheelService::SetSysLog(const QString& msg) {
    log_->SetSysLog(msg);
}

void WheelService::logSentence(const LogText& msg) {
    log_->SetSysLog(msg);
}

void WheelService::deviceConnected(bool firstConnection) {
    // With loading on connect off, neither the firmware version nor the startup profile is read.
    if (!loadOnConnect_)
        return;
    // The firmware read goes on every connection, while the stored profile is loaded only on the
    // first. Both run as queued operations.
    readFirmware();
    connectedOnce_ = true;
    if (firstConnection)
        profiles_->startupLoad();
}

void WheelService::showAxes(const TAxesReport& axes) {
    view_.showAxes(axes);
}
void WheelService::showFirmwareVersion(const QString& text) {
    static const QRegularExpression version(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    model_->setFirmware(version.match(text).hasMatch() ? text : QString());
    view_.showFirmwareVersion(text);
}
void WheelService::showJoystickConfig(const TJoystickConfig& record) {
    // Each shown record also becomes what the model says the base runs. Statistics and streams
    // below go only to the view.
    model_->setRunning(record);
    view_.showJoystickConfig(record);
}
void WheelService::showMotorConfig(const TMotorConfig& record) {
    model_->setRunning(record);
    view_.showMotorConfig(record);
}
void WheelService::showWheelBaseConfig(const TWheelBaseConfig& record) {
    model_->setRunning(record);
    view_.showWheelBaseConfig(record);
}
void WheelService::showUserEffectConfig(const TUserEffectConfig& record) {
    model_->setRunning(record);
    view_.showUserEffectConfig(record);
}
void WheelService::showEncoderStats(const TEncoderStats& record) {
    view_.showEncoderStats(record);
}
void WheelService::showPwmStats(const TPwmStats& record) {
    view_.showPwmStats(record);
}
void WheelService::showCalculatedParams(const TCalculatedParams& record) {
    view_.showCalculatedParams(record);
}
void WheelService::showFfbReport(const TFFBReport& record) {
    view_.showFfbReport(record);
}
void WheelService::profileCommandAnswered(const TProfileCommandAnswer& answer) {
    profiles_->profileCommandAnswered(answer);
}
bool WheelService::logToFileChecked() const {
    return view_.logToFileChecked();
}
QString WheelService::logFileName() const {
    return view_.logFileName();
}

int WheelService::selectedProfileIndex() const {
    return model_->selectedProfileIndex();
}

void WheelService::setSelectedProfileIndex(int index) {
    model_->setSelectedProfileIndex(index);
}

void WheelService::pressApply() {
    sendApply(false);
}

void WheelService::sendApply(bool required) {
    // Without editors and with nothing read from the base yet there is nothing to send: the
    // base keeps what it runs (a save then stores that), and an "Apply" asked for says so.
    if (!required && !view_.hasEditors() && (!model_->wheelBase() || !model_->userEffect()))
        return;
    std::optional<TWheelBaseConfig> wheelBase;
    std::optional<TUserEffectConfig> userEffect;
    // Built when the packet goes out, from the editors where there are some, else from what
    // the base runs.
    channel_->SendWheelBaseConfig([this, &wheelBase] {
        wheelBase = view_.editedWheelBase();
        if (!wheelBase && model_->wheelBase())
            wheelBase = *model_->wheelBase();
        if (!wheelBase)
            throw KarvoError(
                QStringLiteral("nothing to apply: the wheel base's records have not "
                               "been read yet"));
        return *wheelBase;
    });
    channel_->SendUserEffectConfig([this, &userEffect] {
        userEffect = view_.editedUserEffect();
        if (!userEffect && model_->userEffect())
            userEffect = *model_->userEffect();
        if (!userEffect)
            throw KarvoError(
                QStringLiteral("nothing to apply: the wheel base's records have not "
                               "been read yet"));
        return *userEffect;
    });
    // Without a device, the model and the editors are left as they were.
    if (!channel_->hasDevice())
        return;
    // The model now runs what was built, and the editors are told that nothing is left to apply.
    if (wheelBase)
        model_->setRunning(*wheelBase);
    if (userEffect)
        model_->setRunning(*userEffect);
    view_.editorsApplied();
}

void WheelService::pressLoad() {
    load(selectedProfileIndex());
}

void WheelService::profileCommandEnded(const ProfileOutcome& outcome) {
    // A success sets the active profile: index 2 becomes active profile 3. A failure during a
    // profile operation turns its result to Failed, unless an error such as a refusal is already
    // there.
    if (outcome.failure.isEmpty())
        model_->setActiveProfile(outcome.profileIndex + 1);
    else if (profileOperation_ && profileOperation_->result.ok())
        profileOperation_->result = {Error::Failed, outcome.failure, {}};
    view_.profileCommandEnded(outcome);
}

// ---- running operations ----------------------------------------------------------------------

WheelService::Error WheelService::unusable(bool ownRequest, QString* message) const {
    // The checks run in order: held by another (InUse), then no device, then, for bus callers
    // only, not ready and no read-write access.
    HidDevice* device = link_->CurrentDevice;
    if (!device && !link_->heldBy().isEmpty()) {
        *message = link_->inUse();
        return Error::InUse;
    }
    // The program's own requests need a device present but not ready. A bus caller's request also
    // needs the link Ready.
    if (!device || (!ownRequest && !link_->Ready)) {
        *message = QStringLiteral("no wheel base found (no HID device with vendor ID 0x9999)");
        return Error::NoDevice;
    }
    // The program's own requests go on to a base it cannot write: the packets say that they
    // could not be sent and the log says why, as for any failed write.
    if (ownRequest)
        return Error::None;
    if (!device->readWriteAccess()) {
        *message = QStringLiteral(
                       "the wheel base %1 (%2) cannot be opened for reading and writing; "
                       "install the udev rule 70-karvo-wheel.rules into "
                       "/etc/udev/rules.d and plug it in again")
                       .arg(device->productName(), device->path());
        return Error::NotAccessible;
    }
    return Error::None;
}

namespace {
// Why nothing was done, in the status line's words.
LogText shortReason(WheelService::Error error, const QString& heldBy) {
    // NoDevice and any other error give the no-device reason.
    switch (error) {
        case WheelService::Error::InUse:
            return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "the wheel base is in use by %1"))
                .arg(LogText::fromSource(heldBy));
        case WheelService::Error::NotAccessible:
            return LogText(QT_TRANSLATE_NOOP(
                "karvo::LogText", "the wheel base cannot be opened for reading and writing"));
        default:
            return LogText::fromSource(kNoDeviceReason);
    }
}

// Writes, then says `done`; a packet that could not be written has said so on the status line
// already, and fails the operation (the queue's start sees the failed write).
template <typename Operation>
std::function<void(Operation&)> writeThenSay(CommandChannel& channel, SystemLog& log,
                                             const LogText& done, std::function<void()> write) {
    // The done text is logged only when this write added no send failure. enqueue's start turns a
    // failure into the operation's error.
    return [&channel, &log, done, write = std::move(write)](Operation&) {
        const int failuresBefore = channel.sendFailures();
        write();
        if (channel.sendFailures() == failuresBefore)
            log.SetStatusAndSysLog(done);
    };
}
}  // namespace

DeviceQueue::OperationId WheelService::enqueue(const QString& name, const QString& nothingDone,
                                               std::function<void(Operation&)> start,
                                               Request request) {
    // The operation outlives the queue's copy of the transaction's callbacks, since both start and
    // finished hold it.
    auto operation = std::make_shared<Operation>();
    DeviceQueue::Transaction transaction;
    transaction.name = name;
    transaction.startBy = request.startBy;
    transaction.owner = request.owner;
    // The operation's own result comes first. A queue Result other than Done fills the error only
    // when the work recorded none, and the message falls back to the queue's message, then to the
    // result's word. A bus load that timed out with nothing recorded gives TimedOut; a refused
    // write that ended Done keeps Refused.
    transaction.finished = [operation, done = std::move(request.done)](DeviceQueue::Result result,
                                                                       const QString& message) {
        Result outcome = operation->result;
        if (result != DeviceQueue::Result::Done && outcome.ok())
            outcome.error = errorFor(result);
        if (!outcome.ok() && outcome.message.isEmpty())
            outcome.message = message.isEmpty() ? resultText(result) : message;
        if (done)
            done(outcome);
    };
    // An empty owner marks the program's own request: it gets the error box, and its device check
    // is looser.
    const bool ownRequest = request.owner.isEmpty();
    transaction.start = [this, operation, nothingDone, ownRequest, start = std::move(start),
                         started = std::move(request.started), needsDevice = request.needsDevice] {
        // Read inside start, this is the identity of the operation being started, which finish()
        // needs.
        const DeviceQueue::OperationId id = queue_->currentId();
        if (needsDevice) {
            QString why;
            const Error error = unusable(ownRequest, &why);
            // An unusable device ends the operation Failed before anything is sent, with the
            // reason on the status line and in the log.
            if (error != Error::None) {
                operation->result = {error, why, {}};
                log_->SetStatusAndSysLog(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1: %2."))
                                             .arg(LogText::fromSource(nothingDone))
                                             .arg(shortReason(error, link_->heldBy())));
                queue_->finish(id, DeviceQueue::Result::Failed, why);
                return;
            }
        }
        try {
            if (started)
                started();
            // Counting send failures around the work tells whether any request of this operation
            // failed to go out.
            const int failuresBefore = channel_->sendFailures();
            start(*operation);
            // A request that could not be written awaits no answer: without this the operation
            // would end as if it had been carried out.
            if (channel_->sendFailures() != failuresBefore && operation->result.ok())
                operation->result = {Error::Failed,
                                     QStringLiteral("a write to the wheel base failed: %1")
                                         .arg(channel_->lastSendFailure()),
                                     {}};
        } catch (const std::exception& error) {
            // An exception ends the operation at once. Only the program's own requests get the
            // error box; a bus caller gets the text in its answer.
            const QString text = errorText(error);
            operation->result = {Error::Failed, text, {}};
            queue_->finish(id, DeviceQueue::Result::Failed, text);
            if (ownRequest)
                view_.showErrorReport(text);
        }
    };
    // Returns the queue's identity, or 0 when the queue refused it at once as full.
    return queue_->enqueue(std::move(transaction));
}

DeviceQueue::OperationId WheelService::run(const QString& name, std::function<void()> start,
                                           Request request) {
    // The "nothing done" text is derived from the name: "Calibrate" gives "Calibrate not done".
    return enqueue(
        name, QStringLiteral("%1 not done").arg(name),
        [start = std::move(start)](Operation&) { start(); }, std::move(request));
}

DeviceQueue::OperationId WheelService::runWrite(const QString& name, const QString& nothingDone,
                                                const QString& doneText,
                                                std::function<void()> write, Request request) {
    return enqueue(
        name, nothingDone,
        writeThenSay<Operation>(*channel_, *log_, LogText::fromSource(doneText), std::move(write)),
        std::move(request));
}

// ---- the operations --------------------------------------------------------------------------

DeviceQueue::OperationId WheelService::load(int index, Request request) {
    return profileCommand(index, false, std::move(request));
}

DeviceQueue::OperationId WheelService::save(int index, Request request) {
    return profileCommand(index, true, std::move(request));
}

DeviceQueue::OperationId WheelService::profileCommand(int index, bool save, Request request) {
    const QString owner = request.owner;
    // The index counts from 0, so index 1 is named "Load Profile 2" or "Save Profile 2".
    return enqueue(
        QStringLiteral("%1 Profile %2")
            .arg(save ? QStringLiteral("Save") : QStringLiteral("Load"))
            .arg(index + 1),
        save ? QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing saved"))
             : QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing loaded")),
        [this, index, save, owner](Operation& operation) {
            // Only bus callers announce the chosen profile, together with who asked.
            if (!owner.isEmpty())
                emit profileChosen(index + 1, owner);
            // The base's answer is watched, not taken, until the operation ends: a refusal is
            // said by the profiles, and answered to the caller here.
            auto* token = new QObject(queue_->scope());
            Operation* answer = &operation;
            // The capture always returns false, so the answer still takes its usual path through
            // the profiles; it only records a refusal here.
            reports_->setCapture(
                [answer, index, save](quint8 type, quint8 id, ByteView payload) {
                    if (id != RequestId::Profile || type != RecordType::ProfileCommandAnswer)
                        return false;
                    if (refused(decodeProfileCommandAnswer(payload))) {
                        // The error names the 1-based profile and the slot number profileSlot
                        // gives for that index.
                        const quint8 slot = profileSlot(index);
                        answer->result = {
                            Error::Refused,
                            QStringLiteral("the wheel base refused to %1 Profile %2 (slot %3)")
                                .arg(save ? QStringLiteral("save") : QStringLiteral("load"))
                                .arg(index + 1)
                                .arg(slot),
                            {}};
                    }
                    return false;
                },
                token);
            // A failure the profiles report (the base not ready) is the operation's too.
            profileOperation_ = &operation;
            ReportHandler* reports = reports_.get();
            connect(queue_->scope(), &OperationScope::ended, token, [this, reports, token] {
                reports->releaseCapture(token);
                profileOperation_ = nullptr;
            });
            // Set before the click, since the channel asks this service for the selected profile
            // index when it builds the profile command.
            setSelectedProfileIndex(index);
            if (save)
                profiles_->btnSaveProfileClick();
            else
                profiles_->btnLoadProfileClick();
        },
        std::move(request));
}

DeviceQueue::OperationId WheelService::apply(Request request) {
    // The selected profile is read when apply is asked for, not when it starts, so the logged
    // number is the one selected at that moment.
    const LogText done =
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 applied to the wheel base."))
            .arg(selectedProfileIndex() + 1);
    return enqueue(QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Apply")),
                   QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing applied")),
                   writeThenSay<Operation>(*channel_, *log_, done, [this] { sendApply(true); }),
                   std::move(request));
}

DeviceQueue::OperationId WheelService::readHardware(Request request) {
    Done done = std::move(request.done);
    // The success line is logged before the caller's done runs, and only on success.
    request.done = [this, done](const Result& result) {
        if (result.ok())
            log_->SetStatusAndSysLog(LogText(QT_TRANSLATE_NOOP(
                "karvo::LogText", "Hardware settings read from the wheel base.")));
        if (done)
            done(result);
    };
    // Asked for whenever the hardware page comes up: without a base it says nothing.
    request.needsDevice = false;
    return enqueue(
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Read hardware settings")),
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing read")),
        [this](Operation& operation) {
            // Without a device no request goes out, so the operation ends when start returns,
            // keeping NoDevice as its error.
            if (!link_->CurrentDevice) {
                operation.result = {
                    Error::NoDevice, QStringLiteral("no wheel base is connected"), {}};
                return;
            }
            // Both requests are awaited, so the operation ends when the second answer is in, or
            // times out.
            channel_->RequestJoystickConfig();
            channel_->RequestMotorConfig();
        },
        std::move(request));
}

DeviceQueue::OperationId WheelService::applyHardware(std::function<TJoystickConfig()> joystick,
                                                     std::function<TMotorConfig()> motor,
                                                     Request request) {
    return runWrite(
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Apply hardware settings")),
        QStringLiteral("Nothing applied"),
        QStringLiteral(
            QT_TRANSLATE_NOOP("karvo::LogText", "Hardware settings applied to the wheel base.")),
        [this, joystick = std::move(joystick), motor = std::move(motor)] {
            // The channel calls the builders when each packet goes out, joystick first, then
            // motor.
            channel_->SendJoystickConfig(joystick);
            channel_->SendMotorConfig(motor);
        },
        std::move(request));
}

DeviceQueue::OperationId WheelService::saveHardware(Request request) {
    return enqueue(
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Save hardware settings")),
        QStringLiteral("Nothing saved"), [this](Operation&) { profiles_->btnHardwareSaveClick(); },
        std::move(request));
}

DeviceQueue::OperationId WheelService::calibrate(quint8 slot, Request request) {
    return runWrite(
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Calibrate")),
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing calibrated")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("karvo::LogText", "Calibration started on the wheel base.")),
        [this, slot] { channel_->calibrate(slot); }, std::move(request));
}

DeviceQueue::OperationId WheelService::centre(quint8 slot, Request request) {
    return runWrite(
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Centre")),
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing centred")),
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Centring started on the wheel base.")),
        [this, slot] { channel_->centre(slot); }, std::move(request));
}

DeviceQueue::OperationId WheelService::readFirmware(Request request) {
    // Called with the default request when a base connects, and queued like any other operation.
    return enqueue(
        QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Read firmware version")),
        QStringLiteral("Nothing read"), [this](Operation&) { channel_->RequestFirmware(); },
        std::move(request));
}

DeviceQueue::OperationId WheelService::readRecords(int profile, Request request) {
    return enqueue(
        QStringLiteral("Read %1").arg(profileText(profile)), QStringLiteral("Nothing read"),
        [this, profile](Operation& operation) {
            Operation* out = &operation;
            files::DeviceTransfer* transfer = operationTransfer(
                *queue_, *channel_, *reports_, *link_, answerTimeoutMs_,
                [this, profile, out](DeviceQueue::OperationId id, Outcome outcome,
                                     const QString& message, const files::DeviceTransfer& done) {
                    if (outcome != Outcome::Completed) {
                        endUnfinished(*queue_, id, outcome, message);
                        return;
                    }
                    const SlotRecords& records = done.slotRecords();
                    // Profile 0 leaves the model's profile slots as they are; for profiles 1 to 5
                    // the model stores what the slot holds.
                    if (profile != 0) {
                        model_->setSlot(profile, records.profile.wheelBase);
                        model_->setSlot(profile, records.profile.userEffect);
                    }
                    // The caller gets the read records as compact JSON in the same keys a write
                    // accepts.
                    out->result.json = jsonText(recordsJson(profile, records));
                    queue_->finish(id, DeviceQueue::Result::Done);
                });
            // startRead refuses a profile outside 0 to 5, which then ends the operation as
            // InvalidArgument.
            if (!transfer->startRead(profile))
                endWithoutProfile(*queue_, out->result, profile);
        },
        std::move(request));
}

DeviceQueue::OperationId WheelService::writeRecords(int profile, const QJsonObject& changes,
                                                    bool save, Request request) {
    return enqueue(
        QStringLiteral("Write %1").arg(profileText(profile)), QStringLiteral("Nothing written"),
        [this, profile, changes, save](Operation& operation) {
            Operation* out = &operation;
            files::DeviceTransfer* transfer = operationTransfer(
                *queue_, *channel_, *reports_, *link_, answerTimeoutMs_,
                [this, profile, out](DeviceQueue::OperationId id, Outcome outcome,
                                     const QString& message, const files::DeviceTransfer&) {
                    // The records were written but not kept. The queue ends Done, so nothing is
                    // logged as not carried out, yet the caller's result stays Refused.
                    if (outcome == Outcome::DeviceRefused) {
                        // Written, not kept: done, with the refusal as the caller's error.
                        const quint8 slot = profile == 0 ? kHardwareSlot : profileSlot(profile - 1);
                        out->result = {
                            Error::Refused,
                            QStringLiteral("the wheel base refused to save slot %1").arg(slot),
                            {}};
                        queue_->finish(id, DeviceQueue::Result::Done);
                        return;
                    }
                    if (outcome != Outcome::Completed) {
                        endUnfinished(*queue_, id, outcome, message);
                        return;
                    }
                    queue_->finish(id, DeviceQueue::Result::Done);
                });
            // Between the read and the save: the caller's fields over the records read,
            // checked whole and sent whole.
            const auto write = [this, profile, changes, out](SlotRecords& records) {
                try {
                    records = merged(profile, records, changes);
                } catch (const files::FieldFaultError& error) {
                    // A field fault is the caller's error: InvalidArgument with the fault's own
                    // text.
                    out->result = {Error::InvalidArgument, error.fault().text(), {}};
                    return error.fault().text();
                }
                // Counting send failures around the write tells whether any packet failed, which
                // then stops the transfer with a write error.
                const int failuresBefore = channel_->sendFailures();
                writeToBase(profile, records.profile.wheelBase, records.profile.userEffect,
                            records.hardware.joystick, records.hardware.motor);
                if (channel_->sendFailures() != failuresBefore) {
                    out->result = {Error::Failed,
                                   QStringLiteral("a write to the wheel base failed: %1")
                                       .arg(channel_->lastSendFailure()),
                                   {}};
                    return out->result.message;
                }
                // On success, the caller gets the merged records as JSON, in the form readRecords
                // returns.
                out->result.json = jsonText(recordsJson(profile, records));
                return QString();
            };
            // Whole records need nothing of what the slot holds: they go out without a read.
            if (!transfer->startWrite(profile, write, save, !wholeRecords(profile, changes)))
                endWithoutProfile(*queue_, out->result, profile);
        },
        std::move(request));
}

void WheelService::writeToBase(int profile, const TWheelBaseConfig& wheelBase,
                               const TUserEffectConfig& userEffect, const TJoystickConfig& joystick,
                               const TMotorConfig& motor) {
    // As the pages' "Apply" sends them; the hardware writes carry the selected profile's slot.
    // The window's editors show what the base now holds when it is the slot they edit.
    if (profile == 0) {
        // The builders return the given records. Showing them afterwards updates the model's
        // running records and the view, as the hardware page's own Apply would.
        channel_->SendJoystickConfig([&joystick] { return joystick; });
        channel_->SendMotorConfig([&motor] { return motor; });
        showJoystickConfig(joystick);
        showMotorConfig(motor);
        return;
    }
    // Profiles count from 1 here and from 0 in profileSlot, so profile 2 is written to
    // profileSlot(1).
    const quint8 slot = profileSlot(profile - 1);
    channel_->writeWheelBaseConfig(slot, wheelBase);
    channel_->writeUserEffectConfig(slot, userEffect);
    // Writing profile 3 while index 2 is selected also updates the running records and the
    // editors; another profile's write leaves them as they were.
    if (profile - 1 == selectedProfileIndex()) {
        model_->setRunning(wheelBase);
        model_->setRunning(userEffect);
        view_.showWrittenRecords(wheelBase, userEffect);
    }
}

DeviceQueue::OperationId WheelService::backup(const QString& path, Request request,
                                              TransferStarted started) {
    // A backup only reads, so the transfer is started with restore false.
    return transfer(
        false, [path](files::DeviceTransfer& transfer) { transfer.startBackup(path); },
        std::move(request), std::move(started));
}

DeviceQueue::OperationId WheelService::restore(const files::BackupDocument& backup, Request request,
                                               TransferStarted started) {
    return transfer(
        true, [backup](files::DeviceTransfer& transfer) { transfer.startRestore(backup); },
        std::move(request), std::move(started));
}

DeviceQueue::OperationId WheelService::transfer(bool restore,
                                                std::function<void(files::DeviceTransfer&)> go,
                                                Request request, TransferStarted started) {
    using Outcome = files::DeviceTransfer::Outcome;
    // The name is used for the queue's log and for the stop message when the transfer is ended
    // from outside.
    const QString name =
        restore ? QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Restore Device"))
                : QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Back Up Device"));
    const bool ownRequest = request.owner.isEmpty();
    return enqueue(
        name,
        restore ? QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing restored"))
                : QStringLiteral(QT_TRANSLATE_NOOP("karvo::LogText", "Nothing backed up")),
        [this, name, restore, ownRequest, go = std::move(go),
         started = std::move(started)](Operation& operation) {
            // Held, so the operation lasts until the transfer finishes and not until start
            // returns.
            queue_->hold();
            // A load followed before would press Apply on the editors when the transfer's
            // reads are acknowledged.
            profiles_->abandonLoad();
            const DeviceQueue::OperationId id = queue_->currentId();
            Operation* out = &operation;
            // The transfer belongs to the operation and goes away with it.
            auto* transfer =
                new files::DeviceTransfer(*channel_, *reports_, *link_, queue_->scope());
            transfer->setAnswerTimeout(answerTimeoutMs_);
            connect(
                queue_->scope(), &OperationScope::ended, transfer,
                [this, name, transfer, out](DeviceQueue::Result result, const QString& message) {
                    // The transfer is still running only when something other than its own finish
                    // ended the operation; after its own finish this does nothing.
                    if (!transfer->isRunning())
                        return;
                    // Ended by something else (the program closes, the base went away):
                    // the answer and the log say what had been written by then.
                    const QString why = result == DeviceQueue::Result::Closing ? closingReason_
                                        : message.isEmpty()                    ? resultText(result)
                                                                               : message;
                    const LogText written = transfer->writtenSoFar();
                    transfer->abandon();
                    // The caller's message adds what had been written so far: a restore cut off by
                    // an unplug says which slots already changed.
                    out->result = {
                        errorFor(result), QStringLiteral("%1; %2").arg(why, written.english()), {}};
                    log_->SetSysLog(
                        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1 stopped: %2; %3."))
                            .arg(LogText::fromSource(name))
                            .arg(LogText::fromSource(why))
                            .arg(written));
                });
            connect(transfer, &files::DeviceTransfer::finished, this,
                    [this, id, transfer, restore, ownRequest, out](Outcome outcome,
                                                                   const QString& message) {
                        // A finished signal for an operation that is no longer current is ignored,
                        // so it never finishes a later one.
                        if (!queue_->isCurrent(id))
                            return;
                        const bool completed = outcome == Outcome::Completed;
                        transferEnded(*transfer, restore, completed);
                        const LogText& said = transfer->resultText();
                        log_->SetSysLog(said);
                        // Completed and cancelled transfers go to the status line. Other failures
                        // get the error box, but only for the program's own requests.
                        if (completed || outcome == Outcome::Cancelled)
                            log_->SetAppStatus(said);
                        else if (ownRequest)
                            view_.showErrorReport(said.translated());
                        if (completed) {
                            if (!restore)
                                out->result.json = QString::fromUtf8(transfer->backupJson());
                            queue_->finish(id, DeviceQueue::Result::Done);
                            return;
                        }
                        // A timeout gives TimedOut and a base refusal gives Refused; any other
                        // outcome, cancellation included, gives Failed.
                        out->result = {outcome == Outcome::TimedOut        ? Error::TimedOut
                                       : outcome == Outcome::DeviceRefused ? Error::Refused
                                                                           : Error::Failed,
                                       message,
                                       {}};
                        queue_->finish(id, DeviceQueue::Result::Failed, message);
                    });
            // go starts the transfer before the caller is told of it through started.
            go(*transfer);
            if (started)
                started(*transfer);
        },
        std::move(request));
}

void WheelService::transferEnded(const files::DeviceTransfer& transfer, bool restore,
                                 bool completed) {
    // Every slot was read: the model knows what each stores now.
    if (completed) {
        // Profiles count from 1 in the model, so backup entry 0 fills model profile 1.
        for (int index = 0; index < WheelBaseModel::kProfileCount; ++index) {
            const files::ProfileSettings& stored =
                transfer.backup().profiles[static_cast<std::size_t>(index)];
            model_->setSlot(index + 1, stored.wheelBase);
            model_->setSlot(index + 1, stored.userEffect);
        }
    }
    // A backup ends by loading the selected slot again, which drops what was written to the
    // base but not saved: the base gets the records it ran before once more. After a restore
    // it runs the restored profile instead.
    if (!restore) {
        // A backup always resends the last writes, whether or not it completed, and leaves the
        // pages as they were.
        channel_->resendLastWrites();
        return;
    }
    // A restore forgets the last writes, so a later backup does not send old records over the
    // restored ones.
    channel_->forgetLastWrites();
    if (!completed)
        return;
    // The pages show the restored profile as a load would.
    showWheelBaseConfig(transfer.loadedProfile().wheelBase);
    showUserEffectConfig(transfer.loadedProfile().userEffect);
    showJoystickConfig(transfer.backup().hardware.joystick);
    showMotorConfig(transfer.backup().hardware.motor);
    view_.restoreCompleted();
}

}  // namespace karvo
