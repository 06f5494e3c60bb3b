#include "ProfileFileActions.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>

#include "BasePage.h"
#include "FileDialogFolder.h"
#include "ProfileFile.h"
#include "TMainForm.h"

namespace karvo {

namespace {

ProfileFileActions::OpenFileHook& openFileHook() {
    static ProfileFileActions::OpenFileHook hook;
    return hook;
}
ProfileFileActions::SaveFileHook& saveFileHook() {
    static ProfileFileActions::SaveFileHook hook;
    return hook;
}
ProfileFileActions::ConfirmHook& confirmHook() {
    static ProfileFileActions::ConfirmHook hook;
    return hook;
}
ProfileFileActions::ProgressFactory& progressFactory() {
    static ProfileFileActions::ProgressFactory factory;
    return factory;
}

const QString kFileFilter = QStringLiteral("Profile files (*.json);;All files (*)");

// The standard progress view: a window-modal dialog whose "Cancel" stops the sequence.
class ProgressDialogView : public TransferProgress {
public:
    explicit ProgressDialogView(QWidget* parent) : parent_(parent) {}

    void begin(const QString& title, int steps, std::function<void()> cancel) override {
        dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, steps,
                                                    parent_);
        dialog_->setObjectName(QStringLiteral("transferProgress"));
        dialog_->setWindowTitle(title);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, dialog_.get(),
                         [cancel = std::move(cancel)] { cancel(); });
        dialog_->show();
    }
    void advance(int done, const QString& step) override {
        if (!dialog_)
            return;
        dialog_->setLabelText(step + QStringLiteral("\u2026"));
        dialog_->setValue(done);
    }
    void end() override { dialog_.reset(); }

private:
    QWidget* parent_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

void ProfileFileActions::setOpenFileHook(OpenFileHook hook) {
    openFileHook() = std::move(hook);
}
void ProfileFileActions::setSaveFileHook(SaveFileHook hook) {
    saveFileHook() = std::move(hook);
}
void ProfileFileActions::setConfirmHook(ConfirmHook hook) {
    confirmHook() = std::move(hook);
}
void ProfileFileActions::setProgressFactory(ProgressFactory factory) {
    progressFactory() = std::move(factory);
}

ProfileFileActions::ProfileFileActions(TMainForm& window)
    : QObject(&window), window_(window), transfer_(*window.channel, *window.reports, *window.link) {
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
    static const QRegularExpression version(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    const QString text = window_.ui.statusBar->panelText(5);
    return version.match(text).hasMatch() ? text : QString();
}

static QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggested) {
    const QString path =
        saveFileHook() ? saveFileHook()(caption, suggested)
                       : QFileDialog::getSaveFileName(
                             parent, caption, QDir(FileDialogFolder::start()).filePath(suggested),
                             kFileFilter);
    FileDialogFolder::remember(path);
    return path;
}

static QString chooseOpenFile(QWidget* parent, const QString& caption) {
    const QString path =
        openFileHook() ? openFileHook()(caption)
                       : QFileDialog::getOpenFileName(parent, caption, FileDialogFolder::start(),
                                                      kFileFilter);
    FileDialogFolder::remember(path);
    return path;
}

void ProfileFileActions::exportProfile() {
    // The records come first: a Q factor that is not a number stops here, before any dialog.
    files::ProfileDocument document;
    document.settings.wheelBase = window_.ui.basePage->wheelBaseConfig(QLocale());
    document.settings.userEffect = window_.ui.basePage->userEffectConfig();
    const QString profile = window_.ui.basePage->cProfiles->currentText();
    const QString path = chooseSaveFile(
        &window_, QStringLiteral("Export Profile"),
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
    const QString path = chooseOpenFile(&window_, QStringLiteral("Import Profile"));
    if (path.isEmpty())
        return;
    // The whole file is checked before any editor changes.
    const files::ProfileDocument document = files::readProfileFile(path);
    window_.showWheelBaseConfig(document.settings.wheelBase);
    window_.showUserEffectConfig(document.settings.userEffect);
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
    if (progressFactory())
        progress_ = progressFactory()();
    else
        progress_ = std::make_unique<ProgressDialogView>(&window_);
    progress_->begin(title, transfer_.stepCount(), [this] { transfer_.cancel(); });
}

void ProfileFileActions::backUpDevice() {
    if (transfer_.isRunning() || !deviceReady())
        return;
    const QString suggested =
        QStringLiteral("Wheel base backup %1.json").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path = chooseSaveFile(&window_, QStringLiteral("Back Up Device"), suggested);
    if (path.isEmpty() || !deviceReady())
        return;
    // One transaction of the window's queue: a load asked for meanwhile (the tray, a game, the
    // command line) waits until the backup has read every slot and put the base back.
    window_.runTransaction(QStringLiteral("Back Up Device"), [this, path] {
        if (!deviceReady()) {
            window_.queue->finish(DeviceQueue::Result::Failed);
            return;
        }
        window_.queue->hold();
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
    const QString path = chooseOpenFile(&window_, QStringLiteral("Restore Device"));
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
    bool confirmed = false;
    if (confirmHook()) {
        confirmed = confirmHook()(question);
    } else {
        confirmed = QMessageBox::question(&window_, kApplicationTitle, question,
                                          QMessageBox::Yes | QMessageBox::Cancel,
                                          QMessageBox::Cancel) == QMessageBox::Yes;
    }
    if (!confirmed || !deviceReady())
        return;
    window_.runTransaction(QStringLiteral("Restore Device"), [this, backup] {
        if (!deviceReady()) {
            window_.queue->finish(DeviceQueue::Result::Failed);
            return;
        }
        window_.queue->hold();
        window_.profiles->abandonLoad();
        restoring_ = true;
        transfer_.startRestore(backup);
        startProgress(QStringLiteral("Restore Device"));
    });
}

void ProfileFileActions::transferFinished(files::DeviceTransfer::Outcome outcome,
                                          const QString& message) {
    if (progress_) {
        progress_->end();
        progress_.reset();
    }
    using Outcome = files::DeviceTransfer::Outcome;
    window_.transferEnded(transfer_, restoring_, outcome == Outcome::Completed);
    window_.queue->finish(outcome == Outcome::Completed ? DeviceQueue::Result::Done
                                                        : DeviceQueue::Result::Failed,
                          message);
    window_.SetSysLog(message);
    if (outcome == Outcome::Completed || outcome == Outcome::Cancelled)
        window_.SetAppStatus(message);
    else
        window_.showErrorReport(message);
}

}  // namespace karvo
