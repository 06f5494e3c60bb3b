#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "GameRules.h"
#include "GameSwitchHost.h"
#include "GameWatcher.h"
#include "ProcessInfo.h"

namespace karvo {

class GamesPage;
class TMainForm;
class UserPrompts;

// Ties the per-game switching to the window: loads profiles through the "Profiles" group as a
// user would, logs game events (and shows them from the tray icon), keeps the "Games" page in
// step with the rules file, and runs the page's buttons. Works the same while the window is
// hidden in the tray. The rule editor and the running-game list are the window's prompts.
class GamesController : public QObject, public GameSwitchHost {
    Q_OBJECT
public:
    GamesController(TMainForm& window, GamesPage& page, GameWatcher::Options options);
    ~GamesController() override;

    GameWatcher& watcher() { return *watcher_; }

    // GameSwitchHost
    void loadProfile(int profile) override;
    void reportGameEvent(const LogText& message) override;

    // The page's controls.
    void btnGameAddClick();
    void btnGameEditClick();
    void btnGameRemoveClick();
    void btnGameAddRunningClick();
    void chkGamesEnabledClick();
    void cGamesDefaultChange();

private:
    void addRule(const GameRule& initial);
    void store(const GamesConfig& config);
    void showConfig();
    QList<GameRule> otherRules(int exceptRow) const;
    void refuseSameGame(const GamesConfig& config, const GameRule& rule, int exceptIndex);

    TMainForm& window_;
    GamesPage& page_;
    std::unique_ptr<GameWatcher> watcher_;
};

}  // namespace karvo
