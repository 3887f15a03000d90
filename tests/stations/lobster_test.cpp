// What is particular to the lobster house: one vegetable to a lobster, lemon before cucumber, smaller lobsters in the
// pots at the back, and cooking food that goes to the dustbin without a sound.

#include <glm/geometric.hpp>

#include "core/model/items.h"
#include "engine/audio/audio.h"
#include "engine/scene/search.h"
#include "stations/common/cooking_item.h"
#include "stations/common/plate_rack.h"
#include "stations/common/timer.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

using Dish = Items::LobsterItems;
using LobsterHouse = KitchenTest;

// An empty plate reads as -1, so a missing dish fails the comparison with its printed value and no
// null pointer is followed.
int DishOn(const PlateRack& plates, int index) {
    const ReadyDish* dish = plates.DishAt(index);
    return dish ? dish->itemType : -1;
}

constexpr int Of(Dish dish) {
    return static_cast<int>(dish);
}

// The local point one unit along x is taken to the world and the object's own position subtracted,
// so the length that remains is the scale with every parent's scale in it. Rotation and place drop
// out: an object drawn at 0.65 gives 0.65 wherever it stands.
float WorldScale(const Object& object) {
    return glm::length(object.ToWorld({1, 0}) - object.WorldPosition());
}

class LobsterLines : public LobsterHouse {
protected:
    // Takes one portion the whole way: the first tap starts it, the second sends it to a plate
    // once it is cooked. With no free plate that second tap is refused and the food stays where it
    // is, which the lobster test uses.
    void Cook(const std::string& supply, const std::string& food) {
        Tap(supply);
        AwaitState(food, CookedState::cooked);
        Tap(food);
    }
};

TEST_F(LobsterLines, ALemonGoesOnTheFirstPlainShrimpAndCucumberOnlyOnOneWithLemon) {
    Open(kLobster);
    auto& shrimps = The<PlateRack>("ShrimpPlates");
    Cook("RawShrimp", "ShrimpCooking");
    Cook("RawShrimp", "ShrimpCooking");
    // Both plates hold plain shrimp here, so a cucumber that ignored the order of toppings would
    // show on one of them.
    Tap("Cucumber");
    EXPECT_EQ(DishOn(shrimps, 0), Of(Dish::SimpleShrimp)) << "cucumber waits for the lemon";
    EXPECT_EQ(DishOn(shrimps, 1), Of(Dish::SimpleShrimp));
    Tap("Lemon");
    EXPECT_EQ(DishOn(shrimps, 0), Of(Dish::ShrimpWithLemon));
    EXPECT_EQ(DishOn(shrimps, 1), Of(Dish::SimpleShrimp));
    Tap("Cucumber");
    EXPECT_EQ(DishOn(shrimps, 0), Of(Dish::ShrimpWithLemonAndCucumber));
    // Plate 0 is finished and plate 1 is still plain, so this cucumber has nowhere to go. The
    // lemon after it must pass plate 0 and land on plate 1.
    Tap("Cucumber");
    EXPECT_EQ(DishOn(shrimps, 1), Of(Dish::SimpleShrimp)) << "nor does a second cucumber skip the lemon";
    Tap("Lemon");
    EXPECT_EQ(DishOn(shrimps, 1), Of(Dish::ShrimpWithLemon)) << "the finished shrimps are passed by";
    EXPECT_EQ(Play("get restaurant_lobster_opened"), "restaurant_lobster_opened=1\n");
}

TEST_F(LobsterLines, ALobsterTakesOneVegetableAndWithEveryPlateTakenStaysInItsPotAndBurns) {
    Open(kLobster);
    auto& lobsters = The<PlateRack>("LobsterPlates");
    ASSERT_EQ(lobsters.Count(), 3) << "the level's own purchases";
    Cook("RawLobster", "LobsterCooking");
    Tap("Tomatoes");
    Tap("Mushroom");
    EXPECT_EQ(DishOn(lobsters, 0), Of(Dish::LobsterWithTomatoes)) << "no second vegetable";
    Cook("RawLobster", "LobsterCooking");
    EXPECT_EQ(DishOn(lobsters, 1), Of(Dish::SimpleLobster));
    Tap("Broccoli");
    EXPECT_EQ(DishOn(lobsters, 1), Of(Dish::LobsterWithBroccoli)) << "the topped lobster is passed by";
    // The third lobster takes the last of the three plates, so the next one is cooked with nowhere
    // to go.
    Cook("RawLobster", "LobsterCooking");

    Cook("RawLobster", "LobsterCooking");
    EXPECT_EQ(CountOf("LobsterCooking"), 1) << "every plate is taken, so the lobster stays";
    // The refused tap must not have stopped the cooking: the same lobster goes on from cooked to
    // burnt, and it is the only burn of the test.
    AwaitState("LobsterCooking", CookedState::overCooked);
    EXPECT_EQ(burns, 1);
}

