// The simulated wheel base reads the command packets with its own byte positions, opcodes and
// checksum key below rather than the program's packet code: it stands in for the firmware and
// serves as an independent check of the bytes the program sends. The record layouts and sizes
// are shared (Records.h): the records themselves are what the program and the base agree on.

#include "WheelBaseFirmware.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <cstring>

#include "FirmwareStateFile.h"
#include "WireTrace.h"

Q_LOGGING_CATEGORY(lcSim, "karvo.sim", QtInfoMsg)

namespace karvo {

namespace {

// Report IDs and the command packet as the base reads it.
constexpr quint8 kCommandReport = 20;
// Report ID of every answer and of the streamed records; the joystick axes go out under
// kJoystickReport instead.
constexpr quint8 kAnswerReport = 65;
constexpr quint8 kJoystickReport = 1;
// Put in the request ID byte of streamed records, in place of an ID taken from a command.
constexpr quint8 kStreamRequestId = 255;
// The slot a Load or Save uses for the hardware records, joystick and motor together, rather than
// a profile.
constexpr quint8 kHardwareSlotNumber = 11;
// XORed with the first payload byte to give the checksum byte a Write must carry.
constexpr quint8 kChecksumKey = 0x69;

namespace PacketOffset {
constexpr size_t ReportId = 0;
constexpr size_t Length = 1;
constexpr size_t Slot = 2;
constexpr size_t Command = 3;
constexpr size_t ObjectType = 4;
constexpr size_t RequestId = 5;
constexpr size_t ObjectIndex = 6;  // not needed to route a command: the type says it all
constexpr size_t PayloadLength = 7;
constexpr size_t Payload = 8;
}  // namespace PacketOffset
// A packet with no payload still carries its checksum byte after the header: 8 + 1 = 9 bytes.
constexpr size_t kHeaderOnlyLength = PacketOffset::Payload + 1;
// Largest payload accepted; a payload length byte above this makes the report malformed.
constexpr size_t kMaxPayload = 48;

namespace Opcode {
constexpr quint8 Read = 0;
constexpr quint8 Write = 1;
constexpr quint8 Load = 2;
constexpr quint8 Save = 3;
constexpr quint8 Centre = 5;
constexpr quint8 Calibrate = 6;
constexpr quint8 Acknowledge = 0x90;
}  // namespace Opcode

// Answer report 65: type, request ID, then the record.
namespace AnswerOffset {
constexpr int ReportId = 0;
constexpr int RecordType = 1;
constexpr int RequestId = 2;
constexpr int Record = 3;
}  // namespace AnswerOffset

// The size of a record the base accepts in a write; 0 for types it does not store.
size_t writableRecordSize(quint8 objectType) {
    // The firmware version has no case, so a write of it counts as malformed.
    switch (objectType) {
        case RecordType::JoystickConfig:
            return TJoystickConfig::kSize;
        case RecordType::MotorConfig:
            return TMotorConfig::kSize;
        case RecordType::WheelBaseConfig:
            return TWheelBaseConfig::kSize;
        case RecordType::Telemetry:
            return SimTelemetryConfig::kSize;
        case RecordType::UserEffectConfig:
            return TUserEffectConfig::kSize;
        default:
            return 0;
    }
}

// Keeps only the newest kInspectionLimit items: at the limit the oldest is dropped before the new
// one goes in.
template <typename T>
void appendLimited(QList<T>& list, T item) {
    if (list.size() >= WheelBaseFirmware::kInspectionLimit)
        list.removeFirst();
    list.append(std::move(item));
}

// Views all N bytes of the array, so a record's full encoded size is always sent.
template <size_t N>
ByteView view(const std::array<quint8, N>& bytes) {
    return ByteView(bytes.data(), N);
}

}  // namespace

// Starts from the default flash image and powers on from it, so RAM and the working records match
// flash until setStateFile loads a file.
WheelBaseFirmware::WheelBaseFirmware() : flash_(defaultFlashImage()) {
    version_.version = {1, 2, 0, 7};
    powerOn();
}

WheelBaseFirmware::~WheelBaseFirmware() = default;

// Copies every flash profile into RAM, runs the first one, takes the hardware records from flash
// and pushes the result into the model. setStateFile repeats this after loading a file.
void WheelBaseFirmware::powerOn() {
    std::copy(flash_.profiles.begin(), flash_.profiles.end(), ram_.begin());
    working_ = ram_.front();
    hardware_ = flash_.hardware;
    applyWorkingConfiguration();
}

void WheelBaseFirmware::applyWorkingConfiguration() {
    model_.setConfiguration(working_.wheelBase, working_.userEffect, hardware_.motor);
}

// A profile slot number selects its RAM copy, offset by kFirstProfileSlot. Any other number, the
// hardware slot included, selects the working records.
ProfileRecords& WheelBaseFirmware::profileRecords(quint8 slot) {
    return FlashImage::isProfileSlot(slot) ? ram_[slot - FlashImage::kFirstProfileSlot] : working_;
}

const ProfileRecords& WheelBaseFirmware::profileRecords(quint8 slot) const {
    return FlashImage::isProfileSlot(slot) ? ram_[slot - FlashImage::kFirstProfileSlot] : working_;
}

// ---- commands ---------------------------------------------------------------------------

void WheelBaseFirmware::receiveOutputReport(ByteView report) {
    // Held for the whole command, so the trace, the received log, the records and any queued
    // answer change together as other threads see them.
    std::lock_guard lock(mutex_);
    if (trace_)
        trace_->outgoing(report);
    appendLimited(received_, QByteArray(reinterpret_cast<const char*>(report.data()),
                                        static_cast<qsizetype>(report.size())));
    handleCommand(report);
}

void WheelBaseFirmware::handleCommand(ByteView report) {
    // A report may be longer than its packet (zero padding) but never shorter.
    if (report.size() < kHeaderOnlyLength || report[PacketOffset::ReportId] != kCommandReport) {
        ++malformedReports_;
        return;
    }
    // Example: a payload length of 40 gives 8 + 40 + 1 = 49, which the Length byte must equal; a
    // payload length of 0 gives 9.
    const size_t payloadLength = report[PacketOffset::PayloadLength];
    const size_t packetLength =
        payloadLength == 0 ? kHeaderOnlyLength : PacketOffset::Payload + payloadLength + 1;
    // A report shorter than the packet its own header announces is malformed too, even though it
    // passed the first size check.
    if (payloadLength > kMaxPayload || report[PacketOffset::Length] != packetLength ||
        report.size() < packetLength) {
        ++malformedReports_;
        return;
    }
    const quint8 slot = report[PacketOffset::Slot];
    const quint8 command = report[PacketOffset::Command];
    const quint8 objectType = report[PacketOffset::ObjectType];
    const quint8 requestId = report[PacketOffset::RequestId];
    const ByteView payload = report.subspan(PacketOffset::Payload, payloadLength);

    // Only Write carries a payload; any other command with one is rejected before its opcode is
    // looked at.
    if (command != Opcode::Write && payloadLength != 0) {
        ++malformedReports_;
        return;
    }
    switch (command) {
        case Opcode::Read:
            handleRead(slot, objectType, requestId);
            break;
        case Opcode::Write:
            // The byte right after the payload is the checksum.
            handleWrite(slot, objectType, payload, report[PacketOffset::Payload + payloadLength]);
            break;
        case Opcode::Load:
        case Opcode::Save:
            handleProfileCommand(command, slot, requestId);
            break;
        case Opcode::Centre:
            model_.centre();
            ++centrings_;
            break;
        case Opcode::Calibrate:
            model_.calibrate();
            ++calibrations_;
            break;
        // Acknowledgements are only logged for inspection; they get no answer.
        case Opcode::Acknowledge:
            appendLimited(acknowledgements_, requestId);
            break;
        default:
            ++malformedReports_;
            break;
    }
}

// The version and the hardware records ignore the slot, while the profile records come from
// profileRecords(slot), so a non-profile slot reads the working set. Unknown types get no answer
// and count as malformed.
void WheelBaseFirmware::handleRead(quint8 slot, quint8 objectType, quint8 requestId) {
    switch (objectType) {
        case RecordType::FirmwareVersion:
            queueAnswer(objectType, requestId, view(encode(version_)));
            break;
        case RecordType::JoystickConfig:
            queueAnswer(objectType, requestId, view(encode(hardware_.joystick)));
            break;
        case RecordType::MotorConfig:
            queueAnswer(objectType, requestId, view(encode(hardware_.motor)));
            break;
        case RecordType::WheelBaseConfig:
            queueAnswer(objectType, requestId, view(encode(profileRecords(slot).wheelBase)));
            break;
        case RecordType::Telemetry:
            queueAnswer(objectType, requestId, view(encode(profileRecords(slot).telemetry)));
            break;
        case RecordType::UserEffectConfig:
            queueAnswer(objectType, requestId, view(encode(profileRecords(slot).userEffect)));
            break;
        default:
            ++malformedReports_;
            break;
    }
}

void WheelBaseFirmware::handleWrite(quint8 slot, quint8 objectType, ByteView payload,
                                    quint8 checksum) {
    // Wrong types or sizes count as malformed, apart from checksum failures in rejectedWrites_, so
    // inspection can tell the two apart.
    const size_t size = writableRecordSize(objectType);
    if (size == 0 || payload.size() != size) {
        ++malformedReports_;
        return;
    }
    // Example: a payload starting with 0x10 needs the checksum 0x10 ^ 0x69 = 0x79.
    if (checksum != (payload[0] ^ kChecksumKey)) {
        ++rejectedWrites_;
        return;
    }
    // A profile-slot write updates that RAM profile and the working set, so it takes effect at
    // once. A write to any other slot updates only the working set, which Save does not store.
    const bool profileSlot = FlashImage::isProfileSlot(slot);
    ProfileRecords& slotRecords = profileRecords(slot);
    switch (objectType) {
        case RecordType::JoystickConfig:
            hardware_.joystick = decodeJoystickConfig(payload);
            break;
        case RecordType::MotorConfig:
            hardware_.motor = decodeMotorConfig(payload);
            break;
        case RecordType::WheelBaseConfig:
            slotRecords.wheelBase = decodeWheelBaseConfig(payload);
            if (profileSlot)
                working_.wheelBase = slotRecords.wheelBase;
            break;
        case RecordType::UserEffectConfig:
            slotRecords.userEffect = decodeUserEffectConfig(payload);
            if (profileSlot)
                working_.userEffect = slotRecords.userEffect;
            break;
        case RecordType::Telemetry:
            slotRecords.telemetry = decodeSimTelemetryConfig(payload);
            if (profileSlot)
                working_.telemetry = slotRecords.telemetry;
            break;
        default:
            break;
    }
    // Runs after every accepted write, joystick and telemetry ones included.
    applyWorkingConfiguration();
}

// The hook gets the slot and a mutable flash after each successful Save, before the state file is
// written, so its changes are what the file keeps.
void WheelBaseFirmware::setSaveHook(std::function<void(quint8 slot, FlashImage& flash)> hook) {
    const std::lock_guard lock(mutex_);
    saveHook_ = std::move(hook);
}

void WheelBaseFirmware::handleProfileCommand(quint8 command, quint8 slot, quint8 requestId) {
    quint8 status = ProfileDone;
    if (FlashImage::isProfileSlot(slot)) {
        const size_t index = slot - FlashImage::kFirstProfileSlot;
        if (command == Opcode::Load) {
            // Load copies the flash profile into RAM and the working set; Save copies the RAM
            // profile, not the working set, into flash.
            ram_[index] = flash_.profiles[index];
            working_ = ram_[index];  // the loaded profile is the one the base now runs
        } else {
            flash_.profiles[index] = ram_[index];
        }
    } else if (slot == kHardwareSlotNumber) {
        if (command == Opcode::Load)
            hardware_ = flash_.hardware;
        else
            flash_.hardware = hardware_;
    } else {
        // Any other slot gives ProfileBadSlot and changes nothing, but is still answered.
        status = ProfileBadSlot;
    }
    if (command == Opcode::Save && status == ProfileDone && saveHook_)
        saveHook_(slot, flash_);
    // Only a Load changes what the model runs; a Save leaves it as it was.
    if (command == Opcode::Load)
        applyWorkingConfiguration();
    // A failed file write still leaves flash changed in memory. The answer then says
    // ProfileNotPersisted, and stateFileError() keeps the message until the next successful write
    // or setStateFile.
    if (command == Opcode::Save && status == ProfileDone && !statePath_.isEmpty()) {
        QString error;
        if (FirmwareStateFile::write(statePath_, flash_, &error)) {
            stateError_.clear();
        } else {
            stateError_ = error;
            status = ProfileNotPersisted;
            qCWarning(lcSim).noquote() << "Simulated wheel base could not keep its flash:" << error;
        }
    }
    // The answer's record is three bytes: the command, the slot and the status.
    const std::array<quint8, 3> answer{command, slot, status};
    queueAnswer(kProfileAnswerType, requestId, view(answer));
}

// Called with mutex_ held, from the command handlers. It builds a report of kInputReportLength
// bytes padded with zeros, and a record longer than the room after the three header bytes is cut
// short.
void WheelBaseFirmware::queueAnswer(quint8 recordType, quint8 requestId, ByteView record) {
    QByteArray report(kInputReportLength, '\0');
    report[AnswerOffset::ReportId] = static_cast<char>(kAnswerReport);
    report[AnswerOffset::RecordType] = static_cast<char>(recordType);
    report[AnswerOffset::RequestId] = static_cast<char>(requestId);
    const size_t room = static_cast<size_t>(kInputReportLength - AnswerOffset::Record);
    std::memcpy(report.data() + AnswerOffset::Record, record.data(), std::min(record.size(), room));
    // With answering off the answer is dropped rather than held, so it does not appear once
    // answering is switched back on.
    if (!answering_)
        return;
    // Answers keep their order: a later one never overtakes a delayed one.
    const Clock::time_point due =
        std::max(Clock::now() + answerDelay_,
                 pendingDue_.empty() ? Clock::time_point{} : pendingDue_.back());
    // Example: with a 200 ms delay an answer queued at t is due at t+200. If the delay is then set
    // to 0, an answer queued at t+50 is also due at t+200, not at t+50.
    pending_.push_back(std::move(report));
    pendingDue_.push_back(due);
    // Wakes a reader blocked in waitForReportLocked so it works out its wake time again.
    wake_.notify_all();
}

void WheelBaseFirmware::setAnswerDelay(int milliseconds) {
    std::lock_guard lock(mutex_);
    // Applies only to answers queued after the change; queued ones keep their due time.
    answerDelay_ = std::chrono::milliseconds(std::max(0, milliseconds));
}

int WheelBaseFirmware::answerDelay() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(answerDelay_).count());
}

