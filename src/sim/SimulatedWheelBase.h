#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "WheelBaseFirmware.h"

namespace karvo {

class HidBackend;

// The simulated wheel base as the programs start it with --simulate: one base plugged in before
// start, keeping its saved profiles in simulatedStateFilePath(), so the window and the
// command-line companion see the same device.
struct SimulatedWheelBaseOptions {
    QString tracePath;                 // append every report on the wire here; empty for none
    std::shared_ptr<WireTrace> trace;  // a trace already opened, used instead of tracePath
    WheelBaseFirmware::StreamRate streamRate = WheelBaseFirmware::StreamRate::Gentle;
};

// The state file of the simulated base: wheel-base.state in the simulated copy's folder
// (simulatedCopyDirectory()).
QString simulatedStateFilePath();

// Where versions before 1.3 kept it: Karvo/KarvoWheelConfig/simulated-wheel-base.state under
// the user's data folder, a folder named nowhere else.
QString oldSimulatedStateFilePath();

// Moves a state file left at oldSimulatedStateFilePath() to simulatedStateFilePath() when none
// is there yet, and removes the old folders once they are empty. True when a file was moved.
bool moveOldSimulatedState();

// "off", "gentle", "1khz" or "max"; anything else gives no value.
std::optional<WheelBaseFirmware::StreamRate> parseStreamRate(const QString& text);

std::unique_ptr<HidBackend> makeSimulatedBackend(const SimulatedWheelBaseOptions& options);

}  // namespace karvo
