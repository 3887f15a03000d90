#pragma once

// A season: a timed event with a track of steps that the collectables of won levels fill. Each step has a free and a
// gold reward, the gold ones open only with the premium ticket. After the end three more days can be bought.

#include <string>
#include <utility>
#include <vector>

#include "core/model/gift_tables.h"
#include "core/model/season_tables.h"
#include "core/save/date_time.h"
#include "core/services/season_events.h"
#include "core/services/seasons_service.h"
#include "events/seasons/season_progress.h"

namespace vantorel {

using SeasonRewards = std::vector<GameEventReward>;

class SeasonGameEventBase : public ISeasonEvent {
public:
    static constexpr std::string_view ProgressDataPrefsKey = "_Progress";
    /// Collectables per level while extended.
    static constexpr int ExtendStateReward = 3;
    static constexpr int ExtendDays = 3;

    SeasonType Season() const override = 0;

    /// Loads the saved progress (a damaged one is kept aside under its key and ".damaged" and started afresh) and
    /// moves the state with the clock.
    void Setup(SeasonData data, std::vector<SeasonStepInfo> steps, GameEventRewardsTable rewards);
    /// Moves the state with the clock, and saves when it moved.
    void UpdateState();
    /// Counts the collectables of a won level into the track; gives what it counted.
    int AddCollectables(int count);
    /// Forgets the saved progress, as a new season does.
    void ResetProgress();

    SeasonState State() const { return state; }
    int CollectableReward() const override { return collectablesReward; }
    bool IsActive() const { return isActive; }
    bool IsInitialized() const { return isInitialized; }
    const SeasonData& Data() const { return baseData; }
    const SeasonProgressData& Progress() const { return currentProgress; }
    std::string ProgressKey() const;
    /// Whether a won level now gives collectables.
    bool IsRunning() const { return state == SeasonState::Active || state == SeasonState::Extended; }

    int StepsCount() const;
    int CurrentStep() const;
    bool FinishedButHaveRewards() const;
    bool HasAvailableRewards() const;
    bool CanBeClaimedRewards(int stepIdx) const;
    std::pair<int, int> GetStatusForStep(int step) const;
    std::tuple<int, int, int> GetStatusForCurrentStep() const;
    std::pair<bool, bool> GetRewardsStatusForStep(int step) const;
    /// Null for a side whose key is not in the rewards table, and for a step out of the track.
    std::pair<const SeasonRewards*, const SeasonRewards*> GetRewardsForStep(int step) const;
    /// A row of the rewards table, or null.
    const SeasonRewards* RewardRow(std::string_view key) const;
    TimeSpan GetTimeLeft() const;
    bool ShouldShowStartNotification() const;
    bool HasPremiumTicket() const;

    void SaveCurrentState();
    void MarkStartNotificationShown();
    void ActivatePremiumRewards();
    void ExtendEventTime(TimeSpan extendTime);
    bool TrySetRewardClaimed(int step, bool isGoldReward);
    void MarkRewardClaimed();
    void MarkRewardClaimed(int step, bool goldClaimed, bool freeClaimed);

private:
    SeasonState StateAt(DateTime now) const;
    void LoadProgress();
    bool InTrack(int step) const { return isActive && step >= 0 && step < static_cast<int>(steps.size()); }

    SeasonState state = SeasonState::NotStarted;
    int collectablesReward = 0;
    SeasonData baseData;
    std::vector<SeasonStepInfo> steps;
    GameEventRewardsTable rewards;
    SeasonProgressData currentProgress;
    bool isInitialized = false;
    bool isActive = false;
};

class ChristmasSeasonEvent final : public SeasonGameEventBase {
public:
    SeasonType Season() const override { return SeasonType::Christmas; }
};

/// "1 days" with at least a whole day left, else "05:03:00": the time left as the season's screens show it.
std::string SeasonTimeText(TimeSpan left);

}  // namespace vantorel
