/*
 * Runs a check on the GUI thread while a worker thread makes the node's calls. checkAll or play
 * fills the queue. next records unoffered types at once and waits out the quiet for the first
 * offered one. begin asks the worker to upload and play, onStarted seeds the samples, endPlay
 * judges them and asks the worker to finish, and onFinished records the report and calls next
 * again. Each request carries a token, and stop bumps it so that late answers are dropped.
 */
#include "FfbCheck.h"

#include <QThread>
#include <algorithm>

#include "FfbWorker.h"

namespace karvo {

namespace {

// Gains are read as shares of this value, so a gain of 5000 halves the expected force.
constexpr double kFullScale = 10000.0;

// Only NoAccess keeps its own verdict; every other status reads as NotOffered.
Verdict verdictOfOpening(FfbNodeOpening::Status status) {
    return status == FfbNodeOpening::Status::NoAccess ? Verdict::NoAccess : Verdict::NotOffered;
}

}  // namespace

FfbCheck::FfbCheck(QObject* parent) : QObject(parent) {
    report_.strengthPercent = kDefaultStrength;
    timer_.setSingleShot(true);
    // The first play waits the full kQuietMs from construction.
    lastEndMs_ = monotonicMs();
}

FfbCheck::~FfbCheck() {
    timer_.stop();
    releaseWorker();
}

void FfbCheck::releaseWorker() {
    if (!worker_)
        return;
    // Waits for the worker: every effect is stopped and erased before the node is let go, even
    // when an upload still blocks. The worker never waits for this thread, so this cannot hang
    // on it.
    FfbWorker* worker = worker_;
    worker_ = nullptr;
    // finishAll must run on the worker's thread before its event loop quits. The blocking call
    // returns only once it has.
    QMetaObject::invokeMethod(
        worker, [worker] { worker->finishAll(); }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete worker;
    delete thread_;
    thread_ = nullptr;
}

void FfbCheck::setNode(FfbNodeOpening opening) {
    // stop records a playing effect as Stopped and voids pending answers before the worker goes.
    stop();
    releaseWorker();
    nodeStatus_ = opening.status;
    nodeError_ = opening.error;
    // A failed opening leaves no worker and an empty node info; the status and error say why.
    if (!opening.node) {
        report_.node = FfbNodeInfo{};
        emit changed();
        return;
    }
    report_.node = opening.node->info();
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("ffb-node"));
    // The worker owns the node from here. Its signals reach this thread queued.
    worker_ = new FfbWorker(std::move(opening.node));
    worker_->moveToThread(thread_);
    connect(worker_, &FfbWorker::started, this, &FfbCheck::onStarted);
    connect(worker_, &FfbWorker::finished, this, &FfbCheck::onFinished);
    thread_->start();
    lastEndMs_ = monotonicMs();
    emit changed();
}

QString FfbCheck::nodeProblem() const {
    if (worker_)
        return report_.node.offersForceFeedback()
                   ? QString()
                   : shownVerdictText(EffectFigures{Verdict::NotOffered, 0, 0, 0, 0, -1, {}});
    EffectFigures figures;
    figures.verdict = verdictOfOpening(nodeStatus_);
    return shownVerdictText(figures);
}

void FfbCheck::setStrength(int percent) {
    report_.strengthPercent = std::clamp(percent, 1, 100);
}

void FfbCheck::setProfile(const TWheelBaseConfig& config) {
    profile_ = config;
}

int FfbCheck::playLengthMs() const {
    // The pattern comes first; a turning force, when present, follows it.
    return sent_.isEmpty() ? 0 : sent_.front().lengthMs;
}

std::optional<EffectReport> FfbCheck::result(EffectKind kind) const {
    for (const EffectReport& effect : report_.effects) {
        if (effect.kind == kind)
            return effect;
    }
    return std::nullopt;
}

void FfbCheck::checkAll() {
    if (running() || !handsClear_)
        return;
    report_.effects.clear();
    lengthMs_ = 0;
    queue_ = QList<EffectKind>(kAllEffectKinds.begin(), kAllEffectKinds.end());
    next();
}

void FfbCheck::play(EffectKind kind, int lengthMs) {
    if (running() || !handsClear_)
        return;
    // A value of 0 or less keeps each pattern's own length; 5000 becomes 2000.
    lengthMs_ =
        lengthMs > 0 ? std::clamp(lengthMs, EffectSpec::kMinLengthMs, EffectSpec::kMaxLengthMs) : 0;
    queue_ = {kind};
    next();
}

void FfbCheck::record(EffectReport effect) {
    // A repeated type replaces its report in place, so there is one entry per type.
    for (EffectReport& existing : report_.effects) {
        if (existing.kind == effect.kind) {
            existing = effect;
            return;
        }
    }
    report_.effects.append(effect);
}

void FfbCheck::next() {
    current_.reset();
    while (!queue_.isEmpty()) {
        const EffectKind kind = queue_.takeFirst();
        // Types that cannot play are recorded without a play: NotOffered with a node, otherwise
        // the opening's verdict with its error as detail.
        if (!worker_ || !report_.node.offers(kind)) {
            EffectReport effect;
            effect.kind = kind;
            effect.offered = false;
            effect.sent = standardPattern(kind, strength());
            effect.figures.verdict = worker_ ? Verdict::NotOffered : verdictOfOpening(nodeStatus_);
            effect.figures.detail = worker_ ? QString() : nodeError_;
            record(effect);
            continue;
        }
        current_ = kind;
        phase_ = Phase::Quiet;
        samples_.clear();
        emit changed();
        // A baseline of quiet before the play: what the base renders without the check.
        const double waitMs = std::max(0.0, lastEndMs_ + kQuietMs - monotonicMs());
        // begin and endPlay share the timer, so the old slot goes first.
        disconnect(&timer_, nullptr, this, nullptr);
        connect(&timer_, &QTimer::timeout, this, &FfbCheck::begin);
        timer_.start(static_cast<int>(waitMs));
        return;
    }
    // finished is emitted only after a real play. A run whose every type was recorded at once
    // emits only changed.
    const bool wasRunning = phase_ != Phase::Idle;
    phase_ = Phase::Idle;
    emit changed();
    if (wasRunning)
        emit finished();
}

double FfbCheck::wheelPosition() const {
    if (!profile_ || !encoder_ || encoder_->cpr <= 0 || profile_->steeringAngle == 0)
        return 0;
    // Encoder degrees are divided by half the steering angle. For example, 512 of 4096 counts is
    // 45 degrees, which at a 900-degree angle gives 0.1.
    const double degrees = 360.0 * encoder_->currentPos / encoder_->cpr;
    return std::clamp(degrees / (profile_->steeringAngle / 2.0), -1.0, 1.0);
}

void FfbCheck::begin() {
    if (!current_ || !worker_)
        return;
    const EffectKind kind = *current_;
    currentReport_ = EffectReport{};
    currentReport_.kind = kind;
    currentReport_.sent = standardPattern(kind, strength(), wheelPosition());
    if (lengthMs_ > 0)
        currentReport_.sent.lengthMs = lengthMs_;
    sent_ = {currentReport_.sent};
    if (needsMotion(kind))
        sent_.append(turningForce(strength(), currentReport_.sent.lengthMs));
    ids_.clear();
    phase_ = Phase::Starting;
    // A fresh token ties the worker's answers to this play, and the lambda carries its own copy of
    // the effects.
    const quint64 token = ++token_;
    const QList<EffectSpec> effects = sent_;
    FfbWorker* worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, token, effects] { worker->start(token, effects); });
    emit changed();
}

