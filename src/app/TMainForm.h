#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>

#include "CommandChannel.h"
#include "DeviceAccessInstaller.h"
#include "DeviceLink.h"
#include "DeviceQueue.h"
#include "MainWindowUi.h"
#include "PowerEvents.h"
#include "Profiles.h"
#include "ReportHandler.h"
#include "ServiceView.h"
#include "SystemLog.h"
#include "WheelBaseModel.h"
#include "WheelService.h"

namespace karvo {

namespace files {
class DeviceTransfer;
}
class DeviceAccessInstaller;
class FfbTestController;
class GamesController;
class GuideController;
class HidBackend;
class ProfileFileActions;
class HidController;
class SimulationControls;
class SkinManager;
class TamselConfig;
class ThreadTimer;
class TrayIcon;
class UserPrompts;

// The main window: the wheel service's view and its first client. The service owns the wheel
// base (link, channel, profiles, queue) and the model; the window shows what they say and asks
// the service for every device operation. Everything runs on the GUI thread.
class TMainForm : public QMainWindow, public ServiceView, public PowerHost {
    Q_OBJECT
public:
    struct Options {
        std::unique_ptr<HidBackend> backend;
        QString settingsPath;  // the settings file
        // The simulated base's saved profiles, for a copy on the simulated base; empty otherwise.
        QString simulatedStatePath;
        bool manualTimers = false;  // tests drive the thread timers by hand
        // What "Start with the Desktop" starts: the program or its launcher, and the folder to
        // start it in (empty: the session's).
        QString autostartProgram;
        QString autostartDirectory;
        // The udev rule that "Install Device Access Rule…" installs; empty when none ships.
        QString deviceAccessRule;
        // Where it looks for the installed rule, writes it, and the pkexec it runs; tests point
        // them at folders of their own.
        DeviceAccessInstaller::Paths deviceAccessPaths;
        QString gamesPath;  // games.json; empty: the one in the config folder
        QString procRoot = QStringLiteral("/proc");
        // What the window asks and tells the user in dialogs; it must outlive the window.
        // Without one the window shows Qt's dialogs (DialogPrompts).
        UserPrompts* prompts = nullptr;
        bool simulated = false;  // the window runs on the simulated wheel base
    };

