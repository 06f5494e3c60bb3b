#include "ProfileFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "RegularFile.h"
#include "SaveFile.h"

namespace karvo::files {

ProfileFileError::ProfileFileError(QString file, FieldFault fault)
    : KarvoError(file + QStringLiteral(": ") + fault.text()),
      file_(std::move(file)),
      fault_(std::move(fault)) {}

QString programText() {
    return QStringLiteral("Karvo Wheel Configuration " KARVO_VERSION);
}

namespace {

[[noreturn]] void fail(const QString& path, const QString& problem) {
    throw FieldFaultError(FieldFault{path, problem});
}

QJsonValue firmwareValue(const QString& firmware) {
    return firmware.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(firmware);
}

QString createdText(const QDateTime& created) {
    return created.toUTC().toString(Qt::ISODate);
}

QJsonObject profileObject(const ProfileSettings& settings) {
    QJsonObject object;
    object.insert(QLatin1String(kWheelBaseKey), recordToJson(settings.wheelBase));
    object.insert(QLatin1String(kUserEffectKey), recordToJson(settings.userEffect));
    return object;
}

QByteArray documentBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Line and column (both from 1) of a byte offset into the text.
QString positionText(const QByteArray& bytes, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(offset - lineStart + 1);
}

QJsonObject parseObject(const QByteArray& bytes) {
    if (bytes.size() > kMaxFileSize)
        fail(QString(), QStringLiteral("larger than 1 MiB (%1 bytes)").arg(bytes.size()));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        fail(QString(), QStringLiteral("not JSON: %1 at %2")
                            .arg(error.errorString(), positionText(bytes, error.offset)));
    }
    if (!document.isObject())
        fail(QString(),
             QStringLiteral("not a profile or backup file: the JSON text is not an object"));
    return document.object();
}

QJsonValue required(const QJsonObject& object, const QString& key, const QString& path) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        fail(path, QStringLiteral("missing field"));
    return value;
}

QString joined(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

void rejectUnknown(const QJsonObject& object, const QStringList& known, const QString& path) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            fail(joined(path, it.key()), QStringLiteral("unknown field"));
    }
}

QString typeName(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("true or false");
        case QJsonValue::Double:
            return QStringLiteral("a number");
        case QJsonValue::String:
            return QStringLiteral("text");
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    return QStringLiteral("nothing");
}

QJsonObject objectAt(const QJsonObject& parent, const QString& key, const QString& path) {
    const QJsonValue value = required(parent, key, path);
    if (!value.isObject())
        fail(path, QStringLiteral("expected an object, found %1").arg(typeName(value)));
    return value.toObject();
}

QString stringAt(const QJsonObject& parent, const QString& key) {
    const QJsonValue value = required(parent, key, key);
    if (!value.isString())
        fail(key, QStringLiteral("expected text, found %1").arg(typeName(value)));
    return value.toString();
}

// Checks "format" and "version" before anything else, so that a file of another kind or of a
// newer version is named as such rather than by its first unexpected field.
void checkFormat(const QJsonObject& root, const char* expected) {
    const QString format = stringAt(root, QStringLiteral("format"));
    if (format != QLatin1String(expected)) {
        const bool otherKind =
            format == QLatin1String(kProfileFormat) || format == QLatin1String(kBackupFormat);
        if (otherKind) {
            fail(QStringLiteral("format"),
                 QStringLiteral("this is a \"%1\" file, not a \"%2\" file")
                     .arg(format, QLatin1String(expected)));
        }
        fail(QStringLiteral("format"), QStringLiteral("unknown format \"%1\" (expected \"%2\")")
                                           .arg(format.left(60), QLatin1String(expected)));
    }
    const QJsonValue version = required(root, QStringLiteral("version"), QStringLiteral("version"));
    const double number = version.toDouble(std::nan(""));
    if (!version.isDouble() || std::trunc(number) != number)
        fail(QStringLiteral("version"),
             QStringLiteral("expected a whole number, found %1").arg(typeName(version)));
    if (number > kFormatVersion) {
        fail(QStringLiteral("version"),
             QStringLiteral("version %1 is newer than this program reads (up to %2)")
                 .arg(QString::number(number, 'g', QLocale::FloatingPointShortest))
                 .arg(kFormatVersion));
    }
    if (number < 1)
        fail(QStringLiteral("version"),
             QStringLiteral("%1 is out of range (1 to %2)")
                 .arg(QString::number(number, 'g', QLocale::FloatingPointShortest))
                 .arg(kFormatVersion));
}

