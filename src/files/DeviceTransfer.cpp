/*
 * Runs multi-step exchanges with the wheel base over the command channel: a backup of every slot,
 * a restore with read-back, and the read or write of one slot. Each start method fills steps_ with
 * labelled steps, and begin() sets the report handler's capture hook. runNext() then sends steps
 * until one needs an answer. capture() takes that answer, and answered() moves on from the event
 * loop. stop() and finish() end the run. The counter run_ makes any timer or queued callback from
 * an earlier run do nothing.
 */
#include "DeviceTransfer.h"

#include <algorithm>

#include "CommandChannel.h"
#include "CommandPacket.h"
#include "DeviceLink.h"
#include "EditorConversions.h"
#include "FieldRanges.h"
#include "Records.h"
#include "ReportHandler.h"

namespace karvo::files {

namespace {

// Joins slot numbers for messages: {6, 7} gives "6, 7", and an empty list gives an empty text.
QString slotList(const QList<quint8>& slotNumbers) {
    QStringList texts;
    for (quint8 slot : slotNumbers)
        texts << QString::number(slot);
    return texts.join(QStringLiteral(", "));
}

// A JSON value of a record object as a message shows it.
QString shownValue(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isString())
        return value.toString();
    return numberText(value.toDouble());
}

// "wheelBase.qFactor: 0.7071 written, 0.5 kept" for every field in which the two differ.
template <typename Record>
QStringList differences(const Record& written, const Record& kept, const QString& path) {
    // Only keys of the written record are walked, so each message names a field as the written
    // side holds it.
    const QJsonObject before = recordToJson(written);
    const QJsonObject after = recordToJson(kept);
    QStringList found;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const QJsonValue other = after.value(it.key());
        if (other != it.value())
            found << QStringLiteral("%1.%2: %3 written, %4 kept")
                         .arg(path, it.key(), shownValue(it.value()), shownValue(other));
    }
    return found;
}

// The slot of profile 1 to 5, or (0) the hardware slot.
quint8 slotOf(int profile) {
    // With the profile slots at 6 to 10 as the header's sequences give them, profile 2 becomes 6 +
    // 2 − 1 = 7. Profile 0 is the hardware slot; numbers outside 0 to 5 are refused by the start
    // methods before they get here.
    return profile == 0 ? kHardwareSlot : static_cast<quint8>(kFirstProfileSlot + profile - 1);
}

// "profile 2 (slot 7)", or "the hardware settings (slot 11)".
LogText slotText(int profile) {
    if (profile == 0)
        return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "the hardware settings (slot 11)"));
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "profile %1 (slot %2)"))
        .arg(profile)
        .arg(slotOf(profile));
}

}  // namespace

// One single-shot timer serves two waits: the answer to a step, and, once returning_, the answer
// to the reload of the selected profile.
DeviceTransfer::DeviceTransfer(CommandChannel& channel, ReportHandler& reports, DeviceLink& link,
                               QObject* parent)
    : QObject(parent), channel_(channel), reports_(reports), link_(link) {
    answerTimer_.setSingleShot(true);
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        // While returning, a time-out still ends the run with the outcome stop() stored, not with
        // TimedOut.
        if (running_ && returning_)
            finish(endOutcome_, endMessage_);
        else if (running_ && waiting_)
            stop(Outcome::TimedOut, LogText());
    });
    connect(&link_, &DeviceLink::readyChanged, this, [this](bool ready) {
        // A lost link while returning likewise keeps the stored outcome; otherwise any running
        // sequence ends with ConnectionLost.
        if (running_ && returning_ && !ready)
            finish(endOutcome_, endMessage_);
        else if (running_ && !ready)
            stop(Outcome::ConnectionLost, LogText());
    });
}

DeviceTransfer::~DeviceTransfer() {
    // Releases this object's capture hook, so the report handler does not keep one that points at
    // a destroyed transfer.
    reports_.releaseCapture(this);
}

