/*
 * Pays rewards by passing each to the object that owns its kind of value, and picks their icons.
 * Nothing is stored here, so limits, bonuses and signals are those of the owners.
 */
#include "core/wallet/reward.h"

#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/boosts_resources.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "engine/runtime/global.h"

namespace vantorel {

void Credit(const Reward& reward) {
    Wallet& wallet = Global<Wallet>();
    switch (reward.kind) {
        case RewardKind::Coins:
            return wallet.AddCoins(reward.amount);
        case RewardKind::Gems:
            return wallet.AddGems(reward.amount);
        case RewardKind::Stars:
            return wallet.AddStars(reward.amount);
        case RewardKind::UnlimitedLives:
            return Global<Lives>().AddFreeUnlimitedLives(reward.amount);
        case RewardKind::Booster:
            return Global<BoostsIngameData>().ChangeBoostsAmount(reward.booster, reward.amount);
        case RewardKind::UnlimitedBooster:
            return Global<BoostsIngameData>().AddUnlimitedBoost(reward.booster, reward.amount);
        case RewardKind::CoinBonus:
            return wallet.SetExtraCoinsBonus(static_cast<float>(reward.amount));
    }
}

// Paid in list order, which matters for a coin bonus: a bonus of 50 followed by 100 coins adds
// 150, while coins listed before it are paid at the old percentage. Entries of the same kind are
// each paid, and an empty list pays nothing.
void Credit(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) Credit(reward);
}

Sprite RewardIcon(const Reward& reward) {
    switch (reward.kind) {
        case RewardKind::Coins:
            return "ui/coin";
        case RewardKind::Gems:
            return "ui/gem";
        case RewardKind::Stars:
            return "ui/star";
        case RewardKind::UnlimitedLives:
            return "ui/heart_infinite";
        case RewardKind::Booster:
        case RewardKind::UnlimitedBooster:
            return BoostsResources::GetSprite(reward.booster);
        case RewardKind::CoinBonus:
            return "ui/upgrade";
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    throw std::out_of_range("RewardKind");
}

}  // namespace vantorel