void WheelBaseFirmware::setAnswering(bool answering) {
    std::lock_guard lock(mutex_);
    answering_ = answering;
}

bool WheelBaseFirmware::isAnswering() const {
    std::lock_guard lock(mutex_);
    return answering_;
}

// ---- input reports ----------------------------------------------------------------------

WheelBaseFirmware::Clock::duration WheelBaseFirmware::streamInterval() const {
    using namespace std::chrono;
    // Gentle spreads kGentleReportsPerKindPerSecond reports of each of the kStreamKinds kinds over
    // one second. Off and Max get zero, and the wait never uses the interval for either.
    switch (rate_) {
        case StreamRate::Gentle:
            return duration_cast<Clock::duration>(seconds(1)) /
                   (kGentleReportsPerKindPerSecond * kStreamKinds);
        case StreamRate::Fast1kHz:
            return milliseconds(1);
        default:
            return Clock::duration::zero();
    }
}

void WheelBaseFirmware::nextStreamReport(Clock::time_point now, quint8* report) {
    // The model advances by the real time since the last streamed report, so the wheel moves at
    // wall-clock speed whatever the rate.
    model_.advance(std::chrono::duration<double>(now - lastAdvance_).count());
    lastAdvance_ = now;
    const int kind = nextStreamKind_;
    // Kinds rotate one per report: indexes 0 to 3 carry records, and every higher index carries
    // the joystick axes.
    nextStreamKind_ = (nextStreamKind_ + 1) % kStreamKinds;

    // Relies on the caller's buffer being zeroed, so the bytes past the record stay 0.
    const auto answer = [report](quint8 recordType, ByteView record) {
        report[AnswerOffset::ReportId] = kAnswerReport;
        report[AnswerOffset::RecordType] = recordType;
        report[AnswerOffset::RequestId] = kStreamRequestId;
        std::memcpy(report + AnswerOffset::Record, record.data(), record.size());
    };
    switch (kind) {
        case 0:
            answer(RecordType::EncoderStats, view(encode(model_.encoderStats())));
            break;
        case 1:
            answer(RecordType::PwmStats, view(encode(model_.pwmStats())));
            break;
        case 2:
            answer(RecordType::CalculatedParams, view(encode(model_.calculatedParams())));
            break;
        case 3:
            // While an effect test runs, the forces are rendered from the uploaded effects at the
            // current time; otherwise the model's own forces are sent.
            answer(RecordType::FfbReport,
                   view(encode(effectTests_ > 0 ? renderedForces(Clock::now())
                                                : model_.effectForces())));
            break;
        default: {
            const auto axes = encode(model_.axes(hardware_.joystick));
            // A joystick report has its own ID and no type or request bytes, so the axes start at
            // byte 1.
            report[0] = kJoystickReport;
            std::memcpy(report + 1, axes.data(), axes.size());
            break;
        }
    }
}

