/*
 * Looks up field ranges by record and field name, turns numbers and ranges into message text, and
 * checks whole configuration records against their field tables. Each lookup and check walks the
 * record's table from FieldRanges.h with a callback. The range check keeps only the first field
 * out of range, so a fault is always the earliest in wire order. requireInRange builds on
 * firstRangeFault and turns a fault into a KarvoError with the English text, while shownText gives
 * the translated one.
 */
#include "FieldRanges.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "KarvoError.h"

namespace karvo {

namespace {

// Walks a default-constructed record only to reach the table's infos; the member is ignored. A
// name not in the table leaves nullopt, and so does a boolean, whose info carries no range.
template <typename Fields>
std::optional<FieldRange> rangeIn(const QString& field) {
    typename Fields::Record record{};
    std::optional<FieldRange> found;
    Fields::fields(record, [&](const auto& info, const auto&) {
        if (field == QLatin1String(info.name))
            found = info.range;
    });
    return found;
}

// Floats go to the float overload so their shortest float form is shown: 0.05f prints as "0.05",
// where widening to double first would print the double's longer digits.
template <typename T>
QString memberText(T member) {
    if constexpr (std::is_same_v<T, float>)
        return numberText(member);
    else
        return numberText(static_cast<double>(member));
}

// Booleans are skipped at compile time because they have no range. Once a fault is set, every
// later field returns early, so the first one in wire order is kept. A NaN fails contains() and is
// reported. Example: a qFactor of 25 gives the field "wheelBase.qFactor", the value "25" and the
// range 0.05 to 20.
template <typename Fields, typename Record>
std::optional<RangeFault> firstFault(const Record& record) {
    std::optional<RangeFault> fault;
    Fields::fields(record, [&](const auto& info, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        if constexpr (!std::is_same_v<T, bool>) {
            const std::optional<FieldRange>& range = info.range;
            if (fault || !range || range->contains(static_cast<double>(member)))
                return;
            fault = RangeFault{
                QLatin1String(Fields::record) + QLatin1Char('.') + QLatin1String(info.name),
                memberText(member), *range};
        }
    });
    return fault;
}

// Returns the same reference so a caller can pass the checked record straight on. On a fault
// nothing is returned, and the English text travels in the exception.
template <typename Record>
const Record& require(const Record& record) {
    if (const std::optional<RangeFault> fault = firstRangeFault(record))
        throw KarvoError(fault->text());
    return record;
}

// Only called for values that are not finite, so any value that is not NaN is an infinity, and its
// sign picks the text.
QString nonFiniteText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
}

}  // namespace

// Only the four configuration records are known here; a streamed record's name, or any other name,
// gives nullopt.
std::optional<FieldRange> fieldRange(const QString& record, const QString& field) {
    if (record == QLatin1String(kWheelBaseRecord))
        return rangeIn<WheelBaseFields>(field);
    if (record == QLatin1String(kUserEffectRecord))
        return rangeIn<UserEffectFields>(field);
    if (record == QLatin1String(kMotorRecord))
        return rangeIn<MotorFields>(field);
    if (record == QLatin1String(kJoystickRecord))
        return rangeIn<JoystickFields>(field);
    return std::nullopt;
}

QString numberText(double value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // Whole numbers up to 2^53 are exact in a double and print without an exponent.
    if (std::trunc(value) == value && std::fabs(value) <= 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    // to_chars writes no terminator, so the length comes from result.ptr. Example: 0.05 prints as
    // "0.05", and 1e300, which fails the whole-number test, prints as "1e+300".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString numberText(float value) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // 2^24 is the float's limit for exact whole numbers. 16777216.0f still prints as "16777216",
    // while larger whole floats take the to_chars path.
    if (std::trunc(value) == value && std::fabs(value) <= 16777216.0f)
        return QString::number(static_cast<qint64>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString rangeText(FieldRange range) {
    return QStringLiteral("%1 to %2").arg(numberText(range.min), numberText(range.max));
}

// Uses the same translation context as shownText, so both patterns are looked up under
// "karvo::FieldRanges".
QString shownRangeText(FieldRange range) {
    return QCoreApplication::translate("karvo::FieldRanges", "%1 to %2")
        .arg(numberText(range.min), numberText(range.max));
}

// The range ends go through numberText, so the range prints as "0.05 to 20" and not with trailing
// zeros.
QString RangeFault::text() const {
    return QStringLiteral("%1: %2 is out of range (%3)").arg(field, value, rangeText(range));
}

QString RangeFault::shownText() const {
    return QCoreApplication::translate("karvo::FieldRanges", "%1: %2 is out of range (%3)")
        .arg(field, value, shownRangeText(range));
}

std::optional<RangeFault> firstRangeFault(const TWheelBaseConfig& record) {
    return firstFault<WheelBaseFields>(record);
}
std::optional<RangeFault> firstRangeFault(const TUserEffectConfig& record) {
    return firstFault<UserEffectFields>(record);
}
std::optional<RangeFault> firstRangeFault(const TMotorConfig& record) {
    return firstFault<MotorFields>(record);
}
std::optional<RangeFault> firstRangeFault(const TJoystickConfig& record) {
    return firstFault<JoystickFields>(record);
}

const TWheelBaseConfig& requireInRange(const TWheelBaseConfig& record) {
    return require(record);
}
const TUserEffectConfig& requireInRange(const TUserEffectConfig& record) {
    return require(record);
}
const TMotorConfig& requireInRange(const TMotorConfig& record) {
    return require(record);
}
const TJoystickConfig& requireInRange(const TJoystickConfig& record) {
    return require(record);
}

}  // namespace karvo
