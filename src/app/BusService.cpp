/*
 * Serves the wheel-base window over D-Bus. Each method call is answered later through a shared
 * Call, after its work has run as a transaction on the window's device queue. queue() wraps that
 * work in device checks and adds a finished handler that turns the queue's result into the bus
 * answer. Record reads and writes go through RecordReads, which takes report answers by request id
 * until all have come or one is late; WriteRecords reads the current records, overlays the JSON
 * changes, writes them and may save. Backup and Restore run a DeviceTransfer owned by the
 * transaction's scope, and model changes go out as PropertiesChanged and as signals.
 */
#include "BusService.h"

#include <QComboBox>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "BasePage.h"
#include "CommandPacket.h"
#include "DeviceTransfer.h"
#include "FfbBusService.h"
#include "GamesController.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "ProfileFile.h"
#include "RecordJson.h"
#include "SimulationAdaptor.h"
#include "SimulationControls.h"
#include "TMainForm.h"
#include "WheelConfigAdaptor.h"

namespace karvo {

using bus::BusError;

namespace {
// Local names for the bus limits. kDefaultTimeoutMs is the start deadline used when a caller
// passes 0. kAnswerTimeoutMs is the longest wait for each awaited record answer.
constexpr uint kDefaultTimeoutMs = bus::kDefaultTimeoutMs;
constexpr int kAnswerTimeoutMs = bus::kAnswerTimeoutMs;

// Maps a queue result to the bus error the caller gets. Any result not named here becomes Failed.
BusError busError(DeviceQueue::Result result) {
    switch (result) {
        case DeviceQueue::Result::Busy:
            return BusError::Busy;
        case DeviceQueue::Result::TimedOut:
            return BusError::TimedOut;
        case DeviceQueue::Result::Closing:
            return BusError::Closing;
        default:
            return BusError::Failed;
    }
}

// Profile 0 names the hardware settings, whose records are the motor and joystick ones. Any other
// number reads as "Profile N"; for example, 3 gives "Profile 3".
QString profileText(int profile) {
    return profile == 0 ? QStringLiteral("the hardware settings")
                        : QStringLiteral("Profile %1").arg(profile);
}

// A name as the log shows it: control characters (a newline in a program's name would forge a
// log line) as \xNN escapes.
QString escapedForLog(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each such character becomes a hex escape padded to at least two digits. For example, a
        // newline (U+000A) gives \x0a and U+2028 gives \x2028.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// "karvo-wheel (pid 1234)": the name of the caller's executable.
QString callerText(uint pid) {
    // /proc/<pid>/exe is a symlink to the executable. When its target cannot be read, the result
    // is empty and "unknown program" is used instead; otherwise only the file name is kept and
    // escaped.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    const QString name = exe.isEmpty() ? QStringLiteral("unknown program")
                                       : escapedForLog(QFileInfo(exe).fileName());
    return QStringLiteral("%1 (pid %2)").arg(name).arg(pid);
}
}  // namespace

// One bus call answered later.
class BusService::Call {
public:
    // Copies of the caller's connection and message, filled in by delay(), let the answer be sent
    // after the adaptor method has returned.
    QDBusConnection connection{QString()};
    QDBusMessage message;
    QString what;            // "Calibrate(2)": how the log names the call
    bool logCaller = false;  // the log names who asked when its work starts
    // Makes reply() and fail() one-shot: the first of them sends and every later one is ignored.
    // Because of this, the finished handler can always call reply() even after a start or done
    // function has failed the call.
    bool answered = false;

    // Sends the method return with the given arguments, unless the call has been answered already.
    void reply(const QVariantList& arguments = {}) {
        if (answered)
            return;
        answered = true;
        QDBusMessage answer = message.createReply(arguments);
        connection.send(answer);
    }
    // Sends a D-Bus error whose name comes from bus::errorName, unless the call has been answered
    // already.
    void fail(BusError error, const QString& text) {
        if (answered)
            return;
        answered = true;
        connection.send(message.createErrorReply(bus::errorName(error), text));
    }
};

// Reads records within the running transaction: the answers are taken through the report
// handler's capture, so the editors keep what they show, and each is awaited for at most the
// answer time-out. It belongs to the transaction: it stops when that ends, whoever ends it, and
// never ends another.
class RecordReads : public QObject {
public:
    // What a read collected. A record whose answer did not come keeps its default value, and
    // profileAnswer stays empty unless a profile answer was taken.
    struct Records {
        TWheelBaseConfig wheelBase;
        TUserEffectConfig userEffect;
        TMotorConfig motor;
        TJoystickConfig joystick;
        std::optional<TProfileCommandAnswer> profileAnswer;
    };
    using Done = std::function<void(bool ok, const Records& records)>;

