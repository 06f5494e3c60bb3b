#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "GameRules.h"
#include "ProcessInfo.h"

namespace karvo {

class GameSwitchHost;

// Decides which profile to load as games start and end. Fed with the current user's processes
// after every scan, it keeps the games that run, in the order they started:
// - a game that starts gets its profile;
// - a game that ends hands over to the most recently started game still running, else to the
//   default profile, else nothing is loaded;
// - a profile the user loads by hand while games run holds until those games have ended; a game
//   that starts later switches again.
class GameSwitcher {
public:
    explicit GameSwitcher(GameSwitchHost& host);

    // New rules. Games whose rule is gone are forgotten without loading anything; a rule added
    // for a game that already runs takes effect at the next update.
    void setConfig(const GamesConfig& config);
    const GamesConfig& config() const { return config_; }

    void update(const QList<ProcessInfo>& processes);

    // The user loaded or saved `profile` (1 to 5, or 0 for none) by hand.
    void profileChosenByUser(int profile);

    // Forgets every running game and the user's hold: the next update sees every game that
    // runs as just started. Used when switching is turned on.
    void reset();

    // The names of the games running, oldest first.
    QStringList runningGames() const;

private:
    struct Running {
        QString name;
        quint64 startTime;  // of its earliest process, for the order of games found together
    };

    void gameStarted(const GameRule& rule);
    void gameEnded(const QString& name);
    int profileAfterEnd() const;

    GameSwitchHost& host_;
    GamesConfig config_;
    QList<Running> running_;        // oldest first
    QSet<QString> holdUntilEnded_;  // lower-case names of the games a manual choice waits for
    int activeProfile_ = 0;         // the profile last loaded by us or by the user; 0 unknown
};

}  // namespace karvo
