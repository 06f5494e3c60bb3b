#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "EffectKind.h"

namespace karvo {

// One streamed report of the matching force, timed from the play write: what the base rendered,
// what was sent at that moment (0 where it depends on the wheel's motion) and whether the wheel
// was turning.
struct ForceSample {
    double ms = 0;
    double rendered = 0;
    double sent = 0;
    bool moving = false;
    bool operator==(const ForceSample&) const = default;
};

enum class Verdict {
    Reached,
    RenderedNothing,
    WrongSign,
    Late,
    NotOffered,
    NoAccess,
    ZeroGain,
    NoMotion,
    Busy,
    Refused,  // the kernel or the driver refused the upload or the play
    Stopped,  // stopped before it could be judged
};

// What a check found for one effect: the verdict and the figures behind it.
struct EffectFigures {
    Verdict verdict = Verdict::Stopped;
    double noise = 0;      // root mean square of the matching force over the 500 ms before
    double threshold = 0;  // what the force had to rise above
    double peak = 0;       // the largest force while it played, with its sign
    double peakMs = 0;     // when, from the play write
    double firstMs = -1;   // the first report above the threshold; -1 for none
    QString detail;        // the kernel's words for Refused
    bool operator==(const EffectFigures&) const = default;
};

// How a recorded stream is judged. "Reached": within four report periods of the play the
// matching force rises above three times its noise over the 500 ms before the play, with the
// sign that was sent; a baseline that is not quiet is "busy".
struct VerdictRules {
    static constexpr double kBaselineMs = 500;
    static constexpr int kReportPeriods = 4;
    static constexpr double kNoiseFactor = 3;
    static constexpr double kQuietLimit = 100;  // baseline RMS, in force units (1 % of full scale)
    static constexpr double kMinimumRise = 5;   // a silent baseline still needs a real force
};

struct VerdictInput {
    EffectKind kind = EffectKind::Constant;
    QList<ForceSample> samples;   // baseline and play, in time order
    double reportPeriodMs = 0;    // of the matching stream
    int lengthMs = 0;             // of the effect sent
    std::optional<quint16> gain;  // the active profile's gain for this type, when known
};

EffectFigures judgeEffect(const VerdictInput& input);

// The verdict in plain words: "reached the base: peak 2475 at 33 ms", ... In English, as the
// JSON report and the log carry it.
QString verdictText(const EffectFigures& figures);
// The same in the user's language, for the dialog and the companion's text output.
QString shownVerdictText(const EffectFigures& figures);
// "reached", "rendered-nothing", ...: the verdict's name in the JSON report.
QString verdictName(Verdict verdict);
std::optional<Verdict> parseVerdictName(const QString& name);

// The median time between consecutive samples; 0 with fewer than two.
double medianInterval(const QList<ForceSample>& samples);

}  // namespace karvo
