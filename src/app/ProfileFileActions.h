#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "DeviceTransfer.h"
#include "FileDialogFolder.h"

namespace karvo {

class ProgressPrompt;
class TMainForm;
class UserPrompts;

// The File menu's profile files and device backups:
//   "Export Profile…"  (object name actExportProfile): the Base page as Apply would send it,
//                       to a profile file;
//   "Import Profile…"  (actImportProfile): a profile file into the Base page's editors, shown
//                       as a device answer would show it; nothing is sent;
//   "Back Up Device…"  (actBackUpDevice): the five profiles and the hardware settings, read
//                       from the base into one backup file;
//   "Restore Device…"  (actRestoreDevice): a backup file written to the base and saved, after
//                       a confirmation.
// The file dialogs, the confirmation and the progress view are the window's prompts; a backup
// shows the progress view while it runs.
class ProfileFileActions : public QObject {
    Q_OBJECT
public:
    ProfileFileActions(TMainForm& window, UserPrompts& prompts);
    ~ProfileFileActions() override;

    void exportProfile();
    void importProfile();
    void backUpDevice();
    // The backup of "Back Up Device…" to a file already chosen.
    void backUpDeviceTo(const QString& path);
    void restoreDevice();

    // Where the next file dialog opens.
    FileDialogFolder& dialogFolder() { return dialogFolder_; }

signals:
    // A backup or a restore asked for here has started; the transfer goes away with its
    // operation.
    void transferStarted(files::DeviceTransfer* transfer);

private:
    // The progress view of a backup or a restore while its transfer runs.
    void showProgress(const QString& title, files::DeviceTransfer& transfer);
    bool transferRunning() const;
    bool deviceReady();
    QString firmwareText() const;
    QString chooseSaveFile(const QString& caption, const QString& suggested);
    QString chooseOpenFile(const QString& caption);

    TMainForm& window_;
    UserPrompts& prompts_;
    std::unique_ptr<ProgressPrompt> progress_;
    FileDialogFolder dialogFolder_;
};

}  // namespace karvo
