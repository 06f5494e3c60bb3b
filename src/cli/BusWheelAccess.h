#pragma once

#include <QDBusError>
#include <QDBusPendingReply>
#include <QJsonObject>
#include <QVariantMap>
#include <memory>

#include "WheelAccess.h"

class WheelConfigProxy;
class ForceFeedbackProxy;

namespace karvo {

struct CommandContext;

// The wheel base through the window that owns it: every operation is one call of the window's
// session-bus interface, which runs it in the window's queue, so the window's pages, profile
// list, status line, log and settings show what was done.
class BusWheelAccess : public WheelAccess {
public:
    // The window of the command's mode (the simulated one with --simulate) on the session bus,
    // after its status has shown that it has the wheel base. nullptr with *exitCode Done when
    // there is no session bus or no such window (the command then works directly); nullptr with
    // another exit code after the error has been written (no wheel base, not accessible, held
    // by another program, no answer).
    static std::unique_ptr<BusWheelAccess> find(const CommandContext& context, int* exitCode);

    // The session bus's address: DBUS_SESSION_BUS_ADDRESS, else the runtime folder's "bus"
    // socket when there is one; empty when there is no session bus.
    static QString sessionBusAddress();

    BusWheelAccess(const CommandContext& context, std::unique_ptr<WheelConfigProxy> proxy);
    ~BusWheelAccess() override;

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

    // Force feedback through the window (its ForceFeedback interface): the base's joystick as
    // JSON, or the report of one effect type played (`effect` by name, lengthMs 0 for its
    // pattern's own length) or of every type checked. The caller has asked its user first.
    int ffbInfo(QJsonObject* node);
    int ffbPlay(const QString& effect, int strengthPercent, int lengthMs, QJsonObject* report);
    int ffbCheck(int strengthPercent, QJsonObject* report);

private:
    // Asks for the status; false with the call's error.
    bool fetchStatus(QDBusError* error);
    // The status's verdict on the wheel base: Done, or NoDevice, NotAccessible or InUse after
    // the error has been written.
    int checkStatus();
    // Sets the time-out of the next call: the caller's deadline and a margin for the bus; for an
    // operation on the wheel base, as long as the window's operation runs (see kOperationCapMs).
    enum class Wait { Status, Operation };
    void expectAnswer(Wait wait);
    // The exit code and error line for a call that failed.
    int callFailed(const QDBusError& error, const QString& what) const;
    // The error for an answer whose records are not valid.
    int badRecords(const QString& what, const QString& fault) const;
    int readRecords(int profile, QJsonObject* records, const QString& what);
    int writeRecords(int profile, const QJsonObject& records, bool save, QJsonObject* written,
                     const QString& what);

    // The JSON object of a call's answer (a read of records, a force-feedback call).
    int jsonAnswer(QDBusPendingReply<QString>& reply, const QString& what, QJsonObject* object);

    const CommandContext& context_;
    std::unique_ptr<WheelConfigProxy> proxy_;
    std::unique_ptr<ForceFeedbackProxy> ffbProxy_;
    QVariantMap status_;
};

}  // namespace karvo
