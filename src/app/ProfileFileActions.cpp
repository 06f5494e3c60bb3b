#include "ProfileFileActions.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "BasePage.h"
#include "FileDialogFolder.h"
#include "ProfileFile.h"
#include "TMainForm.h"
#include "UserPrompts.h"

namespace karvo {

namespace {

const QString kFileFilter = QStringLiteral("Profile files (*.json);;All files (*)");

}  // namespace

ProfileFileActions::ProfileFileActions(TMainForm& window, UserPrompts& prompts)
    : QObject(&window),
      window_(window),
      prompts_(prompts),
      transfer_(*window.channel, *window.reports, *window.link) {
    MainWindowUi& ui = window.ui;
    connect(ui.actExportProfile, &QAction::triggered, this,
            [this] { window_.guarded([this] { exportProfile(); }); });
    connect(ui.actImportProfile, &QAction::triggered, this,
            [this] { window_.guarded([this] { importProfile(); }); });
    connect(ui.actBackUpDevice, &QAction::triggered, this,
            [this] { window_.guarded([this] { backUpDevice(); }); });
    connect(ui.actRestoreDevice, &QAction::triggered, this,
            [this] { window_.guarded([this] { restoreDevice(); }); });
    connect(&transfer_, &files::DeviceTransfer::progress, this,
            [this](int done, int, const QString& step) {
                if (progress_)
                    progress_->advance(done, step);
            });
    connect(&transfer_, &files::DeviceTransfer::finished, this,
            &ProfileFileActions::transferFinished);
}

ProfileFileActions::~ProfileFileActions() = default;

QString ProfileFileActions::firmwareText() const {
    return window_.model->firmware();
}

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
    document.settings.wheelBase = window_.ui.basePage->wheelBaseConfig(QLocale());
    document.settings.userEffect = window_.ui.basePage->userEffectConfig();
    const QString profile = window_.ui.basePage->cProfiles->currentText();
    const QString path = chooseSaveFile(
        QStringLiteral("Export Profile"),
        (profile.isEmpty() ? QStringLiteral("Profile") : profile) + QStringLiteral(".json"));
    if (path.isEmpty())
        return;
    document.name = QFileInfo(path).completeBaseName();
    document.created = QDateTime::currentDateTimeUtc();
    document.firmware = firmwareText();
    document.program = files::programText();
    files::writeProfileFile(path, document);
    window_.SetAppStatus(QStringLiteral("Exported the Base page to %1").arg(path));
}

void ProfileFileActions::importProfile() {
    const QString path = chooseOpenFile(QStringLiteral("Import Profile"));
    if (path.isEmpty())
        return;
    // The whole file is checked before any editor changes.
    const files::ProfileDocument document = files::readProfileFile(path);
    window_.showImportedRecords(document.settings.wheelBase, document.settings.userEffect);
    window_.SetAppStatus(QStringLiteral("Imported profile \"%1\" into the Base page; Apply or Save "
                                        "sends it to the wheel base")
                             .arg(document.name));
}

bool ProfileFileActions::deviceReady() {
    if (window_.link->isUp())
        return true;
    window_.showErrorReport(QStringLiteral("No wheel base is connected"));
    return false;
}

void ProfileFileActions::startProgress(const QString& title) {
    progress_ =
        prompts_.progress(&window_, title, transfer_.stepCount(), [this] { transfer_.cancel(); });
}

void ProfileFileActions::backUpDevice() {
    if (transfer_.isRunning() || !deviceReady())
        return;
    const QString suggested =
        QStringLiteral("Wheel base backup %1.json").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path = chooseSaveFile(QStringLiteral("Back Up Device"), suggested);
    if (path.isEmpty())
        return;
    backUpDeviceTo(path);
}

void ProfileFileActions::backUpDeviceTo(const QString& path) {
    if (!deviceReady())
        return;
    // One transaction of the window's queue: a load asked for meanwhile (the tray, a game, the
    // command line) waits until the backup has read every slot and put the base back.
    window_.runTransaction(QStringLiteral("Back Up Device"), [this, path] {
        if (!deviceReady()) {
            window_.queue->finish(window_.queue->currentId(), DeviceQueue::Result::Failed);
            return;
        }
        holdForTransfer();
        // A load followed before would press Apply on the editors when our reads are
        // acknowledged.
        window_.profiles->abandonLoad();
        restoring_ = false;
        transfer_.startBackup(path);
        startProgress(QStringLiteral("Back Up Device"));
    });
}

void ProfileFileActions::restoreDevice() {
    if (transfer_.isRunning() || !deviceReady())
        return;
    const QString path = chooseOpenFile(QStringLiteral("Restore Device"));
    if (path.isEmpty())
        return;
    const files::BackupDocument backup = files::readBackupFile(path);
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
    if (!confirmed || !deviceReady())
        return;
    window_.runTransaction(QStringLiteral("Restore Device"), [this, backup] {
        if (!deviceReady()) {
            window_.queue->finish(window_.queue->currentId(), DeviceQueue::Result::Failed);
            return;
        }
        holdForTransfer();
        window_.profiles->abandonLoad();
        restoring_ = true;
        transfer_.startRestore(backup);
        startProgress(QStringLiteral("Restore Device"));
    });
}

void ProfileFileActions::holdForTransfer() {
    window_.queue->hold();
    transferOperation_ = window_.queue->currentId();
    // Ended by something else (the window closes): the transfer stops where it is, and the log
    // says what it had written.
    connect(window_.queue->scope(), &OperationScope::ended, this,
            [this](DeviceQueue::Result, const QString& message) {
                if (!transfer_.isRunning())
                    return;
                const QString written = transfer_.writtenSoFar();
                transfer_.abandon();
                progress_.reset();
                window_.SetSysLog(QStringLiteral("%1 stopped: %2; %3.")
                                      .arg(restoring_ ? QStringLiteral("Restore Device")
                                                      : QStringLiteral("Back Up Device"),
                                           message, written));
            });
}

void ProfileFileActions::transferFinished(files::DeviceTransfer::Outcome outcome,
                                          const QString& message) {
    progress_.reset();  // closes the progress view
    using Outcome = files::DeviceTransfer::Outcome;
    window_.transferEnded(transfer_, restoring_, outcome == Outcome::Completed);
    window_.queue->finish(
        transferOperation_,
        outcome == Outcome::Completed ? DeviceQueue::Result::Done : DeviceQueue::Result::Failed,
        message);
    window_.SetSysLog(message);
    if (outcome == Outcome::Completed || outcome == Outcome::Cancelled)
        window_.SetAppStatus(message);
    else
        window_.showErrorReport(message);
}

}  // namespace karvo
