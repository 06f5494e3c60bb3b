#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

#include "ProfileFile.h"

namespace karvo {

// The wheel base as a command that sends something uses it: either directly, through the
// companion's own session (DirectWheelAccess), or through the window that owns it, on the
// session bus (BusWheelAccess). The commands are written once against this and format the
// output themselves. Every operation returns ExitCode::Done, or another exit code after it has
// written its one error line.
class WheelAccess {
public:
    struct Status {
        QString link;  // "Connected" or "Disconnected"
        QString node;
        QString product;
        QString firmware;
    };
    // What a finished backup or restore did.
    struct TransferResult {
        QString message;              // the sentence for the user
        QString firmware;             // backup: the firmware version written into the file
        QList<quint8> restoredSlots;  // restore: the slots written and saved
        bool hardwareRestored = false;
    };
    // Single fields to change: the field's path ("wheelBase.steeringAngle") and its value as
    // text, already checked as valid.
    using FieldTexts = QList<std::pair<QString, QString>>;

    WheelAccess() = default;
    virtual ~WheelAccess() = default;
    WheelAccess(const WheelAccess&) = delete;
    WheelAccess& operator=(const WheelAccess&) = delete;

    // The profile a command addresses as a list index 0 to 4: the one named, else the active
    // profile. nullopt after the error has been written.
    virtual std::optional<int> profileIndex(std::optional<int> named) = 0;

    // The link, the node, the product and the firmware version (asked for when needed).
    virtual int readStatus(Status* status) = 0;
    virtual int readFirmware(QString* version) = 0;
    // As the window's "Load" and "Save"; the profile becomes the active profile.
    virtual int loadProfile(int index) = 0;
    virtual int saveProfile(int index) = 0;
    // Starts the calibration, or centres the wheel, for a profile.
    virtual int startWheelAction(int index, bool calibrate) = 0;

    virtual int readProfile(int index, files::ProfileSettings* records) = 0;
    virtual int readHardware(files::HardwareSettings* records) = 0;
    // Reads the slot, changes the named fields and writes it back; with save, the slot is then
    // stored in the wheel base. *written holds the records as written. The hardware writes carry
    // the slot of the profile `index`.
    virtual int changeProfile(int index, const FieldTexts& fields, bool save,
                              files::ProfileSettings* written) = 0;
    virtual int changeHardware(int index, const FieldTexts& fields, bool save,
                               files::HardwareSettings* written) = 0;
    // Writes a whole profile to its slot; with save, stores it in the wheel base.
    virtual int writeProfile(int index, const files::ProfileSettings& records, bool save) = 0;

    // The five profiles and the hardware records into the backup file at path, written whole.
    virtual int backup(const QString& path, TransferResult* result) = 0;
    // A checked backup back into the wheel base, read back and compared.
    virtual int restore(const files::BackupDocument& backup, TransferResult* result) = 0;
};

}  // namespace karvo