// Returns true when a report can be taken now: a queued answer is due, the rate is Max, or a
// streamed report is due. Returns false at the deadline or on an interrupt, and the first waiter
// that sees an interrupt consumes it.
bool WheelBaseFirmware::waitForReportLocked(std::unique_lock<std::mutex>& lock,
                                            Clock::time_point deadline) {
    for (;;) {
        if (interrupted_) {
            interrupted_ = false;
            return false;
        }
        const auto now = Clock::now();
        const bool answerDue = !pending_.empty() && pendingDue_.front() <= now;
        if (answerDue || rate_ == StreamRate::Max ||
            (rate_ != StreamRate::Off && now >= nextStreamDue_))
            return true;
        if (now >= deadline)
            return false;
        // Sleeps until the earliest of the deadline, the next streamed report and the first due
        // answer, or until notified; a spurious wake just loops.
        auto wakeAt = rate_ == StreamRate::Off ? deadline : std::min(deadline, nextStreamDue_);
        if (!pending_.empty())
            wakeAt = std::min(wakeAt, pendingDue_.front());
        wake_.wait_until(lock, wakeAt);
    }
}

// Due answers are taken before streamed reports, so a reply never waits behind the stream. The
// sink's view is valid only during its call.
template <typename Sink>
bool WheelBaseFirmware::takeInputReportLocked(int timeoutMs, Sink&& sink) {
    std::unique_lock lock(mutex_);
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    if (!waitForReportLocked(lock, deadline))
        return false;
    if (!pending_.empty() && pendingDue_.front() <= Clock::now()) {
        const QByteArray report = std::move(pending_.front());
        pending_.pop_front();
        pendingDue_.pop_front();
        const ByteView bytes(reinterpret_cast<const quint8*>(report.constData()),
                             static_cast<size_t>(report.size()));
        if (trace_)
            trace_->incoming(bytes);
        sink(bytes);
        return true;
    }
    const auto now = Clock::now();
    // Advances the schedule by one interval from the last due time rather than from now, which
    // keeps the average rate steady. At 1 kHz, a read at 10.3 ms against 10 ms due sets 11 ms. A
    // read 80 ms late resets the next due time to now + 1 ms instead of owing 80 reports.
    if (rate_ != StreamRate::Max) {
        nextStreamDue_ += streamInterval();
        // After a stall (a slow consumer) the pace starts again instead of bursting.
        if (now - nextStreamDue_ > std::chrono::milliseconds(50))
            nextStreamDue_ = now + streamInterval();
    }
    // Zeroed so the parts a record does not fill are sent as 0.
    std::array<quint8, kInputReportLength> report{};
    nextStreamReport(now, report.data());
    // Streamed reports are traced too; at the higher rates that is one line per report.
    if (trace_)
        trace_->incoming(view(report));
    sink(view(report));
    return true;
}

