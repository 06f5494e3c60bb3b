/*
 * Judges one recorded force stream against VerdictRules and turns the result into words and names.
 * judgeEffect measures the noise of the samples before the play write and derives a threshold from
 * it. It then scans the play window for the peak and for the first report above the threshold, and
 * picks the verdict in a fixed order of precedence. The English and translated texts share one
 * switch, and the name table serves both directions.
 */
#include "EffectVerdict.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace karvo {

namespace {

struct VerdictNames {
    Verdict verdict;
    const char* name;
};

// Every Verdict appears once with a unique name, so verdictName and parseVerdictName undo each
// other.
constexpr std::array<VerdictNames, 11> kVerdictNames = {{
    {Verdict::Reached, "reached"},
    {Verdict::RenderedNothing, "rendered-nothing"},
    {Verdict::WrongSign, "wrong-sign"},
    {Verdict::Late, "late"},
    {Verdict::NotOffered, "not-offered"},
    {Verdict::NoAccess, "no-access"},
    {Verdict::ZeroGain, "zero-gain"},
    {Verdict::NoMotion, "no-motion"},
    {Verdict::Busy, "busy"},
    {Verdict::Refused, "refused"},
    {Verdict::Stopped, "stopped"},
}};

// Zero maps to 0, so a sent force of 0 never matches a nonzero rendered sign. judgeEffect
// therefore skips sent values of 0.
int sign(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Rounds halves away from zero: 2474.5 shows as 2475.
QString rounded(double value) {
    return QString::number(std::llround(value));
}

}  // namespace

double medianInterval(const QList<ForceSample>& samples) {
    if (samples.size() < 2)
        return 0;
    std::vector<double> steps;
    steps.reserve(static_cast<size_t>(samples.size()) - 1);
    for (qsizetype i = 1; i < samples.size(); ++i)
        steps.push_back(samples[i].ms - samples[i - 1].ms);
    // nth_element places index size/2 without a full sort. With an even count of gaps this is the
    // upper middle gap, not a mean: gaps 5, 10, 20, 30 give 20.
    const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle;
}

EffectFigures judgeEffect(const VerdictInput& input) {
    using Rules = VerdictRules;
    EffectFigures figures;
    double sumSquares = 0;
    int baselineCount = 0;
    for (const ForceSample& sample : input.samples) {
        // The baseline runs from -500 ms up to, but not including, the play write at 0.
        if (sample.ms >= -Rules::kBaselineMs && sample.ms < 0) {
            sumSquares += sample.rendered * sample.rendered;
            ++baselineCount;
        }
    }
    // With no baseline samples the noise is 0, and the threshold falls to kMinimumRise.
    figures.noise = baselineCount > 0 ? std::sqrt(sumSquares / baselineCount) : 0.0;
    // Noise 20 gives a threshold of 60; noise 1 gives 3, which is raised to the floor of 5.
    figures.threshold = std::max(Rules::kNoiseFactor * figures.noise, Rules::kMinimumRise);

    bool moving = false;
    const ForceSample* first = nullptr;
    const ForceSample* peak = nullptr;
    for (const ForceSample& sample : input.samples) {
        // Only reports from the play write to the effect's length count, so the settling reports
        // after it are ignored.
        if (sample.ms < 0 || sample.ms > input.lengthMs)
            continue;
        moving = moving || sample.moving;
        // The strict comparison keeps the earliest of equal peaks. first relies on the samples
        // being in time order.
        if (!peak || std::abs(sample.rendered) > std::abs(peak->rendered))
            peak = &sample;
        if (!first && std::abs(sample.rendered) > figures.threshold)
            first = &sample;
    }
    if (peak) {
        figures.peak = peak->rendered;
        figures.peakMs = peak->ms;
    }
    if (first)
        figures.firstMs = first->ms;

    // A baseline RMS above 100 makes the verdict Busy even when the force did rise.
    if (figures.noise > Rules::kQuietLimit) {
        figures.verdict = Verdict::Busy;
    } else if (!first) {
        // When nothing rose, a motion-dependent type whose wheel never moved during the play is
        // NoMotion first. A known gain of 0 comes next, and RenderedNothing comes last.
        if (needsMotion(input.kind) && !moving)
            figures.verdict = Verdict::NoMotion;
        else if (input.gain && *input.gain == 0)
            figures.verdict = Verdict::ZeroGain;
        else
            figures.verdict = Verdict::RenderedNothing;
    } else if (first->ms > Rules::kReportPeriods * input.reportPeriodMs) {
        // With 8 ms reports, a first rise at 40 ms is late and one at 32 ms is not.
        figures.verdict = Verdict::Late;
    } else if (first->sent != 0 && sign(first->sent) != sign(first->rendered)) {
        figures.verdict = Verdict::WrongSign;
    } else {
        figures.verdict = Verdict::Reached;
    }
    return figures;
}

namespace {

// One verdict text (marked with QT_TRANSLATE_NOOP), in English or translated.
QString worded(const char* source, bool translated) {
    // Lookup uses the same context the marker gave, so the translation is found. The untranslated
    // path returns the English source unchanged.
    return translated ? QCoreApplication::translate("karvo::EffectVerdict", source)
                      : QString::fromUtf8(source);
}

QString verdictText(const EffectFigures& f, bool translated) {
    switch (f.verdict) {
        case Verdict::Reached:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                            "reached the base: peak %1 at %2 ms"),
                          translated)
                .arg(rounded(f.peak), rounded(f.peakMs));
        case Verdict::RenderedNothing:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                            "the kernel took it but the base rendered nothing"),
                          translated);
        case Verdict::WrongSign:
            return worded(
                       QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                         "reached the base with the wrong sign: peak %1 at %2 ms"),
                       translated)
                .arg(rounded(f.peak), rounded(f.peakMs));
        case Verdict::Late:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                            "reached the base late: first at %1 ms, peak %2"),
                          translated)
                .arg(rounded(f.firstMs), rounded(f.peak));
        case Verdict::NotOffered:
            return worded(
                QT_TRANSLATE_NOOP("karvo::EffectVerdict", "the driver does not offer this effect"),
                translated);
        case Verdict::NoAccess:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                            "the device node cannot be opened (access)"),
                          translated);
        case Verdict::ZeroGain:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                            "the active profile's gain for this effect is 0 %"),
                          translated);
        case Verdict::NoMotion:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict", "the wheel did not turn"),
                          translated);
        case Verdict::Busy:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict",
                                            "busy: the base is rendering other forces (a game?)"),
                          translated);
        case Verdict::Refused:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict", "the kernel refused it: %1"),
                          translated)
                .arg(f.detail);
        case Verdict::Stopped:
            return worded(QT_TRANSLATE_NOOP("karvo::EffectVerdict", "stopped before it was judged"),
                          translated);
    }
    return {};
}

}  // namespace

QString verdictText(const EffectFigures& figures) {
    return verdictText(figures, false);
}

QString shownVerdictText(const EffectFigures& figures) {
    return verdictText(figures, true);
}

QString verdictName(Verdict verdict) {
    // This is a linear search, and a verdict missing from the table gets an empty name.
    for (const VerdictNames& entry : kVerdictNames) {
        if (entry.verdict == verdict)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

std::optional<Verdict> parseVerdictName(const QString& name) {
    for (const VerdictNames& entry : kVerdictNames) {
        // The match is exact and case-sensitive; any other text gives nullopt.
        if (name == QLatin1String(entry.name))
            return entry.verdict;
    }
    return std::nullopt;
}

}  // namespace karvo
