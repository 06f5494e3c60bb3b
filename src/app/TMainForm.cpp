/*
 * Builds the main window around a WheelService it creates and owns, and keeps raw pointers to the
 * service's parts (model, HID controller, settings, log, link, queue and others), which stay valid
 * only while service lives. The constructor sets up the UI, creates the service, the two angle
 * auto-repeat timers and the helper controllers, and wires every user input through guarded so
 * that a thrown std::exception becomes an error box and the event loop goes on. It then starts the
 * service and runs FormCreate. Records the service receives come back through the ServiceView
 * overrides and are passed on to the pages. The destructor releases parts in an order that stops
 * the service before anything it could reach goes away.
 */
#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "Autostart.h"
#include "BasePage.h"
#include "DebugPage.h"
#include "DeviceAccessInstaller.h"
#include "DialogPrompts.h"
#include "FfbTestController.h"
#include "FileNameEdit.h"
#include "GamesController.h"
#include "GraphsPage.h"
#include "GuideController.h"
#include "HardwarePage.h"
#include "HidController.h"
#include "KarvoError.h"
#include "ProfileFileActions.h"
#include "RepaintLimiter.h"
#include "SimulatedHidBackend.h"
#include "SimulationControls.h"
#include "SkinManager.h"
#include "TamselConfig.h"
#include "ThreadTimer.h"
#include "TrayIcon.h"

