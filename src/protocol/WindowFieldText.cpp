/*
 * Turns configuration and statistics records into the texts the window shows, and turns the
 * window's texts back into wire values. Each field table's fields() walks a record with a visitor
 * that receives a field's info (name, editor, range, unit, list entries) and its member.
 * shownFields formats each member through shownText, while factsIn runs the same walk on a default
 * record only to pick out one named field. The public lookups all go through facts(), which knows
 * only the four configuration records. Input errors are thrown as KarvoError texts prefixed with
 * record.field.
 */
#include "WindowFieldText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <type_traits>

#include "EditorConversions.h"
#include "FieldRanges.h"
#include "KarvoError.h"

namespace karvo {

namespace {

// A unit that is a word stands apart from its number ("1 ms"); a sign sticks to it ("30%").
QString withUnit(const QString& number, const char* unit) {
    // Only the unit's first character decides. Example: ("1", "ms") gives "1 ms", ("30", "%")
    // gives "30%", and an empty unit leaves the number as it is.
    const QString text = QString::fromUtf8(unit);
    if (text.isEmpty())
        return number;
    return text.front().isLetter() ? number + QLatin1Char(' ') + text : number + text;
}

// Example: index 5 in a three-entry list gives "5 (not in the list)". A negative index takes the
// same path.
QString entryText(std::span<const char* const> entries, qint64 index) {
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size())
        return QString::fromUtf8(entries[static_cast<std::size_t>(index)]);
    return QString::number(index) + QStringLiteral(" (not in the list)");
}

template <typename Info, typename T>
QString shownText([[maybe_unused]] const Info& info, [[maybe_unused]] const T& value,
                  [[maybe_unused]] const QLocale& locale) {
    // The branch is chosen at compile time by the member's type: bool, float, any other arithmetic
    // type, and any other type, which gives an empty text.
    if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_same_v<T, float>) {
        switch (info.editor) {
            case Editor::NumberText:
                // Number-text editors show four decimals and no unit. Every other float editor
                // shows two decimals followed by the unit.
                return formatFourDecimals(value, locale);
            default:
                return withUnit(formatTwoDecimals(value, locale), info.unit);
        }
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Integer members of every width and sign are widened to qint64 so one switch serves them
        // all.
        const auto number = static_cast<qint64>(value);
        switch (info.editor) {
            case Editor::PlainSlider:
                // A plain slider shows the wire value clamped into the table's range, so a value
                // outside it shows as the nearest end. This relies on slider fields having a
                // range.
                return withUnit(
                    QString::number(clampToRange(number, static_cast<int>(info.range->min),
                                                 static_cast<int>(info.range->max))),
                    info.unit);
            case Editor::GainSlider:
                // A gain is converted to percent by gainFromWire and clamped to 0 through range
                // max divided by kGainScale. With the header's example, a wire value of 3000 shows
                // as "30%".
                return withUnit(
                    QString::number(clampToRange(gainFromWire(static_cast<quint16>(value)), 0,
                                                 static_cast<int>(info.range->max) / kGainScale)),
                    info.unit);
            case Editor::List:
                return entryText(info.entries, number);
            // A label with list entries shows the entry text, or an empty text for an index
            // outside the list. A label without entries shows the number with its unit.
            case Editor::Label:
                // A list index outside the list leaves the label empty.
                if (!info.entries.empty())
                    return number >= 0 && static_cast<std::size_t>(number) < info.entries.size()
                               ? entryText(info.entries, number)
                               : QString();
                return withUnit(QString::number(number), info.unit);
            default:
                return withUnit(QString::number(number), info.unit);
        }
    } else {
        return QString();  // the uninterpreted bytes
    }
}

template <typename Fields>
QList<ShownField> shownFields(const typename Fields::Record& record, const QLocale& locale) {
    QList<ShownField> fields;
    // Fields with the Unused editor are skipped, so the list holds only what the window shows, in
    // the table's order.
    Fields::fields(record, [&](const auto& info, const auto& member) {
        if (info.editor != Editor::Unused)
            fields.append({QLatin1String(info.name), shownText(info, member, locale)});
    });
    return fields;
}

// The facts of one configuration field that do not depend on its C++ type.
struct FieldFacts {
    Editor editor = Editor::Label;
    std::optional<FieldRange> range;
    QString unit;
    std::span<const char* const> entries;
    bool isBool = false;
};

template <typename Fields>
std::optional<FieldFacts> factsIn(const QString& field) {
    // The default record exists only to drive the walk. Its values are never read; only the
    // matching member's type is inspected, to set isBool.
    typename Fields::Record record{};
    std::optional<FieldFacts> found;
    Fields::fields(record, [&](const auto& info, const auto& member) {
        if (field != QLatin1String(info.name))
            return;
        // Every field whose name matches overwrites found, so with a repeated name the last one
        // wins.
        found = FieldFacts{info.editor, info.range, QString::fromUtf8(info.unit), info.entries,
                           std::is_same_v<std::remove_cvref_t<decltype(member)>, bool>};
    });
    return found;
}

