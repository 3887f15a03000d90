#pragma once

#include "core/model/level_data.h"
#include "core/ui/elements.h"

namespace vantorel {

/// Text keys of the one-line explanations of a level's rules.
namespace GoalInfo {
std::string_view GetKey(MainLevelGoalType goal);
/// Throws for None.
std::string_view GetKey(SecondaryLevelGoalType goal);
std::string_view GetKey(LevelDurationRestrictionType rule);
}  // namespace GoalInfo

/// A row, 220 high and at most 860 wide, of the cards "MainGoal", "DurationGoal" and, if the level has one,
/// "SecondaryGoal". A tap on a card explains it.
Object& AddGoalCards(Object& parent, const LevelData& level, ui::Place place = {});

}  // namespace vantorel
