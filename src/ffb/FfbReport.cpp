/*
 * Saves a force-feedback check's report as JSON, reads it back, and words its overall line. toJson
 * writes the node, firmware, strength, period and one object per effect with its sent spec,
 * rendered figures and verdict. fromJson reads the same layout and hands the node to
 * FfbNodeInfo::fromJson and each spec to EffectSpec::fromJson. It prefixes any inner error with
 * the field's path, such as "effects[2].sent.". The overall line comes from one routine in two
 * forms, English and translated, and both forms pick the same case.
 */
#include "FfbReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

namespace karvo {

namespace {

// The keys match those figuresFromJson reads. The verdict is not among them because toJson writes
// it beside the figures.
QJsonObject figuresJson(const EffectFigures& f) {
    return QJsonObject{{"noise", f.noise},   {"threshold", f.threshold}, {"peak", f.peak},
                       {"peakMs", f.peakMs}, {"firstMs", f.firstMs},     {"detail", f.detail}};
}

std::optional<EffectFigures> figuresFromJson(const QJsonObject& o, QString* error) {
    EffectFigures f;
    // Each value must be a JSON number; a missing key or a text fails with that key's name.
    const std::pair<const char*, double*> numbers[] = {{"noise", &f.noise},
                                                       {"threshold", &f.threshold},
                                                       {"peak", &f.peak},
                                                       {"peakMs", &f.peakMs},
                                                       {"firstMs", &f.firstMs}};
    for (const auto& [name, member] : numbers) {
        const QJsonValue value = o.value(QLatin1String(name));
        if (!value.isDouble()) {
            *error = QStringLiteral("%1: not a number").arg(QLatin1String(name));
            return std::nullopt;
        }
        *member = value.toDouble();
    }
    if (!o.value(QLatin1String("detail")).isString()) {
        *error = QStringLiteral("detail: not a text");
        return std::nullopt;
    }
    f.detail = o.value(QLatin1String("detail")).toString();
    return f;
}

}  // namespace

// Effects the node does not offer are skipped, so their verdicts do not count. A report with no
// offered effect gives false; for example, two unoffered effects both marked Reached still give
// false.
bool FfbReport::allReached() const {
    int offered = 0;
    for (const EffectReport& effect : effects) {
        if (!effect.offered)
            continue;
        ++offered;
        if (effect.figures.verdict != Verdict::Reached)
            return false;
    }
    return offered > 0;
}

namespace {

// One text of the overall line (marked with QT_TRANSLATE_NOOP), in English or translated; a
// text with a count (%n) in the plural form of that count.
QString worded(const char* source, bool translated, int count = -1) {
    // When translated, Qt fills %n itself from count. Otherwise %n is replaced by hand, so both
    // forms read the same. A count of -1 means the text has no %n.
    if (translated)
        return QCoreApplication::translate("karvo::FfbReport", source, nullptr, count);
    QString text = QString::fromUtf8(source);
    return count < 0 ? text : text.replace(QLatin1String("%n"), QString::number(count));
}

QString overallLineOf(const FfbReport& report, bool translated) {
    // Choosing the wording function once keeps the English and translated lines on the same
    // branches.
    const auto verdict = translated ? shownVerdictText : verdictText;
    int offered = 0;
    int reached = 0;
    const EffectReport* firstProblem = nullptr;
    // reached and firstProblem look at every effect, offered or not, while offered counts only
    // offered ones. firstProblem is the first effect in list order whose verdict is not Reached.
    for (const EffectReport& effect : report.effects) {
        if (effect.offered)
            ++offered;
        if (effect.figures.verdict == Verdict::Reached)
            ++reached;
        else if (!firstProblem)
            firstProblem = &effect;
    }
    // The empty check must come first because the next branch reads front().
    if (report.effects.isEmpty())
        return worded(QT_TRANSLATE_NOOP("karvo::FfbReport", "Nothing was checked."), translated);
    // With nothing offered, the first effect's verdict text is given as the reason.
    if (offered == 0)
        return worded(QT_TRANSLATE_NOOP("karvo::FfbReport",
                                        "The wheel base's joystick offers no force feedback: %1."),
                      translated)
            .arg(verdict(report.effects.front().figures));
    // If allReached is false while offered is above zero, some offered effect is not Reached, so
    // firstProblem is non-null in the last branch.
    if (report.allReached())
        return worded(QT_TRANSLATE_NOOP("karvo::FfbReport",
                                        "Every offered effect reached the base (%1 of %1)."),
                      translated)
            .arg(offered);
    // worded fills %n with offered, then %1 takes reached and %2, %3 take the first problem's type
    // name and verdict text. For example, 5 offered and 3 reached reads "3 of 5 offered effects
    // reached the base; …".
    return worded(QT_TRANSLATE_N_NOOP("karvo::FfbReport",
                                      "%1 of %n offered effects reached the base; %2: %3."),
                  translated, offered)
        .arg(reached)
        .arg(effectName(firstProblem->kind), verdict(firstProblem->figures));
}

}  // namespace

QString FfbReport::overallLine() const {
    return overallLineOf(*this, false);
}

QString FfbReport::shownOverallLine() const {
    return overallLineOf(*this, true);
}

// Each effect carries the verdict's name, which fromJson parses back, and its English text, which
// fromJson does not read.
QJsonObject FfbReport::toJson() const {
    QJsonArray list;
    for (const EffectReport& effect : effects) {
        list.append(QJsonObject{{"type", effectName(effect.kind)},
                                {"offered", effect.offered},
                                {"verdict", verdictName(effect.figures.verdict)},
                                {"text", verdictText(effect.figures)},
                                {"sent", effect.sent.toJson()},
                                {"rendered", figuresJson(effect.figures)},
                                {"samples", effect.samples}});
    }
    // kernel and driver appear both at the top level and inside node. fromJson reads only node and
    // ignores overall.
    return QJsonObject{{"kernel", node.kernel},
                       {"driver", node.driver},
                       {"node", node.toJson()},
                       {"firmwareVersion", firmwareVersion},
                       {"strengthPercent", strengthPercent},
                       {"reportPeriodMs", reportPeriodMs},
                       {"effects", list},
                       {"overall", overallLine()}};
}

std::optional<FfbReport> FfbReport::fromJson(const QJsonObject& o, QString* error) {
    FfbReport report;
    // inner receives the nested parser's message, which is prefixed with the field path before it
    // is passed out.
    QString inner;
    // A missing node gives an empty object, which fails on its first text field as "node.path: not
    // a text".
    const auto node = FfbNodeInfo::fromJson(o.value(QLatin1String("node")).toObject(), &inner);
    if (!node) {
        *error = QStringLiteral("node.") + inner;
        return std::nullopt;
    }
    report.node = *node;
    if (!o.value(QLatin1String("firmwareVersion")).isString()) {
        *error = QStringLiteral("firmwareVersion: not a text");
        return std::nullopt;
    }
    report.firmwareVersion = o.value(QLatin1String("firmwareVersion")).toString();
    // A missing or non-numeric strength reads as -1 and fails the 1 to 100 range.
    report.strengthPercent = o.value(QLatin1String("strengthPercent")).toInt(-1);
    if (report.strengthPercent < 1 || report.strengthPercent > 100) {
        *error = QStringLiteral("strengthPercent: not a whole number from 1 to 100");
        return std::nullopt;
    }
    if (!o.value(QLatin1String("reportPeriodMs")).isDouble()) {
        *error = QStringLiteral("reportPeriodMs: not a number");
        return std::nullopt;
    }
    report.reportPeriodMs = o.value(QLatin1String("reportPeriodMs")).toDouble();
    // A missing or non-array effects value gives an empty list, so the report loads with no
    // effects instead of failing.
    const QJsonArray list = o.value(QLatin1String("effects")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject e = list[i].toObject();
        const QString at = QStringLiteral("effects[%1].").arg(i);
        EffectReport effect;
        const auto kind = parseEffectName(e.value(QLatin1String("type")).toString());
        const auto verdict = parseVerdictName(e.value(QLatin1String("verdict")).toString());
        // Type and verdict are both parsed before either is checked. When both are unknown, the
        // error names type.
        if (!kind || !verdict) {
            *error = at + (kind ? QStringLiteral("verdict") : QStringLiteral("type")) +
                     QStringLiteral(": unknown");
            return std::nullopt;
        }
        effect.kind = *kind;
        // offered has no type check: a missing value reads as false.
        effect.offered = e.value(QLatin1String("offered")).toBool();
        const auto sent = EffectSpec::fromJson(e.value(QLatin1String("sent")).toObject(), &inner);
        if (!sent) {
            *error = at + QStringLiteral("sent.") + inner;
            return std::nullopt;
        }
        effect.sent = *sent;
        const auto figures = figuresFromJson(e.value(QLatin1String("rendered")).toObject(), &inner);
        if (!figures) {
            *error = at + QStringLiteral("rendered.") + inner;
            return std::nullopt;
        }
        effect.figures = *figures;
        // The verdict lives inside EffectFigures but is stored beside the figures in JSON. It is
        // set after figuresFromJson, which leaves it at its default.
        effect.figures.verdict = *verdict;
        // samples reads as 0 when missing.
        effect.samples = e.value(QLatin1String("samples")).toInt();
        report.effects.append(effect);
    }
    return report;
}

}  // namespace karvo
