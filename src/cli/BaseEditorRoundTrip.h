#pragma once

#include <QLocale>

#include "Records.h"

namespace karvo {

// What the "Base" page's "Apply" writes after it has shown a record: every field passes through
// its editor (sliders clamp to their range, gain sliders keep whole percent, the Q factor and
// peak gain travel as four-decimal texts), so the companion's re-apply after a profile load
// sends the bytes the window sends. Throws KarvoError when a float has no text form the editor
// takes back (not a number, infinity) or a value lies outside its field's range, as the window's
// "Apply" fails then.
TWheelBaseConfig wheelBaseThroughEditors(const TWheelBaseConfig& record, const QLocale& locale);
TUserEffectConfig userEffectThroughEditors(const TUserEffectConfig& record);

}  // namespace karvo
