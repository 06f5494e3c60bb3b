#pragma once

#include <functional>
#include <memory>

#include "WheelAccess.h"

namespace karvo {

struct CommandContext;
class WheelSession;

namespace files {
class DeviceTransfer;
}

// The wheel base used by the companion itself: its own WheelSession runs the window's sequences
// (the simulated base with --simulate).
class DirectWheelAccess : public WheelAccess {
public:
    // Opens the wheel base; nullptr after the error has been written, with the exit code in
    // *exitCode.
    static std::unique_ptr<DirectWheelAccess> open(const CommandContext& context, int* exitCode);

    DirectWheelAccess(const CommandContext& context, std::unique_ptr<WheelSession> session);
    ~DirectWheelAccess() override;

    std::optional<int> profileIndex(std::optional<int> named) override;
    int readStatus(Status* status) override;
    int readFirmware(QString* version) override;
    int loadProfile(int index) override;
    int saveProfile(int index) override;
    int startWheelAction(int index, bool calibrate) override;
    int readProfile(int index, files::ProfileSettings* records) override;
    int readHardware(files::HardwareSettings* records) override;
    int changeProfile(int index, const FieldTexts& fields, bool save,
                      files::ProfileSettings* written) override;
    int changeHardware(int index, const FieldTexts& fields, bool save,
                       files::HardwareSettings* written) override;
    int writeProfile(int index, const files::ProfileSettings& records, bool save) override;
    int backup(const QString& path, TransferResult* result) override;
    int restore(const files::BackupDocument& backup, TransferResult* result) override;

private:
    bool storeActiveProfile();
    // Sends what "Apply" on the "Base" page sends for a profile's two records.
    void sendProfile(const files::ProfileSettings& records);
    int failureOr(int code) const;
    // Runs a backup or restore that `start` begins to its end; *message says how it ended.
    int runTransfer(const std::function<void(files::DeviceTransfer&)>& start,
                    const std::function<void(const files::DeviceTransfer&)>& done,
                    QString* message);

    const CommandContext& context_;
    std::unique_ptr<WheelSession> session_;
};

}  // namespace karvo