    // Within a running transaction only.
    static void start(TMainForm& window, QSet<quint8> ids, Done done) {
        // The object owns itself. Its parent is the queue's current scope, and end() schedules its
        // deletion just before calling done.
        new RecordReads(window, std::move(ids), std::move(done));
    }

private:
    // operation_ remembers the queue operation this read belongs to, so end() can check that it is
    // still current. The capture is installed with this object as the token later given to
    // releaseCapture.
    RecordReads(TMainForm& window, QSet<quint8> ids, Done done)
        : QObject(window.queue->scope()),
          window_(window),
          operation_(window.queue->currentId()),
          ids_(std::move(ids)),
          done_(std::move(done)) {
        // The single-shot timer counts the answer time-out. Each taken answer restarts it, so the
        // limit applies to each answer in turn, not to the read as a whole.
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { end(false); });
        // When the scope ends for any reason, stop() drops the capture and done is never called.
        connect(window.queue->scope(), &OperationScope::ended, this, [this] { stop(); });
        window_.reports->setCapture(
            [this](quint8 type, quint8 requestId, ByteView payload) {
                return take(type, requestId, payload);
            },
            this);
        timer_.start(kAnswerTimeoutMs);
        window_.queue->progress(operation_);
    }

public:
    // Releases the capture on every deletion path, whether or not stop() ran first.
    ~RecordReads() override { window_.reports->releaseCapture(this); }

private:
    // Returns true when the answer is taken, so the report handler does not show it. Answers for
    // other request ids, and any answer after the read ended, return false. An unknown record type
    // still counts its id as answered.
    bool take(quint8 type, quint8 requestId, ByteView payload) {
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
            default:
                break;
        }
        // For example, with ids {WheelBase, UserEffect}, the first answer leaves one id and
        // restarts the timer. The second empties the set and queues end(true).
        ids_.remove(requestId);
        timer_.start(kAnswerTimeoutMs);
        window_.queue->progress(operation_);
        // The acknowledgement goes out after the capture: go on from the event loop.
        if (ids_.isEmpty())
            QTimer::singleShot(0, this, [this] { end(true); });
        return true;
    }

    // The transaction ended otherwise: nothing more is taken or said.
    void stop() {
        // Safe to reach twice: from the scope's ended signal and from end().
        if (ended_)
            return;
        ended_ = true;
        timer_.stop();
        window_.reports->releaseCapture(this);
    }

    void end(bool ok) {
        // Does nothing once ended, or when the queue has moved on to another operation. This way a
        // late timer or a queued end(true) cannot finish another transaction's work.
        if (ended_ || !window_.queue->isCurrent(operation_))
            return;
        stop();
        // done is moved out so it runs only once. Deletion is deferred, so this object is still
        // alive while done runs, and done may start a new RecordReads, as WriteRecords' save does.
        Done done = std::move(done_);
        const Records records = records_;
        deleteLater();
        done(ok, records);
    }

    TMainForm& window_;
    DeviceQueue::OperationId operation_;
    QSet<quint8> ids_;
    Done done_;
    Records records_;
    QTimer timer_;
    bool ended_ = false;
};

// The adaptors are children of this object and expose its methods and properties on the bus. The
// simulation adaptor is made only for a simulated run that has a simulation.
BusService::BusService(TMainForm& window, bool simulated)
    : QObject(&window), window_(window), simulated_(simulated) {
    new WheelConfigAdaptor(this);
    new FfbBusService(window_, this);
    if (simulated_ && window_.simulation)
        new SimulationAdaptor(this);
    // Only unregistration is watched. When a caller's unique name leaves the bus, it is no longer
    // watched, its cached log name is forgotten and its waiting requests are dropped from the
    // queue.
    callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this](const QString& caller) {
                callers_.removeWatchedService(caller);
                callerNames_.remove(caller);
                const int dropped = window_.queue->dropOwner(caller);
                if (dropped > 0)
                    window_.SetSysLog(QStringLiteral("Bus caller %1 has left: %2 waiting requests "
                                                     "dropped")
                                          .arg(escapedForLog(caller))
                                          .arg(dropped));
            });
    const WheelBaseModel& model = *window_.model;
    // A profile change goes out both as the ActiveProfileChanged signal and as PropertiesChanged.
    connect(&model, &WheelBaseModel::activeProfileChanged, this, [this](int profile) {
        emit ActiveProfileChanged(profile);
        announce({QStringLiteral("ActiveProfile")});
    });
    connect(&model, &WheelBaseModel::firmwareChanged, this,
            [this] { announce({QStringLiteral("Firmware")}); });
    connect(
        &model, &WheelBaseModel::linkChanged, this, [this](const WheelBaseModel::LinkState& link) {
            announce({QStringLiteral("Link"), QStringLiteral("Node"), QStringLiteral("Product")});
            const bool connected = link.link == WheelBaseModel::Link::Connected;
            // The three properties are announced on every link change, but LinkChanged is emitted
            // only when the connected state or the node differs from the last one sent. For
            // example, a change of product alone emits no LinkChanged. While not connected, the
            // node is sent empty.
            if (connected == lastConnected_ && link.node == lastNode_)
                return;
            lastConnected_ = connected;
            lastNode_ = link.node;
            emit LinkChanged(connected, connected ? link.node : QString());
        });
}

