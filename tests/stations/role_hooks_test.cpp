// Stations unlike those of the three kitchens, each made from a role and a hook. They are set up on the empty part of
// the first level's counter, and feed the burger plates.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "stations/burger/burger_item.h"
#include "stations/common/batch_oven.h"
#include "stations/common/cooking_item.h"
#include "stations/common/cup_machine.h"
#include "stations/common/pieces.h"
#include "stations/common/plate_rack.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

/// Goes to a plate as soon as it is done, or is lost.
class SelfServingItem : public CookingItem {
public:
    using CookingItem::CookingItem;

private:
    // The item acts at the moment it is cooked, without a tap. If no plate takes it, it is removed
    // at once as trashed, so it never stays in the pan long enough to burn.
    void OnCooked() override {
        if (!TryMoveToPlate()) Remove(CookedState::trashed);
    }
};

// Reuses the common spawner and changes only the kind of item that it makes, which is how a
// kitchen can give a station its own behaviour.
class SelfServingSpawner : public RawSpawner {
public:
    using RawSpawner::RawSpawner;

private:
    CookingItem& AddItem(Object& object, const CookingTraits& traits, CookingPlace place) override {
        // The plates know the food by its ingredient, so a portion named Candy arrives as bread
        // and starts a burger. The place was passed by value, so the change touches this portion
        // alone.
        place.ingredient = "Bread";
        return object.Add<SelfServingItem>(traits, std::move(place));
    }
};

class RoleHooks : public KitchenTest {
protected:
    // The level is opened in the constructor, so every test body finds the kitchen, its pans and
    // its plates already there to build on.
    RoleHooks() { Open({kBurgers.scene, 1}); }

    static Object& AddStation() {
        Object& station = FindByName("Kitchen")->AddChild("Station", {-8, -2});
        MakeTappable(station, "burger/fryer_small", {2, 2});
        return station;
    }

    // A tray of two spots, at x -8 and -6, below the added station. Tests that expect the tray to
    // be full, or two cups from one run, rely on that number.
    static SpotList& AddTray() {
        auto& tray = FindByName("Kitchen")->AddChild("Tray").Add<SpotList>();
        for (const float x : {-8.f, -6.f}) tray.AddSpot({.spawnPoint = tray.GetObject().AddChild("Spot", {x, -4})});
        return tray;
    }

    static PlateRack& Plates() { return The<PlateRack>("BurgerPlates"); }
};

TEST_F(RoleHooks, AnItemMayLeaveItsPanByItselfAndIsLostWithoutAPlate) {
    auto& pans = The<SpotList>("Pans");
    AddStation().Add<SelfServingSpawner>(pans, Plates(), CookingTraits{.name = "Candy", .sprites = "burger/patty"});
    // The loop runs once more than there are plates: with two plates, three portions are made. The
    // last finds no room and must vanish without leaving a Candy or counting as a burn.
    for (int portion = 0; portion <= Plates().Count(); ++portion) Play("tap Station; wait 30");
    EXPECT_EQ(CountOf("Burger"), Plates().Count());
    EXPECT_EQ(CountOf("Candy"), 0);
    EXPECT_EQ(burns, 0);
}

TEST_F(RoleHooks, AMachineMayFillPlatesWithDishesThatTakeToppings) {
    const auto& machine =
        AddStation().Add<DishMachine>(Plates(), CupMachineTraits{.fixedSeconds = 1}, DishesOn(Plates(), "Bread"));
    // A run lasts 1 s and each wait 2 s, so the second tap comes after the first run is over.
    Play("tap Station; wait 2; tap Station");
    EXPECT_TRUE(machine.IsTimerActive());
    Wait(2);
    EXPECT_EQ(CountOf("Burger"), Plates().Count());
    // Accepting meat shows that the machine put down real dishes that can be built on, not
    // finished cups. The index needs at least two plates.
    EXPECT_TRUE(Plates().DishAt(1)->CanAddItem("RawMeat"));
}

