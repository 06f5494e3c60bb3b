#include "GamesCommand.h"

#include <QJsonDocument>
#include <optional>

#include "ExitCode.h"
#include "GamesFile.h"
#include "KarvoError.h"

namespace karvo {

namespace {

// A usage error or a file that cannot be used: ExitCode::Usage.
struct UsageError {
    QString message;
};

std::optional<int> parseProfile(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < kFirstProfile || value > kLastProfile)
        return std::nullopt;
    return value;
}

quint32 parseSteamAppId(const QString& text) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value == 0 || value > 4294967295ULL || text.startsWith(u'+'))
        throw UsageError{
            QStringLiteral("--steam-app needs a number from 1 to 4294967295, not \"%1\"")
                .arg(text)};
    return static_cast<quint32>(value);
}

// The value after an option; "--exe" at the end of the line is a usage error.
QString optionValue(const QStringList& arguments, qsizetype& i) {
    if (i + 1 >= arguments.size())
        throw UsageError{QStringLiteral("%1 needs a value").arg(arguments[i])};
    return arguments[++i];
}

void expectCount(const QStringList& arguments, qsizetype count, const char* usage) {
    if (arguments.size() != count)
        throw UsageError{QStringLiteral("usage: games %1").arg(QLatin1String(usage))};
}

GameRule parseAdd(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments[1].startsWith(QLatin1String("--")))
        throw UsageError{
            QStringLiteral("usage: games add NAME (--exe NAME | --steam-app ID) --profile N")};
    GameRule rule;
    rule.name = arguments[1];
    rule.profile = 0;
    bool haveExe = false, haveSteam = false, haveProfile = false;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--exe") && !haveExe) {
            rule.executable = optionValue(arguments, i);
            haveExe = true;
            if (rule.executable.isEmpty())
                throw UsageError{QStringLiteral("--exe needs a file name")};
        } else if (option == QLatin1String("--steam-app") && !haveSteam) {
            rule.steamAppId = parseSteamAppId(optionValue(arguments, i));
            haveSteam = true;
        } else if (option == QLatin1String("--profile") && !haveProfile) {
            const QString value = optionValue(arguments, i);
            const std::optional<int> profile = parseProfile(value);
            if (!profile)
                throw UsageError{
                    QStringLiteral("--profile needs a number from 1 to 5, not \"%1\"").arg(value)};
            rule.profile = *profile;
            haveProfile = true;
        } else if (option == QLatin1String("--exe") || option == QLatin1String("--steam-app") ||
                   option == QLatin1String("--profile")) {
            throw UsageError{QStringLiteral("%1 is given twice").arg(option)};
        } else {
            throw UsageError{QStringLiteral("unknown argument \"%1\"").arg(option)};
        }
    }
    if (haveExe == haveSteam)
        throw UsageError{QStringLiteral("give either --exe or --steam-app")};
    if (!haveProfile)
        throw UsageError{QStringLiteral("--profile is missing")};
    const QString problem = ruleProblem(rule);
    if (!problem.isEmpty())
        throw UsageError{QStringLiteral("cannot add \"%1\": %2").arg(rule.name, problem)};
    return rule;
}

QString profileText(const std::optional<int>& profile) {
    return profile ? QStringLiteral("Profile %1").arg(*profile) : QStringLiteral("none");
}

void printList(const GamesConfig& config, QTextStream& out) {
    out << "Switching: " << (config.enabled ? "on" : "off") << '\n';
    out << "Default profile: " << profileText(config.defaultProfile) << '\n';
    if (config.rules.isEmpty()) {
        out << "No game rules.\n";
        return;
    }
    qsizetype nameWidth = 4, matchWidth = 13;
    for (const GameRule& rule : config.rules) {
        nameWidth = std::max(nameWidth, rule.name.size());
        matchWidth = std::max(matchWidth, describeRecognition(rule).size());
    }
    const auto row = [&](const QString& name, const QString& match, const QString& profile) {
        out << name.leftJustified(nameWidth + 2) << match.leftJustified(matchWidth + 2) << profile
            << '\n';
    };
    row(QStringLiteral("GAME"), QStringLiteral("RECOGNISED BY"), QStringLiteral("PROFILE"));
    for (const GameRule& rule : config.rules)
        row(rule.name, describeRecognition(rule), QString::number(rule.profile));
}

void printJson(const GamesConfig& config, QTextStream& out) {
    out << QJsonDocument::fromJson(GamesFile::serialize(config)).toJson(QJsonDocument::Compact)
        << '\n';
}

}  // namespace

