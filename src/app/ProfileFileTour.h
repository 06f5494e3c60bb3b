#pragma once

#include <QString>
#include <functional>

namespace karvo {

class TMainForm;

// Pictures for the screenshot tour: the File menu with its profile and backup items open
// (file-menu-<theme>.png), and a device backup in progress (backup-progress-<theme>.png). The
// backup goes to a temporary folder that is removed afterwards; `done` runs when both are saved.
void takeProfileFileShots(TMainForm& window, const QString& directory, const QString& theme,
                          std::function<void()> done);

}  // namespace karvo
