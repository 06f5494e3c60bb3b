#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

#include "CommandChannel.h"
#include "DeviceLink.h"
#include "HidController.h"
#include "LinkHost.h"
#include "ProfileHost.h"
#include "Profiles.h"
#include "RecordDisplay.h"
#include "ReportHandler.h"
#include "SystemLog.h"
#include "TamselConfig.h"
#include "WindowFieldText.h"

class QEventLoop;

namespace karvo {

class HidBackend;

// The wheel base as one command of the companion uses it: the window's device link, command
// channel, report handler and profile sequences, with this object in the window's place. It
// keeps the records the device answers with instead of showing them, and counts a failed write
// or a failed re-apply as the command's failure.
class WheelSession : public LinkHost, public RecordDisplay, public ProfileHost, public LogView {
public:
    struct Options {
        std::unique_ptr<HidBackend> backend;
        QString settingsPath;             // the window's settings file (active profile)
        int readyTimeoutMs = 2000;        // how long a request may wait for the link
        QTextStream* logLines = nullptr;  // with --verbose: every status and log line
        bool exclusive = true;            // lock the wheel base against other programs
    };
    // Statistics as the device streams them: the record's name, its fields by name with their
    // wire values, and the same fields as the window's labels show them.
    using StatisticsSink = std::function<void(const QString& record, const QJsonObject& fields,
                                              const QList<ShownField>& shown)>;

    explicit WheelSession(Options options);
    ~WheelSession() override;
    WheelSession(const WheelSession&) = delete;
    WheelSession& operator=(const WheelSession&) = delete;

    // Looks for the wheel base once and takes it into use: ExitCode::Done, NoDevice,
    // NotAccessible or InUse, with the reason in *error.
    int open(QString* error);
    HidDevice* device() const { return link_.CurrentDevice; }

    // Handles reports until done() holds, a failure is recorded, or timeoutMs has passed.
    // True when done() holds.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);
    // Whether the answer to this request has been handled and acknowledged.
    bool answered(quint8 requestId) const;
    // The first failed write or re-apply since open(); empty while there is none.
    QString failure() const { return failure_; }

    // The profile list entry the window would have selected: 0 to 4.
    void setProfileIndex(int index) { profileIndex_ = index; }

    void setStatisticsSink(StatisticsSink sink) { statistics_ = std::move(sink); }
    // The effect forces and encoder statistics as records, for the force-feedback check.
    std::function<void(const TFFBReport&)> ffbReports;
    std::function<void(const TEncoderStats&)> encoderReports;
    HidBackend& backend() { return hid_->backend(); }

    // Ends a running waitUntil() whose condition holds now, for conditions that change outside
    // the report handler (a timer, a signal).
    void wake();

    CommandChannel& channel() { return channel_; }
    ReportHandler& reports() { return reports_; }
    DeviceLink& link() { return link_; }
    Profiles& profiles() { return profiles_; }
    TamselConfig& settings() { return settings_; }

    // What the device answered.
    std::optional<TWheelBaseConfig> wheelBase;
    std::optional<TUserEffectConfig> userEffect;
    std::optional<TMotorConfig> motor;
    std::optional<TJoystickConfig> joystick;
    QString firmwareVersion;
    // The raw answer (after the report ID) to the last load or save.
    std::optional<QByteArray> profileAnswer;

    // LinkHost
    QString linkText() const { return linkText_; }
    void setLinkText(const QString& text) override { linkText_ = text; }
    void SetSysLog(const QString& msg) override { log_.SetSysLog(msg); }
    void deviceConnected(bool firstConnection) override;
    // RecordDisplay
    void showAxes(const TAxesReport& axes) override;
    void showFirmwareVersion(const QString& text) override { firmwareVersion = text; }
    void showJoystickConfig(const TJoystickConfig& record) override { joystick = record; }
    void showMotorConfig(const TMotorConfig& record) override { motor = record; }
    void showWheelBaseConfig(const TWheelBaseConfig& record) override { wheelBase = record; }
    void showUserEffectConfig(const TUserEffectConfig& record) override { userEffect = record; }
    void showEncoderStats(const TEncoderStats& record) override;
    void showPwmStats(const TPwmStats& record) override;
    void showCalculatedParams(const TCalculatedParams& record) override;
    void showFfbReport(const TFFBReport& record) override;
    bool logToFileChecked() const override { return false; }
    QString logFileName() const override { return {}; }
    // ProfileHost
    int selectedProfileIndex() const override { return profileIndex_; }
    void setSelectedProfileIndex(int index) override { profileIndex_ = index; }
    void pressApply() override;
    void pressLoad() override { profiles_.beginLoad(); }
    // LogView
    void setStatusText(const QString& text) override;
    void appendLogLine(const QString& line) override;

private:
    void handleReport(HidDevice* device, quint8 reportId, const quint8* data, quint16 size);
    void recordFailure(const QString& text);

    std::unique_ptr<HidController> hid_;
    SystemLog log_;
    DeviceLink link_;
    CommandChannel channel_;
    ReportHandler reports_;
    TamselConfig settings_;
    Profiles profiles_;
    QTextStream* logLines_ = nullptr;
    QString linkText_;
    int profileIndex_ = 0;
    QString failure_;
    StatisticsSink statistics_;
    QEventLoop* waitLoop_ = nullptr;
    std::function<bool()> waitDone_;
};

}  // namespace karvo
