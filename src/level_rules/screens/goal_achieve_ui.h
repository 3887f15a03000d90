#pragma once

#include "level_rules/screens/count_up_text.h"
#include "level_rules/screens/level_screen.h"

namespace vantorel {

class RewardCards;

/// The level-complete screen: the star and the coins are counted up, the combo coins are paid on top, and some
/// levels offer videos that raise the reward.
class GoalAchieveUI : public LevelScreen {
public:
    GoalAchieveUI(IMainRestaurant& level, int coinEarned, int comboCoins, int seasonCoins = 0)
        : LevelScreen(level), coinEarned(coinEarned), comboCoins(comboCoins), seasonCoins(seasonCoins) {}

private:
    void Wire() override;
    Routine AwardStar();
    Routine CountReward();
    Routine AddBonus(int coinsWithBonus, Vec2 from);
    void FlyPrize(Vec2 from);
    void Continue();
    Task<> LeaveByInterstitial();

    int coinEarned;
    int comboCoins;
    int seasonCoins;
    Ref<RewardCards> cards;
    Ref<CountUpText> txtGameCoin;
    bool leaving = false;
};

}  // namespace vantorel