BusService::~BusService() {
    // Calls still waiting are answered now: the window closes.
    window_.queue->failAll(DeviceQueue::Result::Closing,
                           QStringLiteral("the window is closing; nothing was done"));
}

// The caller watcher uses the same connection as the object. If the service name cannot be taken,
// the object is unregistered again, and the error text comes from the connection's last error.
bool BusService::registerOn(QDBusConnection connection, QString* error) {
    callers_.setConnection(connection);
    connection_ = connection;
    if (!connection.registerObject(QLatin1String(bus::kObjectPath), this)) {
        *error = connection.lastError().message();
        return false;
    }
    if (!connection.registerService(bus::serviceName(simulated_))) {
        *error = connection.lastError().message();
        connection.unregisterObject(QLatin1String(bus::kObjectPath));
        return false;
    }
    return true;
}

// The property getters read straight from the window's model; announce() fetches them by name
// through the meta-object.
int BusService::ActiveProfile() const {
    return window_.model->activeProfile();
}

QString BusService::Link() const {
    return linkName(window_.model->link().link);
}

QString BusService::Node() const {
    return window_.model->link().node;
}

QString BusService::Product() const {
    return window_.model->link().product;
}

QString BusService::Firmware() const {
    return window_.model->firmware();
}

// Builds the standard PropertiesChanged signal: the interface name, a map of each named property's
// current value read through QObject::property, and an empty invalidated list. Nothing is sent
// before registerOn has stored a connection.
void BusService::announce(const QStringList& properties) {
    if (!connection_)
        return;
    QVariantMap changed;
    for (const QString& name : properties)
        changed.insert(name, property(name.toLatin1().constData()));
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(bus::kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << QLatin1String(bus::kInterface) << changed << QStringList();
    connection_->send(signal);
}

// Must run inside a method invoked from the bus, where message() and connection() belong to the
// current call. setDelayedReply stops Qt's automatic reply, so the returned Call is the only way
// the caller gets an answer, and every path must reply to it or fail it.
std::shared_ptr<BusService::Call> BusService::delay(const QString& what, bool logCaller) {
    auto call = std::make_shared<Call>();
    call->connection = connection();
    call->message = message();
    setDelayedReply(true);
    call->what = what;
    call->logCaller = logCaller;
    return call;
}

void BusService::logRequest(QDBusConnection connection, const QString& what,
                            const QString& sender) {
    // The bus daemon is asked for the caller's pid without waiting for it on the window's
    // thread; a unique name is never reused, so each caller is asked about once.
    const auto known = callerNames_.constFind(sender);
    // A sender already known is logged at once from the cache.
    if (known != callerNames_.cend()) {
        window_.SetSysLog(QStringLiteral("Bus request: %1 from %2").arg(what, *known));
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    ask << sender;
    // The watcher is a child of this service and is deleted once its answer has come.
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, what, sender](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> pid = *finished;
                QString name = escapedForLog(sender);
                // Without a pid, the escaped unique name is logged and nothing is cached, so the
                // next request from that sender asks again.
                if (pid.isValid()) {
                    name = callerText(pid.value());
                    // The cache is cleared whole once it holds more than 1024 names, which bounds
                    // its size. A name comes back on that caller's next request.
                    if (callerNames_.size() > 1024)
                        callerNames_.clear();
                    callerNames_.insert(sender, name);
                }
                window_.SetSysLog(QStringLiteral("Bus request: %1 from %2").arg(what, name));
            });
}

// Accepts profiles 1 to 5, and 0 only where hardwareAllowed is set; anything else fails the call
// with InvalidArgument. For example, 7 with hardwareAllowed gives "no profile 7 (1 to 5, or 0 for
// the hardware settings)". Callers return at once on false.
bool BusService::checkProfile(int profile, bool hardwareAllowed,
                              const std::shared_ptr<Call>& call) {
    if ((profile >= 1 && profile <= 5) || (hardwareAllowed && profile == 0))
        return true;
    call->fail(
        BusError::InvalidArgument,
        QStringLiteral("no profile %1 (1 to 5%2)")
            .arg(profile)
            .arg(hardwareAllowed ? QStringLiteral(", or 0 for the hardware settings") : QString()));
    return false;
}

