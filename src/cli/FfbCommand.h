#pragma once

#include <QString>

namespace karvo {

struct CommandContext;

// ffb info | ffb play EFFECT | ffb check: the base's joystick and what it offers, one effect
// played through the kernel with what the base rendered, or every effect with its verdict.
int runFfbCommand(const CommandContext& context);
QString ffbCommandHelp();

}  // namespace karvo