void DeviceTransfer::abandon() {
    // Ends the run without finished(); any pending timer or queued callback sees the changed run_
    // and does nothing.
    if (running_)
        stopRunning();
}

void DeviceTransfer::stopRunning() {
    answerTimer_.stop();
    waiting_ = false;
    running_ = false;
    returning_ = false;
    // Bumping run_ is what disarms every QTimer::singleShot queued by this run, since each one
    // compares its captured run with run_.
    ++run_;
    reports_.releaseCapture(this);
}

LogText DeviceTransfer::writtenSoFar() const {
    // A write only counts once its records went out; slotSaved_ adds "and saved".
    if (kind_ == Kind::Write && slotWritten_)
        return LogText(slotSaved_ ? QT_TRANSLATE_NOOP("karvo::LogText", "%1 written and saved")
                                  : QT_TRANSLATE_NOOP("karvo::LogText", "%1 written"))
            .arg(slotText(profile_));
    // Reads and backups send no writes; a write that never reached its write step lands here too.
    if (kind_ != Kind::Restore)
        return LogText(
            QT_TRANSLATE_NOOP("karvo::LogText", "nothing was written to the wheel base"));
    if (savedSlots_.isEmpty() && restoredSlots_.isEmpty())
        return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "no profile slot was written"));
    // Slots that passed the read-back and slots saved but not yet compared are merged without
    // duplicates and sorted. For example, saved {7, 6} and restored {} gives "slot 6, 7 written
    // and saved".
    QList<quint8> writtenSlots = restoredSlots_;
    for (const quint8 slot : savedSlots_)
        if (!writtenSlots.contains(slot))
            writtenSlots.append(slot);
    std::sort(writtenSlots.begin(), writtenSlots.end());
    return LogText(hardwareSaved_ || hardwareRestored_
                       ? QT_TRANSLATE_NOOP("karvo::LogText",
                                           "slot %1 written and saved, and the hardware settings")
                       : QT_TRANSLATE_NOOP("karvo::LogText", "slot %1 written and saved"))
        .arg(slotList(writtenSlots));
}

// The request's arguments are copied into the send lambda, so the step can be sent later, after
// the caller's locals are gone.
void DeviceTransfer::addRead(const LogText& label, quint8 slot, quint8 type, quint8 index,
                             quint8 requestId, const QString& identifier,
                             std::function<void(quint8, ByteView)> take) {
    steps_.push_back(Step{label,
                          [this, slot, type, index, requestId, identifier] {
                              return channel_.Recv(slot, type, index, requestId, identifier);
                          },
                          requestId, std::move(take)});
}

// A load or a save is answered under RequestId::Profile. A nonzero status sets refusal_, which
// answered() turns into DeviceRefused.
void DeviceTransfer::addProfileCommand(const LogText& label, bool save, quint8 slot) {
    steps_.push_back(
        Step{label, [this, save, slot] { return save ? channel_.Save(slot) : channel_.Load(slot); },
             RequestId::Profile,
             [this, save, slot](quint8 type, ByteView payload) {
                 // Another answer type counts as done, as the window treats it.
                 if (type != RecordType::ProfileCommandAnswer)
                     return;
                 // For example, status 3 to the save of slot 8 gives "the wheel base answered the
                 // save of slot 8 with status 3"; stop() then puts the step's label in front.
                 const TProfileCommandAnswer answer = decodeProfileCommandAnswer(payload);
                 if (answer.status != 0) {
                     refusal_ = LogText(save ? QT_TRANSLATE_NOOP("karvo::LogText",
                                                                 "the wheel base answered the "
                                                                 "save of slot %1 with status %2")
                                             : QT_TRANSLATE_NOOP("karvo::LogText",
                                                                 "the wheel base answered the "
                                                                 "load of slot %1 with status %2"))
                                    .arg(slot)
                                    .arg(answer.status);
                 }
             }});
}

