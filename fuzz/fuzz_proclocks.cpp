// Reads arbitrary bytes as a /proc/locks table and looks in it for the holder of one file, the
// device numbers and inode taken from the input's first bytes. Checks what the result promises:
// a pid is only found on a line that is a FLOCK line for that very file and names that pid.

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "NodeLockHolder.h"

using karvo::NodeLockHolder;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_proclocks: %s\n", what);
        std::abort();
    }
}

bool lineNames(const QByteArray& table, qint64 pid, quint32 major, quint32 minor, quint64 inode) {
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "FLOCK" || fields[4].toLongLong() != pid)
            continue;
        // The table may pad the device numbers with zeros; compare the parsed numbers.
        const QList<QByteArray> parts = fields[5].split(':');
        if (parts.size() == 3 && parts[0].toUInt(nullptr, 16) == major &&
            parts[1].toUInt(nullptr, 16) == minor && parts[2].toULongLong() == inode)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const quint32 major = data[0];
    const quint32 minor = data[1];
    const quint64 inode = data[2];
    const QByteArray table(reinterpret_cast<const char*>(data) + 3,
                           static_cast<qsizetype>(size - 3));
    const std::optional<qint64> pid = NodeLockHolder::pidFromLocks(table, major, minor, inode);
    if (pid)
        check(lineNames(table, *pid, major, minor, inode), "a pid from no matching FLOCK line");
    return 0;
}
