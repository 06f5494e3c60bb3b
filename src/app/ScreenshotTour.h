#pragma once

#include <QString>

namespace karvo {

class TMainForm;

// Shows every page in both themes once the wheel base has streamed for a moment, saves a
// picture of each (base-dark.png, hardware-dark.png, ..., games-light.png) and of the Setup and
// tray menus (setup-menu.png, tray-menu.png) into directory, then quits.
void startScreenshotTour(TMainForm& window, const QString& directory);

}  // namespace karvo
