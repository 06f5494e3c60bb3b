#pragma once

// Helpers of the force-feedback tests: a pump that hands the simulated firmware's streamed
// reports to a check, and a node that records every call made of it.

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "FfbCheck.h"
#include "FfbNode.h"
#include "Records.h"
#include "WheelBaseFirmware.h"

namespace karvo::ffbtest {

// Takes the firmware's reports as a reader would and gives the check its effect forces and
// encoder statistics, on the test's thread.
class FirmwarePump : public QObject {
public:
    FirmwarePump(WheelBaseFirmware& firmware, FfbCheck& check)
        : firmware_(firmware), check_(check) {
        connect(&timer_, &QTimer::timeout, this, [this] { drain(); });
        timer_.start(2);
    }
    int ffbReports = 0;

private:
    void drain() {
        while (auto report = firmware_.takeInputReport(0)) {
            const auto* bytes = reinterpret_cast<const quint8*>(report->constData());
            if (report->size() < 3 || bytes[0] != 65)
                continue;
            const ByteView record(bytes + 3, static_cast<size_t>(report->size() - 3));
            if (bytes[1] == RecordType::FfbReport) {
                ++ffbReports;
                check_.addForces(decodeFfbReport(record));
            } else if (bytes[1] == RecordType::EncoderStats) {
                check_.addEncoderStats(decodeEncoderStats(record));
            }
        }
    }
    WheelBaseFirmware& firmware_;
    FfbCheck& check_;
    QTimer timer_;
};

// A node that accepts everything and writes each call into a shared log ("upload constant 0",
// "play 0", "stop 0", "erase 0", "closed"), thread-safe: the check calls it from its worker.
struct CallLog {
    QMutex mutex;
    QStringList calls;
    void add(const QString& call) {
        QMutexLocker lock(&mutex);
        calls.append(call);
    }
    QStringList taken() {
        QMutexLocker lock(&mutex);
        return calls;
    }
};

class RecordingNode : public FfbNode {
public:
    explicit RecordingNode(std::shared_ptr<CallLog> log, QList<EffectKind> offered = {})
        : log_(std::move(log)), offered_(std::move(offered)) {
        if (offered_.isEmpty())
            offered_ = QList<EffectKind>(kAllEffectKinds.begin(), kAllEffectKinds.end());
    }
    ~RecordingNode() override { log_->add(QStringLiteral("closed")); }
    FfbNodeInfo info() const override {
        FfbNodeInfo info;
        info.path = QStringLiteral("test:node");
        info.offered = offered_;
        info.effectSlots = 16;
        return info;
    }
    std::optional<int> upload(const EffectSpec& effect, QString*) override {
        log_->add(QStringLiteral("upload %1 %2").arg(effectName(effect.kind)).arg(next_));
        return next_++;
    }
    bool play(int id, QString*) override {
        log_->add(QStringLiteral("play %1").arg(id));
        return true;
    }
    bool stop(int id, QString*) override {
        log_->add(QStringLiteral("stop %1").arg(id));
        return true;
    }
    bool erase(int id, QString*) override {
        log_->add(QStringLiteral("erase %1").arg(id));
        return true;
    }

private:
    std::shared_ptr<CallLog> log_;
    QList<EffectKind> offered_;
    int next_ = 0;
};

inline FfbNodeOpening opened(std::unique_ptr<FfbNode> node) {
    FfbNodeOpening opening;
    opening.status = FfbNodeOpening::Status::Opened;
    opening.node = std::move(node);
    return opening;
}

}  // namespace karvo::ffbtest