ForceSample FfbCheck::sampleAt(const Stamped& stamped) const {
    ForceSample sample;
    sample.ms = stamped.ms - playMs_;
    sample.rendered = matchingForce(stamped.forces, currentReport_.kind);
    sample.moving = stamped.moving;
    // What the base should render at this moment at the profile's gain; conditions depend on the
    // wheel's motion, which only the base knows, so their sign is left open.
    if (!isCondition(currentReport_.kind)) {
        const double gain =
            profile_ ? effectGain(*profile_, currentReport_.kind) / kFullScale : 1.0;
        // The effect is rendered as if the wheel were still, then scaled; with no profile the gain
        // is 1.
        sample.sent = renderEffect(currentReport_.sent, sample.ms, WheelMotion{}) * gain;
    }
    return sample;
}

void FfbCheck::onStarted(quint64 token, const QList<int>& ids, double playMs,
                         const QString& error) {
    if (token != token_)
        return;  // stopped meanwhile: the worker erases these itself
    ids_ = ids;
    playMs_ = playMs;
    // A refused upload or play skips Playing and goes straight to finishing whatever ids were
    // made.
    if (!error.isEmpty()) {
        currentReport_.figures = EffectFigures{};
        currentReport_.figures.verdict = Verdict::Refused;
        currentReport_.figures.detail = error;
        phase_ = Phase::Ending;
        FfbWorker* worker = worker_;
        QMetaObject::invokeMethod(worker_, [worker, token, ids] { worker->finish(token, ids); });
        return;
    }
    samples_.clear();
    // Reports from the Starting phase are kept only in history. Rebuilding from it gives the
    // baseline plus any play reports that came before this answer.
    for (const Stamped& stamped : history_) {
        if (stamped.ms >= playMs_ - VerdictRules::kBaselineMs)
            samples_.append(sampleAt(stamped));
    }
    phase_ = Phase::Playing;
    const double settleMs = VerdictRules::kReportPeriods * reportPeriodMs();
    disconnect(&timer_, nullptr, this, nullptr);
    connect(&timer_, &QTimer::timeout, this, &FfbCheck::endPlay);
    // Played at 1000 ms for 1000 ms with 10 ms reports, the play ends at 2040 ms.
    timer_.start(static_cast<int>(
        std::max(0.0, playMs_ + currentReport_.sent.lengthMs + settleMs - monotonicMs())));
    emit changed();
}

