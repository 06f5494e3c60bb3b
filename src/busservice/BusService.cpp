/*
 * Exposes the wheel service on the session bus: property reads come straight from WheelBaseModel,
 * and each command becomes a delayed D-Bus reply held in a Call, turned into a
 * WheelService::Request whose done callback answers it. Model signals are relayed as bus signals
 * and as PropertiesChanged notices. Callers are watched so that one leaving the bus has its queued
 * requests dropped, and their pids are looked up without blocking for the log. registerOn must
 * succeed before property changes are announced, as announce does nothing without a connection.
 */
#include "BusService.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "CommandPacket.h"
#include "KarvoError.h"
#include "ProfileFile.h"
#include "SimulationAdaptor.h"
#include "SimulationControls.h"
#include "SystemLog.h"
#include "WheelBaseModel.h"
#include "WheelConfigAdaptor.h"

namespace karvo {

using bus::BusError;

namespace {
constexpr uint kDefaultTimeoutMs = bus::kDefaultTimeoutMs;

// A bus call in the log: the method's name, then who asked.
LogText requestLine(const QString& what, const QString& caller) {
    return LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Bus request: %1 from %2"))
        .arg(what)
        .arg(caller);
}
}  // namespace

// Each WheelService error with a bus counterpart maps to the one of the same name; any other value
// falls through default to Failed.
BusError BusService::busError(WheelService::Error error) {
    switch (error) {
        case WheelService::Error::NoDevice:
            return BusError::NoDevice;
        case WheelService::Error::InUse:
            return BusError::InUse;
        case WheelService::Error::NotAccessible:
            return BusError::NotAccessible;
        case WheelService::Error::InvalidArgument:
            return BusError::InvalidArgument;
        case WheelService::Error::Refused:
            return BusError::Refused;
        case WheelService::Error::TimedOut:
            return BusError::TimedOut;
        case WheelService::Error::Busy:
            return BusError::Busy;
        case WheelService::Error::Closing:
            return BusError::Closing;
        default:
            return BusError::Failed;
    }
}

// One bus call answered later.
class BusService::Call {
public:
    // A connection made from an empty name is not connected; delay() replaces it with the
    // connection the call came in on.
    QDBusConnection connection{QString()};
    QDBusMessage message;
    QString what;            // "Calibrate(2)": how the log names the call
    bool logCaller = false;  // the log names who asked when its work starts
    // Set by the first reply or fail, so a Call answers at most once even when an early check and
    // a done callback both try.
    bool answered = false;

    void reply(const QVariantList& arguments = {}) {
        if (answered)
            return;
        answered = true;
        QDBusMessage answer = message.createReply(arguments);
        connection.send(answer);
    }
    void fail(BusError error, const QString& text) {
        if (answered)
            return;
        answered = true;
        connection.send(message.createErrorReply(bus::errorName(error), text));
    }
};

BusService::BusService(WheelService& service, SimulationControls* simulation, QObject* parent)
    : QObject(parent), service_(service), simulation_(simulation) {
    // The adaptors are children of this object and carry its methods and properties onto the bus;
    // the simulation one exists only when controls were given.
    new WheelConfigAdaptor(this);
    if (simulation_)
        new SimulationAdaptor(this);
    // Only unregistration matters: a unique name that vanishes means the caller has gone.
    callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(
        &callers_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& caller) {
            // The name is forgotten and no longer watched, since a unique name is never reused.
            callers_.removeWatchedService(caller);
            callerNames_.remove(caller);
            const int dropped = service_.queue().dropOwner(caller);
            if (dropped > 0)
                service_.log().SetSysLog(
                    LogText::counted(
                        QT_TRANSLATE_N_NOOP("karvo::LogText",
                                            "Bus caller %1 has left: %n waiting requests dropped"),
                        dropped)
                        .arg(bus::escapedForLog(caller)));
        });
    const WheelBaseModel& model = service_.model();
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
            // linkChanged also fires for other changes to the link state; LinkChanged goes out
            // only when being connected or the node changes, with an empty node while
            // disconnected.
            if (connected == lastConnected_ && link.node == lastNode_)
                return;
            lastConnected_ = connected;
            lastNode_ = link.node;
            emit LinkChanged(connected, connected ? link.node : QString());
        });
}

BusService::~BusService() {
    // Calls still waiting are answered now: the window closes.
    service_.close(QStringLiteral("the window is closing"));
}

