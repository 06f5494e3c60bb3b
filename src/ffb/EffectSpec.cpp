/*
 * Describes one force-feedback effect as an EffectSpec, converts it to and from JSON, and computes
 * the force it gives at a moment for a given wheel motion. Levels use the spec's scale of
 * ±kMaxLevel; renderEffect maps them onto the base's ±10000. The kIntFields table drives both
 * toJson and fromJson, so a field added there is written and validated in both at once.
 * standardPattern and turningForce build test effects whose levels are scaled by a strength
 * percentage through capped().
 */
#include "EffectSpec.h"

#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace karvo {

namespace {

constexpr double kBaseFullScale = 10000.0;
// A one-second pattern at a 250 ms period plays four full periods.
constexpr int kPatternLengthMs = 1000;
constexpr int kPatternPeriodMs = 250;
constexpr double kRampStartShare = 0.2;
constexpr double kSpringCentreShare = 0.25;  // of half the lock, right of the wheel
constexpr double kTurningShare = 0.3;        // of the strength cap

// Linear: a level of kMaxLevel gives 10000, and half of kMaxLevel gives 5000.
double toBase(double level) {
    return level * kBaseFullScale / EffectSpec::kMaxLevel;
}

int capped(double share, int strengthPercent) {
    // Strength is clamped to 1–100, so 0 or a negative value acts as 1 % and 150 as 100 %; a share
    // of 0.3 at 50 % gives 0.15 × kMaxLevel, rounded.
    const double strength = std::clamp(strengthPercent, 1, 100) / 100.0;
    return static_cast<int>(std::lround(share * strength * EffectSpec::kMaxLevel));
}

// One period of a waveform, from phase 0 to 1, as values from -1 to 1.
double wave(EffectKind kind, double phase) {
    // Keeps only the fractional part, so phase 1.25 acts as 0.25 and −0.25 as 0.75.
    const double f = phase - std::floor(phase);
    switch (kind) {
        case EffectKind::Square:
            return f < 0.5 ? 1.0 : -1.0;
        case EffectKind::Triangle:
            // Traced: 0 at f 0, 1 at 0.25, 0 at 0.5, −1 at 0.75, back to 0 at 1.
            return f < 0.25 ? 4.0 * f : (f < 0.75 ? 2.0 - 4.0 * f : 4.0 * f - 4.0);
        case EffectKind::Sine:
            return std::sin(2.0 * std::numbers::pi * f);
        case EffectKind::SawUp:
            return 2.0 * f - 1.0;
        case EffectKind::SawDown:
            return 1.0 - 2.0 * f;
        default:
            // Non-periodic kinds have no waveform and give 0.
            return 0.0;
    }
}

double condition(const EffectSpec& e, double displacement) {
    // The coefficient of the side the wheel is on; the saturation caps the result.
    const double half = e.deadband / 2.0;
    if (std::abs(displacement) <= half)
        return 0.0;
    const double beyond = displacement - std::copysign(half, displacement);
    const int coefficient = beyond > 0 ? e.rightCoefficient : e.leftCoefficient;
    const int saturation = beyond > 0 ? e.rightSaturation : e.leftSaturation;
    // The minus sign makes a positive coefficient push against the displacement.
    const double force = -coefficient * beyond / EffectSpec::kMaxLevel;
    // The limit is half the saturation, which is why standardPattern sets saturation to twice the
    // level it wants.
    const double limit = saturation / 2.0;
    return std::clamp(force, -limit, limit);
}

struct IntField {
    const char* name;
    int EffectSpec::*member;
    int minimum;
    int maximum;
};

// fromJson checks the fields in this order and reports the first that fails. direction and phase
// are quint16 members, so they cannot sit in this int table and are read separately.
constexpr IntField kIntFields[] = {
    {"lengthMs", &EffectSpec::lengthMs, EffectSpec::kMinLengthMs, EffectSpec::kMaxLengthMs},
    {"level", &EffectSpec::level, -EffectSpec::kMaxLevel, EffectSpec::kMaxLevel},
    {"endLevel", &EffectSpec::endLevel, -EffectSpec::kMaxLevel, EffectSpec::kMaxLevel},
    {"magnitude", &EffectSpec::magnitude, -EffectSpec::kMaxLevel, EffectSpec::kMaxLevel},
    {"offset", &EffectSpec::offset, -EffectSpec::kMaxLevel, EffectSpec::kMaxLevel},
    {"periodMs", &EffectSpec::periodMs, 0, 65535},
    {"rightCoefficient", &EffectSpec::rightCoefficient, -EffectSpec::kMaxLevel,
     EffectSpec::kMaxLevel},
    {"leftCoefficient", &EffectSpec::leftCoefficient, -EffectSpec::kMaxLevel,
     EffectSpec::kMaxLevel},
    {"rightSaturation", &EffectSpec::rightSaturation, 0, EffectSpec::kMaxSaturation},
    {"leftSaturation", &EffectSpec::leftSaturation, 0, EffectSpec::kMaxSaturation},
    {"deadband", &EffectSpec::deadband, 0, EffectSpec::kMaxSaturation},
    {"centre", &EffectSpec::centre, -EffectSpec::kMaxLevel, EffectSpec::kMaxLevel},
};

}  // namespace

