/*
 * Reads and writes games.json through JsonReader: parse hands the bytes to
 * JsonReader::readDocument with configFrom, which checks the top-level keys and then each rule
 * through parseRule. A rule is rejected when its name repeats an earlier one or when
 * sameGameProblem objects to it. serialize always writes every top-level key, and save parses its
 * own output first, so a configuration that load would refuse never reaches disk. load treats a
 * missing file as a default-constructed GamesConfig.
 */
#include "GamesFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>

#include "JsonReader.h"
#include "KarvoError.h"
#include "RegularFile.h"
#include "SaveFile.h"
#include "UserLocations.h"

namespace karvo {

namespace {

const QString kVersion = QStringLiteral("version");
const QString kEnabled = QStringLiteral("enabled");
const QString kDefaultProfile = QStringLiteral("defaultProfile");
const QString kRules = QStringLiteral("rules");
const QString kName = QStringLiteral("name");
const QString kExecutable = QStringLiteral("executable");
const QString kSteamAppId = QStringLiteral("steamAppId");
const QString kProfile = QStringLiteral("profile");
// Written by serialize and checked by configFrom only when the file has "version"; a file without
// it is read as this format.
constexpr int kFormatVersion = 1;

// A rule needs a name, a profile in kFirstProfile..kLastProfile, and exactly one of "executable"
// or "steamAppId". Any fault is reported through JsonReader::fail.
GameRule parseRule(const QJsonValue& value, const QString& where) {
    const JsonReader object = JsonReader::objectAt(value, where);
    object.rejectUnknown({kName, kExecutable, kSteamAppId, kProfile});
    GameRule rule;
    rule.name = object.text(kName);
    const bool hasExecutable = object.has(kExecutable);
    const bool hasSteam = object.has(kSteamAppId);
    if (!hasExecutable && !hasSteam)
        object.fail({}, QStringLiteral("needs either \"executable\" or \"steamAppId\""));
    if (hasExecutable && hasSteam)
        object.fail({}, QStringLiteral("needs either \"executable\" or \"steamAppId\", not both"));
    if (hasExecutable) {
        rule.executable = object.text(kExecutable);
        if (rule.executable.isEmpty())
            object.fail(kExecutable, QStringLiteral("is empty"));
    } else {
        // The range 1..4294967295 is quint32 without 0, so the cast cannot wrap. 0 stays free to
        // mean "no Steam app ID", which serialize relies on to pick the key it writes.
        rule.steamAppId = static_cast<quint32>(object.whole(kSteamAppId, 1, 4294967295LL));
    }
    rule.profile = static_cast<int>(object.whole(kProfile, kFirstProfile, kLastProfile));
    // The English wording goes to fail as its message, and the default-wording text from
    // ruleProblem(rule) goes along with it.
    const QString problem = ruleProblem(rule, Wording::English);
    if (!problem.isEmpty())
        object.fail({}, problem, ruleProblem(rule));
    return rule;
}

GamesConfig configFrom(const JsonReader& top) {
    top.rejectUnknown({kVersion, kEnabled, kDefaultProfile, kRules});
    // The version is optional, but when present it must pass JsonReader::version against
    // kFormatVersion.
    if (top.has(kVersion))
        top.version(kVersion, kFormatVersion);

    GamesConfig config;
    if (top.has(kEnabled))
        config.enabled = top.boolean(kEnabled);
    // An absent or null "defaultProfile" leaves the optional empty. serialize writes an empty one
    // as null, so a saved file reads back the same.
    if (top.has(kDefaultProfile) && !top.value(kDefaultProfile).isNull())
        config.defaultProfile =
            static_cast<int>(top.whole(kDefaultProfile, kFirstProfile, kLastProfile));

    if (top.has(kRules)) {
        const QJsonArray list = top.list(kRules);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = JsonReader::entryPath(kRules, i);
            GameRule rule = parseRule(list.at(i), where);
            // Names must be unique. Only earlier rules are in config at this point, so the second
            // of two equal names is the one reported.
            if (config.indexOf(rule.name) >= 0)
                JsonReader::failAt(
                    where + u'.' + kName,
                    QStringLiteral("\"%1\" is used by an earlier rule").arg(rule.name));
            // The rule is checked against the rules accepted so far, before it is appended.
            const QString sameGame = sameGameProblem(config, rule, -1, Wording::English);
            if (!sameGame.isEmpty())
                JsonReader::failAt(where, sameGame, sameGameProblem(config, rule));
            config.rules.append(std::move(rule));
        }
    }
    return config;
}

}  // namespace

QString GamesFile::defaultPath() {
    return userConfigDirectory() + QStringLiteral("/games.json");
}

GamesConfig GamesFile::parse(const QByteArray& bytes, const QString& path) {
    return JsonReader::readDocument(bytes, path, configFrom);
}

QByteArray GamesFile::serialize(const GamesConfig& config) {
    QJsonArray rules;
    for (const GameRule& rule : config.rules) {
        QJsonObject object{{kName, rule.name}, {kProfile, rule.profile}};
        // A non-zero app ID wins, so each written rule has exactly one of the two keys, as
        // parseRule demands.
        if (rule.steamAppId != 0)
            object.insert(kSteamAppId, static_cast<qint64>(rule.steamAppId));
        else
            object.insert(kExecutable, rule.executable);
        rules.append(object);
    }
    const QJsonObject top{
        {kVersion, kFormatVersion},
        {kEnabled, config.enabled},
        {kDefaultProfile,
         config.defaultProfile ? QJsonValue(*config.defaultProfile) : QJsonValue()},
        {kRules, rules},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

GamesConfig GamesFile::load(const QString& path) {
    // Only a missing file gives defaults. A file that exists but cannot be read, is larger than
    // kMaxFileSize, or is invalid makes readWhole or parse throw.
    if (!QFile::exists(path))
        return {};
    return parse(RegularFile::readWhole(path, kMaxFileSize), path);
}

void GamesFile::save(const QString& path, const GamesConfig& config) {
    // Never written: a file the next load would refuse (two rules of one name, say).
    const QByteArray bytes = serialize(config);
    // The result is discarded. The call is made only so that it throws on a configuration that
    // load would reject, before anything is created or written.
    parse(bytes, path);
    const QString folder = QFileInfo(path).absolutePath();
    // The message takes errno as it stands after the failed makeUserFolder call.
    if (!makeUserFolder(folder))
        throw KarvoError(QStringLiteral("Cannot create folder \"%1\". %2")
                             .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    saveFileWhole(path, bytes);
}

}  // namespace karvo
