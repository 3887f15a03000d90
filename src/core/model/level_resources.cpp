/*
 * Picks a level's three goal icons by using the integer value of each goal enumeration as an index
 * into its array of sprite names.
 */
#include "core/model/level_resources.h"

namespace vantorel {
namespace {

// In the order of the enumerations.
constexpr const char* kDurationSprites[] = {"ui/clock", "ui/goal_waiters"};
// A new enumerator needs a name at the same position in its array.
constexpr const char* kMainGoalSprites[] = {"ui/coin", "ui/goal_dishes", "ui/like", "ui/goal_combos"};
constexpr const char* kSecondaryGoalSprites[] = {"", "ui/goal_dont_burn", "ui/goal_dont_lose_order",
                                                 "ui/goal_dont_throw_away"};

}  // namespace

LevelResources LevelResources::Of(const LevelData& level) {
    return {kDurationSprites[static_cast<int>(level.DurationRestrictionType)],
            kMainGoalSprites[static_cast<int>(level.MainGoalType)],
            kSecondaryGoalSprites[static_cast<int>(level.SecondaryGoalType)]};
}

}  // namespace vantorel
