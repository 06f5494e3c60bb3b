#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "DeviceQueue.h"
#include "LinkHost.h"
#include "ProfileHost.h"
#include "RecordDisplay.h"
#include "Records.h"

namespace karvo {

namespace files {
class DeviceTransfer;
struct BackupDocument;
}  // namespace files
class CommandChannel;
class DeviceLink;
class HidBackend;
class HidController;
class Profiles;
class ReportHandler;
class ServiceView;
class SystemLog;
class TamselConfig;
class ThreadTimer;
class WheelBaseModel;

// How an operation ended, for a caller that needs more than the status line.
enum class OperationError {
    None,
    NoDevice,         // no wheel base when its turn came
    InUse,            // another program holds it
    NotAccessible,    // found, but not open for reading and writing
    InvalidArgument,  // what was asked for cannot be done (a field out of range)
    Refused,          // the base refused a load or a save
    TimedOut,         // an answer did not come in time
    Busy,             // its deadline passed before its turn, or the queue was full
    Closing,          // the program closes
    Failed,           // anything else; the message says what
};
struct OperationResult {
    using Done = std::function<void(const OperationResult& result)>;
    OperationError error = OperationError::None;
    QString message;  // why it failed, in words
    QString json;     // what a read, a write or a backup returns
    bool ok() const { return error == OperationError::None; }
};

// Who asks and how long they wait.
struct OperationRequest {
    OperationResult::Done done;  // when the operation has ended, however
    QDeadlineTimer startBy{QDeadlineTimer::Forever};
    // A bus caller's unique name; empty for the program's own (its errors go to the view's
    // error box).
    QString owner;
    // Runs when the operation's turn has come and the base is there, before its work (the
    // bus interface logs its caller here).
    std::function<void()> started;
    // The base must be connected and accessible at the operation's turn; otherwise it ends
    // with NoDevice, InUse or NotAccessible and the status line says nothing was done.
    bool needsDevice = true;
};

// The one owner of the wheel base: the link, the command channel, the report handler, the
// profiles and the queue of operations, with the model of what is known of the base. Every
// device operation is offered here once; the window's buttons, the tray, the game switcher and
// the bus interface are its clients. An operation is a transaction of the queue with an
// identity: only it can end itself, its helpers (readers, transfers) live and die with it, a held
// one has a watchdog, and a start that fails ends it instead of holding the queue.
// Qt Core only; everything runs on the thread that made it.
class WheelService : public QObject, private LinkHost, private RecordDisplay, private ProfileHost {
    Q_OBJECT
public:
    struct Options {
        std::unique_ptr<HidBackend> backend;
        QString settingsPath;
        bool simulated = false;
        bool manualTimers = false;  // tests drive the watchdog's timer by hand
        // The window's way: every connection asks for the firmware version and the first loads
        // the stored active profile. A client that runs one command (the companion) asks only
        // for what its command needs.
        bool loadOnConnect = true;
    };

    using Error = OperationError;
    using Result = OperationResult;
    using Done = OperationResult::Done;
    using Request = OperationRequest;
    // A backup's or restore's transfer while it runs (the window's progress view).
    using TransferStarted = std::function<void(files::DeviceTransfer& transfer)>;

    WheelService(Options options, ServiceView& view, QObject* parent = nullptr);
    ~WheelService() override;

    // The parts, for the program around the service and its tests.
    WheelBaseModel& model() const { return *model_; }
    HidController& hid() const { return *hid_; }
    ThreadTimer& watchdogTimer() const { return *devMon_; }
    TamselConfig& settings() const { return *settings_; }
    SystemLog& log() const { return *log_; }
    DeviceLink& link() const { return *link_; }
    CommandChannel& channel() const { return *channel_; }
    ReportHandler& reports() const { return *reports_; }
    Profiles& profiles() const { return *profiles_; }
    DeviceQueue& queue() const { return *queue_; }
    bool simulated() const { return simulated_; }
    // Whether the wheel base has been connected since the start.
    bool connectedOnce() const { return connectedOnce_; }

    // Starts following the devices: the first device-change notification and the watchdog.
    void start();
    // How long each answer of the base is awaited, in every operation (a read, a load, each step
    // of a backup or restore).
    void setAnswerTimeout(int milliseconds);
    int answerTimeout() const { return answerTimeoutMs_; }
    // The program closes: waiting and running operations end with Closing, reports are dropped.
    void close(const QString& why);

