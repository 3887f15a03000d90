#pragma once

#include "core/prelude.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace vantorel {

class GameplayPools;
class OrderPopup;

/// The colour of a combo step. Steps 1 and 2 share that of step 3.
Color ComboLevelColor(int comboLevel);

/// Pops a pooled text with the step and its payout up on a free anchor of the bubble, and lets it drift off.
/// `parent` is on a canvas.
void AnimateComboText(GameplayPools& pools, Object& parent, OrderPopup& popup, int comboLevel, int payout);

}  // namespace vantorel
