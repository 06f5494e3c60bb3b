#pragma once

namespace karvo {

struct CommandContext;

// backup FILE: the five profile slots and the hardware records into a backup file.
// restore FILE [--yes]: a backup file back into the wheel base, after a confirmation.
int runBackupCommand(const CommandContext& context);
int runRestoreCommand(const CommandContext& context);

}  // namespace karvo
