/*
 * Turns an FfbNodeInfo into a JSON object and back. toJson writes every field and gives the
 * offered effect types as names. fromJson checks each field's JSON type and range in a fixed order
 * and stops at the first that fails. On failure it writes "field: problem" into *error and returns
 * nullopt.
 */
#include "FfbNode.h"

#include <QJsonArray>

namespace karvo {

QJsonObject FfbNodeInfo::toJson() const {
    QJsonArray offeredNames;
    // Effect types are written by name, not by enum value, so fromJson can reject a name it does
    // not know.
    for (EffectKind kind : offered)
        offeredNames.append(effectName(kind));
    return QJsonObject{
        {"path", path},
        {"name", name},
        {"busType", busType},
        {"vendor", vendor},
        {"product", product},
        {"version", version},
        {"axes", QJsonArray::fromStringList(axes)},
        {"offered", offeredNames},
        {"periodic", periodic},
        {"effectSlots", effectSlots},
        {"gain", gain},
        {"autocentre", autocentre},
        {"driver", driver},
        {"kernel", kernel},
    };
}

std::optional<FfbNodeInfo> FfbNodeInfo::fromJson(const QJsonObject& o, QString* error) {
    FfbNodeInfo info;
    // The lambda writes *error unconditionally, so callers must pass a non-null pointer. It
    // returns std::nullopt_t, which converts to an empty std::optional<FfbNodeInfo> at each return
    // fail(...).
    const auto fail = [error](const char* field, const char* what) {
        *error = QStringLiteral("%1: %2").arg(QLatin1String(field), QLatin1String(what));
        return std::nullopt;
    };
    // All four texts are checked before any is copied. A missing or non-text value such as null or
    // a number fails here instead of reading as an empty string.
    for (const char* field : {"path", "name", "driver", "kernel"}) {
        if (!o.value(QLatin1String(field)).isString())
            return fail(field, "not a text");
    }
    info.path = o.value(QLatin1String("path")).toString();
    info.name = o.value(QLatin1String("name")).toString();
    info.driver = o.value(QLatin1String("driver")).toString();
    info.kernel = o.value(QLatin1String("kernel")).toString();
    const std::pair<const char*, quint16*> ids[] = {{"busType", &info.busType},
                                                    {"vendor", &info.vendor},
                                                    {"product", &info.product},
                                                    {"version", &info.version}};
    for (const auto& [field, member] : ids) {
        // toInt(-1) gives -1 for a missing or non-numeric value, which the range check then
        // rejects. For example, a vendor of 70000 is above 0xFFFF and fails, while 1133 passes.
        const int value = o.value(QLatin1String(field)).toInt(-1);
        if (value < 0 || value > 0xFFFF)
            return fail(field, "not a number from 0 to 65535");
        *member = static_cast<quint16>(value);
    }
    if (!o.value(QLatin1String("axes")).isArray())
        return fail("axes", "not a list");
    // Axis entries are not type-checked: a non-string entry becomes an empty name.
    for (const QJsonValue& axis : o.value(QLatin1String("axes")).toArray())
        info.axes.append(axis.toString());
    if (!o.value(QLatin1String("offered")).isArray())
        return fail("offered", "not a list");
    // One unknown name fails the whole object; the name is not dropped.
    for (const QJsonValue& name : o.value(QLatin1String("offered")).toArray()) {
        const auto kind = parseEffectName(name.toString());
        if (!kind)
            return fail("offered", "names an unknown effect type");
        info.offered.append(*kind);
    }
    // The three flags must be real JSON booleans, so 0 or 1 is rejected.
    for (const auto& [field, member] : {std::pair<const char*, bool*>{"periodic", &info.periodic},
                                        {"gain", &info.gain},
                                        {"autocentre", &info.autocentre}}) {
        if (!o.value(QLatin1String(field)).isBool())
            return fail(field, "not true or false");
        *member = o.value(QLatin1String(field)).toBool();
    }
    // effectSlots is checked last. A missing value reads as -1 and fails, while 0 is accepted.
    info.effectSlots = o.value(QLatin1String("effectSlots")).toInt(-1);
    if (info.effectSlots < 0)
        return fail("effectSlots", "not a whole number of 0 or more");
    return info;
}

}  // namespace karvo