void BusService::queue(const QString& name, const std::shared_ptr<Call>& call, uint timeoutMs,
                       std::function<void()> start, std::function<void()> done) {
    TransactionOptions options;
    options.showErrors = false;
    // The owner is the caller's unique bus name, which lets dropOwner remove that caller's waiting
    // transactions.
    options.owner = call->message.service();
    // A caller that leaves the bus has its waiting calls dropped.
    if (!options.owner.isEmpty() && !callers_.watchedServices().contains(options.owner))
        callers_.addWatchedService(options.owner);
    // A timeoutMs of 0 means kDefaultTimeoutMs. The deadline is counted from now, when the call is
    // queued.
    options.startBy =
        QDeadlineTimer(static_cast<qint64>(timeoutMs ? timeoutMs : kDefaultTimeoutMs));
    // The helpers of a call release what they hold themselves: this runs also for a call that
    // never started, while another one runs.
    options.finished = [call, done = std::move(done)](DeviceQueue::Result result,
                                                      const QString& message) {
        // done runs only on success and before the reply. It can therefore still turn the answer
        // into a failure, as the profile commands do on a refusal, and the reply after it is then
        // ignored.
        if (result == DeviceQueue::Result::Done && done)
            done();
        if (result == DeviceQueue::Result::Done)
            call->reply();  // answers nothing if it has been answered already
        else
            call->fail(busError(result), message.isEmpty() ? resultText(result) : message);
    };
    TMainForm& window = window_;
    window_.runTransaction(
        name,
        [this, &window, call, start = std::move(start)] {
            // The id is read when the transaction starts, so each failed check below finishes this
            // very operation.
            const DeviceQueue::OperationId id = window.queue->currentId();
            // Said when its work starts: a call answered Busy (a flood of them) moved nothing.
            if (call->logCaller)
                logRequest(call->connection, call->what, call->message.service());
            // The base must be there when the transaction's turn comes.
            HidDevice* device = window.link->CurrentDevice;
            // No current device while a holder is named means another program has the base. That
            // case is reported as InUse before the general no-device case.
            if (!device && !window.link->heldBy().isEmpty()) {
                call->fail(
                    BusError::InUse,
                    QStringLiteral("the wheel base is in use by %1").arg(window.link->heldBy()));
                window.queue->finish(id, DeviceQueue::Result::Failed);
                return;
            }
            // Each failed check answers the caller first and then finishes the operation as
            // Failed. The finished handler's later fail is ignored because the call is already
            // answered.
            if (!device || !window.link->Ready) {
                call->fail(BusError::NoDevice, QStringLiteral("no wheel base found (no HID device "
                                                              "with vendor ID 0x9999)"));
                window.queue->finish(id, DeviceQueue::Result::Failed);
                return;
            }
            if (!device->readWriteAccess()) {
                call->fail(
                    BusError::NotAccessible,
                    QStringLiteral("the wheel base %1 (%2) cannot be opened for reading and "
                                   "writing; install the udev rule 70-karvo-wheel.rules into "
                                   "/etc/udev/rules.d and plug it in again")
                        .arg(device->productName(), device->path()));
                window.queue->finish(id, DeviceQueue::Result::Failed);
                return;
            }
            // start runs only after the base passed all three checks.
            start();
        },
        options);
}

void BusService::Show() {
    // Queued, so the window is shown from the event loop after the bus call has returned rather
    // than inside it.
    QMetaObject::invokeMethod(
        &window_, [this] { window_.showFromBus(); }, Qt::QueuedConnection);
}

QVariantMap BusService::Status() {
    const WheelBaseModel& model = *window_.model;
    const WheelBaseModel::LinkState& link = model.link();
    using Link = WheelBaseModel::Link;
    // found also counts a base that is present but cannot be opened (NotAccessible). Node and
    // product are emptied when no base is found, while held-by and firmware are passed on as the
    // model holds them.
    const bool found = link.link == Link::Connected || link.link == Link::NotAccessible;
    return {
        {QLatin1String(bus::kStatusFound), found},
        {QLatin1String(bus::kStatusAccessible), link.link == Link::Connected},
        {QLatin1String(bus::kStatusHeldBy), link.heldBy},
        {QLatin1String(bus::kStatusConnected), link.link == Link::Connected},
        {QLatin1String(bus::kStatusNode), found ? link.node : QString()},
        {QLatin1String(bus::kStatusProduct), found ? link.product : QString()},
        {QLatin1String(bus::kStatusFirmware), model.firmware()},
        {QLatin1String(bus::kStatusActiveProfile), ActiveProfile()},
        {QLatin1String(bus::kStatusSimulated), simulated_},
    };
}