bool DeviceTransfer::startBackup(const QString& path) {
    if (running_)
        return false;
    steps_.clear();
    backup_ = BackupDocument{};
    backupJson_.clear();
    path_ = path;
    // The selected slot is taken now, before the backup's loads change which slot the base runs,
    // so the last step can load it again.
    returnSlot_ = channel_.selectedSlot();

    addRead(LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Reading the firmware version")),
            kHardwareSlot, RecordType::FirmwareVersion, 255, RequestId::Firmware,
            QStringLiteral("Firmware"), [this](quint8, ByteView payload) {
                backup_.firmware = firmwareVersionText(decodeFirmwareVersion(payload));
            });
    // The read callbacks hold references into backup_, a member, so they stay valid for the whole
    // run.
    addSlotReads(
        backup_, LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Reading profile %1 (slot %2)")),
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Reading the hardware settings (slot 11)")));
    addProfileCommand(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Loading the selected profile again")), false,
        returnSlot_);
    begin(Kind::Backup);
    return true;
}

bool DeviceTransfer::startRestore(const BackupDocument& backup) {
    if (running_)
        return false;
    steps_.clear();
    backup_ = backup;
    // readBack_ starts as a copy of the backup; the read-back steps then overwrite its records
    // with what the base returns.
    readBack_ = backup;
    loaded_ = ProfileSettings{};
    savedSlots_.clear();
    hardwareSaved_ = false;
    restoredSlots_.clear();
    hardwareRestored_ = false;
    returnSlot_ = channel_.selectedSlot();

    // Nothing goes out when a record of the backup holds a value its field may not carry; the
    // result still comes with finished(), from the event loop.
    if (const std::optional<RangeFault> fault = firstRangeFault(backup_)) {
        // The fault path sets running_ without begin(), so isRunning() is true and other starts
        // are refused until finish() runs from the event loop.
        kind_ = Kind::Restore;
        running_ = true;
        ++run_;
        // The captured run lets a later start or abandon() cancel this queued result.
        QTimer::singleShot(0, this, [this, run = run_, text = fault->text()] {
            if (run == run_ && running_)
                finish(Outcome::InvalidValue,
                       LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                                 "The backup holds a value the wheel base may not "
                                                 "take: %1; nothing was sent."))
                           .arg(text));
        });
        return true;
    }

    for (int i = 0; i < kProfileSlotCount; ++i) {
        const auto slot = static_cast<quint8>(kFirstProfileSlot + i);
        const ProfileSettings& source = backup_.profiles[static_cast<std::size_t>(i)];
        const LogText label =
            LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Writing profile %1 (slot %2)"))
                .arg(i + 1)
                .arg(slot);
        steps_.push_back(Step{label,
                              [this, slot, &source] {
                                  channel_.writeWheelBaseConfig(slot, source.wheelBase);
                                  channel_.writeUserEffectConfig(slot, source.userEffect);
                                  return RequestOutcome::Sent;  // writes are not answered
                              },
                              0,
                              {}});
        addProfileCommand(label, true, slot);
        auto& saved = steps_.back().take;
        // previous is copied from saved before saved is reassigned, so the save's status check
        // still runs first. Only a save without a refusal adds the slot to savedSlots_.
        saved = [this, slot, previous = saved](quint8 type, ByteView payload) {
            previous(type, payload);
            if (refusal_.isEmpty())
                savedSlots_.append(slot);
        };
    }
    const LogText hardware =
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Writing the hardware settings (slot 11)"));
    steps_.push_back(Step{hardware,
                          [this] {
                              const HardwareSettings& source = backup_.hardware;
                              channel_.SendJoystickConfig([&source] { return source.joystick; });
                              channel_.SendMotorConfig([&source] { return source.motor; });
                              return RequestOutcome::Sent;  // writes are not answered
                          },
                          0,
                          {}});
    // The hardware settings are saved to the hardware slot after their two writes, just as each
    // profile is saved after its writes.
    addProfileCommand(hardware, true, kHardwareSlot);
    auto& savedHardware = steps_.back().take;
    savedHardware = [this, previous = savedHardware](quint8 type, ByteView payload) {
        previous(type, payload);
        // Assigned rather than accumulated: a refusal leaves it false, and answered() then stops
        // the run.
        hardwareSaved_ = refusal_.isEmpty();
    };
    addReadBack();
    const LogText reload =
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Loading the selected profile again"));
    // The reload of the selected profile comes after the read-back, and its two reads fill loaded_
    // for loadedProfile().
    addProfileCommand(reload, false, returnSlot_);
    addRead(reload, returnSlot_, RecordType::WheelBaseConfig, 0, RequestId::WheelBase,
            QStringLiteral("LoadWheelBase"), [this](quint8, ByteView payload) {
                loaded_.wheelBase = decodeWheelBaseConfig(payload);
            });
    addRead(reload, returnSlot_, RecordType::UserEffectConfig, 3, RequestId::UserEffect,
            QStringLiteral("LoadUserEffect"), [this](quint8, ByteView payload) {
                loaded_.userEffect = decodeUserEffectConfig(payload);
            });
    begin(Kind::Restore);
    return true;
}

