#pragma once

#include <string_view>

#include "core/save/date_time.h"

namespace vantorel {

enum class BoostType;

/// Reports "userlevel_N_achieved", with consent.
void SendUserLevelAchieved(int level);

/// Reports, with consent, a tap or a view on the tablet, together with the levels won.
void ReportTabletEvent(std::string_view eventName);
/// The same for something that the player does on the way into a level, which also says if the lessons are running.
void ReportCoverEvent(std::string_view eventName);

namespace FirebaseEventsSender {
/// Reports, with consent, a booster chosen on the level cover. Only the four that are chosen there count.
void SendBoosterClickedInPlayPopupEvent(BoostType boostType);
}  // namespace FirebaseEventsSender

/// Play-time milestones. Each is sent once, and needs no consent.
namespace AllEventsManager {
/// Reports the band of hours that the total has reached; bands passed over since the last call are not reported.
void Call_TimeSpentInHours_Events(TimeSpan totalGameTime);
/// Reports the hours, rounded, from the first open of the game to winning that many levels.
void Call_TimeSpentToLevel_Event(int currentLvl, TimeSpan duration);
}  // namespace AllEventsManager

}  // namespace vantorel
