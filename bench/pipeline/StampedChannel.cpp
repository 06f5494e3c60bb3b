/*
 * Wraps a HidChannel for the pipeline benchmark and stamps each full-length report it reads with a
 * sequence number and a read-completion time. With the Firmware source, reads and waits go to the
 * inner channel unchanged. With the generated sources, an inner read that times out is replaced by
 * a force report taken in turn from a table of pre-encoded records, so input never runs dry. The
 * sequence counter is shared through the pointer given at construction, so channels built with one
 * counter number their reports in one series.
 */
#include "StampedChannel.h"

#include <cmath>
#include <cstring>

#include "AllocationCounter.h"
#include "Records.h"
#include "ReportStamp.h"

namespace karvo::bench {

namespace {

constexpr quint8 kResponseReport = 65;
constexpr quint8 kUnsolicited = 255;
constexpr int kRecordTypeOffset = 1;
constexpr int kRequestIdOffset = 2;
constexpr int kRecordOffset = 3;
constexpr int kForceTableSize = 1024;

// Effect forces as a game would drive them: every field moves, with two decimals that change.
TFFBReport forcesAt(int step) {
    // Step 100 gives t = 1.23, so constantForce is sin(1.23) * 4000, about 3770; the 1024 steps
    // cover t from 0 to about 12.6.
    const double t = step * 0.0123;
    const auto wave = [t](double phase, double scale) {
        return static_cast<float>(std::sin(t + phase) * scale);
    };
    TFFBReport record{};
    record.constantForce = wave(0.0, 4000.0);
    record.rampForce = wave(0.3, 1500.0);
    record.springForce = wave(0.6, 2500.0);
    record.damperForce = wave(0.9, 800.0);
    record.inertiaForce = wave(1.2, 300.0);
    record.frictionForce = wave(1.5, 600.0);
    record.squareForce = wave(1.8, 1000.0);
    record.triangleForce = wave(2.1, 1000.0);
    record.sineForce = wave(2.4, 1000.0);
    record.sawUpForce = wave(2.7, 1000.0);
    record.sawDownForce = wave(3.0, 1000.0);
    record.totalForce = wave(3.3, 9000.0);
    return record;
}

}  // namespace

StampedChannel::StampedChannel(std::unique_ptr<HidChannel> inner, Source source,
                               std::shared_ptr<std::atomic<quint32>> sequence)
    : inner_(std::move(inner)), source_(source), sequence_(std::move(sequence)) {
    if (source_ == Source::Firmware)
        return;
    // The table is built once here, so generate only copies bytes on the reader thread; it stays
    // empty for Firmware, where read never calls generate.
    forces_.reserve(kForceTableSize);
    for (int step = 0; step < kForceTableSize; ++step)
        forces_.push_back(encode(forcesAt(step)));
}

bool StampedChannel::write(const quint8* data, int length, QString* error) {
    return inner_->write(data, length, error);
}

HidChannel::ReadResult StampedChannel::read(quint8* buffer, int capacity, int timeoutMs,
                                            int* bytesRead) {
    // Set on each call, so whichever thread reads has its allocations counted as Reader.
    setAllocationRole(AllocationRole::Reader);  // read() runs on the reader thread
    // The generated sources never wait: the firmware is asked only for a waiting answer.
    const int innerTimeout = source_ == Source::Firmware ? timeoutMs : 0;
    ReadResult result = inner_->read(buffer, capacity, innerTimeout, bytesRead);
    // A full-length buffer is required because generate writes the whole report.
    if (result == ReadResult::Timeout && source_ != Source::Firmware &&
        capacity >= ReportStamp::kReportLength) {
        generate(buffer, capacity, bytesRead);
        result = ReadResult::Data;
    }
    // Generated and real reports are stamped alike; reads into shorter buffers are returned
    // unstamped.
    if (result == ReadResult::Data && capacity >= ReportStamp::kReportLength) {
        ReportStamp stamp;
        stamp.sequence = sequence_->fetch_add(1, std::memory_order_relaxed);
        stamp.readDoneNs = ReportStamp::nowNs();
        stamp.writeTo(buffer);
    }
    return result;
}

// Returning Data for the generated sources lets the reader call read at once, which then generates
// a report.
HidChannel::ReadResult StampedChannel::waitForInput(int timeoutMs) {
    // The generated sources always have the next report ready.
    return source_ == Source::Firmware ? inner_->waitForInput(timeoutMs) : ReadResult::Data;
}

void StampedChannel::interruptRead() {
    inner_->interruptRead();
}

void StampedChannel::generate(quint8* buffer, int capacity, int* bytesRead) {
    // read calls this only when capacity is at least kReportLength, so length is always the full
    // report length.
    const int length = std::min(capacity, ReportStamp::kReportLength);
    const std::array<quint8, 48>& record = forces_[nextForce_];
    // Wraps to 0 after entry 1023, so the forces repeat every 1024 generated reports.
    nextForce_ = (nextForce_ + 1) % forces_.size();
    buffer[0] = kResponseReport;
    buffer[kRecordTypeOffset] = RecordType::FfbReport;
    // EffectForceAnswers reports carry kAnswerRequestId; any other generated source marks them
    // unsolicited with 255.
    buffer[kRequestIdOffset] =
        source_ == Source::EffectForceAnswers ? kAnswerRequestId : kUnsolicited;
    // The 48 encoded bytes go to offsets 3 to 50, after the report ID, record type and request ID.
    std::memcpy(buffer + kRecordOffset, record.data(), record.size());
    *bytesRead = length;
}

}  // namespace karvo::bench