QDateTime createdAt(const QJsonObject& root) {
    const QString text = stringAt(root, QStringLiteral("created"));
    const QDateTime created = QDateTime::fromString(text, Qt::ISODate);
    if (!created.isValid()) {
        fail(QStringLiteral("created"),
             QStringLiteral("expected an ISO 8601 time such as 2026-01-31T12:00:00Z, found \"%1\"")
                 .arg(text.left(60)));
    }
    return created.toUTC();
}

QString firmwareAt(const QJsonObject& root) {
    const QJsonValue value = required(root, QStringLiteral("firmware"), QStringLiteral("firmware"));
    if (value.isNull())
        return QString();
    if (!value.isString())
        fail(QStringLiteral("firmware"),
             QStringLiteral("expected text or null, found %1").arg(typeName(value)));
    static const QRegularExpression pattern(QStringLiteral(
        "^(25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)(\\.(25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)){3}$"));
    const QString text = value.toString();
    if (!pattern.match(text).hasMatch()) {
        fail(QStringLiteral("firmware"),
             QStringLiteral("expected four numbers 0 to 255 joined by dots, found \"%1\"")
                 .arg(text.left(60)));
    }
    return text;
}

ProfileSettings profileSettingsAt(const QJsonObject& object, const QString& path,
                                  const QStringList& extraKeys) {
    ProfileSettings settings;
    const QString wheelBaseKey = QLatin1String(kWheelBaseKey);
    const QString userEffectKey = QLatin1String(kUserEffectKey);
    settings.wheelBase = wheelBaseFromJson(
        objectAt(object, wheelBaseKey, joined(path, wheelBaseKey)), joined(path, wheelBaseKey));
    settings.userEffect = userEffectFromJson(
        objectAt(object, userEffectKey, joined(path, userEffectKey)), joined(path, userEffectKey));
    rejectUnknown(object, QStringList{wheelBaseKey, userEffectKey} + extraKeys, path);
    return settings;
}

ProfileDocument profileFrom(const QJsonObject& root) {
    checkFormat(root, kProfileFormat);
    ProfileDocument document;
    document.name = stringAt(root, QStringLiteral("name"));
    document.created = createdAt(root);
    document.firmware = firmwareAt(root);
    document.program = stringAt(root, QStringLiteral("program"));
    document.settings = profileSettingsAt(
        root, QString(),
        {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("name"),
         QStringLiteral("created"), QStringLiteral("firmware"), QStringLiteral("program")});
    return document;
}

BackupDocument backupFrom(const QJsonObject& root) {
    checkFormat(root, kBackupFormat);
    BackupDocument document;
    document.created = createdAt(root);
    document.firmware = firmwareAt(root);
    document.program = stringAt(root, QStringLiteral("program"));

    const QString profilesKey = QStringLiteral("profiles");
    const QJsonValue profilesValue = required(root, profilesKey, profilesKey);
    if (!profilesValue.isArray())
        fail(profilesKey, QStringLiteral("expected a list, found %1").arg(typeName(profilesValue)));
    const QJsonArray profiles = profilesValue.toArray();
    if (profiles.size() != kProfileSlotCount) {
        fail(profilesKey, QStringLiteral("expected %1 profiles (slots 6 to 10), found %2")
                              .arg(kProfileSlotCount)
                              .arg(profiles.size()));
    }
    std::array<bool, kProfileSlotCount> seen{};
    for (qsizetype i = 0; i < profiles.size(); ++i) {
        const QString path = QStringLiteral("profiles[%1]").arg(i);
        if (!profiles[i].isObject())
            fail(path, QStringLiteral("expected an object, found %1").arg(typeName(profiles[i])));
        const QJsonObject entry = profiles[i].toObject();
        const QString slotPath = path + QStringLiteral(".slot");
        const QJsonValue slotValue = required(entry, QStringLiteral("slot"), slotPath);
        const double slot = slotValue.toDouble(std::nan(""));
        if (!slotValue.isDouble() || std::trunc(slot) != slot)
            fail(slotPath,
                 QStringLiteral("expected a whole number, found %1").arg(typeName(slotValue)));
        if (slot < kFirstProfileSlot || slot >= kFirstProfileSlot + kProfileSlotCount) {
            fail(slotPath, QStringLiteral("%1 is out of range (6 to 10)")
                               .arg(QString::number(slot, 'g', QLocale::FloatingPointShortest)));
        }
        const auto index = static_cast<std::size_t>(slot - kFirstProfileSlot);
        if (seen[index])
            fail(slotPath,
                 QStringLiteral("slot %1 appears more than once").arg(static_cast<int>(slot)));
        seen[index] = true;
        document.profiles[index] = profileSettingsAt(entry, path, {QStringLiteral("slot")});
    }

    const QString hardwareKey = QStringLiteral("hardware");
    const QJsonObject hardware = objectAt(root, hardwareKey, hardwareKey);
    const QString motorPath = joined(hardwareKey, QLatin1String(kMotorKey));
    const QString joystickPath = joined(hardwareKey, QLatin1String(kJoystickKey));
    document.hardware.motor =
        motorFromJson(objectAt(hardware, QLatin1String(kMotorKey), motorPath), motorPath);
    document.hardware.joystick = joystickFromJson(
        objectAt(hardware, QLatin1String(kJoystickKey), joystickPath), joystickPath);
    rejectUnknown(hardware, {QLatin1String(kMotorKey), QLatin1String(kJoystickKey)}, hardwareKey);
    rejectUnknown(root,
                  {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("created"),
                   QStringLiteral("firmware"), QStringLiteral("program"), profilesKey, hardwareKey},
                  QString());
    return document;
}