// Copies the whole report out; there is no value on timeout or interrupt.
std::optional<QByteArray> WheelBaseFirmware::takeInputReport(int timeoutMs) {
    QByteArray taken;
    if (!takeInputReportLocked(timeoutMs, [&taken](ByteView report) {
            taken = QByteArray(reinterpret_cast<const char*>(report.data()),
                               static_cast<qsizetype>(report.size()));
        }))
        return std::nullopt;
    return taken;
}

std::optional<int> WheelBaseFirmware::takeInputReport(quint8* buffer, int capacity, int timeoutMs) {
    int copied = 0;
    if (!takeInputReportLocked(timeoutMs, [&](ByteView report) {
            // Copies at most capacity bytes, so a smaller buffer gets a truncated report. A
            // negative capacity copies nothing, yet the report is still consumed.
            copied = std::min(static_cast<int>(report.size()), std::max(0, capacity));
            if (copied > 0 && buffer)
                std::memcpy(buffer, report.data(), static_cast<size_t>(copied));
        }))
        return std::nullopt;
    return copied;
}

// Takes nothing, so a due answer is still there for the next take; a streamed report is built only
// when it is taken.
bool WheelBaseFirmware::waitForInputReport(int timeoutMs) {
    std::unique_lock lock(mutex_);
    return waitForReportLocked(lock,
                               Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs)));
}