bool DeviceTransfer::startRead(int profile) {
    // Valid profiles are 0 (hardware) to kProfileSlotCount.
    if (running_ || profile < 0 || profile > kProfileSlotCount)
        return false;
    steps_.clear();
    profile_ = profile;
    // A read clears write_, so no write from an earlier call lingers.
    write_ = {};
    slotRecords_ = SlotRecords{};
    slotWritten_ = false;
    slotSaved_ = false;
    addRecordReads(profile);
    begin(Kind::Read);
    return true;
}

bool DeviceTransfer::startWrite(int profile, WriteRecords write, bool save, bool readFirst) {
    // A write also needs a callable write; an empty function is refused before anything is reset.
    if (running_ || profile < 0 || profile > kProfileSlotCount || !write)
        return false;
    steps_.clear();
    profile_ = profile;
    write_ = std::move(write);
    slotRecords_ = SlotRecords{};
    slotWritten_ = false;
    slotSaved_ = false;
    // Without readFirst, slotRecords_ stays default-constructed, and the write callback fills it.
    if (readFirst)
        addRecordReads(profile);
    steps_.push_back(
        Step{LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Writing %1")).arg(slotText(profile)),
             [this] {
                 // The callback both checks and sends. When it reports a fault, stop() finishes a
                 // Write at once (Write loads no slot), run_ changes, and runNext() returns after
                 // send() without treating the step as done.
                 const QString fault = write_(slotRecords_);
                 if (fault.isEmpty())
                     slotWritten_ = true;
                 else
                     stop(Outcome::InvalidValue, LogText::plain(fault));
                 return RequestOutcome::Sent;  // writes are not answered
             },
             0,
             {}});
    if (save) {
        addProfileCommand(
            LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Saving %1")).arg(slotText(profile)), true,
            slotOf(profile));
        auto& saved = steps_.back().take;
        saved = [this, previous = saved](quint8 type, ByteView payload) {
            previous(type, payload);
            // slotSaved_ follows the save's status; a refused save leaves it false, and answered()
            // ends the run with DeviceRefused.
            slotSaved_ = refusal_.isEmpty();
        };
    }
    begin(Kind::Write);
    return true;
}

void DeviceTransfer::addRecordReads(int profile) {
    const LogText label =
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Reading %1")).arg(slotText(profile));
    // Profile 0 reads the joystick and motor records of the hardware slot; any other profile reads
    // its wheel base and user effect records.
    if (profile == 0)
        addHardwareReads(label, slotRecords_.hardware);
    else
        addProfileReads(label, slotOf(profile), slotRecords_.profile);
}