namespace karvo {

namespace {

// Section and key names for TamselConfig1: the theme key holds an index into kThemes, the debug
// key whether logging to a file was checked.
const QString kThemesSection = QStringLiteral("Themes");
const QString kThemeKey = QStringLiteral("Active");
const QString kDebugSection = QStringLiteral("Debug");
const QString kLogToFileKey = QStringLiteral("LogToFile");

struct Theme {
    const char* skin;
    const char* picture;
};
// Index 0 is Dark and 1 is Light. applyTheme indexes this array directly, so only 0 and 1 are
// valid, and restoreTheme checks for them before calling it.
constexpr Theme kThemes[] = {{"Dark", "themes/bg_dark.png"}, {"Light", "themes/bg_light.png"}};

}  // namespace

TMainForm::TMainForm(Options options, QWidget* parent) : QMainWindow(parent) {
    if (!options.prompts)
        ownPrompts_ = std::make_unique<DialogPrompts>();
    prompts_ = options.prompts ? options.prompts : ownPrompts_.get();
    ui.setupUi(this);
    // Streamed statistics change labels hundreds of times a second: paint at most once a frame.
    new RepaintLimiter(this);
    // Errors from the graphs page go through the default error report, which may add a full stop;
    // its plain messages go to the status line.
    ui.graphsPage->setMessageSinks([this](const QString& text) { showErrorReport(text); },
                                   [this](const QString& text) { SetAppStatus(text); });
    ui.graphsPage->setPrompts(*prompts_);
    // The debug log's browse button: a save dialog on the current file that does not ask about
    // replacing it (the log is appended to).
    ui.debugPage->LogfileSelector->setBrowseDialog([this](QWidget* parent, const QString& current) {
        UserPrompts::FileRequest request;
        request.path = FileNameEdit::dialogStart(current);
        request.confirmOverwrite = false;
        return prompts_->saveFile(parent, request);
    });

    WheelService::Options serviceOptions;
    serviceOptions.backend = std::move(options.backend);
    serviceOptions.settingsPath = options.settingsPath;
    serviceOptions.simulated = options.simulated;
    serviceOptions.manualTimers = options.manualTimers;
    // The backend has been moved into the service options, so options.backend is empty from here
    // on. Every pointer taken below is borrowed from the service.
    service = std::make_unique<WheelService>(std::move(serviceOptions), *this);
    model = &service->model();
    HIDCtl = &service->hid();
    DevMon = &service->watchdogTimer();
    TamselConfig1 = &service->settings();
    log = &service->log();
    link = &service->link();
    channel = &service->channel();
    reports = &service->reports();
    profiles = &service->profiles();
    queue = &service->queue();
    if (options.simulated) {
        // The simulation menu is built only when the backend really is a SimulatedHidBackend;
        // otherwise simulation stays null and connectHandlers adds no menu.
        if (auto* simulated = dynamic_cast<SimulatedHidBackend*>(&HIDCtl->backend()))
            simulation = new SimulationControls(*simulated, this);
    }
    ui.graphsPage->watchReader(HIDCtl);
    IncAngle = new ThreadTimer(this);
    DecAngle = new ThreadTimer(this);
    // Both repeat timers start disabled as far as this code goes; eventFilter enables one while a
    // mouse button is held on its button, and each tick nudges by one step.
    IncAngle->setInterval(100);
    DecAngle->setInterval(100);
    if (options.manualTimers) {
        IncAngle->setManualClock(true);
        DecAngle->setManualClock(true);
    }
    skinManager = std::make_unique<SkinManager>();
    // PowerEvents receives the link, the watchdog timer and the window as its PowerHost, so it is
    // created only after the service has supplied those parts.
    power = std::make_unique<PowerEvents>(*link, *DevMon, *this);
    fileActions = std::make_unique<ProfileFileActions>(*this, *prompts_);
    deviceAccess = std::make_unique<DeviceAccessInstaller>(options.deviceAccessRule);
    deviceAccess->setPaths(options.deviceAccessPaths);
    autostartProgram_ = options.autostartProgram;
    autostartDirectory_ = options.autostartDirectory;
    simulatedStatePath_ = options.simulatedStatePath;

    // The program's own icon for the window, its message boxes and the tray.
    setWindowIcon(applicationIcon());
    // The tray menu gets a copy of the profile names the combo box holds at this point.
    QStringList profileNames;
    for (int index = 0; index < ui.basePage->cProfiles->count(); ++index)
        profileNames << ui.basePage->cProfiles->itemText(index);
    tray = new TrayIcon(windowIcon(), kApplicationTitle, profileNames, this);
    games = std::make_unique<GamesController>(
        *this, *ui.gamesPage,
        GameWatcher::Options{options.gamesPath, options.procRoot, options.manualTimers});

    // connectHandlers uses tray, model, link, deviceAccess and simulation, all set above. guide
    // and ffbTest are created after it.
    connectHandlers();
    guide = new GuideController(*this);
    ffbTest = new FfbTestController(*this);
    // The check judges against the profile the base runs and names its firmware: both from the
    // model.
    connect(model, &WheelBaseModel::firmwareChanged, ffbTest,
            &FfbTestController::setFirmwareVersion);
    // On each change of the running state the test gets the profile the base now runs. A null
    // wheelBase leaves the test's previous profile in place.
    connect(model, &WheelBaseModel::runningChanged, ffbTest, [this] {
        if (model->wheelBase())
            ffbTest->setProfile(*model->wheelBase());
    });

    // The service is started only after every connection above is in place.
    service->start();

    FormCreate();
}

TMainForm::~TMainForm() {
    // Teardown: the file actions refer to the service; the service stops its readers and timers
    // and ends its operations before anything they could reach is released.
    fileActions.reset();
    // The repeat timers are disabled before the service goes, so no tick calls nudge during
    // teardown.
    IncAngle->setEnabled(false);
    DecAngle->setEnabled(false);
    power.reset();
    service.reset();
    queue = nullptr;
}

void TMainForm::connectHandlers() {
    // Every timer tick and UI command below runs inside guarded, so an exception from a handler is
    // reported instead of leaving the slot.
    connect(IncAngle, &ThreadTimer::timeout, this,
            [this] { guarded([this] { IncAngleTimer(); }); });
    connect(DecAngle, &ThreadTimer::timeout, this,
            [this] { guarded([this] { DecAngleTimer(); }); });
    connectModel();
    connectDraft();
    if (simulation)
        addSimulationMenu();

    connect(ui.E1, &QAction::triggered, this, [this] { guarded([this] { E1Click(); }); });
    connect(ui.N1, &QAction::triggered, this, [this] { guarded([this] { N1Click(); }); });
    connect(ui.P1, &QAction::triggered, this, [this] { guarded([this] { P1Click(); }); });
    connect(ui.H2, &QAction::triggered, this, [this] { guarded([this] { H2Click(); }); });
    connect(ui.D1, &QAction::triggered, this, [this] { guarded([this] { D1Click(); }); });
    connect(ui.L1, &QAction::triggered, this, [this] { guarded([this] { L1Click(); }); });
    connectDesktopHandlers();

    // The index argument is ignored and the current widget decides. Only sheets 2 and 3 have show
    // handlers; other tabs do nothing.
    connect(ui.pageControl, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* page = ui.pageControl->currentWidget();
        if (page == ui.sTabSheet2)
            guarded([this] { sTabSheet2Show(); });
        if (page == ui.sTabSheet3)
            guarded([this] { sTabSheet3Show(); });
    });

