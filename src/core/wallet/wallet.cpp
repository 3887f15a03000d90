/*
 * Reads and writes the coins, gems and stars in the shared player stats and publishes a signal
 * after each write. The coin bonus is kept apart, in the device's stored settings, and is applied
 * only by AddCoins.
 */
#include "core/wallet/wallet.h"

#include <algorithm>
#include <cmath>

#include "core/model/app_model.h"
#include "engine/runtime/global.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

constexpr auto kExtraCoinsBonusSetting = "extra_coins_bonus";

PlayerStats& Stats() {
    return Global<AppModel>().Stats;
}

}  // namespace

int Wallet::TotalCoin() const {
    return Stats().Coins.Value();
}

int Wallet::TotalGems() const {
    return Stats().Gems.Value();
}

int Wallet::TotalStar() const {
    return Stats().Stars.Value();
}

void Wallet::SetTotalCoin(int coins) {
    Stats().Coins.Set(coins);
    coinUpdateEvent.Publish();
}

void Wallet::SetTotalGems(int gems) {
    Stats().Gems.Set(gems);
    gemUpdateEvent.Publish();
}

void Wallet::SetTotalStar(int stars) {
    Stats().Stars.Set(stars);
    starUpdateEvent.Publish();
}

// SetTotalCoin takes an exact amount, whereas this adds the bonus and drops the fraction: 7 coins
// at 50 percent add 10.
void Wallet::AddCoins(int coins) {
    const float amount = static_cast<float>(coins);
    const double gain = std::trunc(amount + amount * ExtraCoinsBonus() / 100);
    SetTotalCoin(static_cast<int>(std::clamp<double>(TotalCoin() + gain, 0, PlayerStatHolder::kMost)));
}

float Wallet::ExtraCoinsBonus() const {
    const float percent = Global<platform::StoredSettings>().GetFloat(kExtraCoinsBonusSetting);
    // A damaged value must not empty the wallet.
    return std::isfinite(percent) && percent > 0 ? percent : 0;
}

// Stored as given; ExtraCoinsBonus turns a negative or non-finite value into 0 when it is read.
void Wallet::SetExtraCoinsBonus(float percent) {
    Global<platform::StoredSettings>().SetFloat(kExtraCoinsBonusSetting, percent);
}

}  // namespace vantorel
