/*
 * Parses the raw contents of /proc files into numbers and strings, checking every index against
 * the view's size. steamAppIdsIn reuses SteamAppIdCollector on one whole block.
 */
#include "ProcessFields.h"

#include "SteamAppIdCollector.h"

namespace karvo {

std::optional<quint64> parseDecimal(QByteArrayView digits) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 result = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<quint64>(c - '0');
        // This is the overflow test before multiplying. For example, with result
        // 1844674407370955161 and digit 6, the limit (18446744073709551615 − 6) / 10 is
        // 1844674407370955160, so the function refuses. With digit 5 the limit is
        // 1844674407370955161, and the function yields the quint64 maximum.
        if (result > (~quint64{0} - digit) / 10)
            return std::nullopt;
        result = result * 10 + digit;
    }
    return result;
}

std::optional<StatFields> parseStatLine(QByteArrayView stat) {
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    StatFields fields;
    qsizetype p = close + 1;
    // Counting starts at the name field. The first token after ")" becomes field 3, so the
    // twentieth token is field 22.
    int field = 2;
    while (p < stat.size()) {
        while (p < stat.size() && stat[p] == ' ')
            ++p;
        const qsizetype begin = p;
        while (p < stat.size() && stat[p] != ' ' && stat[p] != '\n')
            ++p;
        if (begin == p)
            break;
        if (++field == 22) {
            const std::optional<quint64> startTime = parseDecimal(stat.sliced(begin, p - begin));
            if (!startTime)
                return std::nullopt;
            fields.startTime = *startTime;
            fields.name = stat.sliced(open + 1, close - open - 1).toByteArray();
            return fields;
        }
    }
    return std::nullopt;
}

std::optional<quint64> realUidFromStatus(QByteArrayView status) {
    // "Uid:" is accepted only at the start of the file or right after a newline, and the 4- or
    // 5-byte skip below steps past whichever form was found. The first number on the line is the
    // real UID.
    qsizetype at = status.startsWith("Uid:") ? 0 : status.indexOf("\nUid:");
    if (at < 0)
        return std::nullopt;
    at += status[at] == '\n' ? 5 : 4;
    while (at < status.size() && (status[at] == ' ' || status[at] == '\t'))
        ++at;
    const qsizetype begin = at;
    while (at < status.size() && status[at] >= '0' && status[at] <= '9')
        ++at;
    return parseDecimal(status.sliced(begin, at - begin));
}

QString firstArgumentOf(QByteArrayView commandLine) {
    const QByteArrayView kept =
        commandLine.first(std::min(commandLine.size(), kMaxCommandLineKept));
    const qsizetype end = kept.indexOf('\0');
    return QString::fromUtf8(end < 0 ? kept : kept.first(end));
}

QList<quint64> steamAppIdsIn(QByteArrayView environment) {
    SteamAppIdCollector collector;
    collector.add(environment);
    return collector.finish();
}

}  // namespace karvo
