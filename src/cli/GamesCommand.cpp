/*
 * Implements the games command, which lists and edits the rules that tie a game to a profile.
 * parseChange reads the whole argument list into one GamesChange before the file is touched.
 * runGamesCommand then loads the GamesConfig, applies that single change, saves the file and
 * reports one text line or the whole configuration as compact JSON. list returns after printing
 * and never saves. An argument error, a file that cannot be loaded or a rule conflict ends the
 * command before anything is written.
 */
#include "GamesCommand.h"

#include <QJsonDocument>
#include <optional>

#include "CommandContext.h"
#include "ExitCode.h"
#include "GamesFile.h"
#include "KarvoError.h"

namespace karvo {

namespace {

const QString kExe = QStringLiteral("--exe");
const QString kSteamApp = QStringLiteral("--steam-app");

// What the arguments ask for, checked whole before the file is read.
struct GamesChange {
    // The first argument; it decides which of the fields below are filled.
    QString action;
    GameRule added;
    QString removed;
    // Filled only by 'default N' with the number typed (1-based); left empty for 'none', which
    // clears the default.
    std::optional<int> newDefault;
    bool newEnabled = false;
};

// Takes "--name VALUE" once; false after a usage error (no value, or the option twice).
bool takeOnce(const CommandContext& context, QStringList& arguments, const QString& name,
              const QString& needsValue, std::optional<QString>* value) {
    bool missing = false;
    *value = CommandContext::takeValue(arguments, name, &missing);
    if (missing) {
        context.usageError(needsValue);
        return false;
    }
    // A second takeValue call finds a repeat: either a second value, or a second occurrence of the
    // option with its value missing. Both count as given twice. An option that is absent leaves
    // *value empty and returns true.
    if (*value && (CommandContext::takeValue(arguments, name, &missing) || missing)) {
        context.usageError(CompanionText::tr("%1 is given more than once").arg(name));
        return false;
    }
    return true;
}

// "games add NAME (--exe NAME | --steam-app ID) --profile N"; false after a usage error.
bool parseAdd(const CommandContext& context, QStringList arguments, GameRule* rule) {
    // All options are taken first so they may stand before or after the name. The first remaining
    // argument is the name: in 'add --exe g.exe Foo --profile 2' it is 'Foo'. Conflicting or
    // missing options are reported only after the arguments have been consumed.
    std::optional<QString> executable, steamApp;
    if (!takeOnce(context, arguments, kExe, CompanionText::tr("--exe needs an executable name"),
                  &executable) ||
        !takeOnce(context, arguments, kSteamApp,
                  CompanionText::tr("--steam-app needs a Steam app ID"), &steamApp))
        return false;
    std::optional<int> index;
    if (!context.takeProfileOption(arguments, &index))
        return false;
    // A leading -- means an option these calls did not take, so it is refused rather than used as
    // the game's name.
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1String("--"))) {
        context.usageError(CompanionText::tr("games add needs a game's name"));
        return false;
    }
    rule->name = arguments.takeFirst();
    if (!context.noneLeft(arguments))
        return false;
    if (executable && steamApp) {
        context.usageError(CompanionText::tr("--exe and --steam-app exclude each other"));
        return false;
    }
    if (!executable && !steamApp) {
        context.usageError(CompanionText::tr("games add needs --exe NAME or --steam-app ID"));
        return false;
    }
    if (!index) {
        context.usageError(CompanionText::tr("games add needs --profile N"));
        return false;
    }
    if (executable) {
        // takeOnce accepts an empty value such as --exe= "", so it is refused here.
        if (executable->isEmpty()) {
            context.usageError(CompanionText::tr("--exe needs an executable name"));
            return false;
        }
        rule->executable = *executable;
    } else {
        bool ok = false;
        const qulonglong id = steamApp->toULongLong(&ok, 10);
        // Base 10 only. A leading '+' is refused explicitly. The upper bound keeps the cast below
        // to quint32 lossless: '4294967295' is accepted, while '0' and '4294967296' are refused.
        if (!ok || id == 0 || id > 4294967295ULL || steamApp->startsWith(u'+')) {
            context.usageError(
                CompanionText::tr("--steam-app: '%1' is not a Steam app ID (1 to 4294967295)")
                    .arg(*steamApp));
            return false;
        }
        rule->steamAppId = static_cast<quint32>(id);
    }
    // Rules store the 1-based profile number that the user typed.
    rule->profile = *index + 1;
    // ruleProblem checks the rule on its own; clashes with existing rules are checked in
    // runGamesCommand once the file is loaded.
    if (const QString problem = ruleProblem(*rule); !problem.isEmpty()) {
        context.usageError(CompanionText::tr("cannot add '%1': %2").arg(rule->name, problem));
        return false;
    }
    return true;
}

