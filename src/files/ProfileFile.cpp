/*
 * Converts profile and backup documents to and from indented JSON, and checks every field on the
 * way in. Reading first refuses oversized input in parseChecked, then hands the bytes to
 * JsonReader::readDocument with profileFrom or backupFrom. Those check format and version first,
 * then each field, and last any key that was not read. A fault at any step stops the read, so the
 * caller never gets part of a document. Writing serializes the document, parses those same bytes
 * back, and only then saves them. setFieldFromText sends "record.field" paths to the record-level
 * setters, and firstRangeFault walks the records in file order.
 */
#include "ProfileFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

#include "JsonReader.h"
#include "RegularFile.h"
#include "SaveFile.h"

namespace karvo::files {

QString programText() {
    return QStringLiteral("Karvo Wheel Configuration " KARVO_VERSION);
}

namespace {

// Forwards to JsonReader::failAt. Because it is [[noreturn]], the callers below need no return or
// else branch after it.
[[noreturn]] void fail(const QString& path, const QString& problem) {
    JsonReader::failAt(path, problem);
}

// An unknown firmware is written as JSON null, and firmwareAt reads null back as an empty string,
// so an empty firmware survives a write and read unchanged.
QJsonValue firmwareValue(const QString& firmware) {
    return firmware.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(firmware);
}

// The time is converted to UTC before formatting, so the text carries a UTC marker, and createdAt
// converts it to UTC again on reading.
QString createdText(const QDateTime& created) {
    return created.toUTC().toString(Qt::ISODate);
}

// Holds only the two record keys. The profile root adds its metadata keys to it and each backup
// entry adds its "slot" key.
QJsonObject profileObject(const ProfileSettings& settings) {
    QJsonObject object;
    object.insert(QLatin1String(kWheelBaseKey), recordToJson(settings.wheelBase));
    object.insert(QLatin1String(kUserEffectKey), recordToJson(settings.userEffect));
    return object;
}

QByteArray documentBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Checks "format" and "version" before anything else, so that a file of another kind or of a
// newer version is named as such rather than by its first unexpected field.
void checkFormat(const JsonReader& root, const char* expected) {
    const QString format = root.text(QStringLiteral("format"));
    if (format != QLatin1String(expected)) {
        // A format naming the other known kind, such as a backup opened as a profile, gets a
        // message saying which kind it is.
        const bool otherKind =
            format == QLatin1String(kProfileFormat) || format == QLatin1String(kBackupFormat);
        if (otherKind) {
            fail(QStringLiteral("format"),
                 QStringLiteral("this is a \"%1\" file, not a \"%2\" file")
                     .arg(format, QLatin1String(expected)));
        }
        // Any other format text is cut to 60 characters so that a long value cannot flood the
        // message.
        fail(QStringLiteral("format"), QStringLiteral("unknown format \"%1\" (expected \"%2\")")
                                           .arg(format.left(60), QLatin1String(expected)));
    }
    root.version(QStringLiteral("version"), kFormatVersion);
}

// Text that does not parse as an ISO time is a fault. The result is converted to UTC, which keeps
// ProfileDocument::created in UTC as its field comment states.
QDateTime createdAt(const JsonReader& root) {
    const QString text = root.text(QStringLiteral("created"));
    const QDateTime created = QDateTime::fromString(text, Qt::ISODate);
    if (!created.isValid()) {
        fail(QStringLiteral("created"),
             QStringLiteral("expected an ISO 8601 time such as 2026-01-31T12:00:00Z, found \"%1\"")
                 .arg(text.left(60)));
    }
    return created.toUTC();
}

QString firmwareAt(const JsonReader& root) {
    const QJsonValue value = root.value(QStringLiteral("firmware"));
    // Null stands for unknown firmware and gives an empty string, matching what firmwareValue
    // writes.
    if (value.isNull())
        return QString();
    if (!value.isString())
        JsonReader::failType(QStringLiteral("firmware"), QStringLiteral("text or null"), value);
    const QString text = value.toString();
    static const QRegularExpression pattern(QStringLiteral(
        "^(25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)(\\.(25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)){3}$"));
    if (!pattern.match(text).hasMatch()) {
        fail(QStringLiteral("firmware"),
             QStringLiteral("expected four numbers 0 to 255 joined by dots, found \"%1\"")
                 .arg(text.left(60)));
    }
    return text;
}

// Both records are read before unknown keys are rejected, so a bad field inside a record is
// reported ahead of a stray key. extraKeys lists the keys the caller has already read, so they are
// allowed.
ProfileSettings profileSettingsAt(const JsonReader& object, const QStringList& extraKeys) {
    ProfileSettings settings;
    const QString wheelBaseKey = QLatin1String(kWheelBaseKey);
    const QString userEffectKey = QLatin1String(kUserEffectKey);
    settings.wheelBase =
        wheelBaseFromJson(object.object(wheelBaseKey).object(), object.pathOf(wheelBaseKey));
    settings.userEffect =
        userEffectFromJson(object.object(userEffectKey).object(), object.pathOf(userEffectKey));
    object.rejectUnknown(QStringList{wheelBaseKey, userEffectKey} + extraKeys);
    return settings;
}

ProfileDocument profileFrom(const JsonReader& root) {
    checkFormat(root, kProfileFormat);
    ProfileDocument document;
    document.name = root.text(QStringLiteral("name"));
    document.created = createdAt(root);
    document.firmware = firmwareAt(root);
    document.program = root.text(QStringLiteral("program"));
    // This list has to name every top-level key read above; otherwise rejectUnknown would refuse a
    // valid profile.
    document.settings = profileSettingsAt(
        root, {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("name"),
               QStringLiteral("created"), QStringLiteral("firmware"), QStringLiteral("program")});
    return document;
}

BackupDocument backupFrom(const JsonReader& root) {
    checkFormat(root, kBackupFormat);
    BackupDocument document;
    document.created = createdAt(root);
    document.firmware = firmwareAt(root);
    document.program = root.text(QStringLiteral("program"));

    const QString profilesKey = QStringLiteral("profiles");
    const QJsonArray profiles = root.list(profilesKey);
    // Exactly five entries are required. Together with the duplicate check below, this means every
    // slot from 6 to 10 is filled exactly once: a repeated slot among five entries would leave
    // another slot missing.
    if (profiles.size() != kProfileSlotCount) {
        fail(profilesKey, QStringLiteral("expected %1 profiles (slots 6 to 10), found %2")
                              .arg(kProfileSlotCount)
                              .arg(profiles.size()));
    }
    std::array<bool, kProfileSlotCount> seen{};
    for (qsizetype i = 0; i < profiles.size(); ++i) {
        const JsonReader entry =
            JsonReader::objectAt(profiles[i], JsonReader::entryPath(profilesKey, i));
        const QString slotKey = QStringLiteral("slot");
        // The slot must be a whole number from 6 to 10. It maps to an array index, so slot 8
        // becomes index 2.
        const qint64 slot =
            entry.whole(slotKey, kFirstProfileSlot, kFirstProfileSlot + kProfileSlotCount - 1);
        const auto index = static_cast<std::size_t>(slot - kFirstProfileSlot);
        // Entries may come in any order, but a slot number may appear only once.
        if (seen[index])
            entry.fail(slotKey, QStringLiteral("slot %1 appears more than once").arg(slot));
        seen[index] = true;
        // "slot" is the only extra key allowed in an entry, besides the two record keys.
        document.profiles[index] = profileSettingsAt(entry, {slotKey});
    }

    const QString hardwareKey = QStringLiteral("hardware");
    const JsonReader hardware = root.object(hardwareKey);
    const QString motorKey = QLatin1String(kMotorKey);
    const QString joystickKey = QLatin1String(kJoystickKey);
    document.hardware.motor =
        motorFromJson(hardware.object(motorKey).object(), hardware.pathOf(motorKey));
    document.hardware.joystick =
        joystickFromJson(hardware.object(joystickKey).object(), hardware.pathOf(joystickKey));
    // The hardware object may hold only its two records. The root check below lists every
    // top-level key read in this function.
    hardware.rejectUnknown({motorKey, joystickKey});
    root.rejectUnknown({QStringLiteral("format"), QStringLiteral("version"),
                        QStringLiteral("created"), QStringLiteral("firmware"),
                        QStringLiteral("program"), profilesKey, hardwareKey});
    return document;
}

template <typename Parse>
auto parseChecked(const QByteArray& bytes, const QString& file, Parse parse) {
    // Input of exactly kMaxFileSize bytes (1048576) is still accepted; one byte more is refused
    // before any parsing.
    if (bytes.size() > kMaxFileSize) {
        throw ProfileFileError(file, QStringLiteral("larger than %1 (%2 bytes)")
                                         .arg(RegularFile::sizeText(kMaxFileSize))
                                         .arg(bytes.size()));
    }
    return JsonReader::readDocument(bytes, file, parse);
}

}  // namespace

namespace {

// The record key and the field name of "record.field"; the whole path as the record when it
// has no dot.
std::pair<QString, QString> recordAndField(const QString& fieldPath) {
    // "wheelBase.steeringAngle" splits into "wheelBase" and "steeringAngle". Only the first dot
    // splits, so in "a.b.c" the field passed on is "b.c". "motor" gives an empty field.
    const qsizetype dot = fieldPath.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {fieldPath, QString()};
    return {fieldPath.left(dot), fieldPath.mid(dot + 1)};
}

// The message lists the record keys that are valid for the settings type being set.
[[noreturn]] void unknownRecord(const QString& fieldPath, const QStringList& records) {
    fail(fieldPath, QStringLiteral("unknown field (a field path starts with %1)")
                        .arg(records.join(QStringLiteral(" or "))));
}

}  // namespace

void setFieldFromText(ProfileSettings& settings, const QString& fieldPath, const QString& text) {
    const auto [record, field] = recordAndField(fieldPath);
    // An empty field, as in "wheelBase" or "wheelBase.", falls through to unknownRecord just like
    // an unknown record key.
    if (record == QLatin1String(kWheelBaseKey) && !field.isEmpty())
        setFieldFromText(settings.wheelBase, record, field, text);
    else if (record == QLatin1String(kUserEffectKey) && !field.isEmpty())
        setFieldFromText(settings.userEffect, record, field, text);
    else
        unknownRecord(fieldPath, {QLatin1String(kWheelBaseKey), QLatin1String(kUserEffectKey)});
}

void setFieldFromText(HardwareSettings& settings, const QString& fieldPath, const QString& text) {
    const auto [record, field] = recordAndField(fieldPath);
    if (record == QLatin1String(kMotorKey) && !field.isEmpty())
        setFieldFromText(settings.motor, record, field, text);
    else if (record == QLatin1String(kJoystickKey) && !field.isEmpty())
        setFieldFromText(settings.joystick, record, field, text);
    else
        unknownRecord(fieldPath, {QLatin1String(kMotorKey), QLatin1String(kJoystickKey)});
}

namespace {

// Prepends the prefix to the fault's field path. A nullopt passes through unchanged.
std::optional<RangeFault> prefixed(std::optional<RangeFault> fault, const QString& prefix) {
    if (fault)
        fault->field.prepend(prefix);
    return fault;
}

}  // namespace

std::optional<RangeFault> firstRangeFault(const ProfileSettings& settings) {
    // The karvo:: qualification calls the record-level overloads; the overloads in karvo::files
    // would otherwise hide them. wheelBase is checked before userEffect, which is file order.
    if (auto fault = karvo::firstRangeFault(settings.wheelBase))
        return fault;
    return karvo::firstRangeFault(settings.userEffect);
}

std::optional<RangeFault> firstRangeFault(const HardwareSettings& settings) {
    if (auto fault = karvo::firstRangeFault(settings.motor))
        return fault;
    return karvo::firstRangeFault(settings.joystick);
}

std::optional<RangeFault> firstRangeFault(const BackupDocument& backup) {
    for (int i = 0; i < kProfileSlotCount; ++i) {
        // The prefix uses the array index, not the slot number, so a fault in slot 8 is reported
        // under "profiles[2].".
        if (auto fault = prefixed(firstRangeFault(backup.profiles[static_cast<std::size_t>(i)]),
                                  QStringLiteral("profiles[%1].").arg(i)))
            return fault;
    }
    return prefixed(firstRangeFault(backup.hardware), QStringLiteral("hardware."));
}

std::pair<QString, QString> splitFieldAssignment(const QString& assignment) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    // Covers both a missing "=" (index -1) and an "=" in first place (index 0, an empty path).
    if (equals <= 0) {
        fail(QString(), QStringLiteral("\"%1\" is not of the form field=value, as in "
                                       "wheelBase.steeringAngle=900")
                            .arg(assignment.left(60)));
    }
    // Only the first "=" splits the text, so the value may itself contain "=". Only the path is
    // trimmed here; the value is trimmed later, when it is read as a field.
    return {assignment.left(equals).trimmed(), assignment.mid(equals + 1)};
}

