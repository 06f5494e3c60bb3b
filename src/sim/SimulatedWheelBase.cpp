#include "SimulatedWheelBase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "SimulatedHidBackend.h"
#include "WireTrace.h"

namespace karvo {

QString simulatedStateFilePath() {
    // The same folder whichever program asks (their application names differ).
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Karvo/KarvoWheelConfig/simulated-wheel-base.state");
}

std::optional<WheelBaseFirmware::StreamRate> parseStreamRate(const QString& text) {
    using Rate = WheelBaseFirmware::StreamRate;
    if (text == QLatin1String("off"))
        return Rate::Off;
    if (text == QLatin1String("gentle"))
        return Rate::Gentle;
    if (text == QLatin1String("1khz"))
        return Rate::Fast1kHz;
    if (text == QLatin1String("max"))
        return Rate::Max;
    return std::nullopt;
}

std::unique_ptr<HidBackend> makeSimulatedBackend(const SimulatedWheelBaseOptions& options) {
    auto firmware = std::make_shared<WheelBaseFirmware>();
    const QString stateFile = simulatedStateFilePath();
    QDir().mkpath(QFileInfo(stateFile).absolutePath());
    // The simulated base keeps its saved profiles across runs, as a real one keeps them in flash.
    firmware->setStateFile(stateFile);
    if (options.trace)
        firmware->setTrace(options.trace);
    else if (!options.tracePath.isEmpty())
        firmware->setTrace(std::make_shared<WireTrace>(options.tracePath));
    firmware->setStreamRate(options.streamRate);
    auto backend = std::make_unique<SimulatedHidBackend>();
    // Plugged in before start: found by the first pass, not announced as a change.
    backend->setNotifications(false);
    backend->plugWheelBase(firmware);
    backend->setNotifications(true);
    return backend;
}

}  // namespace karvo
