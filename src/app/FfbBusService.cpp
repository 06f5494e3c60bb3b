/*
 * Answers force-feedback calls on the bus (Info, Play, Check) with delayed replies. Each call's
 * arguments are checked first. The call is then queued as an operation of the window's wheel
 * service, which at its turn holds the base's event node through the window's test controller.
 * Info replies with the node's description as compact JSON. Play and Check borrow the window's
 * FfbCheck for a run: Run records the check's previous strength and hands-clear answer so endRun
 * can restore them. A run ends when the check finishes, the queue's operation scope ends, the
 * caller leaves the bus or the adaptor is destroyed; endRun answers once, releases the node and
 * finishes the queue operation.
 */
#include "FfbBusService.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QJsonDocument>

#include "BusService.h"
#include "DeviceLink.h"
#include "DeviceQueue.h"
#include "FfbCheck.h"
#include "FfbTestController.h"
#include "FfbTestDialog.h"
#include "HidDevice.h"
#include "TMainForm.h"

namespace karvo {

using bus::BusError;

namespace {

QString compactJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// How an operation ended otherwise than done, as the bus's error.
BusError busError(DeviceQueue::Result result) {
    switch (result) {
        case DeviceQueue::Result::Busy:
            return BusError::Busy;
        case DeviceQueue::Result::TimedOut:
            return BusError::TimedOut;
        case DeviceQueue::Result::Closing:
            return BusError::Closing;
        case DeviceQueue::Result::Gone:
            return BusError::NoDevice;
        default:
            return BusError::Failed;
    }
}

// Why the base's event node could not be opened, as the bus's error.
BusError openingError(FfbNodeOpening::Status status) {
    switch (status) {
        case FfbNodeOpening::Status::NoAccess:
            return BusError::NotAccessible;
        case FfbNodeOpening::Status::InUse:
            return BusError::InUse;
        case FfbNodeOpening::Status::NotFound:
            return BusError::NoDevice;
        default:
            return BusError::Failed;
    }
}

// Accepts 1 to 100 only: 0 and 150 give nullopt, 60 gives 60.
std::optional<int> strengthOf(uint percent) {
    if (percent < 1 || percent > 100)
        return std::nullopt;
    return static_cast<int>(percent);
}

}  // namespace

// One bus call answered later.
class FfbBusService::Call {
public:
    // A call not made over the bus keeps this connection and a default, invalid message, so reply
    // and fail send nothing for it.
    QDBusConnection connection{QString()};
    QDBusMessage message;
    bool answered = false;

    // Answers at most once: the first of reply and fail wins, so several ending paths can call it
    // without a second reply going out.
    void reply(const QString& json) {
        if (answered || message.type() != QDBusMessage::MethodCallMessage)
            return;
        answered = true;
        connection.send(message.createReply(QVariantList{json}));
    }
    void fail(BusError error, const QString& text) {
        if (answered || message.type() != QDBusMessage::MethodCallMessage)
            return;
        answered = true;
        connection.send(message.createErrorReply(bus::errorName(error), text));
    }
};

// The check a caller runs: what it changed of the window's check, put back when it ends.
struct FfbBusService::Run {
    std::shared_ptr<Call> call;
    DeviceQueue::OperationId id = 0;
    // kind holds the one effect played, or is empty for the check of every type.
    std::optional<EffectKind> kind;
    // These hold the window check's values from before the run; endRun puts them back.
    int strength = FfbCheck::kDefaultStrength;
    bool handsClear = false;
    // Connections made with this object as context are cut when the Run is destroyed, so an ended
    // run's signals no longer reach endRun.
    QObject connections;  // the run's connections go with it
};

FfbBusService::FfbBusService(TMainForm& window, QObject* service)
    : QDBusAbstractAdaptor(service), window_(window), service_(*service) {
    // Only unregistration is watched, so a caller that disconnects mid-run ends the run with
    // Failed.
    callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString&) {
        endRun(BusError::Failed, QStringLiteral("the caller has left the bus"));
    });
}

FfbBusService::~FfbBusService() {
    // A run still going gets a Closing error, and the window's check gets its settings back.
    endRun(BusError::Closing, QStringLiteral("the window is closing"));
}

// Outside a bus call the returned Call has no message and its answers go nowhere. For a bus call
// the reply is delayed, so the method's own return value is not sent.
std::shared_ptr<FfbBusService::Call> FfbBusService::delay() {
    auto call = std::make_shared<Call>();
    // The call's context is the registered object's: an adaptor has none of its own.
    auto* context = static_cast<QDBusContext*>(service_.qt_metacast("QDBusContext"));
    if (!context || !context->calledFromDBus())
        return call;
    call->connection = context->connection();
    call->message = context->message();
    context->setDelayedReply(true);
    return call;
}

