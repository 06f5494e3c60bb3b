#pragma once

#include <QByteArray>
#include <QString>

#include "GameRules.h"

namespace karvo {

// games.json: the per-game rules, the default profile and the on/off switch. The file is read
// whole and checked whole: one fault anywhere rejects it with a KarvoError naming the file and
// the field, and nothing of it is used. It is written to a temporary file that is renamed over
// the old one, so it is always either the old or the new version.
class GamesFile {
public:
    // userConfigDirectory()/games.json.
    static QString defaultPath();

    // The configuration in `bytes`; `path` only names the file in messages.
    static GamesConfig parse(const QByteArray& bytes, const QString& path);
    static QByteArray serialize(const GamesConfig& config);

    // A missing file is the empty configuration (switching on, no default, no rules). Throws
    // KarvoError when the file cannot be read or is not valid.
    static GamesConfig load(const QString& path);

    // Creates the folder if needed. Throws KarvoError when the file cannot be written; the old
    // file then stays as it was.
    static void save(const QString& path, const GamesConfig& config);

    static constexpr qint64 kMaxFileSize = 1024 * 1024;
};

}  // namespace karvo