    explicit TMainForm(Options options, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Life cycle and menu.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void E1Click();
    void N1Click();
    void P1Click();
    void H2Click();
    void D1Click();
    void L1Click();
    void StartWithDesktopClick();
    void InstallDeviceAccessClick();
    // Starts in the tray where the desktop has one, else minimized (--hidden).
    void startHidden();
    // Another start of the program, or a bus call, asks for the window: shown and raised.
    void showFromBus();

    // Pages and scaling.
    void sTabSheet2Show();
    void sTabSheet3Show();

    // Device operations: each is an operation of the wheel service (TMainFormQueue.cpp).
    void requestLoad(int index);
    void requestSave(int index);
    void btnCalibrateClick();
    void btnCenterizeClick();
    void btnHardwareSaveClick();
    // Whether the wheel base has been connected since the start.
    bool connectedOnce() const { return service->connectedOnce(); }

    // Editors.
    void btnApplyClick();
    void btnHardwareApplyClick();
    void btnIncWheelClick();
    void btnDecWheelClick();
    void btnIncWheelMouseDown();
    void btnIncWheelMouseUp();
    void btnDecWheelMouseDown();
    void btnDecWheelMouseUp();
    void IncAngleTimer();
    void DecAngleTimer();
    void enableLogTofileClick();

    // Status line and system log: a sentence shows in the user's language (the log file keeps
    // its English), a QString as it is (an error's text).
    void SetAppStatus(const LogText& msg);
    void SetAppStatus(const QString& msg);
    void SetSysLog(const LogText& msg) override;  // also the power handlers'
    void SetSysLog(const QString& msg);

    // The default error report: a modal box captioned with the application title.
    void showErrorReport(const QString& text) override;
    // A notification from the tray icon, when one is shown; nothing otherwise.
    void showTrayMessage(const QString& text);
    // Runs a handler of the user's input, a menu command or a timer tick; an error that leaves
    // it is shown by the default error report and the program goes on.
    void guarded(const std::function<void()>& handler);
    // Every dialog of the window and its pages is asked through these.
    UserPrompts& prompts() const { return *prompts_; }

    // Components and state, public for the tests.
    MainWindowUi ui;
    // The owner of the wheel base, and its parts: the model (what every part of the window, the
    // bus interface and the game switcher read), the HID controller and its watchdog timer, the
    // settings, the log, the link, the channel, the report handler, the profiles and the queue.
    std::unique_ptr<WheelService> service;
    WheelBaseModel* model = nullptr;
    HidController* HIDCtl = nullptr;
    ThreadTimer* DevMon = nullptr;
    ThreadTimer* IncAngle = nullptr;
    ThreadTimer* DecAngle = nullptr;
    TamselConfig* TamselConfig1 = nullptr;
    std::unique_ptr<SkinManager> skinManager;
    SystemLog* log = nullptr;
    DeviceLink* link = nullptr;
    CommandChannel* channel = nullptr;
    ReportHandler* reports = nullptr;
    Profiles* profiles = nullptr;
    std::unique_ptr<PowerEvents> power;
    std::unique_ptr<ProfileFileActions> fileActions;  // File menu: profile files, backup, restore
    TrayIcon* tray = nullptr;
    std::unique_ptr<DeviceAccessInstaller> deviceAccess;
    std::unique_ptr<GamesController> games;
    DeviceQueue* queue = nullptr;      // the service's
    GuideController* guide = nullptr;  // the no-base banner, Help, About, Preferences
    // Faults on demand ("Simulation" menu, bus): on the simulated base only, else null.
    SimulationControls* simulation = nullptr;
    FfbTestController* ffbTest = nullptr;  // Setup → "Test Force Feedback…"
    bool isTerminating() const { return terminating_; }
    // The simulated base's state file; empty for a copy on a real base.
    QString simulatedStatePath() const { return simulatedStatePath_; }

    // ServiceView: the log view, the status panels, the pages.
    void setStatusText(const QString& text) override;
    void appendLogLine(const QString& line) override;
    void setLinkText(const QString& text) override;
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
    bool logToFileChecked() const override;
    QString logFileName() const override;
    bool hasEditors() const override { return true; }
    std::optional<TWheelBaseConfig> editedWheelBase() override;
    std::optional<TUserEffectConfig> editedUserEffect() override;
    void editorsApplied() override;
    void profileCommandEnded(const ProfileOutcome& outcome) override;
    void restoreCompleted() override;
    // The profile list's selection (the model's).
    int selectedProfileIndex() const;
    void setSelectedProfileIndex(int index);
    void pressApply();
    void pressLoad();
    // PowerHost
    void terminateApplication() override;

    // Records written to the base by another hand (a bus call): the editors take over the
    // written fields; the user's unapplied edits stay, still marked as changed.
    void showWrittenRecords(const TWheelBaseConfig& wheelBase,
                            const TUserEffectConfig& userEffect) override;
    // A profile file's records in the editors, not sent: a draft for "Apply".
    void showImportedRecords(const TWheelBaseConfig& wheelBase,
                             const TUserEffectConfig& userEffect);
    // The unapplied edits that records from the base replaced since the last call.
    QSet<QString> takeDroppedDraft();
    // "Min Force, Stop Force": the fields as the page names them.
    QString draftNames(const QSet<QString>& fields) const;

    // Shows theme 0 ("Dark") or 1 ("Light"): skin, menu check marks and the info panel's
    // picture; stores the choice in the settings when asked to. Throws KarvoError when the
    // picture cannot be read (the skin is applied by then).
    void applyTheme(int theme, bool storeSetting);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void connectModel();
    void addSimulationMenu();
    void connectDraft();
    void updateDraft();
    // Shows a record from the base ("wheelBase" or "userEffect") in the editors.
    void editorsShowRecord(const QString& record, const std::function<void()>& show);
    void connectDesktopHandlers();
    void restoreTheme();
    void nudge(int delta);
    void showMessage(QMessageBox::Icon icon, const QString& text);
    void hideToTray();
    void showFromTray();
    QString autostartProgramPath() const;

    std::unique_ptr<UserPrompts> ownPrompts_;  // when none was given
    UserPrompts* prompts_ = nullptr;
    bool shownOnce_ = false;
    bool terminating_ = false;
    QHash<QString, QVariant> shownEditors_;  // the editors as they last showed the base
    QSet<QString> droppedDraft_;
    bool showingRecords_ = false;
    QString autostartProgram_;
    QString autostartDirectory_;
    QString simulatedStatePath_;
};

}  // namespace karvo
