/*
 * Follows the daily reward calendar over simulated days, with its state in the save store and time
 * moved by the test's clock. Restore() stands for a start of the game: it opens the calendar once
 * there are five wins, moves it on by a day at most, and begins it again after day 28 or after
 * twenty-eight days. Claims then work on the day it has reached. The last tests damage or replace
 * the stored values and check that the calendar goes on from them.
 */
#include <gmock/gmock.h>

#include "core/events/core_events.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "events/daily/daily_reward_service.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class DailyRewards : public ModelTest {
protected:
    static void Win(int levels) { GPrefs::SetInt(SaveKeys::TotalLevelNumberPlayed, levels); }

    /// Starts the calendar and claims its days up to `day`, a day apart.
    void ClaimUpTo(int day) {
        for (int current = 1; current <= day; ++current) {
            // Day one is claimed at the present time; only the later days need the clock to move.
            if (current > 1) Clock().Advance(kDay);
            service.Restore();
            // A failed ASSERT leaves only this helper; the test that called it still goes on.
            ASSERT_EQ(service.GetRewardedCount(), current);
            ASSERT_TRUE(service.ClaimReward(current));
        }
    }

    DailyRewardService service;
};

TEST_F(DailyRewards, WithFourWinsThereIsNoCalendarAndTheStoreIsLeftAlone) {
    Win(4);
    service.Restore();
    EXPECT_EQ(service.GetRewardedCount(), 0);
    EXPECT_FALSE(service.HasRewardToClaim());
    // Without a calendar even reading the state must not create its keys.
    EXPECT_FALSE(GPrefs::HasKey(SaveKeys::SaverewardedCount));
    EXPECT_FALSE(GPrefs::HasKey(SaveKeys::LastDailyBonusTime));
}

TEST_F(DailyRewards, TheFirstRestoreWithFiveWinsStartsAtDayOneWhichCanBeClaimedOnce) {
    Win(5);
    // A leftover mark from before the calendar existed. The first Restore() has to clear it, or
    // day one would count as claimed already.
    GPrefs::SetInt("claimed1", 1);
    service.Restore();
    EXPECT_EQ(service.GetRewardedCount(), 1);
    EXPECT_TRUE(GPrefs::HasKey(SaveKeys::LastBonusTimemonthly));
    EXPECT_EQ(service.GetRewardStates(1), std::pair(false, false));
    EXPECT_TRUE(service.HasRewardToClaim());
    // Day two has not been reached, so it cannot be claimed ahead of time.
    EXPECT_FALSE(service.ClaimReward(2));
    EXPECT_TRUE(service.ClaimReward(1));
    EXPECT_FALSE(service.ClaimReward(1));
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::SaveCollectedDailyBonus), 1);
}

TEST_F(DailyRewards, AClaimedDayWaitsForItsVideoAndThenForTheNextDay) {
    Win(5);
    ClaimUpTo(1);
    // Day one is claimed, but its bonus is still open and counts as a reward too.
    EXPECT_TRUE(service.HasRewardToClaim());
    service.ClaimBonusReward(1);
    EXPECT_FALSE(service.HasRewardToClaim());
    Clock().Advance(23 * kHour);
    EXPECT_FALSE(service.HasRewardToClaim());
    Clock().Advance(kHour);
    // There was no Restore() after the day passed: the question itself moves the calendar on to
    // day two once 23 + 1 hours are over.
    EXPECT_TRUE(service.HasRewardToClaim());
    EXPECT_EQ(service.GetRewardedCount(), 2);
}

TEST_F(DailyRewards, ALongAbsenceMovesTheCalendarOnByOneDayAndFinishesTheDaysBefore) {
    Win(9);
    ClaimUpTo(3);
    Clock().Advance(5 * kDay);
    service.Restore();
    // Five days away bring the calendar from 3 to 4, not to 8, so no reward is skipped by staying
    // away.
    EXPECT_EQ(service.GetRewardedCount(), 4);
    for (int day = 1; day <= 3; ++day) EXPECT_TRUE(service.GetRewardStates(day).first) << day;
    EXPECT_EQ(service.GetRewardStates(4), std::pair(false, false));
}