namespace {
// Watches the running transaction's answer to its load or save for a refusal, without taking
// it, until the transaction ends.
std::shared_ptr<std::optional<TProfileCommandAnswer>> watchProfileAnswer(TMainForm& window) {
    // The capture only copies a profile answer and returns false, so the report is still handled
    // as usual. It is released by its token when the scope ends, while the shared optional stays
    // readable by whoever holds it.
    auto answer = std::make_shared<std::optional<TProfileCommandAnswer>>();
    window.reports->setCapture(
        [answer](quint8 type, quint8 id, ByteView payload) {
            if (id == RequestId::Profile && type == RecordType::ProfileCommandAnswer)
                *answer = decodeProfileCommandAnswer(payload);
            return false;
        },
        answer.get());
    ReportHandler* reports = window.reports.get();
    QObject::connect(window.queue->scope(), &OperationScope::ended, window.queue->scope(),
                     [reports, token = answer.get()] { reports->releaseCapture(token); });
    return answer;
}

// A missing answer counts as not refused; any nonzero status is a refusal.
bool refused(const std::optional<TProfileCommandAnswer>& answer) {
    return answer && answer->status != 0;
}
}  // namespace

void BusService::LoadProfile(int profile, uint timeoutMs) {
    profileCommand(profile, timeoutMs, false);
}

void BusService::SaveProfile(int profile, uint timeoutMs) {
    profileCommand(profile, timeoutMs, true);
}

void BusService::profileCommand(int profile, uint timeoutMs, bool save) {
    auto call = delay(QStringLiteral("%1(%2)")
                          .arg(save ? QStringLiteral("SaveProfile") : QStringLiteral("LoadProfile"))
                          .arg(profile),
                      true);
    if (!checkProfile(profile, false, call))
        return;
    // A shared slot for the watch pointer. The watch is set up only when the transaction starts,
    // and the done function, made now, reads it through this slot.
    auto answer = std::make_shared<std::shared_ptr<std::optional<TProfileCommandAnswer>>>();
    queue(
        QStringLiteral("%1 Profile %2")
            .arg(save ? QStringLiteral("Save") : QStringLiteral("Load"))
            .arg(profile),
        call, timeoutMs,
        [this, profile, answer, save] {
            // Chosen by hand: the game switcher leaves it until the game running now ends.
            if (window_.games)
                window_.games->watcher().profileChosenByUser(profile);
            *answer = watchProfileAnswer(window_);
            // The selected index is 0-based, so profile 2 selects index 1. The profiles' load or
            // save handler then works on that selection.
            window_.setSelectedProfileIndex(profile - 1);
            if (save)
                window_.profiles->btnSaveProfileClick();
            else
                window_.profiles->btnLoadProfileClick();
        },
        [call, answer, profile, save] {
            // With no answer seen, or a zero status, the reply is left to the finished handler. A
            // refusal fails the call first, so that later reply is ignored.
            if (!*answer || !refused(**answer))
                return;
            const quint8 slot = profileSlot(profile - 1);
            call->fail(BusError::Refused,
                       save ? QStringLiteral("the wheel base refused to save slot %1").arg(slot)
                            : QStringLiteral("the wheel base refused to load Profile %1 (slot %2)")
                                  .arg(profile)
                                  .arg(slot));
        });
}

// Calibrate and Center accept only profiles 1 to 5 and pass the profile's slot to the channel. The
// caller gets a plain reply once the transaction finishes as Done.
void BusService::Calibrate(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("Calibrate(%1)").arg(profile), true);
    if (!checkProfile(profile, false, call))
        return;
    queue(QStringLiteral("Calibrate"), call, timeoutMs,
          [this, profile] { window_.channel->calibrate(profileSlot(profile - 1)); });
}

void BusService::Center(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("Center(%1)").arg(profile), true);
    if (!checkProfile(profile, false, call))
        return;
    queue(QStringLiteral("Centre"), call, timeoutMs,
          [this, profile] { window_.channel->centre(profileSlot(profile - 1)); });
}

