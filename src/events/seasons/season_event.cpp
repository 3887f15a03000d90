/*
 * Runs one season from its dates, its track of steps and the player's saved progress. Setup must
 * come first: it loads the progress and lets UpdateState work out the state from the clock.
 * AddCollectables then fills the track and adds an entry for each finished step, and the claim
 * methods set the flags in those entries. Changes are written back as JSON through
 * SaveCurrentState. The queries read the stored state, which is only as fresh as the last
 * UpdateState.
 */
#include "events/seasons/season_event.h"

#include <fmt/format.h>

#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/text/parse.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"

namespace vantorel {
namespace {

// Serves as the localization key and also as the word shown when the texts lack that key.
constexpr std::string_view kDaysKey = "days";

}  // namespace

// Negative time counts as zero and fractions are cut off, not rounded: 49 hours give 2 days, 90
// seconds give "00:01:30", and anything below zero gives "00:00:00".
std::string SeasonTimeText(TimeSpan left) {
    left = std::max(left, TimeSpan::zero());
    const auto days = std::chrono::floor<std::chrono::days>(left).count();
    if (days >= 1) {
        const auto& texts = Global<engine::Localization>();
        return fmt::format("{} {}", days, texts.HasKey(kDaysKey) ? texts.Get(kDaysKey) : std::string(kDaysKey));
    }
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Set-up.

std::string SeasonGameEventBase::ProgressKey() const {
    // The key holds the season's name, so different kinds of season keep separate progress.
    return fmt::format("{}Season{}", EnumName(Season()), ProgressDataPrefsKey);
}

void SeasonGameEventBase::Setup(SeasonData data, std::vector<SeasonStepInfo> track, GameEventRewardsTable table) {
    baseData = std::move(data);
    steps = std::move(track);
    rewards = std::move(table);
    // A season with an empty track is inactive: it takes no collectables and reports no steps.
    // This must be known before UpdateState runs.
    isActive = !steps.empty();
    LoadProgress();
    // The saved state has to be in place before UpdateState, because StateAt treats Extended and
    // Finished differently from what the dates alone would say.
    state = currentProgress.State;
    // Set before the call below, which would otherwise return at once.
    isInitialized = true;
    UpdateState();
}

void SeasonGameEventBase::LoadProgress() {
    // The parser is given the track's length, so the steps must be assigned before the progress is
    // loaded.
    const int stepCount = static_cast<int>(steps.size());
    currentProgress = ReadSaved(ProgressKey(), "the season", [stepCount](const std::string& text) {
                          return SeasonProgressData::FromJson(text, stepCount);
                      }).value_or(SeasonProgressData{});
}

void SeasonGameEventBase::ResetProgress() {
    GPrefs::DeleteKey(ProgressKey());
    currentProgress = {};
    // Leaving Extended or Finished here lets StateAt go by the dates again. If the season's dates
    // are current, UpdateState makes it Active and saves a new record.
    state = SeasonState::NotStarted;
    UpdateState();
}

// Extended goes by its own end time, and Finished is final until progress is reset or time is
// extended. Otherwise the dates decide, with each end exclusive: for an end on the 10th at
// midnight, the season is Active before it, FinishedNotExtended until the 13th, and Finished from
// then on.
SeasonState SeasonGameEventBase::StateAt(DateTime now) const {
    if (state == SeasonState::Extended) {
        return now < currentProgress.ExtentionEndTime ? SeasonState::Extended : SeasonState::Finished;
    }
    if (state == SeasonState::Finished) return SeasonState::Finished;
    if (now < baseData.StartDate) return SeasonState::NotStarted;
    if (now < baseData.EndDate) return SeasonState::Active;
    if (now < baseData.EndDate + std::chrono::days(ExtendDays)) return SeasonState::FinishedNotExtended;
    return SeasonState::Finished;
}

void SeasonGameEventBase::UpdateState() {
    if (!isInitialized) return;
    const SeasonState next = StateAt(Now());
    const int reward = next == SeasonState::Extended ? ExtendStateReward
                       : currentProgress.HasPremium  ? baseData.GoldCollectablesReward
                                                     : baseData.DefaultCollectablesReward;
    // Assigned before the early return, so the reward is right even when the state did not move,
    // as on the first update after loading.
    collectablesReward = reward;
    // Compares with the saved state too, so a record that lags behind the live state is written
    // again.
    if (next == state && next == currentProgress.State) return;
    state = next;
    SaveCurrentState();
}

int SeasonGameEventBase::AddCollectables(int count) {
    // The state is brought up to date first, so collectables arriving after the end are not
    // counted.
    UpdateState();
    if (!isActive || !IsRunning() || count <= 0) return 0;
    const int last = static_cast<int>(steps.size());
    if (currentProgress.CurrentStep >= last) return 0;
    currentProgress.ClaimedCollectables += count;
    // One call can finish several steps, and the surplus moves on. With steps of 5 and 10 and 3
    // already collected, adding 9 makes 12: the first step takes 5, and 7 of 10 remain on the
    // second.
    while (currentProgress.CurrentStep < last &&
           currentProgress.ClaimedCollectables >= steps[currentProgress.CurrentStep].RequiredCount) {
        // The last step keeps its full count, so that the track reads as done.
        if (currentProgress.CurrentStep + 1 < last) {
            currentProgress.ClaimedCollectables -= steps[currentProgress.CurrentStep].RequiredCount;
        } else {
            currentProgress.ClaimedCollectables = steps[currentProgress.CurrentStep].RequiredCount;
        }
        currentProgress.ClaimedRewardSteps.push_back({currentProgress.CurrentStep, false, false});
        ++currentProgress.CurrentStep;
    }
    SaveCurrentState();
    return count;
}

// Queries.

int SeasonGameEventBase::StepsCount() const {
    return isActive ? static_cast<int>(steps.size()) : 0;
}

// Equals the number of steps once the track is done, so it is not always a valid index into the
// steps.
int SeasonGameEventBase::CurrentStep() const {
    return isActive ? currentProgress.CurrentStep : 0;
}

bool SeasonGameEventBase::FinishedButHaveRewards() const {
    return state == SeasonState::Finished && HasAvailableRewards();
}

bool SeasonGameEventBase::HasAvailableRewards() const {
    if (!isInitialized) return false;
    // Gold rewards count as waiting only with the premium ticket; without it a finished step has
    // nothing left once its free reward is claimed.
    const bool premium = isActive && currentProgress.HasPremium;
    return std::ranges::any_of(currentProgress.ClaimedRewardSteps, [premium](const SeasonFinishedStepInfo& step) {
        return !step.RewardClaimed || (premium && !step.GoldRewardClaimed);
    });
}

bool SeasonGameEventBase::CanBeClaimedRewards(int stepIdx) const {
    if (!InTrack(stepIdx)) return false;
    return stepIdx < currentProgress.CurrentStep ||
           (stepIdx == currentProgress.CurrentStep &&
            currentProgress.ClaimedCollectables >= steps[stepIdx].RequiredCount);
}

// The first number is the track's single running count, whichever step is asked for; only the
// required count belongs to that step.
std::pair<int, int> SeasonGameEventBase::GetStatusForStep(int step) const {
    if (!InTrack(step)) return {0, 0};
    return {currentProgress.ClaimedCollectables, steps[step].RequiredCount};
}

std::tuple<int, int, int> SeasonGameEventBase::GetStatusForCurrentStep() const {
    if (!isActive) return {0, 0, 0};
    // With the track done, the current step is out of range and both counts come back as 0.
    const auto [collected, required] = GetStatusForStep(currentProgress.CurrentStep);
    return {currentProgress.CurrentStep, collected, required};
}

std::pair<bool, bool> SeasonGameEventBase::GetRewardsStatusForStep(int step) const {
    if (!InTrack(step)) return {false, false};
    for (const SeasonFinishedStepInfo& entry : currentProgress.ClaimedRewardSteps) {
        if (entry.Step == step) return {entry.RewardClaimed, entry.GoldRewardClaimed};
    }
    // A step not yet finished has no entry, and so reads as unclaimed on both sides.
    return {false, false};
}

// The pointer leads into this season's own table, so it must not be kept past another Setup.
const SeasonRewards* SeasonGameEventBase::RewardRow(std::string_view key) const {
    const auto row = rewards.rows.find(key);
    return row == rewards.rows.end() ? nullptr : &row->second;
}

std::pair<const SeasonRewards*, const SeasonRewards*> SeasonGameEventBase::GetRewardsForStep(int step) const {
    if (step < 0 || step >= static_cast<int>(steps.size())) return {nullptr, nullptr};
    const SeasonStepInfo& info = steps[step];
    const SeasonRewards* free = RewardRow(info.RewardKey);
    if (!free) LogError("Unknown reward key: {}", info.RewardKey);
    const SeasonRewards* gold = RewardRow(info.GoldRewardKey);
    if (!gold) LogError("Unknown gold reward key: {}", info.GoldRewardKey);
    return {free, gold};
}

// Goes by the stored state, so if the clock has passed a limit since the last UpdateState the
// result can be negative; SeasonTimeText shows that as zero.
TimeSpan SeasonGameEventBase::GetTimeLeft() const {
    const DateTime now = Now();
    switch (state) {
        case SeasonState::NotStarted:
            return baseData.StartDate - now;
        case SeasonState::Active:
            return baseData.EndDate - now;
        case SeasonState::FinishedNotExtended:
            return baseData.EndDate + std::chrono::days(ExtendDays) - now;
        case SeasonState::Extended:
            return currentProgress.ExtentionEndTime - now;
        case SeasonState::Finished:
            return TimeSpan::zero();
    }
    return TimeSpan::zero();
}

bool SeasonGameEventBase::ShouldShowStartNotification() const {
    return state == SeasonState::Active && !currentProgress.StartPopupShown;
}

bool SeasonGameEventBase::HasPremiumTicket() const {
    return isActive && currentProgress.HasPremium;
}

// Changes.

void SeasonGameEventBase::SaveCurrentState() {
    currentProgress.State = state;
    GPrefs::SetString(ProgressKey(), currentProgress.ToJson());
}

void SeasonGameEventBase::MarkStartNotificationShown() {
    if (!isActive || currentProgress.StartPopupShown) return;
    currentProgress.StartPopupShown = true;
    SaveCurrentState();
}

void SeasonGameEventBase::ActivatePremiumRewards() {
    if (!isActive || currentProgress.HasPremium) return;
    currentProgress.HasPremium = true;
    // While extended, the reward stays at ExtendStateReward even with the ticket.
    if (state != SeasonState::Extended) collectablesReward = baseData.GoldCollectablesReward;
    SaveCurrentState();
    // Raised after the save, so listeners already find the ticket active.
    GetEvent<SeasonPremiumActivatedEvent>().InvokeForGlobal({Season()});
}

void SeasonGameEventBase::ExtendEventTime(TimeSpan extendTime) {
    // Counted from now, not from the season's end: three days bought on the 12th last until the
    // 15th.
    currentProgress.ExtentionEndTime = Now() + extendTime;
    collectablesReward = ExtendStateReward;
    state = SeasonState::Extended;
    GetEvent<SeasonUpdatedEvent>().InvokeForGlobal({{Season()}, false, ExtendStateReward});
    SaveCurrentState();
}

// Steps finish in order and each adds one entry, so the step number serves as the entry's index.
// True comes back only from the call that sets the flag; a repeated claim gives false.
bool SeasonGameEventBase::TrySetRewardClaimed(int step, bool isGoldReward) {
    auto& entries = currentProgress.ClaimedRewardSteps;
    if (!isActive || step < 0 || step >= static_cast<int>(entries.size())) return false;
    SeasonFinishedStepInfo& entry = entries[step];
    if (isGoldReward) {
        if (entry.GoldRewardClaimed || !currentProgress.HasPremium) return false;
        entry.GoldRewardClaimed = true;
    } else {
        if (entry.RewardClaimed) return false;
        entry.RewardClaimed = true;
    }
    SaveCurrentState();
    return true;
}

void SeasonGameEventBase::MarkRewardClaimed() {
    if (!isInitialized) return;
    for (SeasonFinishedStepInfo& entry : currentProgress.ClaimedRewardSteps) {
        entry.RewardClaimed = entry.GoldRewardClaimed = true;
    }
    SaveCurrentState();
}

void SeasonGameEventBase::MarkRewardClaimed(int step, bool goldClaimed, bool freeClaimed) {
    auto& entries = currentProgress.ClaimedRewardSteps;
    if (!isInitialized || step < 0 || step >= static_cast<int>(entries.size())) return;
    SeasonFinishedStepInfo& entry = entries[step];
    // A flag passed as false does not take back an earlier claim. The gold side, however, holds
    // only with the premium ticket.
    entry.RewardClaimed = entry.RewardClaimed || freeClaimed;
    entry.GoldRewardClaimed = (entry.GoldRewardClaimed || goldClaimed) && currentProgress.HasPremium;
    SaveCurrentState();
}

}  // namespace vantorel
