#pragma once

// The sequences of several requests over the command channel: whole-device backup and restore,
// and the read and the write of one slot. Each runs as a sequence of the catalogue's packets,
// one request at a time, each answer awaited with a time-out; the answers are taken through the
// report handler's capture hook, so whatever shows the records (the window's editors) keeps what
// it showed. Everything runs on the GUI thread and returns to the event loop between steps.
//
// Backup, with S the slot of the selected profile:
//   Firmware (224); for each slot N of 6 to 10: Load-N (254), LoadWheelBase (N, 227),
//   LoadUserEffect (N, 228); Load-11 (254), LoadJoy (11, 225), LoadMotor (11, 226); Load-S (254).
//   Loading a slot before reading it makes the base answer with what the slot has stored rather
//   than with records applied but not saved; the last load puts the selected profile back in
//   use. The file is written (temporary file, then rename) only when every answer is in.
// Restore:
//   for each slot N of 6 to 10: Wheelbase write (N), User effect write (N), Save-N (254);
//   Joystick and Motor writes (as the Hardware page's Apply sends them), Save-11 (254);
//   then read back as a backup reads: for each N, Load-N, LoadWheelBase (N), LoadUserEffect
//   (N); Load-11, LoadJoy, LoadMotor; and last Load-S (254), LoadWheelBase (S, 227),
//   LoadUserEffect (S, 228). Writes have no answer; each save is answered and its status
//   checked, and a slot counts as restored only when what it reads back is what was written: a
//   difference ends the restore with Mismatch, naming every differing field. A backup holding a
//   value outside its field's range ends it with InvalidValue before anything is sent.
//   loadedProfile() then holds the selected profile as the base now runs it, backup() what the
//   base holds.
// Read of one slot, without loading it:
//   profile P (1 to 5) in slot S: LoadWheelBase (S, 227), LoadUserEffect (S, 228); the hardware
//   settings (0): LoadJoy (11, 225), LoadMotor (11, 226). slotRecords() then holds them.
// Write of one slot:
//   the read, then the caller's write with the records read in hand (writes have no answer),
//   and when asked Save-S (254), whose status is checked. slotRecords() holds what was written.
// Neither loads a slot, so neither ends with a load of the selected profile.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "LogText.h"
#include "ProfileFile.h"

namespace karvo {

class CommandChannel;
class DeviceLink;
class ReportHandler;
enum class RequestOutcome;

namespace files {

class DeviceTransfer : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Completed,
        Cancelled,
        TimedOut,        // an answer did not come in time
        ConnectionLost,  // the link went down, or there was no device to start with
        DeviceRefused,   // a save answered with a failure status
        FileFailed,      // the backup file could not be written
        InvalidValue,    // the backup to restore holds a value outside its field's range
        Mismatch,        // a restored slot read back other values than were written
    };
    Q_ENUM(Outcome)

    static constexpr int kDefaultAnswerTimeoutMs = 3000;

    DeviceTransfer(CommandChannel& channel, ReportHandler& reports, DeviceLink& link,
                   QObject* parent = nullptr);
    ~DeviceTransfer() override;

    // The two records of one slot: a profile's, or the hardware settings'.
    struct SlotRecords {
        ProfileSettings profile;
        HardwareSettings hardware;
    };
    // Called by a write between its read and its save, with the records read: turns them into
    // the records to write and sends them. Returns an empty text when they went out; else what
    // is wrong with them, having sent nothing.
    using WriteRecords = std::function<QString(SlotRecords& records)>;

    void setAnswerTimeout(int milliseconds) { answerTimeoutMs_ = milliseconds; }

    // Start a sequence; false (and nothing sent) while another one runs. The result comes with
    // finished(), never from within these calls.
    // An empty path writes no file: backupJson() then holds the file's text.
    bool startBackup(const QString& path);
    bool startRestore(const BackupDocument& backup);
    // Profile `profile` (1 to 5) or the hardware settings (0); false for another number. A write
    // that `write` finds fault with ends with InvalidValue; a refused save with DeviceRefused.
    // Without readFirst the write gets empty records to fill (the caller has whole ones).
    bool startRead(int profile);
    bool startWrite(int profile, WriteRecords write, bool save, bool readFirst = true);
    // Stops after the packet in flight; finished() follows with Cancelled.
    void cancel();
    // Stops at once without another packet and without finished(): the transaction it ran in
    // has been ended by something else (the base went away, the window closes).
    void abandon();
    // What a restore has written to the base so far, in words ("slot 6, 7 written and saved");
    // for a backup, that it wrote nothing.
    LogText writtenSoFar() const;
    // The message of the last finished(), for the status line and the log.
    const LogText& resultText() const { return result_; }