// The action and its arguments; false after a usage error.
bool parseChange(const CommandContext& context, GamesChange* change) {
    // Every branch ends in noneLeft or an explicit check, so an extra argument after any action is
    // a usage error.
    QStringList arguments = context.arguments;
    if (arguments.isEmpty()) {
        context.usageError(
            CompanionText::tr("games needs 'list', 'add', 'remove', 'default' or 'enable'"));
        return false;
    }
    change->action = arguments.takeFirst();
    const QString& action = change->action;
    if (action == QLatin1String("list"))
        return context.noneLeft(arguments);
    if (action == QLatin1String("add"))
        return parseAdd(context, arguments, &change->added);
    if (action == QLatin1String("remove")) {
        if (arguments.isEmpty()) {
            context.usageError(CompanionText::tr("games remove needs a game's name"));
            return false;
        }
        change->removed = arguments.takeFirst();
        return context.noneLeft(arguments);
    }
    if (action == QLatin1String("default")) {
        if (arguments.isEmpty()) {
            context.usageError(
                CompanionText::tr("games default needs a profile number, 1 to 5, or 'none'"));
            return false;
        }
        const QString value = arguments.takeFirst();
        if (value != QLatin1String("none")) {
            const std::optional<int> index = parseProfileNumber(value);
            if (!index) {
                context.usageError(
                    CompanionText::tr(
                        "games default: '%1' is not a profile number (1 to 5) or 'none'")
                        .arg(value));
                return false;
            }
            change->newDefault = *index + 1;
        }
        return context.noneLeft(arguments);
    }
    if (action == QLatin1String("enable")) {
        if (arguments.isEmpty()) {
            context.usageError(CompanionText::tr("games enable needs 'on' or 'off'"));
            return false;
        }
        const QString value = arguments.takeFirst();
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            context.usageError(
                CompanionText::tr("games enable: '%1' is not 'on' or 'off'").arg(value));
            return false;
        }
        change->newEnabled = value == QLatin1String("on");
        return context.noneLeft(arguments);
    }
    context.usageError(
        CompanionText::tr("games: unknown action '%1' (list, add, remove, default or enable)")
            .arg(action));
    return false;
}

// Takes the 1-based number as stored in the configuration, not an index.
QString profileText(const std::optional<int>& profile) {
    return profile ? CompanionText::tr("Profile %1").arg(*profile) : CompanionText::tr("none");
}

QString onOff(bool on) {
    return on ? CompanionText::tr("on") : CompanionText::tr("off");
}

// Each column is as wide as its longest cell, header included, plus two spaces. With the header
// GAME (4 characters) and a rule named 'Forza' (5), the name column is 7 wide. The profile column
// comes last and is not padded.
void printList(const GamesConfig& config, QTextStream& out) {
    out << CompanionText::tr("Switching: %1").arg(onOff(config.enabled)) << '\n';
    out << CompanionText::tr("Default profile: %1").arg(profileText(config.defaultProfile)) << '\n';
    if (config.rules.isEmpty()) {
        out << CompanionText::tr("No game rules.") << '\n';
        return;
    }
    const QString gameHeader = CompanionText::tr("GAME");
    const QString matchHeader = CompanionText::tr("RECOGNISED BY");
    qsizetype nameWidth = gameHeader.size(), matchWidth = matchHeader.size();
    for (const GameRule& rule : config.rules) {
        nameWidth = std::max(nameWidth, rule.name.size());
        matchWidth = std::max(matchWidth, describeRecognition(rule).size());
    }
    const auto row = [&](const QString& name, const QString& match, const QString& profile) {
        out << name.leftJustified(nameWidth + 2) << match.leftJustified(matchWidth + 2) << profile
            << '\n';
    };
    row(gameHeader, matchHeader, CompanionText::tr("PROFILE"));
    for (const GameRule& rule : config.rules)
        row(rule.name, describeRecognition(rule), QString::number(rule.profile));
}