QJsonObject EffectSpec::toJson() const {
    QJsonObject object{{"type", effectName(kind)}, {"direction", direction}, {"phase", phase}};
    for (const IntField& field : kIntFields)
        object.insert(QLatin1String(field.name), this->*field.member);
    return object;
}

std::optional<EffectSpec> EffectSpec::fromJson(const QJsonObject& object, QString* error) {
    EffectSpec spec;
    const auto kind = parseEffectName(object.value(QLatin1String("type")).toString());
    if (!kind) {
        *error = QStringLiteral("type: not an effect type");
        return std::nullopt;
    }
    spec.kind = *kind;
    // A value passes only as a JSON number that is whole and within range. A missing key, a string
    // "3" or 2.5 all fail, so every field is required.
    const auto whole = [&](const char* name, int minimum, int maximum) -> std::optional<int> {
        const QJsonValue value = object.value(QLatin1String(name));
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || number != std::floor(number) || number < minimum ||
            number > maximum) {
            *error = QStringLiteral("%1: not a whole number from %2 to %3")
                         .arg(QLatin1String(name))
                         .arg(minimum)
                         .arg(maximum);
            return std::nullopt;
        }
        return static_cast<int>(number);
    };
    // error must not be null, since every failure writes to it; reading stops at the first bad
    // field.
    for (const IntField& field : kIntFields) {
        const auto value = whole(field.name, field.minimum, field.maximum);
        if (!value)
            return std::nullopt;
        spec.*field.member = *value;
    }
    // The range 0–65535 fits quint16 exactly, so the casts below cannot wrap.
    const auto direction = whole("direction", 0, 65535);
    const auto phase = whole("phase", 0, 65535);
    if (!direction || !phase)
        return std::nullopt;
    spec.direction = static_cast<quint16>(*direction);
    spec.phase = static_cast<quint16>(*phase);
    return spec;
}

