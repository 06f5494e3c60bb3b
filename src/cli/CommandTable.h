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
    // --help itself.
    QString help;
    std::function<int(const CommandContext&)> run;
};

const std::vector<CommandEntry>& commandTable();

}  // namespace karvo
