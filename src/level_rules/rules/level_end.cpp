/*
 * Carries a level from its outcome to its rewards. A win is saved and paid at once, while a loss
 * is paid only by `PayLoss`, which leaves time for `TryContinue` to take it back. `result` is
 * empty during play and holds the outcome afterwards; `lossPaid` makes a loss final. Most steps
 * run in `Guarded`, so that one that fails does not stop those after it, and `Finish` sends the
 * player to the lobby if no result screen came up.
 */
#include "level_rules/rules/level_end.h"

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/lesson_flags.h"
#include "core/model/progress.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/tutorial_type.h"
#include "core/services/database_manager.h"
#include "core/services/quests_service.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/tasks/waits.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level/engine/level_records.h"
#include "level_rules/hud/restaurant_ui.h"
#include "level_rules/rules/earnings.h"
#include "level_rules/rules/level_rules.h"

namespace vantorel {
namespace {

constexpr float kShineDelaySeconds = 3;

int ContinueCost(BoostType booster) {
    const RestaurantContinueCosts& costs = Global<AppModel>().GeneralCsv.RestaurantContinueCosts;
    const int nextLevel = Progress::NextLevel();
    return booster == BoostType::SecondChance ? costs.GetSecondChanceCost(nextLevel) : costs.GetBoosterCost(nextLevel);
}

void MarkFirstLevelLearnt() {
    LessonFlags::SetShown(TutorialType::FirstLevel, true);
    GPrefs::SetInt("tutorialForLobbySecondTime", 3);
    GPrefs::SetInt("tutorialresturant", 1);
}

}  // namespace

LevelEnd::LevelEnd(IMainRestaurant& level, Earnings& earnings) : level(level), earnings(earnings) {
    level.OnWaiterServed.Subscribe(this, [this] { ++numberOfWaitersServed; });
    level.OnItemThrownToTrash.Subscribe(this, [this] { isItemThrownIntoDustbin = true; });
}

void LevelEnd::OnMainGoalCompletion() {
    if (level.CurrentLevelOfGame() == 1) MarkFirstLevelLearnt();
    SoundManager::PlaySFXSound(AllAudioType::GoalAchievedRestaurant);
    // `exchange` sets the flag and returns its old value, so the HUD celebrates once, although the
    // sound plays on each call.
    if (!std::exchange(isMainGoalReached, true)) RulesOf(level).CommonUI().CelebrateGoal();
}

void LevelEnd::Win() {
    result = LevelCompletionStatus::Win;
    // The internal value, since the shown one lags behind while earnings are still flying.
    const int coinEarned = earnings.progress.Coins.InternalValue.Value();
    LevelRewards rewards;
    // Reports `LevelsWon`, so it runs ahead of `SaveWin`, which records this win.
    Guarded([&] { SendLevelEnd(true); });
    SaveWin();
    // Goes out before the win screen opens, because the screen is given the season coins from the
    // same `rewards`.
    GetEvent<LevelCompletedEvent>().InvokeForGlobal({LevelCompletionStatus::Win, rewards});

    bool shown = false;
    Guarded([&] {
        SoundManager::PlaySFXSound(AllAudioType::GoalAchievedPopup);
        After(this, kShineDelaySeconds, [] { SoundManager::PlaySFXSound(AllAudioType::ShineEffect); });
        RulesOf(level).CommonUI().ShowLevelCompleted(coinEarned, earnings.comboCoins, rewards.SeasonCoins);
        // Last in the block, so a failure in any step before it leaves `shown` false and `Finish`
        // takes the way to the lobby.
        shown = true;
    });
    Guarded(level_records::ReportMilestones);
    Finish(shown);
}

void LevelEnd::SaveWin() {
    const int nextLevel = level.CurrentLevelOfGame() + 1;
    // Every step has a guard of its own: if recording the win fails, the hearts, the star and both
    // sums of coins are still given.
    Guarded([&] { level_records::RecordWin(level.SceneName(), nextLevel); });
    Guarded([] { Global<Lives>().HeartsGain(); });
    Guarded([] { Global<Wallet>().AddStars(1); });
    Guarded([&] { Global<Wallet>().AddCoins(earnings.totalCoins); });
    Guarded([&] { Global<Wallet>().AddCoins(earnings.comboCoins); });
    Guarded([&] { level_records::DifficultySegmentation(level.SceneName(), nextLevel, LevelCompletionStatus::Win); });
}

void LevelEnd::Lose(FailPopupSettings settings) {
    Log("ShowLevelFailedPopup");
    result = LevelCompletionStatus::Loss;
    LevelRewards none;
    GetEvent<LevelCompletedEvent>().InvokeForGlobal({LevelCompletionStatus::Loss, none});
    // Counted as soon as the level is lost; a later `TryContinue` clears `result` but not this.
    Progress::RecordFailure();
    Guarded([&] { level_records::DifficultySegmentation(level.SceneName(), level.CurrentLevelOfGame(), *result); });

    bool shown = false;
    Guarded([&] {
        // Inside the guard, so a failed price lookup also ends in the lobby instead of a panel
        // without a cost. `settings` is this method's own copy.
        settings.continueCost = ContinueCost(settings.booster);
        SoundManager::PlaySFXSound(AllAudioType::GoalFailed);
        RulesOf(level).CommonUI().ShowLevelFailed(settings);
        shown = true;
    });
    Finish(shown);
}

void LevelEnd::Finish(bool resultShown) {
    Guarded(level_records::SetupInterstitial);
    // Both callers set `result` before they come here, which the dereference below relies on.
    if (!resultShown) {
        // There is no screen to leave by.
        level.AnnounceLeave(*result);
        level.GoToLobby();
    }
    Guarded([] { Global<DatabaseManager>().UpdateData(); });
}

bool LevelEnd::TryContinue() {
    // A win, a level still in play and a loss already paid cannot be continued. Clearing `result`
    // puts the level back in play, so it can end again either way.
    if (result != LevelCompletionStatus::Loss || lossPaid) return false;
    result.reset();
    return true;
}

int LevelEnd::TotalCoins() const {
    // Combo coins join once the level has ended: with 120 and 30, this gives 120 during play and
    // 150 after a win or loss.
    return earnings.totalCoins + (result ? earnings.comboCoins : 0);
}

void LevelEnd::PayLoss() {
    // The order of the tests matters: `lossPaid` is set only once the result is known to be a
    // loss, so a call during play does not use up the payment. A second call for the same loss
    // returns here.
    if (result != LevelCompletionStatus::Loss || std::exchange(lossPaid, true)) return;
    Log("TOTAL COIN = {}", TotalCoins());
    GetEvent<LostLevelPaidEvent>().InvokeForGlobal(TotalCoins());
    Global<Wallet>().AddCoins(TotalCoins());
    Global<IQuestsService>().CoinsEarned(TotalCoins());
    // A loss is reported here and not in `Lose`, so one that the player continues from sends no
    // level end.
    SendLevelEnd(false);
}

void LevelEnd::SendLevelEnd(bool success) const {
    const auto text = [](bool value) { return value ? "true" : "false"; };
    FirebaseManager::SendIfAgreed(NewFirebaseEvents::level_end, {{"level", Progress::LevelsWon()},
                                                                 {"tutorial", text(!LessonFlags::IsLobbyLessonDone())},
                                                                 {"waiters_served", numberOfWaitersServed},
                                                                 {"recycle_used", text(isItemThrownIntoDustbin)},
                                                                 {"succes", text(success)}});
}

}  // namespace vantorel
