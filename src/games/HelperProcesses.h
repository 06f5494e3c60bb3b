#pragma once

#include "ProcessInfo.h"

namespace karvo {

// Whether a process is one of the desktop's own or a compatibility layer's helpers rather than
// an application the user started: the message bus, accessibility, sound, portals, window
// managers and compositors, the Windows compatibility layer's services, and the Steam client's
// helpers. Judged by the executable name from the command line (never by the name a process
// gives itself), compared as rules compare executables. "Add Running Game…" lists such
// processes only when asked to.
bool isHelperProcess(const ProcessInfo& process);

}  // namespace karvo
