/*
 * Converts profile and hardware records between the settings structs and the JSON objects the
 * wheel service carries, keyed by record name. changedFields builds partial objects from checked
 * field texts. The *FromJson and profileToJson functions convert whole records, and compactJson
 * turns an object into one line of text.
 */
#include "RecordChanges.h"

#include <QJsonDocument>
#include <type_traits>

#include "RecordJson.h"

namespace karvo {

namespace {

const QString kWheelBase = QString::fromLatin1(files::kWheelBaseKey);
const QString kUserEffect = QString::fromLatin1(files::kUserEffectKey);
const QString kMotor = QString::fromLatin1(files::kMotorKey);
const QString kJoystick = QString::fromLatin1(files::kJoystickKey);

// Each value is set on a default scratch record, and the whole record is converted to JSON. Only
// the named field is taken from it, so that field gets exactly the JSON form recordToJson gives.
template <typename Settings>
QJsonObject changedFields(const WheelAccess::FieldTexts& fields) {
    Settings scratch;
    QJsonObject changes;
    for (const auto& [path, text] : fields) {
        files::setFieldFromText(scratch, path, text);
        // Splits the path at its first dot: "wheelBase.steeringAngle" gives record "wheelBase" and
        // field "steeringAngle".
        const qsizetype dot = path.indexOf(u'.');
        const QString record = path.left(dot);
        const QString field = path.mid(dot + 1);
        QJsonObject whole;
        if constexpr (std::is_same_v<Settings, files::ProfileSettings>)
            whole = record == kWheelBase ? files::recordToJson(scratch.wheelBase)
                                         : files::recordToJson(scratch.userEffect);
        else
            whole = record == kMotor ? files::recordToJson(scratch.motor)
                                     : files::recordToJson(scratch.joystick);
        // Merges into the partial object already built for that record, so several fields of one
        // record collect together. A repeated path keeps its last value.
        QJsonObject changed = changes.value(record).toObject();
        changed.insert(field, whole.value(field));
        changes.insert(record, changed);
    }
    return changes;
}

}  // namespace

QJsonObject changedProfileFields(const WheelAccess::FieldTexts& fields) {
    return changedFields<files::ProfileSettings>(fields);
}

QJsonObject changedHardwareFields(const WheelAccess::FieldTexts& fields) {
    return changedFields<files::HardwareSettings>(fields);
}

// A missing record reads as an empty object, so the field reader reports the missing field under
// that record's name.
files::ProfileSettings profileFromJson(const QJsonObject& records) {
    return {files::wheelBaseFromJson(records.value(kWheelBase).toObject(), kWheelBase),
            files::userEffectFromJson(records.value(kUserEffect).toObject(), kUserEffect)};
}

files::HardwareSettings hardwareFromJson(const QJsonObject& records) {
    return {files::motorFromJson(records.value(kMotor).toObject(), kMotor),
            files::joystickFromJson(records.value(kJoystick).toObject(), kJoystick)};
}

QJsonObject profileToJson(const files::ProfileSettings& records) {
    return {{kWheelBase, files::recordToJson(records.wheelBase)},
            {kUserEffect, files::recordToJson(records.userEffect)}};
}

QString compactJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace karvo
