#pragma once

#include "core/save/date_time.h"
#include "core/services/daily_rewards.h"

namespace vantorel {

/// Keeps the player's day in the calendar in the save store. A claimed day moves on 24 hours after its claim; 28 days
/// after the calendar began, or after day 28, it starts again at day 1. It begins at the first start-up with five
/// levels won.
class DailyRewardService : public IDailyRewardService, public Owner {
public:
    static constexpr int kDays = 28;
    static constexpr int kLevelsToStart = 5;

    /// Once, at start-up; also follows a restored save.
    void Init();
    void Restore() override;
    bool HasRewardToClaim() override;
    int GetRewardedCount() const override { return currentRewardId; }
    std::pair<bool, bool> GetRewardStates(int day) const override;
    bool ClaimReward(int dayId) override;
    void ClaimBonusReward(int day) override;
    /// Starts again at day 1.
    void ResetReward();
    bool ReachedLevelToActivateDailyRewards() const;

    /// Hours from the last claim or day step to `at`.
    double CalculateNextTimeForDailyBonus(DateTime at);
    /// Days since the calendar began.
    double CalculateNextTimeForMonthlyBonus();

private:
    int currentRewardId = 0;
};

/// The save store's keys of the calendar. Dates are in the general form, "12/18/2026 3:52:00 AM"; an absent one
/// reads as now, and one that does not read is kept aside under its key and ".damaged" and replaced by now.
namespace DailyRewardSavedState {
int GetRewardedCount();
void SetRewardedCount(int count);
DateTime GetLastDailyBonusTime();
void SetLastDailyBonusTime(DateTime time);
DateTime GetLastBonusTimeMonthly();
void SetLastBonusTimeMonthly(DateTime time);
bool IsRewardClaimed(int day);
void SetClaimed(int day);
bool IsRewardFinished(int day);
void SetRewardFinished(int day);
int GetCollectedDailyBonus();
void SetCollectedDailyBonus(int count);
/// Forgets every day's flags and the claims counted.
void Clear(int days);
}  // namespace DailyRewardSavedState

}  // namespace vantorel
