#include "GameRules.h"

namespace karvo {

namespace {
constexpr int kMaxNameLength = 200;
}

int GamesConfig::indexOf(const QString& name) const {
    for (int i = 0; i < rules.size(); ++i) {
        if (rules[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString executableNameOf(const QString& firstArgument) {
    const qsizetype slash = firstArgument.lastIndexOf(u'/');
    const qsizetype backslash = firstArgument.lastIndexOf(u'\\');
    return firstArgument.mid(std::max(slash, backslash) + 1);
}

QString comparableExecutable(const QString& executable) {
    QString result = executable.toLower();
    if (result.endsWith(QLatin1String(".exe")))
        result.chop(4);
    return result;
}

bool ruleMatches(const GameRule& rule, const ProcessInfo& process) {
    if (rule.steamAppId != 0)
        return process.steamAppIds.contains(rule.steamAppId);
    if (rule.executable.isEmpty() || process.executableName.isEmpty())
        return false;
    return comparableExecutable(rule.executable) == comparableExecutable(process.executableName);
}

QString describeRecognition(const GameRule& rule) {
    if (rule.steamAppId != 0)
        return QStringLiteral("Steam app %1").arg(rule.steamAppId);
    return QStringLiteral("executable %1").arg(rule.executable);
}

QString sameGameProblem(const GamesConfig& config, const GameRule& rule, int exceptIndex) {
    for (int i = 0; i < config.rules.size(); ++i) {
        const GameRule& other = config.rules[i];
        if (i == exceptIndex)
            continue;
        const bool same = rule.steamAppId != 0
                              ? other.steamAppId == rule.steamAppId
                              : other.steamAppId == 0 && !rule.executable.isEmpty() &&
                                    comparableExecutable(other.executable) ==
                                        comparableExecutable(rule.executable);
        if (same)
            return QStringLiteral("the rule \"%1\" already recognises %2")
                .arg(other.name, describeRecognition(other));
    }
    return {};
}

QString ruleProblem(const GameRule& rule) {
    if (rule.name.trimmed().isEmpty())
        return QStringLiteral("the name is empty");
    if (rule.name != rule.name.trimmed())
        return QStringLiteral("the name starts or ends with a space");
    if (rule.name.size() > kMaxNameLength)
        return QStringLiteral("the name is longer than %1 characters").arg(kMaxNameLength);
    for (const QChar c : rule.name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("the name contains a control character");
    }
    const bool byExecutable = !rule.executable.isEmpty();
    const bool bySteam = rule.steamAppId != 0;
    if (byExecutable == bySteam)
        return QStringLiteral("give either an executable name or a Steam app ID");
    if (byExecutable) {
        if (rule.executable.contains(u'/') || rule.executable.contains(u'\\'))
            return QStringLiteral("the executable must be a file name, not a path");
        if (comparableExecutable(rule.executable).isEmpty())
            return QStringLiteral("the executable name is empty");
        for (const QChar c : rule.executable) {
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("the executable name contains a control character");
        }
    }
    if (rule.profile < kFirstProfile || rule.profile > kLastProfile)
        return QStringLiteral("the profile must be 1 to 5");
    return {};
}

}  // namespace karvo
