#pragma once

#include <QJsonObject>

#include "FieldRanges.h"
#include "Records.h"

namespace karvo {

// The streamed statistics as JSON objects keyed by their record field names (currentPos,
// totalForce, ...), from the field tables. Floats keep the shortest text that reads back as the
// same float.
QJsonObject statisticsJson(const TEncoderStats& record);
QJsonObject statisticsJson(const TPwmStats& record);
QJsonObject statisticsJson(const TCalculatedParams& record);
QJsonObject statisticsJson(const TFFBReport& record);
QJsonObject statisticsJson(const TAxesReport& record);

// The record names that go with them in the monitor's output.
inline constexpr const char* kEncoderStatsName = kEncoderStatsRecord;
inline constexpr const char* kPwmStatsName = kPwmStatsRecord;
inline constexpr const char* kCalculatedParamsName = kCalculatedParamsRecord;
inline constexpr const char* kFfbReportName = kFfbReportRecord;
inline constexpr const char* kAxesName = kAxesRecord;

}  // namespace karvo
