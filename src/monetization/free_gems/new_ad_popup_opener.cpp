/*
 * Decides when the free-gems offer may open and counts the videos of the current cycle. Its state
 * is saved, not held in memory: the count and the time of the limit in StoredSettings, the chances
 * still to be skipped in GPrefs. CountVideo writes the limit time, IsWaiting measures from it, and
 * OpenPopup resets count and time once the wait is over.
 */
#include "monetization/free_gems/new_ad_popup_opener.h"

#include "core/model/price_tables.h"
#include "core/popups/open_popup.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/scenes/level_presence.h"
#include "core/scenes/scene_management.h"
#include "engine/runtime/global.h"
#include "monetization/free_gems/new_ad_canvas.h"
#include "platform/stored_settings.h"

namespace vantorel::NewAdPopupOpener {
namespace {

constexpr auto kWatchedSetting = "NewAdMaxCount";
/// When the cycle reached its limit.
constexpr auto kLimitTimeSetting = "NewAdWaitingTime";
constexpr auto kSkipsLeftKey = "FreeGemsPopupSkipCountValue";

platform::StoredSettings& Stored() {
    return Global<platform::StoredSettings>();
}

// A time that is absent or does not parse means no waiting. With a waiting time of 4 hours, a
// limit reached 3.5 hours ago still blocks and one reached 4 hours ago does not.
bool IsWaiting() {
    const auto limitTime = TryParseDateTime(Stored().GetString(kLimitTimeSetting));
    return limitTime && TotalHours(Now() - *limitTime) < PriceTables::Current().newAdWaitingTime;
}

void ArmSkipCounter() {
    GPrefs::SetInt(kSkipsLeftKey, PriceTables::Current().FreeGemsPopupSkipCount);
}

}  // namespace

bool ShowOpenPopup() {
    if (LevelPresence::IsLevelRunning() || !SceneManagement::FindLobby()) return false;
    // With 2 skips armed, two calls return false and the third goes on to the waiting test.
    if (const int skipsLeft = GPrefs::GetInt(kSkipsLeftKey); skipsLeft > 0) {
        GPrefs::SetInt(kSkipsLeftKey, skipsLeft - 1);
        return false;
    }
    if (!IsWaiting()) return true;
    ArmSkipCounter();
    return false;
}

void OpenPopup() {
    if (Stored().HasKey(kLimitTimeSetting) && !IsWaiting()) {
        Stored().DeleteKey(kLimitTimeSetting);
        Stored().SetInt(kWatchedSetting, 0);
    }
    ArmSkipCounter();
    vantorel::OpenPopup<NewAdCanvas>(PopupOpenMode::Replace);
}

int VideosWatched() {
    return Stored().GetInt(kWatchedSetting);
}

void CountVideo() {
    Stored().SetInt(kWatchedSetting, AddSaturated(VideosWatched(), 1));
    if (VideosWatched() >= kVideosPerCycle) Stored().SetString(kLimitTimeSetting, GeneralText(Now()));
}

}  // namespace vantorel::NewAdPopupOpener
