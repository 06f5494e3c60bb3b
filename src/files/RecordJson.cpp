/*
 * Converts the four device record types to and from JSON objects, and sets single fields from
 * text. The conversion is driven by each record's Fields::fields visitor, which yields every
 * field's name, optional range and member. readField decides by member type. Booleans are read as
 * booleans. 32-bit floats carry NaN and the infinities as text. Whole numbers are bounded by the
 * field's range or by the type's limits. fromJson requires every named field and rejects any other
 * key. setFromText turns text into the JSON value a file would hold and runs the same readField,
 * so values given as text get the file's checks and messages.
 */
#include "RecordJson.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "FieldRanges.h"
#include "JsonReader.h"

namespace karvo::files {

namespace {

// The descriptions of the records and the ranges of their fields are the protocol's
// (FieldRanges.h): a record read from a file is held to the same ranges as one about to be sent.

QString joinPath(const QString& path, const char* name) {
    // An empty path gives the bare name. "wheelBase" joined with "qFactor" gives
    // "wheelBase.qFactor".
    return path.isEmpty() ? QString::fromLatin1(name)
                          : path + QLatin1Char('.') + QLatin1String(name);
}

// `problem` in English (bus error texts, JSON), `shownProblem` in the user's language.
[[noreturn]] void fail(const QString& path, const QString& problem,
                       const QString& shownProblem = {}) {
    // Every fault in this file ends here as a FieldFaultError. It carries the path, an English
    // problem and an optional translated one.
    throw FieldFaultError(FieldFault{path, problem, shownProblem});
}

[[noreturn]] void failOutOfRange(const QString& path, const QString& shown, FieldRange range) {
    // The English text uses rangeText and the translated one uses shownRangeText, so each message
    // shows the range in its own form.
    fail(path, QStringLiteral("%1 is out of range (%2)").arg(shown, rangeText(range)),
         QCoreApplication::translate("karvo::RecordJson", "%1 is out of range (%2)")
             .arg(shown, shownRangeText(range)));
}

[[noreturn]] void failUnknownField(const QString& path) {
    fail(path, QStringLiteral("unknown field"),
         QCoreApplication::translate("karvo::JsonReader", "unknown field"));
}

// A JSON value as the reader's messages show it.
QString describe(const QJsonValue& value) {
    return JsonReader::describe(value);
}

// The float texts that stand for the values JSON numbers cannot carry.
std::optional<float> nonFiniteFromText(const QString& text) {
    // Only these exact spellings count. "nan" or "inf" are not recognized, so they fall through to
    // the other checks.
    if (text == QLatin1String("NaN"))
        return std::numeric_limits<float>::quiet_NaN();
    if (text == QLatin1String("Infinity"))
        return std::numeric_limits<float>::infinity();
    if (text == QLatin1String("-Infinity"))
        return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// A finite double as the 32-bit float it stands for; a fault when it lies beyond the float's
// range. Values between the largest float and the next power of two round to it, as a parser
// of a float text would.
float checkedFloat(double number, const QString& path, const QString& shown) {
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        const float rounded = static_cast<float>(number);
        // Only a value whose conversion overflows to infinity is a fault: 3.5e38 fails, while a
        // value that rounds down to the largest float is kept.
        if (!std::isfinite(rounded))
            fail(path, QStringLiteral("%1 is beyond the range of a 32-bit float").arg(shown),
                 QCoreApplication::translate("karvo::RecordJson",
                                             "%1 is beyond the range of a 32-bit float")
                     .arg(shown));
        return rounded;
    }
    return static_cast<float>(number);
}

template <typename T>
void readField(const QJsonValue& value, const QString& path, T& member,
               std::optional<FieldRange> range) {
    if constexpr (std::is_same_v<T, bool>) {
        member = JsonReader::booleanAt(value, path);
    } else if constexpr (std::is_same_v<T, float>) {
        // For a float, a string is accepted only when it names a non-finite value. Any other
        // string reaches the number check below and fails there.
        if (value.isString()) {
            if (const auto special = nonFiniteFromText(value.toString())) {
                // Not finite: outside every range a float field has.
                if (range)
                    failOutOfRange(path, value.toString(), *range);
                member = *special;
                return;
            }
        }
        if (!value.isDouble())
            fail(path, QStringLiteral("expected a number, found %1").arg(describe(value)));
        const double number = value.toDouble();
        // The range is checked on the double before narrowing and again on the float afterwards,
        // because rounding to float can move a value across a bound.
        if (range && !range->contains(number))
            failOutOfRange(path, describe(value), *range);
        member = checkedFloat(number, path, describe(value));
        if (range && !range->contains(static_cast<double>(member)))
            failOutOfRange(path, describe(value), *range);
    } else {
        // Without a range, the type's own limits apply; for an 8-bit unsigned field that is 0 to
        // 255. wholeAt refuses values outside them and values that are not whole.
        const FieldRange whole =
            range.value_or(FieldRange{static_cast<double>(std::numeric_limits<T>::min()),
                                      static_cast<double>(std::numeric_limits<T>::max())});
        member = static_cast<T>(JsonReader::wholeAt(value, path, static_cast<qint64>(whole.min),
                                                    static_cast<qint64>(whole.max)));
    }
}

template <typename T>
QJsonValue writeField(const T& member) {
    if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(member);
    } else if constexpr (std::is_same_v<T, float>) {
        // Non-finite floats are written as the texts that nonFiniteFromText reads back.
        if (!std::isfinite(member))
            return QJsonValue(shortestFloatText(member));
        // The double nearest the float's shortest text: the JSON writer prints that text back.
        return QJsonValue(shortestFloatText(member).toDouble());
    } else {
        // Whole-number fields are widened to qint64 before they become JSON numbers.
        return QJsonValue(static_cast<qint64>(member));
    }
}

template <typename Fields, typename Record>
QJsonObject toJson(const Record& record) {
    QJsonObject object;
    // Each field the visitor yields becomes one key, named by info.name.
    Fields::fields(record, [&object](const auto& info, const auto& member) {
        object.insert(QLatin1String(info.name), writeField(member));
    });
    return object;
}

template <typename Fields, typename Record>
Record fromJson(const QJsonObject& object, const QString& path) {
    // Starts from a default-constructed record. Every member the visitor yields is then
    // overwritten from the object, and each name is kept in "known".
    Record record;
    QStringList known;
    Fields::fields(record, [&](const auto& info, auto& member) {
        const char* name = info.name;
        const QString key = QLatin1String(name);
        known.append(key);
        const QJsonValue value = object.value(key);
        // A missing key is a fault, not a default, so a file must name every field of the record.
        if (value.isUndefined())
            fail(joinPath(path, name), QStringLiteral("missing field"),
                 QCoreApplication::translate("karvo::JsonReader", "missing field"));
        readField(value, joinPath(path, name), member, info.range);
    });
    // Unknown keys are checked only after every field has been read, so a field fault is reported
    // first.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            failUnknownField(path + QLatin1Char('.') + it.key());
    }
    return record;
}

