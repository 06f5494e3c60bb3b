#pragma once

// The values each field of the four configuration records may take, written once beside the
// record layouts. The file codec, the command line and the editors read their ranges from here,
// and every record is checked against them before it is sent: nothing outside a range, and no
// float that is not finite, reaches the motor controller.
//
// The descriptions below call at(name, member, range) for every field in wire order; the name is
// the record field name (the key of the profile file format), the range is nullopt for a
// boolean. fieldRange() looks a range up by record and field name.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "Records.h"

namespace karvo {

// The allowed values of a numeric field, both ends included. A NaN lies in no range.
struct FieldRange {
    double min = 0;
    double max = 0;
    bool contains(double value) const { return value >= min && value <= max; }
    bool operator==(const FieldRange&) const = default;
};

namespace fieldranges {

// Forces, filters and gains on the device's scale of 0 to 10000 (a gain slider's 0 to 100 %
// travels as its position x 100).
inline constexpr FieldRange kScale{0, 10000};
inline constexpr FieldRange kSteeringAngle{180, 1080};
inline constexpr FieldRange kQFactor{0.05, 20};
inline constexpr FieldRange kPeakGain{-40, 40};
// The list fields hold the index of an entry of their editor list (pwmMode its wire value,
// which equals the index).
inline constexpr FieldRange kPwmMode{0, 3};
inline constexpr FieldRange kPwmFreq{0, 8};
inline constexpr FieldRange kOneOfTwo{0, 1};
inline constexpr FieldRange kPpr{1, 1000000};
inline constexpr FieldRange kPidGain{0, 1000};
inline constexpr FieldRange kSampleTimeMs{1, 1000};
inline constexpr FieldRange kAxis{INT32_MIN, INT32_MAX};

}  // namespace fieldranges

// The record names: the keys of the records in profile files and the prefixes of field paths.
inline constexpr const char* kWheelBaseRecord = "wheelBase";
inline constexpr const char* kUserEffectRecord = "userEffect";
inline constexpr const char* kMotorRecord = "motor";
inline constexpr const char* kJoystickRecord = "joystick";

struct WheelBaseFields {
    using Record = TWheelBaseConfig;
    static constexpr const char* record = kWheelBaseRecord;
    static void fields(auto& r, auto&& at) {
        using namespace fieldranges;
        at("steeringAngle", r.steeringAngle, std::optional(kSteeringAngle));
        at("stopForce", r.stopForce, std::optional(kScale));
        at("minForce", r.minForce, std::optional(kScale));
        at("overAllFilter", r.overAllFilter, std::optional(kScale));
        at("damperFilter", r.damperFilter, std::optional(kScale));
        at("inertiaFilter", r.inertiaFilter, std::optional(kScale));
        at("frictionFilter", r.frictionFilter, std::optional(kScale));
        at("qFactor", r.qFactor, std::optional(kQFactor));
        at("peakGain", r.peakGain, std::optional(kPeakGain));
        at("totalForceGain", r.totalForceGain, std::optional(kScale));
        at("constantGain", r.constantGain, std::optional(kScale));
        at("rampGain", r.rampGain, std::optional(kScale));
        at("squareGain", r.squareGain, std::optional(kScale));
        at("triangleGain", r.triangleGain, std::optional(kScale));
        at("sineGain", r.sineGain, std::optional(kScale));
        at("sawtoothUpGain", r.sawtoothUpGain, std::optional(kScale));
        at("sawtoothDownGain", r.sawtoothDownGain, std::optional(kScale));
        at("springGain", r.springGain, std::optional(kScale));
        at("damperGain", r.damperGain, std::optional(kScale));
        at("inertiaGain", r.inertiaGain, std::optional(kScale));
        at("frictionGain", r.frictionGain, std::optional(kScale));
        at("enableTelemetryFfb", r.enableTelemetryFfb, std::optional<FieldRange>());
    }
};

struct UserEffectFields {
    using Record = TUserEffectConfig;
    static constexpr const char* record = kUserEffectRecord;
    static void fields(auto& r, auto&& at) {
        using namespace fieldranges;
        at("damperForce", r.damperForce, std::optional(kScale));
        at("damperGain", r.damperGain, std::optional(kScale));
        at("frictionForce", r.frictionForce, std::optional(kScale));
        at("frictionGain", r.frictionGain, std::optional(kScale));
        at("inertiaForce", r.inertiaForce, std::optional(kScale));
        at("inertiaGain", r.inertiaGain, std::optional(kScale));
        at("springForce", r.springForce, std::optional(kScale));
        at("springGain", r.springGain, std::optional(kScale));
        at("eOffset", r.eOffset, std::optional(kScale));
        at("eGain", r.eGain, std::optional(kScale));
        at("eSaturation", r.eSaturation, std::optional(kScale));
        at("eCoefficent", r.eCoefficent, std::optional(kScale));
        at("enableDamper", r.enableDamper, std::optional<FieldRange>());
        at("enableInertia", r.enableInertia, std::optional<FieldRange>());
        at("enableFriction", r.enableFriction, std::optional<FieldRange>());
        at("enableSpring", r.enableSpring, std::optional<FieldRange>());
    }
};

struct MotorFields {
    using Record = TMotorConfig;
    static constexpr const char* record = kMotorRecord;
    static void fields(auto& r, auto&& at) {
        using namespace fieldranges;
        at("pwmMode", r.pwmMode, std::optional(kPwmMode));
        at("pwmFreq", r.pwmFreq, std::optional(kPwmFreq));
        at("absEncoder", r.absEncoder, std::optional<FieldRange>());
        at("zIndex", r.zIndex, std::optional<FieldRange>());
        at("reverseEncoder", r.reverseEncoder, std::optional<FieldRange>());
        at("PPR", r.PPR, std::optional(kPpr));
        at("pidMode", r.pidMode, std::optional(kOneOfTwo));
        at("ctrlDirection", r.ctrlDirection, std::optional(kOneOfTwo));
        at("Kp", r.Kp, std::optional(kPidGain));
        at("Ki", r.Ki, std::optional(kPidGain));
        at("Kd", r.Kd, std::optional(kPidGain));
        at("sampleTime", r.sampleTime, std::optional(kSampleTimeMs));
    }
};

struct JoystickFields {
    using Record = TJoystickConfig;
    static constexpr const char* record = kJoystickRecord;
    static void fields(auto& r, auto&& at) {
        using namespace fieldranges;
        at("xMin", r.xMin, std::optional(kAxis));
        at("xMax", r.xMax, std::optional(kAxis));
        at("yMin", r.yMin, std::optional(kAxis));
        at("yMax", r.yMax, std::optional(kAxis));
        at("zMin", r.zMin, std::optional(kAxis));
        at("zMax", r.zMax, std::optional(kAxis));
        at("rxMin", r.rxMin, std::optional(kAxis));
        at("rxMax", r.rxMax, std::optional(kAxis));
        at("ryMin", r.ryMin, std::optional(kAxis));
        at("ryMax", r.ryMax, std::optional(kAxis));
        at("rzMin", r.rzMin, std::optional(kAxis));
        at("rzMax", r.rzMax, std::optional(kAxis));
    }
};

// The range of a field by record name ("motor") and field name ("Kp"); nullopt for a boolean
// field and for a name that is not a field of that record.
std::optional<FieldRange> fieldRange(const QString& record, const QString& field);

// "0 to 10000", "0.05 to 20", "-40 to 40".
QString rangeText(FieldRange range);

// A number as a message shows it: whole numbers in decimal, floats in their shortest form,
// "NaN", "Infinity" and "-Infinity" for the values that are not finite.
QString numberText(double value);
QString numberText(float value);

// A field whose value lies outside its range: "motor.Kp: NaN is out of range (0 to 1000)".
struct RangeFault {
    QString field;  // the path, as "motor.Kp"
    QString value;  // as numberText() shows it
    FieldRange range;
    QString text() const;
};

// The first field of the record, in wire order, whose value lies outside its range; nullopt
// when every field is inside. The field path starts with the record name.
std::optional<RangeFault> firstRangeFault(const TWheelBaseConfig& record);
std::optional<RangeFault> firstRangeFault(const TUserEffectConfig& record);
std::optional<RangeFault> firstRangeFault(const TMotorConfig& record);
std::optional<RangeFault> firstRangeFault(const TJoystickConfig& record);

// Throws KarvoError with the first fault's text; returns the record when it may be sent.
const TWheelBaseConfig& requireInRange(const TWheelBaseConfig& record);
const TUserEffectConfig& requireInRange(const TUserEffectConfig& record);
const TMotorConfig& requireInRange(const TMotorConfig& record);
const TJoystickConfig& requireInRange(const TJoystickConfig& record);

}  // namespace karvo
