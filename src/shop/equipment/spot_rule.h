#pragma once

#include <memory>
#include <string>

namespace vantorel {

/// How an item's upgrades add cups, bowls or cooking spots, and the keys through which the kitchen learns of them.
class SpotRule {
public:
    virtual ~SpotRule() = default;

    /// The spots that the item has at an upgrade level.
    virtual int CountAt(int level) const = 0;
    virtual void OnBought() const {}
    virtual void OnUpgraded(int newLevel) const { Restore(newLevel); }

    // Old saves have the spots without the level.
    /// The least level that the saved spots stand for.
    virtual int ImpliedLevel() const = 0;
    /// Makes the saved spots match a level.
    virtual void Restore(int level) const = 0;
};

using SpotRulePtr = std::shared_ptr<const SpotRule>;

/// One spot at first; each of the two upgrades sets a flag that opens another.
SpotRulePtr SpotFlags(std::string secondKey, std::string thirdKey);

struct SpotCount {
    std::string key;
    int atFirst = 1;
    int perUpgrade = 1;
    /// Later upgrades add nothing.
    int lastGrowingLevel = 99;
    /// The key holds the spots beyond the first ones, not all of them.
    bool countsExtras = false;
};
/// A count of the item's own.
SpotRulePtr SpotCounter(SpotCount count);

/// A count that several two-basin fryers share. Buying one adds a spot, and so does its first upgrade.
/// `countOnceUpgraded` is the count by which this fryer has had that upgrade.
SpotRulePtr SharedSpotCounter(std::string key, int countOnceUpgraded);

}  // namespace vantorel
