#pragma once

// One table per record: for every field in wire order its wire type and offset, its name (the
// key of the profile file format and of the JSON dumps), the editor that shows it in the window
// with that editor's scale and unit, and the values it may take. The encoders and decoders, the
// file codec, the dumps, the command line, the telemetry series and the editors all read it, and
// every configuration record is checked against its ranges before it is sent: nothing outside a
// range, and no float that is not finite, reaches the motor controller.
//
// A table is a type with `static constexpr void fields(auto& record, auto&& at)` that calls
// at(info, member) for every field, in wire order; info is a FieldInfo (name, wire field, range,
// editor). fieldRange() looks a range up by record and field name.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

#include "Records.h"
#include "WireField.h"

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
// The list fields take the indexes of their list's entries (the table derives their range).
inline constexpr FieldRange kPpr{1, 1000000};
inline constexpr FieldRange kPidGain{0, 1000};
inline constexpr FieldRange kSampleTimeMs{1, 1000};
inline constexpr FieldRange kAxis{INT32_MIN, INT32_MAX};

}  // namespace fieldranges

// How the window shows a field, and so what its number in the window means.
enum class Editor : quint8 {
    PlainSlider,  // a slider whose position is the wire value
    GainSlider,   // a slider of 0 to 100 %: the wire value / kGainScale, remainder dropped
    NumberText,   // a text edit holding the float with four decimals
    SpinEdit,     // a decimal spin edit: whole numbers, or a float shown with two decimals
    Check,        // a check box, or a group box's check
    List,         // a drop-down list: the wire value is the index of the selected entry
    Label,        // a label of the live statistics: decimal, two decimals for a float, or the
                  // text of a list entry when the field has entries
    Unused,       // bytes the tool does not interpret
};

// A gain slider's position travels as position x kGainScale.
inline constexpr int kGainScale = 100;

// One field of a record. The unit is what the window writes after the number ("%" for a gain,
// "°" for the steering angle, "ms" for the sample time); entries are a list's texts in order.
template <typename Wire>
struct FieldInfo {
    const char* name;
    Wire wire;
    std::optional<FieldRange> range;  // nullopt: a boolean, or a field that is not sent
    Editor editor;
    const char* unit = "";
    std::span<const char* const> entries{};
};

// The entries of the editor lists, in list order; the wire value is the index (the PWM mode's
// through PwmModeFromIndex, which maps each index to itself).
inline constexpr const char* kPwmModeEntries[] = {"None", "PWM +/- (H-Bridge)", "PWM & Dir",
                                                  "PWM 0..50..100"};
inline constexpr const char* kPwmFreqEntries[] = {"16.8 kHz", "8.4 kHz",  "5.6 kHz",
                                                  "4.2 kHz",  "3.36 kHz", "2.1 kHz",
                                                  "1.0 kHz",  "500 Hz",   "250 Hz"};
inline constexpr const char* kPidModeEntries[] = {"Automatic", "Manual"};
inline constexpr const char* kCtrlDirectionEntries[] = {"Direct", "Reverse"};

namespace fieldspec {

using namespace fieldranges;

template <typename W>
constexpr FieldInfo<W> slider(const char* name, W wire, FieldRange range, const char* unit = "") {
    return {name, wire, range, Editor::PlainSlider, unit};
}
constexpr FieldInfo<wire::U16> gain(const char* name, wire::U16 wire) {
    return {name, wire, kScale, Editor::GainSlider, "%"};
}
constexpr FieldInfo<wire::F32> text(const char* name, wire::F32 wire, FieldRange range) {
    return {name, wire, range, Editor::NumberText};
}
template <typename W>
constexpr FieldInfo<W> spin(const char* name, W wire, FieldRange range, const char* unit = "") {
    return {name, wire, range, Editor::SpinEdit, unit};
}
constexpr FieldInfo<wire::Bool> check(const char* name, wire::Bool wire) {
    return {name, wire, std::nullopt, Editor::Check};
}
constexpr FieldInfo<wire::U8> list(const char* name, wire::U8 wire,
                                   std::span<const char* const> entries) {
    return {name,         wire, FieldRange{0, static_cast<double>(entries.size()) - 1},
            Editor::List, "",   entries};
}
template <typename W>
constexpr FieldInfo<W> label(const char* name, W wire, std::span<const char* const> entries = {}) {
    return {name, wire, std::nullopt, Editor::Label, "", entries};
}
template <typename W>
constexpr FieldInfo<W> unused(const char* name, W wire) {
    return {name, wire, std::nullopt, Editor::Unused};
}

}  // namespace fieldspec

