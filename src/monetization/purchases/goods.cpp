/*
 * Turns one bundle of gems, coins, unlimited lives and boosters into three things: rewards to
 * credit, prizes flying from a source object, and icons with amounts for a layout. All three go
 * through the kinds in the same order and leave out gems, coins and lives that are not positive.
 */
#include "monetization/purchases/goods.h"

#include <algorithm>

#include "core/motion/prize_flight.h"
#include "core/wallet/boosts_resources.h"

namespace vantorel {
namespace {

// Sprites per flight, whatever the amount: 500 gems still send ten.
constexpr int kMostFlying = 10;
constexpr int kFlyingHearts = 5;

void AddIcon(Object& layout, Sprite icon, std::string amount, float cell) {
    Object& item = ui::Box(layout, "Item", {.size = {cell, cell}});
    ui::Icon(item, icon, {.anchor = anchor::kTop, .size = Vec2{cell * 0.74f}});
    // The text shrinks with the cell but not below 30: a cell of 150 gives 45, one of 80 gives 30
    // instead of 24.
    const TextStyle style = ui::Sized(ui::kSmallCaption, std::max(30.f, cell * 0.3f));
    ui::Value(item, "Amount", style, {.anchor = anchor::kBottom, .at = {0, -6}, .size = {cell + 8, 0}})
        .SetText(std::move(amount));
}

}  // namespace

std::vector<Reward> Goods::Rewards() const {
    std::vector<Reward> rewards;
    if (gems > 0) rewards.push_back(Reward::Gems(gems));
    if (coins > 0) rewards.push_back(Reward::Coins(coins));
    // Held in hours here but credited in minutes, so 2 becomes 120.
    if (unlimitedLivesHours > 0) rewards.push_back(Reward::UnlimitedLives(unlimitedLivesHours * 60));
    for (const auto& [type, quantity] : boosters) rewards.push_back(Reward::Booster(type, quantity));
    return rewards;
}

void Goods::Grant() const {
    Credit(Rewards());
}

void Goods::Celebrate(Object& source) const {
    const auto fly = [&source](Sprite sprite, int count) {
        FlyPrizes(PrizeFlight::OnScreen(sprite, count, source, {-10, 2}, 20));
    };
    if (gems > 0) fly("ui/gem", kMostFlying);
    if (coins > 0) fly("ui/coin", kMostFlying);
    if (unlimitedLivesHours > 0) fly("ui/heart", kFlyingHearts);
    // Boosters send one sprite for each item, unlike the fixed numbers above.
    for (const auto& [type, quantity] : boosters) fly(BoostsResources::GetSprite(type), quantity);
}

void Goods::AddIcons(Object& layout, float cell) const {
    if (gems > 0) AddIcon(layout, "ui/gem", std::to_string(gems), cell);
    if (coins > 0) AddIcon(layout, "ui/coin", std::to_string(coins), cell);
    if (unlimitedLivesHours > 0) AddIcon(layout, "ui/heart_infinite", fmt::format("{}h", unlimitedLivesHours), cell);
    for (const auto& [type, quantity] : boosters) {
        AddIcon(layout, BoostsResources::GetSprite(type), std::to_string(quantity), cell);
    }
}

}  // namespace vantorel