TEST_F(RoleHooks, AnOvenMayBakePiecesForAPlateAndReportsOnlyBurntBatchesThatAreTappedAway) {
    SpotList& tray = AddTray();
    Object& station = AddStation();
    Object& door = station.AddChild("Door");
    const std::vector<PieceKind> kinds{{"RawMeat", "burger/patty_cooked"}};
    station.Add<PieceOven>(tray, BatchOvenTraits{.station = StationOf(BurgerItem::Pan_1), .sprites = "burger/fries"},
                           PiecesFor(tray, Plates(), kinds, 1), door);
    Tap("Station");
    // The first tap loaded the oven. The door is active while a batch is in, so it must still be
    // active after a double tap on raw food.
    DoubleTap("Station");
    EXPECT_TRUE(door.IsActiveSelf()) << "a raw batch stays in";
    AwaitState("Station", CookedState::cooked);
    Tap("Station");
    EXPECT_FALSE(door.IsActiveSelf());

    Play("tap Tray/RawMeat; wait 0.1");
    // No free index means that both spots are still taken: the tapped piece stayed on the tray
    // because there was no bun. Once bread is on the plate the same tap moves it, and a spot comes
    // free.
    EXPECT_FALSE(tray.GetSpawnIndex()) << "no bun takes it yet";
    Play("tap Bread; tap Tray/RawMeat; wait 0.1");
    EXPECT_TRUE(tray.GetSpawnIndex());
    EXPECT_TRUE(Plates().DishAt(0)->CanAddItem("Onion"));

    // A cooked batch is double-tapped away and leaves the count at 0. The next tap can load the
    // oven only because that batch is gone; it is left to burn, and tapping it away is the one
    // throw counted.
    Tap("Station");
    AwaitState("Station", CookedState::cooked);
    DoubleTap("Station");
    Wait(1);
    EXPECT_EQ(throws, 0);
    Tap("Station");
    AwaitState("Station", CookedState::overCooked);
    Tap("Station");
    EXPECT_EQ(throws, 1);
}

TEST_F(RoleHooks, AMachinesPourMayStopBeforeItsRunEndsAndItsHandleShutsWithIt) {
    // Three pictures over a run of 3 s: one a second, and the last ends the pour at 2 s.
    constexpr const char* kFrames[]{"burger/patty_raw", "burger/patty_cooked", "burger/patty_burnt"};
    Object& station = AddStation();
    Object& stream = station.AddChild("Stream");
    stream.Add<SpriteRenderer>(Sprite(kFrames[0]));
    CupMachinePour pour{
        .handleOpen = station.AddChild("Open"), .handleShut = station.AddChild("Shut"), .stream = stream};
    // The pictures have to be added before the machine is built, since it is given a copy of the
    // pour. The handles and the stream in the local pour still lead to the same objects, so the
    // checks below can read them.
    for (const char* frame : kFrames) pour.frames.emplace_back(frame);
    const auto& machine = station.Add<CupMachine>(
        AddTray(), CupMachineTraits{.cup = {.name = "Cup"}, .fixedSeconds = 3}, CupMachineLook{.pour = pour});
    // A null frame stands for no pour: stream hidden, open handle hidden, shut handle shown. The
    // picture is compared only while the stream is active.
    const auto expectPour = [&](const char* frame) {
        EXPECT_EQ(pour.handleOpen->IsActiveSelf(), frame != nullptr);
        EXPECT_NE(pour.handleShut->IsActiveSelf(), frame != nullptr) << "one handle, open or shut";
        ASSERT_EQ(pour.stream->IsActiveSelf(), frame != nullptr);
        if (frame) {
            EXPECT_EQ(pour.stream->Require<SpriteRenderer>().GetSprite().Name(), frame);
        }
    };
    expectPour(nullptr);

    Play("tap Station");
    ASSERT_TRUE(machine.IsTimerActive());
    // The samples lie 0.1 s either side of each change, at 1, 2 and 3 s. The cups are still
    // missing at 2.9 s, long after the pour has ended, and both appear at 3.1 s: the run fills the
    // tray, not the pour.
    const struct {
        float at;
        const char* frame;
        int cups;
    } steps[]{{0, kFrames[0], 0}, {0.9f, kFrames[0], 0}, {1.1f, kFrames[1], 0}, {1.9f, kFrames[1], 0},
              {2.1f, nullptr, 0}, {2.9f, nullptr, 0},    {3.1f, nullptr, 2}};
    float now = 0;
    for (const auto& [at, frame, cups] : steps) {
        SCOPED_TRACE(at);
        // The times in the table count from the tap, so only the difference is waited: 0.9 s, then
        // 0.2 s to reach 1.1 s.
        Wait(at - now);
        now = at;
        expectPour(frame);
        EXPECT_EQ(CountOf("Cup"), cups);
    }
    // Both spots of the tray are filled by now, and the machine must not have started another run.
    EXPECT_FALSE(machine.IsTimerActive());
}

}  // namespace
}  // namespace vantorel
