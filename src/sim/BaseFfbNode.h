#pragma once

#include <QString>

#include "EventNodeFinder.h"
#include "FfbNode.h"

namespace karvo {

class HidBackend;

// Opens the force-feedback node of the wheel base at devicePath: the simulated joystick when the
// backend is the simulated one (nothing under /dev is opened then), else the event node the
// finder names (status NotFound when there is none).
FfbNodeOpening openBaseFfbNode(HidBackend& backend, const QString& devicePath,
                               const EventNodeFinder& finder = {});

}  // namespace karvo
