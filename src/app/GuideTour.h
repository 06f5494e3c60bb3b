#pragma once

#include <QString>
#include <functional>

namespace karvo {

class TMainForm;

// Pictures for --screenshots of what a newcomer meets, in both themes: the user guide,
// Preferences, About, then, with the simulated wheel base unplugged, the "Base" page without a
// base and the setup check. Calls `done` at the end.
void takeGuideShots(TMainForm& window, const QString& directory, std::function<void()> done);

}  // namespace karvo
