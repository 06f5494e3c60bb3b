#include "EffectVerdict.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace karvo {

namespace {

struct VerdictNames {
    Verdict verdict;
    const char* name;
};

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

int sign(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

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
        if (sample.ms >= -Rules::kBaselineMs && sample.ms < 0) {
            sumSquares += sample.rendered * sample.rendered;
            ++baselineCount;
        }
    }
    figures.noise = baselineCount > 0 ? std::sqrt(sumSquares / baselineCount) : 0.0;
    figures.threshold = std::max(Rules::kNoiseFactor * figures.noise, Rules::kMinimumRise);

    bool moving = false;
    const ForceSample* first = nullptr;
    const ForceSample* peak = nullptr;
    for (const ForceSample& sample : input.samples) {
        if (sample.ms < 0 || sample.ms > input.lengthMs)
            continue;
        moving = moving || sample.moving;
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

    if (figures.noise > Rules::kQuietLimit) {
        figures.verdict = Verdict::Busy;
    } else if (!first) {
        if (needsMotion(input.kind) && !moving)
            figures.verdict = Verdict::NoMotion;
        else if (input.gain && *input.gain == 0)
            figures.verdict = Verdict::ZeroGain;
        else
            figures.verdict = Verdict::RenderedNothing;
    } else if (first->ms > Rules::kReportPeriods * input.reportPeriodMs) {
        figures.verdict = Verdict::Late;
    } else if (first->sent != 0 && sign(first->sent) != sign(first->rendered)) {
        figures.verdict = Verdict::WrongSign;
    } else {
        figures.verdict = Verdict::Reached;
    }
    return figures;
}

QString verdictText(const EffectFigures& f) {
    switch (f.verdict) {
        case Verdict::Reached:
            return QStringLiteral("reached the base: peak %1 at %2 ms")
                .arg(rounded(f.peak), rounded(f.peakMs));
        case Verdict::RenderedNothing:
            return QStringLiteral("the kernel took it but the base rendered nothing");
        case Verdict::WrongSign:
            return QStringLiteral("reached the base with the wrong sign: peak %1 at %2 ms")
                .arg(rounded(f.peak), rounded(f.peakMs));
        case Verdict::Late:
            return QStringLiteral("reached the base late: first at %1 ms, peak %2")
                .arg(rounded(f.firstMs), rounded(f.peak));
        case Verdict::NotOffered:
            return QStringLiteral("the driver does not offer this effect");
        case Verdict::NoAccess:
            return QStringLiteral("the device node cannot be opened (access)");
        case Verdict::ZeroGain:
            return QStringLiteral("the active profile's gain for this effect is 0 %");
        case Verdict::NoMotion:
            return QStringLiteral("the wheel did not turn");
        case Verdict::Busy:
            return QStringLiteral("busy: the base is rendering other forces (a game?)");
        case Verdict::Refused:
            return QStringLiteral("the kernel refused it: %1").arg(f.detail);
        case Verdict::Stopped:
            return QStringLiteral("stopped before it was judged");
    }
    return {};
}

QString verdictName(Verdict verdict) {
    for (const VerdictNames& entry : kVerdictNames) {
        if (entry.verdict == verdict)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

std::optional<Verdict> parseVerdictName(const QString& name) {
    for (const VerdictNames& entry : kVerdictNames) {
        if (name == QLatin1String(entry.name))
            return entry.verdict;
    }
    return std::nullopt;
}

}  // namespace karvo
