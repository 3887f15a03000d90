#pragma once

#include <string>

#include "core/model/level_data.h"

namespace vantorel {

/// Sprite names of a level's three goal icons.
struct LevelResources {
    static LevelResources Of(const LevelData& level);

    std::string DurationSprite;
    std::string MainGoalSprite;
    /// Empty for a level without a secondary goal.
    std::string SecondaryGoalSprite;
};

}  // namespace vantorel
