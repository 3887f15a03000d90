#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantorel {

/// How purchases open a kitchen's cups, bowls, plates or cooking spots, read from the keys that the shop writes. The
/// kitchen builds `Count()` spots and the shop page promises `CountAt()`, through the one rule object that the
/// kitchen's equipment names, so the two cannot disagree.
class SpotRule {
public:
    /// `spots` is the object name of the spot list that the kitchen builds by the rule, or of each of its lists.
    explicit SpotRule(std::string spots) : spots(std::move(spots)) {}
    virtual ~SpotRule() = default;

    const std::string& Spots() const { return spots; }
    /// The spots that the saved purchases open. A saved count may be any number.
    virtual int Count() const = 0;
    /// Whether the spot numbered `index` from 0 is open.
    virtual bool Opens(int index) const { return index < Count(); }
    /// False for a rule that counts only one item's share of the list's spots.
    virtual bool CountsWholeList() const { return true; }

    /// The spots after `step` upgrades of the item that sells them, or `step` purchases in the group that does.
    virtual int CountAt(int step) const = 0;
    virtual void OnBought() const {}
    virtual void OnUpgraded(int newLevel) const { Restore(newLevel); }

    // Old saves have the spots without the level.
    /// The least level that the saved spots stand for.
    virtual int ImpliedLevel() const = 0;
    /// Makes the saved spots match a level.
    virtual void Restore(int level) const = 0;

private:
    std::string spots;
};

using SpotRulePtr = std::shared_ptr<const SpotRule>;

struct FlagSpots {
    /// The object name of the spot list.
    std::string spots;
    /// The flags of the spots after the first ones, in order; each holds 1 once set.
    std::vector<std::string> keys;
    int atFirst = 1;
};
/// `atFirst` spots, and one more for each flag: the highest flag that is set decides, whatever the lower ones hold
/// (the third alone gives three). Upgrades set the flags in turn.
SpotRulePtr SpotFlags(FlagSpots flags);

/// `atFirst` spots, and one more for each flag that is set, each flag opening its own spot: the second may be shut
/// while the third is open.
SpotRulePtr SpotEachFlag(FlagSpots flags);

struct SpotCount {
    /// The object name of the spot list.
    std::string spots;
    std::string key;
    int atFirst = 1;
    int perUpgrade = 1;
    /// Later upgrades add nothing.
    int lastGrowingLevel = 99;
    /// The key holds the spots beyond the first ones, not all of them.
    bool countsExtras = false;
    /// A count that no upgrade level gives opens only the first spots; otherwise it opens at least those.
    bool onlyItsOwnCounts = false;
};
/// A count of the item's own.
SpotRulePtr SpotCounter(SpotCount count);

/// A count that several two-basin fryers share, which is at least 1. Buying a fryer adds a spot, and so does its first
/// upgrade. The kitchen counts with this rule, and each fryer on the shop page with its `OfItem`.
class SharedSpots : public SpotRule {
public:
    SharedSpots(std::string spots, std::string key, int perItem)
        : SpotRule(std::move(spots)), key(std::move(key)), perItem(perItem) {}

    int Count() const override;
    /// After `step` purchases or upgrades that add a spot, over all the fryers.
    int CountAt(int step) const override { return 1 + step; }
    int ImpliedLevel() const override { return 0; }
    void Restore(int) const override {}

    /// The rule of the `index`th fryer, from 0.
    SpotRulePtr OfItem(int index) const;

private:
    std::string key;
    int perItem;
};
std::shared_ptr<const SharedSpots> SharedSpotCounter(std::string spots, std::string key, int perItem);

}  // namespace vantorel
