#include "StatisticsJson.h"

#include <cmath>
#include <type_traits>

#include "FieldRanges.h"
#include "RecordJson.h"

namespace karvo {

namespace {

// A float as the double with the same shortest decimal text (0.3f gives 0.3, not
// 0.30000001192092896). JSON has no NaN or infinity: those become null.
QJsonValue floatValue(float value) {
    if (!std::isfinite(value))
        return QJsonValue(QJsonValue::Null);
    return files::shortestFloatText(value).toDouble();
}

}  // namespace

namespace {

template <typename T>
QJsonValue jsonValue(const T& value) {
    if constexpr (std::is_same_v<T, float>)
        return floatValue(value);
    else
        return static_cast<qint64>(value);
}

// Every interpreted field under its table name, with its wire value.
template <typename Fields>
QJsonObject jsonWith(const typename Fields::Record& record) {
    QJsonObject object;
    Fields::fields(record, [&object]([[maybe_unused]] const auto& info, const auto& member) {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(member)>>) {
            if (info.editor != Editor::Unused)
                object.insert(QLatin1String(info.name), jsonValue(member));
        }
    });
    return object;
}

}  // namespace

QJsonObject statisticsJson(const TEncoderStats& record) {
    return jsonWith<EncoderStatsFields>(record);
}

QJsonObject statisticsJson(const TPwmStats& record) {
    return jsonWith<PwmStatsFields>(record);
}

QJsonObject statisticsJson(const TCalculatedParams& record) {
    return jsonWith<CalculatedParamsFields>(record);
}

QJsonObject statisticsJson(const TFFBReport& record) {
    return jsonWith<FfbReportFields>(record);
}

QJsonObject statisticsJson(const TAxesReport& record) {
    return jsonWith<AxesReportFields>(record);
}

}  // namespace karvo