// Sets a flag as well as notifying, so a waiter not yet asleep still sees it. The flag stays set
// until a wait consumes it.
void WheelBaseFirmware::interrupt() {
    std::lock_guard lock(mutex_);
    interrupted_ = true;
    wake_.notify_all();
}

// Due at once, but never ahead of an answer already waiting, so the queue keeps its order.
void WheelBaseFirmware::queueInputReport(QByteArray report) {
    std::lock_guard lock(mutex_);
    pendingDue_.push_back(pendingDue_.empty() ? Clock::now()
                                              : std::max(Clock::now(), pendingDue_.back()));
    pending_.push_back(std::move(report));
    wake_.notify_all();
}

void WheelBaseFirmware::setStreamRate(StreamRate rate) {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    // Coming out of Off, the model is not advanced over the time spent off.
    if (rate_ == StreamRate::Off)
        lastAdvance_ = now;  // the wheel stood still meanwhile
    rate_ = rate;
    // The first streamed report under the new rate is due at once.
    nextStreamDue_ = now;
    wake_.notify_all();
}

WheelBaseFirmware::StreamRate WheelBaseFirmware::streamRate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

// ---- force-feedback effects ----------------------------------------------------------------

TFFBReport WheelBaseFirmware::renderedForces(Clock::time_point now) {
    constexpr double kFullScale = 10000.0;
    constexpr double kRenderNoise = 2.0;  // force units: a quiet motor's sensor noise
    std::normal_distribution<double> noise(0.0, kRenderNoise);
    const TWheelBaseConfig& gains = working_.wheelBase;
    const WheelMotion motion = model_.motion();
    TFFBReport forces;
    // Every kind starts with its own noise, so a kind with no playing effect still shows a small
    // reading.
    for (EffectKind kind : kAllEffectKinds)
        setMatchingForce(forces, kind, noise(effectNoise_));
    for (const auto& [id, played] : effects_) {
        const EffectKind kind = played.effect.kind;
        // Stopped effects and the kind set by setDroppedEffectType are left out; the dropped kind
        // keeps only its noise.
        if (!played.playing || kind == droppedType_)
            continue;
        const double elapsedMs =
            std::chrono::duration<double, std::milli>(now - played.started).count();
        // Each effect is scaled by the profile's gain for its kind over full scale. Example: a
        // render of 5000 with gain 5000 adds 2500.
        const double force =
            renderEffect(played.effect, elapsedMs, motion) * effectGain(gains, kind) / kFullScale;
        setMatchingForce(forces, kind, matchingForce(forces, kind) + force);
    }
    double sum = 0;
    for (EffectKind kind : kAllEffectKinds)
        sum += matchingForce(forces, kind);
    // The total is the sum over all kinds, scaled by totalForceGain over full scale and clamped to
    // between -10000 and 10000.
    forces.totalForce = static_cast<float>(
        std::clamp(sum * gains.totalForceGain / kFullScale, -kFullScale, kFullScale));
    return forces;
}

