#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

#include "EffectSpec.h"
#include "EffectVerdict.h"
#include "FfbNode.h"
#include "FfbReport.h"
#include "Records.h"

class QThread;

namespace karvo {

class FfbWorker;

// A force-feedback check and its state, apart from any window: the node in use (its calls made by
// a worker thread), the strength cap, the effects to play one after the other, the base's
// streamed forces around each play and the verdicts. Every effect is uploaded, played, stopped and
// erased before the next; stop() ends everything at once. Runs on the GUI thread.
class FfbCheck : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, Quiet, Starting, Playing, Ending };

    static constexpr int kDefaultStrength = 25;
    static constexpr int kQuietMs = 550;             // of baseline before each play
    static constexpr double kFallbackPeriodMs = 50;  // before the stream's own is known
    static constexpr double kHistoryMs = 2000;

    explicit FfbCheck(QObject* parent = nullptr);
    ~FfbCheck() override;  // stops and erases every effect before it returns

    // The base's event node as it was opened, or why it could not be. Replacing it (also with a
    // failed opening, when the base has gone) stops and erases everything first.
    void setNode(FfbNodeOpening opening);
    bool hasNode() const { return worker_ != nullptr; }
    const FfbNodeInfo& nodeInfo() const { return report_.node; }
    // Why there is no node, in the words of its verdict (in the user's language); empty with one.
    QString nodeProblem() const;
    // How the last opening of the node went, and its words when it failed.
    FfbNodeOpening::Status nodeStatus() const { return nodeStatus_; }
    const QString& nodeError() const { return nodeError_; }

    void setStrength(int percent);  // 1 to 100
    int strength() const { return report_.strengthPercent; }
    void setProfile(const TWheelBaseConfig& config);  // the gains and the steering angle
    void setFirmwareVersion(const QString& version) { report_.firmwareVersion = version; }

    // Nothing plays until the user has confirmed that hands are clear of the wheel or on it.
    void confirmHandsClear(bool confirmed) { handsClear_ = confirmed; }
    bool handsClear() const { return handsClear_; }

    // Every type the node offers (the others get their verdict at once), one after the other.
    void checkAll();
    // One type's standard pattern; for lengthMs (1 to 2000) instead of its own length when given.
    void play(EffectKind kind, int lengthMs = 0);
    // Stops and erases every effect at once; what was playing is judged "stopped".
    void stop();

    // The base's streamed reports, as they arrive.
    void addForces(const TFFBReport& forces);
    void addEncoderStats(const TEncoderStats& stats);

    bool running() const { return phase_ != Phase::Idle; }
    Phase phase() const { return phase_; }
    std::optional<EffectKind> current() const { return current_; }
    const FfbReport& report() const { return report_; }
    std::optional<EffectReport> result(EffectKind kind) const;
    // The samples of the effect playing (or played last), timed from its play write.
    const QList<ForceSample>& samples() const { return samples_; }
    int playLengthMs() const;

signals:
    void changed();  // the phase, the effect playing or a verdict
    void sampleAdded(const ForceSample& sample);
    void finished();

private:
    struct Stamped {
        double ms;
        TFFBReport forces;
        bool moving;
    };

    void next();
    void begin();
    void onStarted(quint64 token, const QList<int>& ids, double playMs, const QString& error);
    void endPlay();
    void onFinished(quint64 token, const QString& error);
    void record(EffectReport effect);
    ForceSample sampleAt(const Stamped& stamped) const;
    double reportPeriodMs() const;
    double wheelPosition() const;
    void releaseWorker();

    QThread* thread_ = nullptr;
    FfbWorker* worker_ = nullptr;
    FfbNodeOpening::Status nodeStatus_ = FfbNodeOpening::Status::NotFound;
    QString nodeError_;
    std::optional<TWheelBaseConfig> profile_;
    std::optional<TEncoderStats> encoder_;
    bool handsClear_ = false;

    FfbReport report_;
    Phase phase_ = Phase::Idle;
    QList<EffectKind> queue_;
    int lengthMs_ = 0;  // 0: each pattern's own
    std::optional<EffectKind> current_;
    EffectReport currentReport_;
    QList<EffectSpec> sent_;
    QList<int> ids_;
    quint64 token_ = 0;
    double playMs_ = 0;
    double lastEndMs_ = 0;
    QList<ForceSample> samples_;
    std::deque<Stamped> history_;
    QTimer timer_;
};

}  // namespace karvo
