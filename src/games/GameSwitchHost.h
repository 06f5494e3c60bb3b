#pragma once

#include <QString>

#include "LogText.h"

namespace karvo {

// What the switching logic needs from the window.
class GameSwitchHost {
public:
    virtual ~GameSwitchHost() = default;
    // Selects "Profile <profile>" (1 to 5) and presses "Load", as a user would.
    virtual void loadProfile(int profile) = 0;
    // A line for the system log, also shown as a notification where a tray icon is shown.
    virtual void reportGameEvent(const LogText& message) = 0;
};

}  // namespace karvo
