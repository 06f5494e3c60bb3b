#pragma once

// The four configuration records as JSON objects: every field under its record field name, with
// the wire value the device stores (integers, true/false, floats in the shortest decimal form
// that reads back to the same 32-bit float). The same field descriptions check a record read
// from a file and a single field given as text on a command line, with the same messages.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "FieldFault.h"
#include "FieldRanges.h"
#include "Records.h"

namespace karvo::files {

// The key of each record inside a file and the prefix of its field paths.
inline constexpr const char* kWheelBaseKey = kWheelBaseRecord;
inline constexpr const char* kUserEffectKey = kUserEffectRecord;
inline constexpr const char* kMotorKey = kMotorRecord;
inline constexpr const char* kJoystickKey = kJoystickRecord;

// A fault in one field ("userEffect.springGain: missing field") and the error that carries it,
// as every reader of a document words them.
using karvo::FieldFault;
using karvo::FieldFaultError;

QJsonObject recordToJson(const TWheelBaseConfig& record);
QJsonObject recordToJson(const TUserEffectConfig& record);
QJsonObject recordToJson(const TMotorConfig& record);
QJsonObject recordToJson(const TJoystickConfig& record);

// Read a record object whose fields sit at `path` ("userEffect", "profiles[2].userEffect").
// Every field must be present, of its type and in its range (a float also finite), and no other
// key may appear;
// otherwise FieldFaultError names the first fault in field order (unknown keys last).
TWheelBaseConfig wheelBaseFromJson(const QJsonObject& object, const QString& path);
TUserEffectConfig userEffectFromJson(const QJsonObject& object, const QString& path);
TMotorConfig motorFromJson(const QJsonObject& object, const QString& path);
TJoystickConfig joystickFromJson(const QJsonObject& object, const QString& path);

// The field names of each record, in wire order.
QStringList wheelBaseFieldNames();
QStringList userEffectFieldNames();
QStringList motorFieldNames();
QStringList joystickFieldNames();

// The allowed values of one field as text ("0 to 10000", "0.05 to 20", "true or false"); an
// empty text for a name that is not a field of the record. The ranges are FieldRanges.h's.
QString wheelBaseFieldRange(const QString& field);
QString userEffectFieldRange(const QString& field);
QString motorFieldRange(const QString& field);
QString joystickFieldRange(const QString& field);

// Set one field from its text ("900", "0.7071", "true"): the text is parsed as the field's type
// and range-checked exactly as the file reader checks it. On any fault the record is left as it
// was and FieldFaultError names `path` + "." + field, or the unknown field.
void setFieldFromText(TWheelBaseConfig& record, const QString& path, const QString& field,
                      const QString& text);
void setFieldFromText(TUserEffectConfig& record, const QString& path, const QString& field,
                      const QString& text);
void setFieldFromText(TMotorConfig& record, const QString& path, const QString& field,
                      const QString& text);
void setFieldFromText(TJoystickConfig& record, const QString& path, const QString& field,
                      const QString& text);

// The shortest decimal text that reads back to exactly this float ("0.7071" for 0.7071f);
// "NaN", "Infinity" and "-Infinity" for the values JSON numbers cannot carry.
QString shortestFloatText(float value);

}  // namespace karvo::files