void FfbBusService::queue(const QString& name, const std::shared_ptr<Call>& call, uint timeoutMs,
                          bool plays, std::function<void()> start) {
    // One operation of the wheel service: it checks at its turn that the base is there and
    // accessible; an operation that has ended well has answered already.
    WheelService::Request request;
    request.owner = call->message.service();
    // A timeout of 0 falls back to bus::kDefaultTimeoutMs; 5000 gives a 5000 ms deadline.
    request.startBy =
        QDeadlineTimer(static_cast<qint64>(timeoutMs ? timeoutMs : bus::kDefaultTimeoutMs));
    // Call::fail does nothing once a reply has gone out, so a late failure never replaces an
    // answer.
    request.done = [call](const WheelService::Result& result) {
        if (!result.ok())
            call->fail(BusService::busError(result.error), result.message);
    };
    window_.service->run(
        name,
        [this, call, plays, start = std::move(start)] {
            // The id is read inside the lambda, at the operation's turn, when this operation is
            // the current one.
            const DeviceQueue::OperationId id = window_.queue->currentId();
            // Answers the caller and finishes the queue operation as Failed, so the queue moves
            // on.
            const auto refuse = [this, id, call](BusError error, const QString& text) {
                call->fail(error, text);
                window_.queue->finish(id, DeviceQueue::Result::Failed, text);
            };
            FfbTestController& ffb = *window_.ffbTest;
            // Only Play and Check pass plays=true and are refused while the window's check plays;
            // Info can still read the node.
            if (plays && ffb.check().running())
                return refuse(BusError::Busy,
                              QStringLiteral("the window is playing force-feedback effects; "
                                             "try again when they have ended"));
            // The node is held from here on. It is released at once on failure; otherwise Info's
            // start or endRun releases it.
            ffb.holdNode();
            if (!ffb.check().hasNode()) {
                const FfbCheck& check = ffb.check();
                const BusError error = openingError(check.nodeStatus());
                const QString text = check.nodeError();
                ffb.releaseNode();
                return refuse(error, text.isEmpty() ? QStringLiteral("no event node of the wheel "
                                                                     "base found")
                                                    : text);
            }
            start();
        },
        std::move(request));
}

QString FfbBusService::Info(uint timeoutMs) {
    auto call = delay();
    queue(QStringLiteral("Force Feedback Node"), call, timeoutMs, false, [this, call] {
        FfbTestController& ffb = *window_.ffbTest;
        const QString json = compactJson(ffb.check().nodeInfo().toJson());
        ffb.releaseNode();
        call->reply(json);
    });
    // The empty return is not sent; the delayed Call carries the answer.
    return {};
}

QString FfbBusService::Play(const QString& effect, uint strengthPercent, uint milliseconds,
                            uint timeoutMs) {
    auto call = delay();
    // All three arguments are checked before queueing, so a bad call fails at once.
    const std::optional<EffectKind> kind = parseEffectName(effect);
    const std::optional<int> strength = strengthOf(strengthPercent);
    if (!kind) {
        call->fail(BusError::InvalidArgument,
                   QStringLiteral("'%1' is not one of constant, ramp, spring, damper, inertia, "
                                  "friction, square, triangle, sine, saw-up, saw-down")
                       .arg(effect));
    } else if (!strength) {
        call->fail(BusError::InvalidArgument,
                   QStringLiteral("a strength of %1 % is not from 1 to 100").arg(strengthPercent));
    } else if (milliseconds > static_cast<uint>(EffectSpec::kMaxLengthMs)) {
        call->fail(BusError::InvalidArgument,
                   QStringLiteral("%1 ms is longer than an effect may last (%2 ms)")
                       .arg(milliseconds)
                       .arg(EffectSpec::kMaxLengthMs));
    } else {
        queue(QStringLiteral("Play %1").arg(effectTitle(*kind)), call, timeoutMs, true,
              [this, call, kind, strength, milliseconds] {
                  runCheck(call, kind, *strength, static_cast<int>(milliseconds));
              });
    }
    return {};
}

QString FfbBusService::Check(uint strengthPercent, uint timeoutMs) {
    auto call = delay();
    const std::optional<int> strength = strengthOf(strengthPercent);
    if (!strength) {
        call->fail(BusError::InvalidArgument,
                   QStringLiteral("a strength of %1 % is not from 1 to 100").arg(strengthPercent));
        return {};
    }
    queue(QStringLiteral("Check Force Feedback"), call, timeoutMs, true,
          [this, call, strength] { runCheck(call, std::nullopt, *strength, 0); });
    return {};
}

