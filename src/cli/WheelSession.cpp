#include "WheelSession.h"

#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include "BaseEditorRoundTrip.h"
#include "CommandChannel.h"
#include "CommandContext.h"
#include "DeviceLink.h"
#include "ExitCode.h"
#include "HidBackend.h"
#include "HidController.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "ServiceView.h"
#include "StatisticsJson.h"
#include "SystemLog.h"

namespace karvo {

namespace {

// A record as the editors would send it back; a value they cannot show fails the "Apply".
template <typename Build>
auto throughEditors(Build build) {
    try {
        return build();
    } catch (const std::exception& error) {
        throw KarvoError(CompanionText::tr("cannot apply the profile: %1").arg(errorText(error)));
    }
}

}  // namespace

// What the service shows, as the companion takes it: log lines for --verbose, statistics and
// forces for the commands that stream them, and the profile records shown last as the "Base"
// page's editors would hold them. What its "Apply" sends passes through the window's editors
// first, so the companion sends the bytes the window sends and fails where the window's "Apply"
// fails.
class WheelSession::View : public ServiceView {
public:
    QTextStream* logLines = nullptr;
    StatisticsSink statistics;
    std::function<void(const TFFBReport&)> ffbReports;
    std::function<void(const TEncoderStats&)> encoderReports;
    // Something came that a waiting condition may depend on.
    std::function<void()> changed;

    void appendLogLine(const QString& line) override {
        if (logLines)
            *logLines << line << Qt::endl;
    }
    // The companion's "editors": the profile records last shown (a load's reads, or a slot the
    // command read), as the window's "Base" page would hold them.
    std::optional<TWheelBaseConfig> shownWheelBase;
    std::optional<TUserEffectConfig> shownUserEffect;