void WheelBaseFirmware::beginEffectTest() {
    const std::lock_guard lock(mutex_);
    ++effectTests_;
}

void WheelBaseFirmware::endEffectTest() {
    const std::lock_guard lock(mutex_);
    // Clamped at zero, so an unmatched end cannot leave the count negative.
    effectTests_ = std::max(0, effectTests_ - 1);
}

bool WheelBaseFirmware::effectTestRunning() const {
    const std::lock_guard lock(mutex_);
    return effectTests_ > 0;
}

int WheelBaseFirmware::uploadEffect(const EffectSpec& effect) {
    const std::lock_guard lock(mutex_);
    // Ids only grow, so an erased id never names a later effect.
    const int id = nextEffectId_++;
    effects_[id] = PlayedEffect{effect, false, {}};
    appendLimited(effectEvents_, EffectEvent{EffectEvent::Upload, id, effect});
    return id;
}

bool WheelBaseFirmware::playEffect(int id, bool play) {
    const std::lock_guard lock(mutex_);
    const auto found = effects_.find(id);
    if (found == effects_.end())
        return false;
    found->second.playing = play;
    // Each play restarts the effect's clock, so rendering begins from an elapsed time of 0.
    found->second.started = Clock::now();
    appendLimited(effectEvents_, EffectEvent{play ? EffectEvent::Play : EffectEvent::Stop, id,
                                             found->second.effect});
    return true;
}

