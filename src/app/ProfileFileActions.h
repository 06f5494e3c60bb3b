#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "DeviceTransfer.h"

namespace karvo {

class TMainForm;

// What a backup or a restore shows while it runs: by default a window-modal progress dialog
// with a "Cancel" button; tests put their own in its place.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // `cancel` stops the sequence; the view calls it when the user asks to.
    virtual void begin(const QString& title, int steps, std::function<void()> cancel) = 0;
    virtual void advance(int done, const QString& step) = 0;
    virtual void end() = 0;
};

// The File menu's profile files and device backups:
//   "Export Profile…"  (object name actExportProfile): the Base page as Apply would send it,
//                       to a profile file;
//   "Import Profile…"  (actImportProfile): a profile file into the Base page's editors, shown
//                       as a device answer would show it; nothing is sent;
//   "Back Up Device…"  (actBackUpDevice): the five profiles and the hardware settings, read
//                       from the base into one backup file;
//   "Restore Device…"  (actRestoreDevice): a backup file written to the base and saved, after
//                       a confirmation.
// File dialogs, the confirmation and the progress view can be replaced for tests.
class ProfileFileActions : public QObject {
    Q_OBJECT
public:
    // The chosen file, or an empty text when the dialog was cancelled.
    using OpenFileHook = std::function<QString(const QString& caption)>;
    using SaveFileHook = std::function<QString(const QString& caption, const QString& suggested)>;
    using ConfirmHook = std::function<bool(const QString& text)>;
    using ProgressFactory = std::function<std::unique_ptr<TransferProgress>()>;
    static void setOpenFileHook(OpenFileHook hook);
    static void setSaveFileHook(SaveFileHook hook);
    static void setConfirmHook(ConfirmHook hook);
    static void setProgressFactory(ProgressFactory factory);

    explicit ProfileFileActions(TMainForm& window);
    ~ProfileFileActions() override;

    void exportProfile();
    void importProfile();
    void backUpDevice();
    void restoreDevice();

    files::DeviceTransfer& transfer() { return transfer_; }

private:
    void startProgress(const QString& title);
    void transferFinished(files::DeviceTransfer::Outcome outcome, const QString& message);
    bool deviceReady();
    QString firmwareText() const;

    TMainForm& window_;
    files::DeviceTransfer transfer_;
    std::unique_ptr<TransferProgress> progress_;
    bool restoring_ = false;
};

}  // namespace karvo
