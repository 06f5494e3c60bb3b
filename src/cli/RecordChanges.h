#pragma once

#include <QJsonObject>
#include <QString>

#include "ProfileFile.h"
#include "WheelAccess.h"

namespace karvo {

// The records as the wheel service's reads and writes carry them: JSON objects keyed by record
// name ("wheelBase", "userEffect"; "motor", "joystick"), each field as its file value.

// A partial record object: only the named fields, each as the field's JSON value. The texts have
// been checked, so setting them on a scratch record cannot fail.
QJsonObject changedProfileFields(const WheelAccess::FieldTexts& fields);
QJsonObject changedHardwareFields(const WheelAccess::FieldTexts& fields);

// Whole records from an answer; throw FieldFaultError naming a field that is missing or wrong.
files::ProfileSettings profileFromJson(const QJsonObject& records);
files::HardwareSettings hardwareFromJson(const QJsonObject& records);
QJsonObject profileToJson(const files::ProfileSettings& records);

QString compactJson(const QJsonObject& object);

}  // namespace karvo
