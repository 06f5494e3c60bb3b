#include "GamesFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>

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
constexpr int kFormatVersion = 1;

// Raises the error for one field: "<file>: <field>: <problem>".
class Checker {
public:
    explicit Checker(QString path) : path_(std::move(path)) {}

    [[noreturn]] void fail(const QString& field, const QString& problem) const {
        if (field.isEmpty())
            throw KarvoError(QStringLiteral("%1: %2").arg(path_, problem));
        throw KarvoError(QStringLiteral("%1: %2: %3").arg(path_, field, problem));
    }

    void onlyKnownKeys(const QJsonObject& object, const QStringList& known,
                       const QString& where) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                fail(where, QStringLiteral("unknown field \"%1\"").arg(it.key()));
        }
    }

    // A whole number from lowest to highest; JSON numbers are doubles, so 2.5 and 1e30 are
    // rejected here rather than cut.
    qint64 integer(const QJsonValue& value, const QString& field, qint64 lowest,
                   qint64 highest) const {
        const QString range =
            QStringLiteral("must be a whole number from %1 to %2").arg(lowest).arg(highest);
        if (!value.isDouble())
            fail(field, range);
        const double number = value.toDouble();
        if (!std::isfinite(number) || std::floor(number) != number || number < double(lowest) ||
            number > double(highest))
            fail(field, range);
        return static_cast<qint64>(number);
    }

private:
    QString path_;
};

GameRule parseRule(const QJsonValue& value, const QString& where, const Checker& check) {
    if (!value.isObject())
        check.fail(where, QStringLiteral("must be an object"));
    const QJsonObject object = value.toObject();
    check.onlyKnownKeys(object, {kName, kExecutable, kSteamAppId, kProfile}, where);
    GameRule rule;
    const QJsonValue name = object.value(kName);
    if (!name.isString())
        check.fail(where + u'.' + kName, QStringLiteral("must be a text"));
    rule.name = name.toString();
    const bool hasExecutable = object.contains(kExecutable);
    const bool hasSteam = object.contains(kSteamAppId);
    if (!hasExecutable && !hasSteam)
        check.fail(where, QStringLiteral("needs either \"executable\" or \"steamAppId\""));
    if (hasExecutable && hasSteam)
        check.fail(where,
                   QStringLiteral("needs either \"executable\" or \"steamAppId\", not both"));
    if (hasExecutable) {
        const QJsonValue executable = object.value(kExecutable);
        if (!executable.isString())
            check.fail(where + u'.' + kExecutable, QStringLiteral("must be a text"));
        rule.executable = executable.toString();
        if (rule.executable.isEmpty())
            check.fail(where + u'.' + kExecutable, QStringLiteral("is empty"));
    } else {
        rule.steamAppId = static_cast<quint32>(
            check.integer(object.value(kSteamAppId), where + u'.' + kSteamAppId, 1, 4294967295LL));
    }
    if (!object.contains(kProfile))
        check.fail(where, QStringLiteral("has no \"profile\""));
    rule.profile = static_cast<int>(check.integer(object.value(kProfile), where + u'.' + kProfile,
                                                  kFirstProfile, kLastProfile));
    const QString problem = ruleProblem(rule);
    if (!problem.isEmpty())
        check.fail(where, problem);
    return rule;
}

}  // namespace

QString GamesFile::defaultPath() {
    return userConfigDirectory() + QStringLiteral("/games.json");
}

GamesConfig GamesFile::parse(const QByteArray& bytes, const QString& path) {
    const Checker check(path);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        check.fail({}, QStringLiteral("not valid JSON at byte %1 (%2)")
                           .arg(error.offset)
                           .arg(error.errorString()));
    if (!document.isObject())
        check.fail({}, QStringLiteral("the top level must be an object"));
    const QJsonObject top = document.object();
    check.onlyKnownKeys(top, {kVersion, kEnabled, kDefaultProfile, kRules}, {});

    if (top.contains(kVersion) &&
        check.integer(top.value(kVersion), kVersion, 1, 1000000) != kFormatVersion)
        check.fail(kVersion, QStringLiteral("version %1 is not known to this program")
                                 .arg(top.value(kVersion).toInteger()));

    GamesConfig config;
    if (top.contains(kEnabled)) {
        if (!top.value(kEnabled).isBool())
            check.fail(kEnabled, QStringLiteral("must be true or false"));
        config.enabled = top.value(kEnabled).toBool();
    }
    const QJsonValue defaultProfile = top.value(kDefaultProfile);
    if (!defaultProfile.isUndefined() && !defaultProfile.isNull())
        config.defaultProfile = static_cast<int>(
            check.integer(defaultProfile, kDefaultProfile, kFirstProfile, kLastProfile));

    const QJsonValue rules = top.value(kRules);
    if (!rules.isUndefined()) {
        if (!rules.isArray())
            check.fail(kRules, QStringLiteral("must be a list"));
        const QJsonArray list = rules.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("rules[%1]").arg(i);
            GameRule rule = parseRule(list.at(i), where, check);
            if (config.indexOf(rule.name) >= 0)
                check.fail(where + u'.' + kName,
                           QStringLiteral("\"%1\" is used by an earlier rule").arg(rule.name));
            const QString sameGame = sameGameProblem(config, rule);
            if (!sameGame.isEmpty())
                check.fail(where, sameGame);
            config.rules.append(std::move(rule));
        }
    }
    return config;
}

QByteArray GamesFile::serialize(const GamesConfig& config) {
    QJsonArray rules;
    for (const GameRule& rule : config.rules) {
        QJsonObject object{{kName, rule.name}, {kProfile, rule.profile}};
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
    QFile file(path);
    if (!file.exists())
        return {};
    if (const QString refused = RegularFile::openForReading(file); !refused.isEmpty())
        throw KarvoError(QStringLiteral("%1: cannot be read (%2)").arg(path, refused));
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw KarvoError(QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString()));
    if (bytes.size() > kMaxFileSize)
        throw KarvoError(QStringLiteral("%1: larger than 1 MiB, not a rules file").arg(path));
    return parse(bytes, path);
}

void GamesFile::save(const QString& path, const GamesConfig& config) {
    // Never written: a file the next load would refuse (two rules of one name, say).
    const QByteArray bytes = serialize(config);
    parse(bytes, path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!makeUserFolder(folder))
        throw KarvoError(QStringLiteral("Cannot create folder \"%1\". %2")
                             .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    // QSaveFile writes beside the target and renames it over the target on commit; a symbolic
    // link is followed, so the file it points to is replaced, not the link.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitWhole(file))
        throw KarvoError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

}  // namespace karvo