// Only the four configuration record names are known. Any other record name, statistics records
// included, gives nullopt, and so does an unknown field.
std::optional<FieldFacts> facts(const QString& record, const QString& field) {
    if (record == QLatin1String(kWheelBaseRecord))
        return factsIn<WheelBaseFields>(field);
    if (record == QLatin1String(kUserEffectRecord))
        return factsIn<UserEffectFields>(field);
    if (record == QLatin1String(kMotorRecord))
        return factsIn<MotorFields>(field);
    if (record == QLatin1String(kJoystickRecord))
        return factsIn<JoystickFields>(field);
    return std::nullopt;
}

template <typename Fields>
void appendPaths(QStringList& paths) {
    typename Fields::Record record{};
    Fields::fields(record, [&](const auto& info, const auto&) {
        // Unlike shownFields, this lists every field of the table, Unused ones included, as
        // "record.field".
        paths.append(QLatin1String(Fields::record) + QLatin1Char('.') + QLatin1String(info.name));
    });
}

// `problem` in English; `shownProblem` the same in the user's language where it is translated.
[[noreturn]] void refuse(const QString& record, const QString& field, const QString& problem,
                         const QString& shownProblem = {}) {
    // The first KarvoError text is the translated problem when one is given, otherwise the English
    // one. The second is always English. Both are prefixed with record.field.
    const QString path = record + u'.' + field;
    throw KarvoError(
        QStringLiteral("%1: %2").arg(path, shownProblem.isEmpty() ? problem : shownProblem),
        QStringLiteral("%1: %2").arg(path, problem));
}

// A gain given in percent, as the window's slider holds it.
QString gainWireText(const QString& record, const QString& field, const QString& text,
                     const FieldFacts& facts) {
    // The integer division relies on a gain field always having a range.
    const int maxPercent = static_cast<int>(facts.range->max) / kGainScale;
    // Accepts an optional sign, digits, an optional fraction and a percent sign, with spaces
    // allowed around both. " +30.0 %" matches; ".5%" and a bare "30" do not.
    static const QRegularExpression percent(
        QStringLiteral("^\\s*([+-]?[0-9]+(?:\\.[0-9]*)?)\\s*%\\s*$"));
    const QRegularExpressionMatch match = percent.match(text);
    if (!match.hasMatch()) {
        bool isNumber = false;
        const double bare = text.trimmed().toDouble(&isNumber);
        // A finite bare number is refused with both readings. "30" is at most maxPercent, so it is
        // offered as 30% or as wire value 30 times kGainScale. A number above maxPercent is
        // offered as that wire value or as that value divided by kGainScale percent.
        if (isNumber && std::isfinite(bare)) {
            // Show both readings of the number the user may have meant.
            const bool looksLikePercent = std::fabs(bare) <= maxPercent;
            const double percentValue = looksLikePercent ? bare : bare / kGainScale;
            const double wireValue = looksLikePercent ? bare * kGainScale : bare;
            refuse(record, field,
                   QStringLiteral("a bare number is ambiguous here: give the window's percent, as "
                                  "%1.%2=%3%, or the wire value with --raw, as --raw %1.%2=%4")
                       .arg(record, field, numberText(percentValue), numberText(wireValue)));
        }
        // Text that is no number, or an infinite or NaN number, gets the general message with
        // fixed example values.
        refuse(record, field,
               QStringLiteral("'%1' is no percent: give the window's percent, as %2.%3=30%, or "
                              "the wire value with --raw, as --raw %2.%3=3000")
                   .arg(text, record, field));
    }
    const double value = match.captured(1).toDouble();
    // "30.0%" passes because its truncation equals it, while "30.5%" is refused.
    if (std::trunc(value) != value)
        refuse(record, field,
               QStringLiteral("%1% is not a whole percent (the window's gains go in steps of 1%; "
                              "--raw takes any wire value)")
                   .arg(match.captured(1)));
    // Only the range message has a translated form. The other refusals are English in both texts.
    if (value < 0 || value > maxPercent)
        refuse(
            record, field,
            QStringLiteral("%1% is out of range (0% to %2%)")
                .arg(match.captured(1))
                .arg(maxPercent),
            QCoreApplication::translate("karvo::WindowFieldText", "%1% is out of range (0% to %2%)")
                .arg(match.captured(1))
                .arg(maxPercent));
    // The cast is exact because the value was checked to be a whole number. Example: "30%" gives
    // the decimal text of 30 times kGainScale.
    return QString::number(static_cast<qint64>(value) * kGainScale);
}

}  // namespace

