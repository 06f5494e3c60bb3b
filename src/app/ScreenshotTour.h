#pragma once

#include <QString>

namespace karvo {

class TMainForm;

// Shows every page in both themes once the wheel base has streamed for a moment, saves a
// picture of each (base-dark.png, hardware-dark.png, ..., games-light.png) and of the Setup and
// tray menus (setup-menu.png, tray-menu.png) into directory, then what a newcomer meets, the
// Games page without rules (games-empty-*.png) and the copy on the real base beside this one
// (two-copies.png, the real one on a fake backend), then quits. Run only on the simulated base
// (--screenshots implies --simulate).
void startScreenshotTour(TMainForm& window, const QString& directory);

}  // namespace karvo
