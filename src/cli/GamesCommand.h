#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace karvo {

// `karvo-wheel games ...`: lists and edits games.json. `arguments` are those after "games":
//   list
//   add NAME (--exe NAME | --steam-app ID) --profile N
//   remove NAME
//   default N|none
//   enable on|off
// Exit codes: 0 done; 2 a usage error or a rules file that cannot be used (nothing is written
// then); 1 the file could not be written. With `json`, out gets one JSON document (the rules as
// games.json holds them, after the change); errors are one line on err.
int runGamesCommand(const QStringList& arguments, bool json, QTextStream& out, QTextStream& err);

// The same on the rules file at `filePath`.
int runGamesCommand(const QStringList& arguments, bool json, QTextStream& out, QTextStream& err,
                    const QString& filePath);

// The usage lines of the "games" command, for the companion's help.
QString gamesCommandUsage();

}  // namespace karvo