// If the service name cannot be taken, the object is unregistered again so nothing stays half
// registered; `error` must point somewhere whenever either step can fail.
bool BusService::registerOn(QDBusConnection connection, QString* error) {
    callers_.setConnection(connection);
    connection_ = connection;
    if (!connection.registerObject(QLatin1String(bus::kObjectPath), this)) {
        *error = connection.lastError().message();
        return false;
    }
    if (!connection.registerService(bus::serviceName(service_.simulated()))) {
        *error = connection.lastError().message();
        connection.unregisterObject(QLatin1String(bus::kObjectPath));
        return false;
    }
    return true;
}

int BusService::ActiveProfile() const {
    return service_.model().activeProfile();
}

QString BusService::Link() const {
    return linkName(service_.model().link().link);
}

QString BusService::Node() const {
    return service_.model().link().node;
}

QString BusService::Product() const {
    return service_.model().link().product;
}

QString BusService::Firmware() const {
    return service_.model().firmware();
}

bool BusService::Simulated() const {
    return service_.simulated();
}

void BusService::announce(const QStringList& properties) {
    // Until registerOn has stored a connection, property changes are not announced.
    if (!connection_)
        return;
    QVariantMap changed;
    for (const QString& name : properties)
        changed.insert(name, property(name.toLatin1().constData()));
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(bus::kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface, the changed values and an empty list of invalidated
    // names.
    signal << QLatin1String(bus::kInterface) << changed << QStringList();
    connection_->send(signal);
}

std::shared_ptr<BusService::Call> BusService::delay(const QString& what, bool logCaller) {
    auto call = std::make_shared<Call>();
    call->connection = connection();
    call->message = message();
    // connection() and message() are valid only while a slot is being called over the bus, so they
    // are copied; setDelayedReply stops QtDBus from answering when the slot returns.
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
    if (known != callerNames_.cend()) {
        service_.log().SetSysLog(requestLine(what, *known));
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    ask << sender;
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, what, sender](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> pid = *finished;
                QString name = bus::escapedForLog(sender);
                // When the pid lookup fails the log names the caller by its escaped unique name,
                // and nothing is cached, so a later call asks again.
                if (pid.isValid()) {
                    name = bus::callerText(pid.value());
                    // The cache is cleared whole once it passes 1024 entries, bounding its size
                    // over a long run; a caller dropped this way is simply looked up again.
                    if (callerNames_.size() > 1024)
                        callerNames_.clear();
                    callerNames_.insert(sender, name);
                }
                service_.log().SetSysLog(requestLine(what, name));
            });
}

bool BusService::checkProfile(int profile, bool hardwareAllowed,
                              const std::shared_ptr<Call>& call) {
    // Profiles are 1 to 5, and 0 only where hardwareAllowed: checkProfile(0, false, call) fails
    // the call with "no profile 0 (1 to 5)".
    if ((profile >= 1 && profile <= 5) || (hardwareAllowed && profile == 0))
        return true;
    call->fail(
        BusError::InvalidArgument,
        QStringLiteral("no profile %1 (1 to 5%2)")
            .arg(profile)
            .arg(hardwareAllowed ? QStringLiteral(", or 0 for the hardware settings") : QString()));
    return false;
}

WheelService::Request BusService::request(
    const std::shared_ptr<Call>& call, uint timeoutMs,
    std::function<QVariantList(const WheelService::Result&)> reply) {
    WheelService::Request request;
    request.owner = call->message.service();
    // A caller that leaves the bus has its waiting calls dropped.
    if (!request.owner.isEmpty() && !callers_.watchedServices().contains(request.owner))
        callers_.addWatchedService(request.owner);
    // A timeout of 0 means the default, so 0 gives a 2000 ms deadline and 500 gives 500 ms; the
    // deadline bounds when the work must start.
    request.startBy =
        QDeadlineTimer(static_cast<qint64>(timeoutMs ? timeoutMs : kDefaultTimeoutMs));
    // Said when its work starts: a call answered Busy (a flood of them) moved nothing.
    if (call->logCaller)
        request.started = [this, call] {
            logRequest(call->connection, call->what, call->message.service());
        };
    // The Call is held by shared pointer so it outlives this slot; a success answers with what
    // `reply` builds from the result, or with no arguments when none was given.
    request.done = [call, reply = std::move(reply)](const WheelService::Result& result) {
        if (result.ok())
            call->reply(reply ? reply(result) : QVariantList());
        else
            call->fail(busError(result.error), result.message);
    };
    return request;
}

void BusService::Show() {
    // Queued: showRequested is emitted from the event loop after this slot has returned.
    QMetaObject::invokeMethod(this, &BusService::showRequested, Qt::QueuedConnection);
}

