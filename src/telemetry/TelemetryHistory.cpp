/*
 * Keeps one SampleRing per telemetry series, filled from the firmware's records, plus a clipping
 * meter fed with the reported total force. seriesSources lists each series' CSV prefix, field name
 * and caption by position, and that position is the series' enum value. SeriesInfoTable builds the
 * keys once and keeps the QByteArrays alive, so the key pointers it hands out stay valid.
 * latestUs_ records the newest time given to any series.
 */
#include "TelemetryHistory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "FieldRanges.h"

namespace karvo {

namespace {

// Where each series comes from: the CSV column's prefix, the record field it plots (named by the
// field tables) and the legend text. The wheel angle is derived and has a name of its own.
struct SeriesSource {
    const char* prefix;
    const char* field;
    const char* caption;
};

// Entry i must describe series i, because telemetrySeriesInfo indexes the table by the enum value
// and addFfbReport and the other add methods fill rings by the same values.
std::array<SeriesSource, kTelemetrySeriesCount> seriesSources() {
    auto ffb = [](float TFFBReport::*member, const char* caption) {
        return SeriesSource{"ffb", fieldNameOf<FfbReportFields>(member), caption};
    };
    auto calculated = [](float TCalculatedParams::*member, const char* caption) {
        return SeriesSource{"calculated", fieldNameOf<CalculatedParamsFields>(member), caption};
    };
    // QT_TRANSLATE_NOOP marks each caption for translation and leaves the English text as it is;
    // telemetrySeriesCaption translates it later under the same context.
    return {{
        ffb(&TFFBReport::totalForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Total Force")),
        ffb(&TFFBReport::constantForce,
            QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Constant Force")),
        ffb(&TFFBReport::rampForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Ramp Force")),
        ffb(&TFFBReport::springForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Spring Force")),
        ffb(&TFFBReport::damperForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Damper Force")),
        ffb(&TFFBReport::inertiaForce,
            QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Inertia Force")),
        ffb(&TFFBReport::frictionForce,
            QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Friction Force")),
        ffb(&TFFBReport::squareForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Square Force")),
        ffb(&TFFBReport::triangleForce,
            QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Triangle Force")),
        ffb(&TFFBReport::sineForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Sine Force")),
        ffb(&TFFBReport::sawUpForce, QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Saw Up Force")),
        ffb(&TFFBReport::sawDownForce,
            QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Saw Down Force")),
        calculated(&TCalculatedParams::totalForce,
                   QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Total Force")),
        calculated(&TCalculatedParams::stopForce,
                   QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Stop Force")),
        calculated(&TCalculatedParams::userForce,
                   QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "User Force")),
        SeriesSource{"wheel", "angleDegrees",
                     QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "Angle (\u00B0)")},
        SeriesSource{"axes", fieldNameOf<AxesReportFields>(&TAxesReport::x),
                     QT_TRANSLATE_NOOP("karvo::TelemetryHistory", "X Axis")},
    }};
}

// The series' names and captions, made once: "ffb.totalForce", "axes.x", ...
struct SeriesInfoTable {
    std::array<QByteArray, kTelemetrySeriesCount> keys;
    std::array<TelemetrySeriesInfo, kTelemetrySeriesCount> info;
    SeriesInfoTable() {
        const auto sources = seriesSources();
        for (size_t i = 0; i < sources.size(); ++i) {
            // Prefix "ffb" and field "totalForce" give the key "ffb.totalForce".
            keys[i] = QByteArray(sources[i].prefix) + '.' + sources[i].field;
            // The key pointer refers into keys[i], so it stays valid only as long as this table
            // lives; the table is a function static and is never destroyed before exit.
            info[i] = TelemetrySeriesInfo{keys[i].constData(), sources[i].caption};
        }
    }
};

template <size_t... I>
std::array<SampleRing, sizeof...(I)> makeRings(int capacity, std::index_sequence<I...>) {
    return {((void)I, SampleRing(capacity))...};
}

}  // namespace

const TelemetrySeriesInfo& telemetrySeriesInfo(TelemetrySeries series) {
    // Built on first use; a function static is initialised once, even under concurrent first
    // calls.
    static const SeriesInfoTable table;
    return table.info[static_cast<size_t>(series)];
}

QString telemetrySeriesCaption(TelemetrySeries series) {
    // Translates at each call, so a change of language shows in the next caption asked for.
    return QCoreApplication::translate("karvo::TelemetryHistory",
                                       telemetrySeriesInfo(series).caption);
}

// The clipping meter's ring has the same capacity as each series' ring.
TelemetryHistory::TelemetryHistory(int capacityPerSeries)
    : rings_(makeRings(capacityPerSeries, std::make_index_sequence<kTelemetrySeriesCount>())),
      meter_(capacityPerSeries) {}

void TelemetryHistory::add(TelemetrySeries which, qint64 timeUs, float value) {
    rings_[static_cast<size_t>(which)].push(timeUs, value);
    // Keeps the largest time given to any series, even when a single ring stores a raised time.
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
    // Only the reported total force feeds the clipping meter; the calculated total does not.
    meter_.addSample(timeUs, r.totalForce);
}

void TelemetryHistory::addCalculatedParams(qint64 timeUs, const TCalculatedParams& r) {
    add(TelemetrySeries::CalculatedTotalForce, timeUs, r.totalForce);
    add(TelemetrySeries::CalculatedStopForce, timeUs, r.stopForce);
    add(TelemetrySeries::CalculatedUserForce, timeUs, r.userForce);
}

void TelemetryHistory::addEncoderStats(qint64 timeUs, const TEncoderStats& r) {
    // A counts-per-revolution of zero or less cannot scale the position, so the record adds no
    // angle sample at this time.
    if (r.cpr <= 0)
        return;
    // currentPos 1,024 with cpr 4,096 gives 1,024 * 360 / 4,096 = 90 degrees.
    const double degrees = static_cast<double>(r.currentPos) * 360.0 / r.cpr;
    add(TelemetrySeries::WheelAngle, timeUs, static_cast<float>(degrees));
}

void TelemetryHistory::addAxes(qint64 timeUs, const TAxesReport& axes) {
    // Only the X axis is kept, converted to float like every other series.
    add(TelemetrySeries::AxisX, timeUs, static_cast<float>(axes.x));
}

std::optional<double> TelemetryHistory::latestAngle() const {
    const SampleRing& ring = series(TelemetrySeries::WheelAngle);
    if (ring.isEmpty())
        return std::nullopt;
    // The newest angle in degrees, widened from the ring's float.
    return ring.valueAt(ring.size() - 1);
}

}  // namespace karvo
