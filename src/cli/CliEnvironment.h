#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "DeviceAccessInstaller.h"

namespace karvo {

class HidBackend;
class SetupProbe;

// What the command line takes from the world around it, so that tests can run it in-process
// against a device of their own.
struct CliEnvironment {
    // The HID backend without --simulate; the Linux one when unset.
    std::function<std::unique_ptr<HidBackend>()> hardwareBackend;
    // The window's settings file, which holds the active profile.
    QString settingsPath;
    // The settings file of the copy on the simulated base, used instead with --simulate; the
    // real copy's file is never touched then. Empty: settingsPath serves both (tests that keep
    // every file in a folder of their own).
    QString simulatedSettingsPath;
    // Asks the user a question and returns the line typed; unset (or no value) when no one can
    // answer, as when standard input is not a terminal.
    std::function<std::optional<QString>(const QString& question)> askLine;
    // Whether standard output is a terminal (the monitor then redraws its table in place).
    bool outputIsTerminal = false;
    // Told whether --verbose was given: the libraries' own diagnostics (a simulated base that
    // cannot keep its state, a failing udev) go to standard error only then, so that an error
    // stays one line.
    std::function<void(bool verbose)> setVerbose;
    // What `doctor` learns about the machine; the system's own answers when unset.
    std::function<std::unique_ptr<SetupProbe>()> setupProbe;
    // Where `doctor` looks for the device access rule and `doctor --fix` installs it.
    DeviceAccessInstaller::Paths deviceAccessPaths;
};

}  // namespace karvo