    bool isRunning() const { return running_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }
    int stepsDone() const { return next_; }

    // After a completed backup: what was written. After a restore that got as far as reading
    // back: what the base holds, as read back. loadedProfile(): the selected profile as read
    // back from the base at the end of a restore.
    const BackupDocument& backup() const { return backup_; }
    const QByteArray& backupJson() const { return backupJson_; }
    const ProfileSettings& loadedProfile() const { return loaded_; }
    // The profile slots whose records were written, saved and read back unchanged by the last
    // restore; whether the hardware records were.
    const QList<quint8>& restoredSlots() const { return restoredSlots_; }
    bool hardwareRestored() const { return hardwareRestored_; }
    // After a read: the records read. After a write: what was written, once it was.
    const SlotRecords& slotRecords() const { return slotRecords_; }

signals:
    // Before each step: how many are done, how many there are, and what comes next (in the
    // user's language).
    void progress(int done, int total, const QString& step);
    // Once per started sequence: how it ended, and a message for the user in English (a bus
    // caller's answer); resultText() has it for the status line and the log.
    void finished(karvo::files::DeviceTransfer::Outcome outcome, const QString& message);

private:
    struct Step {
        LogText label;
        std::function<RequestOutcome()> send;  // whether a request went out and is pending
        quint8 answerId = 0;                   // 0: nothing to wait for
        std::function<void(quint8 recordType, ByteView payload)> take;
    };
    enum class Kind { Backup, Restore, Read, Write };

    void begin(Kind kind);
    void runNext();
    bool capture(quint8 recordType, quint8 requestId, ByteView payload);
    void answered();
    void stop(Outcome outcome, const LogText& reason);
    void finish(Outcome outcome, const LogText& message);
    // Ends the run where it is: no timer, no capture, no callback of it acts any more.
    void stopRunning();
    // True while the run that `run` names goes on with its steps.
    bool stepping(quint64 run) const { return running_ && !returning_ && run == run_; }
    void complete();
    LogText stoppedMessage(Outcome outcome, const LogText& reason) const;

    void addRead(const LogText& label, quint8 slot, quint8 type, quint8 index, quint8 requestId,
                 const QString& identifier, std::function<void(quint8, ByteView)> take);
    void addProfileCommand(const LogText& label, bool save, quint8 slot);
    // The two reads of a profile slot and of the hardware slot, without loading it.
    void addProfileReads(const LogText& label, quint8 slot, ProfileSettings& into);
    void addHardwareReads(const LogText& label, HardwareSettings& into);
    // The reads of one slot (profile 0 is the hardware slot) into slotRecords_.
    void addRecordReads(int profile);
    // Backup and restore load other slots and so end by loading the selected one again.
    bool loadsSlots() const { return kind_ == Kind::Backup || kind_ == Kind::Restore; }
    // The read-back steps of a restore: each slot and the hardware slot, into readBack_.
    void addReadBack();
    // The reads of every profile slot and of the hardware slot into one document; profileLabel
    // takes the profile's number and slot.
    void addSlotReads(BackupDocument& into, const LogText& profileLabel,
                      const LogText& hardwareLabel);
    // A restore whose every step is done: compares what was read back with what was written.
    void completeRestore();

    CommandChannel& channel_;
    ReportHandler& reports_;
    DeviceLink& link_;
    int answerTimeoutMs_ = kDefaultAnswerTimeoutMs;
    QTimer answerTimer_;

    Kind kind_ = Kind::Backup;
    bool running_ = false;
    bool waiting_ = false;
    bool cancelRequested_ = false;
    bool returning_ = false;  // stopped early; waiting for the selected profile's load
    Outcome endOutcome_ = Outcome::Completed;
    LogText endMessage_;
    quint64 run_ = 0;  // tells callbacks of an earlier run apart
    std::vector<Step> steps_;
    int next_ = 0;
    LogText refusal_;
    LogText result_;  // the message of the last finished()
    QString path_;
    quint8 returnSlot_ = 0;
    BackupDocument backup_;
    QByteArray backupJson_;
    BackupDocument readBack_;
    ProfileSettings loaded_;
    QList<quint8> savedSlots_;  // saved, not yet compared
    bool hardwareSaved_ = false;
    QList<quint8> restoredSlots_;
    bool hardwareRestored_ = false;
    int profile_ = 0;  // of a read or a write
    WriteRecords write_;
    SlotRecords slotRecords_;
    bool slotWritten_ = false;
    bool slotSaved_ = false;
};

}  // namespace files
}  // namespace karvo
