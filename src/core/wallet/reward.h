#pragma once

#include <vector>

#include "core/catalog/boost_type.h"
#include "core/text/named_enum.h"
#include "engine/assets/sprite.h"

namespace vantorel {

/// What a prize gives. A feature's table says its prizes in this form; what a feature stores or sends of them stays in
/// its own form and is read into a reward where it is paid.
NAMED_ENUM(RewardKind, Coins, Gems, Stars, UnlimitedLives, Booster, UnlimitedBooster, CoinBonus);

struct Reward {
    RewardKind kind = RewardKind::Coins;
    /// Pieces; minutes for unlimited lives and an unlimited booster; a percent for the coin bonus.
    int amount = 0;
    /// Which booster, for the two kinds of booster.
    BoostType booster{};

    static Reward Coins(int amount) { return {RewardKind::Coins, amount}; }
    static Reward Gems(int amount) { return {RewardKind::Gems, amount}; }
    static Reward Stars(int amount) { return {RewardKind::Stars, amount}; }
    static Reward UnlimitedLives(int minutes) { return {RewardKind::UnlimitedLives, minutes}; }
    static Reward Booster(BoostType type, int amount) { return {RewardKind::Booster, amount, type}; }
    static Reward UnlimitedBooster(BoostType type, int minutes) {
        return {RewardKind::UnlimitedBooster, minutes, type};
    }
    /// The purchased bonus on coins, which it replaces.
    static Reward CoinBonus(int percent) { return {RewardKind::CoinBonus, percent}; }

    bool IsBooster() const { return kind == RewardKind::Booster || kind == RewardKind::UnlimitedBooster; }
    /// The coins, gems and stars of the wallet, whose counters count up as they are paid.
    bool IsCounted() const {
        return kind == RewardKind::Coins || kind == RewardKind::Gems || kind == RewardKind::Stars;
    }

    friend bool operator==(const Reward&, const Reward&) = default;
};

/// The one place where a reward is paid: coins (with the purchased bonus), gems and stars to the `Wallet`, unlimited
/// lives to `Lives`, boosters and their unlimited time to the `BoostsIngameData` stock, the coin bonus to the wallet.
/// Each publishes its change as those owners do.
void Credit(const Reward& reward);
void Credit(const std::vector<Reward>& rewards);

/// The picture of a reward in a list of prizes: an unlimited booster has its booster's, and the coin bonus an arrow.
Sprite RewardIcon(const Reward& reward);

}  // namespace vantorel