TEST_F(LobsterHouse, LobstersInTheBackPotsAreSmallerAndShrimpsAreAllOneSize) {
    Open(kLobster);
    // The scales are relative to the largest item and run from large to small, to match the sorted
    // sizes below. Their number is also the number of portions that are started.
    const struct {
        const char* supply;
        const char* food;
        std::vector<float> scales;
    } cases[]{{"RawLobster", "LobsterCooking", {1, 0.65f, 0.6f}}, {"RawShrimp", "ShrimpCooking", {1, 1, 1}}};
    for (const auto& [supply, food, scales] : cases) {
        SCOPED_TRACE(food);
        for (size_t pan = 0; pan < scales.size(); ++pan) Tap(supply);
        std::vector<float> seen;
        // The search returns cooking items of every name, so they are filtered by the food under
        // test.
        for (const CookingItem* item : FindAll<CookingItem>(nullptr)) {
            if (item->GetObject().Name() == food) seen.push_back(WorldScale(item->GetObject()));
        }
        ASSERT_EQ(seen.size(), scales.size());
        // Sorting frees the test from the order in which the items are found. Dividing by the
        // largest then cancels any scale they share: a back pot expected at 0.65 passes with a
        // ratio between about 0.64 and 0.66.
        std::ranges::sort(seen, std::greater{});
        for (size_t pan = 0; pan < scales.size(); ++pan) EXPECT_NEAR(seen[pan] / seen[0], scales[pan], 0.01f);
    }
}

TEST_F(LobsterHouse, CookingFoodGoesToTheDustbinSilentlyButAThrownDishIsHeard) {
    Open(kLobster);
    Audio& audio = Global<Audio>();
    // Only the growth of the count matters, so sounds played before this point do no harm.
    const int before = audio.PlayCount("ThrowAway");
    Tap("RawShrimp");
    AwaitState("ShrimpCooking", CookedState::overCooked);
    Tap("ShrimpCooking");
    Tap("RawLobster");
    AwaitState("LobsterCooking", CookedState::cooked);
    DoubleTap("LobsterCooking");
    Wait(1);
    EXPECT_EQ(CountOf("LobsterCooking") + CountOf("ShrimpCooking"), 0);
    EXPECT_EQ(throws, 1) << "the burnt shrimps count, the double tap does not";
    EXPECT_EQ(audio.PlayCount("ThrowAway"), before);

    // The second half throws a finished dish: the shrimp is moved to its plate first, and the two
    // taps 0.1 s apart then hit the dish and not the cooking food. Exactly one more sound is
    // expected.
    Tap("RawShrimp");
    AwaitState("ShrimpCooking", CookedState::cooked);
    Tap("ShrimpCooking");
    Play("tap Shrimp; wait 0.1; tap Shrimp; wait 1");
    EXPECT_EQ(CountOf("Shrimp"), 0);
    EXPECT_EQ(audio.PlayCount("ThrowAway"), before + 1);
}

TEST_F(LobsterHouse, TheLobsterTimerStandsRightOfItsPotAndTheShrimpTimerAbove) {
    const struct {
        const char* supply;
        const char* food;
        Vec2 least;
    } cases[]{{"RawLobster", "LobsterCooking", {0.5f, 0}}, {"RawShrimp", "ShrimpCooking", {-0.2f, 0.5f}}};
    for (const auto& [supply, food, least] : cases) {
        SCOPED_TRACE(food);
        // Each row starts in a fresh kitchen, so the timer of the row before is gone and the one
        // timer found must belong to this food.
        Open(kLobster);
        Tap(supply);
        Await([&] { return The<CookingItem>(food).IsTimerActive(); });
        const std::vector<Timer*> timers = FindAll<Timer>(nullptr);
        ASSERT_EQ(timers.size(), 1u);
        const Vec2 fromFood =
            timers.front()->GetObject().WorldPosition() - The<CookingItem>(food).GetObject().WorldPosition();
        // Both bounds are exclusive minimums. The lobster's timer must be over 0.5 to the right
        // and higher than its food; the shrimp's must be over 0.5 higher and may lean left by less
        // than 0.2.
        EXPECT_GT(fromFood.x, least.x);
        EXPECT_GT(fromFood.y, least.y);
    }
}

}  // namespace
}  // namespace vantorel
