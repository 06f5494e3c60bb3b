/*
 * Answers the window's bus interface from the fixed records of standInFlash(), sending nothing to
 * a wheel base. Every call but Status goes through called(), which appends one line to the log
 * and, when an error name is configured, answers with that error instead. Reads turn slot 0 into
 * the hardware records and slots 1 and up into profile records, as JSON. Writes merge the given
 * fields into that JSON and return it without changing flash_. Backup packs all profiles and the
 * hardware records into a backup document with fixed metadata, and the other calls are only
 * logged.
 */
#include "StandInService.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "ProfileFile.h"
#include "RecordJson.h"
#include "StandInRecords.h"

using namespace karvo;

namespace {

// Reparses and reprints the JSON compactly, so a multi-line argument still takes one log line.
QString compact(const QString& json) {
    return QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson(QJsonDocument::Compact));
}

}  // namespace

StandInService::StandInService(Options options, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      log_(options_.logPath),
      flash_(clitest::standInFlash()) {
    // Append mode keeps lines already in the log file from earlier runs that share the path.
    log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

bool StandInService::called(const QStringList& line) {
    // Flushed at once, so a test reading the log while the service runs sees the call.
    log_.write(line.join(u' ').toUtf8() + '\n');
    log_.flush();
    if (options_.errorName.isEmpty())
        return true;
    // The QDBusContext error reply takes the place of the method's answer; the text names the
    // refused method, the line's first word.
    sendErrorReply(options_.errorName, QStringLiteral("stand-in refuses %1").arg(line.first()));
    return false;
}

QJsonObject StandInService::slotJson(int profile) const {
    // Slot 0 holds the hardware records; slot n from 1 up reads profiles[n - 1], so profile 2
    // gives profiles[1].
    if (profile == 0)
        return {{files::kMotorKey, files::recordToJson(flash_.hardware.motor)},
                {files::kJoystickKey, files::recordToJson(flash_.hardware.joystick)}};
    const ProfileRecords& records = flash_.profiles[static_cast<size_t>(profile - 1)];
    return {{files::kWheelBaseKey, files::recordToJson(records.wheelBase)},
            {files::kUserEffectKey, files::recordToJson(records.userEffect)}};
}

void StandInService::Show() {
    called({QStringLiteral("Show")});
}

QVariantMap StandInService::Status() {
    // Logged directly instead of through called(), so Status answers even when an error name is
    // set.
    log_.write("Status\n");
    log_.flush();
    // What the simulated base reports, so that the companion's status reads as a direct run's.
    return {{QStringLiteral("found"), options_.found},
            {QStringLiteral("accessible"), options_.accessible},
            {QStringLiteral("heldBy"), options_.heldBy},
            {QStringLiteral("connected"), options_.found && options_.accessible},
            {QStringLiteral("node"), QStringLiteral("sim:wheel-1")},
            {QStringLiteral("product"), QStringLiteral("Karvo Simulated Wheel Base")},
            {QStringLiteral("firmware"),
             options_.firmwareKnown ? QStringLiteral("1.2.0.7") : QString()},
            {QStringLiteral("activeProfile"), options_.activeProfile},
            {QStringLiteral("simulated"), true}};
}

void StandInService::LoadProfile(int profile, uint timeoutMs) {
    called({QStringLiteral("LoadProfile"), QString::number(profile), QString::number(timeoutMs)});
}

void StandInService::SaveProfile(int profile, uint timeoutMs) {
    called({QStringLiteral("SaveProfile"), QString::number(profile), QString::number(timeoutMs)});
}

void StandInService::Calibrate(int profile, uint timeoutMs) {
    called({QStringLiteral("Calibrate"), QString::number(profile), QString::number(timeoutMs)});
}

void StandInService::Center(int profile, uint timeoutMs) {
    called({QStringLiteral("Center"), QString::number(profile), QString::number(timeoutMs)});
}

QString StandInService::ReadRecords(int profile, uint timeoutMs) {
    // When refused, the returned value is dropped and the error reply goes out instead.
    if (!called(
            {QStringLiteral("ReadRecords"), QString::number(profile), QString::number(timeoutMs)}))
        return {};
    if (options_.badAnswers)
        return QStringLiteral("{}");
    return QString::fromUtf8(QJsonDocument(slotJson(profile)).toJson(QJsonDocument::Compact));
}

QString StandInService::WriteRecords(int profile, const QString& records, bool save,
                                     uint timeoutMs) {
    if (!called({QStringLiteral("WriteRecords"), QString::number(profile), compact(records),
                 save ? QStringLiteral("true") : QStringLiteral("false"),
                 QString::number(timeoutMs)}))
        return {};
    // The named fields replace what the slot holds; the answer is the slot as written.
    QJsonObject slot = slotJson(profile);
    // Text that is not a JSON object gives an empty object, so nothing changes and the slot comes
    // back as read.
    const QJsonObject changes = QJsonDocument::fromJson(records.toUtf8()).object();
    for (auto record = changes.begin(); record != changes.end(); ++record) {
        // Fields the change does not name keep the slot's values; a record key the slot lacks gets
        // only the given fields.
        QJsonObject fields = slot.value(record.key()).toObject();
        const QJsonObject changed = record.value().toObject();
        for (auto field = changed.begin(); field != changed.end(); ++field)
            fields.insert(field.key(), field.value());
        slot.insert(record.key(), fields);
    }
    // flash_ is never updated, so a later read still returns the original records.
    return QString::fromUtf8(QJsonDocument(slot).toJson(QJsonDocument::Compact));
}

QString StandInService::Backup(uint timeoutMs) {
    if (!called({QStringLiteral("Backup"), QString::number(timeoutMs)}))
        return {};
    if (options_.badAnswers)
        return QStringLiteral("{}");
    files::BackupDocument document;
    // A fixed creation time makes every backup text the same from call to call.
    document.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
    document.firmware = QStringLiteral("1.2.0.7");
    document.program = QStringLiteral("stand-in");
    // Profile slot i of the document takes profiles[i], counted from 0, unlike slotJson's 1-based
    // numbers.
    for (int i = 0; i < files::kProfileSlotCount; ++i) {
        const ProfileRecords& records = flash_.profiles[static_cast<size_t>(i)];
        document.profiles[static_cast<size_t>(i)] = {records.wheelBase, records.userEffect};
    }
    document.hardware = {flash_.hardware.motor, flash_.hardware.joystick};
    return QString::fromUtf8(files::backupToJson(document));
}

void StandInService::Restore(const QString& backup, uint timeoutMs) {
    // Restore only logs the compacted backup; flash_ stays as it was.
    called({QStringLiteral("Restore"), compact(backup), QString::number(timeoutMs)});
}