QList<ShownField> windowFields(const TWheelBaseConfig& record, const QLocale& locale) {
    return shownFields<WheelBaseFields>(record, locale);
}
QList<ShownField> windowFields(const TUserEffectConfig& record, const QLocale& locale) {
    return shownFields<UserEffectFields>(record, locale);
}
QList<ShownField> windowFields(const TMotorConfig& record, const QLocale& locale) {
    return shownFields<MotorFields>(record, locale);
}
QList<ShownField> windowFields(const TJoystickConfig& record, const QLocale& locale) {
    return shownFields<JoystickFields>(record, locale);
}
QList<ShownField> windowFields(const TEncoderStats& record, const QLocale& locale) {
    return shownFields<EncoderStatsFields>(record, locale);
}
QList<ShownField> windowFields(const TPwmStats& record, const QLocale& locale) {
    return shownFields<PwmStatsFields>(record, locale);
}
QList<ShownField> windowFields(const TCalculatedParams& record, const QLocale& locale) {
    return shownFields<CalculatedParamsFields>(record, locale);
}
QList<ShownField> windowFields(const TFFBReport& record, const QLocale& locale) {
    return shownFields<FfbReportFields>(record, locale);
}
QList<ShownField> windowFields(const TAxesReport& record, const QLocale& locale) {
    return shownFields<AxesReportFields>(record, locale);
}

// Only gain-slider fields answer true. Unknown names and statistics fields give false because
// facts() does not find them.
bool windowNumberDiffers(const QString& record, const QString& field) {
    const std::optional<FieldFacts> found = facts(record, field);
    return found && found->editor == Editor::GainSlider;
}

QString wireTextFromWindow(const QString& record, const QString& field, const QString& text) {
    const std::optional<FieldFacts> found = facts(record, field);
    // An unknown record or field passes through unchanged, so the codec is the one that rejects
    // it.
    if (!found)
        return text;  // the codec names the unknown field
    if (found->editor == Editor::GainSlider)
        return gainWireText(record, field, text, *found);
    // For a field with a unit, the text is trimmed and a trailing unit is removed, matched
    // case-sensitively. Example: "1 ms" loses "ms" and then its space, giving "1". The number
    // itself is not checked here, and such fields never reach the list match.
    if (!found->unit.isEmpty()) {
        QString number = text.trimmed();
        if (number.endsWith(found->unit))
            number = number.chopped(found->unit.size()).trimmed();
        return number;
    }
    // List entries are matched ignoring case and surrounding spaces, giving the entry's index as
    // text. Text that matches no entry comes back as it is.
    for (std::size_t i = 0; i < found->entries.size(); ++i) {
        if (text.trimmed().compare(QString::fromUtf8(found->entries[i]), Qt::CaseInsensitive) == 0)
            return QString::number(i);
    }
    return text;
}

// Checked in this order: booleans, list entries, then a numeric range, which for gains is divided
// by kGainScale into percent. A field with none of these gives an empty text.
QString windowRangeText(const QString& record, const QString& field) {
    const std::optional<FieldFacts> found = facts(record, field);
    if (!found)
        return QString();
    if (found->isBool)
        return QStringLiteral("true or false");
    if (!found->entries.empty()) {
        QStringList entries;
        for (const char* entry : found->entries)
            entries.append(QStringLiteral("\"%1\"").arg(QString::fromUtf8(entry)));
        return entries.join(QStringLiteral(", "));
    }
    if (!found->range)
        return QString();
    FieldRange range = *found->range;
    if (found->editor == Editor::GainSlider)
        range = FieldRange{range.min / kGainScale, range.max / kGainScale};
    const QByteArray unit = found->unit.toUtf8();
    return QStringLiteral("%1 to %2")
        .arg(withUnit(numberText(range.min), unit.constData()),
             withUnit(numberText(range.max), unit.constData()));
}

std::optional<WindowRange> windowSliderRange(const QString& record, const QString& field) {
    const std::optional<FieldFacts> found = facts(record, field);
    if (!found || !found->range)
        return std::nullopt;
    const int scale = found->editor == Editor::GainSlider ? kGainScale : 1;
    // Both ends use integer division, so a gain range end that is not a multiple of kGainScale is
    // rounded toward zero.
    return WindowRange{static_cast<int>(found->range->min) / scale,
                       static_cast<int>(found->range->max) / scale};
}

QString windowUnit(const QString& record, const QString& field) {
    const std::optional<FieldFacts> found = facts(record, field);
    if (!found)
        return QString();
    const QByteArray unit = found->unit.toUtf8();
    // An empty number with withUnit yields " ms" for a word unit and "%" for a sign, matching what
    // the window appends.
    return withUnit(QString(), unit.constData());
}

QStringList configurationFieldPaths() {
    QStringList paths;
    // Paths come in the order wheel base, user effect, motor, joystick.
    appendPaths<WheelBaseFields>(paths);
    appendPaths<UserEffectFields>(paths);
    appendPaths<MotorFields>(paths);
    appendPaths<JoystickFields>(paths);
    return paths;
}

}  // namespace karvo
