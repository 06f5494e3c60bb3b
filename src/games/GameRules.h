#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "ProcessInfo.h"

namespace karvo {

// A game and the profile it gets. A game is recognised either by its executable name or by its
// Steam app ID, never both.
struct GameRule {
    QString name;            // shown to the user and in the log; unique, compared ignoring case
    QString executable;      // a file name such as "rally.exe" or "rally"; empty for Steam rules
    quint32 steamAppId = 0;  // 0 for executable rules
    int profile = 1;         // 1 to 5

    bool operator==(const GameRule&) const = default;
};

// Everything games.json holds.
struct GamesConfig {
    bool enabled = true;
    std::optional<int> defaultProfile;  // 1 to 5; none: nothing is loaded when no game runs
    QList<GameRule> rules;

    bool operator==(const GamesConfig&) const = default;

    // The rule named `name` (ignoring case), or -1.
    int indexOf(const QString& name) const;
};

constexpr int kFirstProfile = 1;
constexpr int kLastProfile = 5;

// The last path component of a command-line argument. Both "/" and "\" separate components:
// games run through a Windows compatibility layer show paths such as Z:\games\rally\rally.exe.
QString executableNameOf(const QString& firstArgument);

// The form in which executable names are compared: lower case, without a trailing ".exe".
QString comparableExecutable(const QString& executable);

// Whether the process belongs to the rule's game.
bool ruleMatches(const GameRule& rule, const ProcessInfo& process);

// The language of the texts below: the user's, for the window and the companion's output, or
// English, for the problems a file fault carries beside the shown ones.
enum class Wording { Shown, English };

// "executable rally.exe" or "Steam app 244210": how the rule recognises its game.
QString describeRecognition(const GameRule& rule, Wording wording = Wording::Shown);

// Why `rule` cannot sit beside `config`'s rules: another rule (other than the one at
// `exceptIndex`, which `rule` replaces; -1 for none) recognises the same executable (compared
// as comparableExecutable() does) or the same Steam app, so the two would start together. Empty
// when none does. Names are checked apart.
QString sameGameProblem(const GamesConfig& config, const GameRule& rule, int exceptIndex = -1,
                        Wording wording = Wording::Shown);

// Why a rule cannot be used, or an empty text when it can. Used by the file, the page and the
// command line alike, so all three accept the same rules.
QString ruleProblem(const GameRule& rule, Wording wording = Wording::Shown);

}  // namespace karvo
