#pragma once

#include <QString>
#include <array>
#include <optional>

#include "Records.h"

namespace karvo {

// The eleven effect types a game can play and the base renders, in the order of the forces of
// its streamed TFFBReport.
enum class EffectKind {
    Constant,
    Ramp,
    Spring,
    Damper,
    Inertia,
    Friction,
    Square,
    Triangle,
    Sine,
    SawUp,
    SawDown,
};

inline constexpr int kEffectKindCount = 11;
inline constexpr std::array<EffectKind, kEffectKindCount> kAllEffectKinds = {
    EffectKind::Constant, EffectKind::Ramp,     EffectKind::Spring,  EffectKind::Damper,
    EffectKind::Inertia,  EffectKind::Friction, EffectKind::Square,  EffectKind::Triangle,
    EffectKind::Sine,     EffectKind::SawUp,    EffectKind::SawDown,
};

// "constant", "ramp", ..., "saw-up", "saw-down": the names of the command line and the report.
QString effectName(EffectKind kind);
// "Constant", "Saw Up", ...: as the window lists them.
QString effectTitle(EffectKind kind);
std::optional<EffectKind> parseEffectName(const QString& name);

// Conditions act on the wheel's motion: damper, inertia and friction need it to turn.
bool needsMotion(EffectKind kind);
bool isPeriodic(EffectKind kind);
bool isCondition(EffectKind kind);

// The force the base reports rendering for this type.
double matchingForce(const TFFBReport& forces, EffectKind kind);
void setMatchingForce(TFFBReport& forces, EffectKind kind, double value);
// The active profile's gain for this type, on the wire's scale (10000 is 100 %).
quint16 effectGain(const TWheelBaseConfig& config, EffectKind kind);

}  // namespace karvo