QByteArray profileToJson(const ProfileDocument& document) {
    // The order of these inserts does not matter, because QJsonObject keeps its keys sorted.
    QJsonObject root = profileObject(document.settings);
    root.insert(QStringLiteral("format"), QLatin1String(kProfileFormat));
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("name"), document.name);
    root.insert(QStringLiteral("created"), createdText(document.created));
    root.insert(QStringLiteral("firmware"), firmwareValue(document.firmware));
    root.insert(QStringLiteral("program"), document.program);
    return documentBytes(root);
}

QByteArray backupToJson(const BackupDocument& document) {
    QJsonArray profiles;
    for (int i = 0; i < kProfileSlotCount; ++i) {
        QJsonObject entry = profileObject(document.profiles[static_cast<std::size_t>(i)]);
        // Entry i gets slot 6 + i, so the file lists slots in order, although backupFrom accepts
        // any order.
        entry.insert(QStringLiteral("slot"), kFirstProfileSlot + i);
        profiles.append(entry);
    }
    QJsonObject hardware;
    hardware.insert(QLatin1String(kMotorKey), recordToJson(document.hardware.motor));
    hardware.insert(QLatin1String(kJoystickKey), recordToJson(document.hardware.joystick));

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kBackupFormat));
    root.insert(QStringLiteral("version"), kFormatVersion);
    root.insert(QStringLiteral("created"), createdText(document.created));
    root.insert(QStringLiteral("firmware"), firmwareValue(document.firmware));
    root.insert(QStringLiteral("program"), document.program);
    root.insert(QStringLiteral("profiles"), profiles);
    root.insert(QStringLiteral("hardware"), hardware);
    return documentBytes(root);
}