    BasePage* base = ui.basePage;
    connect(base->btnApply, &QPushButton::clicked, this,
            [this] { guarded([this] { btnApplyClick(); }); });
    connect(base->btnCalibrate, &QPushButton::clicked, this,
            [this] { guarded([this] { btnCalibrateClick(); }); });
    connect(base->btnCenterize, &QPushButton::clicked, this,
            [this] { guarded([this] { btnCenterizeClick(); }); });
    connect(base->btnIncWheel, &QPushButton::clicked, this,
            [this] { guarded([this] { btnIncWheelClick(); }); });
    connect(base->btnDecWheel, &QPushButton::clicked, this,
            [this] { guarded([this] { btnDecWheelClick(); }); });
    // eventFilter watches raw presses and releases on these two buttons to drive the repeat
    // timers; the clicked connections above give the single steps.
    base->btnIncWheel->installEventFilter(this);
    base->btnDecWheel->installEventFilter(this);
    connect(base->btnLoadProfile, &QPushButton::clicked, this,
            [this] { guarded([this] { pressLoad(); }); });
    connect(base->btnSaveProfile, &QPushButton::clicked, this,
            [this] { guarded([this] { requestSave(selectedProfileIndex()); }); });

    HardwarePage* hardware = ui.hardwarePage;
    connect(hardware->btnHardwareApply, &QPushButton::clicked, this,
            [this] { guarded([this] { btnHardwareApplyClick(); }); });
    connect(hardware->btnHardwareSave, &QPushButton::clicked, this,
            [this] { guarded([this] { btnHardwareSaveClick(); }); });

    connect(ui.debugPage->enableLogTofile, &CheckGroupBox::clicked, this,
            [this](bool) { guarded([this] { enableLogTofileClick(); }); });
}

// ---- life cycle ------------------------------------------------------------------------------

void TMainForm::FormCreate() {
    ui.basePage->InfoText->start();
    setWindowTitle(kApplicationTitle);
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
    // Setting the box from code writes nothing back; only a click does.
    ui.debugPage->enableLogTofile->setChecked(
        TamselConfig1->ReadBool(kDebugSection, kLogToFileKey, false));
}

void TMainForm::FormShow() {
    restoreTheme();
}

void TMainForm::FormResize() {
    // Panel 0 takes what the other panels leave. On a bar 1000 pixels wide it is 635 wide, and on
    // a bar narrower than 365 it is 0 instead of negative.
    ui.statusBar->setPanelWidth(0, std::max(0, ui.statusBar->width() - 365));
}

void TMainForm::FormClose() {
    // Marks the report handler as closing, then stores the active profile, passing along whether
    // the base was ever connected.
    reports->Closing = true;
    profiles->StoreActiveProfileAtClose(service->connectedOnce());
}

void TMainForm::E1Click() {
    terminateApplication();
}

void TMainForm::terminateApplication() {
    // Ends the event loop without the close handler: the active profile is not stored.
    terminating_ = true;
    QCoreApplication::exit(0);
}

void TMainForm::N1Click() {
    guide->showAbout();
}

void TMainForm::P1Click() {
    guide->showPreferences();
}

void TMainForm::H2Click() {
    guide->showHelp();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // FormShow, and with it the theme restore, runs on the first show only. Later shows from the
    // tray or from minimized keep the current look.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    guarded([this] { FormShow(); });
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // After terminateApplication the close handler is skipped, so nothing is stored. The close
    // itself is accepted in every case.
    if (!terminating_)
        guarded([this] { FormClose(); });
    event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && tray->canHideToTray()) {
        // Minimizing hides the window to the tray; the icon brings it back. Link, watchdog and
        // power handling go on meanwhile. Without a tray the window stays minimized as usual.
        QTimer::singleShot(0, this, [this] {
            // Checked again inside the deferred call because the window may have been restored
            // before the event loop reached it.
            if (isMinimized())
                hideToTray();
        });
    }
}

void TMainForm::hideToTray() {
    tray->show();
    hide();
}

// ---- themes ----------------------------------------------------------------------------------

void TMainForm::D1Click() {
    applyTheme(0, true);
}

void TMainForm::L1Click() {
    applyTheme(1, true);
}