double renderEffect(const EffectSpec& e, double elapsedMs, const WheelMotion& motion) {
    // Both ends are inclusive: at exactly lengthMs the effect still plays.
    if (elapsedMs < 0 || elapsedMs > e.lengthMs)
        return 0.0;
    double level = 0;
    switch (e.kind) {
        case EffectKind::Constant:
            level = e.level;
            break;
        case EffectKind::Ramp:
            // Linear between the two levels: from 0 to 1000 over 1000 ms gives 250 at 250 ms.
            level = e.level + (e.endLevel - e.level) * elapsedMs / e.lengthMs;
            break;
        case EffectKind::Square:
        case EffectKind::Triangle:
        case EffectKind::Sine:
        case EffectKind::SawUp:
        case EffectKind::SawDown: {
            // A periodMs of 0 is treated as 1 ms, so the division cannot be by zero.
            const double period = std::max(1, e.periodMs);
            // phase is a fraction of a period in 1/65536 units: 32768 starts half way, and 125 ms
            // into a 250 ms period adds another 0.5.
            const double phase = e.phase / 65536.0 + elapsedMs / period;
            level = e.offset + e.magnitude * wave(e.kind, phase);
            break;
        }
        case EffectKind::Spring:
            level = condition(e, motion.position * EffectSpec::kMaxLevel - e.centre);
            break;
        case EffectKind::Damper:
            // Velocity beyond ±1 is clamped, so the displacement never exceeds ±kMaxLevel.
            level = condition(e, std::clamp(motion.velocity, -1.0, 1.0) * EffectSpec::kMaxLevel);
            break;
        case EffectKind::Inertia:
            // The displacement reaches ±kMaxLevel only at an acceleration of 10 or more.
            level = condition(
                e, std::clamp(motion.acceleration / 10.0, -1.0, 1.0) * EffectSpec::kMaxLevel);
            break;
        case EffectKind::Friction:
            // tanh saturates early: a velocity of 0.05 already gives about 0.76 of kMaxLevel, so
            // friction acts almost fully once the wheel moves.
            level = condition(e, std::tanh(motion.velocity * 20.0) * EffectSpec::kMaxLevel);
            break;
    }
    // offset plus magnitude, or a large coefficient, can pass full scale, so the result is clamped
    // to ±10000.
    return std::clamp(toBase(level), -kBaseFullScale, kBaseFullScale);
}

EffectSpec standardPattern(EffectKind kind, int strengthPercent, double wheelPosition) {
    EffectSpec e;
    e.kind = kind;
    e.lengthMs = kPatternLengthMs;
    const int full = capped(1.0, strengthPercent);
    switch (kind) {
        case EffectKind::Constant:
            e.level = full;
            break;
        case EffectKind::Ramp:
            e.level = capped(kRampStartShare, strengthPercent);
            e.endLevel = full;
            break;
        case EffectKind::Square:
        case EffectKind::Triangle:
        case EffectKind::Sine:
        case EffectKind::SawUp:
        case EffectKind::SawDown:
            e.magnitude = full;
            e.periodMs = kPatternPeriodMs;
            // The saw up starts half way, at 0 and rising, so every waveform pushes right first.
            e.phase = kind == EffectKind::SawUp ? 32768 : 0;
            break;
        case EffectKind::Spring:
        case EffectKind::Damper:
        case EffectKind::Inertia:
        case EffectKind::Friction:
            e.rightCoefficient = full;
            e.leftCoefficient = full;
            // Twice the level because condition() halves the saturation, so the cap equals the
            // level unless kMaxSaturation is lower.
            e.rightSaturation = std::min(2 * full, EffectSpec::kMaxSaturation);
            e.leftSaturation = e.rightSaturation;
            if (kind == EffectKind::Spring) {
                // The centre is placed a quarter of the range to the right of the wheel, clamped
                // to ±1, so the spring pulls right; at position 0.9 it clamps to 1.0, leaving a
                // gap of only 0.1.
                const double centre = std::clamp(wheelPosition + kSpringCentreShare, -1.0, 1.0) *
                                      EffectSpec::kMaxLevel;
                e.centre = static_cast<int>(std::lround(centre));
            }
            break;
    }
    return e;
}

EffectSpec turningForce(int strengthPercent, int lengthMs) {
    EffectSpec e;
    e.kind = EffectKind::Constant;
    // The requested length is clamped into the spec's allowed range, and the level is 30 % of the
    // capped strength.
    e.lengthMs = std::clamp(lengthMs, EffectSpec::kMinLengthMs, EffectSpec::kMaxLengthMs);
    e.level = capped(kTurningShare, strengthPercent);
    return e;
}

}  // namespace karvo
