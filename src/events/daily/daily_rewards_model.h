#pragma once

#include <string>
#include <vector>

#include "core/text/named_enum.h"
#include "core/ui/theme.h"
#include "engine/assets/sprite.h"

namespace vantorel {

/// What a day of the calendar can give. Boosters come one at a time, whatever their count.
NAMED_ENUM(PrizeType, Coins, InstantCookBoost, Gems, ServeAll, Hearts, Stars, WaiterTimerBoost);

struct NewDailyBonusPrize {
    PrizeType prizeType = PrizeType::Coins;
    int prizeCount = 0;
};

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
    std::vector<NewDailyBonusPrize> bonusPrizes;
    int bonusNumber = 0;
};

/// The 28 days, in order, numbered from 1.
std::vector<RewardData> DailyRewards();

/// The older bonus's prizes, which other screens use to choose the pictures of flying coins and gems.
namespace DailyBonus {
NAMED_ENUM(PrizeType, Coins, InstantCookBoost, Gems, ServeAll, Heart, Star);
}  // namespace DailyBonus

}  // namespace vantorel
