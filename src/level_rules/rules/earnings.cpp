/*
 * Turns served dishes, orders and combos into coins and goal tallies, with the main goal deciding
 * what pays. `Count` raises the internal values at once and returns a callback that raises the
 * shown ones, which the HUD runs when the animation lands. Combo coins skip that callback and are
 * summed apart from `totalCoins`. `Initialize` has to run before customers are served on a level
 * of coins, as `coinEarn` is 0 until then.
 */
#include "level_rules/rules/earnings.h"

#include "core/model/level_data.h"
#include "core/model/team_upgrades_data.h"
#include "engine/base/log.h"
#include "level/characters/character_view.h"
#include "level/characters/order_popup.h"
#include "level/customers/waiter.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_records.h"
#include "level_rules/hud/restaurant_ui.h"
#include "level_rules/rules/level_rules.h"

namespace vantorel {
namespace {

constexpr int kPercent = 100;

}  // namespace

void Earnings::AddEarningForServedItem(Vec2 position) {
    const LevelData& data = level.Data();
    const int rate = data.MainGoalType == MainLevelGoalType::Dishes ? WithBonus(data.EarningPerDish) : 0;
    // The tally moves only with a payment: at a rate of 0 the dish is not counted either.
    if (rate > 0) RulesOf(level).CommonUI().AnimateEarning(rate, position, Count(rate, &progress.Dishes));
}

void Earnings::AddEarningForServedOrder(const Waiter& waiter) {
    ++progress.WaitersServed;
    const WaiterModel& visit = waiter.Model();
    const CharacterView& view = waiter.View();
    for (int slot = 0; slot < view.Bubble().GetItemsCount(); ++slot) {
        // Pays here just for the dishes marked as waiting for the whole order, each from its own
        // slot in the bubble.
        if (visit.Orders().at(slot).IsWaitingWhileServeAll) {
            AddEarningForServedItem(view.Bubble().GetItemScreenPosition(slot));
        }
    }
    if (const int rate = GetEarningPerCharacter(visit.CanGiveLike()); rate > 0) {
        // On a level of coins, a customer who can give a like raises this tally too, though the
        // pay is the same without it.
        ValueHolder* likes = visit.CanGiveLike() ? &progress.Likes : nullptr;
        RulesOf(level).CommonUI().AnimateEarning(rate, view.GetGoalAnimationStartPosition(), Count(rate, likes));
    }
    if (const int tip = GetTipAmount(); tip > 0) {
        RulesOf(level).CommonUI().AnimateTipEarning(tip, view.GetTipAnimationStartPosition(), Count(tip, nullptr));
    }
}

void Earnings::AddComboCoins(int payout) {
    comboCoins += payout;
    progress.Coins.AddToAllCounters(payout);
}

std::function<void()> Earnings::Count(int coins, ValueHolder* tally) {
    totalCoins += coins;
    if (level.State() != GameplayState::BaseGameplay) {
        Log("Failed to add {} coins", coins);
        // The animation still runs, but when it lands this leaves the shown counters alone, in
        // step with the internal ones.
        return [] {};
    }
    progress.Coins.IncrementInternal(coins);
    // The tally goes up by one whatever the pay: a dish worth 5 adds 5 to the coins and 1 to the
    // dishes.
    if (tally) tally->IncrementInternal(1);
    return [this, coins, tally] {
        progress.Coins.IncrementUi(coins);
        if (tally) tally->IncrementUi(1);
    };
}

void Earnings::Initialize() {
    const LevelData& data = level.Data();
    if (data.MainGoalType != MainLevelGoalType::Coins) return;
    const int difficulty = level_records::Difficulty(level.SceneName());
    // Difficulty acts as a signed percentage: a base of 50 at -20 pays 50 - 10 = 40.
    coinEarn = data.EarningPerWaiter + difficulty * data.EarningPerWaiter / kPercent;
}

int Earnings::GetEarningPerCharacter(bool canGiveLike) const {
    const LevelData& data = level.Data();
    // The bonus is applied at payment, so `coinEarn` itself stays without it.
    if (data.MainGoalType == MainLevelGoalType::Coins) return WithBonus(coinEarn);
    if (data.MainGoalType == MainLevelGoalType::Likes && canGiveLike) return WithBonus(data.EarningPerLike);
    return 0;
}

int Earnings::GetTipAmount() const {
    if (level.Data().MainGoalType == MainLevelGoalType::Combos) return 0;
    return WithBonus(CurrentTeamStats(level.SceneName()).CoinsEarn);
}

int Earnings::WithBonus(int rate) const {
    // Doubles dishes, customers, likes and tips alike. Combo payouts do not pass through here.
    return HasFlag(level.SpecialFeature(), SpecialGameplayFeature::AdditionalMoney) ? 2 * rate : rate;
}

}  // namespace vantorel
