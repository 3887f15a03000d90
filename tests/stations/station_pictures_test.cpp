// What the stations show while they work: the oil of each frying spot, the door of an oven slot whose food burns, and
// the splash of a glaze pot.

#include "core/model/items.h"
#include "core/save/gprefs.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "stations/common/plate_rack.h"
#include "stations/duck/duck_item.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using enum CookedState;
using StationPictures = KitchenTest;

// Both saves are written before Open, which then lays out four basins. The spots are counted from
// 0, so 0 and 2 show the right-hand spatter and 1 and 3 the left.
TEST_F(StationPictures, DuckDonutsFryUnderTheRightHandSpatterInEvenSpotsAndTheLeftHandInOddOnes) {
    GetDriver();
    GPrefs::SetInt("_DuckFryerSpot", 4);
    GPrefs::SetInt(StationOf(DucksItem::Duck_DonutFryer2).Key(), 1);
    Open(kDuck);
    const SpotList& basins = The<SpotList>("Basins");
    ASSERT_EQ(basins.Count(), 4);
    constexpr const char* kFrying[]{"duck/fry_right", "duck/fry_left", "duck/fry_right", "duck/fry_left"};
    for (int spot = 0; spot < 4; ++spot) {
        SCOPED_TRACE(spot);
        const Spot& basin = basins.At(spot);
        EXPECT_FALSE(basin.whileTaken->IsActiveSelf()) << "no oil moves in an empty basin";
        // The donuts of earlier rounds stay in their basins, so each tap must fill the next one;
        // basin.item proves that it did.
        Tap("RawDonut");
        ASSERT_TRUE(basin.item);
        EXPECT_TRUE(basin.whileTaken->IsActiveSelf());
        EXPECT_EQ(basin.whileTaken->Require<SpriteRenderer>().GetSprite().Name(), kFrying[spot]);
    }
}

// The food and the door are checked apart: once the food burns, the slot shows its open picture
// while slot.item still holds the food. A single tap on the burnt food then empties the slot.
TEST_F(StationPictures, AnOvenSlotOpensWhenItsFoodBurnsAndStaysTakenUntilTheFoodIsThrown) {
    const struct {
        KitchenLevel level;
        const char* supply;
        const char* food;
        const char* slots;
    } cases[]{{kFrench, "RawChicken", "ChickenCooking", "Ovens"},
              {kPieSteak, "RawPie", "PieBaking", "OvenSlots"},
              {kPieSteak, "RawPolenta", "PolentaBaking", "OvenSlots"}};
    const char* open = nullptr;
    for (const auto& [level, supply, food, slots] : cases) {
        SCOPED_TRACE(food);
        // Rows of one kitchen in a row share one opening, so the polenta goes into the slot that
        // the pie has left. That works because each round ends with slot 0 empty.
        if (open != level.scene) {
            Open(level);
            open = level.scene;
        }
        const Spot& slot = The<SpotList>(slots).At(0);
        const auto isShut = [&] {
            EXPECT_NE(slot.whileTaken->IsActiveSelf(), slot.whileFree->IsActiveSelf()) << "shut or open, never both";
            return slot.whileTaken->IsActiveSelf();
        };
        ASSERT_FALSE(isShut());
        Tap(supply);
        ASSERT_TRUE(slot.item);
        EXPECT_TRUE(isShut());
        AwaitState(food, overCooked);
        EXPECT_FALSE(isShut()) << "the burnt food is let out";
        EXPECT_TRUE(slot.item);
        Tap(food);
        Wait(1);
        EXPECT_FALSE(slot.item);
        EXPECT_FALSE(isShut());
    }
}

TEST_F(StationPictures, AGlazePotSplashesOnEveryTapWhetherOrNotADonutTakesTheGlaze) {
    Open(kDuck);
    Tap("Pink");
    const auto& splash = The<ParticleEmitter>("PinkSplash");
    EXPECT_GT(splash.ParticleCount(), 0) << "nothing to glaze, yet it splashes";
    // The first splash must die out, or its leftover particles would satisfy the second check
    // without a new splash.
    Wait(1);
    ASSERT_EQ(splash.ParticleCount(), 0);

    Tap("RawDonut");
    AwaitState("DonutFrying", cooked);
    Tap("DonutFrying");
    Tap("Pink");
    EXPECT_GT(splash.ParticleCount(), 0);
    // The dish on plate 0 shows that this second tap did glaze the donut, unlike the first.
    EXPECT_EQ(The<PlateRack>("DonutPlates").DishAt(0)->itemType,
              static_cast<int>(Items::DucksItem::DonutWithPinkSauce));
}

}  // namespace
}  // namespace vantorel
