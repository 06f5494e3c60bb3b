#include "StatisticsJson.h"

#include "RecordJson.h"

#include <cmath>

namespace karvo {

namespace {

// A float as the double with the same shortest decimal text (0.3f gives 0.3, not
// 0.30000001192092896). JSON has no NaN or infinity: those become null.
QJsonValue floatValue(float value) {
    if (!std::isfinite(value))
        return QJsonValue(QJsonValue::Null);
    return files::shortestFloatText(value).toDouble();
}

}  // namespace

QJsonObject statisticsJson(const TEncoderStats& record) {
    return {{"currentPos", record.currentPos},
            {"maxPos", record.maxPos},
            {"speed", record.speed},
            {"zPlus", record.zPlus},
            {"zMinus", record.zMinus},
            {"ppr", record.ppr},
            {"cpr", record.cpr}};
}

QJsonObject statisticsJson(const TPwmStats& record) {
    return {{"pwmMode", record.pwmMode}, {"pwmFreq", record.pwmFreq}, {"period", record.period}};
}

QJsonObject statisticsJson(const TCalculatedParams& record) {
    return {{"totalForce", floatValue(record.totalForce)},
            {"stopForce", floatValue(record.stopForce)},
            {"totalForceGain", floatValue(record.totalForceGain)},
            {"userForce", floatValue(record.userForce)}};
}

QJsonObject statisticsJson(const TFFBReport& record) {
    return {{"constantForce", floatValue(record.constantForce)},
            {"rampForce", floatValue(record.rampForce)},
            {"springForce", floatValue(record.springForce)},
            {"damperForce", floatValue(record.damperForce)},
            {"inertiaForce", floatValue(record.inertiaForce)},
            {"frictionForce", floatValue(record.frictionForce)},
            {"squareForce", floatValue(record.squareForce)},
            {"triangleForce", floatValue(record.triangleForce)},
            {"sineForce", floatValue(record.sineForce)},
            {"sawUpForce", floatValue(record.sawUpForce)},
            {"sawDownForce", floatValue(record.sawDownForce)},
            {"totalForce", floatValue(record.totalForce)}};
}

QJsonObject statisticsJson(const TAxesReport& record) {
    return {{"x", record.x},   {"y", record.y},   {"z", record.z},
            {"rx", record.rx}, {"ry", record.ry}, {"rz", record.rz}};
}

}  // namespace karvo