void DeviceTransfer::addProfileReads(const LogText& label, quint8 slot, ProfileSettings& into) {
    // into is captured by reference and must outlive the run; callers pass members of this object.
    addRead(label, slot, RecordType::WheelBaseConfig, 0, RequestId::WheelBase,
            QStringLiteral("LoadWheelBase"),
            [&into](quint8, ByteView payload) { into.wheelBase = decodeWheelBaseConfig(payload); });
    addRead(label, slot, RecordType::UserEffectConfig, 3, RequestId::UserEffect,
            QStringLiteral("LoadUserEffect"), [&into](quint8, ByteView payload) {
                into.userEffect = decodeUserEffectConfig(payload);
            });
}

void DeviceTransfer::addHardwareReads(const LogText& label, HardwareSettings& into) {
    addRead(label, kHardwareSlot, RecordType::JoystickConfig, 1, RequestId::Joystick,
            QStringLiteral("LoadJoy"),
            [&into](quint8, ByteView payload) { into.joystick = decodeJoystickConfig(payload); });
    addRead(label, kHardwareSlot, RecordType::MotorConfig, 2, RequestId::Motor,
            QStringLiteral("LoadMotor"),
            [&into](quint8, ByteView payload) { into.motor = decodeMotorConfig(payload); });
}

void DeviceTransfer::addReadBack() {
    // Loading a slot first makes the base answer with what it has stored, as a backup reads it.
    addSlotReads(readBack_,
                 LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Reading back profile %1 (slot %2)")),
                 LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                           "Reading back the hardware settings (slot 11)")));
}

void DeviceTransfer::addSlotReads(BackupDocument& into, const LogText& profileLabel,
                                  const LogText& hardwareLabel) {
    for (int i = 0; i < kProfileSlotCount; ++i) {
        const auto slot = static_cast<quint8>(kFirstProfileSlot + i);
        ProfileSettings& target = into.profiles[static_cast<std::size_t>(i)];
        const LogText label = profileLabel.arg(i + 1).arg(slot);
        // Each slot is loaded before its two reads, so the reads return what the slot has stored.
        addProfileCommand(label, false, slot);
        addProfileReads(label, slot, target);
    }
    // The hardware slot is loaded and read the same way after the five profile slots.
    addProfileCommand(hardwareLabel, false, kHardwareSlot);
    addHardwareReads(hardwareLabel, into.hardware);
}

void DeviceTransfer::begin(Kind kind) {
    kind_ = kind;
    running_ = true;
    waiting_ = false;
    returning_ = false;
    cancelRequested_ = false;
    refusal_ = LogText();
    next_ = 0;
    // Bumping run_ here, as well as in stopRunning(), keeps callbacks queued by an earlier run
    // from acting on this one.
    ++run_;
    // From here on, answers reaching the report handler pass through capture() until stopRunning()
    // releases the hook.
    reports_.setCapture([this](quint8 type, quint8 requestId,
                               ByteView payload) { return capture(type, requestId, payload); },
                        this);
    // The first packet goes out from the event loop, so that the caller sees no signal from
    // within the start call.
    QTimer::singleShot(0, this, [this, run = run_] {
        if (stepping(run))
            runNext();
    });
}

