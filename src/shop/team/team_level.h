#pragma once

#include "core/model/team_upgrades_data.h"

// The team level of the restaurant in which the player is.
namespace vantorel::team {

inline constexpr int kTopLevel = 3;

const TeamUpgradesData& Table();
/// The first look at a restaurant's level makes it from the levels that single characters had in old versions.
int Level();
/// The level to buy next, or null at the top.
const TeamUpgradeData* NextUpgrade();
/// Whether the player has reached the level from which the next upgrade is recommended.
bool IsUpgradeRecommended();
/// Writes the next level to the save, and counts it for the quests.
void StoreUpgrade();

}  // namespace vantorel::team
