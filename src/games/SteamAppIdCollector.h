#pragma once

#include <QByteArrayView>
#include <QList>

namespace karvo {

// Finds the Steam app IDs in an environment block that arrives in pieces of any size, keeping
// no more than one short entry between pieces: a hostile process may have an environment of
// many megabytes, and only entries of a few dozen bytes can be the variables looked for.
class SteamAppIdCollector {
public:
    // The next bytes of the block.
    void add(QByteArrayView bytes);
    // The IDs found (distinct, > 0, in order of appearance), counting an unterminated last
    // entry.
    QList<quint64> finish();

    // Longer entries are skipped unread: the longest name and 20 digits fit.
    static constexpr qsizetype kMaxEntry = 64;

private:
    void entryDone();

    QList<quint64> ids_;
    char entry_[kMaxEntry] = {};
    qsizetype entryLength_ = 0;
    bool tooLong_ = false;
};

}  // namespace karvo
