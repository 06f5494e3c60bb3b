/*
 * Reads a set of requested records inside the running queue operation. It installs a capture on
 * the report handler; each answer whose request ID is still awaited is decoded into Records and
 * struck from the set, and every taken answer restarts the answer timer and reports progress to
 * the queue. When the set is empty, done(true) runs from the event loop, and a lapsed timer gives
 * done(false). The scope's ended signal only stops it, without a callback. Because end() checks
 * that its operation is still current, a late timer never ends a later operation.
 */
#include "RecordReads.h"

#include "CommandPacket.h"
#include "ReportHandler.h"

namespace karvo {

void RecordReads::start(DeviceQueue& queue, ReportHandler& reports, int answerTimeoutMs,
                        QSet<quint8> ids, Done done) {
    // The object owns itself. Its parent is the running operation's scope, so it dies with that
    // operation, and end() deletes it later. The pointer is not kept, so the precondition is that
    // an operation runs when this is called.
    new RecordReads(queue, reports, answerTimeoutMs, std::move(ids), std::move(done));
}

RecordReads::RecordReads(DeviceQueue& queue, ReportHandler& reports, int answerTimeoutMs,
                         QSet<quint8> ids, Done done)
    : QObject(queue.scope()),
      queue_(queue),
      reports_(reports),
      operation_(queue.currentId()),
      answerTimeoutMs_(answerTimeoutMs),
      ids_(std::move(ids)),
      done_(std::move(done)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { end(false); });
    connect(queue.scope(), &OperationScope::ended, this, [this] { stop(); });
    reports_.setCapture([this](quint8 type, quint8 requestId,
                               ByteView payload) { return take(type, requestId, payload); },
                        this);
    // The first answer gets the full time-out, and the progress call counts as a sign of life
    // before anything has been answered.
    timer_.start(answerTimeoutMs_);
    queue_.progress(operation_);
}

RecordReads::~RecordReads() {
    reports_.releaseCapture(this);
}

bool RecordReads::take(quint8 type, quint8 requestId, ByteView payload) {
    // Returning false leaves the report to the handler's usual path. An ID outside the set, or any
    // report after stop(), is not taken.
    if (ended_ || !ids_.contains(requestId))
        return false;
    switch (type) {
        case RecordType::WheelBaseConfig:
            records_.wheelBase = decodeWheelBaseConfig(payload);
            break;
        case RecordType::UserEffectConfig:
            records_.userEffect = decodeUserEffectConfig(payload);
            break;
        case RecordType::MotorConfig:
            records_.motor = decodeMotorConfig(payload);
            break;
        case RecordType::JoystickConfig:
            records_.joystick = decodeJoystickConfig(payload);
            break;
        case RecordType::ProfileCommandAnswer:
            records_.profileAnswer = decodeProfileCommandAnswer(payload);
            break;
        // An unrecognised record type is not decoded, but its request ID is still struck from the
        // set below.
        default:
            break;
    }
    ids_.remove(requestId);
    // Each answer restarts the time-out. With three IDs, each of the three may take up to
    // answerTimeoutMs_.
    timer_.start(answerTimeoutMs_);
    queue_.progress(operation_);
    // The acknowledgement goes out after the capture: go on from the event loop.
    if (ids_.isEmpty())
        QTimer::singleShot(0, this, [this] { end(true); });
    return true;
}

void RecordReads::stop() {
    if (ended_)
        return;
    ended_ = true;
    timer_.stop();
    reports_.releaseCapture(this);
}

void RecordReads::end(bool ok) {
    // A timer or queued call that fires after the operation has changed hands does nothing.
    if (ended_ || !queue_.isCurrent(operation_))
        return;
    stop();
    // The callback gets its own copies. The object itself is deleted from the event loop after
    // done has returned.
    Done done = std::move(done_);
    const Records records = records_;
    deleteLater();
    done(ok, records);
}

}  // namespace karvo
