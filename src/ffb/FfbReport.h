#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "EffectSpec.h"
#include "EffectVerdict.h"
#include "FfbNode.h"

namespace karvo {

// One effect of a check: what was sent and what the base rendered.
struct EffectReport {
    EffectKind kind = EffectKind::Constant;
    bool offered = true;
    EffectSpec sent;
    EffectFigures figures;
    int samples = 0;  // streamed reports recorded while it played
    bool operator==(const EffectReport&) const = default;
};

// The result of a force-feedback check, as saved for a bug report: the node and what it offers
// (kernel and driver included), the firmware version, the strength cap, the stream's period,
// every effect's sent and rendered figures with its verdict, and the overall line.
struct FfbReport {
    FfbNodeInfo node;
    QString firmwareVersion;
    int strengthPercent = 25;
    double reportPeriodMs = 0;
    QList<EffectReport> effects;

    bool operator==(const FfbReport&) const = default;

    // True when every effect the node offers reached the base (and at least one was checked).
    bool allReached() const;
    // One line on the whole check: in English (the JSON report, the log) and in the user's
    // language (the dialog, the companion's text output).
    QString overallLine() const;
    QString shownOverallLine() const;

    QJsonObject toJson() const;
    // nullopt with the path of the faulty field in *error ("effects[2].sent.level: ...").
    static std::optional<FfbReport> fromJson(const QJsonObject& object, QString* error);
};

}  // namespace karvo