// The record names: the keys of the records in profile files and the prefixes of field paths.
inline constexpr const char* kWheelBaseRecord = "wheelBase";
inline constexpr const char* kUserEffectRecord = "userEffect";
inline constexpr const char* kMotorRecord = "motor";
inline constexpr const char* kJoystickRecord = "joystick";
// The names of the streamed records in the command line's output.
inline constexpr const char* kEncoderStatsRecord = "encoderStats";
inline constexpr const char* kPwmStatsRecord = "pwmStats";
inline constexpr const char* kCalculatedParamsRecord = "calculatedParams";
inline constexpr const char* kFfbReportRecord = "ffbReport";
inline constexpr const char* kAxesRecord = "axes";

struct WheelBaseFields {
    using Record = TWheelBaseConfig;
    static constexpr const char* record = kWheelBaseRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(slider("steeringAngle", U16{0}, kSteeringAngle, "\u00B0"), r.steeringAngle);
        at(slider("stopForce", U16{2}, kScale), r.stopForce);
        at(slider("minForce", U16{4}, kScale), r.minForce);
        at(slider("overAllFilter", U16{6}, kScale), r.overAllFilter);
        at(slider("damperFilter", U16{8}, kScale), r.damperFilter);
        at(slider("inertiaFilter", U16{10}, kScale), r.inertiaFilter);
        at(slider("frictionFilter", U16{12}, kScale), r.frictionFilter);
        at(text("qFactor", F32{14}, kQFactor), r.qFactor);
        at(text("peakGain", F32{18}, kPeakGain), r.peakGain);
        at(gain("totalForceGain", U16{22}), r.totalForceGain);
        at(gain("constantGain", U16{24}), r.constantGain);
        at(gain("rampGain", U16{26}), r.rampGain);
        at(gain("squareGain", U16{28}), r.squareGain);
        at(gain("triangleGain", U16{30}), r.triangleGain);
        at(gain("sineGain", U16{32}), r.sineGain);
        at(gain("sawtoothUpGain", U16{34}), r.sawtoothUpGain);
        at(gain("sawtoothDownGain", U16{36}), r.sawtoothDownGain);
        at(gain("springGain", U16{38}), r.springGain);
        at(gain("damperGain", U16{40}), r.damperGain);
        at(gain("inertiaGain", U16{42}), r.inertiaGain);
        at(gain("frictionGain", U16{44}), r.frictionGain);
        at(check("enableTelemetryFfb", Bool{46}), r.enableTelemetryFfb);
    }
};

// The enable flags run damper, inertia, friction, spring: not the order of the force pairs.
struct UserEffectFields {
    using Record = TUserEffectConfig;
    static constexpr const char* record = kUserEffectRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(slider("damperForce", U16{0}, kScale), r.damperForce);
        at(gain("damperGain", U16{2}), r.damperGain);
        at(slider("frictionForce", U16{4}, kScale), r.frictionForce);
        at(gain("frictionGain", U16{6}), r.frictionGain);
        at(slider("inertiaForce", U16{8}, kScale), r.inertiaForce);
        at(gain("inertiaGain", U16{10}), r.inertiaGain);
        at(slider("springForce", U16{12}, kScale), r.springForce);
        at(gain("springGain", U16{14}), r.springGain);
        at(slider("eOffset", U16{16}, kScale), r.eOffset);
        at(slider("eGain", U16{18}, kScale), r.eGain);
        at(slider("eSaturation", U16{20}, kScale), r.eSaturation);
        at(slider("eCoefficent", U16{22}, kScale), r.eCoefficent);
        at(check("enableDamper", Bool{24}), r.enableDamper);
        at(check("enableInertia", Bool{25}), r.enableInertia);
        at(check("enableFriction", Bool{26}), r.enableFriction);
        at(check("enableSpring", Bool{27}), r.enableSpring);
    }
};