ProfileDocument parseProfile(const QByteArray& bytes, const QString& file) {
    return parseChecked(bytes, file, profileFrom);
}

BackupDocument parseBackup(const QByteArray& bytes, const QString& file) {
    return parseChecked(bytes, file, backupFrom);
}

ProfileDocument readProfileFile(const QString& path) {
    // The size limit is passed to readWhole as well, so an oversized file is refused before all of
    // it is read into memory.
    return parseProfile(RegularFile::readWhole(path, kMaxFileSize), path);
}

BackupDocument readBackupFile(const QString& path) {
    return parseBackup(RegularFile::readWhole(path, kMaxFileSize), path);
}

// A file is written only if it reads back: a record holding a value outside its field's range
// (as a device may report) is named here rather than in a file that could never be restored.
void writeProfileFile(const QString& path, const ProfileDocument& document) {
    const QByteArray bytes = profileToJson(document);
    // The parsed result is thrown away. This call is here only to throw if a reader would refuse
    // these bytes.
    parseProfile(bytes, path);
    saveFileWhole(path, bytes);
}

void writeBackupFile(const QString& path, const BackupDocument& document) {
    const QByteArray bytes = backupToJson(document);
    // As in writeProfileFile: if the bytes would not read back, saving never starts.
    parseBackup(bytes, path);
    saveFileWhole(path, bytes);
}

}  // namespace karvo::files
