#include "RecordJson.h"

#include <QJsonValue>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace karvo::files {

FieldFaultError::FieldFaultError(FieldFault fault)
    : fault_(std::move(fault)), utf8_(fault_.text().toUtf8()) {}

namespace {

// The allowed values of an integer field; absent for booleans and floats.
struct Range {
    qint64 min;
    qint64 max;
};

template <typename T>
constexpr Range typeRange() {
    return Range{std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

// Forces, filters and gains on the device's scale of 0 to 10000.
constexpr Range kScale{0, 10000};

// Each description calls at(name, member, range) for every field in wire order. A range of
// nullopt means the whole range of the field's type.
struct WheelBaseFields {
    static void fields(auto& r, auto&& at) {
        at("steeringAngle", r.steeringAngle, Range{180, 1080});
        at("stopForce", r.stopForce, kScale);
        at("minForce", r.minForce, kScale);
        at("overAllFilter", r.overAllFilter, kScale);
        at("damperFilter", r.damperFilter, kScale);
        at("inertiaFilter", r.inertiaFilter, kScale);
        at("frictionFilter", r.frictionFilter, kScale);
        at("qFactor", r.qFactor, std::nullopt);
        at("peakGain", r.peakGain, std::nullopt);
        at("totalForceGain", r.totalForceGain, kScale);
        at("constantGain", r.constantGain, kScale);
        at("rampGain", r.rampGain, kScale);
        at("squareGain", r.squareGain, kScale);
        at("triangleGain", r.triangleGain, kScale);
        at("sineGain", r.sineGain, kScale);
        at("sawtoothUpGain", r.sawtoothUpGain, kScale);
        at("sawtoothDownGain", r.sawtoothDownGain, kScale);
        at("springGain", r.springGain, kScale);
        at("damperGain", r.damperGain, kScale);
        at("inertiaGain", r.inertiaGain, kScale);
        at("frictionGain", r.frictionGain, kScale);
        at("enableTelemetryFfb", r.enableTelemetryFfb, std::nullopt);
    }
};

struct UserEffectFields {
    static void fields(auto& r, auto&& at) {
        at("damperForce", r.damperForce, kScale);
        at("damperGain", r.damperGain, kScale);
        at("frictionForce", r.frictionForce, kScale);
        at("frictionGain", r.frictionGain, kScale);
        at("inertiaForce", r.inertiaForce, kScale);
        at("inertiaGain", r.inertiaGain, kScale);
        at("springForce", r.springForce, kScale);
        at("springGain", r.springGain, kScale);
        at("eOffset", r.eOffset, kScale);
        at("eGain", r.eGain, kScale);
        at("eSaturation", r.eSaturation, kScale);
        at("eCoefficent", r.eCoefficent, kScale);
        at("enableDamper", r.enableDamper, std::nullopt);
        at("enableInertia", r.enableInertia, std::nullopt);
        at("enableFriction", r.enableFriction, std::nullopt);
        at("enableSpring", r.enableSpring, std::nullopt);
    }
};

// The list fields hold the index of an entry of their editor list (pwmMode its wire value,
// which equals the index).
struct MotorFields {
    static void fields(auto& r, auto&& at) {
        at("pwmMode", r.pwmMode, Range{0, 3});
        at("pwmFreq", r.pwmFreq, Range{0, 8});
        at("absEncoder", r.absEncoder, std::nullopt);
        at("zIndex", r.zIndex, std::nullopt);
        at("reverseEncoder", r.reverseEncoder, std::nullopt);
        at("PPR", r.PPR, std::nullopt);
        at("pidMode", r.pidMode, Range{0, 1});
        at("ctrlDirection", r.ctrlDirection, Range{0, 1});
        at("Kp", r.Kp, std::nullopt);
        at("Ki", r.Ki, std::nullopt);
        at("Kd", r.Kd, std::nullopt);
        at("sampleTime", r.sampleTime, std::nullopt);
    }
};

struct JoystickFields {
    static void fields(auto& r, auto&& at) {
        at("xMin", r.xMin, std::nullopt);
        at("xMax", r.xMax, std::nullopt);
        at("yMin", r.yMin, std::nullopt);
        at("yMax", r.yMax, std::nullopt);
        at("zMin", r.zMin, std::nullopt);
        at("zMax", r.zMax, std::nullopt);
        at("rxMin", r.rxMin, std::nullopt);
        at("rxMax", r.rxMax, std::nullopt);
        at("ryMin", r.ryMin, std::nullopt);
        at("ryMax", r.ryMax, std::nullopt);
        at("rzMin", r.rzMin, std::nullopt);
        at("rzMax", r.rzMax, std::nullopt);
    }
};

template <typename T>
Range rangeOf(std::optional<Range> stated) {
    return stated ? *stated : typeRange<T>();
}

QString rangeText(Range range) {
    return QStringLiteral("%1 to %2").arg(range.min).arg(range.max);
}

QString joinPath(const QString& path, const char* name) {
    return path.isEmpty() ? QString::fromLatin1(name)
                          : path + QLatin1Char('.') + QLatin1String(name);
}

[[noreturn]] void fail(const QString& path, const QString& problem) {
    throw FieldFaultError(FieldFault{path, problem});
}

// A short picture of a JSON value for a message: the value itself for scalars, its kind else.
QString describe(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            const double number = value.toDouble();
            if (const auto whole = value.toInteger(); static_cast<double>(whole) == number)
                return QString::number(whole);
            return QString::number(number, 'g', QLocale::FloatingPointShortest);
        }
        case QJsonValue::String: {
            QString text = value.toString();
            if (text.size() > 40)
                text = text.left(40) + QStringLiteral("...");
            return QStringLiteral("the text \"%1\"").arg(text);
        }
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    return QStringLiteral("nothing");
}

// The float texts that stand for the values JSON numbers cannot carry.
std::optional<float> nonFiniteFromText(const QString& text) {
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
        if (!std::isfinite(rounded))
            fail(path, QStringLiteral("%1 is beyond the range of a 32-bit float").arg(shown));
        return rounded;
    }
    return static_cast<float>(number);
}

template <typename T>
void readField(const QJsonValue& value, const QString& path, T& member,
               std::optional<Range> stated) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool())
            fail(path, QStringLiteral("expected true or false, found %1").arg(describe(value)));
        member = value.toBool();
    } else if constexpr (std::is_same_v<T, float>) {
        if (value.isString()) {
            if (const auto special = nonFiniteFromText(value.toString())) {
                member = *special;
                return;
            }
        }
        if (!value.isDouble())
            fail(path, QStringLiteral("expected a number, found %1").arg(describe(value)));
        member = checkedFloat(value.toDouble(), path, describe(value));
    } else {
        if (!value.isDouble())
            fail(path, QStringLiteral("expected a whole number, found %1").arg(describe(value)));
        const double number = value.toDouble();
        const Range range = rangeOf<T>(stated);
        if (std::trunc(number) != number)
            fail(path, QStringLiteral("expected a whole number, found %1").arg(describe(value)));
        if (number < static_cast<double>(range.min) || number > static_cast<double>(range.max))
            fail(path,
                 QStringLiteral("%1 is out of range (%2)").arg(describe(value), rangeText(range)));
        member = static_cast<T>(static_cast<qint64>(number));
    }
}

