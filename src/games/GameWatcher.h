#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "GameRules.h"
#include "GameSwitcher.h"
#include "ProcessScanner.h"

class QFileSystemWatcher;

namespace karvo {

class GameSwitchHost;

// Runs the per-game switching on the GUI thread: reads games.json and follows its changes on
// disk, scans the processes every 2 seconds while switching is on and a rule exists, and feeds
// the switcher. A timed scan runs in slices of a few milliseconds each, with the event loop
// running in between, so however many processes there are the window never stalls; scanNow()
// runs a whole pass at once.
class GameWatcher : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString filePath;  // games.json
        QString procRoot = QStringLiteral("/proc");
        bool manualClock = false;  // tests call scanNow() themselves
    };
    static constexpr int kScanIntervalMs = 2000;
    // What one slice of a timed scan may take of the window's thread.
    static constexpr ProcessScanner::Budget kSliceBudget{256, 3'000'000};

    GameWatcher(GameSwitchHost& host, Options options, QObject* parent = nullptr);
    ~GameWatcher() override;

    // Reads the file again (as when it changes on disk). A file that cannot be used leaves the
    // rules in effect as they were and shows as fileError().
    void reload();

    // Writes `config` to the file and puts it into effect. Throws KarvoError when the file
    // cannot be written, or when it holds an error the user has not fixed yet: a rules file that
    // could not be read is never replaced from here.
    void store(const GamesConfig& config);

    const GamesConfig& config() const { return switcher_.config(); }
    QString fileError() const { return fileError_; }
    QString filePath() const { return options_.filePath; }
    QStringList runningGames() const { return switcher_.runningGames(); }
    // Whether scans run: switching is on and there is a rule.
    bool active() const { return active_; }

    // The current user's processes, for "Add Running Game…": read afresh by a scanner of its
    // own, so a timed scan going on is not disturbed.
    QList<ProcessInfo> listProcesses() const;

    // A whole pass now; a timed pass going on is dropped.
    void scanNow();
    // A timed scan: begins a pass unless one is going on, and runs its first slice.
    void startTimedScan();
    const ProcessScanner& scanner() const { return scanner_; }
    void profileChosenByUser(int profile) { switcher_.profileChosenByUser(profile); }

signals:
    // The rules, the switch or the file's error changed.
    void configChanged();
    // A scan has run; runningGames() tells what it found.
    void scanned();
    // The file could not be used; the text names the file and what is wrong.
    void fileProblem(const QString& message);

private:
    void apply(const GamesConfig& config);
    void watchFile();
    void updateTimer();
    void runSlice();
    void finishPass();

    Options options_;
    ProcessScanner scanner_;
    GameSwitcher switcher_;
    QTimer timer_;
    QTimer reloadDelay_;
    QTimer nextSlice_;
    QFileSystemWatcher* fileWatcher_ = nullptr;
    QString fileError_;
    bool constructing_ = false;
    bool active_ = false;
    bool scanning_ = false;
};

}  // namespace karvo
