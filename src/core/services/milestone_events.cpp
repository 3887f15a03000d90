/*
 * Puts together the names and parameters of progress events and hands them to FirebaseManager.
 * Level, tablet and cover events go through SendIfAgreed; the two play-time milestones use
 * SendEvent and are first claimed in the save through GPrefs::ClaimOnce, which keeps them from
 * being sent again.
 */
#include "core/services/milestone_events.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/catalog/boost_type.h"
#include "core/model/lesson_flags.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

using std::chrono::hours;

/// Where each band of play time begins, the last band first.
constexpr int kHourBands[] = {48, 36, 24, 20, 16, 12, 8, 5, 3};

constexpr std::pair<BoostType, const char*> kCoverBoosters[] = {
    {BoostType::BurnProofer, "burn_proof"},
    {BoostType::PriceDoubler, "price_doubler"},
    {BoostType::InstantCook, "instant_cook"},
    {BoostType::EasyCombo, "east_combo"},
};

// The tutorial flag is the reverse of the lesson flag, sent as text: "true" as long as the lobby
// lesson is not done.
EventParameters CoverParameters() {
    return {{"level", Progress::LevelsWon()}, {"tutorial", LessonFlags::IsLobbyLessonDone() ? "false" : "true"}};
}

}  // namespace

void SendUserLevelAchieved(int level) {
    FirebaseManager::SendIfAgreed(fmt::format("userlevel_{}_achieved", level));
}

void ReportTabletEvent(std::string_view eventName) {
    FirebaseManager::SendIfAgreed(eventName, {{"level", Progress::LevelsWon()}});
}

void ReportCoverEvent(std::string_view eventName) {
    FirebaseManager::SendIfAgreed(eventName, CoverParameters());
}

// A booster without a row in kCoverBoosters matches nothing, and so sends nothing.
void FirebaseEventsSender::SendBoosterClickedInPlayPopupEvent(BoostType boostType) {
    for (const auto& [type, name] : kCoverBoosters) {
        if (type != boostType) continue;
        EventParameters parameters = CoverParameters();
        parameters.push_back({"boost_type", name});
        FirebaseManager::SendIfAgreed(NewFirebaseEvents::level_cover_activate_boost_click, parameters);
    }
}

void AllEventsManager::Call_TimeSpentInHours_Events(TimeSpan totalGameTime) {
    // As the bands descend, the first match is the highest one reached: 21 hours gives 20. Below 3
    // hours there is no match, and the test for the end must come before `*band` is read.
    const auto band = std::ranges::find_if(kHourBands, [&](int start) { return totalGameTime >= hours(start); });
    if (band == std::end(kHourBands) || !GPrefs::ClaimOnce(fmt::format("Time_Spent_In_Hours_{}", *band))) return;
    FirebaseManager::SendEvent(fmt::format("{}_{}", AllAnalyticsEvents::time_spent_hours, *band));
    Log("Event called!, Time spent in hrs {}", *band);
}

void AllEventsManager::Call_TimeSpentToLevel_Event(int currentLvl, TimeSpan duration) {
    if (!GPrefs::ClaimOnce(fmt::format("Time_Spent_To_Level_{}", currentLvl))) return;
    const std::string name = fmt::format("{}_{}", AllAnalyticsEvents::time_spent_to_level, currentLvl);
    // Adding half an hour before the floor rounds to the nearest hour: 2 h 29 min gives 2, 2 h 30
    // min gives 3.
    const hours rounded = std::chrono::floor<hours>(duration + std::chrono::minutes(30));
    FirebaseManager::SendEvent(name, {{name, std::int64_t{rounded.count()}}});
}

}  // namespace vantorel
