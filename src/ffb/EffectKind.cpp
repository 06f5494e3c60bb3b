/*
 * Gives each EffectKind its command-line name and its window title through a table read by the
 * enum's value, and its force in a TFFBReport and its gain in a TWheelBaseConfig through switches
 * over all eleven kinds. parseEffectName finds a kind by walking kAllEffectKinds and comparing
 * against the same table. The predicates sort the kinds into periodic waveforms and conditions,
 * the latter being the spring plus the three that need the wheel to move.
 */
#include "EffectKind.h"

namespace karvo {

namespace {

struct KindNames {
    const char* name;
    const char* title;
};

// The rows must stay in the enum's order, because index() reads row i for the kind whose value is
// i; SawUp, value 9, gets the tenth row, "saw-up".
constexpr std::array<KindNames, kEffectKindCount> kNames = {{
    {"constant", "Constant"},
    {"ramp", "Ramp"},
    {"spring", "Spring"},
    {"damper", "Damper"},
    {"inertia", "Inertia"},
    {"friction", "Friction"},
    {"square", "Square"},
    {"triangle", "Triangle"},
    {"sine", "Sine"},
    {"saw-up", "Saw Up"},
    {"saw-down", "Saw Down"},
}};

// The enum sets no values of its own, so they run 0 to 10 in declaration order and serve directly
// as array positions.
size_t index(EffectKind kind) {
    return static_cast<size_t>(kind);
}

float* forceField(TFFBReport& forces, EffectKind kind) {
    switch (kind) {
        case EffectKind::Constant:
            return &forces.constantForce;
        case EffectKind::Ramp:
            return &forces.rampForce;
        case EffectKind::Spring:
            return &forces.springForce;
        case EffectKind::Damper:
            return &forces.damperForce;
        case EffectKind::Inertia:
            return &forces.inertiaForce;
        case EffectKind::Friction:
            return &forces.frictionForce;
        case EffectKind::Square:
            return &forces.squareForce;
        case EffectKind::Triangle:
            return &forces.triangleForce;
        case EffectKind::Sine:
            return &forces.sineForce;
        case EffectKind::SawUp:
            return &forces.sawUpForce;
        case EffectKind::SawDown:
            return &forces.sawDownForce;
    }
    // Only a value cast outside the eleven enumerators reaches this line; it reads the total
    // force.
    return &forces.totalForce;
}

}  // namespace

QString effectName(EffectKind kind) {
    return QString::fromLatin1(kNames[index(kind)].name);
}

QString effectTitle(EffectKind kind) {
    return QString::fromLatin1(kNames[index(kind)].title);
}

// The match is exact and case-sensitive: "saw-up" finds SawUp, while "Saw-Up" or "saw up" give
// nullopt.
std::optional<EffectKind> parseEffectName(const QString& name) {
    for (EffectKind kind : kAllEffectKinds) {
        if (name == QLatin1String(kNames[index(kind)].name))
            return kind;
    }
    return std::nullopt;
}

bool needsMotion(EffectKind kind) {
    return kind == EffectKind::Damper || kind == EffectKind::Inertia ||
           kind == EffectKind::Friction;
}

bool isPeriodic(EffectKind kind) {
    return kind == EffectKind::Square || kind == EffectKind::Triangle || kind == EffectKind::Sine ||
           kind == EffectKind::SawUp || kind == EffectKind::SawDown;
}

bool isCondition(EffectKind kind) {
    // Four kinds in all; together with the five periodic ones plus Constant and Ramp, the
    // predicates cover all eleven.
    return kind == EffectKind::Spring || needsMotion(kind);
}

double matchingForce(const TFFBReport& forces, EffectKind kind) {
    // forceField takes a non-const report, so the const one is copied in order to read it through
    // the same switch.
    TFFBReport copy = forces;
    return *forceField(copy, kind);
}

// The report's fields are float, so the value is narrowed.
void setMatchingForce(TFFBReport& forces, EffectKind kind, double value) {
    *forceField(forces, kind) = static_cast<float>(value);
}

quint16 effectGain(const TWheelBaseConfig& config, EffectKind kind) {
    switch (kind) {
        case EffectKind::Constant:
            return config.constantGain;
        case EffectKind::Ramp:
            return config.rampGain;
        case EffectKind::Spring:
            return config.springGain;
        case EffectKind::Damper:
            return config.damperGain;
        case EffectKind::Inertia:
            return config.inertiaGain;
        case EffectKind::Friction:
            return config.frictionGain;
        case EffectKind::Square:
            return config.squareGain;
        case EffectKind::Triangle:
            return config.triangleGain;
        case EffectKind::Sine:
            return config.sineGain;
        case EffectKind::SawUp:
            return config.sawtoothUpGain;
        case EffectKind::SawDown:
            return config.sawtoothDownGain;
    }
    // This is reached only for a value outside the enumerators.
    return 0;
}

}  // namespace karvo