template <typename Fields, typename Record>
QStringList fieldNames() {
    Record record;
    QStringList names;
    Fields::fields(record, [&names](const auto& info, const auto&) {
        names.append(QLatin1String(info.name));
    });
    return names;
}

// Booleans give "true or false". A field without a range, or a name no field has, gives an empty
// text.
template <typename Fields, typename Record>
QString fieldRangeText(const QString& field) {
    Record record;
    QString text;
    Fields::fields(record, [&](const auto& info, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if (field != QLatin1String(info.name))
            return;
        if constexpr (std::is_same_v<T, bool>)
            text = QStringLiteral("true or false");
        else
            text = info.range ? rangeText(*info.range) : QString();
    });
    return text;
}

// The text of one field parsed as the JSON value it would be in a file, so that the same checks
// and messages apply: true/false, a whole number, a decimal number or a non-finite float name.
QJsonValue valueFromText(const QString& text) {
    // Integers are tried before doubles, so "900" becomes a whole number and "2.5" a double. "1e3"
    // fails as an integer and becomes the double 1000.
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("true"))
        return QJsonValue(true);
    if (trimmed == QLatin1String("false"))
        return QJsonValue(false);
    if (nonFiniteFromText(trimmed))
        return QJsonValue(trimmed);
    bool isInteger = false;
    const qint64 whole = trimmed.toLongLong(&isInteger);
    if (isInteger)
        return QJsonValue(whole);
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    // A text that is not a finite number is kept as a string; readField then reports it with the
    // file's "expected a number" message.
    if (isNumber && std::isfinite(number))
        return QJsonValue(number);
    return QJsonValue(text);
}

