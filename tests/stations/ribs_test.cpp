// What sets the smokehouse apart: one oven whose cook time and spot keys serve every spot, and waffle makers whose
// lids show whether they are baking, however a waffle leaves.

#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "level/engine/level_events.h"
#include "stations/common/cooking_item.h"
#include "stations/ribs/ribs_item.h"
#include "support/kitchen_test.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using enum CookedState;

using RibsSpots = ModelTest;

TEST_F(RibsSpots, TheOvensThirdSpotFlagAloneGivesThreeAndNoOtherOvenKeyOpensASpot) {
    const Station oven = StationOf(RibsItem::Ribs_Oven_Spot2);
    EXPECT_EQ(oven.Key("Spot3"), "Ribs_Ribs_Oven_Spot2Spot3");
    GPrefs::SetInt(StationOf(RibsItem::Ribs_Oven_Spot1).Key(), 1);
    GPrefs::SetInt(StationOf(RibsItem::Ribs_Oven_Spot3).Key(), 1);
    EXPECT_EQ(RibsOvenSpots()->Count(), 1);
    GPrefs::SetInt(oven.Key("Spot3"), 1);
    EXPECT_EQ(RibsOvenSpots()->Count(), 3);
}

using Ribs = KitchenTest;

TEST_F(Ribs, EveryOvenSpotCooksForTheTimeOfTheOneOvensUpgrade) {
    Open(kRibs);
    // The oven's keys share one timer word, so only its upgrade level tells the stations apart.
    const Station oven = StationOf(RibsItem::Ribs_Oven_Spot2);
    ASSERT_EQ(oven.UpgradeLevel(), kTopUpgradeLevel);
    GPrefs::SetInt(StationOf(RibsItem::Ribs_Oven_Spot1).UpgradeKey(), 0);
    GPrefs::SetInt(StationOf(RibsItem::Ribs_Oven_Spot3).UpgradeKey(), 0);
    auto& timers = Global<AppModel>().RestaurantCSV.ElementTimerData.Data;
    for (int level = 0; level <= kTopUpgradeLevel; ++level) {
        timers[oven.TimerKey(level)] = level == kTopUpgradeLevel ? "2" : "40";
    }
    ASSERT_EQ(The<SpotList>("OvenSpots").Count(), 3);
    for (int spot = 0; spot < 3; ++spot) Tap("RawRibs");
    Wait(3);
    const std::vector<CookingItem*> ribs = FindAll<CookingItem>(nullptr);
    ASSERT_EQ(ribs.size(), 3u);
    for (const CookingItem* rack : ribs) EXPECT_EQ(rack->cookedType, cooked);
}

TEST_F(Ribs, AWaffleMakersLidIsOpenOnlyWhileAWaffleBakesInIt) {
    Open(kRibs);
    const Spot& maker = The<SpotList>("WaffleMakers").At(0);
    const auto lidShut = [&] { return maker.whileFree->IsActiveSelf() && !maker.whileTaken->IsActiveSelf(); };
    EXPECT_TRUE(lidShut());
    Tap("RawWaffle");
    EXPECT_FALSE(lidShut());
    AwaitState("WaffleCooking", cooked);
    Tap("WaffleCooking");
    EXPECT_TRUE(lidShut()) << "the waffle went to its plate";

    Tap("RawWaffle");
    AwaitState("WaffleCooking", overCooked);
    Tap("WaffleCooking");
    Wait(1);
    EXPECT_TRUE(lidShut()) << "the burnt waffle went to the bin";
    EXPECT_EQ(throws, 1);

    // A continue clears a burnt waffle away, and the maker that it leaves is shown shut as well.
    Tap("RawWaffle");
    AwaitState("WaffleCooking", overCooked);
    GetEvent<DestroyAllItemInRestaurant>().InvokeForGlobal();
    Wait(0.1f);
    EXPECT_EQ(CountOf("WaffleCooking"), 0);
    EXPECT_TRUE(lidShut()) << "the continue cleared the burnt waffle";
}

}  // namespace
}  // namespace vantorel
