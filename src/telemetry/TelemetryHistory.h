#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "ClippingMeter.h"
#include "Records.h"
#include "SampleRing.h"

namespace karvo {

// Every plotted series, in the order of the plots and of the CSV columns.
enum class TelemetrySeries {
    // The effect forces of report 254.
    TotalForce,
    ConstantForce,
    RampForce,
    SpringForce,
    DamperForce,
    InertiaForce,
    FrictionForce,
    SquareForce,
    TriangleForce,
    SineForce,
    SawUpForce,
    SawDownForce,
    // The calculated parameters of report 175.
    CalculatedTotalForce,
    CalculatedStopForce,
    CalculatedUserForce,
    // The wheel: the encoder's angle in degrees and the joystick report's X axis.
    WheelAngle,
    AxisX,
};
constexpr int kTelemetrySeriesCount = static_cast<int>(TelemetrySeries::AxisX) + 1;

struct TelemetrySeriesInfo {
    const char* key;      // CSV column name
    const char* caption;  // legend text, in English
};
const TelemetrySeriesInfo& telemetrySeriesInfo(TelemetrySeries series);
// The legend text in the user's language.
QString telemetrySeriesCaption(TelemetrySeries series);

// The recent history of what the wheel base streams: one ring per series, sized for 60 s at
// 1 kHz, and the clipping meter fed with the total effect force. Each add stamps a record with
// the caller's time (microseconds, monotonic).
class TelemetryHistory {
public:
    static constexpr int kDefaultCapacity = 60'000;  // 60 s at 1 kHz

    explicit TelemetryHistory(int capacityPerSeries = kDefaultCapacity);

    void addFfbReport(qint64 timeUs, const TFFBReport& record);
    void addCalculatedParams(qint64 timeUs, const TCalculatedParams& record);
    // The angle is currentPos * 360 / cpr; without counts per revolution (cpr <= 0) there is
    // none and nothing is added.
    void addEncoderStats(qint64 timeUs, const TEncoderStats& record);
    void addAxes(qint64 timeUs, const TAxesReport& axes);

    const SampleRing& series(TelemetrySeries which) const {
        return rings_[static_cast<size_t>(which)];
    }
    ClippingMeter& meter() { return meter_; }
    const ClippingMeter& meter() const { return meter_; }

    // The newest wheel angle in degrees, if any came.
    std::optional<double> latestAngle() const;
    // The newest time of any series; 0 before the first record.
    qint64 latestTimeUs() const { return latestUs_; }

private:
    void add(TelemetrySeries which, qint64 timeUs, float value);

    std::array<SampleRing, kTelemetrySeriesCount> rings_;
    ClippingMeter meter_;
    qint64 latestUs_ = 0;
};

}  // namespace karvo