void DeviceTransfer::runNext() {
    // The run is pinned so that any nested event handling during emit or send() that ends this
    // run, or starts another, is noticed.
    const quint64 run = run_;
    while (stepping(run)) {
        // A cancel that arrived while no answer was awaited is acted on here, before the next
        // packet.
        if (cancelRequested_) {
            stop(Outcome::Cancelled, LogText());
            return;
        }
        // Reaching the end of steps_ is the only path to complete().
        if (next_ >= stepCount()) {
            complete();
            return;
        }
        if (!link_.isUp()) {
            stop(Outcome::ConnectionLost, LogText());
            return;
        }
        Step& step = steps_[static_cast<std::size_t>(next_)];
        // Slots connected to progress may call cancel() or abandon(). Continuing back to the
        // loop's top turns a cancel into Cancelled; a run ended by the slot leaves the loop.
        emit progress(next_, stepCount(), step.label.translated());
        if (!stepping(run) || cancelRequested_)
            continue;
        // A request that waits for the link to become ready handles events meanwhile: a cancel
        // or a lost link may end this run inside send().
        const RequestOutcome sent = step.send();
        // send() may have ended the run, through a write fault or an event handled while waiting
        // for the link, so nothing of this step is touched then.
        if (!stepping(run))
            return;
        // Unanswered steps (writes) advance whatever send() returned; only answered steps need
        // RequestOutcome::Sent.
        if (step.answerId == 0) {
            ++next_;
            continue;
        }
        if (sent != RequestOutcome::Sent) {
            // The channel sent nothing: no device, or it never became ready.
            stop(Outcome::ConnectionLost, LogText());
            return;
        }
        waiting_ = true;
        // One step at a time: the loop returns here, and capture() or the timer continues.
        answerTimer_.start(answerTimeoutMs_);
        return;
    }
}

bool DeviceTransfer::capture(quint8 recordType, quint8 requestId, ByteView payload) {
    // Answers outside a wait are not taken, so they reach the report handler's other handling.
    if (!running_ || !waiting_)
        return false;
    // While returning, only the answer to the reload counts; its result is delivered from the
    // event loop, like every other result.
    if (returning_) {
        if (requestId != RequestId::Profile)
            return false;
        waiting_ = false;
        answerTimer_.stop();
        QTimer::singleShot(0, this, [this, run = run_] {
            if (run == run_ && running_)
                finish(endOutcome_, endMessage_);
        });
        return true;
    }
    Step& step = steps_[static_cast<std::size_t>(next_)];
    // An answer to another request is not taken, so a stray report cannot complete the awaited
    // step.
    if (requestId != step.answerId)
        return false;
    waiting_ = false;
    answerTimer_.stop();
    if (step.take)
        step.take(recordType, payload);
    // The next packet follows the acknowledgement of this answer, which the report handler
    // sends when this hook returns.
    QTimer::singleShot(0, this, [this, run = run_] {
        if (stepping(run))
            answered();
    });
    return true;
}

void DeviceTransfer::answered() {
    // refusal_ is set by a profile command's take, which runs inside capture(), so the refusal is
    // acted on here, one event later.
    if (!refusal_.isEmpty()) {
        stop(Outcome::DeviceRefused, refusal_);
        return;
    }
    ++next_;
    runNext();
}

void DeviceTransfer::cancel() {
    // A run that is already returning cannot be cancelled: its result is fixed and only waits for
    // the reload's answer.
    if (!running_ || returning_)
        return;
    cancelRequested_ = true;
    // With an answer pending, the run stops at once. Otherwise runNext() sees the flag before its
    // next packet.
    if (waiting_)
        stop(Outcome::Cancelled, LogText());
}

