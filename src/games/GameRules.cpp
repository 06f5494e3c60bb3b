/*
 * Checks and compares game rules: whether a process belongs to a rule, how a rule is described,
 * why a rule is unusable and whether it clashes with another rule. ruleMatches and sameGameProblem
 * both compare executable names through comparableExecutable, so a name that matches a process is
 * also the name treated as a duplicate. Every problem text comes from worded(), either translated
 * or in English, and an empty text means no problem. ruleProblem checks in a fixed order and
 * reports only the first fault it meets.
 */
#include "GameRules.h"

#include <QCoreApplication>

namespace karvo {

namespace {
constexpr int kMaxNameLength = 200;

// One of this file's texts (marked with QT_TRANSLATE_NOOP) in the wording asked for; a text
// with a count (%n) in the plural form of that count.
QString worded(const char* source, Wording wording, int count = -1) {
    // Shown wording goes through Qt translation, which fills %n from count itself. English wording
    // replaces %n by hand, and a count of -1 leaves the text untouched.
    if (wording == Wording::Shown)
        return QCoreApplication::translate("karvo::GameRules", source, nullptr, count);
    QString text = QString::fromUtf8(source);
    return count < 0 ? text : text.replace(QLatin1String("%n"), QString::number(count));
}

}  // namespace

// Returns the first name that matches ignoring case, so "Rally" finds a rule named "rally".
int GamesConfig::indexOf(const QString& name) const {
    for (int i = 0; i < rules.size(); ++i) {
        if (rules[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString executableNameOf(const QString& firstArgument) {
    // lastIndexOf gives -1 when a separator is absent, so with neither present mid(0) returns the
    // whole text. For "Z:\games\rally\rally.exe" the backslash is at 14, so mid(15) gives
    // "rally.exe".
    const qsizetype slash = firstArgument.lastIndexOf(u'/');
    const qsizetype backslash = firstArgument.lastIndexOf(u'\\');
    return firstArgument.mid(std::max(slash, backslash) + 1);
}

QString comparableExecutable(const QString& executable) {
    // "Rally.EXE" becomes "rally.exe" and then "rally". A bare ".exe" becomes empty.
    QString result = executable.toLower();
    if (result.endsWith(QLatin1String(".exe")))
        result.chop(4);
    return result;
}

bool ruleMatches(const GameRule& rule, const ProcessInfo& process) {
    // A Steam rule matches only by app ID and never looks at the executable name.
    if (rule.steamAppId != 0)
        return process.steamAppIds.contains(rule.steamAppId);
    // An empty name on either side never matches, even though two empty names would compare equal.
    if (rule.executable.isEmpty() || process.executableName.isEmpty())
        return false;
    return comparableExecutable(rule.executable) == comparableExecutable(process.executableName);
}

QString describeRecognition(const GameRule& rule, Wording wording) {
    if (rule.steamAppId != 0)
        return worded(QT_TRANSLATE_NOOP("karvo::GameRules", "Steam app %1"), wording)
            .arg(rule.steamAppId);
    return worded(QT_TRANSLATE_NOOP("karvo::GameRules", "executable %1"), wording)
        .arg(rule.executable);
}

QString sameGameProblem(const GamesConfig& config, const GameRule& rule, int exceptIndex,
                        Wording wording) {
    for (int i = 0; i < config.rules.size(); ++i) {
        const GameRule& other = config.rules[i];
        if (i == exceptIndex)
            continue;
        // A Steam rule clashes only with the same app ID. An executable rule clashes only with
        // other executable rules whose comparable names are equal.
        const bool same = rule.steamAppId != 0
                              ? other.steamAppId == rule.steamAppId
                              : other.steamAppId == 0 && !rule.executable.isEmpty() &&
                                    comparableExecutable(other.executable) ==
                                        comparableExecutable(rule.executable);
        if (same)
            return worded(QT_TRANSLATE_NOOP("karvo::GameRules",
                                            "the rule \"%1\" already recognises %2"),
                          wording)
                .arg(other.name, describeRecognition(other, wording));
    }
    return {};
}

QString ruleProblem(const GameRule& rule, Wording wording) {
    if (rule.name.trimmed().isEmpty())
        return worded(QT_TRANSLATE_NOOP("karvo::GameRules", "the name is empty"), wording);
    if (rule.name != rule.name.trimmed())
        return worded(QT_TRANSLATE_NOOP("karvo::GameRules", "the name starts or ends with a space"),
                      wording);
    if (rule.name.size() > kMaxNameLength)
        return worded(
            QT_TRANSLATE_N_NOOP("karvo::GameRules", "the name is longer than %n characters"),
            wording, kMaxNameLength);
    for (const QChar c : rule.name) {
        if (c.category() == QChar::Other_Control)
            return worded(
                QT_TRANSLATE_NOOP("karvo::GameRules", "the name contains a control character"),
                wording);
    }
    const bool byExecutable = !rule.executable.isEmpty();
    const bool bySteam = rule.steamAppId != 0;
    // Refuses a rule that gives both an executable and a Steam ID, and one that gives neither.
    if (byExecutable == bySteam)
        return worded(QT_TRANSLATE_NOOP("karvo::GameRules",
                                        "give either an executable name or a Steam app ID"),
                      wording);
    if (byExecutable) {
        if (rule.executable.contains(u'/') || rule.executable.contains(u'\\'))
            return worded(QT_TRANSLATE_NOOP("karvo::GameRules",
                                            "the executable must be a file name, not a path"),
                          wording);
        // Catches ".exe", which is not empty as text but is empty once compared.
        if (comparableExecutable(rule.executable).isEmpty())
            return worded(QT_TRANSLATE_NOOP("karvo::GameRules", "the executable name is empty"),
                          wording);
        for (const QChar c : rule.executable) {
            if (c.category() == QChar::Other_Control)
                return worded(QT_TRANSLATE_NOOP("karvo::GameRules",
                                                "the executable name contains a control character"),
                              wording);
        }
    }
    // The profile range is checked last, so a rule with a bad name reports the name fault first.
    if (rule.profile < kFirstProfile || rule.profile > kLastProfile)
        return worded(QT_TRANSLATE_NOOP("karvo::GameRules", "the profile must be 1 to 5"), wording);
    return {};
}

}  // namespace karvo
