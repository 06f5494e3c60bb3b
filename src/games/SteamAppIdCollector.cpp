/*
 * Scans a NUL-separated environment block, fed in pieces, for three Steam ID variables. add()
 * gathers each entry's bytes into entry_ and calls entryDone() at each NUL, which parses the entry
 * and resets entry_ and tooLong_; finish() closes an unterminated last entry and empties ids_ for
 * reuse.
 */
#include "SteamAppIdCollector.h"

#include <cstring>

#include "ProcessFields.h"

namespace karvo {

void SteamAppIdCollector::add(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* nul = static_cast<const char*>(std::memchr(p, '\0', size_t(end - p)));
        const char* pieceEnd = nul ? nul : end;
        const qsizetype length = pieceEnd - p;
        if (!tooLong_) {
            // The limit counts the entry across pieces: 40 bytes kept plus a 30-byte piece is over
            // 64, so the rest of that entry is dropped until its NUL.
            if (entryLength_ + length > kMaxEntry) {
                tooLong_ = true;
            } else {
                std::memcpy(entry_ + entryLength_, p, size_t(length));
                entryLength_ += length;
            }
        }
        if (!nul)
            return;
        entryDone();
        p = nul + 1;
    }
}

QList<quint64> SteamAppIdCollector::finish() {
    if (entryLength_ > 0 || tooLong_)
        entryDone();
    return std::exchange(ids_, {});
}

void SteamAppIdCollector::entryDone() {
    static constexpr QByteArrayView kNames[] = {
        "SteamAppId=", "SteamGameId=", "STEAM_COMPAT_APP_ID="};
    if (!tooLong_) {
        const QByteArrayView entry(entry_, entryLength_);
        for (const QByteArrayView name : kNames) {
            // The strict > needs at least one byte after the name, so "SteamAppId=" alone is
            // skipped.
            if (entry.size() > name.size() && entry.startsWith(name)) {
                const std::optional<quint64> id = parseDecimal(entry.sliced(name.size()));
                if (id && *id != 0 && !ids_.contains(*id))
                    ids_.append(*id);
            }
        }
    }
    entryLength_ = 0;
    tooLong_ = false;
}

}  // namespace karvo
