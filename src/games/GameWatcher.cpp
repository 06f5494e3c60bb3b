#include "GameWatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include "GamesFile.h"
#include "KarvoError.h"
#include "UserLocations.h"

namespace karvo {

namespace {
// Editors and our own writes replace the file in a few steps; read once they are done.
constexpr int kReloadDelayMs = 150;
}  // namespace

GameWatcher::GameWatcher(GameSwitchHost& host, Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), scanner_(options_.procRoot), switcher_(host) {
    if (options_.filePath.isEmpty())
        options_.filePath = GamesFile::defaultPath();
    timer_.setInterval(kScanIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &GameWatcher::startTimedScan);
    nextSlice_.setSingleShot(true);
    nextSlice_.setInterval(0);
    connect(&nextSlice_, &QTimer::timeout, this, &GameWatcher::runSlice);
    reloadDelay_.setSingleShot(true);
    reloadDelay_.setInterval(kReloadDelayMs);
    connect(&reloadDelay_, &QTimer::timeout, this, &GameWatcher::reload);

    // The folder is watched for the file's creation and replacement (every save renames a new
    // file over it), the file for changes written in place.
    fileWatcher_ = new QFileSystemWatcher(this);
    makeUserFolder(QFileInfo(options_.filePath).absolutePath());
    fileWatcher_->addPath(QFileInfo(options_.filePath).absolutePath());
    connect(fileWatcher_, &QFileSystemWatcher::directoryChanged, this,
            [this] { reloadDelay_.start(); });
    connect(fileWatcher_, &QFileSystemWatcher::fileChanged, this, [this] { reloadDelay_.start(); });
    constructing_ = true;
    reload();
    constructing_ = false;
}

GameWatcher::~GameWatcher() = default;

void GameWatcher::watchFile() {
    if (QFileInfo::exists(options_.filePath) && !fileWatcher_->files().contains(options_.filePath))
        fileWatcher_->addPath(options_.filePath);
}

void GameWatcher::reload() {
    watchFile();
    try {
        const GamesConfig config = GamesFile::load(options_.filePath);
        const bool changed = !fileError_.isEmpty() || !(config == switcher_.config());
        fileError_.clear();
        if (changed)
            apply(config);
    } catch (const KarvoError& error) {
        if (fileError_ == error.message())
            return;
        fileError_ = error.message();
        emit fileProblem(fileError_);
        emit configChanged();
    }
}

void GameWatcher::store(const GamesConfig& config) {
    if (!fileError_.isEmpty())
        throw KarvoError(fileError_);
    GamesFile::save(options_.filePath, config);
    apply(config);
}

void GameWatcher::apply(const GamesConfig& config) {
    const bool turnedOn = config.enabled && !switcher_.config().enabled;
    switcher_.setConfig(config);
    // Turned on: games that already run count as started, as at program start.
    if (turnedOn || !config.enabled)
        switcher_.reset();
    updateTimer();
    emit configChanged();
    // At start the first scan waits for the event loop, so the window is complete by then.
    if (active_ && constructing_)
        QTimer::singleShot(0, this, &GameWatcher::startTimedScan);
    else if (active_)
        scanNow();
}

void GameWatcher::updateTimer() {
    active_ = switcher_.config().enabled && !switcher_.config().rules.isEmpty();
    if (active_ && !options_.manualClock && !timer_.isActive())
        timer_.start();
    if (!active_) {
        timer_.stop();
        nextSlice_.stop();
    }
}

QList<ProcessInfo> GameWatcher::listProcesses() const {
    return ProcessScanner(options_.procRoot).scan();
}

void GameWatcher::scanNow() {
    // Loading a profile lets other events run while it waits for the wheel base; a tick that
    // arrives meanwhile is skipped, not nested.
    if (scanning_ || !active_)
        return;
    nextSlice_.stop();
    scanner_.beginPass();
    while (!scanner_.continuePass(ProcessScanner::Budget{}))
        ;
    finishPass();
}

void GameWatcher::startTimedScan() {
    if (scanning_ || !active_)
        return;
    if (!scanner_.passInProgress())
        scanner_.beginPass();
    runSlice();
}

void GameWatcher::runSlice() {
    if (scanning_ || !active_ || !scanner_.passInProgress())
        return;
    if (scanner_.continuePass(kSliceBudget))
        finishPass();
    else
        nextSlice_.start();
}

void GameWatcher::finishPass() {
    scanning_ = true;
    switcher_.update(scanner_.takeResult());
    scanning_ = false;
    emit scanned();
}

}  // namespace karvo
