#pragma once

#include "level_rules/screens/level_screen.h"

namespace vantorel {

/// The level-complete screen: the star and the coins are counted up, the combo coins are paid on top, and some
/// levels offer videos that raise the reward.
class GoalAchiveUI : public LevelScreen {
public:
    GoalAchiveUI(IMainRestaurant& level, int coinEarned, int comboCoins)
        : LevelScreen(level), coinEarned(coinEarned), comboCoins(comboCoins) {}

private:
    void Wire() override;
    void AddCards(Object& body, bool withAdPanel);
    Routine AwardStar();
    Routine CountReward();
    Routine AddBonus(int coinsWithBonus, Vec2 from);
    void ShowComboCoins();
    void FlyPrize(Vec2 from);
    void Continue();
    Task<> LeaveByInterstitial();

    int coinEarned;
    int comboCoins;
    Ref<Object> starImg;
    Ref<Object> coinImg;
    Ref<CountUpText> rewardCoins;
    Ref<CountUpText> txtGameCoin;
    bool leaving = false;
};

}  // namespace vantorel
