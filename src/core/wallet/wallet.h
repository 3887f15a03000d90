#pragma once

#include "core/prelude.h"
#include "core/save/counters.h"
#include "engine/base/signal.h"
#include "engine/runtime/global.h"

namespace vantorel {

/// The player's coins, gems and stars: the amounts of AppModel::Stats, with the signals that the screens follow and
/// the purchased bonus on coins.
class Wallet {
public:
    int TotalCoin() const;
    int TotalGems() const;
    int TotalStar() const;
    // A setter stores at least 0 and then publishes the matching signal.
    void SetTotalCoin(int coins);
    void SetTotalGems(int gems);
    void SetTotalStar(int stars);
    /// Adds the coins and the purchased bonus on them.
    void AddCoins(int coins);
    // A negative amount is spent.
    void AddGems(int gems) { SetTotalGems(AddSaturated(TotalGems(), gems)); }
    void AddStars(int stars) { SetTotalStar(AddSaturated(TotalStar(), stars)); }
    /// In percent. It belongs to the device, not to the save.
    float ExtraCoinsBonus() const;
    void SetExtraCoinsBonus(float percent);

    Signal<> coinUpdateEvent;
    Signal<> gemUpdateEvent;
    Signal<> starUpdateEvent;
};

}  // namespace vantorel
