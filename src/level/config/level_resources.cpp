/*
 * Picks a level's goal sprites by using its enumeration values directly as array indexes.
 */
#include "level/config/level_resources.h"

namespace vantorel {
namespace {

// In the order of the enumerations.
constexpr const char* kDurationSprites[] = {"goals/timer", "goals/waiters"};
constexpr const char* kMainGoalSprites[] = {"goals/coins", "goals/dishes", "goals/likes", "goals/combos"};
constexpr const char* kSecondaryGoalSprites[] = {"", "goals/SecondaryGoal_1", "goals/SecondaryGoal_2",
                                                 "goals/SecondaryGoal_3"};

}  // namespace

// Nothing checks the indexes, so each enumeration must start at 0 without gaps, and a new value
// needs its sprite at the same position.
LevelResources LevelResources::Of(const LevelData& level) {
    return {kDurationSprites[static_cast<int>(level.DurationRestrictionType)],
            kMainGoalSprites[static_cast<int>(level.MainGoalType)],
            kSecondaryGoalSprites[static_cast<int>(level.SecondaryGoalType)]};
}

}  // namespace vantorel
