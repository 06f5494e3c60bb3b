#pragma once

#include <QString>

namespace karvo::bus {

// The window on the session bus: one name per mode, so that a window on the simulated base
// never answers for the real one.
inline QString serviceName(bool simulated) {
    return simulated ? QStringLiteral("org.example.karvo.WheelConfig.Simulated")
                     : QStringLiteral("org.example.karvo.WheelConfig");
}
inline const QString kObjectPath = QStringLiteral("/org/example/karvo/WheelConfig");
inline const QString kInterface = QStringLiteral("org.example.karvo.WheelConfig");

enum class BusError { NoDevice, NotAccessible, InUse, Busy, TimedOut, Refused, Failed, InvalidArgument, Closing };

inline QString errorName(BusError error) {
    const char* name = "Failed";
    switch (error) {
        case BusError::NoDevice: name = "NoDevice"; break;
        case BusError::NotAccessible: name = "NotAccessible"; break;
        case BusError::InUse: name = "InUse"; break;
        case BusError::Busy: name = "Busy"; break;
        case BusError::TimedOut: name = "TimedOut"; break;
        case BusError::Refused: name = "Refused"; break;
        case BusError::Failed: name = "Failed"; break;
        case BusError::InvalidArgument: name = "InvalidArgument"; break;
        case BusError::Closing: name = "Closing"; break;
    }
    return kInterface + QStringLiteral(".Error.") + QLatin1String(name);
}

}  // namespace karvo::bus
