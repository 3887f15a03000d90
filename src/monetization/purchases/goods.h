#pragma once

#include <vector>

#include "core/catalog/boost_type.h"
#include "core/ui/elements.h"
#include "core/wallet/reward.h"

namespace vantorel {

struct BoosterToAdd {
    BoostType boosterType{};
    int quantity = 0;
};

/// What a product holds.
struct Goods {
    int gems = 0;
    int coins = 0;
    int unlimitedLivesHours = 0;
    std::vector<BoosterToAdd> boosters;

    /// What it credits, in the order of the fields.
    std::vector<Reward> Rewards() const;
    /// Credits everything at once.
    void Grant() const;
    /// Only for show: the goods rise from `source` and leave the screen.
    void Celebrate(Object& source) const;
    /// A picture with its amount for each kind, `cell` wide and high, as children of a row or a grid.
    void AddIcons(Object& layout, float cell) const;
};

}  // namespace vantorel
