/*
 * Moves a 28-day calendar forward from dates and flags in the save store. `Restore` does the work:
 * it starts, restarts or steps the calendar, then raises `DailyRewardsChangedEvent`. It runs at
 * start-up, after a restored save, and from `HasRewardToClaim` once a day has passed. Each day
 * goes from open to claimed by `ClaimReward`, then to finished by `ClaimBonusReward` or when the
 * calendar moves past it. Only `currentRewardId` is held in memory, and 0 means that the calendar
 * is not running.
 */
#include "events/daily/daily_reward_service.h"

#include <fmt/format.h>

#include "core/events/core_events.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_record.h"
#include "engine/base/log.h"

namespace vantorel {
namespace {

constexpr double kHoursToNextDay = 24;
constexpr double kDaysInWindow = 28;

std::string Claimed(int day) {
    return fmt::format("{}{}", SaveKeys::claimed, day);
}

std::string Finished(int day) {
    return fmt::format("{}{}", SaveKeys::Finish, day);
}

/// The date under `key`; an absent one reads as now. A damaged one is set aside and replaced by now, which is
/// stored: read as now at every call, it would hold the calendar still.
DateTime ReadDate(std::string_view key) {
    // Noted before the read, because `ReadSaved` takes a damaged value away from its key. A key
    // that was there before and is gone after was damaged; one that was never there stays absent.
    const bool stored = GPrefs::HasKey(key);
    if (const auto time = ReadSaved(key, "the daily rewards' date", TryParseDateTime)) return *time;
    const DateTime now = Now();
    if (stored && !GPrefs::HasKey(key)) GPrefs::SetString(key, GeneralText(now));
    return now;
}

}  // namespace

// The saved state.

int DailyRewardSavedState::GetRewardedCount() {
    return GPrefs::GetInt(SaveKeys::SaverewardedCount);
}

void DailyRewardSavedState::SetRewardedCount(int count) {
    Log("SetRewardedCount {}", count);
    GPrefs::SetInt(SaveKeys::SaverewardedCount, count);
}

DateTime DailyRewardSavedState::GetLastDailyBonusTime() {
    return ReadDate(SaveKeys::LastDailyBonusTime);
}

void DailyRewardSavedState::SetLastDailyBonusTime(DateTime time) {
    Log("SetLastDailyBonusTime {}", GeneralText(time));
    GPrefs::SetString(SaveKeys::LastDailyBonusTime, GeneralText(time));
}

DateTime DailyRewardSavedState::GetLastBonusTimeMonthly() {
    return ReadDate(SaveKeys::LastBonusTimemonthly);
}

void DailyRewardSavedState::SetLastBonusTimeMonthly(DateTime time) {
    Log("SetLastBonusTimeMonthly {}", GeneralText(time));
    GPrefs::SetString(SaveKeys::LastBonusTimemonthly, GeneralText(time));
}

bool DailyRewardSavedState::IsRewardClaimed(int day) {
    return GPrefs::GetInt(Claimed(day)) != 0;
}

void DailyRewardSavedState::SetClaimed(int day) {
    Log("SetClaimed {}", day);
    GPrefs::SetInt(Claimed(day), 1);
}

bool DailyRewardSavedState::IsRewardFinished(int day) {
    return GPrefs::GetInt(Finished(day)) != 0;
}

void DailyRewardSavedState::SetRewardFinished(int day) {
    Log("SetRewardFinished {}", day);
    GPrefs::SetInt(Finished(day), 1);
}

int DailyRewardSavedState::GetCollectedDailyBonus() {
    return GPrefs::GetInt(SaveKeys::SaveCollectedDailyBonus);
}

void DailyRewardSavedState::SetCollectedDailyBonus(int count) {
    Log("SetCollectedDailyBonus {}", count);
    GPrefs::SetInt(SaveKeys::SaveCollectedDailyBonus, count);
}

// The two dates are left alone, so a caller that starts a new window must set them itself, as
// `Restore` does.
void DailyRewardSavedState::Clear(int days) {
    GPrefs::DeleteKey(SaveKeys::SaveCollectedDailyBonus);
    GPrefs::DeleteKey(SaveKeys::SaverewardedCount);
    for (int day = 1; day <= days; ++day) {
        GPrefs::DeleteKey(Claimed(day));
        GPrefs::DeleteKey(std::to_string(day));
        GPrefs::DeleteKey(Finished(day));
    }
}

// The calendar.

void DailyRewardService::Init() {
    // The current day is worked out here before anything can ask for it; the subscription repeats
    // this when a restored save replaces the stored values.
    Restore();
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] { Restore(); });
}

bool DailyRewardService::ReachedLevelToActivateDailyRewards() const {
    return Progress::LevelsWon() >= kLevelsToStart;
}

