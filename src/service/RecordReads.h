#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <optional>

#include "DeviceQueue.h"
#include "Records.h"

namespace karvo {

class ReportHandler;

// Reads records within the running operation: the answers are taken through the report
// handler's capture, so whatever shows the records (the window's editors) keeps what it shows,
// and each is awaited for at most the answer time-out. It belongs to the operation: it stops
// when that ends, whoever ends it, and never ends another.
class RecordReads : public QObject {
public:
    struct Records {
        TWheelBaseConfig wheelBase;
        TUserEffectConfig userEffect;
        TMotorConfig motor;
        TJoystickConfig joystick;
        std::optional<TProfileCommandAnswer> profileAnswer;
    };
    using Done = std::function<void(bool ok, const Records& records)>;

    // Within a running operation only: takes the answers to `ids`, then calls `done` from the
    // event loop (after their acknowledgements went out).
    static void start(DeviceQueue& queue, ReportHandler& reports, int answerTimeoutMs,
                      QSet<quint8> ids, Done done);
    ~RecordReads() override;

private:
    RecordReads(DeviceQueue& queue, ReportHandler& reports, int answerTimeoutMs, QSet<quint8> ids,
                Done done);
    bool take(quint8 type, quint8 requestId, ByteView payload);
    // The operation ended otherwise: nothing more is taken or said.
    void stop();
    void end(bool ok);

    DeviceQueue& queue_;
    ReportHandler& reports_;
    DeviceQueue::OperationId operation_;
    int answerTimeoutMs_;
    QSet<quint8> ids_;
    Done done_;
    Records records_;
    QTimer timer_;
    bool ended_ = false;
};

}  // namespace karvo
