/*
 * Builds the 28 days of the calendar in order, with each day's prizes worked out from its week and
 * its place in the week.
 */
#include "events/daily/daily_rewards_model.h"

#include "events/daily/daily_reward_service.h"

namespace vantorel {
namespace {

/// A week of the calendar, which grows from week to week; its last day is a big one.
std::vector<Reward> PrizesOf(int day) {
    // Counts weeks from 0, so day 15 gives week 2 and place 0, which is 50 + 25 * 2 = 100 coins.
    const int week = (day - 1) / 7;
    switch ((day - 1) % 7) {
        case 0:
            return {Reward::Coins(50 + 25 * week)};
        case 1:
            return {Reward::Booster(BoostType::ServeAll, 1)};
        case 2:
            return {Reward::Gems(2 + week)};
        case 3:
            return {Reward::Booster(BoostType::InstantCook, 1)};
        case 4:
            return {Reward::UnlimitedLives(30 + 15 * week)};
        case 5:
            return {Reward::Booster(BoostType::RefillTime, 1), Reward::Stars(1)};
        default:
            // Reached on days 7, 14, 21 and 28; the last has week 3 and gives 300 coins and 11
            // gems.
            return {Reward::Coins(150 + 50 * week), Reward::Gems(5 + 2 * week)};
    }
}

}  // namespace

std::vector<RewardData> DailyRewards() {
    std::vector<RewardData> days;
    for (int day = 1; day <= DailyRewardService::kDays; ++day) {
        // Must pick the same days as the `default` case above, so that the gold ribbon marks the
        // big prizes.
        const bool big = day % 7 == 0;
        days.push_back({.DayId = day,
                        .activeRewardPng = "ui/card",
                        .inactiveRewardPng = "ui/inset",
                        .activeRibbon = big ? ui::Tint::Gold : ui::Tint::Blue,
                        .inactiveRibbon = ui::Tint::Grey,
                        .RewardName = "daily_day",
                        .bonusPrizes = PrizesOf(day),
                        .bonusNumber = day});
    }
    return days;
}

}  // namespace vantorel
