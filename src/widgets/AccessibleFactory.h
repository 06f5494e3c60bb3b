#pragma once

namespace karvo {

// Registers, once per process, the accessibility interfaces of the hand-drawn controls: the
// caption check box of CheckGroupBox, the panels of StatusPanels and the text of
// ScrollingTextPanel. Each of these controls calls it when it is made.
void installAccessibleFactory();

}  // namespace karvo