void TMainForm::applyTheme(int theme, bool storeSetting) {
    // Precondition: theme is 0 or 1; there is no bounds check here.
    const Theme& chosen = kThemes[theme];
    // Order matters. The skin is set first, QApplication::palette() is read after it, and the
    // picture is loaded last. If loading the picture throws, the skin, check marks, stored setting
    // and graph palette have already changed.
    skinManager->setSkin(QString::fromLatin1(chosen.skin));
    ui.D1->setChecked(theme == 0);
    ui.L1->setChecked(theme == 1);
    if (storeSetting)
        TamselConfig1->WriteInteger(kThemesSection, kThemeKey, theme);
    ui.graphsPage->applyPalette(QApplication::palette());
    ui.basePage->InfoText->setBackgroundPicture(
        loadThemePicture(QString::fromLatin1(chosen.picture)));
}

void TMainForm::restoreTheme() {
    // A missing key reads as 0, so the first start gets Dark. Passing false below keeps the
    // restore from rewriting the stored value.
    const int theme = TamselConfig1->ReadInteger(kThemesSection, kThemeKey, 0);
    if (theme != 0 && theme != 1) {
        // Another value is left as it is: the window keeps its start-up look.
        skinManager->applyStartupLook();
        return;
    }
    applyTheme(theme, false);
}

// ---- pages -----------------------------------------------------------------------------------

void TMainForm::sTabSheet3Show() {
    QWidget* focused = focusWidget();
    FileNameEdit* selector = ui.debugPage->LogfileSelector;
    // When the log file selector or any child of it holds focus as the debug sheet shows, focus
    // moves to the window itself.
    if (focused && (focused == selector || selector->isAncestorOf(focused))) {
        focused->clearFocus();
        setFocus();
    }
}

// ---- editors ---------------------------------------------------------------------------------

std::optional<TWheelBaseConfig> TMainForm::editedWheelBase() {
    // Parsed in the default QLocale, the same one showWheelBaseConfig formats with, so decimals
    // shown by the page read back alike.
    return ui.basePage->wheelBaseConfig(QLocale());
}

std::optional<TUserEffectConfig> TMainForm::editedUserEffect() {
    return ui.basePage->userEffectConfig();
}

void TMainForm::nudge(int delta) {
    // The page applies the step and returns the resulting max angle, which status panel 2 shows.
    const int position = ui.basePage->nudgeMaxAngle(delta);
    ui.statusBar->setPanelText(2, QString::number(position));
}

// Clicks and repeat ticks share nudge: +1 raises and -1 lowers the max angle by one step.
void TMainForm::btnIncWheelClick() {
    nudge(+1);
}
void TMainForm::btnDecWheelClick() {
    nudge(-1);
}
void TMainForm::IncAngleTimer() {
    nudge(+1);
}
void TMainForm::DecAngleTimer() {
    nudge(-1);
}
// A press enables the matching repeat timer and the release disables it. In between, each tick
// nudges once.
void TMainForm::btnIncWheelMouseDown() {
    IncAngle->setEnabled(true);
}
void TMainForm::btnIncWheelMouseUp() {
    IncAngle->setEnabled(false);
}
void TMainForm::btnDecWheelMouseDown() {
    DecAngle->setEnabled(true);
}
void TMainForm::btnDecWheelMouseUp() {
    DecAngle->setEnabled(false);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button starts and stops the auto-repeat; only the left one also clicks. The
    // second press of a double click comes as a double-click event and is a press too.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (press || release) {
        if (watched == ui.basePage->btnIncWheel)
            press ? btnIncWheelMouseDown() : btnIncWheelMouseUp();
        else if (watched == ui.basePage->btnDecWheel)
            press ? btnDecWheelMouseDown() : btnDecWheelMouseUp();
    }
    // Every event, press or release included, is passed on to the base filter, so the button still
    // gets its normal click.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::enableLogTofileClick() {
    // Stores the box's state after the click has toggled it. Setting the box from code in
    // FormCreate does not come through here.
    TamselConfig1->WriteBool(kDebugSection, kLogToFileKey,
                             ui.debugPage->enableLogTofile->isChecked());
}

// ---- status line and log ---------------------------------------------------------------------

