#include "TelemetryHistory.h"

#include <algorithm>
#include <utility>

namespace karvo {

namespace {

constexpr TelemetrySeriesInfo kInfo[kTelemetrySeriesCount] = {
    {"ffb.totalForce", "Total Force"},
    {"ffb.constantForce", "Constant Force"},
    {"ffb.rampForce", "Ramp Force"},
    {"ffb.springForce", "Spring Force"},
    {"ffb.damperForce", "Damper Force"},
    {"ffb.inertiaForce", "Inertia Force"},
    {"ffb.frictionForce", "Friction Force"},
    {"ffb.squareForce", "Square Force"},
    {"ffb.triangleForce", "Triangle Force"},
    {"ffb.sineForce", "Sine Force"},
    {"ffb.sawUpForce", "Saw Up Force"},
    {"ffb.sawDownForce", "Saw Down Force"},
    {"calculated.totalForce", "Total Force"},
    {"calculated.stopForce", "Stop Force"},
    {"calculated.userForce", "User Force"},
    {"wheel.angleDegrees", "Angle (\u00B0)"},
    {"axes.x", "X Axis"},
};

template <size_t... I>
std::array<SampleRing, sizeof...(I)> makeRings(int capacity, std::index_sequence<I...>) {
    return {((void)I, SampleRing(capacity))...};
}

}  // namespace

const TelemetrySeriesInfo& telemetrySeriesInfo(TelemetrySeries series) {
    return kInfo[static_cast<int>(series)];
}

TelemetryHistory::TelemetryHistory(int capacityPerSeries)
    : rings_(makeRings(capacityPerSeries, std::make_index_sequence<kTelemetrySeriesCount>())),
      meter_(capacityPerSeries) {}

void TelemetryHistory::add(TelemetrySeries which, qint64 timeUs, float value) {
    rings_[static_cast<size_t>(which)].push(timeUs, value);
    latestUs_ = std::max(latestUs_, timeUs);
}

void TelemetryHistory::addFfbReport(qint64 timeUs, const TFFBReport& r) {
    using S = TelemetrySeries;
    add(S::TotalForce, timeUs, r.totalForce);
    add(S::ConstantForce, timeUs, r.constantForce);
    add(S::RampForce, timeUs, r.rampForce);
    add(S::SpringForce, timeUs, r.springForce);
    add(S::DamperForce, timeUs, r.damperForce);
    add(S::InertiaForce, timeUs, r.inertiaForce);
    add(S::FrictionForce, timeUs, r.frictionForce);
    add(S::SquareForce, timeUs, r.squareForce);
    add(S::TriangleForce, timeUs, r.triangleForce);
    add(S::SineForce, timeUs, r.sineForce);
    add(S::SawUpForce, timeUs, r.sawUpForce);
    add(S::SawDownForce, timeUs, r.sawDownForce);
    meter_.addSample(timeUs, r.totalForce);
}

void TelemetryHistory::addCalculatedParams(qint64 timeUs, const TCalculatedParams& r) {
    add(TelemetrySeries::CalculatedTotalForce, timeUs, r.totalForce);
    add(TelemetrySeries::CalculatedStopForce, timeUs, r.stopForce);
    add(TelemetrySeries::CalculatedUserForce, timeUs, r.userForce);
}

void TelemetryHistory::addEncoderStats(qint64 timeUs, const TEncoderStats& r) {
    if (r.cpr <= 0)
        return;
    const double degrees = static_cast<double>(r.currentPos) * 360.0 / r.cpr;
    add(TelemetrySeries::WheelAngle, timeUs, static_cast<float>(degrees));
}

void TelemetryHistory::addAxes(qint64 timeUs, const TAxesReport& axes) {
    add(TelemetrySeries::AxisX, timeUs, static_cast<float>(axes.x));
}

std::optional<double> TelemetryHistory::latestAngle() const {
    const SampleRing& ring = series(TelemetrySeries::WheelAngle);
    if (ring.isEmpty())
        return std::nullopt;
    return ring.valueAt(ring.size() - 1);
}

}  // namespace karvo