TEST_F(DailyRewards, AfterDay28OrTwentyEightDaysFromItsStartTheCalendarBeginsAgain) {
    Win(30);
    ClaimUpTo(27);
    Clock().Advance(kDay);
    service.Restore();
    ASSERT_TRUE(service.ClaimReward(28));
    Clock().Advance(kDay);
    service.Restore();
    // There is no day 29: the count returns to 1 and the old claims are cleared with it.
    EXPECT_EQ(service.GetRewardedCount(), 1);
    EXPECT_EQ(service.GetRewardStates(28), std::pair(false, false));

    // Twenty-eight days after the restart, with only one day claimed.
    ASSERT_TRUE(service.ClaimReward(1));
    Clock().Advance(28 * kDay);
    service.Restore();
    // By its claims the calendar would now be at day 2; the twenty-eight days since its start
    // outweigh that and begin it again.
    EXPECT_EQ(service.GetRewardedCount(), 1);
    EXPECT_EQ(service.GetRewardStates(1), std::pair(false, false));
}

TEST_F(DailyRewards, FiveWinsDuringARunBringNoDayUntilTheNextStart) {
    Win(4);
    service.Restore();
    Win(5);
    // The wins are compared again only by Restore(), so the fifth win changes nothing until then.
    EXPECT_FALSE(service.HasRewardToClaim());
    service.Restore();
    EXPECT_TRUE(service.HasRewardToClaim());
}

TEST_F(DailyRewards, AnUnreadableDateIsKeptAsideAndReadsAsNow) {
    Win(5);
    ClaimUpTo(1);
    GPrefs::SetString(SaveKeys::LastDailyBonusTime, "yesterday-ish");
    // The date reads as now, so no day has passed and the count stays at 1. The reward still open
    // is the bonus of day one.
    EXPECT_TRUE(service.HasRewardToClaim());
    EXPECT_EQ(GPrefs::GetString("LastDailyBonusTime.damaged"), "yesterday-ish");
    EXPECT_EQ(service.GetRewardedCount(), 1);
    Clock().Advance(kDay);
    service.Restore();
    // The date that replaced the damaged one works as usual: one day later the calendar moves on.
    EXPECT_EQ(service.GetRewardedCount(), 2);
}

TEST_F(DailyRewards, AnUnreadableStartOfTheCalendarIsKeptAsideAndTheCalendarGoesOnFromNow) {
    Win(9);
    ClaimUpTo(3);
    GPrefs::SetString(SaveKeys::LastBonusTimemonthly, "soon");
    service.Restore();
    EXPECT_EQ(GPrefs::GetString("LastBonusTimemonthly.damaged"), "soon");
    // Had the bad date been read as one long past, the twenty-eight days would be over and the
    // count back at 1.
    EXPECT_EQ(service.GetRewardedCount(), 3);
    // Its twenty-eight days count from now: day 27's claim keeps the calendar going.
    for (int day = 4; day <= 27; ++day) {
        Clock().Advance(kDay);
        service.Restore();
        ASSERT_EQ(service.GetRewardedCount(), day);
        ASSERT_TRUE(service.ClaimReward(day));
    }
}

TEST_F(DailyRewards, ARestoredSaveBringsItsOwnDay) {
    Win(9);
    // Init() restores the calendar like Restore() and also makes the service answer the event
    // below.
    service.Init();
    ASSERT_EQ(service.GetRewardedCount(), 1);
    GPrefs::SetInt(SaveKeys::SaverewardedCount, 6);
    GetEvent<SaveRestoredEvent>().InvokeForGlobal();
    EXPECT_EQ(service.GetRewardedCount(), 6);
    // Day 5 was never claimed here; days before the current one count as finished.
    EXPECT_TRUE(service.GetRewardStates(5).first);
}

}  // namespace
}  // namespace vantorel
