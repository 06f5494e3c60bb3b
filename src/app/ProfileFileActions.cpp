/*
 * Carries out the File menu's four commands. The constructor connects each action to a member, run
 * through window_.guarded. Export and import move the Base page's records through a JSON profile
 * file. Backup and restore hand a whole-device transfer to window_.service and show its progress
 * in a view from prompts_; while that view is held in progress_, a transfer counts as running and
 * a second one is refused. All file dialogs share one folder through dialogFolder_.
 */
#include "ProfileFileActions.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "BasePage.h"
#include "FileDialogFolder.h"
#include "ProfileFile.h"
#include "TMainForm.h"
#include "UserPrompts.h"

namespace karvo {

namespace {

// A Qt file-dialog filter: profile JSON files first, with "All files" as the other choice.
const QString kFileFilter = QStringLiteral("Profile files (*.json);;All files (*)");

}  // namespace

ProfileFileActions::ProfileFileActions(TMainForm& window, UserPrompts& prompts)
    : QObject(&window), window_(window), prompts_(prompts) {
    MainWindowUi& ui = window.ui;
    connect(ui.actExportProfile, &QAction::triggered, this,
            [this] { window_.guarded([this] { exportProfile(); }); });
    connect(ui.actImportProfile, &QAction::triggered, this,
            [this] { window_.guarded([this] { importProfile(); }); });
    connect(ui.actBackUpDevice, &QAction::triggered, this,
            [this] { window_.guarded([this] { backUpDevice(); }); });
    connect(ui.actRestoreDevice, &QAction::triggered, this,
            [this] { window_.guarded([this] { restoreDevice(); }); });
}

ProfileFileActions::~ProfileFileActions() = default;

QString ProfileFileActions::firmwareText() const {
    return window_.model->firmware();
}

// The suggested name is joined to the remembered folder. The returned path goes to remember even
// when the dialog was cancelled and the path is empty.
QString ProfileFileActions::chooseSaveFile(const QString& caption, const QString& suggested) {
    const QString path = prompts_.saveFile(
        &window_, {caption, QDir(dialogFolder_.start()).filePath(suggested), kFileFilter});
    dialogFolder_.remember(path);
    return path;
}

QString ProfileFileActions::chooseOpenFile(const QString& caption) {
    const QString path = prompts_.openFile(&window_, {caption, dialogFolder_.start(), kFileFilter});
    dialogFolder_.remember(path);
    return path;
}

void ProfileFileActions::exportProfile() {
    // The records come first: a Q factor that is not a number stops here, before any dialog.
    files::ProfileDocument document;
    // The page's values are read with the default locale.
    document.settings.wheelBase = window_.ui.basePage->wheelBaseConfig(QLocale());
    document.settings.userEffect = window_.ui.basePage->userEffectConfig();
    const QString profile = window_.ui.basePage->cProfiles->currentText();
    const QString path = chooseSaveFile(
        QStringLiteral("Export Profile"),
        (profile.isEmpty() ? QStringLiteral("Profile") : profile) + QStringLiteral(".json"));
    if (path.isEmpty())
        return;
    // The stored name comes from the chosen file, not from the profile list. For "Race.v2.json" it
    // is "Race.v2".
    document.name = QFileInfo(path).completeBaseName();
    // The creation time is stored in UTC; restoreDevice shows a backup's time in local time.
    document.created = QDateTime::currentDateTimeUtc();
    document.firmware = firmwareText();
    document.program = files::programText();
    files::writeProfileFile(path, document);
    window_.SetAppStatus(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Exported the Base page to %1")).arg(path));
}

void ProfileFileActions::importProfile() {
    const QString path = chooseOpenFile(QStringLiteral("Import Profile"));
    if (path.isEmpty())
        return;
    // The whole file is checked before any editor changes.
    const files::ProfileDocument document = files::readProfileFile(path);
    // The imported records go only to the page's editors. The status message tells the user that
    // Apply or Save sends them to the wheel base.
    window_.showImportedRecords(document.settings.wheelBase, document.settings.userEffect);
    window_.SetAppStatus(LogText(QT_TRANSLATE_NOOP("karvo::LogText",
                                                   "Imported profile \"%1\" into the Base page; "
                                                   "Apply or Save sends it to the wheel base"))
                             .arg(document.name));
}

// Reports the missing device to the user itself, so callers only return when it gives false.
bool ProfileFileActions::deviceReady() {
    if (window_.model->isConnected())
        return true;
    window_.showErrorReport(QStringLiteral("No wheel base is connected"));
    return false;
}

void ProfileFileActions::showProgress(const QString& title, files::DeviceTransfer& transfer) {
    // The view follows the transfer, which belongs to its operation: it closes when the transfer
    // finishes or goes away with an operation ended otherwise.
    QPointer<files::DeviceTransfer> running(&transfer);
    // The cancel callback holds a QPointer, so a cancel pressed after the transfer is destroyed
    // does nothing.
    progress_ = prompts_.progress(&window_, title, transfer.stepCount(), [running] {
        if (running)
            running->cancel();
    });
    connect(&transfer, &files::DeviceTransfer::progress, this,
            [this](int done, int, const QString& step) {
                // progress_ may already have been reset by finished or destroyed when a late
                // progress signal arrives.
                if (progress_)
                    progress_->advance(done, step);
            });
    // Resetting progress_ closes the view and ends transferRunning. The same happens when the
    // transfer is destroyed without finishing.
    connect(&transfer, &files::DeviceTransfer::finished, this, [this] { progress_.reset(); });
    connect(&transfer, &QObject::destroyed, this, [this] { progress_.reset(); });
    emit transferStarted(&transfer);
}

bool ProfileFileActions::transferRunning() const {
    // True from showProgress until the transfer finishes or is destroyed.
    return progress_ != nullptr;
}

void ProfileFileActions::backUpDevice() {
    // A second backup or restore is refused while one is showing progress.
    if (transferRunning() || !deviceReady())
        return;
    const QString suggested =
        QStringLiteral("Wheel base backup %1.json").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path = chooseSaveFile(QStringLiteral("Back Up Device"), suggested);
    if (path.isEmpty())
        return;
    backUpDeviceTo(path);
}

void ProfileFileActions::backUpDeviceTo(const QString& path) {
    // The device is checked again here, because it may have gone while the save dialog was open.
    if (!deviceReady())
        return;
    // One operation of the service: a load asked for meanwhile (the tray, a game, the command
    // line) waits until the backup has read every slot and put the base back.
    window_.service->backup(path, {}, [this](files::DeviceTransfer& transfer) {
        showProgress(QStringLiteral("Back Up Device"), transfer);
    });
}

void ProfileFileActions::restoreDevice() {
    if (transferRunning() || !deviceReady())
        return;
    const QString path = chooseOpenFile(QStringLiteral("Restore Device"));
    if (path.isEmpty())
        return;
    // The backup is read before the question, so that its creation time and firmware can be shown
    // in it.
    const files::BackupDocument backup = files::readBackupFile(path);
    // The creation time is shown in local time as yyyy-MM-dd HH:mm, with " from firmware …" added
    // only when the file names a firmware.
    QString made = backup.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!backup.firmware.isEmpty())
        made += QStringLiteral(" from firmware ") + backup.firmware;
    const QString question =
        QStringLiteral(
            "Restore Device overwrites all five profiles (Profile 1 to Profile 5) and the "
            "hardware settings stored on the wheel base with the backup %1, made %2.\n\n"
            "Restore the wheel base?")
            .arg(QFileInfo(path).fileName(), made);
    const bool confirmed =
        prompts_.confirm(&window_, question, UserPrompts::ConfirmButtons::YesCancel);
    // The device is checked once more after the answer, because it may have been unplugged while
    // the question was open.
    if (!confirmed || !deviceReady())
        return;
    // The callback receives the running transfer, and showProgress ties the progress view to its
    // lifetime.
    window_.service->restore(backup, {}, [this](files::DeviceTransfer& transfer) {
        showProgress(QStringLiteral("Restore Device"), transfer);
    });
}

}  // namespace karvo
