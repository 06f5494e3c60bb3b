#pragma once

#include <QJsonObject>
#include <QtGlobal>

#include "EffectKind.h"

namespace karvo {

// One force-feedback effect as a game uploads it, along the wheel's one axis, in the kernel's
// units: levels, magnitudes and coefficients from -32767 to 32767, saturations to 65535, times
// in milliseconds. Kept apart from the kernel's struct ff_effect (KernelEffect converts) so the
// patterns, the simulated firmware and the tests share it without the kernel's headers.
struct EffectSpec {
    static constexpr int kMaxLevel = 32767;
    static constexpr int kMaxSaturation = 65535;
    static constexpr int kMinLengthMs = 1;
    static constexpr int kMaxLengthMs = 2000;  // never 0: the kernel reads 0 as endless
    static constexpr quint16 kDirectionRight = 0x4000;

    EffectKind kind = EffectKind::Constant;
    int lengthMs = 1000;
    quint16 direction = kDirectionRight;
    // Constant: level. Ramp: level at the start, endLevel at the end.
    int level = 0;
    int endLevel = 0;
    // Periodic waveforms.
    int magnitude = 0;
    int offset = 0;
    int periodMs = 0;
    quint16 phase = 0;  // 0 to 65535 for one whole period
    // Conditions (spring, damper, inertia, friction).
    int rightCoefficient = 0;
    int leftCoefficient = 0;
    int rightSaturation = 0;
    int leftSaturation = 0;
    int deadband = 0;
    int centre = 0;  // axis position, -32767 (left lock) to 32767 (right lock)

    bool operator==(const EffectSpec&) const = default;

    QJsonObject toJson() const;
    // nullopt (with the field named in *error) when a field is missing or out of range.
    static std::optional<EffectSpec> fromJson(const QJsonObject& object, QString* error);
};

// The wheel's motion as the base's effects see it: position as a share of half the lock
// (-1 left lock, 1 right lock), velocity and acceleration in half-locks per second (squared).
struct WheelMotion {
    double position = 0;
    double velocity = 0;
    double acceleration = 0;
};

// The force the base renders for an effect `elapsedMs` after its play, on the base's own scale
// (-10000 to 10000), before the profile's gain: a level of 32767 is 10000.
double renderEffect(const EffectSpec& effect, double elapsedMs, const WheelMotion& motion);

// The one short standard pattern the check plays for a type, every figure capped at
// `strengthPercent` (1 to 100) of full scale through the effect's own level, magnitude or
// coefficients. Every pattern pushes right (positive) first; the spring's centre sits right of
// `wheelPosition` (as in WheelMotion) so it pulls at rest.
EffectSpec standardPattern(EffectKind kind, int strengthPercent, double wheelPosition = 0);
// The small constant force played beside damper, inertia and friction so the wheel turns.
EffectSpec turningForce(int strengthPercent, int lengthMs);

}  // namespace karvo
