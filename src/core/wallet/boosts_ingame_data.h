#pragma once

#include <optional>
#include <vector>

#include "core/catalog/boost_type.h"

namespace vantorel {

/// The player's stock of boosters. It reads the save store at every question, so a restored save shows at once.
class BoostsIngameData {
public:
    int GetBoostAmount(BoostType type) const;
    /// There is one in stock, or it is unlimited.
    bool CanUse(BoostType type) const { return GetBoostAmount(type) > 0 || IsUnlimitedNow(type); }
    /// Adds or spends, never below 0, and publishes `BoostAmountChangedEvent`. Spending an unlimited one does nothing.
    void ChangeBoostsAmount(BoostType type, int amount);

    bool IsUnlimitedNow(BoostType type) const { return GetBoostUnlimitedTime(type) > 0; }
    /// Those that are unlimited now, in the order of their type.
    std::vector<BoostType> GetAllUnlimited() const;
    /// Starts an unlimited period, or lengthens the running one.
    void AddUnlimitedBoost(BoostType type, double minutes);
    /// Seconds left of the unlimited period.
    double GetBoostUnlimitedTime(BoostType type) const;
    int UnlimitedTimeToInt(BoostType type) const;

    /// Marks one booster of the stock as lent: it is taken back if the player leaves the level without using it.
    void SetTemporaryBoost(BoostType type) { boostTemp = type; }
    void MarkUsed(BoostType type);
    /// The level calls this once per attempt, as the player leaves or replays.
    void TakeBackLentBoost();

private:
    std::optional<BoostType> boostTemp;
};

}  // namespace vantorel