void TMainForm::SetAppStatus(const LogText& msg) {
    log->SetAppStatus(msg);
}
void TMainForm::SetAppStatus(const QString& msg) {
    log->SetAppStatus(msg);
}
void TMainForm::SetSysLog(const LogText& msg) {
    log->SetSysLog(msg);
}
void TMainForm::SetSysLog(const QString& msg) {
    log->SetSysLog(msg);
}
void TMainForm::setStatusText(const QString& text) {
    // Panel 0 is the one FormResize widens to fill the bar.
    ui.statusBar->setPanelText(0, text);
}
void TMainForm::appendLogLine(const QString& line) {
    ui.debugPage->sysLog->appendPlainText(line);
}

// ---- device link -----------------------------------------------------------------------------

void TMainForm::setLinkText(const QString& text) {
    ui.showLinkState(text);
}

// ---- display of received records -------------------------------------------------------------

void TMainForm::showAxes(const TAxesReport& axes) {
    // Each axes report feeds both the graphs and the debug page.
    ui.graphsPage->addAxes(axes);
    ui.debugPage->showAxes(axes);
}
void TMainForm::showFirmwareVersion(const QString& text) {
    ui.statusBar->setPanelText(5, text);
}
void TMainForm::showJoystickConfig(const TJoystickConfig& record) {
    ui.hardwarePage->showJoystickConfig(record);
}
void TMainForm::showMotorConfig(const TMotorConfig& record) {
    ui.hardwarePage->showMotorConfig(record);
}
void TMainForm::showWheelBaseConfig(const TWheelBaseConfig& record) {
    editorsShowRecord(QStringLiteral("wheelBase"),
                      [&] { ui.basePage->showWheelBaseConfig(record, QLocale()); });
}
void TMainForm::showUserEffectConfig(const TUserEffectConfig& record) {
    editorsShowRecord(QStringLiteral("userEffect"),
                      [&] { ui.basePage->showUserEffectConfig(record); });
}
void TMainForm::showEncoderStats(const TEncoderStats& record) {
    ui.graphsPage->addEncoderStats(record);
    // The force feedback test also receives encoder stats here and force reports in showFfbReport.
    ffbTest->addEncoderStats(record);
    ui.debugPage->showEncoderStats(record);
}
void TMainForm::showPwmStats(const TPwmStats& record) {
    // PWM stats are formatted with the hardware page's current PWM mode and frequency.
    ui.debugPage->showPwmStats(record, ui.hardwarePage->pwmMode, ui.hardwarePage->pwmFreq);
}
void TMainForm::showCalculatedParams(const TCalculatedParams& record) {
    ui.graphsPage->addCalculatedParams(record);
    ui.debugPage->showCalculatedParams(record, QLocale());
}
void TMainForm::showFfbReport(const TFFBReport& record) {
    ui.graphsPage->addFfbReport(record);
    ffbTest->addForces(record);
    ui.debugPage->showFfbReport(record, QLocale());
}
bool TMainForm::logToFileChecked() const {
    return ui.debugPage->enableLogTofile->isChecked();
}
QString TMainForm::logFileName() const {
    return ui.debugPage->LogfileSelector->text();
}

// ---- profiles --------------------------------------------------------------------------------

int TMainForm::selectedProfileIndex() const {
    // The model holds the selection, and the tray follows it through followSelection.
    return model->selectedProfileIndex();
}

void TMainForm::setSelectedProfileIndex(int index) {
    model->setSelectedProfileIndex(index);
}

// ---- errors and message boxes ----------------------------------------------------------------

void TMainForm::guarded(const std::function<void()>& handler) {
    // Only std::exception and types derived from it are caught; their text comes from errorText
    // and goes to showErrorReport.
    try {
        handler();
    } catch (const std::exception& error) {
        showErrorReport(errorText(error));
    }
}

// Example: "Link lost" becomes "Link lost.", while "Failed!" stays as it is, because '!' is below
// '.' in Unicode.
void TMainForm::showErrorReport(const QString& text) {
    QString shown = text;
    // A full stop is added when the text ends in a character above the full stop.
    if (!shown.isEmpty() && shown.back().unicode() > u'.')
        shown += u'.';
    showMessage(QMessageBox::Critical, shown);
}

void TMainForm::showTrayMessage(const QString& text) {
    // The icon shows the message only while it is in the tray.
    if (tray)
        tray->showMessage(kApplicationTitle, text);
}

void TMainForm::showMessage(QMessageBox::Icon icon, const QString& text) {
    // Every message box goes through prompts_, so a UserPrompts supplied by the caller receives
    // these too.
    prompts_->message(this, icon, text);
}

}  // namespace karvo
