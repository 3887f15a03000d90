// How the spot rules read the purchase keys, and that what an upgrade writes reads back as the count it promised.

#include "core/model/spot_rule.h"
#include "core/save/gprefs.h"
#include "core/save/json_node.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using Saved = std::vector<std::pair<std::string, int>>;

// The highest flag set decides: "Pan3" alone opens three spots, even without "Pan2".
SpotRulePtr Pans() {
    return SpotFlags({"Pans", {"Pan2", "Pan3"}});
}
// Unlike the pans, a flag opens just its own spot: "Glass3" alone opens the first and third, a
// count of 2 with a gap.
SpotRulePtr Juicers() {
    return SpotEachFlag({"Juicers", {"Glass2", "Glass3"}});
}
// A stored count that this rule would not write itself is ignored: 2 opens two spots, but 3 falls
// back to one.
SpotRulePtr FryingSpots() {
    return SpotCounter({.spots = "Basins", .key = "FryerSpot", .lastGrowingLevel = 1, .onlyItsOwnCounts = true});
}
// Two spots are free, so a stored 1 still opens two.
SpotRulePtr Grill() {
    return SpotCounter({.spots = "Grill", .key = "OvenSpot", .atFirst = 2, .perUpgrade = 2, .lastGrowingLevel = 2});
}
// The stored number is added to the first spot: 2 opens three.
SpotRulePtr Bowls() {
    return SpotCounter({.spots = "Bowls", .key = "SoupSpot", .countsExtras = true});
}

class SpotRules : public ModelTest {
protected:
    static void Store(const Saved& saved) {
        // Replaces the whole save, so no key from an earlier case can open a spot in the next.
        GPrefs::SetDataJson(ParseJsonText("{}"), false);
        for (const auto& [key, value] : saved) GPrefs::SetInt(key, value);
    }
};

TEST_F(SpotRules, CountWhatTheSavedKeysOpen) {
    struct Case {
        const char* what;
        SpotRulePtr rule;
        Saved saved;
        // The expected answer for each spot by index. The number of true entries is also the
        // expected Count, so every open spot has to be listed; a false at the end checks that
        // nothing opens beyond them.
        std::vector<bool> opens;
    };
    const Case cases[]{
        {"the third flag alone gives three", Pans(), {{"Pan3", 1}}, {true, true, true}},
        {"only 1 sets a flag", Pans(), {{"Pan2", 2}}, {true, false, false}},
        {"each flag opens its own spot", Juicers(), {{"Glass3", 1}}, {true, false, true}},
        {"a count of the rule's own", FryingSpots(), {{"FryerSpot", 2}}, {true, true}},
        {"any other count gives the first", FryingSpots(), {{"FryerSpot", 3}}, {true, false}},
        {"nothing stored gives the first", FryingSpots(), {}, {true, false}},
        {"a count is at least the free ones", Grill(), {{"OvenSpot", 1}}, {true, true, false}},
        {"extras come on top of the first", Bowls(), {{"SoupSpot", 2}}, {true, true, true, false}},
        {"a shared count is at least 1",
         SharedSpotCounter("Basins", "DonutSpot", 2),
         {{"DonutSpot", -4}},
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.saved);
        EXPECT_EQ(c.rule->Count(), std::ranges::count(c.opens, true));
        for (int spot = 0; spot < std::ssize(c.opens); ++spot) EXPECT_EQ(c.rule->Opens(spot), c.opens[spot]) << spot;
    }
}

TEST_F(SpotRules, ReadBackWhatEachUpgradeWritesAsTheCountItPromised) {
    for (const SpotRulePtr& rule : {Pans(), Juicers(), FryingSpots(), Grill(), Bowls()}) {
        SCOPED_TRACE(rule->Spots());
        // Cleared once for each rule and not for each level, so the second upgrade builds on what
        // the first one wrote. Level 0 checks the empty save against the promise.
        Store({});
        for (int level = 0; level <= 2; ++level) {
            if (level > 0) rule->OnUpgraded(level);
            EXPECT_EQ(rule->Count(), rule->CountAt(level)) << level;
        }
    }
}

}  // namespace
}  // namespace vantorel