namespace {
// Profile 0 awaits the joystick and motor answers, and any other profile the wheel-base and
// user-effect answers. These ids must match the requests that sendReads sends.
QSet<quint8> readIds(int profile) {
    return profile == 0 ? QSet<quint8>{RequestId::Joystick, RequestId::Motor}
                        : QSet<quint8>{RequestId::WheelBase, RequestId::UserEffect};
}

// The hardware settings have their own request calls. A profile's records are asked for from its
// slot, with the request ids that readIds expects.
void sendReads(TMainForm& window, int profile) {
    if (profile == 0) {
        window.channel->RequestJoystickConfig();
        window.channel->RequestMotorConfig();
        return;
    }
    const quint8 slot = profileSlot(profile - 1);
    window.channel->Recv(slot, RecordType::WheelBaseConfig, 0, RequestId::WheelBase,
                         QStringLiteral("LoadWheelBase"));
    window.channel->Recv(slot, RecordType::UserEffectConfig, 3, RequestId::UserEffect,
                         QStringLiteral("LoadUserEffect"));
}

// The JSON object the bus returns holds two keyed records: motor and joystick for profile 0, wheel
// base and user effect otherwise.
QJsonObject recordsJson(int profile, const RecordReads::Records& records) {
    if (profile == 0)
        return {{QLatin1String(files::kMotorKey), files::recordToJson(records.motor)},
                {QLatin1String(files::kJoystickKey), files::recordToJson(records.joystick)}};
    return {{QLatin1String(files::kWheelBaseKey), files::recordToJson(records.wheelBase)},
            {QLatin1String(files::kUserEffectKey), files::recordToJson(records.userEffect)}};
}

QString jsonText(const QJsonObject& object) {
    // Compact form keeps the answer on a single line of text.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The records with the named fields of `changes` in place of the read ones, checked whole as a
// profile file's records are. Throws FieldFaultError naming the field.
RecordReads::Records merged(int profile, const RecordReads::Records& read,
                            const QJsonObject& changes) {
    // Every top-level key must be one of the profile's two records and must hold an object. For
    // example, the motor key sent for Profile 2 throws "not a record of Profile 2 (...)".
    const QStringList allowed = profile == 0 ? QStringList{QLatin1String(files::kMotorKey),
                                                           QLatin1String(files::kJoystickKey)}
                                             : QStringList{QLatin1String(files::kWheelBaseKey),
                                                           QLatin1String(files::kUserEffectKey)};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw files::FieldFaultError(
                {it.key(), QStringLiteral("not a record of %1 (%2)")
                               .arg(profileText(profile), allowed.join(QStringLiteral(" or ")))});
        if (!it.value().isObject())
            throw files::FieldFaultError({it.key(), QStringLiteral("not a record object")});
    }
    // The read records are turned into JSON, and each change overlays only fields that JSON
    // already has. A misspelt field therefore throws "unknown field" under a dotted key.field
    // path. Each record is then parsed back whole, which checks the values as a profile file's are
    // checked.
    const QJsonObject current = recordsJson(profile, read);
    RecordReads::Records result = read;
    const auto overlay = [&](const char* key) {
        QJsonObject record = current.value(QLatin1String(key)).toObject();
        const QJsonObject change = changes.value(QLatin1String(key)).toObject();
        for (auto it = change.begin(); it != change.end(); ++it) {
            if (!record.contains(it.key()))
                throw files::FieldFaultError({QLatin1String(key) + QLatin1Char('.') + it.key(),
                                              QStringLiteral("unknown field")});
            record.insert(it.key(), it.value());
        }
        return record;
    };
    // A record absent from changes is still rebuilt from its read JSON, unchanged.
    if (profile == 0) {
        result.motor =
            files::motorFromJson(overlay(files::kMotorKey), QLatin1String(files::kMotorKey));
        result.joystick = files::joystickFromJson(overlay(files::kJoystickKey),
                                                  QLatin1String(files::kJoystickKey));
    } else {
        result.wheelBase = files::wheelBaseFromJson(overlay(files::kWheelBaseKey),
                                                    QLatin1String(files::kWheelBaseKey));
        result.userEffect = files::userEffectFromJson(overlay(files::kUserEffectKey),
                                                      QLatin1String(files::kUserEffectKey));
    }
    return result;
}
}  // namespace

// Returns an empty string at once; the real answer is the delayed reply carrying the JSON text.
QString BusService::ReadRecords(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("ReadRecords(%1)").arg(profile), false);
    if (!checkProfile(profile, true, call))
        return {};
    queue(QStringLiteral("Read %1").arg(profileText(profile)), call, timeoutMs,
          [this, profile, call] {
              // After hold(), the operation is ended by the explicit finish(id, ...) in done, once
              // every answer has come or one was late.
              window_.queue->hold();
              const DeviceQueue::OperationId id = window_.queue->currentId();
              RecordReads::start(
                  window_, readIds(profile),
                  [this, id, profile, call](bool ok, const RecordReads::Records& records) {
                      // Records read for a profile are also stored in the model's slot; the
                      // hardware records are not.
                      if (ok && profile != 0) {
                          window_.model->setSlot(profile, records.wheelBase);
                          window_.model->setSlot(profile, records.userEffect);
                      }
                      // On a time-out, no reply is made here. Finishing as TimedOut lets the
                      // finished handler fail the call with the given message.
                      if (ok)
                          call->reply({jsonText(recordsJson(profile, records))});
                      window_.queue->finish(
                          id, ok ? DeviceQueue::Result::Done : DeviceQueue::Result::TimedOut,
                          QStringLiteral("the wheel base did not "
                                         "answer in time"));
                  });
              // Sent only after RecordReads has set its capture, so no answer can arrive before it
              // is watched for.
              sendReads(window_, profile);
          });
    return {};
}