template <typename Fields, typename Record>
void setFromText(Record& record, const QString& path, const QString& field, const QString& text) {
    // The change is made on a copy and assigned back only after readField succeeds, so a fault
    // leaves the caller's record unchanged.
    Record changed = record;
    bool found = false;
    const QJsonValue value = valueFromText(text);
    Fields::fields(changed, [&](const auto& info, auto& member) {
        if (field != QLatin1String(info.name))
            return;
        found = true;
        readField(value, joinPath(path, info.name), member, info.range);
    });
    // found stays false when no field has this name, and that is reported as an unknown field
    // under the full path.
    if (!found)
        failUnknownField(path + QLatin1Char('.') + field);
    record = changed;
}

}  // namespace

QString shortestFloatText(float value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buffer[32];
    // std::to_chars with a float and no format gives the shortest text that reads back as the same
    // float: 0.1f gives "0.1", not the longer digits of its double value. 32 characters is enough
    // for any such text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Each of the wrappers below ties one record type to its Fields description, so every record goes
// through the same templates.
QJsonObject recordToJson(const TWheelBaseConfig& record) {
    return toJson<WheelBaseFields>(record);
}
QJsonObject recordToJson(const TUserEffectConfig& record) {
    return toJson<UserEffectFields>(record);
}
QJsonObject recordToJson(const TMotorConfig& record) {
    return toJson<MotorFields>(record);
}
QJsonObject recordToJson(const TJoystickConfig& record) {
    return toJson<JoystickFields>(record);
}

TWheelBaseConfig wheelBaseFromJson(const QJsonObject& object, const QString& path) {
    return fromJson<WheelBaseFields, TWheelBaseConfig>(object, path);
}
TUserEffectConfig userEffectFromJson(const QJsonObject& object, const QString& path) {
    return fromJson<UserEffectFields, TUserEffectConfig>(object, path);
}
TMotorConfig motorFromJson(const QJsonObject& object, const QString& path) {
    return fromJson<MotorFields, TMotorConfig>(object, path);
}
TJoystickConfig joystickFromJson(const QJsonObject& object, const QString& path) {
    return fromJson<JoystickFields, TJoystickConfig>(object, path);
}

QStringList wheelBaseFieldNames() {
    return fieldNames<WheelBaseFields, TWheelBaseConfig>();
}
QStringList userEffectFieldNames() {
    return fieldNames<UserEffectFields, TUserEffectConfig>();
}
QStringList motorFieldNames() {
    return fieldNames<MotorFields, TMotorConfig>();
}
QStringList joystickFieldNames() {
    return fieldNames<JoystickFields, TJoystickConfig>();
}

// An unknown field name gives an empty text here, not a fault.
QString wheelBaseFieldRange(const QString& field) {
    return fieldRangeText<WheelBaseFields, TWheelBaseConfig>(field);
}
QString userEffectFieldRange(const QString& field) {
    return fieldRangeText<UserEffectFields, TUserEffectConfig>(field);
}
QString motorFieldRange(const QString& field) {
    return fieldRangeText<MotorFields, TMotorConfig>(field);
}
QString joystickFieldRange(const QString& field) {
    return fieldRangeText<JoystickFields, TJoystickConfig>(field);
}

// path is the record key, such as "wheelBase", and it is used only to build the full path in
// messages.
void setFieldFromText(TWheelBaseConfig& record, const QString& path, const QString& field,
                      const QString& text) {
    setFromText<WheelBaseFields>(record, path, field, text);
}
void setFieldFromText(TUserEffectConfig& record, const QString& path, const QString& field,
                      const QString& text) {
    setFromText<UserEffectFields>(record, path, field, text);
}
void setFieldFromText(TMotorConfig& record, const QString& path, const QString& field,
                      const QString& text) {
    setFromText<MotorFields>(record, path, field, text);
}
void setFieldFromText(TJoystickConfig& record, const QString& path, const QString& field,
                      const QString& text) {
    setFromText<JoystickFields>(record, path, field, text);
}

}  // namespace karvo::files