void FfbBusService::runCheck(const std::shared_ptr<Call>& call, std::optional<EffectKind> kind,
                             int strength, int lengthMs) {
    FfbTestController& ffb = *window_.ffbTest;
    FfbCheck& check = ffb.check();
    window_.queue->hold();
    run_ = std::make_unique<Run>();
    run_->call = call;
    run_->id = window_.queue->currentId();
    run_->kind = kind;
    // The window's own strength and hands-clear answer are saved here before being overwritten
    // below.
    run_->strength = check.strength();
    run_->handsClear = check.handsClear();

    // The log says what plays and for whom, once the bus has named the caller's process (within
    // the quiet before the first play).
    const LogText what =
        kind ? LogText(QT_TRANSLATE_NOOP("karvo::LogText", "play %1")).arg(effectName(*kind))
             : LogText(QT_TRANSLATE_NOOP("karvo::LogText", "check of every effect type"));
    // A call not made over the bus has an empty sender, so no caller is watched and no caller line
    // is logged.
    const QString caller = call->message.service();
    if (!caller.isEmpty()) {
        // Watching the caller's name lets its departure end the run; endRun clears the watch.
        callers_.setConnection(call->connection);
        callers_.setWatchedServices({caller});
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        ask << caller;
        auto* watcher = new QDBusPendingCallWatcher(call->connection.asyncCall(ask), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, what, strength, caller](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    // When the process ID query fails, the log names the caller by its bus name
                    // instead.
                    const QDBusPendingReply<uint> pid = *finished;
                    window_.SetSysLog(
                        LogText(QT_TRANSLATE_NOOP(
                                    "karvo::LogText",
                                    "Force feedback: %1 at %2 % asked over the bus by %3"))
                            .arg(what)
                            .arg(strength)
                            .arg(pid.isValid() ? bus::callerText(pid.value()) : caller));
                });
    }

    QObject* context = &run_->connections;
    const DeviceQueue::OperationId id = run_->id;
    // Whichever of these fires first ends the run; later calls find run_ empty and return at once.
    connect(&check, &FfbCheck::finished, context, [this] { endRun(); });
    // Each change of the check is reported to the queue as progress of this operation.
    connect(&check, &FfbCheck::changed, context, [this, id] { window_.queue->progress(id); });
    connect(window_.queue->scope(), &OperationScope::ended, context,
            [this](DeviceQueue::Result result, const QString& message) {
                endRun(busError(result), message.isEmpty() ? resultText(result) : message);
            });

    // The caller's user has confirmed that hands are clear of the wheel or on it.
    check.setStrength(strength);
    check.confirmHandsClear(true);
    // The dialog shows what plays, with its Stop; closing it stops the check as it does its own.
    if (window_.isVisible())
        ffb.showDialog();
    if (kind)
        check.play(*kind, lengthMs);
    else
        check.checkAll();
    // Nothing to play (the node offers none of it): judged at once.
    if (!check.running())
        endRun();
}

void FfbBusService::endRun(std::optional<BusError> error, const QString& text) {
    if (!run_)
        return;
    // run_ is emptied first, so a finished signal raised by stop() below re-enters endRun and
    // returns at once.
    const std::unique_ptr<Run> run = std::move(run_);
    callers_.setWatchedServices({});
    FfbTestController& ffb = *window_.ffbTest;
    FfbCheck& check = ffb.check();
    if (check.running())
        check.stop();  // ended from outside: every effect stopped and erased
    FfbReport report = check.report();
    // For a single effect, the report keeps only that effect's result, or no effects when it has
    // none.
    if (run->kind) {
        const auto played = check.result(*run->kind);
        report.effects = played ? QList<EffectReport>{*played} : QList<EffectReport>{};
    }
    check.setStrength(run->strength);
    check.confirmHandsClear(run->handsClear);
    // Read before the node is released: a base that went down turns an otherwise good end into
    // NoDevice.
    const bool baseGone = !window_.link->isUp();
    ffb.releaseNode();
    if (FfbTestDialog* dialog = ffb.dialog())
        dialog->refresh();
    window_.SetSysLog(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Force feedback (asked over the bus): %1"))
            .arg(report.overallLine()));
    // An explicit error takes precedence over a lost base, and a lost base over the JSON report.
    if (error)
        run->call->fail(*error, text);
    else if (baseGone)
        run->call->fail(BusError::NoDevice, QStringLiteral("the wheel base went away; every "
                                                           "effect was stopped and erased"));
    else
        run->call->reply(compactJson(report.toJson()));
    // The queue operation is finished as Done even when the caller was sent an error.
    window_.queue->finish(run->id, DeviceQueue::Result::Done);
}

}  // namespace karvo
