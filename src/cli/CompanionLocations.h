#pragma once

#include <QString>

namespace karvo {

// The window program installed or built beside the companion at `companionPath`:
// <dir>/../lib/karvo-wheel-config/KarvoWheelConfig for an installed copy, <dir>/../app/
// KarvoWheelConfig in a build tree. Empty when neither exists.
QString windowExecutableBeside(const QString& companionPath);

// The window's settings file, which holds the active profile: the one the window beside the
// companion uses, or KarvoWheelConfig.ini in the per-user config folder when there is none.
QString companionSettingsPath(const QString& companionPath);

}  // namespace karvo