namespace {
void writeRecordsToBase(TMainForm& window_, int profile, const RecordReads::Records& records) {
    // As the pages' "Apply" sends them; the hardware writes carry the selected profile's slot.
    // The window's editors show what the base now holds when it is the slot they edit.
    if (profile == 0) {
        // The send functions read the records through the lambdas.
        window_.channel->SendJoystickConfig([&records] { return records.joystick; });
        window_.channel->SendMotorConfig([&records] { return records.motor; });
        window_.showJoystickConfig(records.joystick);
        window_.showMotorConfig(records.motor);
        return;
    }
    const quint8 slot = profileSlot(profile - 1);
    window_.channel->writeWheelBaseConfig(slot, records.wheelBase);
    window_.channel->writeUserEffectConfig(slot, records.userEffect);
    // The editors are refreshed only when the written profile is the one the window has selected.
    if (profile - 1 == window_.selectedProfileIndex())
        window_.showWrittenRecords(records.wheelBase, records.userEffect);
}

}  // namespace

QString BusService::WriteRecords(int profile, const QString& records, bool save, uint timeoutMs) {
    auto call = delay(QStringLiteral("WriteRecords(%1%2)")
                          .arg(profile)
                          .arg(save ? QStringLiteral(", save") : QString()),
                      true);
    if (!checkProfile(profile, true, call))
        return {};
    // The JSON is checked before queueing, so a malformed argument fails at once without waiting
    // for the base.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(records.toUtf8(), &parseError);
    if (!document.isObject()) {
        call->fail(BusError::InvalidArgument,
                   parseError.error != QJsonParseError::NoError
                       ? QStringLiteral("the records are not JSON: %1 at offset %2")
                             .arg(parseError.errorString())
                             .arg(parseError.offset)
                       : QStringLiteral("the records are not a JSON object"));
        return {};
    }
    const QJsonObject changes = document.object();
    queue(QStringLiteral("Write %1").arg(profileText(profile)), call, timeoutMs,
          [this, profile, call, changes, save] {
              window_.queue->hold();
              const DeviceQueue::OperationId id = window_.queue->currentId();
              auto finishWith = [this, id](DeviceQueue::Result result, const QString& message) {
                  window_.queue->finish(id, result, message);
              };
              RecordReads::start(
                  window_, readIds(profile),
                  [this, profile, call, changes, save, finishWith](
                      bool ok, const RecordReads::Records& read) {
                      // A late read ends the operation as TimedOut; the finished handler then
                      // fails the call and nothing is written.
                      if (!ok) {
                          finishWith(DeviceQueue::Result::TimedOut,
                                     QStringLiteral("the wheel base did not answer in time"));
                          return;
                      }
                      RecordReads::Records written;
                      try {
                          // merged() throws on a bad key, field or value. The call is then failed
                          // with the field's fault, and nothing is written to the base.
                          written = merged(profile, read, changes);
                      } catch (const files::FieldFaultError& error) {
                          call->fail(BusError::InvalidArgument, error.fault().text());
                          finishWith(DeviceQueue::Result::Failed, error.fault().text());
                          return;
                      }
                      writeRecordsToBase(window_, profile, written);
                      const QString text = jsonText(recordsJson(profile, written));
                      // Without save, the caller gets the records as written, in JSON.
                      if (!save) {
                          call->reply({text});
                          finishWith(DeviceQueue::Result::Done, QString());
                          return;
                      }
                      // Saving profile 0 saves the hardware slot. The save's answer is awaited as
                      // a further read on the Profile id, and that read starts before Save is
                      // sent.
                      const quint8 slot = profile == 0 ? kHardwareSlot : profileSlot(profile - 1);
                      RecordReads::start(window_, {RequestId::Profile},
                                         [call, text, slot, finishWith](
                                             bool saved, const RecordReads::Records& answer) {
                                             if (!saved) {
                                                 finishWith(
                                                     DeviceQueue::Result::TimedOut,
                                                     QStringLiteral("the wheel base did not "
                                                                    "answer the save in time"));
                                                 return;
                                             }
                                             // A refusal still finishes the operation as Done,
                                             // because the records were written; the caller gets
                                             // Refused, and the finished handler's reply is
                                             // ignored.
                                             if (refused(answer.profileAnswer))
                                                 call->fail(BusError::Refused,
                                                            QStringLiteral("the wheel base refused "
                                                                           "to save slot %1")
                                                                .arg(slot));
                                             else
                                                 call->reply({text});
                                             finishWith(DeviceQueue::Result::Done, QString());
                                         });
                      window_.channel->Save(slot);
                  });
              sendReads(window_, profile);
          });
    return {};
}

