/*
 * Builds the simulated backend the programs run with. It joins a fresh WheelBaseFirmware, whose
 * flash is loaded from and saved to a state file, an optional wire trace and a stream rate, and
 * plugs that one base into a SimulatedHidBackend. Before the firmware reads its state, a state
 * file left at the older location is moved to the current one. Stream-rate names given as text are
 * mapped to StreamRate values.
 */
#include "SimulatedWheelBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "SimulatedHidBackend.h"
#include "UserLocations.h"
#include "WireTrace.h"

namespace karvo {

QString simulatedStateFilePath() {
    return simulatedCopyDirectory() + QStringLiteral("/wheel-base.state");
}

QString oldSimulatedStateFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Karvo/KarvoWheelConfig/simulated-wheel-base.state");
}

bool moveOldSimulatedState() {
    const QString oldFile = oldSimulatedStateFilePath();
    const QString newFile = simulatedStateFilePath();
    // Nothing is moved when there is no old file or a new one already exists, so an existing state
    // file at the new place is never overwritten.
    if (!QFileInfo(oldFile).isFile() || QFileInfo::exists(newFile))
        return false;
    if (!makeUserFolder(QFileInfo(newFile).absolutePath()) || !QFile::rename(oldFile, newFile))
        return false;
    // Only folders that held nothing else go: rmdir refuses the others.
    QDir data(QFileInfo(oldFile).absolutePath());
    // Tries the program folder first and its parent only if that went, so the parent is never
    // removed while it still holds the program folder.
    const QString program = data.dirName();
    data.cdUp();
    if (data.rmdir(program)) {
        const QString maker = data.dirName();
        data.cdUp();
        data.rmdir(maker);
    }
    return true;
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
    // Done before setStateFile, so a moved file is the one the firmware loads at start.
    moveOldSimulatedState();
    const QString stateFile = simulatedStateFilePath();
    makeUserFolder(QFileInfo(stateFile).absolutePath());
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