template <typename T>
QJsonValue writeField(const T& member) {
    if constexpr (std::is_same_v<T, bool>) {
        return QJsonValue(member);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(member))
            return QJsonValue(shortestFloatText(member));
        // The double nearest the float's shortest text: the JSON writer prints that text back.
        return QJsonValue(shortestFloatText(member).toDouble());
    } else {
        return QJsonValue(static_cast<qint64>(member));
    }
}

template <typename Fields, typename Record>
QJsonObject toJson(const Record& record) {
    QJsonObject object;
    Fields::fields(record, [&object](const char* name, const auto& member, std::optional<Range>) {
        object.insert(QLatin1String(name), writeField(member));
    });
    return object;
}

template <typename Fields, typename Record>
Record fromJson(const QJsonObject& object, const QString& path) {
    Record record;
    QStringList known;
    Fields::fields(record, [&](const char* name, auto& member, std::optional<Range> range) {
        const QString key = QLatin1String(name);
        known.append(key);
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            fail(joinPath(path, name), QStringLiteral("missing field"));
        readField(value, joinPath(path, name), member, range);
    });
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            fail(path + QLatin1Char('.') + it.key(), QStringLiteral("unknown field"));
    }
    return record;
}

template <typename Fields, typename Record>
QStringList fieldNames() {
    Record record;
    QStringList names;
    Fields::fields(record, [&names](const char* name, const auto&, std::optional<Range>) {
        names.append(QLatin1String(name));
    });
    return names;
}

template <typename Fields, typename Record>
QString fieldRange(const QString& field) {
    Record record;
    QString text;
    Fields::fields(record, [&](const char* name, const auto& member, std::optional<Range> range) {
        using T = std::remove_cvref_t<decltype(member)>;
        if (field != QLatin1String(name))
            return;
        if constexpr (std::is_same_v<T, bool>)
            text = QStringLiteral("true or false");
        else if constexpr (std::is_same_v<T, float>)
            text = QStringLiteral("a 32-bit float");
        else
            text = rangeText(rangeOf<T>(range));
    });
    return text;
}

// The text of one field parsed as the JSON value it would be in a file, so that the same checks
// and messages apply: true/false, a whole number, a decimal number or a non-finite float name.
QJsonValue valueFromText(const QString& text) {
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
    if (isNumber && std::isfinite(number))
        return QJsonValue(number);
    return QJsonValue(text);
}

template <typename Fields, typename Record>
void setFromText(Record& record, const QString& path, const QString& field, const QString& text) {
    Record changed = record;
    bool found = false;
    const QJsonValue value = valueFromText(text);
    Fields::fields(changed, [&](const char* name, auto& member, std::optional<Range> range) {
        if (field != QLatin1String(name))
            return;
        found = true;
        readField(value, joinPath(path, name), member, range);
    });
    if (!found)
        fail(path + QLatin1Char('.') + field, QStringLiteral("unknown field"));
    record = changed;
}

}  // namespace

QString shortestFloatText(float value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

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

QString wheelBaseFieldRange(const QString& field) {
    return fieldRange<WheelBaseFields, TWheelBaseConfig>(field);
}
QString userEffectFieldRange(const QString& field) {
    return fieldRange<UserEffectFields, TUserEffectConfig>(field);
}
QString motorFieldRange(const QString& field) {
    return fieldRange<MotorFields, TMotorConfig>(field);
}
QString joystickFieldRange(const QString& field) {
    return fieldRange<JoystickFields, TJoystickConfig>(field);
}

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