    bool hasEditors() const override { return shownWheelBase && shownUserEffect; }
    std::optional<TWheelBaseConfig> editedWheelBase() override {
        if (!shownWheelBase)
            return std::nullopt;
        return throughEditors([this] { return wheelBaseThroughEditors(*shownWheelBase, {}); });
    }
    std::optional<TUserEffectConfig> editedUserEffect() override {
        if (!shownUserEffect)
            return std::nullopt;
        return throughEditors([this] { return userEffectThroughEditors(*shownUserEffect); });
    }
    void showWheelBaseConfig(const TWheelBaseConfig& record) override { shownWheelBase = record; }
    void showUserEffectConfig(const TUserEffectConfig& record) override {
        shownUserEffect = record;
    }
    void showAxes(const TAxesReport& axes) override {
        stream(kAxesName, statisticsJson(axes), windowFields(axes));
    }
    void showEncoderStats(const TEncoderStats& record) override {
        if (encoderReports)
            encoderReports(record);
        stream(kEncoderStatsName, statisticsJson(record), windowFields(record));
    }
    void showPwmStats(const TPwmStats& record) override {
        stream(kPwmStatsName, statisticsJson(record), windowFields(record));
    }
    void showCalculatedParams(const TCalculatedParams& record) override {
        stream(kCalculatedParamsName, statisticsJson(record), windowFields(record));
    }
    void showFfbReport(const TFFBReport& record) override {
        if (ffbReports)
            ffbReports(record);
        stream(kFfbReportName, statisticsJson(record), windowFields(record));
    }

private:
    void stream(const char* name, const QJsonObject& fields, const QList<ShownField>& shown) {
        if (statistics)
            statistics(QString::fromLatin1(name), fields, shown);
        if (changed)
            changed();
    }
};

WheelSession::WheelSession(Options options) : view_(std::make_unique<View>()) {
    WheelService::Options serviceOptions;
    serviceOptions.backend = std::move(options.backend);
    serviceOptions.settingsPath = options.settingsPath;
    serviceOptions.simulated = options.simulated;
    serviceOptions.loadOnConnect = false;
    service_ = std::make_unique<WheelService>(std::move(serviceOptions), *view_);
    view_->logLines = options.logLines;
    view_->changed = [this] { wake(); };
    // A script may run anywhere, a game's folder included: the companion keeps no log file.
    service_->log().setLogFilePath(QString());
    service_->channel().setReadyTimeout(options.answerTimeoutMs);
    service_->setAnswerTimeout(options.answerTimeoutMs);
    service_->link().setExclusive(options.exclusive);
}

WheelSession::~WheelSession() = default;

int WheelSession::open(QString* error) {
    DeviceLink& link = service_->link();
    link.runPass();
    HidDevice* found = link.CurrentDevice;
    if (!found && !link.inUse().isEmpty()) {
        *error = link.inUse();
        return ExitCode::InUse;
    }
    if (!found) {
        *error = CompanionText::tr("no wheel base found (no HID device with vendor ID 0x%1)")
                     .arg(kWheelBaseVendorId, 4, 16, QLatin1Char('0'));
        return ExitCode::NoDevice;
    }
    if (!found->readWriteAccess()) {
        *error = CompanionText::tr(
                     "the wheel base %1 (%2) cannot be opened for reading and writing; install "
                     "the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in "
                     "again")
                     .arg(found->productName(), found->path());
        return ExitCode::NotAccessible;
    }
    return ExitCode::Done;
}

HidDevice* WheelSession::device() const {
    return service_->link().CurrentDevice;
}

HidBackend& WheelSession::backend() {
    return service_->hid().backend();
}

OperationResult WheelSession::run(const Start& start) {
    std::optional<OperationResult> ended;
    OperationRequest request;
    request.done = [this, &ended](const OperationResult& result) {
        ended = result;
        wake();
    };
    start(std::move(request));
    // The service's own time-outs (each answer, a held operation's watchdog) end every
    // operation; the wait needs no bound of its own.
    while (!ended)
        waitUntil([&ended] { return ended.has_value(); }, 60 * 1000);
    return *ended;
}

bool WheelSession::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.setTimerType(Qt::PreciseTimer);  // a coarse timer may end a wait early
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    waitLoop_ = &loop;
    waitDone_ = done;
    giveUp.start(timeoutMs);
    loop.exec();
    waitLoop_ = nullptr;
    waitDone_ = nullptr;
    return done();
}

void WheelSession::wake() {
    if (waitLoop_ && waitDone_ && waitDone_())
        waitLoop_->quit();
}

int WheelSession::exitCode(const CommandContext& context, const OperationResult& result,
                           const QString& what) const {
    switch (result.error) {
        case OperationError::None:
            return ExitCode::Done;
        case OperationError::NoDevice:
            return context.fail(ExitCode::NoDevice, result.message);
        case OperationError::InUse:
            return context.fail(ExitCode::InUse, result.message);
        case OperationError::NotAccessible:
            return context.fail(ExitCode::NotAccessible, result.message);
        case OperationError::InvalidArgument:
            return context.usageError(result.message);
        case OperationError::TimedOut:
            return context.fail(ExitCode::DeviceFailed,
                                CompanionText::tr("the wheel base did not answer %1 within %2 ms")
                                    .arg(what)
                                    .arg(context.timeoutMs));
        default:
            return context.fail(ExitCode::DeviceFailed, result.message);
    }
}

void WheelSession::showInEditors(const TWheelBaseConfig& wheelBase,
                                 const TUserEffectConfig& userEffect) {
    view_->shownWheelBase = wheelBase;
    view_->shownUserEffect = userEffect;
}

void WheelSession::setStatisticsSink(StatisticsSink sink) {
    view_->statistics = std::move(sink);
}

void WheelSession::setFfbReports(std::function<void(const TFFBReport&)> sink) {
    view_->ffbReports = std::move(sink);
}

void WheelSession::setEncoderReports(std::function<void(const TEncoderStats&)> sink) {
    view_->encoderReports = std::move(sink);
}

}  // namespace karvo