double FfbCheck::reportPeriodMs() const {
    QList<ForceSample> times;
    for (const Stamped& stamped : history_)
        times.append(ForceSample{stamped.ms, 0, 0, false});
    const double median = medianInterval(times);
    return median > 0 ? median : kFallbackPeriodMs;
}

void FfbCheck::endPlay() {
    if (phase_ != Phase::Playing)
        return;
    VerdictInput input;
    input.kind = currentReport_.kind;
    input.samples = samples_;
    input.reportPeriodMs = reportPeriodMs();
    input.lengthMs = currentReport_.sent.lengthMs;
    if (profile_)
        input.gain = effectGain(*profile_, currentReport_.kind);
    currentReport_.figures = judgeEffect(input);
    // Only reports from the play write on are counted, not the baseline.
    currentReport_.samples = static_cast<int>(std::count_if(
        samples_.begin(), samples_.end(), [](const ForceSample& s) { return s.ms >= 0; }));
    report_.reportPeriodMs = input.reportPeriodMs;
    phase_ = Phase::Ending;
    const quint64 token = token_;
    const QList<int> ids = ids_;
    FfbWorker* worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, token, ids] { worker->finish(token, ids); });
    emit changed();
}

void FfbCheck::onFinished(quint64 token, const QString& error) {
    if (token != token_)
        return;
    // A refusal's words already set are kept over the finish error.
    if (!error.isEmpty() && currentReport_.figures.detail.isEmpty())
        currentReport_.figures.detail = error;
    ids_.clear();
    lastEndMs_ = monotonicMs();
    record(currentReport_);
    next();
}

void FfbCheck::stop() {
    timer_.stop();
    queue_.clear();
    if (worker_) {
        FfbWorker* worker = worker_;
        // The worker is told to erase its effects even when nothing is running.
        QMetaObject::invokeMethod(worker_, [worker] { worker->finishAll(); });
    }
    if (!running())
        return;
    ++token_;  // answers still on their way belong to nothing now
    // An effect still in its quiet wait is not recorded. One Starting, Playing or Ending is
    // recorded as Stopped, replacing any judged verdict.
    if (current_ && phase_ != Phase::Quiet) {
        currentReport_.figures = EffectFigures{};
        currentReport_.figures.verdict = Verdict::Stopped;
        record(currentReport_);
    }
    ids_.clear();
    lastEndMs_ = monotonicMs();
    current_.reset();
    phase_ = Phase::Idle;
    emit changed();
    emit finished();
}

void FfbCheck::addEncoderStats(const TEncoderStats& stats) {
    encoder_ = stats;
}

void FfbCheck::addForces(const TFFBReport& forces) {
    const double now = monotonicMs();
    // A report counts as moving when the last encoder speed was nonzero. History keeps 2000 ms,
    // which covers the 500 ms baseline.
    history_.push_back(Stamped{now, forces, encoder_ && encoder_->speed != 0});
    while (!history_.empty() && history_.front().ms < now - kHistoryMs)
        history_.pop_front();
    // Reports go straight into the samples only while Playing.
    if (phase_ == Phase::Playing) {
        const ForceSample sample = sampleAt(history_.back());
        samples_.append(sample);
        emit sampleAdded(sample);
    }
}

}  // namespace karvo
