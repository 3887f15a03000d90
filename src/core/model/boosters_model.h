#pragma once

#include <map>
#include <string_view>

#include "core/catalog/boost_type.h"

namespace vantorel {

/// From which level each booster can be used. `Global<BoostersModel>()` holds the remote configuration's
/// "boostsSettings".
class BoostersModel {
public:
    /// Of several rows for one booster the first counts. An unknown booster, or a text that is not JSON, throws.
    static BoostersModel Read(std::string_view json);

    /// Throws for a booster without a row.
    int GetUnlockLevel(BoostType boostType) const;
    /// Whether the level that is about to be played has reached it.
    bool IsUnlocked(BoostType boostType) const;

private:
    std::map<BoostType, int> unlockLevels;
};

}  // namespace vantorel
