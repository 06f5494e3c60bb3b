#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace karvo {

struct CommandContext;

// One command of karvo-wheel. A command is added with one entry in commandTable().
struct CommandEntry {
    QString name;
    QString synopsis;  // the line of the usage text, without the program's name
    QString summary;   // one line for the command list
    // Shown for "karvo-wheel help NAME" and "NAME --help"; empty when the command answers
    // --help itself. Summary and help are English sources: shown through commandText().
    QString help;
    std::function<int(const CommandContext&)> run;
};

const std::vector<CommandEntry>& commandTable();

// A command's summary or help in the user's language.
QString commandText(const QString& source);

}  // namespace karvo
