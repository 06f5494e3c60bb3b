/*
 * Holds each record type to its field table at compile time and gives every record an encoder and
 * a decoder built from that table's wire layout. WireLayoutOf strips each table down to wire field
 * and member, and encodeWith and decodeWith walk that. As a result, a layout change is made once
 * in FieldRanges.h. PwmModeFromIndex maps the window's PWM mode list index to a wire byte, and
 * recordSizeForType gives the byte count of an incoming record by its type.
 */
#include "Records.h"

#include <iterator>

#include "FieldRanges.h"
#include "WireField.h"

namespace karvo {

namespace {

using namespace wire;

// The wire layouts are the field tables' (FieldRanges.h); these checks hold each table to its
// record: the fields start at 0, follow one another with no gap or overlap, hold members of
// their own type and end at the record's size.
using WheelBaseConfigLayout = WireLayoutOf<WheelBaseFields>;
using UserEffectConfigLayout = WireLayoutOf<UserEffectFields>;
using MotorConfigLayout = WireLayoutOf<MotorFields>;
using JoystickConfigLayout = WireLayoutOf<JoystickFields>;
using FfbReportLayout = WireLayoutOf<FfbReportFields>;
using FirmwareVersionLayout = WireLayoutOf<FirmwareVersionFields>;
using ProfileCommandAnswerLayout = WireLayoutOf<ProfileCommandAnswerFields>;
using EncoderStatsLayout = WireLayoutOf<EncoderStatsFields>;
using PwmStatsLayout = WireLayoutOf<PwmStatsFields>;
using CalculatedParamsLayout = WireLayoutOf<CalculatedParamsFields>;
using AxesReportLayout = WireLayoutOf<AxesReportFields>;
// A table whose offsets drift from its record stops the build here. The checks also fix the sizes:
// the motor record ends with a four-byte sampleTime at 23, so TMotorConfig::kSize is 27. The user
// effect booleans sit at 24 to 27 with no gap, so each takes one byte, which makes that record 28
// bytes and the wheel base record, ending with a boolean at 46, 47 bytes.
static_assert(isPackedLayout<WheelBaseConfigLayout, TWheelBaseConfig>());
static_assert(isPackedLayout<UserEffectConfigLayout, TUserEffectConfig>());
static_assert(isPackedLayout<MotorConfigLayout, TMotorConfig>());
static_assert(isPackedLayout<JoystickConfigLayout, TJoystickConfig>());
static_assert(isPackedLayout<FfbReportLayout, TFFBReport>());
static_assert(isPackedLayout<FirmwareVersionLayout, TFirmwareVersion>());
static_assert(isPackedLayout<ProfileCommandAnswerLayout, TProfileCommandAnswer>());
static_assert(isPackedLayout<EncoderStatsLayout, TEncoderStats>());
static_assert(isPackedLayout<PwmStatsLayout, TPwmStats>());
static_assert(isPackedLayout<CalculatedParamsLayout, TCalculatedParams>());
static_assert(isPackedLayout<AxesReportLayout, TAxesReport>());

}  // namespace

// Each encoder returns exactly kSize bytes, placed at the table's offsets. These functions call no
// range check themselves; requireInRange in FieldRanges.h is the separate step for configuration
// records bound for the device.
std::array<quint8, TWheelBaseConfig::kSize> encode(const TWheelBaseConfig& record) {
    return encodeWith<WheelBaseConfigLayout>(record);
}
std::array<quint8, TUserEffectConfig::kSize> encode(const TUserEffectConfig& record) {
    return encodeWith<UserEffectConfigLayout>(record);
}
std::array<quint8, TMotorConfig::kSize> encode(const TMotorConfig& record) {
    return encodeWith<MotorConfigLayout>(record);
}
std::array<quint8, TJoystickConfig::kSize> encode(const TJoystickConfig& record) {
    return encodeWith<JoystickConfigLayout>(record);
}
std::array<quint8, TFFBReport::kSize> encode(const TFFBReport& record) {
    return encodeWith<FfbReportLayout>(record);
}
std::array<quint8, TFirmwareVersion::kSize> encode(const TFirmwareVersion& record) {
    return encodeWith<FirmwareVersionLayout>(record);
}
std::array<quint8, TProfileCommandAnswer::kSize> encode(const TProfileCommandAnswer& record) {
    return encodeWith<ProfileCommandAnswerLayout>(record);
}
std::array<quint8, TEncoderStats::kSize> encode(const TEncoderStats& record) {
    return encodeWith<EncoderStatsLayout>(record);
}
std::array<quint8, TPwmStats::kSize> encode(const TPwmStats& record) {
    return encodeWith<PwmStatsLayout>(record);
}
std::array<quint8, TCalculatedParams::kSize> encode(const TCalculatedParams& record) {
    return encodeWith<CalculatedParamsLayout>(record);
}
std::array<quint8, TAxesReport::kSize> encode(const TAxesReport& record) {
    return encodeWith<AxesReportLayout>(record);
}

// Each decoder uses the same layout as the matching encoder, so both agree on every offset and
// member type.
TWheelBaseConfig decodeWheelBaseConfig(ByteView bytes) {
    return decodeWith<WheelBaseConfigLayout, TWheelBaseConfig>(bytes);
}
TUserEffectConfig decodeUserEffectConfig(ByteView bytes) {
    return decodeWith<UserEffectConfigLayout, TUserEffectConfig>(bytes);
}
TMotorConfig decodeMotorConfig(ByteView bytes) {
    return decodeWith<MotorConfigLayout, TMotorConfig>(bytes);
}
TJoystickConfig decodeJoystickConfig(ByteView bytes) {
    return decodeWith<JoystickConfigLayout, TJoystickConfig>(bytes);
}
TFFBReport decodeFfbReport(ByteView bytes) {
    return decodeWith<FfbReportLayout, TFFBReport>(bytes);
}
TFirmwareVersion decodeFirmwareVersion(ByteView bytes) {
    return decodeWith<FirmwareVersionLayout, TFirmwareVersion>(bytes);
}
TProfileCommandAnswer decodeProfileCommandAnswer(ByteView bytes) {
    return decodeWith<ProfileCommandAnswerLayout, TProfileCommandAnswer>(bytes);
}
TEncoderStats decodeEncoderStats(ByteView bytes) {
    return decodeWith<EncoderStatsLayout, TEncoderStats>(bytes);
}
TPwmStats decodePwmStats(ByteView bytes) {
    return decodeWith<PwmStatsLayout, TPwmStats>(bytes);
}
TCalculatedParams decodeCalculatedParams(ByteView bytes) {
    return decodeWith<CalculatedParamsLayout, TCalculatedParams>(bytes);
}
// The axes layout counts its offsets from the first byte after the report ID, so the bytes passed
// in start there, and the first four are kept only as the unused member.
TAxesReport decodeAxesReport(ByteView bytes) {
    return decodeWith<AxesReportLayout, TAxesReport>(bytes);
}

// Example: index 2 goes out as 2, while index 4 or -1 goes out as 255. The bound is taken from
// kPwmModeEntries itself, so adding an entry to that list widens it.
quint8 PwmModeFromIndex(qint32 index) {
    // The PWM mode list holds exactly the wire values 0 to 3, in order. Anything else, the
    // "no selection" index -1 included, goes out as 255.
    constexpr auto kPwmModeCount = static_cast<qint32>(std::size(kPwmModeEntries));
    return index >= 0 && index < kPwmModeCount ? static_cast<quint8>(index) : quint8{255};
}

// Covers every record type that has a decoder except the axes report, which has no case here. Any
// type without a case, the telemetry configuration included, gives 0.
int recordSizeForType(quint8 recordType) {
    switch (recordType) {
        case RecordType::FirmwareVersion:
            return TFirmwareVersion::kSize;
        case RecordType::JoystickConfig:
            return TJoystickConfig::kSize;
        case RecordType::MotorConfig:
            return TMotorConfig::kSize;
        case RecordType::WheelBaseConfig:
            return TWheelBaseConfig::kSize;
        case RecordType::UserEffectConfig:
            return TUserEffectConfig::kSize;
        case RecordType::EncoderStats:
            return TEncoderStats::kSize;
        case RecordType::PwmStats:
            return TPwmStats::kSize;
        case RecordType::CalculatedParams:
            return TCalculatedParams::kSize;
        case RecordType::FfbReport:
            return TFFBReport::kSize;
        case RecordType::ProfileCommandAnswer:
            return TProfileCommandAnswer::kSize;
        default:
            return 0;  // the telemetry configuration is acknowledged but not decoded
    }
}

}  // namespace karvo