// The rules as one line of JSON, with the fields of games.json.
void printJson(const GamesConfig& config, QTextStream& out) {
    // The serialized file content is parsed again only to print it compactly on one line; invalid
    // JSON from serialize would print as an empty document.
    out << QJsonDocument::fromJson(GamesFile::serialize(config)).toJson(QJsonDocument::Compact)
        << '\n';
}

}  // namespace

// The text is only marked for extraction under the karvo::CommandTable context; this function
// returns the source text unchanged.
QString gamesCommandHelp() {
    return QStringLiteral(QT_TRANSLATE_NOOP(
        "karvo::CommandTable",
        "games list                  the switch, the default profile and the rules\n"
        "games add NAME (--exe NAME | --steam-app ID) --profile N\n"
        "                            a rule: the game NAME, recognised by its executable name\n"
        "                            or its Steam app ID, loads profile N when it starts\n"
        "games remove NAME           removes the rule of that name\n"
        "games default N|none        the profile loaded when the last game ends\n"
        "games enable on|off         switches profiles by game, or not\n"
        "The rules live in games.json in the window's settings folder. With --json, each\n"
        "prints the rules after the change as one JSON document."));
}

int runGamesCommand(const CommandContext& context) {
    return runGamesCommand(context, GamesFile::defaultPath());
}

// list takes the same path as the other actions up to the load, so a broken rules file also makes
// list fail with Usage.
int runGamesCommand(const CommandContext& context, const QString& filePath) {
    // Arguments are checked before the file is read, the file before anything is written.
    GamesChange change;
    if (!parseChange(context, &change))
        return ExitCode::Usage;
    GamesConfig config;
    try {
        config = GamesFile::load(filePath);
    } catch (const KarvoError& error) {
        return context.usageError(error.message());
    }

    QString done;
    const QString& action = change.action;
    if (action == QLatin1String("list")) {
        context.json ? printJson(config, context.out) : printList(config, context.out);
        context.out.flush();
        return ExitCode::Done;
    }
    if (action == QLatin1String("add")) {
        const GameRule& added = change.added;
        // A duplicate name is checked first, then sameGameProblem compares the new rule with the
        // loaded rules.
        if (config.indexOf(added.name) >= 0)
            return context.usageError(
                CompanionText::tr("a rule named '%1' exists already").arg(added.name));
        if (const QString sameGame = sameGameProblem(config, added); !sameGame.isEmpty())
            return context.usageError(
                CompanionText::tr("cannot add '%1': %2").arg(added.name, sameGame));
        config.rules.append(added);
        done = CompanionText::tr("Added \"%1\": %2, Profile %3")
                   .arg(added.name, describeRecognition(added))
                   .arg(added.profile);
    } else if (action == QLatin1String("remove")) {
        const int index = config.indexOf(change.removed);
        if (index < 0)
            return context.usageError(CompanionText::tr("no rule named '%1'").arg(change.removed));
        // The name for the message is read from the stored rule before removeAt drops it.
        done = CompanionText::tr("Removed \"%1\"").arg(config.rules[index].name);
        config.rules.removeAt(index);
    } else if (action == QLatin1String("default")) {
        config.defaultProfile = change.newDefault;
        done = CompanionText::tr("Default profile: %1").arg(profileText(change.newDefault));
    } else {
        config.enabled = change.newEnabled;
        done = CompanionText::tr("Switching: %1").arg(onOff(change.newEnabled));
    }

    try {
        // When saving fails, the command returns DeviceFailed even though no device is involved.
        GamesFile::save(filePath, config);
    } catch (const KarvoError& error) {
        return context.fail(ExitCode::DeviceFailed, error.message());
    }
    if (context.json)
        printJson(config, context.out);
    else
        context.out << done << '\n';
    context.out.flush();
    return ExitCode::Done;
}

}  // namespace karvo
