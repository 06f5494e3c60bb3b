#include "BaseEditorRoundTrip.h"

#include <type_traits>

#include "EditorConversions.h"
#include "FieldRanges.h"

namespace karvo {

namespace {

// One field through the editor that the field table names for it: a plain slider clamps into
// its range, a gain slider keeps whole percent of its range, a number text edit keeps the four
// decimals of its text, a check box keeps the flag.
template <typename Info, typename T>
T throughEditor([[maybe_unused]] const Info& info, T value,
                [[maybe_unused]] const QLocale& locale) {
    if constexpr (std::is_same_v<T, float>) {
        return parseLocaleFloat(formatFourDecimals(value, locale), locale);
    } else if constexpr (std::is_same_v<T, quint16>) {
        const int minimum = static_cast<int>(info.range->min);
        const int maximum = static_cast<int>(info.range->max);
        if (info.editor == Editor::GainSlider)
            return gainToWire(
                clampToRange(gainFromWire(value), minimum / kGainScale, maximum / kGainScale));
        return static_cast<quint16>(clampToRange(value, minimum, maximum));
    } else {
        return value;
    }
}

template <typename Fields>
typename Fields::Record throughEditors(const typename Fields::Record& record,
                                       const QLocale& locale) {
    typename Fields::Record shown = record;
    Fields::fields(shown, [&locale](const auto& info, auto& member) {
        member = throughEditor(info, member, locale);
    });
    // The page's "Apply" refuses a number text outside its field's range; so does this.
    return requireInRange(shown);
}

}  // namespace

TWheelBaseConfig wheelBaseThroughEditors(const TWheelBaseConfig& record, const QLocale& locale) {
    return throughEditors<WheelBaseFields>(record, locale);
}

TUserEffectConfig userEffectThroughEditors(const TUserEffectConfig& record) {
    return throughEditors<UserEffectFields>(record, QLocale::c());
}

}  // namespace karvo
