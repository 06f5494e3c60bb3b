#include "BaseEditorRoundTrip.h"

#include "EditorConversions.h"
#include "FieldRanges.h"

namespace karvo {

namespace {

// The ranges of the "Base" page's sliders.
constexpr int kAngleMin = 180;
constexpr int kAngleMax = 1080;
constexpr int kForceMax = 10000;
constexpr int kGainPositionMax = 100;

quint16 plain(quint16 value, int minimum, int maximum) {
    return static_cast<quint16>(clampToRange(value, minimum, maximum));
}

quint16 force(quint16 value) {
    return plain(value, 0, kForceMax);
}

quint16 gain(quint16 value) {
    return gainToWire(clampToRange(gainFromWire(value), 0, kGainPositionMax));
}

float numberText(float value, const QLocale& locale) {
    return parseLocaleFloat(formatFourDecimals(value, locale), locale);
}

}  // namespace

TWheelBaseConfig wheelBaseThroughEditors(const TWheelBaseConfig& record, const QLocale& locale) {
    TWheelBaseConfig shown;
    shown.steeringAngle = plain(record.steeringAngle, kAngleMin, kAngleMax);
    shown.stopForce = force(record.stopForce);
    shown.minForce = force(record.minForce);
    shown.overAllFilter = force(record.overAllFilter);
    shown.damperFilter = force(record.damperFilter);
    shown.inertiaFilter = force(record.inertiaFilter);
    shown.frictionFilter = force(record.frictionFilter);
    shown.qFactor = numberText(record.qFactor, locale);
    shown.peakGain = numberText(record.peakGain, locale);
    shown.totalForceGain = gain(record.totalForceGain);
    shown.constantGain = gain(record.constantGain);
    shown.rampGain = gain(record.rampGain);
    shown.squareGain = gain(record.squareGain);
    shown.triangleGain = gain(record.triangleGain);
    shown.sineGain = gain(record.sineGain);
    shown.sawtoothUpGain = gain(record.sawtoothUpGain);
    shown.sawtoothDownGain = gain(record.sawtoothDownGain);
    shown.springGain = gain(record.springGain);
    shown.damperGain = gain(record.damperGain);
    shown.inertiaGain = gain(record.inertiaGain);
    shown.frictionGain = gain(record.frictionGain);
    shown.enableTelemetryFfb = record.enableTelemetryFfb;
    // The page's "Apply" refuses a number text outside its field's range; so does this.
    return requireInRange(shown);
}

TUserEffectConfig userEffectThroughEditors(const TUserEffectConfig& record) {
    TUserEffectConfig shown;
    shown.damperForce = force(record.damperForce);
    shown.damperGain = gain(record.damperGain);
    shown.frictionForce = force(record.frictionForce);
    shown.frictionGain = gain(record.frictionGain);
    shown.inertiaForce = force(record.inertiaForce);
    shown.inertiaGain = gain(record.inertiaGain);
    shown.springForce = force(record.springForce);
    shown.springGain = gain(record.springGain);
    shown.eOffset = force(record.eOffset);
    shown.eGain = force(record.eGain);
    shown.eSaturation = force(record.eSaturation);
    shown.eCoefficent = force(record.eCoefficent);
    shown.enableDamper = record.enableDamper;
    shown.enableInertia = record.enableInertia;
    shown.enableFriction = record.enableFriction;
    shown.enableSpring = record.enableSpring;
    return requireInRange(shown);
}

}  // namespace karvo
