/*
 * Translates between an item's upgrade level and the number of spots kept in the saved
 * preferences. CountAt gives the spots at a level, ImpliedLevel reads a level back from the save,
 * and Restore writes what a level requires. The three rules differ in their storage: two flags,
 * one number, or one number that several items raise.
 */
#include "shop/equipment/spot_rule.h"

#include <algorithm>
#include <utility>

#include "core/save/gprefs.h"

namespace vantorel {
namespace {

class Flags : public SpotRule {
public:
    Flags(std::string secondKey, std::string thirdKey) : second(std::move(secondKey)), third(std::move(thirdKey)) {}

    // Levels 0, 1 and 2 give 1, 2 and 3 spots; higher levels add none.
    int CountAt(int level) const override { return 1 + std::min(level, 2); }

    int ImpliedLevel() const override {
        // The third flag is tested first, so it implies level 2 even if the second is not set.
        if (GPrefs::GetInt(third) == 1) return 2;
        return GPrefs::GetInt(second) == 1 ? 1 : 0;
    }

    void Restore(int level) const override {
        if (level >= 1) GPrefs::SetInt(second, 1);
        if (level >= 2) GPrefs::SetInt(third, 1);
    }

private:
    std::string second;
    std::string third;
};

class Counter : public SpotRule {
public:
    explicit Counter(SpotCount count) : count(std::move(count)) {}

    int CountAt(int level) const override {
        return count.atFirst + count.perUpgrade * std::min(level, count.lastGrowingLevel);
    }

    int ImpliedLevel() const override {
        // The inverse of CountAt. With atFirst 1 and perUpgrade 1, a stored total of 3 means 2
        // extras and so level 2. A total below atFirst is clamped to level 0. `perUpgrade` must
        // not be zero.
        const int extras = GPrefs::GetInt(count.key) - (count.countsExtras ? 0 : count.atFirst);
        return std::clamp(extras / count.perUpgrade, 0, count.lastGrowingLevel);
    }

    void Restore(int level) const override {
        if (count.countsExtras) {
            GPrefs::SetInt(count.key, CountAt(level) - count.atFirst);
        } else if (level >= 1) {
            // At level 0 a stored total is left alone, whereas a counter of extras is written as
            // 0.
            GPrefs::SetInt(count.key, CountAt(level));
        }
    }

private:
    SpotCount count;
};

class SharedCounter : public SpotRule {
public:
    SharedCounter(std::string key, int countOnceUpgraded) : key(std::move(key)), countOnceUpgraded(countOnceUpgraded) {}

    int CountAt(int level) const override { return level >= 1 ? 2 : 1; }
    void OnBought() const override { AddSpot(); }

    void OnUpgraded(int newLevel) const override {
        // Later upgrades add no spot, in line with CountAt.
        if (newLevel == 1) AddSpot();
    }

    int ImpliedLevel() const override { return GPrefs::GetInt(key) >= countOnceUpgraded ? 1 : 0; }

    void Restore(int level) const override {
        // Writes just when the counter is too low, so spots added by other items are not lost.
        if (level >= 1 && ImpliedLevel() == 0) GPrefs::SetInt(key, countOnceUpgraded);
    }

private:
    // A missing key counts as 1, so the first added spot stores 2.
    void AddSpot() const { GPrefs::SetInt(key, GPrefs::GetInt(key, 1) + 1); }

    std::string key;
    int countOnceUpgraded;
};

}  // namespace

SpotRulePtr SpotFlags(std::string secondKey, std::string thirdKey) {
    return std::make_shared<Flags>(std::move(secondKey), std::move(thirdKey));
}

SpotRulePtr SpotCounter(SpotCount count) {
    return std::make_shared<Counter>(std::move(count));
}

SpotRulePtr SharedSpotCounter(std::string key, int countOnceUpgraded) {
    return std::make_shared<SharedCounter>(std::move(key), countOnceUpgraded);
}

}  // namespace vantorel
