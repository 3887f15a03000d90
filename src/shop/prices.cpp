/*
 * Splits prices into coins and gems and takes them from the wallet, checking both balances before
 * changing either.
 */
#include "shop/prices.h"

#include "core/events/in_app_events.h"
#include "core/tuning.h"
#include "core/wallet/wallet.h"

namespace vantorel {
namespace {

constexpr int kCoinsPerGem = Tuning::GemsToCoinsConversionRateInt;

// Rounds the gems up, so a shortfall of 120 coins costs 2 gems.
ComplexCost RestInGems(int cost, int coins) {
    return {coins, (cost - coins + kCoinsPerGem - 1) / kCoinsPerGem};
}

bool CanPayOrOfferGems(ComplexCost cost) {
    const Wallet& wallet = Global<Wallet>();
    if (wallet.TotalCoin() >= cost.Coins && wallet.TotalGems() >= cost.Gems) return true;
    GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({.tabToShow = InAppPanelTab::Gems});
    return false;
}

}  // namespace

// A price of 250 against 130 coins gives 100 coins and 2 gems here, but 130 coins and 2 gems from
// WithTopUp.
ComplexCost ComplexCost::Get(int cost, int currentCoins) {
    return currentCoins >= cost ? ComplexCost{cost, 0} : RestInGems(cost, currentCoins / kCoinsPerGem * kCoinsPerGem);
}

ComplexCost ComplexCost::WithTopUp(int cost, int currentCoins) {
    return currentCoins >= cost ? ComplexCost{cost, 0} : RestInGems(cost, currentCoins);
}

bool TryPay(ComplexCost cost) {
    if (!CanPayOrOfferGems(cost)) return false;
    Wallet& wallet = Global<Wallet>();
    wallet.SetTotalCoin(wallet.TotalCoin() - cost.Coins);
    wallet.AddGems(-cost.Gems);
    return true;
}

bool TryPayWithTopUp(int price, int gems) {
    // With a price of 250, 10 coins and 3 gems, the coins needed come to -50, so the gems suffice;
    // the wallet ends with 60 coins.
    if (!CanPayOrOfferGems({price - gems * kCoinsPerGem, gems})) return false;
    // Gems buy exactly their coins: the extra-coins bonus is for coins earned, not for coins bought.
    Wallet& wallet = Global<Wallet>();
    wallet.SetTotalCoin(wallet.TotalCoin() + gems * kCoinsPerGem - price);
    wallet.AddGems(-gems);
    return true;
}

}  // namespace vantorel
