#pragma once

#include <string>
#include <vector>

#include "core/ui/theme.h"
#include "core/wallet/reward.h"
#include "engine/assets/sprite.h"

namespace vantorel {

/// One day of the calendar.
struct RewardData {
    int DayId = 0;
    Sprite activeRewardPng;
    Sprite inactiveRewardPng;
    /// The ribbon's colour for a day reached and one still to come.
    ui::Tint activeRibbon = ui::Tint::Blue;
    ui::Tint inactiveRibbon = ui::Tint::Grey;
    /// A text key for the day's ribbon.
    std::string RewardName;
    /// Coins, gems, stars, unlimited lives, and the Instant cook, Serve all and Refill time boosters, one at a time.
    std::vector<Reward> bonusPrizes;
    int bonusNumber = 0;
};

/// The 28 days, in order, numbered from 1.
std::vector<RewardData> DailyRewards();

}  // namespace vantorel
