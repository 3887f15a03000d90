/*
 * Keeps the state of the chest challenge: it starts one, adds points for won levels, opens chests
 * in order and ends it by time or after the last chest. Init loads the settings and the chest
 * table first, because Restore measures the saved progress against them. An engaged
 * currentProgress is what makes a challenge active; Finish clears it and sets up the cooldown.
 * Changes are written to the save store before listeners hear of them through
 * ChestChallengeChangedEvent.
 */
#include "events/chest/chest_challenge_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/services/gifts.h"
#include "core/text/parse.h"
#include "core/tuning.h"
#include "engine/base/log.h"
#include "level/engine/level_events.h"

namespace vantorel {
namespace {

/// The chests' names, plainer to grander; a table of more chests names the later ones as the last.
constexpr std::array kChestTitles{"chestchallenge_chest_1", "chestchallenge_chest_2", "chestchallenge_chest_3"};

}  // namespace

void ChestChallengeService::Init() {
    const AppModel& model = Global<AppModel>();
    settings = model.ChestChallengeConfig;
    chestRewards = model.GeneralCsv.Table<ChestChallengeSteps>().chests;
    // The last row is taken as the highest requirement and becomes the cap on points, so the rows
    // must be in ascending order.
    maxCollectables = chestRewards.empty() ? 0 : chestRewards.back().RequiredAmount;
    // A further call reloads settings and table but does not subscribe again; otherwise each won
    // level would add its points twice.
    if (!std::exchange(inited, true)) {
        GetEvent<SaveRestoredEvent>().Subscribe(this, [this] { Restore(); });
        GetEvent<GlobalTimerUpdatedEvent>().Subscribe(this, [this] {
            // IsActive does not look at the clock, so a challenge whose time has run out stays
            // active until this check, or the one in Restore, ends it.
            if (IsActive() && TimeLeft() <= TimeSpan::zero()) Finish();
        });
        GetEvent<LevelCompletedEvent>().Subscribe(this, [this](const LevelCompletedEventArgs& args) {
            const auto& level = Global<AppModel>().LevelData;
            if (args.Status != LevelCompletionStatus::Win || !level) return;
            AddCollectables(PointsForWin(static_cast<int>(level->DifficultyLevel)));
        });
    }
    Restore();
}

void ChestChallengeService::Restore() {
    currentProgress = ReadSaved<ChallengeProgressData>(StoredDataKey, "the chest challenge");
    nextChallengeData = ReadSaved<NextChallengeData>(NextChallengeKey, "the next chest challenge");
    if (currentProgress) {
        // A save from a longer table, or one edited by hand, keeps within the chests there are.
        ChallengeProgressData& progress = *currentProgress;
        progress.CurrentCollectables = std::min(progress.CurrentCollectables, maxCollectables);
        progress.ClaimedRewards = std::min(progress.ClaimedRewards, ChestsCount());
        progress.LastShownCollectable = std::min(progress.LastShownCollectable, progress.CurrentCollectables);
        // Comes after the limits above, since Finish opens every chest that the corrected points
        // reach.
        if (TimeLeft() <= TimeSpan::zero() || progress.ClaimedRewards >= ChestsCount()) Finish();
    }
    Changed();
}

// Both conditions must be met before the cooldown is over: the date has come and enough levels are
// won. Without a stored record, as before the first challenge, there is no cooldown.
bool ChestChallengeService::InCooldown() const {
    if (!nextChallengeData) return false;
    return Now() < nextChallengeData->NextChallengeDate ||
           Progress::LevelsWon() < nextChallengeData->NextChallengeLevel;
}

bool ChestChallengeService::HasRewardToClaim() const {
    // The count check is essential: past the last chest GetRewardPointOnStep gives 0, which any
    // points would satisfy, and the loop in Finish would never end.
    if (!IsActive() || currentProgress->ClaimedRewards >= ChestsCount()) return false;
    return currentProgress->CurrentCollectables >= GetRewardPointOnStep(currentProgress->ClaimedRewards);
}

int ChestChallengeService::GetRewardPointOnStep(int step) const {
    if (step < 0 || step >= ChestsCount()) return 0;
    return chestRewards[static_cast<std::size_t>(step)].RequiredAmount;
}

GiftPack ChestChallengeService::RewardOnStep(int step) const {
    if (step < 0 || step >= ChestsCount()) return GiftPack::none;
    return chestRewards[static_cast<std::size_t>(step)].Rewards;
}

TimeSpan ChestChallengeService::TimeLeft() const {
    if (!IsActive()) return TimeSpan::zero();
    return std::max(TimeSpan::zero(), currentProgress->EndTime - Now());
}

// Difficulties outside the table use its nearest end, so one above the last entry earns the last
// entry's points.
int ChestChallengeService::PointsForWin(int difficulty) {
    const std::span points(Tuning::ChestChallengePointsForWin);
    return points[static_cast<std::size_t>(std::clamp(difficulty, 0, static_cast<int>(points.size()) - 1))];
}

// Applies the conditions on levels and cooldown; StartChallenge itself checks only that a
// challenge is possible.
void ChestChallengeService::TryStartChallenge() {
    if (IsActive() || InCooldown() || Progress::LevelsWon() < settings.StartsOnLevel) return;
    StartChallenge();
}

void ChestChallengeService::StartChallenge() {
    // An empty chest table or a duration of zero or less means that no challenge starts.
    if (IsActive() || chestRewards.empty() || settings.Duration <= 0) return;
    currentProgress = ChallengeProgressData{.EndTime = Now() + FromHours(settings.Duration)};
    Log("The chest challenge starts, until {}", GeneralText(currentProgress->EndTime));
    Save();
    Changed();
}

void ChestChallengeService::AddCollectables(int count) {
    if (!IsActive() || count <= 0) return;
    ChallengeProgressData& progress = *currentProgress;
    // Points above the last chest's requirement are dropped.
    progress.CurrentCollectables = std::min(maxCollectables, progress.CurrentCollectables + count);
    // One win can pass several chests. If they need 10, 30 and 60, going from 5 to 35 points moves
    // the step from 0 to 2.
    while (progress.CurrentStep < ChestsCount() &&
           progress.CurrentCollectables >= GetRewardPointOnStep(progress.CurrentStep)) {
        ++progress.CurrentStep;
    }
    Save();
    Changed();
}

// Saves only when the number differs, and raises no change event.
void ChestChallengeService::MarkCollectablesShown() {
    if (!IsActive() || currentProgress->LastShownCollectable == currentProgress->CurrentCollectables) return;
    currentProgress->LastShownCollectable = currentProgress->CurrentCollectables;
    Save();
}

bool ChestChallengeService::ClaimReward() {
    if (!HasRewardToClaim()) return false;
    OpenChest();
    // Finish clears currentProgress, so nothing after this line may read it.
    if (currentProgress->ClaimedRewards >= ChestsCount()) Finish();
    Changed();
    return true;
}

void ChestChallengeService::OpenChest() {
    // The old count is the index of the chest being opened, and the new one is saved before the
    // gift is shown, so the stored state already counts this chest as taken.
    const int chest = currentProgress->ClaimedRewards++;
    Save();
    ShowGift(GiftArgs(RewardOnStep(chest))
                 .AddTitle(kChestTitles[std::min<std::size_t>(chest, kChestTitles.size() - 1)])
                 .SetGiftboxType(GiftboxType::chest)
                 .SetSender(kSender));
}

// Works after the time is up as well, because HasRewardToClaim depends on currentProgress and not
// on the clock. The chests must therefore be opened before the reset.
void ChestChallengeService::Finish() {
    // Chests whose points were reached are the player's, even when the time ran out before they were opened.
    while (HasRewardToClaim()) OpenChest();
    Log("The chest challenge ends with {} chests opened", currentProgress ? currentProgress->ClaimedRewards : 0);
    currentProgress.reset();
    // Save writes nothing without a challenge, so the key has to be deleted here, or the next
    // Restore would bring the ended challenge back.
    GPrefs::DeleteKey(StoredDataKey);
    // The cooldown counts from this moment and not from EndTime, so a challenge that ran out while
    // the game was closed begins its cooldown when Restore finds it. With 40 levels won and a
    // cooldown of 5, the next one waits for level 45.
    nextChallengeData = NextChallengeData{.NextChallengeDate = Now() + FromHours(settings.CooldownTime),
                                          .NextChallengeLevel = Progress::LevelsWon() + settings.CooldownLevels};
    GPrefs::SetString(NextChallengeKey, nextChallengeData->ToJson());
    Changed();
}

void ChestChallengeService::Save() const {
    if (currentProgress) GPrefs::SetString(StoredDataKey, currentProgress->ToJson());
}

void ChestChallengeService::Changed() const {
    GetEvent<ChestChallengeChangedEvent>().InvokeForGlobal();
}

}  // namespace vantorel