void BusService::runTransfer(const std::shared_ptr<Call>& call, bool restore,
                             const std::function<void(files::DeviceTransfer&)>& start,
                             const std::function<void(files::DeviceTransfer&)>& completed) {
    using Outcome = files::DeviceTransfer::Outcome;
    // The operation stays running until the transfer's finished handler, or the scope's end,
    // finishes it.
    window_.queue->hold();
    window_.profiles->abandonLoad();
    const DeviceQueue::OperationId id = window_.queue->currentId();
    // The transfer belongs to the transaction and goes away with it.
    auto* transfer = new files::DeviceTransfer(*window_.channel, *window_.reports, *window_.link,
                                               window_.queue->scope());
    connect(window_.queue->scope(), &OperationScope::ended, transfer,
            [call, transfer](DeviceQueue::Result result, const QString& message) {
                if (!transfer->isRunning())
                    return;
                // Ended by something else (the window closes, the base went away): the answer
                // says what had been written by then.
                const QString why = result == DeviceQueue::Result::Closing
                                        ? QStringLiteral("the window is closing")
                                    : message.isEmpty() ? resultText(result)
                                                        : message;
                call->fail(busError(result),
                           QStringLiteral("%1; %2").arg(why, transfer->writtenSoFar()));
                transfer->abandon();
            });
    connect(
        transfer, &files::DeviceTransfer::finished, this,
        [this, id, call, transfer, restore, completed](Outcome outcome, const QString& message) {
            // A finish that arrives after the queue has moved on to another operation is ignored.
            if (!window_.queue->isCurrent(id))
                return;
            window_.transferEnded(*transfer, restore, outcome == Outcome::Completed);
            window_.SetSysLog(message);
            if (outcome == Outcome::Completed) {
                if (completed)
                    completed(*transfer);
                window_.queue->finish(id, DeviceQueue::Result::Done);
                return;
            }
            // TimedOut maps to TimedOut, DeviceRefused to Refused, and any other outcome to
            // Failed. The operation then finishes as Failed with the same message, and the
            // finished handler's own fail is ignored.
            call->fail(outcome == Outcome::TimedOut        ? BusError::TimedOut
                       : outcome == Outcome::DeviceRefused ? BusError::Refused
                                                           : BusError::Failed,
                       message);
            window_.queue->finish(id, DeviceQueue::Result::Failed, message);
        });
    start(*transfer);
}

QString BusService::Backup(uint timeoutMs) {
    // The reply carries the backup's JSON text, sent from completed before the operation finishes
    // as Done, so the finished handler's empty reply is ignored.
    auto call = delay(QStringLiteral("Backup"), true);
    queue(QStringLiteral("Back Up Device"), call, timeoutMs, [this, call] {
        runTransfer(
            call, false, [](files::DeviceTransfer& transfer) { transfer.startBackup(QString()); },
            [call](files::DeviceTransfer& transfer) {
                call->reply({QString::fromUtf8(transfer.backupJson())});
            });
    });
    return {};
}

void BusService::Restore(const QString& backup, uint timeoutMs) {
    // The backup is parsed before queueing, and a parse error fails the call at once. No completed
    // function is passed, so success is answered by the finished handler's empty reply.
    auto call = delay(QStringLiteral("Restore"), true);
    files::BackupDocument document;
    try {
        document = files::parseBackup(backup.toUtf8(), QStringLiteral("the backup"));
    } catch (const std::exception& error) {
        call->fail(BusError::InvalidArgument, errorText(error));
        return;
    }
    queue(QStringLiteral("Restore Device"), call, timeoutMs, [this, call, document] {
        runTransfer(
            call, true,
            [document](files::DeviceTransfer& transfer) { transfer.startRestore(document); }, {});
    });
}

void BusService::Unplug() {
    // The simulation calls answer at once without the queue, and do nothing when there is no
    // simulation.
    if (window_.simulation)
        window_.simulation->unplug();
}

void BusService::Plug() {
    if (window_.simulation)
        window_.simulation->plug();
}

void BusService::SetAnswerDelay(uint milliseconds) {
    // The delay is capped at 60000 ms before the cast, so a large uint cannot turn into a negative
    // int.
    if (window_.simulation)
        window_.simulation->setAnswerDelay(static_cast<int>(std::min<uint>(milliseconds, 60000)));
}

void BusService::SetAnswering(bool answering) {
    if (window_.simulation)
        window_.simulation->setAnswering(answering);
}

}  // namespace karvo