void DeviceTransfer::stop(Outcome outcome, const LogText& reason) {
    if (!running_ || returning_)
        return;
    // The label is taken while next_ still names the failing step, so the message says where the
    // run stopped.
    const LogText step =
        next_ < stepCount() ? steps_[static_cast<std::size_t>(next_)].label : LogText();
    if (waiting_) {
        // A late answer is dropped as unrequested instead of reaching the editors.
        channel_.dropRequest(steps_[static_cast<std::size_t>(next_)].answerId);
    }
    answerTimer_.stop();
    waiting_ = false;
    LogText message = stoppedMessage(outcome, reason);
    // For example: "Reading profile 2 (slot 7): the wheel base did not answer within 3000 ms; no
    // backup file was written." A cancel carries no step label.
    if (!step.isEmpty() && outcome != Outcome::Cancelled)
        message = LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1: %2")).arg(step).arg(message);

    // A backup loads other slots and a restore writes them: the base goes back to running the
    // selected profile as stored, when it is still there to hear it. The result follows the
    // answer to that load (or its time-out), so that it comes after every packet of the run.
    if (loadsSlots() && link_.isUp() && outcome != Outcome::ConnectionLost) {
        returning_ = true;
        endOutcome_ = outcome;
        endMessage_ = message;
        const quint64 run = run_;
        // Load() may handle events, and thereby end this run, before it returns; the run check
        // below catches that. If nothing was sent, the stored result is delivered at once.
        const RequestOutcome sent = channel_.Load(returnSlot_);
        if (run != run_ || !running_)
            return;
        if (sent == RequestOutcome::Sent) {
            waiting_ = true;
            answerTimer_.start(answerTimeoutMs_);
            return;
        }
    }
    finish(outcome, message);
}

void DeviceTransfer::finish(Outcome outcome, const LogText& message) {
    // Clearing the running state before the emit lets a slot connected to finished() start a new
    // sequence.
    stopRunning();
    result_ = message;
    emit finished(outcome, message.english());
}

// Builds the reason first, then adds what the run has left behind, which depends on the kind.
LogText DeviceTransfer::stoppedMessage(Outcome outcome, const LogText& reason) const {
    LogText why;
    switch (outcome) {
        case Outcome::Cancelled:
            why = LogText(
                kind_ == Kind::Backup    ? QT_TRANSLATE_NOOP("karvo::LogText", "Backup cancelled")
                : kind_ == Kind::Restore ? QT_TRANSLATE_NOOP("karvo::LogText", "Restore cancelled")
                : kind_ == Kind::Read    ? QT_TRANSLATE_NOOP("karvo::LogText", "Read cancelled")
                                         : QT_TRANSLATE_NOOP("karvo::LogText", "Write cancelled"));
            break;
        case Outcome::TimedOut:
            why = LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                            "the wheel base did not answer within %1 ms"))
                      .arg(answerTimeoutMs_);
            break;
        case Outcome::ConnectionLost:
            why = LogText(QT_TRANSLATE_NOOP("karvo::LogText", "the wheel base is not connected"));
            break;
        default:
            // For DeviceRefused and InvalidValue the caller's reason is used as it stands.
            why = reason;
            break;
    }
    if (kind_ == Kind::Backup)
        return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1; no backup file was written."))
            .arg(why);
    if (kind_ == Kind::Read)
        return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1.")).arg(why);
    if (kind_ == Kind::Write)
        return LogText(!slotWritten_
                           ? QT_TRANSLATE_NOOP("karvo::LogText", "%1; nothing was written.")
                           : QT_TRANSLATE_NOOP("karvo::LogText",
                                               "%1; the records were written, not saved."))
            .arg(why);
    // Stopped before the read-back: what was saved has not been checked.
    LogText done =
        savedSlots_.isEmpty()
            ? LogText(QT_TRANSLATE_NOOP("karvo::LogText", "no profile slot was restored"))
            : LogText(QT_TRANSLATE_NOOP("karvo::LogText", "saved, not read back: slot %1"))
                  .arg(slotList(savedSlots_));
    // When all five profile slots were saved, the list of slots gives way to one sentence, which
    // says whether the hardware save got through too.
    if (savedSlots_.size() == kProfileSlotCount) {
        done = LogText(hardwareSaved_
                           ? QT_TRANSLATE_NOOP("karvo::LogText",
                                               "all profiles and the hardware settings were "
                                               "saved, not read back")
                           : QT_TRANSLATE_NOOP("karvo::LogText",
                                               "all five profiles were saved, the hardware "
                                               "settings were not"));
    }
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1; %2.")).arg(why).arg(done);
}

