#pragma once

#include <QString>
#include <optional>

namespace karvo {

// Finds the base's joystick among the event nodes through sysfs: the input device under the same
// HID device as the base's hidraw node when it offers force feedback, else an input device with
// vendor 0x9999 that does, else (so a check can say so) the base's own node without it, or one
// with vendor 0x9999 without it. Reads
// plain sysfs files only; the roots are settable for tests.
class EventNodeFinder {
public:
    struct Found {
        QString path;     // under the device root: /dev/input/event5
        QString sysPath;  // the input device's sysfs folder
        bool forceFeedback = false;
    };

    QString sysRoot = QStringLiteral("/sys");
    QString devRoot = QStringLiteral("/dev/input");

    // hidrawPath may be empty (no hidraw node known).
    std::optional<Found> find(const QString& hidrawPath) const;
    // The driver bound to the HID device behind an event node ("hid-generic"); empty when none
    // can be read.
    QString driverOf(const QString& eventPath) const;

private:
    std::optional<Found> underHidDevice(const QString& hidrawPath, bool wantFf) const;
    std::optional<Found> byVendor(bool wantFf) const;
    Found describe(const QString& eventDir) const;
};

}  // namespace karvo
