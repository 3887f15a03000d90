/*
 * Turns the end of a level into save entries, analytics events and the decision about
 * interstitials. The functions share no variables: they work together through stored values, so
 * the order of calls matters. RecordWin stores the number of wins that ReportMilestones and
 * SetupInterstitial read later. RecordInterstitial stores the time and count that the next
 * SetupInterstitial checks.
 */
#include "level/engine/level_records.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/ads_settings.h"
#include "core/model/app_model.h"
#include "core/model/price_tables.h"
#include "core/model/progress.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/attribution.h"
#include "core/services/remote_configuration.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/xpromo/xpromo_manager.h"
#include "platform/stored_settings.h"

namespace vantorel::level_records {
namespace {

constexpr int kFirstQuestWins = 5;
constexpr int kXpromoEveryWins = 5;
/// That win opens the second restaurant, which has the stage to itself.
constexpr int kWinWithoutXpromo = 20;
// The first restaurant's next level once ten of its levels are won, and once all are.
constexpr int kAfterTenWins = 11;
constexpr int kAfterFirstRestaurant = 21;
constexpr int kLowestDifficulty = -90;
constexpr int kDifficultyStartLevelRow = 1;
constexpr int kDifficultyStepRow = 2;
constexpr const char* kInterstitialCountKey = "InterstitialCountForDay";

void OfferCrossPromotions(int wins) {
    // 20 is also a multiple of 5, so without this early return the popup would show on that win.
    if (wins == kWinWithoutXpromo) return;
    if (wins % kXpromoEveryWins == 0) Global<XpromoManager>().ShowPopup();
    const int trigger = Global<RemoteConfiguration>().GetXPromoV2Trigger();
    // A trigger of 0 turns this offer off, and testing it first avoids a division by zero. A
    // trigger of 3 sets the mark at 3, 6 and 9 wins.
    if (trigger != 0 && wins % trigger == 0) Global<platform::StoredSettings>().SetInt("OpenV2Popup", 1);
}

void Report(AdjustEventsManager::EventToken token, std::string_view name, std::string_view deed) {
    AdjustEventsManager::CallCustomEvent(token, name, AdjustEventsManager::message(deed));
    FirebaseManager::SendEvent(name);
}

std::optional<DateTime> LastInterstitial() {
    return GPrefs::FindDateTime(SaveKeys::LastInterstitialAdTime);
}

int InterstitialsToday() {
    const auto last = LastInterstitial();
    // The stored count belongs to the day of the last interstitial. On a later day it reads as 0,
    // although the old number is still in the save.
    return last && DateOf(*last) == Today() ? GPrefs::GetInt(kInterstitialCountKey) : 0;
}

std::string DifficultyKey(const std::string& restaurant) {
    return restaurant + "Difficulty";
}

}  // namespace

void RecordWin(const std::string& restaurant, int nextLevel) {
    // The entry is dereferenced unchecked, so the restaurant must be one that the configuration
    // knows.
    GPrefs::SetInt(RestaurantsConfig::GetRestaurantByName(restaurant)->prefsKey, nextLevel);
    const int wins = Global<AppModel>().CountLevelsWon();
    Progress::SetLevelsWon(wins);
    Progress::ResetLosses();
    if (wins == kFirstQuestWins) GPrefs::SetInt(SaveKeys::FirstQuests, 1);
    Log("FINISHED LEVEL CURRENT NUMBER:{}", wins);
}

void DifficultySegmentation(const std::string& restaurant, int levelNumber, LevelCompletionStatus result) {
    const PriceTables& tables = PriceTables::Current();
    // Level 1 never moves the difficulty. A table value of 0 starts it at level 2, a value of 6 at
    // level 6.
    if (levelNumber < std::max(2, tables.GetTimeupCost(restaurant, kDifficultyStartLevelRow))) return;
    const int step = tables.GetTimeupCost(restaurant, kDifficultyStepRow);
    // Only a Win lowers the value; Interrupted counts like a Loss. With a step of 10, a win at -85
    // gives -95, stored as -90, and a loss at -5 gives 5, stored as 0.
    const int difficulty = AddSaturated(Difficulty(restaurant), result == LevelCompletionStatus::Win ? -step : step);
    GPrefs::SetInt(DifficultyKey(restaurant), std::clamp(difficulty, kLowestDifficulty, 0));
}

int Difficulty(const std::string& restaurant) {
    // Clamped on reading too, so a value in the save that is out of range cannot distort the pay.
    return std::clamp(GPrefs::GetInt(DifficultyKey(restaurant)), kLowestDifficulty, 0);
}

void ReportMilestones() {
    const int wins = Progress::LevelsWon();
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::UserData,
                                  {{"CurrentLevel", wins}, {"CurrentGems", Global<Wallet>().TotalGems()}});
    OfferCrossPromotions(wins);

    auto& device = Global<platform::StoredSettings>();
    const int firstRestaurantNext = Progress::FirstRestaurantNextLevel();
    // The first restaurant's next level can stay at 11 while other restaurants are won, so a
    // stored mark keeps the report from being repeated.
    if (firstRestaurantNext == kAfterTenWins && device.GetInt("lvl10") == 0) {
        device.SetInt("lvl10", 1);
        Report(AdjustEventsManager::adjustEventReachLv10, "reach_level10", "reaches level 10");
    }
    if (firstRestaurantNext == kAfterFirstRestaurant) {
        Report(AdjustEventsManager::adjustEventDonutUnlock, "open_donut_rest", "unlocks the donut restaurant");
    }
}

void SetupInterstitial() {
    const AdsSettings& settings = Global<AdsSettings>();
    const auto last = LastInterstitial();
    // Without an earlier interstitial there is nothing to wait for. Otherwise more than
    // WaitingTime minutes must have passed; exactly that many is not enough.
    const bool waitedEnough = !last || TotalMinutes(Now() - *last) > settings.WaitingTime;
    Global<AdManager>().canShowInterstitialAd = !Purchaser::HasBoughtAnything() &&
                                                Progress::LevelsWon() >= settings.StartsAtLevel &&
                                                InterstitialsToday() < settings.DailyLimit && waitedEnough;
}

void RecordInterstitial() {
    // The count must be written before the time. If yesterday's count was 4, InterstitialsToday
    // gives 0 here and 1 is stored; with the new time already saved it would give 4, and 5 would
    // be stored.
    GPrefs::SetInt(kInterstitialCountKey, AddSaturated(InterstitialsToday(), 1));
    GPrefs::SetString(SaveKeys::LastInterstitialAdTime, InvariantText(Now()));
}

}  // namespace vantorel::level_records
