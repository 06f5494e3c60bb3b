// Reads arbitrary bytes as the files of a process's /proc folder: a stat line, a status file, a
// command line and an environment. The input is cut into the four at its first three bytes 0xff
// (missing parts are empty). Checked: nothing read outside the bytes, 4 KiB of a command line
// kept at most, and the Steam app IDs of an environment the same however it arrives in pieces.

#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ProcessFields.h"
#include "SteamAppIdCollector.h"

using namespace karvo;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_procfiles: %s\n", what);
        std::abort();
    }
}

void statLine(QByteArrayView stat) {
    const std::optional<StatFields> fields = parseStatLine(stat);
    if (!fields)
        return;
    // The name lies between the first "(" and the last ")"; field 22 follows it.
    check(stat.contains(QByteArrayView("(" + fields->name + ")")), "name not from the line");
    check(stat.sliced(stat.lastIndexOf(')')).contains(QByteArray::number(fields->startTime)),
          "start time not from the line");
}

void status(QByteArrayView text) {
    if (const std::optional<quint64> uid = realUidFromStatus(text))
        check(text.contains(QByteArray::number(*uid)), "uid not from the file");
}

void commandLine(QByteArrayView bytes) {
    const QString first = firstArgumentOf(bytes);
    check(first.size() <= kMaxCommandLineKept, "more than 4 KiB kept");
    check(!first.contains(QChar(u'\0')), "the first argument runs past its end");
}

void environment(QByteArrayView bytes) {
    const QList<quint64> whole = steamAppIdsIn(bytes);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        check(whole[i] != 0, "an ID of 0");
        check(whole.indexOf(whole[i]) == i, "an ID twice");
        check(bytes.contains(QByteArray::number(whole[i])), "an ID not in the environment");
    }
    // The same bytes in pieces whose sizes the bytes themselves give.
    SteamAppIdCollector collector;
    qsizetype at = 0;
    for (qsizetype step = 1; at < bytes.size(); step = 1 + (quint8(bytes[at - 1]) % 97)) {
        const qsizetype length = std::min(step, bytes.size() - at);
        collector.add(bytes.sliced(at, length));
        at += length;
    }
    check(collector.finish() == whole, "IDs depend on how the environment arrives");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArrayView parts[4];
    qsizetype start = 0;
    for (int i = 0; i < 4; ++i) {
        const qsizetype cut = i < 3 ? input.indexOf('\xff', start) : -1;
        const qsizetype end = cut < 0 ? input.size() : cut;
        parts[i] = input.sliced(start, end - start);
        start = cut < 0 ? input.size() : cut + 1;
    }
    statLine(parts[0]);
    status(parts[1]);
    commandLine(parts[2]);
    environment(parts[3]);
    return 0;
}
