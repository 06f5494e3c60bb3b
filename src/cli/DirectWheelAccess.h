#pragma once

#include <memory>

#include "WheelAccess.h"
#include "WheelService.h"

namespace karvo {

struct CommandContext;
class WheelSession;

// The wheel base used by the companion itself (the simulated base with --simulate): every
// operation is one operation of its own wheel service, the one the window runs, run to its end.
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
    // Reads a slot's records (profile 1 to 5, 0 for the hardware) as JSON.
    int readRecords(int profile, QJsonObject* records, const QString& what);
    int writeRecords(int profile, const QJsonObject& changes, bool save, QJsonObject* written,
                     const QString& what);
    // A backup or a restore, with the active profile selected (the sequences end by loading the
    // selected profile again).
    int transfer(bool restore, const std::function<void(WheelService::Request)>& start,
                 TransferResult* result, WheelService::TransferStarted* started);

    const CommandContext& context_;
    std::unique_ptr<WheelSession> session_;
};

}  // namespace karvo
