#pragma once

#include <array>
#include <set>

#include "core/catalog/boost_type.h"
#include "level/engine/boost_features.h"

namespace vantorel {

namespace BoostTypeHelper {
/// Used by buttons during a level.
inline constexpr std::array inLevelBoosts{BoostType::ServeAll, BoostType::RefillTime};
/// Chosen on the level cover; each switches on a feature for the whole level.
inline constexpr std::array taskDetailsBoosts{BoostType::BurnProofer, BoostType::InstantCook, BoostType::PriceDoubler,
                                              BoostType::EasyCombo};
}  // namespace BoostTypeHelper

/// The one road by which a booster is used. Both operations need a running level.
namespace Boosts {
/// Spends one, unless `freeApply`, and applies it even if there was none to spend.
void ApplyBoost(BoostType type, bool freeApply = false);
/// Switches on, for free, the feature of each booster that is unlimited now.
void ApplyUnlimitedBoosts();
}  // namespace Boosts

/// `Global<DelayedBoostApplier>()` carries the boosters chosen before a level to its start.
class DelayedBoostApplier {
public:
    void StoreBoost(BoostType type) { storedTypes.insert(type); }
    void RemoveBoost(BoostType type) { storedTypes.erase(type); }
    void ClearBoosts() { storedTypes.clear(); }
    bool IsStored(BoostType type) const { return storedTypes.contains(type); }
    /// Spends and applies each, and forgets them.
    void ApplyBoosts();

private:
    std::set<BoostType> storedTypes;
};

}  // namespace vantorel
