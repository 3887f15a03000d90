// The dessert parlour's own rules: cotton candy that serves itself, its holders and makers, and a teapot that waits
// for a tap.

#include "core/model/items.h"
#include "level/engine/level_events.h"
#include "stations/common/cup_machine.h"
#include "stations/common/plate_rack.h"
#include "stations/dessert/dessert_item.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

/// The first level with cotton candy, where one maker and one holder are bought.
constexpr KitchenLevel kFirstCandy{kDessert.scene, 6};
/// Longer than a candy maker spins before its first upgrade.
constexpr float kSpinSeconds = 6;

/// Its tests run once the restaurants table opens the parlour.
class DessertParlour : public KitchenTest, public ::testing::WithParamInterface<KitchenRecord> {};

// Keeps the parlour's record alone, or gives an empty list if the table does not open it. The
// tests then have no parameter to run with.
std::vector<KitchenRecord> ParlourIfBuilt() {
    std::vector<KitchenRecord> kitchens = BuiltKitchens();
    std::erase_if(kitchens, [](const KitchenRecord& kitchen) { return kitchen.sceneName != kDessert.scene; });
    return kitchens;
}

// The level has one holder. The first candy fills it, so the second has nowhere to go when it is
// done.
TEST_P(DessertParlour, ACandyWithNoFreeHolderIsLostWithoutAWordAndFreesItsMaker) {
    Open(kFirstCandy);
    ASSERT_EQ(The<PlateRack>("CandyPlates").Count(), 1);
    Play("tap PinkSugar");
    Wait(kSpinSeconds);
    EXPECT_EQ(CountOf("Candy"), 1) << "it went to the holder by itself";
    EXPECT_EQ(CountOf("CottonCandyFrying"), 0);

    // The same taps again, but now with the holder taken: the count of candies must not rise.
    Play("tap PinkSugar");
    Wait(kSpinSeconds);
    EXPECT_EQ(CountOf("Candy"), 1);
    EXPECT_EQ(CountOf("CottonCandyFrying"), 0);
    // Index 0 is the first maker, so the lost candy no longer blocks it.
    EXPECT_EQ(The<SpotList>("CandyMakers").GetSpawnIndex(), 0) << "the maker is free again";
    // Neither counter moves, as a lost candy is not reported as a burn or a throw.
    EXPECT_EQ(burns + throws, 0);
}

TEST_P(DessertParlour, AContinueClearsBurntPancakesButLeavesSpinningCandy) {
    Open(kFirstCandy);
    Tap("RawPancake");
    AwaitState("PancakeFrying", CookedState::overCooked);
    // Started just before the event, so that the candy is still spinning when the kitchen is
    // cleared.
    Play("tap PinkSugar");
    GetEvent<DestroyAllItemInRestaurant>().InvokeForGlobal();
    Wait(0.1f);
    EXPECT_EQ(CountOf("PancakeFrying"), 0);
    EXPECT_EQ(CountOf("CottonCandyFrying"), 1);
    // The candy that was spared must also finish and reach its holder, not just stay in the scene.
    Wait(kSpinSeconds);
    EXPECT_EQ(CountOf("Candy"), 1);
}

TEST_P(DessertParlour, TheThirdHolderAloneGivesThreeHoldersThatAreAllDrawnAndUsed) {
    // Saved before the level opens, since the holders are set up from the save. The second holder
    // is left unbought on purpose.
    Set(StationOf(DessertItem::Dessert_Candyholder3).Key(), "1");
    Open(kFirstCandy);
    const auto& holders = The<PlateRack>("CandyPlates");
    ASSERT_EQ(holders.Count(), 3);
    for (int index = 0; index < holders.Count(); ++index) {
        EXPECT_TRUE(holders.At(index).fixture->IsActiveInHierarchy()) << index;
    }
    // Spins one candy after the other, so each has landed before the next starts and the holders
    // fill up in turn.
    for (int candy = 0; candy < holders.Count(); ++candy) {
        Tap("PinkSugar");
        Wait(kSpinSeconds);
    }
    EXPECT_EQ(CountOf("Candy"), 3);
}

TEST_P(DessertParlour, TheTeapotBrewsOnlyWhenTapped) {
    Open(kDessert);
    const auto& teapot = The<CupMachine>("Teapot");
    // Read from the level and not fixed here, so other purchases do not break the test. More than
    // one is needed, so that some cups are left once one is served.
    const int cups = The<SpotList>("TeaCups").Count();
    ASSERT_GT(cups, 1);
    EXPECT_FALSE(teapot.IsTimerActive()) << "it does not start by itself";
    Tap("Teapot");
    EXPECT_TRUE(teapot.IsTimerActive());
    Await([&] { return CountOf("TeaCup") == cups; });
    EXPECT_FALSE(teapot.CanProduce()) << "every cup is full";

    Order(Items::DessertItem::Tea);
    Tap("TeaCup");
    // Served cups leave after a flight, hence the wait for the count.
    Await([&] { return CountOf("TeaCup") == cups - 1; });
    Wait(1);
    EXPECT_FALSE(teapot.IsTimerActive()) << "a cup taken does not restart it";
    // With one cup gone there is room again, so the same tap that would do nothing on a full row
    // now starts a run.
    Tap("Teapot");
    EXPECT_TRUE(teapot.IsTimerActive());
}

INSTANTIATE_TEST_SUITE_P(Built, DessertParlour, ::testing::ValuesIn(ParlourIfBuilt()),
                         [](const auto& test) { return TestNameOf(test.param); });
// GoogleTest reports a suite that gets no parameters as a failure. The list is empty while the
// parlour is closed, so this allows it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DessertParlour);

}  // namespace
}  // namespace vantorel
