#pragma once

#include <string>
#include <utility>

#include "core/events/game_event.h"

namespace vantorel {

/// Opens the daily rewards, in place of every open popup.
struct OpenDailyRewardEvent : GameEvent<> {};

/// The calendar has been brought up to date, or a day claimed.
struct DailyRewardsChangedEvent : GameEvent<> {};

/// The calendar of daily rewards: 28 days from the fifth level won, one claim a day. app/registry.cpp provides it.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    /// Brings the calendar up to date, by one day at most.
    virtual void Restore() = 0;
    /// Whether the current day still offers its claim or its video.
    virtual bool HasRewardToClaim() = 0;
    /// The current day, 1 to 28; 0 before the calendar has started.
    virtual int GetRewardedCount() const = 0;
    /// Whether the day is (finished, claimed).
    virtual std::pair<bool, bool> GetRewardStates(int day) const = 0;
    /// Records the claim of the current day; false, changing nothing, for any other day.
    virtual bool ClaimReward(int dayId) = 0;
    /// The day's video has been taken.
    virtual void ClaimBonusReward(int day) = 0;
};

}  // namespace vantorel
