/*
 * Carries the companion's wheel-base operations to the window over the session bus. find connects
 * under a fixed connection name and checks that the mode's service name is owned. It then fetches
 * the window's status map and lets checkStatus turn it into NoDevice, NotAccessible or InUse. Each
 * later operation sets the proxies' time-out with expectAnswer, makes one blocking call and turns
 * a bus error into an exit code and a message through callFailed. Records, backups and
 * force-feedback reports travel as JSON text. Profile indexes are zero-based here but one-based on
 * the bus, where 0 names the hardware records.
 */
#include "BusWheelAccess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <algorithm>
#include <climits>
#include <cstring>

#include "BusNames.h"
#include "CommandContext.h"
#include "CommandPacket.h"
#include "DeviceLink.h"
#include "ExitCode.h"
#include "ForceFeedbackProxy.h"
#include "RecordChanges.h"
#include "WheelConfigProxy.h"

namespace karvo {

namespace {

// The bus's exit codes are the companion's.
static_assert(ExitCode::DeviceFailed == 1 && ExitCode::Usage == 2 && ExitCode::NoDevice == 3 &&
              ExitCode::NotAccessible == 4 && ExitCode::InUse == 5);

// find and the destructor both connect and disconnect by this name, so they always refer to the
// same connection.
const QString kConnectionName = QStringLiteral("karvo-wheel");
// Added to every call's time-out to allow for the bus's own delivery.
constexpr int kBusMarginMs = 1000;
// Pause between status polls while the firmware version is awaited.
constexpr int kStatusPollMs = 100;

// A call that uses the wheel base is answered when its operation in the window has ended: the
// deadline sent with it bounds the wait for its turn, and the window's own time-outs (each
// answer of the base, a held operation's watchdog) bound the operation. The companion waits for
// that answer; this cap only keeps a window that hangs from holding the companion forever.
constexpr qint64 kOperationCapMs = 10 * 60 * 1000;

// The index is zero-based and the shown name one-based: 0 gives "Profile 1".
QString profileName(int index) {
    return CompanionText::tr("Profile %1").arg(index + 1);
}

// A path as a D-Bus address value carries it: bytes other than [-0-9A-Za-z_/.\*] as %XX.
QString escapedAddressValue(const QString& value) {
    // Works on the UTF-8 bytes, so a non-ASCII character becomes several escapes: a space gives
    // %20, and "é" gives %c3%a9 (lower-case hex from arg with base 16).
    QString escaped;
    for (const char byte : value.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        // The c != 0 test is needed because strchr also matches the string's terminating zero,
        // which would let a zero byte through unescaped.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            (c != 0 && std::strchr("-_/.\\*", c) != nullptr))
            escaped += QLatin1Char(byte);
        else
            escaped += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return escaped;
}

// Both forms of "nobody owns this name", as seen when the window left between the registration
// check and the call.
bool nameGone(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace

QString BusWheelAccess::sessionBusAddress() {
    // A set variable is taken as it is, with no check of its form.
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    // Where a systemd user session keeps the bus; a shell without the variable (a remote login)
    // still reaches the window there.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QString socket = runtime + QStringLiteral("/bus");
    // Without the socket file there is no bus to fall back on. The empty result makes find return
    // null with Done, so the command works directly.
    if (!QFileInfo(socket).exists())
        return {};
    // For example, a runtime folder /run/user/1000 gives unix:path=/run/user/1000/bus.
    return QStringLiteral("unix:path=") + escapedAddressValue(socket);
}

std::unique_ptr<BusWheelAccess> BusWheelAccess::find(const CommandContext& context, int* exitCode) {
    *exitCode = ExitCode::Done;
    const QString address = sessionBusAddress();
    if (address.isEmpty())
        return nullptr;
    // connectToBus returns a connection object even when it failed, so isConnected decides whether
    // the name is asked about at all.
    QDBusConnection connection = QDBusConnection::connectToBus(address, kConnectionName);
    const QString service = bus::serviceName(context.simulate);
    // An invalid reply, from no connection or a failed call, counts as no window.
    const QDBusReply<bool> registered = connection.isConnected()
                                            ? connection.interface()->isServiceRegistered(service)
                                            : QDBusReply<bool>();
    if (!registered.isValid() || !registered.value()) {
        // The named connection is dropped before returning null, so it does not linger while the
        // command works directly.
        QDBusConnection::disconnectFromBus(kConnectionName);
        return nullptr;
    }
    auto access = std::make_unique<BusWheelAccess>(
        context, std::make_unique<WheelConfigProxy>(service, QString::fromLatin1(bus::kObjectPath),
                                                    connection));
    if (context.verbose)
        context.err << "Asking the window on the session bus (" << service << ")." << Qt::endl;
    QDBusError error;
    // This first Status call both proves that the window answers and fills status_ for
    // checkStatus.
    if (!access->fetchStatus(&error)) {
        // A window that left in between leaves the command to the direct way.
        if (!nameGone(error))
            *exitCode = access->callFailed(error, CompanionText::tr("the status"));
        return nullptr;
    }
    *exitCode = access->checkStatus();
    if (*exitCode != ExitCode::Done)
        return nullptr;
    return access;
}

// The force-feedback proxy takes the configuration proxy's service, path and connection. It works
// only because proxy_ is declared, and so built, before ffbProxy_.
BusWheelAccess::BusWheelAccess(const CommandContext& context,
                               std::unique_ptr<WheelConfigProxy> proxy)
    : context_(context),
      proxy_(std::move(proxy)),
      ffbProxy_(std::make_unique<ForceFeedbackProxy>(proxy_->service(), proxy_->path(),
                                                     proxy_->connection())) {}

// The proxies go first because they use the connection, which is then dropped by its name.
BusWheelAccess::~BusWheelAccess() {
    ffbProxy_.reset();
    proxy_.reset();
    QDBusConnection::disconnectFromBus(kConnectionName);
}

void BusWheelAccess::expectAnswer(Wait wait) {
    // For example, timeoutMs 5000 gives a status call 6000 ms and an operation 5000 + 1000 +
    // 600000 = 606000 ms. The sum is formed in qint64 and capped at INT_MAX because setTimeout
    // takes an int.
    const qint64 total = static_cast<qint64>(context_.timeoutMs) + kBusMarginMs +
                         (wait == Wait::Operation ? kOperationCapMs : 0);
    proxy_->setTimeout(static_cast<int>(std::min<qint64>(total, INT_MAX)));
    // Both proxies always carry the same time-out, so force-feedback calls wait as long as
    // configuration calls.
    ffbProxy_->setTimeout(proxy_->timeout());
}

int BusWheelAccess::callFailed(const QDBusError& error, const QString& what) const {
    // A local time-out or missing reply means the window never answered. The message shows the
    // time-out that was actually set, margin and cap included.
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout)
        return context_.fail(ExitCode::DeviceFailed,
                             CompanionText::tr("the window did not answer %1 within %2 ms")
                                 .arg(what)
                                 .arg(proxy_->timeout()));
    // The exit code comes from the error's name. One of the service's own errors with a message
    // shows just that message; any other error names the operation, the message and the error
    // name.
    const int code = bus::exitCodeForError(error.name());
    if (bus::errorFromName(error.name()) && !error.message().isEmpty())
        return context_.fail(code, error.message());
    return context_.fail(code, CompanionText::tr("the window did not carry out %1: %2 (%3)")
                                   .arg(what, error.message(), error.name()));
}

bool BusWheelAccess::fetchStatus(QDBusError* error) {
    // Status calls wait only for the caller's time-out plus the margin, without the operation cap.
    expectAnswer(Wait::Status);
    QDBusPendingReply<QVariantMap> reply = proxy_->Status();
    reply.waitForFinished();
    if (reply.isError()) {
        *error = reply.error();
        return false;
    }
    // The whole map replaces the previous status, and every later lookup reads this copy.
    status_ = reply.value();
    return true;
}

int BusWheelAccess::checkStatus() {
    const QString node = status_.value(QString::fromLatin1(bus::kStatusNode)).toString();
    const QString product = status_.value(QString::fromLatin1(bus::kStatusProduct)).toString();
    const QString heldBy = status_.value(QString::fromLatin1(bus::kStatusHeldBy)).toString();
    // The checks run in order: no base, then not openable, then held by another program. The first
    // that applies decides the code.
    if (!status_.value(QString::fromLatin1(bus::kStatusFound)).toBool())
        return context_.fail(ExitCode::NoDevice,
                             CompanionText::tr("no wheel base found (the window on the session bus "
                                               "has none)"));
    if (!status_.value(QString::fromLatin1(bus::kStatusAccessible)).toBool())
        return context_.fail(
            ExitCode::NotAccessible,
            CompanionText::tr("the wheel base %1 (%2) cannot be opened for reading and writing; "
                              "install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d "
                              "and plug it in again")
                .arg(product, node));
    // A non-empty holder name means another program has the base.
    if (!heldBy.isEmpty())
        return context_.fail(ExitCode::InUse,
                             CompanionText::tr("the wheel base is in use by %1").arg(heldBy));
    return ExitCode::Done;
}

std::optional<int> BusWheelAccess::profileIndex(std::optional<int> named) {
    // A profile named by the user is passed through unchanged and is not range-checked here.
    if (named)
        return named;
    const int active = status_.value(QString::fromLatin1(bus::kStatusActiveProfile)).toInt();
    // The window's active profile is one-based. An active profile of 3 gives index 2, while 0 or a
    // value above kProfileSlotCount is refused as a usage error.
    if (active < 1 || active > files::kProfileSlotCount) {
        context_.usageError(CompanionText::tr("the window's active profile (%1) is not one of the "
                                              "profiles 1 to 5; name one with --profile N")
                                .arg(active));
        return std::nullopt;
    }
    return active - 1;
}

int BusWheelAccess::readFirmware(QString* version) {
    // The window asks for the version at every connection; until its answer is in, the status
    // has none.
    const QString key = QString::fromLatin1(bus::kStatusFirmware);
    // One deadline covers the whole wait, across every poll.
    QDeadlineTimer deadline(context_.timeoutMs);
    // The window fills the firmware key only after the base has answered, so an empty value means
    // "not yet" rather than "none".
    while (status_.value(key).toString().isEmpty()) {
        if (deadline.hasExpired())
            return context_.fail(ExitCode::DeviceFailed,
                                 CompanionText::tr("the wheel base did not answer the firmware "
                                                   "request within %1 ms (asked the window)")
                                     .arg(context_.timeoutMs));
        // Sleeps kStatusPollMs, or less when the deadline is nearer, then asks again. The expiry
        // check comes before each sleep, so after the last short sleep one more status is fetched
        // before giving up.
        QThread::msleep(static_cast<unsigned long>(
            std::clamp<qint64>(deadline.remainingTime(), 0, kStatusPollMs)));
        QDBusError error;
        // A failed status call ends the wait with its own error instead of polling on.
        if (!fetchStatus(&error))
            return callFailed(error, CompanionText::tr("the status"));
    }
    *version = status_.value(key).toString();
    return ExitCode::Done;
}

int BusWheelAccess::readStatus(Status* status) {
    // Waiting for the firmware also refreshes status_, so the link, node and product below come
    // from that same latest status.
    if (const int code = readFirmware(&status->firmware); code != ExitCode::Done)
        return code;
    status->link = status_.value(QString::fromLatin1(bus::kStatusConnected)).toBool()
                       ? kLinkConnected
                       : kLinkDisconnected;
    status->node = status_.value(QString::fromLatin1(bus::kStatusNode)).toString();
    status->product = status_.value(QString::fromLatin1(bus::kStatusProduct)).toString();
    return ExitCode::Done;
}

int BusWheelAccess::loadProfile(int index) {
    expectAnswer(Wait::Operation);
    // index + 1 because the bus counts profiles from 1.
    QDBusPendingReply<> reply = proxy_->LoadProfile(index + 1, context_.timeoutMs);
    reply.waitForFinished();
    return reply.isError() ? callFailed(reply.error(),
                                        CompanionText::tr("the load of %1").arg(profileName(index)))
                           : ExitCode::Done;
}

int BusWheelAccess::saveProfile(int index) {
    expectAnswer(Wait::Operation);
    QDBusPendingReply<> reply = proxy_->SaveProfile(index + 1, context_.timeoutMs);
    reply.waitForFinished();
    return reply.isError() ? callFailed(reply.error(),
                                        CompanionText::tr("the save of %1").arg(profileName(index)))
                           : ExitCode::Done;
}

int BusWheelAccess::startWheelAction(int index, bool calibrate) {
    expectAnswer(Wait::Operation);
    // The reply comes only when the action has ended in the window, so the operation time-out
    // applies.
    QDBusPendingReply<> reply = calibrate ? proxy_->Calibrate(index + 1, context_.timeoutMs)
                                          : proxy_->Center(index + 1, context_.timeoutMs);
    reply.waitForFinished();
    return reply.isError()
               ? callFailed(reply.error(), calibrate ? CompanionText::tr("the calibration")
                                                     : CompanionText::tr("the centring"))
               : ExitCode::Done;
}

int BusWheelAccess::readRecords(int profile, QJsonObject* records, const QString& what) {
    expectAnswer(Wait::Operation);
    // `profile` is already the bus's number here: a one-based profile, or 0 for the hardware
    // records.
    QDBusPendingReply<QString> reply = proxy_->ReadRecords(profile, context_.timeoutMs);
    return jsonAnswer(reply, what, records);
}

int BusWheelAccess::writeRecords(int profile, const QJsonObject& records, bool save,
                                 QJsonObject* written, const QString& what) {
    expectAnswer(Wait::Operation);
    QDBusPendingReply<QString> reply =
        proxy_->WriteRecords(profile, compactJson(records), save, context_.timeoutMs);
    return jsonAnswer(reply, what, written);
}

int BusWheelAccess::badRecords(const QString& what, const QString& fault) const {
    return context_.fail(
        ExitCode::DeviceFailed,
        CompanionText::tr("the window answered %1 with a record that is not valid: %2")
            .arg(what, fault));
}

int BusWheelAccess::readProfile(int index, files::ProfileSettings* records) {
    const QString what = CompanionText::tr("the read of %1").arg(profileName(index));
    QJsonObject json;
    if (const int code = readRecords(index + 1, &json, what); code != ExitCode::Done)
        return code;
    // A field fault here lies in the window's answer, so it is reported as DeviceFailed with the
    // fault's text.
    try {
        *records = profileFromJson(json);
    } catch (const files::FieldFaultError& error) {
        return badRecords(what, error.fault().shownText());
    }
    return ExitCode::Done;
}

int BusWheelAccess::readHardware(files::HardwareSettings* records) {
    const QString what = CompanionText::tr("the read of the hardware settings");
    QJsonObject json;
    if (const int code = readRecords(0, &json, what); code != ExitCode::Done)
        return code;
    try {
        *records = hardwareFromJson(json);
    } catch (const files::FieldFaultError& error) {
        return badRecords(what, error.fault().shownText());
    }
    return ExitCode::Done;
}

int BusWheelAccess::changeProfile(int index, const FieldTexts& fields, bool save,
                                  files::ProfileSettings* written) {
    const QString what = CompanionText::tr("the write of %1").arg(profileName(index));
    QJsonObject json;
    try {
        // Both building the changes and reading the answer are inside the try, so field faults
        // from either end in badRecords.
        const QJsonObject changes = changedProfileFields(fields);
        if (const int code = writeRecords(index + 1, changes, save, &json, what);
            code != ExitCode::Done)
            return code;
        *written = profileFromJson(json);
    } catch (const files::FieldFaultError& error) {
        return badRecords(what, error.fault().shownText());
    }
    return ExitCode::Done;
}

// The index is not used: hardware records always travel under 0.
int BusWheelAccess::changeHardware(int, const FieldTexts& fields, bool save,
                                   files::HardwareSettings* written) {
    // The window's writes carry its selected profile's slot.
    const QString what = CompanionText::tr("the write of the hardware settings");
    QJsonObject json;
    try {
        const QJsonObject changes = changedHardwareFields(fields);
        if (const int code = writeRecords(0, changes, save, &json, what); code != ExitCode::Done)
            return code;
        *written = hardwareFromJson(json);
    } catch (const files::FieldFaultError& error) {
        return badRecords(what, error.fault().shownText());
    }
    return ExitCode::Done;
}

int BusWheelAccess::writeProfile(int index, const files::ProfileSettings& records, bool save) {
    QJsonObject written;
    // Sends the whole profile, not only changed fields, converted by profileToJson.
    return writeRecords(index + 1, profileToJson(records), save, &written,
                        CompanionText::tr("the write of %1").arg(profileName(index)));
}

int BusWheelAccess::backup(const QString& path, TransferResult* result) {
    expectAnswer(Wait::Operation);
    // The window answers with the backup as JSON text.
    QDBusPendingReply<QString> reply = proxy_->Backup(context_.timeoutMs);
    reply.waitForFinished();
    if (reply.isError())
        return callFailed(reply.error(), CompanionText::tr("the backup"));
    // The file is the companion's: checked as a restore would read it, then written whole.
    files::BackupDocument document;
    try {
        // Parsed as a restore would read the file, so an answer that fails the check leaves no
        // file behind.
        document =
            files::parseBackup(reply.value().toUtf8(), QStringLiteral("the window's backup"));
    } catch (const KarvoError& error) {
        return context_.fail(
            ExitCode::DeviceFailed,
            CompanionText::tr("%1; no backup file was written.").arg(error.message()));
    }
    try {
        // Written only after parsing has succeeded, and any write error also ends in DeviceFailed.
        files::writeBackupFile(path, document);
    } catch (const KarvoError& error) {
        return context_.fail(
            ExitCode::DeviceFailed,
            CompanionText::tr("%1; no backup file was written.").arg(error.message()));
    }
    result->firmware = document.firmware;
    result->message =
        CompanionText::tr("Backed up the five profiles and the hardware settings to %1.").arg(path);
    return ExitCode::Done;
}

int BusWheelAccess::restore(const files::BackupDocument& backup, TransferResult* result) {
    expectAnswer(Wait::Operation);
    // The document is serialised to JSON text for the call.
    QDBusPendingReply<> reply =
        proxy_->Restore(QString::fromUtf8(files::backupToJson(backup)), context_.timeoutMs);
    reply.waitForFinished();
    if (reply.isError())
        return callFailed(reply.error(), CompanionText::tr("the restore"));
    // A successful reply carries no details, so the result lists kProfileSlotCount slots counting
    // up from kFirstProfileSlot, and reports the hardware as restored.
    result->restoredSlots.clear();
    for (int i = 0; i < files::kProfileSlotCount; ++i)
        result->restoredSlots.append(static_cast<quint8>(files::kFirstProfileSlot + i));
    result->hardwareRestored = true;
    result->message = CompanionText::tr("Restored the five profiles and the hardware settings.");
    return ExitCode::Done;
}

int BusWheelAccess::jsonAnswer(QDBusPendingReply<QString>& reply, const QString& what,
                               QJsonObject* object) {
    reply.waitForFinished();
    if (reply.isError())
        return callFailed(reply.error(), what);
    // Invalid text and any JSON that is not an object, such as an array, both give a document that
    // is not an object, hence DeviceFailed.
    const QJsonDocument document = QJsonDocument::fromJson(reply.value().toUtf8());
    if (!document.isObject())
        return context_.fail(
            ExitCode::DeviceFailed,
            CompanionText::tr("the window answered %1 with no JSON object").arg(what));
    *object = document.object();
    return ExitCode::Done;
}

int BusWheelAccess::ffbInfo(QJsonObject* node) {
    expectAnswer(Wait::Operation);
    // The force-feedback calls carry the caller's time-out as uint for the window's own wait, like
    // the configuration calls.
    QDBusPendingReply<QString> reply = ffbProxy_->Info(static_cast<uint>(context_.timeoutMs));
    return jsonAnswer(reply, CompanionText::tr("the force-feedback node"), node);
}

int BusWheelAccess::ffbPlay(const QString& effect, int strengthPercent, int lengthMs,
                            QJsonObject* report) {
    expectAnswer(Wait::Operation);
    QDBusPendingReply<QString> reply =
        ffbProxy_->Play(effect, static_cast<uint>(strengthPercent), static_cast<uint>(lengthMs),
                        static_cast<uint>(context_.timeoutMs));
    return jsonAnswer(reply, CompanionText::tr("the play of %1").arg(effect), report);
}

int BusWheelAccess::ffbCheck(int strengthPercent, QJsonObject* report) {
    expectAnswer(Wait::Operation);
    // The check's report comes back as one JSON object through jsonAnswer, like the other
    // force-feedback calls.
    QDBusPendingReply<QString> reply =
        ffbProxy_->Check(static_cast<uint>(strengthPercent), static_cast<uint>(context_.timeoutMs));
    return jsonAnswer(reply, CompanionText::tr("the force-feedback check"), report);
}

}  // namespace karvo
