#pragma once

#include <QString>

namespace karvo {

struct CommandContext;

// `karvo-wheel games ...`: lists and edits games.json. The context's arguments are those after
// "games":
//   list
//   add NAME (--exe NAME | --steam-app ID) --profile N
//   remove NAME
//   default N|none
//   enable on|off
// Exit codes as every command's (ExitCode.h): Done; Usage for bad arguments or a rules file that
// cannot be used (nothing is written then); DeviceFailed when the file could not be written (the
// old one stays). With --json, one JSON document on the output (the rules as games.json holds
// them, after the change); an error is one line "karvo-wheel: ..." on the error stream.
int runGamesCommand(const CommandContext& context);

// The same on the rules file at `filePath`.
int runGamesCommand(const CommandContext& context, const QString& filePath);

// The help text of the "games" command.
QString gamesCommandHelp();

}  // namespace karvo
