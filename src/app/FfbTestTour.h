#pragma once

#include <QString>
#include <functional>

namespace karvo {

class TMainForm;

// The screenshot tour's pictures of "Test Force Feedback…" on the simulated base: the dialog while
// the sine plays (force-feedback-playing.png) and after a whole check
// (force-feedback-checked.png). Then `next`.
void takeForceFeedbackShots(TMainForm& window, const QString& directory,
                            std::function<void()> next);

}  // namespace karvo
