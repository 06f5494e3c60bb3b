#pragma once

// Profile files (the two records of one profile) and device backups (the five profile slots and
// the hardware records) as UTF-8 JSON. Reading is all-or-nothing: the whole file is checked
// before the caller gets anything, and any fault is one ProfileFileError naming the file, the
// field path and what is wrong. Writing goes to a temporary file that is renamed over the target,
// so a target is always either the old file or the whole new one.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "FieldRanges.h"
#include "FileError.h"
#include "RecordJson.h"
#include "Records.h"

namespace karvo::files {

inline constexpr const char* kProfileFormat = "karvo-wheel-profile";
inline constexpr const char* kBackupFormat = "karvo-wheel-backup";
// The newest version this program writes and reads.
inline constexpr int kFormatVersion = 1;
// Larger files are refused before they are parsed.
inline constexpr qint64 kMaxFileSize = 1024 * 1024;

inline constexpr quint8 kFirstProfileSlot = 6;
inline constexpr int kProfileSlotCount = 5;  // slots 6 to 10

// The two records of one profile slot: what "Apply" on the Base page sends.
struct ProfileSettings {
    TWheelBaseConfig wheelBase;
    TUserEffectConfig userEffect;
    bool operator==(const ProfileSettings&) const = default;
};

// The records of the hardware slot (11).
struct HardwareSettings {
    TMotorConfig motor;
    TJoystickConfig joystick;
    bool operator==(const HardwareSettings&) const = default;
};

struct ProfileDocument {
    QString name;
    QDateTime created;  // UTC
    QString firmware;   // "1.2.0.7", or empty when unknown (written as null)
    QString program;    // the program and version that wrote the file
    ProfileSettings settings;
};

struct BackupDocument {
    QDateTime created;
    QString firmware;
    QString program;
    std::array<ProfileSettings, kProfileSlotCount> profiles;  // index 0 is slot 6
    HardwareSettings hardware;
};

// One field given as text with its full path, as a command line takes it: "wheelBase.steeringAngle"
// and "900" set that field of the profile's wheel base record, checked as the file reader checks
// it. "wheelBase" and "userEffect" address a ProfileSettings, "motor" and "joystick" a
// HardwareSettings. Throws FieldFaultError naming the path; the records are then unchanged.
void setFieldFromText(ProfileSettings& settings, const QString& fieldPath, const QString& text);
void setFieldFromText(HardwareSettings& settings, const QString& fieldPath, const QString& text);

// The first field, in the order of the file format, whose value lies outside its range (a float
// also when it is not finite); nullopt when every record may be sent. The paths are those of the
// file format: "wheelBase.qFactor", "motor.Kp", "profiles[2].userEffect.springGain",
// "hardware.motor.PPR".
std::optional<RangeFault> firstRangeFault(const ProfileSettings& settings);
std::optional<RangeFault> firstRangeFault(const HardwareSettings& settings);
std::optional<RangeFault> firstRangeFault(const BackupDocument& backup);

// Splits "wheelBase.steeringAngle=900" into the path and the text at the first "=". Throws
// FieldFaultError when there is no "=" or the path is empty.
std::pair<QString, QString> splitFieldAssignment(const QString& assignment);

// A fault in a file: the file as named by the caller, and the field fault in it, worded as every
// file fault is (FileError.h).
using ProfileFileError = FileError;

// The text written as "program": this program's name and version.
QString programText();

// The file's JSON text (indented, UTF-8, ending in a line break).
QByteArray profileToJson(const ProfileDocument& document);
QByteArray backupToJson(const BackupDocument& document);

// Check and read a file's bytes; `file` names the file in messages. Throws ProfileFileError.
ProfileDocument parseProfile(const QByteArray& bytes, const QString& file);
BackupDocument parseBackup(const QByteArray& bytes, const QString& file);

// Read a file from disk (at most kMaxFileSize bytes). Throws ProfileFileError.
ProfileDocument readProfileFile(const QString& path);
BackupDocument readBackupFile(const QString& path);

// Write through a temporary file in the same folder, renamed over `path` when complete. Throws
// ProfileFileError; the old file, if any, is then left as it was.
void writeProfileFile(const QString& path, const ProfileDocument& document);
void writeBackupFile(const QString& path, const BackupDocument& document);

}  // namespace karvo::files
