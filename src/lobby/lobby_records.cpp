/*
 * Turns saved progress into analytics reports and makes a one-time grant of team levels. The
 * reports read the levels won and the saved play time afresh on each call and keep no record here
 * of what was sent. The grant leaves a flag in the save, so later calls return at once.
 */
#include "lobby/lobby_records.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/model/team_levels.h"
#include "core/model/team_upgrades_data.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/milestone_events.h"
#include "engine/runtime/global.h"
#include "level/characters/character_type.h"
#include "monetization/purchases/purchaser.h"

namespace vantorel::lobby_records {
namespace {

constexpr auto kProcessedAfterOverhaul = "UserAlreadyProcessedAfterGameOverhaulPrefKey";

constexpr int kLevelMilestones[] = {10, 20, 30, 50, 100};
constexpr int kTimedLevels[] = {20, 50, 100};
constexpr auto kFirstPlayTimeMilestone = std::chrono::hours(3);

void ReportPlayTime() {
    const auto played = TryParseTimeSpan(GPrefs::GetString(SaveKeys::TotalGameTime));
    // From three hours on, each call reports the whole time played; a total that does not parse
    // reports nothing.
    if (played && *played >= kFirstPlayTimeMilestone) AllEventsManager::Call_TimeSpentInHours_Events(*played);
}

void ReportTimeToLevel(int total) {
    const auto firstOpen = GPrefs::FindDateTime(SaveKeys::FirstOpen_Time);
    if (firstOpen) AllEventsManager::Call_TimeSpentToLevel_Event(total, Now() - *firstOpen);
}

}  // namespace

void ReportMilestones() {
    const int total = Progress::LevelsWon();
    // Only an exact match counts: 20 levels won reports a milestone, 21 does not.
    if (std::ranges::count(kLevelMilestones, total) > 0) SendUserLevelAchieved(total);
    FirebaseManager::SendIfAgreed("UserLevel", {{"Userlevel", total}});
    ReportPlayTime();
    if (std::ranges::count(kTimedLevels, total) > 0) ReportTimeToLevel(total);
}

void ProcessUserAfterOverhaulIfNeeded() {
    if (GPrefs::GetBool(kProcessedAfterOverhaul)) return;
    // Set before the purchase check, so a player who has bought nothing is marked too, and buying
    // later does not bring the grant.
    GPrefs::SetBool(kProcessedAfterOverhaul, true);
    if (!Purchaser::HasBoughtAnything()) return;

    const int maxLevel = Global<AppModel>().RestaurantCSV.Table<TeamUpgradesData>().GetMaxTeamUpgradeLevel();
    const std::string restaurant = Progress::CurrentRestaurant();
    using enum CharacterType;
    for (CharacterType character : {FLYNN, JENNY, MIA, MIKE}) {
        TeamLevels::SetCharacterLevel(EnumName(character), restaurant, maxLevel);
    }
}

}  // namespace vantorel::lobby_records
