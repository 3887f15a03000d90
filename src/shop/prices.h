#pragma once

// Paying in the shop. A gem stands for a hundred coins, and makes up for those that the player lacks.

namespace vantorel {

struct ComplexCost {
    /// The team's and the skins' way: when coins are short, whole hundreds of them and the rest in gems.
    static ComplexCost Get(int cost, int currentCoins);
    /// The equipment's way: when coins are short, all of them and the shortfall in gems.
    static ComplexCost WithTopUp(int cost, int currentCoins);

    bool operator==(const ComplexCost&) const = default;

    int Coins = 0;
    int Gems = 0;
};

// When the wallet cannot pay, these take nothing, open the in-app panel on its gems and answer false.

bool TryPay(ComplexCost cost);
/// Changes `gems` into coins and then pays `price`, so the player keeps the change.
bool TryPayWithTopUp(int price, int gems);

}  // namespace vantorel
