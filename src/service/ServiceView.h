#pragma once

#include <QString>
#include <optional>

#include "ProfileOutcome.h"
#include "RecordDisplay.h"
#include "Records.h"
#include "SystemLog.h"

namespace karvo {

// What the wheel service shows through the program around it: the window's pages, status line
// and log view. The service has put every record into the model before it reaches a view. A
// program without a window (the companion) uses this class as it is: it shows nothing, and
// "Apply" sends the records the base runs.
class ServiceView : public LogView, public RecordDisplay {
public:
    // LogView: status panel 0 and the log view.
    void setStatusText(const QString& text) override { (void)text; }
    void appendLogLine(const QString& line) override { (void)line; }

    // RecordDisplay: the records and streams as they come.
    void showAxes(const TAxesReport& axes) override { (void)axes; }
    void showFirmwareVersion(const QString& text) override { (void)text; }
    void showJoystickConfig(const TJoystickConfig& record) override { (void)record; }
    void showMotorConfig(const TMotorConfig& record) override { (void)record; }
    void showWheelBaseConfig(const TWheelBaseConfig& record) override { (void)record; }
    void showUserEffectConfig(const TUserEffectConfig& record) override { (void)record; }
    void showEncoderStats(const TEncoderStats& record) override { (void)record; }
    void showPwmStats(const TPwmStats& record) override { (void)record; }
    void showCalculatedParams(const TCalculatedParams& record) override { (void)record; }
    void showFfbReport(const TFFBReport& record) override { (void)record; }
    bool logToFileChecked() const override { return false; }
    QString logFileName() const override { return {}; }

    // Status panel 4: "Connected" or "Disconnected".
    virtual void setLinkText(const QString& text) { (void)text; }

    // Whether there are editors that "Apply" sends (the window's "Base" page).
    virtual bool hasEditors() const { return false; }
    // What "Apply" sends: the "Base" page's editors, built when the packet goes out (may throw
    // when an editor holds no valid value). Without editors: the records the base runs.
    virtual std::optional<TWheelBaseConfig> editedWheelBase() { return std::nullopt; }
    virtual std::optional<TUserEffectConfig> editedUserEffect() { return std::nullopt; }
    // "Apply" sent the editors as they are: nothing is left to apply.
    virtual void editorsApplied() {}

    // Records written into the selected profile by another hand (a bus call): the editors take
    // over the written fields and keep the user's unapplied edits.
    virtual void showWrittenRecords(const TWheelBaseConfig& wheelBase,
                                    const TUserEffectConfig& userEffect) {
        (void)wheelBase;
        (void)userEffect;
    }

    // A load or a save has ended, after its words went to the status line and the log, and
    // after the model took its active profile.
    virtual void profileCommandEnded(const ProfileOutcome& outcome) { (void)outcome; }
    // A restore has completed and the records it left running have been shown.
    virtual void restoreCompleted() {}

    // An error of an operation the program asked for itself (not a bus caller's): the window's
    // error box.
    virtual void showErrorReport(const QString& text) { (void)text; }
};

}  // namespace karvo
