#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "level_rules/goals/level_progress.h"

namespace vantorel {

class IMainRestaurant;
class Waiter;

/// What a level pays for dishes, customers, likes, tips and combos. The main goal decides which of them pay.
class Earnings {
public:
    explicit Earnings(IMainRestaurant& level) : level(level) {}

    /// `position` is the dish's slot in the order bubble.
    void AddEarningForServedItem(Vec2 position);
    void AddEarningForServedOrder(const Waiter& waiter);
    void AddComboCoins(int payout);
    /// Reads the restaurant's difficulty, which lowers the pay of each customer on a level of coins.
    void Initialize();

    LevelProgress progress;
    /// Coins from all but combos. Unlike the counters, it still grows after play has ended.
    int totalCoins = 0;
    int comboCoins = 0;
    /// What a served customer pays on a level of coins, before boosters.
    int coinEarn = 0;

private:
    /// Counts coins, and one more in `tally` if there is one, at once. Returns what shows them in the HUD.
    std::function<void()> Count(int coins, ValueHolder* tally);
    int GetEarningPerCharacter(bool canGiveLike) const;
    int GetTipAmount() const;
    int WithBonus(int rate) const;

    IMainRestaurant& level;
};

}  // namespace vantorel