void DeviceTransfer::completeRestore() {
    QStringList found;
    for (int i = 0; i < kProfileSlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto slot = static_cast<quint8>(kFirstProfileSlot + i);
        const ProfileSettings& written = backup_.profiles[index];
        const ProfileSettings& kept = readBack_.profiles[index];
        const QString where = QStringLiteral("profile %1 (slot %2) ").arg(i + 1).arg(slot);
        // A slot counts as restored only when both its records read back equal to what was
        // written.
        const QStringList slotDifferences =
            differences(written.wheelBase, kept.wheelBase, where + QLatin1String(kWheelBaseKey)) +
            differences(written.userEffect, kept.userEffect, where + QLatin1String(kUserEffectKey));
        if (slotDifferences.isEmpty())
            restoredSlots_.append(slot);
        found += slotDifferences;
    }
    const QString hardware = QStringLiteral("hardware (slot 11) ");
    const QStringList hardwareDifferences =
        differences(backup_.hardware.motor, readBack_.hardware.motor,
                    hardware + QLatin1String(kMotorKey)) +
        differences(backup_.hardware.joystick, readBack_.hardware.joystick,
                    hardware + QLatin1String(kJoystickKey));
    // Any differing motor or joystick field marks the hardware settings as not restored, while the
    // other fields are still listed.
    hardwareRestored_ = hardwareDifferences.isEmpty();
    found += hardwareDifferences;
    // From here on the base's own values are what the caller shows.
    backup_ = readBack_;
    if (found.isEmpty()) {
        finish(Outcome::Completed,
               LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                         "Restored the five profiles and the hardware settings.")));
        return;
    }
    // Every differing field is listed, joined with "; ", for example "profile 1 (slot 6) …: 0.7071
    // written, 0.5 kept".
    finish(Outcome::Mismatch,
           LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                     "The wheel base kept other values than the backup holds: %1."))
               .arg(found.join(QStringLiteral("; "))));
}

void DeviceTransfer::complete() {
    if (kind_ == Kind::Restore) {
        completeRestore();
        return;
    }
    if (kind_ == Kind::Read) {
        finish(Outcome::Completed,
               LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Read %1.")).arg(slotText(profile_)));
        return;
    }
    if (kind_ == Kind::Write) {
        finish(Outcome::Completed,
               LogText(slotSaved_ ? QT_TRANSLATE_NOOP("karvo::LogText", "Wrote %1 and saved it.")
                                  : QT_TRANSLATE_NOOP("karvo::LogText", "Wrote %1."))
                   .arg(slotText(profile_)));
        return;
    }
    // The time of creation and the program text are set only after every answer is in, just before
    // the file is written.
    backup_.created = QDateTime::currentDateTimeUtc();
    backup_.program = programText();
    try {
        // Without a path the backup is kept as its file text (a bus caller writes the file).
        if (path_.isEmpty())
            backupJson_ = backupToJson(backup_);
        else
            writeBackupFile(path_, backup_);
    } catch (const ProfileFileError& error) {
        // A field fault means the base holds a value that no backup file may carry (a slot never
        // written, say); loading and saving that profile in the window brings it into range.
        const QString field = error.fault().path;
        finish(Outcome::FileFailed,
               field.isEmpty()
                   ? LogText(QT_TRANSLATE_NOOP("karvo::LogText", "%1; no backup file was written."))
                         .arg(error.message())
                   : LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                               "The wheel base holds a value a backup cannot "
                                               "keep: %1; no backup file was written."))
                         .arg(error.fault().text()));
        return;
    }
    // A path given is named in the message; without one, the message does not mention a file.
    finish(Outcome::Completed,
           path_.isEmpty()
               ? LogText(QT_TRANSLATE_NOOP(
                     "karvo::LogText", "Backed up the five profiles and the hardware settings."))
               : LogText(QT_TRANSLATE_NOOP(
                             "karvo::LogText",
                             "Backed up the five profiles and the hardware settings to %1."))
                     .arg(path_));
}

}  // namespace karvo::files