// A clock set back before the last claim gives a negative number, which is below 24 and so moves
// nothing on.
double DailyRewardService::CalculateNextTimeForDailyBonus(DateTime at) {
    return TotalHours(at - DailyRewardSavedState::GetLastDailyBonusTime());
}

double DailyRewardService::CalculateNextTimeForMonthlyBonus() {
    return TotalHours(Now() - DailyRewardSavedState::GetLastBonusTimeMonthly()) / 24;
}

// The steps run in order: first a missing or out-of-range day, then the end of the 28-day window,
// then the step to the next day. Both resets clear the claimed flag of day 1, so the last step
// cannot move a calendar that has just been reset.
void DailyRewardService::Restore() {
    if (!ReachedLevelToActivateDailyRewards()) {
        currentRewardId = 0;
        // Below five won levels the store is not touched and no event is raised.
        return;
    }
    currentRewardId = DailyRewardSavedState::GetRewardedCount();
    if (currentRewardId <= 0 || currentRewardId > kDays) {
        const DateTime now = Now();
        DailyRewardSavedState::SetLastDailyBonusTime(now);
        DailyRewardSavedState::SetLastBonusTimeMonthly(now);
        ResetReward();
    }
    if (CalculateNextTimeForMonthlyBonus() >= kDaysInWindow) {
        DailyRewardSavedState::SetLastBonusTimeMonthly(Now());
        ResetReward();
    }
    // Both conditions are needed, so an unclaimed day waits however long the player stays away.
    // Day 4 claimed 30 hours ago becomes day 5, and only one day is gained even after 100 hours.
    if (DailyRewardSavedState::IsRewardClaimed(currentRewardId) &&
        CalculateNextTimeForDailyBonus(Now()) >= kHoursToNextDay) {
        // The new day's hours count from this moment until its own claim sets the time again.
        DailyRewardSavedState::SetLastDailyBonusTime(Now());
        const int next = currentRewardId + 1;
        if (next > kDays) {
            ResetReward();
        } else {
            DailyRewardSavedState::SetRewardedCount(next);
            currentRewardId = next;
        }
    }
    // A claimed day whose video was not used is closed here, so its offer ends when the calendar
    // moves on.
    for (int day = 1; day < currentRewardId; ++day) {
        if (!DailyRewardSavedState::IsRewardFinished(day)) DailyRewardSavedState::SetRewardFinished(day);
    }
    GetEvent<DailyRewardsChangedEvent>().InvokeForGlobal();
}

void DailyRewardService::ResetReward() {
    // Clearing must come first, since it also deletes the count that the next line writes.
    DailyRewardSavedState::Clear(kDays);
    DailyRewardSavedState::SetRewardedCount(1);
    currentRewardId = 1;
}

bool DailyRewardService::HasRewardToClaim() {
    if (!ReachedLevelToActivateDailyRewards()) return false;
    // Asking can itself move the calendar on and raise the change event, so this is more than a
    // plain query.
    if (CalculateNextTimeForDailyBonus(Now()) >= kHoursToNextDay) Restore();
    if (currentRewardId == 0) return false;
    // A claimed day still counts as long as its video is open; only claimed and finished together
    // give false.
    return !(DailyRewardSavedState::IsRewardClaimed(currentRewardId) &&
             DailyRewardSavedState::IsRewardFinished(currentRewardId));
}

std::pair<bool, bool> DailyRewardService::GetRewardStates(int day) const {
    return {DailyRewardSavedState::IsRewardFinished(day), DailyRewardSavedState::IsRewardClaimed(day)};
}

// Records the claim and gives no prizes: true tells the caller to pay them. The test for 0 matters
// because day 0 would otherwise match a calendar that is not running.
bool DailyRewardService::ClaimReward(int dayId) {
    if (dayId != currentRewardId || currentRewardId == 0 || DailyRewardSavedState::IsRewardClaimed(dayId)) {
        LogWarning("The claim of day {} comes while day {} is current; nothing is given", dayId, currentRewardId);
        return false;
    }
    DailyRewardSavedState::SetClaimed(dayId);
    // The 24 hours to the next day start at the claim, not at the moment the day opened.
    DailyRewardSavedState::SetLastDailyBonusTime(Now());
    DailyRewardSavedState::SetCollectedDailyBonus(DailyRewardSavedState::GetCollectedDailyBonus() + 1);
    return true;
}

// Does not check the day, so the caller must compare it with `GetRewardedCount` first, as the
// calendar's popup does.
void DailyRewardService::ClaimBonusReward(int day) {
    DailyRewardSavedState::SetRewardFinished(day);
}

}  // namespace vantorel
