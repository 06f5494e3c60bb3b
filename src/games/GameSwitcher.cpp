#include "GameSwitcher.h"

#include <algorithm>

#include "GameSwitchHost.h"

namespace karvo {

GameSwitcher::GameSwitcher(GameSwitchHost& host) : host_(host) {}

void GameSwitcher::setConfig(const GamesConfig& config) {
    config_ = config;
    running_.removeIf([this](const Running& game) { return config_.indexOf(game.name) < 0; });
    holdUntilEnded_.removeIf([this](const QString& name) { return config_.indexOf(name) < 0; });
}

void GameSwitcher::reset() {
    running_.clear();
    holdUntilEnded_.clear();
}

QStringList GameSwitcher::runningGames() const {
    QStringList names;
    for (const Running& game : running_)
        names << game.name;
    return names;
}

void GameSwitcher::update(const QList<ProcessInfo>& processes) {
    // Which rules' games run now, and since when. Rules are copied: loading a profile lets
    // other events run, and one of them may bring new rules.
    struct Found {
        GameRule rule;
        quint64 startTime;
    };
    QList<Found> found;
    for (const GameRule& rule : config_.rules) {
        std::optional<quint64> earliest;
        for (const ProcessInfo& process : processes) {
            if (ruleMatches(rule, process) && (!earliest || process.startTime < *earliest))
                earliest = process.startTime;
        }
        if (earliest)
            found.append({rule, *earliest});
    }

    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.startTime < b.startTime; });
    for (const Found& f : found) {
        const bool known = std::any_of(running_.begin(), running_.end(), [&](const Running& r) {
            return r.name.compare(f.rule.name, Qt::CaseInsensitive) == 0;
        });
        if (known)
            continue;
        running_.append({f.rule.name, f.startTime});
        gameStarted(f.rule);
    }
    // Ends after starts: a game that ends as another starts hands over to the new one, which
    // is loaded already, instead of loading the default on the way.
    const QList<Running> before = running_;  // starts above are in running_ and found alike
    for (const Running& game : before) {
        const bool stillRuns = std::any_of(found.begin(), found.end(), [&](const Found& f) {
            return f.rule.name.compare(game.name, Qt::CaseInsensitive) == 0;
        });
        if (!stillRuns)
            gameEnded(game.name);
    }
}

void GameSwitcher::gameStarted(const GameRule& rule) {
    // A game started after the user's choice is a new request of its own.
    holdUntilEnded_.clear();
    host_.reportGameEvent(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Game started: %1, loading Profile %2"))
            .arg(rule.name)
            .arg(rule.profile));
    activeProfile_ = rule.profile;
    host_.loadProfile(rule.profile);
}

void GameSwitcher::gameEnded(const QString& name) {
    running_.removeIf([&](const Running& game) { return game.name == name; });
    const bool held = !holdUntilEnded_.isEmpty();
    holdUntilEnded_.remove(name.toLower());
    int profile = 0;
    // The user's choice holds while any game it was made for still runs.
    if (!held || holdUntilEnded_.isEmpty()) {
        profile = profileAfterEnd();
        // The profile already in use is not loaded again: that would throw away what the user
        // applied to it since.
        if (profile == activeProfile_)
            profile = 0;
    }
    if (profile == 0) {
        host_.reportGameEvent(
            LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Game ended: %1")).arg(name));
        return;
    }
    host_.reportGameEvent(
        LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Game ended: %1, loading Profile %2"))
            .arg(name)
            .arg(profile));
    activeProfile_ = profile;
    host_.loadProfile(profile);
}

int GameSwitcher::profileAfterEnd() const {
    if (!running_.isEmpty()) {
        const int index = config_.indexOf(running_.last().name);
        if (index >= 0)
            return config_.rules[index].profile;
    }
    return config_.defaultProfile.value_or(0);
}

void GameSwitcher::profileChosenByUser(int profile) {
    activeProfile_ = profile;
    holdUntilEnded_.clear();
    for (const Running& game : running_)
        holdUntilEnded_.insert(game.name.toLower());
}

}  // namespace karvo
