#pragma once

namespace karvo {

struct CommandContext;

// monitor [--seconds S]: the statistics the wheel base streams, as a table that refreshes or,
// with --json, as one JSON line per record. Ends after S seconds, or with exit code 1 when the
// stream stops for longer than the time-out.
int runMonitorCommand(const CommandContext& context);

}  // namespace karvo