bool WheelBaseFirmware::eraseEffect(int id) {
    const std::lock_guard lock(mutex_);
    const auto found = effects_.find(id);
    if (found == effects_.end())
        return false;
    appendLimited(effectEvents_, EffectEvent{EffectEvent::Erase, id, found->second.effect});
    effects_.erase(found);
    return true;
}

int WheelBaseFirmware::effectCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(effects_.size());
}

QList<WheelBaseFirmware::EffectEvent> WheelBaseFirmware::effectEvents() const {
    const std::lock_guard lock(mutex_);
    return effectEvents_;
}

void WheelBaseFirmware::setDroppedEffectType(std::optional<EffectKind> kind) {
    const std::lock_guard lock(mutex_);
    droppedType_ = kind;
}

// ---- set-up -----------------------------------------------------------------------------

void WheelBaseFirmware::setFirmwareVersion(const TFirmwareVersion& version) {
    std::lock_guard lock(mutex_);
    version_ = version;
}

TFirmwareVersion WheelBaseFirmware::firmwareVersion() const {
    std::lock_guard lock(mutex_);
    return version_;
}

void WheelBaseFirmware::setStateFile(const QString& path) {
    std::lock_guard lock(mutex_);
    statePath_ = path;
    stateError_.clear();
    // An empty path or a missing file keeps the current flash; a later Save then writes the file.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QString error;
    if (auto image = FirmwareStateFile::read(path, &error)) {
        flash_ = *image;
    } else {
        stateError_ = error;
        // An unreadable file gives the default flash image, and the file stays as it is until a
        // Save overwrites it.
        flash_ = defaultFlashImage();
        qCWarning(lcSim).noquote() << "Simulated wheel base starts with factory settings:" << error;
    }
    // Runs after either outcome, so the RAM and working records now come from the new flash and
    // earlier edits are gone.
    powerOn();
}

