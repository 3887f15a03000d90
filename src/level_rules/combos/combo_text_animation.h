#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace vantorel {

class GameplayPools;

/// The colour of a combo step. Steps 1 and 2 share that of step 3.
Color ComboLevelColor(int comboLevel);

/// What a combo text covers around its position, in the pixels of its canvas, from its pop to its drift away.
inline constexpr Rect kComboTextFootprint{{-190, -85}, {195, 125}};

/// Pops a pooled text with the step and its payout up at `position`, in the world, and lets it drift off; then `gone`
/// runs. `parent` is on a canvas.
void AnimateComboText(GameplayPools& pools, Object& parent, Vec2 position, int comboLevel, int payout,
                      std::function<void()> gone);

}  // namespace vantorel
