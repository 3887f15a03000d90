/*
 * Turns saved shop keys into the number of open spots, with one rule class for each way of saving
 * them: ordered flags, independent flags, one item's counter, and a counter that several fryers
 * share. Rules hold only their settings and read GPrefs at each call, so a purchase shows at the
 * next Count. ImpliedLevel goes from the saved keys to an upgrade level, and Restore goes the
 * other way.
 */
#include "core/model/spot_rule.h"

#include <algorithm>
#include <utility>

#include "core/save/gprefs.h"

namespace vantorel {
namespace {

constexpr int kMoreThanAnyStationHas = 99;

bool IsSet(const std::string& key) {
    return GPrefs::GetInt(key) == 1;
}

// Bounds a saved count on both sides: a damaged 5000 gives 99 and a -3 gives `atLeast`, which must
// not exceed 99 itself.
int StoredCount(const std::string& key, int atLeast) {
    return std::clamp(GPrefs::GetInt(key), atLeast, kMoreThanAnyStationHas);
}

class Flags : public SpotRule {
public:
    // The base takes the list's name out of the parameter before the member takes the rest, so the
    // name has to be read through Spots(), not from flags.spots.
    explicit Flags(FlagSpots flags) : SpotRule(std::move(flags.spots)), flags(std::move(flags)) {}

    int Count() const override { return flags.atFirst + HighestSet(); }
    int CountAt(int step) const override { return flags.atFirst + std::clamp(step, 0, Flagged()); }
    int ImpliedLevel() const override { return HighestSet(); }

    // Sets the first `level` flags and clears none. Upgrades arrive here too, through the base's
    // OnUpgraded.
    void Restore(int level) const override {
        for (int flag = 0; flag < std::min(level, Flagged()); ++flag) GPrefs::SetInt(flags.keys[flag], 1);
    }

protected:
    int Flagged() const { return static_cast<int>(flags.keys.size()); }
    /// 1 for the first flag, 0 for none.
    int HighestSet() const {
        // Searches from the last flag down: with one spot at first and only the third flag set,
        // Count gives 1 + 3 = 4.
        for (int flag = Flagged(); flag > 0; --flag) {
            if (IsSet(flags.keys[flag - 1])) return flag;
        }
        return 0;
    }

    FlagSpots flags;
};

class EachFlag : public Flags {
public:
    using Flags::Flags;

    int Count() const override { return static_cast<int>(std::ranges::count_if(flags.keys, IsSet)) + flags.atFirst; }
    // With one spot at first and flags 1 and 3 set, Count is 3 but the open indexes are 0, 1 and
    // 3; the base's comparison with Count would open index 2 instead of 3.
    bool Opens(int index) const override {
        const int flag = index - flags.atFirst;
        return flag < 0 || (flag < Flagged() && IsSet(flags.keys[flag]));
    }
};

class Counter : public SpotRule {
public:
    explicit Counter(SpotCount count) : SpotRule(count.spots), count(std::move(count)) {}

    int Count() const override {
        if (count.countsExtras) return count.atFirst + StoredCount(count.key, 0);
        if (count.onlyItsOwnCounts) {
            const int stored = GPrefs::GetInt(count.key);
            return IsALevelsCount(stored) ? stored : count.atFirst;
        }
        return StoredCount(count.key, count.atFirst);
    }

    int CountAt(int level) const override {
        return count.atFirst + count.perUpgrade * std::min(level, count.lastGrowingLevel);
    }

    int ImpliedLevel() const override {
        const int extras = GPrefs::GetInt(count.key) - (count.countsExtras ? 0 : count.atFirst);
        // Part of an upgrade rounds down: with 1 spot at first and 2 per upgrade, a saved 4 means
        // 3 extras and level 1. perUpgrade must not be 0.
        return std::clamp(extras / count.perUpgrade, 0, count.lastGrowingLevel);
    }

    // Replaces the saved number, so it can go down as well as up. A key of extras is written at
    // level 0 too, while a key of the whole count is left alone below level 1.
    void Restore(int level) const override {
        if (count.countsExtras) {
            GPrefs::SetInt(count.key, CountAt(level) - count.atFirst);
        } else if (level >= 1) {
            GPrefs::SetInt(count.key, CountAt(level));
        }
    }

private:
    // With 1 spot at first, 2 per upgrade and growth up to level 2, only 1, 3 and 5 pass: 4 falls
    // between levels and 7 lies past the last.
    bool IsALevelsCount(int stored) const {
        const int extras = stored - count.atFirst;
        return extras >= 0 && extras % count.perUpgrade == 0 && extras / count.perUpgrade <= count.lastGrowingLevel;
    }

    SpotCount count;
};

/// One fryer's share of a `SharedSpots` count.
class SharedShare : public SpotRule {
public:
    SharedShare(const SharedSpots& all, std::string key, int countOnceUpgraded)
        : SpotRule(all.Spots()), all(all), key(std::move(key)), countOnceUpgraded(countOnceUpgraded) {}

    int Count() const override { return all.Count(); }
    bool CountsWholeList() const override { return false; }
    int CountAt(int level) const override { return level >= 1 ? 2 : 1; }
    void OnBought() const override { AddSpot(); }

    // Does not call Restore as the base does: the count belongs to all the fryers, so the first
    // upgrade adds one to it and later ones add nothing.
    void OnUpgraded(int newLevel) const override {
        if (newLevel == 1) AddSpot();
    }

    int ImpliedLevel() const override { return GPrefs::GetInt(key) >= countOnceUpgraded ? 1 : 0; }

    void Restore(int level) const override {
        // Only raises the shared count, since lowering it would take spots from the other fryers.
        if (level >= 1 && ImpliedLevel() == 0) GPrefs::SetInt(key, countOnceUpgraded);
    }

private:
    // A key not yet saved counts as 1, the same floor as in SharedSpots::Count, so the first
    // addition stores 2.
    void AddSpot() const { GPrefs::SetInt(key, GPrefs::GetInt(key, 1) + 1); }

    SharedSpots all;
    std::string key;
    int countOnceUpgraded;
};

}  // namespace

int SharedSpots::Count() const {
    return StoredCount(key, 1);
}

SpotRulePtr SharedSpots::OfItem(int index) const {
    // With a perItem of 2 the first three fryers get the thresholds 2, 4 and 6, so a saved 4
    // implies the upgrade of the first two. Each share holds its own copy of this rule and can
    // outlive it.
    return std::make_shared<SharedShare>(*this, key, perItem * (index + 1));
}

SpotRulePtr SpotFlags(FlagSpots flags) {
    return std::make_shared<Flags>(std::move(flags));
}

SpotRulePtr SpotEachFlag(FlagSpots flags) {
    return std::make_shared<EachFlag>(std::move(flags));
}

SpotRulePtr SpotCounter(SpotCount count) {
    return std::make_shared<Counter>(std::move(count));
}

std::shared_ptr<const SharedSpots> SharedSpotCounter(std::string spots, std::string key, int perItem) {
    return std::make_shared<SharedSpots>(std::move(spots), std::move(key), perItem);
}

}  // namespace vantorel
