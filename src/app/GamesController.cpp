/*
 * Connects the games page and the main window to a GameWatcher that this controller owns. The
 * watcher's signals redraw the page's rules and running marks, and its file problems go to the
 * system log. Each page control runs through the window's guarded call. Every change copies the
 * watcher's current config, edits the copy and passes it to store; if storing throws, the page is
 * redrawn from the config still in effect and the exception goes on. Profiles count from 1 here,
 * while the window's selection index counts from 0, so the value is converted wherever it passes
 * between them.
 */
#include "GamesController.h"

#include "GamesPage.h"
#include "KarvoError.h"
#include "TMainForm.h"
#include "UserPrompts.h"

namespace karvo {

GamesController::GamesController(TMainForm& window, GamesPage& page, GameWatcher::Options options)
    : QObject(&window), window_(window), page_(page) {
    // The controller itself is handed to the watcher, which then acts on the window through the
    // GameSwitchHost overrides below. The watcher is made before the connections that read it.
    watcher_ = std::make_unique<GameWatcher>(*this, std::move(options));
    connect(watcher_.get(), &GameWatcher::configChanged, this, &GamesController::showConfig);
    connect(watcher_.get(), &GameWatcher::scanned, this,
            [this] { page_.showRunning(watcher_->runningGames()); });
    connect(watcher_.get(), &GameWatcher::fileProblem, this,
            [this](const QString& message) { window_.SetSysLog(message); });
    // An error present while the watcher was being built came before the fileProblem connection
    // existed, so it is logged here directly.
    if (!watcher_->fileError().isEmpty())
        window_.SetSysLog(watcher_->fileError());
    // Fills the page once at start; later refreshes come through configChanged and scanned.
    showConfig();

    // refuseSameGame and store throw from inside the handlers, so each handler is wrapped to run
    // inside window_.guarded. For example, btnGameAddClick becomes a slot that calls guarded with
    // a lambda invoking it.
    const auto guarded = [this](void (GamesController::*handler)()) {
        return [this, handler] { window_.guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(page_.btnGameAdd, &QPushButton::clicked, this,
            guarded(&GamesController::btnGameAddClick));
    connect(page_.btnGameEdit, &QPushButton::clicked, this,
            guarded(&GamesController::btnGameEditClick));
    // A double click is a click on "Edit…", which does nothing while the rules cannot be changed.
    connect(page_.tblGames, &QTableWidget::cellDoubleClicked, page_.btnGameEdit,
            &QPushButton::click);
    connect(page_.btnGameRemove, &QPushButton::clicked, this,
            guarded(&GamesController::btnGameRemoveClick));
    connect(page_.btnGameAddRunning, &QPushButton::clicked, this,
            guarded(&GamesController::btnGameAddRunningClick));
    connect(page_.chkGamesEnabled, &QCheckBox::clicked, this,
            guarded(&GamesController::chkGamesEnabledClick));
    connect(page_.cGamesDefault, &QComboBox::activated, this,
            guarded(&GamesController::cGamesDefaultChange));

    // A profile the user loads or saves by hand holds while the games running now go on.
    BasePage* base = window_.ui.basePage;
    // selectedProfileIndex counts from 0 and the watcher takes profiles counted from 1, hence the
    // + 1.
    for (QPushButton* button : {base->btnLoadProfile, base->btnSaveProfile}) {
        connect(button, &QPushButton::clicked, this,
                [this] { watcher_->profileChosenByUser(window_.selectedProfileIndex() + 1); });
    }
    // So does one a bus caller (the companion) loads or saves.
    connect(window_.service.get(), &WheelService::profileChosen, this,
            [this](int profile) { watcher_->profileChosenByUser(profile); });
}

GamesController::~GamesController() = default;

// requestLoad takes the window's 0-based index, so profile 3 loads index 2.
void GamesController::loadProfile(int profile) {
    window_.requestLoad(profile - 1);
}

// Each event goes to the system log as it is, and to a tray message as translated text.
void GamesController::reportGameEvent(const LogText& message) {
    window_.SetSysLog(message);
    window_.showTrayMessage(message.translated());
}

// The file error is passed along so the page can disable its editing controls. The running marks
// are applied again because showConfig rebuilds every table row.
void GamesController::showConfig() {
    page_.showConfig(watcher_->config(), watcher_->filePath(), watcher_->fileError());
    page_.showRunning(watcher_->runningGames());
}

void GamesController::store(const GamesConfig& config) {
    try {
        watcher_->store(config);
    } catch (...) {
        showConfig();  // the controls go back to what is in effect
        throw;
    }
}

// The rules the dialog compares against: all of them for a new rule (-1), or all but the edited
// row. An out-of-range row leaves the list whole.
QList<GameRule> GamesController::otherRules(int exceptRow) const {
    QList<GameRule> rules = watcher_->config().rules;
    if (exceptRow >= 0 && exceptRow < rules.size())
        rules.removeAt(exceptRow);
    return rules;
}

// exceptIndex is passed to sameGameProblem: -1 for a new rule, or the index of the rule being
// replaced.
void GamesController::refuseSameGame(const GamesConfig& config, const GameRule& rule,
                                     int exceptIndex) {
    // Checked again here: the rules may have changed while the dialog was open.
    const QString problem = sameGameProblem(config, rule, exceptIndex);
    if (!problem.isEmpty())
        throw KarvoError(tr("The rule \"%1\" was not stored: %2.").arg(rule.name, problem));
}

// A cancelled dialog returns no value and stores nothing. The config is read again after the
// dialog closes, so the rule is appended to whatever rules are in effect then.
void GamesController::addRule(const GameRule& initial) {
    const std::optional<GameRule> rule =
        window_.prompts().editGameRule(&window_, initial, otherRules(-1), tr("Add Game"));
    if (!rule)
        return;
    GamesConfig config = watcher_->config();
    refuseSameGame(config, *rule, -1);
    config.rules.append(*rule);
    store(config);
}

void GamesController::btnGameAddClick() {
    GameRule initial;
    // With no profile selected the index is -1, and max keeps profile 1 as the lowest: index 2
    // gives profile 3, index -1 gives profile 1.
    initial.profile = std::max(1, window_.selectedProfileIndex() + 1);
    addRule(initial);
}

void GamesController::btnGameEditClick() {
    // The selected row must still exist in the current rules; an empty selection (-1) or a row
    // beyond the end does nothing.
    const int row = page_.selectedRule();
    if (row < 0 || row >= watcher_->config().rules.size())
        return;
    const GameRule initial = watcher_->config().rules[row];
    const std::optional<GameRule> rule =
        window_.prompts().editGameRule(&window_, initial, otherRules(row), tr("Edit Game"));
    if (!rule)
        return;
    // The file may have changed while the dialog was open (the command line, an editor): the
    // rule is changed in the rules in effect now, found by its name.
    GamesConfig config = watcher_->config();
    // If the rule's old name is no longer among the current rules, index is -1 and the edited rule
    // is appended rather than dropped.
    const int index = config.indexOf(initial.name);
    refuseSameGame(config, *rule, index);
    if (index < 0)
        config.rules.append(*rule);
    else
        config.rules[index] = *rule;
    store(config);
}

void GamesController::btnGameRemoveClick() {
    // Removes by row from the config in effect now, after the same bounds check as Edit.
    const int row = page_.selectedRule();
    GamesConfig config = watcher_->config();
    if (row < 0 || row >= config.rules.size())
        return;
    config.rules.removeAt(row);
    store(config);
}

void GamesController::btnGameAddRunningClick() {
    const std::optional<ProcessInfo> process =
        window_.prompts().pickRunningGame(&window_, watcher_->listProcesses());
    if (!process)
        return;
    GameRule initial;
    // A Steam app ID recognises every process of the game, launcher and helpers included.
    if (!process->steamAppIds.isEmpty() && process->steamAppIds.first() <= 4294967295ULL)
        initial.steamAppId = static_cast<quint32>(process->steamAppIds.first());
    else
        initial.executable = process->executableName;
    // The suggested name is the executable name without a trailing .exe in any letter case:
    // "Game.EXE" becomes "Game".
    initial.name = process->executableName;
    if (initial.name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        initial.name.chop(4);
    initial.profile = std::max(1, window_.selectedProfileIndex() + 1);
    addRule(initial);
}

void GamesController::chkGamesEnabledClick() {
    GamesConfig config = watcher_->config();
    // Reads the checkbox's state after the click. If store throws, showConfig sets the box back to
    // the stored value.
    config.enabled = page_.chkGamesEnabled->isChecked();
    store(config);
}

void GamesController::cGamesDefaultChange() {
    GamesConfig config = watcher_->config();
    const int index = page_.cGamesDefault->currentIndex();
    // Combo index 0 is "None" and stores no default. Indexes 1 to 5 are the profile numbers
    // themselves.
    config.defaultProfile = index > 0 ? std::optional<int>(index) : std::nullopt;
    store(config);
}

}  // namespace karvo