    // ---- the operations ------------------------------------------------------------------
    // Profile `index` (0 to 4) selected, then loaded: the load command, the three reads, and
    // "Apply" of what was loaded once they are answered.
    DeviceQueue::OperationId load(int index, Request request = {});
    // Profile `index` selected, then saved in its slot.
    DeviceQueue::OperationId save(int index, Request request = {});
    // "Apply": the whole records of the selected profile, as the view's editors hold them.
    DeviceQueue::OperationId apply(Request request = {});
    // The hardware page: its records read, applied (built when they go out), saved.
    DeviceQueue::OperationId readHardware(Request request = {});
    DeviceQueue::OperationId applyHardware(std::function<TJoystickConfig()> joystick,
                                           std::function<TMotorConfig()> motor,
                                           Request request = {});
    DeviceQueue::OperationId saveHardware(Request request = {});
    // Calibration and centring with the profile slot `slot`.
    DeviceQueue::OperationId calibrate(quint8 slot, Request request = {});
    DeviceQueue::OperationId centre(quint8 slot, Request request = {});
    DeviceQueue::OperationId readFirmware(Request request = {});
    // Profile `profile` (1 to 5, or 0 for the hardware settings) read from its slot without
    // touching the editors; the result's json holds its two records.
    DeviceQueue::OperationId readRecords(int profile, Request request);
    // The named fields of `changes` written over what the slot holds, the records checked whole
    // and sent whole, and saved when asked; the result's json holds what was written.
    DeviceQueue::OperationId writeRecords(int profile, const QJsonObject& changes, bool save,
                                          Request request);
    // Every slot read into a backup: to `path`, or (empty) into the result's json.
    DeviceQueue::OperationId backup(const QString& path, Request request,
                                    TransferStarted started = {});
    DeviceQueue::OperationId restore(const files::BackupDocument& backup, Request request,
                                     TransferStarted started = {});
    // Any other work on the base as one operation (the force-feedback check): `start` runs at
    // its turn and either returns having sent what awaits answers, or holds the queue and ends
    // the operation itself through the queue's finish().
    DeviceQueue::OperationId run(const QString& name, std::function<void()> start,
                                 Request request = {});

    // The profile list's selection, as every packet's slot uses it.
    int selectedProfileIndex() const override;
    void setSelectedProfileIndex(int index) override;

signals:
    // A bus caller or the program itself chose a profile by hand (a load or a save ran): the
    // game switcher leaves it until the game running now ends.
    void profileChosen(int profile, const QString& owner);

private:
    class Operation;

    // LinkHost
    void setLinkText(const QString& text) override;
    void SetSysLog(const QString& msg) override;
    void logSentence(const LogText& msg) override;
    void deviceConnected(bool firstConnection) override;
    // RecordDisplay: into the model, then to the view.
    void showAxes(const TAxesReport& axes) override;
    void showFirmwareVersion(const QString& text) override;
    void showJoystickConfig(const TJoystickConfig& record) override;
    void showMotorConfig(const TMotorConfig& record) override;
    void showWheelBaseConfig(const TWheelBaseConfig& record) override;
    void showUserEffectConfig(const TUserEffectConfig& record) override;
    void showEncoderStats(const TEncoderStats& record) override;
    void showPwmStats(const TPwmStats& record) override;
    void showCalculatedParams(const TCalculatedParams& record) override;
    void showFfbReport(const TFFBReport& record) override;
    void profileCommandAnswered(const TProfileCommandAnswer& answer) override;
    bool logToFileChecked() const override;
    QString logFileName() const override;
    // ProfileHost
    void pressApply() override;
    void pressLoad() override;
    void profileCommandEnded(const ProfileOutcome& outcome) override;

    // "Apply": the editors' records, or the base's own without editors; `required`: an Apply
    // asked for, which fails when there is nothing to send.
    void sendApply(bool required);
    void connectParts();
    void updateLinkModel();
    // Why the base cannot be used now, or Error::None. A bus caller's request needs the base
    // connected, ready and accessible; the program's own needs it there.
    Error unusable(bool ownRequest, QString* message) const;
    // Queues an operation: at its turn the base is checked (when the request needs it; if it is
    // not usable the status line says `nothingDone` and why), then `start` runs. An error thrown
    // by `start` ends the operation and, for the program's own request, shows in the error box.
    DeviceQueue::OperationId enqueue(const QString& name, const QString& nothingDone,
                                     std::function<void(Operation&)> start, Request request);
    // A transaction that writes and awaits no answer, ending in one sentence.
    DeviceQueue::OperationId runWrite(const QString& name, const QString& nothingDone,
                                      const QString& doneText, std::function<void()> write,
                                      Request request);
    // A profile load or save, watched for the base's refusal.
    DeviceQueue::OperationId profileCommand(int index, bool save, Request request);
    DeviceQueue::OperationId transfer(bool restore, std::function<void(files::DeviceTransfer&)> go,
                                      Request request, TransferStarted started);
    // Records a bus call wrote: sent as the pages' "Apply" sends them, and shown where the pages
    // edit that slot.
    void writeToBase(int profile, const TWheelBaseConfig& wheelBase,
                     const TUserEffectConfig& userEffect, const TJoystickConfig& joystick,
                     const TMotorConfig& motor);
    // After a backup or a restore: the model's slots, the base's running records, the pages.
    void transferEnded(const files::DeviceTransfer& transfer, bool restore, bool completed);

    ServiceView& view_;
    bool simulated_;
    bool connectedOnce_ = false;
    bool loadOnConnect_ = true;
    int answerTimeoutMs_ = DeviceQueue::kDefaultAnswerTimeoutMs;
    QString closingReason_ = QStringLiteral("the program is closing");
    Operation* profileOperation_ = nullptr;  // the load or save running, if one does
    std::unique_ptr<WheelBaseModel> model_;
    HidController* hid_ = nullptr;
    ThreadTimer* devMon_ = nullptr;
    std::unique_ptr<TamselConfig> settings_;
    std::unique_ptr<SystemLog> log_;
    std::unique_ptr<DeviceLink> link_;
    std::unique_ptr<CommandChannel> channel_;
    std::unique_ptr<ReportHandler> reports_;
    std::unique_ptr<Profiles> profiles_;
    DeviceQueue* queue_ = nullptr;
};

// "done", "no device", "busy": an error as the log names it.
QString errorName(WheelService::Error error);

}  // namespace karvo
