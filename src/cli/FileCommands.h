#pragma once

namespace karvo {

struct CommandContext;

// The commands that read or write records in the profile file format: show, set, export,
// import. Field names and values are those of the format (wire values).
int runShowCommand(const CommandContext& context);
int runSetCommand(const CommandContext& context);
int runExportCommand(const CommandContext& context);
int runImportCommand(const CommandContext& context);

}  // namespace karvo
