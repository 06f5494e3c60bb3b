#pragma once

// The window's interface on the session bus, by name: what the window registers and what the
// companion addresses. The introspection XML beside this file describes the methods.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace karvo::bus {

// A window on the real wheel base and one on the simulated base have names of their own, so that
// a simulated copy never answers for the real one.
inline constexpr const char* kServiceName = "org.example.karvo.WheelConfig";
inline constexpr const char* kSimulatedServiceName = "org.example.karvo.WheelConfig.Simulated";
inline constexpr const char* kObjectPath = "/org/example/karvo/WheelConfig";
inline constexpr const char* kInterface = "org.example.karvo.WheelConfig";
// Force feedback through the window, at the same object path.
inline constexpr const char* kForceFeedbackInterface =
    "org.example.karvo.WheelConfig.ForceFeedback";

QString serviceName(bool simulated);

// The program's one application ID: the name of its desktop entry, AppStream component and icon,
// its window's Wayland application id and X11 class, and its bus name. The copy on the simulated
// base has the ID with ".Simulated" and a hidden desktop entry of its own.
inline constexpr const char* kApplicationId = kServiceName;
inline QString applicationId(bool simulated) {
    return serviceName(simulated);
}

// The keys of Status()'s answer.
inline constexpr const char* kStatusFound = "found";                  // bool
inline constexpr const char* kStatusAccessible = "accessible";        // bool
inline constexpr const char* kStatusHeldBy = "heldBy";                // "" or "NAME (pid N)"
inline constexpr const char* kStatusConnected = "connected";          // bool
inline constexpr const char* kStatusNode = "node";                    // the hidraw node
inline constexpr const char* kStatusProduct = "product";              // the product name
inline constexpr const char* kStatusFirmware = "firmware";            // "" until known
inline constexpr const char* kStatusActiveProfile = "activeProfile";  // 1 to 5
inline constexpr const char* kStatusSimulated = "simulated";          // bool

// A call's deadline when the caller gives 0, and the longest the window awaits one answer of
// the wheel base.
inline constexpr quint32 kDefaultTimeoutMs = 2000;
inline constexpr int kAnswerTimeoutMs = 3000;

// What a call can fail with; the error's name is the interface's name, ".Error." and this name.
enum class BusError {
    NoDevice,         // no wheel base found
    NotAccessible,    // found, but it cannot be opened
    InUse,            // another program holds the wheel base
    Busy,             // the deadline passed before the work started
    TimedOut,         // the wheel base did not answer in time
    Refused,          // the wheel base refused a load or a save
    Failed,           // a write failed, or the link went down
    InvalidArgument,  // a profile number, JSON text or value is not valid
    Closing,          // the window is closing; nothing was done
};

QString errorName(BusError error);
// The error a D-Bus error name stands for; nullopt for a name not of this interface.
std::optional<BusError> errorFromName(const QString& dbusErrorName);

// The companion's exit code for an error: NoDevice 3, NotAccessible 4, InUse 5, InvalidArgument
// 2, everything else (this interface's other errors, D-Bus's own, an unknown name) 1.
int exitCodeForError(BusError error);
int exitCodeForError(const QString& dbusErrorName);

// A name as the log shows it: control characters (a newline in a program's name would forge a
// log line) as \xNN escapes.
QString escapedForLog(const QString& text);
// "karvo-wheel (pid 1234)": the name of a caller's executable, escaped for the log.
QString callerText(uint pid);

}  // namespace karvo::bus