QString WheelBaseFirmware::stateFileError() const {
    std::lock_guard lock(mutex_);
    return stateError_;
}

void WheelBaseFirmware::setTrace(std::shared_ptr<WireTrace> trace) {
    std::lock_guard lock(mutex_);
    trace_ = std::move(trace);
}

// ---- inspection -------------------------------------------------------------------------

QList<quint8> WheelBaseFirmware::acknowledgements() const {
    std::lock_guard lock(mutex_);
    return acknowledgements_;
}

int WheelBaseFirmware::rejectedWrites() const {
    std::lock_guard lock(mutex_);
    return rejectedWrites_;
}

int WheelBaseFirmware::malformedReports() const {
    std::lock_guard lock(mutex_);
    return malformedReports_;
}

QList<QByteArray> WheelBaseFirmware::receivedReports() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// Clears the report log, the acknowledgements and both counters, but not the effect events,
// calibrations or centrings.
void WheelBaseFirmware::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
    acknowledgements_.clear();
    rejectedWrites_ = 0;
    malformedReports_ = 0;
}

TWheelBaseConfig WheelBaseFirmware::wheelBaseConfig(quint8 slot) const {
    std::lock_guard lock(mutex_);
    return profileRecords(slot).wheelBase;
}

void WheelBaseFirmware::setWheelBaseConfig(quint8 slot, const TWheelBaseConfig& record) {
    std::lock_guard lock(mutex_);
    // A profile slot sets only its RAM copy, which the model does not run until a Load; any other
    // slot sets the working record, which is applied next.
    profileRecords(slot).wheelBase = record;
    applyWorkingConfiguration();
}

TUserEffectConfig WheelBaseFirmware::userEffectConfig(quint8 slot) const {
    std::lock_guard lock(mutex_);
    return profileRecords(slot).userEffect;
}

void WheelBaseFirmware::setUserEffectConfig(quint8 slot, const TUserEffectConfig& record) {
    std::lock_guard lock(mutex_);
    profileRecords(slot).userEffect = record;
    applyWorkingConfiguration();
}

SimTelemetryConfig WheelBaseFirmware::telemetryConfig(quint8 slot) const {
    std::lock_guard lock(mutex_);
    return profileRecords(slot).telemetry;
}

void WheelBaseFirmware::setTelemetryConfig(quint8 slot, const SimTelemetryConfig& record) {
    std::lock_guard lock(mutex_);
    // Telemetry does not feed the model, so nothing is applied.
    profileRecords(slot).telemetry = record;
}

TJoystickConfig WheelBaseFirmware::joystickConfig() const {
    std::lock_guard lock(mutex_);
    return hardware_.joystick;
}

void WheelBaseFirmware::setJoystickConfig(const TJoystickConfig& record) {
    std::lock_guard lock(mutex_);
    // The joystick record is read when the axes are streamed, so the model's configuration is not
    // reapplied.
    hardware_.joystick = record;
}

TMotorConfig WheelBaseFirmware::motorConfig() const {
    std::lock_guard lock(mutex_);
    return hardware_.motor;
}

void WheelBaseFirmware::setMotorConfig(const TMotorConfig& record) {
    std::lock_guard lock(mutex_);
    hardware_.motor = record;
    applyWorkingConfiguration();
}

FlashImage WheelBaseFirmware::flash() const {
    std::lock_guard lock(mutex_);
    return flash_;
}

qint32 WheelBaseFirmware::wheelPosition() const {
    std::lock_guard lock(mutex_);
    return model_.position();
}

TEncoderStats WheelBaseFirmware::encoderStats() const {
    std::lock_guard lock(mutex_);
    return model_.encoderStats();
}

void WheelBaseFirmware::setWheelPosition(qint32 counts) {
    std::lock_guard lock(mutex_);
    model_.setPosition(counts);
}

int WheelBaseFirmware::calibrations() const {
    std::lock_guard lock(mutex_);
    return calibrations_;
}

int WheelBaseFirmware::centrings() const {
    std::lock_guard lock(mutex_);
    return centrings_;
}

}  // namespace karvo
