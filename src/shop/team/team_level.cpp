/*
 * Keeps the current restaurant's team level between 0 and 3 and finds the next upgrade for it; the
 * other functions read the level through Level(), which first converts the old levels of single
 * characters if needed.
 */
#include "shop/team/team_level.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/model/team_levels.h"
#include "core/services/quests_service.h"
#include "engine/runtime/global.h"
#include "level/characters/character_type.h"

namespace vantorel::team {
namespace {

using Progress::CurrentRestaurant;

void RecalculateOldUpgradesToNew(const std::string& restaurant) {
    int sum = 0;
    for (const CharacterType character : EnumValues<CharacterType>()) {
        sum += TeamLevels::CharacterLevel(EnumName(character), restaurant);
    }
    // The old levels add up to the new one, up to the cap: 1 + 1 gives 2, but 2 + 2 gives 3.
    TeamLevels::SetLevel(restaurant, std::min(kTopLevel, sum));
    // Without this mark the next Level() would write the old sum over a level bought since.
    TeamLevels::SetGroupLevelUsed(restaurant, true);
}

}  // namespace

const TeamUpgradesData& Table() {
    return Global<AppModel>().RestaurantCSV.Table<TeamUpgradesData>();
}

int Level() {
    const std::string restaurant = CurrentRestaurant();
    if (!TeamLevels::IsGroupLevelUsed(restaurant)) RecalculateOldUpgradesToNew(restaurant);
    return std::clamp(TeamLevels::Level(restaurant), 0, kTopLevel);
}

const TeamUpgradeData* NextUpgrade() {
    const int next = Level() + 1;
    return next <= std::min(kTopLevel, Table().GetMaxTeamUpgradeLevel()) ? &Table().Row(next) : nullptr;
}

bool IsUpgradeRecommended() {
    const TeamUpgradeData* next = NextUpgrade();
    return next && Progress::CurrentRestaurantNextLevel() >= next->recommendedLevel;
}

// Call it only while NextUpgrade() is not null: at level 3 it would store 4, which Level() clamps
// back to 3.
void StoreUpgrade() {
    TeamLevels::SetLevel(CurrentRestaurant(), Level() + 1);
    Global<IQuestsService>().TeamUpgraded();
}

}  // namespace vantorel::team