QString gamesCommandUsage() {
    return QStringLiteral(
        "games list\n"
        "games add NAME (--exe NAME | --steam-app ID) --profile N\n"
        "games remove NAME\n"
        "games default N|none\n"
        "games enable on|off\n");
}

int runGamesCommand(const QStringList& arguments, bool json, QTextStream& out, QTextStream& err) {
    return runGamesCommand(arguments, json, out, err, GamesFile::defaultPath());
}

int runGamesCommand(const QStringList& arguments, bool json, QTextStream& out, QTextStream& err,
                    const QString& filePath) {
    const auto fail = [&err](int code, const QString& message) {
        err << "karvo-wheel games: " << message << '\n';
        err.flush();
        return code;
    };
    try {
        if (arguments.isEmpty())
            throw UsageError{
                QStringLiteral("a subcommand is missing: list, add, remove, default or enable")};
        const QString& verb = arguments[0];
        if (verb == QLatin1String("--help") || verb == QLatin1String("help")) {
            out << gamesCommandUsage();
            return ExitCode::Done;
        }
        // Arguments are checked before the file is read, the file before anything is written.
        GameRule added;
        std::optional<int> newDefault;
        bool newEnabled = false;
        if (verb == QLatin1String("list")) {
            expectCount(arguments, 1, "list");
        } else if (verb == QLatin1String("add")) {
            added = parseAdd(arguments);
        } else if (verb == QLatin1String("remove")) {
            expectCount(arguments, 2, "remove NAME");
        } else if (verb == QLatin1String("default")) {
            expectCount(arguments, 2, "default N|none");
            if (arguments[1] != QLatin1String("none")) {
                newDefault = parseProfile(arguments[1]);
                if (!newDefault)
                    throw UsageError{
                        QStringLiteral("default needs a number from 1 to 5 or \"none\", not \"%1\"")
                            .arg(arguments[1])};
            }
        } else if (verb == QLatin1String("enable")) {
            expectCount(arguments, 2, "enable on|off");
            if (arguments[1] != QLatin1String("on") && arguments[1] != QLatin1String("off"))
                throw UsageError{
                    QStringLiteral("enable needs \"on\" or \"off\", not \"%1\"").arg(arguments[1])};
            newEnabled = arguments[1] == QLatin1String("on");
        } else {
            throw UsageError{QStringLiteral("unknown subcommand \"%1\"").arg(verb)};
        }

        GamesConfig config;
        try {
            config = GamesFile::load(filePath);
        } catch (const KarvoError& error) {
            throw UsageError{error.message()};
        }

        QString done;
        if (verb == QLatin1String("list")) {
            json ? printJson(config, out) : printList(config, out);
            out.flush();
            return ExitCode::Done;
        } else if (verb == QLatin1String("add")) {
            if (config.indexOf(added.name) >= 0)
                throw UsageError{
                    QStringLiteral("a rule named \"%1\" exists already").arg(added.name)};
            const QString sameGame = sameGameProblem(config, added);
            if (!sameGame.isEmpty())
                throw UsageError{
                    QStringLiteral("cannot add \"%1\": %2").arg(added.name, sameGame)};
            config.rules.append(added);
            done = QStringLiteral("Added \"%1\": %2, Profile %3")
                       .arg(added.name, describeRecognition(added))
                       .arg(added.profile);
        } else if (verb == QLatin1String("remove")) {
            const int index = config.indexOf(arguments[1]);
            if (index < 0)
                throw UsageError{QStringLiteral("no rule named \"%1\"").arg(arguments[1])};
            done = QStringLiteral("Removed \"%1\"").arg(config.rules[index].name);
            config.rules.removeAt(index);
        } else if (verb == QLatin1String("default")) {
            config.defaultProfile = newDefault;
            done = QStringLiteral("Default profile: %1").arg(profileText(newDefault));
        } else {
            config.enabled = newEnabled;
            done = QStringLiteral("Switching: %1").arg(newEnabled ? "on" : "off");
        }

        try {
            GamesFile::save(filePath, config);
        } catch (const KarvoError& error) {
            return fail(ExitCode::DeviceFailed, error.message());
        }
        if (json)
            printJson(config, out);
        else
            out << done << '\n';
        out.flush();
        return ExitCode::Done;
    } catch (const UsageError& error) {
        return fail(ExitCode::Usage, error.message);
    }
}

}  // namespace karvo