// PPR and Kp sit at odd offsets: the record has no alignment gaps.
struct MotorFields {
    using Record = TMotorConfig;
    static constexpr const char* record = kMotorRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(list("pwmMode", U8{0}, kPwmModeEntries), r.pwmMode);
        at(list("pwmFreq", U8{1}, kPwmFreqEntries), r.pwmFreq);
        at(check("absEncoder", Bool{2}), r.absEncoder);
        at(check("zIndex", Bool{3}), r.zIndex);
        at(check("reverseEncoder", Bool{4}), r.reverseEncoder);
        at(spin("PPR", U32{5}, kPpr), r.PPR);
        at(list("pidMode", U8{9}, kPidModeEntries), r.pidMode);
        at(list("ctrlDirection", U8{10}, kCtrlDirectionEntries), r.ctrlDirection);
        at(spin("Kp", F32{11}, kPidGain), r.Kp);
        at(spin("Ki", F32{15}, kPidGain), r.Ki);
        at(spin("Kd", F32{19}, kPidGain), r.Kd);
        at(spin("sampleTime", U32{23}, kSampleTimeMs, "ms"), r.sampleTime);
    }
};

struct JoystickFields {
    using Record = TJoystickConfig;
    static constexpr const char* record = kJoystickRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(spin("xMin", I32{0}, kAxis), r.xMin);
        at(spin("xMax", I32{4}, kAxis), r.xMax);
        at(spin("yMin", I32{8}, kAxis), r.yMin);
        at(spin("yMax", I32{12}, kAxis), r.yMax);
        at(spin("zMin", I32{16}, kAxis), r.zMin);
        at(spin("zMax", I32{20}, kAxis), r.zMax);
        at(spin("rxMin", I32{24}, kAxis), r.rxMin);
        at(spin("rxMax", I32{28}, kAxis), r.rxMax);
        at(spin("ryMin", I32{32}, kAxis), r.ryMin);
        at(spin("ryMax", I32{36}, kAxis), r.ryMax);
        at(spin("rzMin", I32{40}, kAxis), r.rzMin);
        at(spin("rzMax", I32{44}, kAxis), r.rzMax);
    }
};

struct FfbReportFields {
    using Record = TFFBReport;
    static constexpr const char* record = kFfbReportRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(label("constantForce", F32{0}), r.constantForce);
        at(label("rampForce", F32{4}), r.rampForce);
        at(label("springForce", F32{8}), r.springForce);
        at(label("damperForce", F32{12}), r.damperForce);
        at(label("inertiaForce", F32{16}), r.inertiaForce);
        at(label("frictionForce", F32{20}), r.frictionForce);
        at(label("squareForce", F32{24}), r.squareForce);
        at(label("triangleForce", F32{28}), r.triangleForce);
        at(label("sineForce", F32{32}), r.sineForce);
        at(label("sawUpForce", F32{36}), r.sawUpForce);
        at(label("sawDownForce", F32{40}), r.sawDownForce);
        at(label("totalForce", F32{44}), r.totalForce);
    }
};

struct FirmwareVersionFields {
    using Record = TFirmwareVersion;
    static constexpr const char* record = "firmwareVersion";
    static constexpr void fields(auto& r, auto&& at) {
        at(fieldspec::label("version", wire::Bytes4{0}), r.version);
    }
};