QVariantMap BusService::Status() {
    const WheelBaseModel& model = service_.model();
    const WheelBaseModel::LinkState& link = model.link();
    using Link = WheelBaseModel::Link;
    // A base that was found but cannot be opened still counts as found, so its node and product
    // are reported; otherwise both are empty.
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
        {QLatin1String(bus::kStatusSimulated), Simulated()},
    };
}

void BusService::LoadProfile(int profile, uint timeoutMs) {
    profileCommand(profile, timeoutMs, false);
}

void BusService::SaveProfile(int profile, uint timeoutMs) {
    profileCommand(profile, timeoutMs, true);
}

// Bus profiles 1 to 5 become the service's slots 0 to 4: SaveProfile(3) saves slot 2.
void BusService::profileCommand(int profile, uint timeoutMs, bool save) {
    auto call = delay(QStringLiteral("%1(%2)")
                          .arg(save ? QStringLiteral("SaveProfile") : QStringLiteral("LoadProfile"))
                          .arg(profile),
                      true);
    if (!checkProfile(profile, false, call))
        return;
    if (save)
        service_.save(profile - 1, request(call, timeoutMs));
    else
        service_.load(profile - 1, request(call, timeoutMs));
}

void BusService::Calibrate(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("Calibrate(%1)").arg(profile), true);
    if (checkProfile(profile, false, call))
        service_.calibrate(profileSlot(profile - 1), request(call, timeoutMs));
}

void BusService::Center(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("Center(%1)").arg(profile), true);
    if (checkProfile(profile, false, call))
        service_.centre(profileSlot(profile - 1), request(call, timeoutMs));
}

namespace {
QVariantList jsonReply(const WheelService::Result& result) {
    return {result.json};
}
}  // namespace

// A read is not written to the log. The empty return is not what the caller gets: the reply is
// delayed, and the JSON arrives through jsonReply once the read completes.
QString BusService::ReadRecords(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("ReadRecords(%1)").arg(profile), false);
    if (checkProfile(profile, true, call))
        service_.readRecords(profile, request(call, timeoutMs, jsonReply));
    return {};
}

QString BusService::WriteRecords(int profile, const QString& records, bool save, uint timeoutMs) {
    auto call = delay(QStringLiteral("WriteRecords(%1%2)")
                          .arg(profile)
                          .arg(save ? QStringLiteral(", save") : QString()),
                      true);
    if (!checkProfile(profile, true, call))
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(records.toUtf8(), &parseError);
    // Invalid JSON and valid JSON that is not an object, such as "[1,2]", both fail with
    // InvalidArgument; only the first carries the parser's message and offset.
    if (!document.isObject()) {
        call->fail(BusError::InvalidArgument,
                   parseError.error != QJsonParseError::NoError
                       ? QStringLiteral("the records are not JSON: %1 at offset %2")
                             .arg(parseError.errorString())
                             .arg(parseError.offset)
                       : QStringLiteral("the records are not a JSON object"));
        return {};
    }
    service_.writeRecords(profile, document.object(), save, request(call, timeoutMs, jsonReply));
    return {};
}

QString BusService::Backup(uint timeoutMs) {
    auto call = delay(QStringLiteral("Backup"), true);
    service_.backup(QString(), request(call, timeoutMs, jsonReply));
    return {};
}

void BusService::Restore(const QString& backup, uint timeoutMs) {
    auto call = delay(QStringLiteral("Restore"), true);
    files::BackupDocument document;
    try {
        // parseBackup reports bad input by throwing; any exception is answered as InvalidArgument
        // before the service is asked to do anything.
        document = files::parseBackup(backup.toUtf8(), QStringLiteral("the backup"));
    } catch (const std::exception& error) {
        // Bus error texts stay English, whatever the window's language.
        call->fail(BusError::InvalidArgument, englishErrorText(error));
        return;
    }
    service_.restore(document, request(call, timeoutMs));
}

void BusService::Unplug() {
    // Without simulation controls the simulation methods do nothing and return normally.
    if (simulation_)
        simulation_->unplug();
}

void BusService::Plug() {
    if (simulation_)
        simulation_->plug();
}

void BusService::SetAnswerDelay(uint milliseconds) {
    if (simulation_)
        simulation_->setAnswerDelay(static_cast<int>(std::min<uint>(milliseconds, 60000)));
}

void BusService::SetAnswering(bool answering) {
    if (simulation_)
        simulation_->setAnswering(answering);
}

}  // namespace karvo