template <typename Parse>
auto parseChecked(const QByteArray& bytes, const QString& file, Parse parse) {
    try {
        return parse(parseObject(bytes));
    } catch (const FieldFaultError& error) {
        throw ProfileFileError(file, error.fault());
    }
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (const QString refused = RegularFile::openForReading(file); !refused.isEmpty())
        throw ProfileFileError(
            path, FieldFault{QString(), QStringLiteral("cannot be read: %1").arg(refused)});
    // One byte more than the limit tells an oversized file apart, also when its size is unknown.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw ProfileFileError(
            path,
            FieldFault{QString(), QStringLiteral("cannot be read: %1").arg(file.errorString())});
    if (bytes.size() > kMaxFileSize) {
        const qint64 size = file.size() > kMaxFileSize ? file.size() : bytes.size();
        throw ProfileFileError(
            path, FieldFault{QString(), QStringLiteral("larger than 1 MiB (%1 bytes)").arg(size)});
    }
    return bytes;
}

}  // namespace

namespace {

// The record key and the field name of "record.field"; the whole path as the record when it
// has no dot.
std::pair<QString, QString> recordAndField(const QString& fieldPath) {
    const qsizetype dot = fieldPath.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {fieldPath, QString()};
    return {fieldPath.left(dot), fieldPath.mid(dot + 1)};
}

[[noreturn]] void unknownRecord(const QString& fieldPath, const QStringList& records) {
    fail(fieldPath, QStringLiteral("unknown field (a field path starts with %1)")
                        .arg(records.join(QStringLiteral(" or "))));
}

}  // namespace

void setFieldFromText(ProfileSettings& settings, const QString& fieldPath, const QString& text) {
    const auto [record, field] = recordAndField(fieldPath);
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

std::optional<RangeFault> prefixed(std::optional<RangeFault> fault, const QString& prefix) {
    if (fault)
        fault->field.prepend(prefix);
    return fault;
}

}  // namespace

std::optional<RangeFault> firstRangeFault(const ProfileSettings& settings) {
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
        if (auto fault = prefixed(firstRangeFault(backup.profiles[static_cast<std::size_t>(i)]),
                                  QStringLiteral("profiles[%1].").arg(i)))
            return fault;
    }
    return prefixed(firstRangeFault(backup.hardware), QStringLiteral("hardware."));
}

std::pair<QString, QString> splitFieldAssignment(const QString& assignment) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        fail(QString(), QStringLiteral("\"%1\" is not of the form field=value, as in "
                                       "wheelBase.steeringAngle=900")
                            .arg(assignment.left(60)));
    }
    return {assignment.left(equals).trimmed(), assignment.mid(equals + 1)};
}

QByteArray profileToJson(const ProfileDocument& document) {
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
    return parseProfile(readWhole(path), path);
}

BackupDocument readBackupFile(const QString& path) {
    return parseBackup(readWhole(path), path);
}

void writeFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const auto failed = [&path, &file] {
        const QString reason = file.errorString();
        file.cancelWriting();
        return ProfileFileError(
            path, FieldFault{QString(), QStringLiteral("cannot be written: %1").arg(reason)});
    };
    if (!file.open(QIODevice::WriteOnly))
        throw failed();
    if (file.write(bytes) != bytes.size())
        throw failed();
    if (!commitWhole(file))
        throw ProfileFileError(
            path,
            FieldFault{QString(), QStringLiteral("cannot be written: %1").arg(file.errorString())});
}

// A file is written only if it reads back: a record holding a value outside its field's range
// (as a device may report) is named here rather than in a file that could never be restored.
void writeProfileFile(const QString& path, const ProfileDocument& document) {
    const QByteArray bytes = profileToJson(document);
    parseProfile(bytes, path);
    writeFileWhole(path, bytes);
}

void writeBackupFile(const QString& path, const BackupDocument& document) {
    const QByteArray bytes = backupToJson(document);
    parseBackup(bytes, path);
    writeFileWhole(path, bytes);
}

}  // namespace karvo::files