struct ProfileCommandAnswerFields {
    using Record = TProfileCommandAnswer;
    static constexpr const char* record = "profileCommandAnswer";
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(label("command", U8{0}), r.command);
        at(label("slot", U8{1}), r.slot);
        at(label("status", U8{2}), r.status);
    }
};

struct EncoderStatsFields {
    using Record = TEncoderStats;
    static constexpr const char* record = kEncoderStatsRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(label("currentPos", I32{0}), r.currentPos);
        at(label("maxPos", I32{4}), r.maxPos);
        at(label("speed", I32{8}), r.speed);
        at(label("zPlus", I32{12}), r.zPlus);
        at(label("zMinus", I32{16}), r.zMinus);
        at(label("ppr", I32{20}), r.ppr);
        at(label("cpr", I32{24}), r.cpr);
    }
};

// The mode and frequency are indexes into the motor editor's lists and show as their texts.
struct PwmStatsFields {
    using Record = TPwmStats;
    static constexpr const char* record = kPwmStatsRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(label("pwmMode", U8{0}, kPwmModeEntries), r.pwmMode);
        at(label("pwmFreq", U8{1}, kPwmFreqEntries), r.pwmFreq);
        at(label("period", I16{2}), r.period);
    }
};

struct CalculatedParamsFields {
    using Record = TCalculatedParams;
    static constexpr const char* record = kCalculatedParamsRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(label("totalForce", F32{0}), r.totalForce);
        at(label("stopForce", F32{4}), r.stopForce);
        at(label("totalForceGain", F32{8}), r.totalForceGain);
        at(label("userForce", F32{12}), r.userForce);
    }
};

// Input report 1, counted from the first byte after the report ID; the first four bytes are
// not interpreted.
struct AxesReportFields {
    using Record = TAxesReport;
    static constexpr const char* record = kAxesRecord;
    static constexpr void fields(auto& r, auto&& at) {
        using namespace fieldspec;
        using namespace wire;
        at(unused("unused", Bytes4{0}), r.unused);
        at(label("x", I32{4}), r.x);
        at(label("y", I32{8}), r.y);
        at(label("z", I32{12}), r.z);
        at(label("rx", I32{16}), r.rx);
        at(label("ry", I32{20}), r.ry);
        at(label("rz", I32{24}), r.rz);
    }
};

// A table's wire layout alone, for the encoders and decoders of WireField.h.
template <typename Fields>
struct WireLayoutOf {
    static constexpr void fields(auto& r, auto&& at) {
        Fields::fields(r, [&at](const auto& info, auto& member) { at(info.wire, member); });
    }
};

// The name of the field that holds `member` in a table: for readers that pick single fields
// (the telemetry series). Empty for a member the table does not name.
template <typename Fields, typename T>
const char* fieldNameOf(T Fields::Record::*member) {
    typename Fields::Record record{};
    const char* found = "";
    Fields::fields(record, [&](const auto& info, const auto& field) {
        if (static_cast<const void*>(&field) == static_cast<const void*>(&(record.*member)))
            found = info.name;
    });
    return found;
}

// The range of a field by record name ("motor") and field name ("Kp"); nullopt for a boolean
// field and for a name that is not a field of that record.
std::optional<FieldRange> fieldRange(const QString& record, const QString& field);

// "0 to 10000", "0.05 to 20", "-40 to 40".
QString rangeText(FieldRange range);
// The same in the user's language, for the window and the companion's text output.
QString shownRangeText(FieldRange range);

// A number as a message shows it: whole numbers in decimal, floats in their shortest form,
// "NaN", "Infinity" and "-Infinity" for the values that are not finite.
QString numberText(double value);
QString numberText(float value);

// A field whose value lies outside its range: "motor.Kp: NaN is out of range (0 to 1000)".
struct RangeFault {
    QString field;  // the path, as "motor.Kp"
    QString value;  // as numberText() shows it
    FieldRange range;
    QString text() const;       // English: bus error texts and files
    QString shownText() const;  // in the user's language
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
