// The burger restaurant's kitchen.

#include "core/catalog/restaurants_config.h"
#include "stations/burger/burger_item.h"
#include "stations/burger/restaurant_controller.h"
#include "stations/common/batch_oven.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::BurgerItem;
using namespace burger;

// Fixed time of a muffin run, which belongs to no station and so has no upgrades to shorten it.
constexpr float kMuffinSeconds = 5;
constexpr float kFirstPattySeconds = 3;

// Pans and portions further back are smaller.
constexpr SpotPlace kPans[]{{{5.25f, -2.8f}, 1.15f}, {{7.1f, -1.85f}, 0.98f}, {{5.3f, -1.2f}, 0.85f}};
constexpr SpotPlace kPortions[]{{{-5.9f, -3.45f}, 0.94f}, {{-4.88f, -3.39f}, 0.87f}, {{-3.92f, -3.33f}, 0.8f}};
// The middle plate shares its x of 0.2 with the board below the plates and with the tomato tub.
constexpr SpotPlace kPlates[]{{{-1.9f, -1.35f}}, {{0.2f, -1.35f}}, {{2.3f, -1.35f}}};
constexpr SpotPlace kMuffins[]{{{-2.42f, -4.42f}, 0.8f}, {{-1.4f, -4.42f}, 0.8f}, {{-0.38f, -4.42f}, 0.8f}};

PlateRack& AddPlates(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"board", {0.2f, -1.8f}});
    // UnwantedOrder marks a bun without meat, which is only a step on the way. Bread, meat and
    // onion lead through it and simpleBurger to BurgerWithOnion. Meat has no recipe for an empty
    // plate, and none goes on from a topped burger, so each burger takes one topping at most.
    const PlateTraits burgers{.name = "Burger",
                              .recipes = {{kBread, Dish::UnwantedOrder},
                                          {Dish::UnwantedOrder, kMeat, Dish::simpleBurger},
                                          {Dish::simpleBurger, kOnion, Dish::BurgerWithOnion},
                                          {Dish::simpleBurger, kTomato, Dish::BurgerWithTamato},
                                          {Dish::simpleBurger, kPickle, Dish::BurgerWithPickle},
                                          {Dish::simpleBurger, kLettuce, Dish::BurgerWithLettuce},
                                          {Dish::simpleBurger, kTomatoSauce, Dish::BurgerWithKetchup}},
                              .delivery = {.tapSize = {2, 1.9f}, .scaleRatio = 1, .freesSpotAtTakeOff = true}};
    return kitchen.AddPlates(burgers, kPlates, BurgerPlates()->Count(), {"plate", {0, -0.5f}});
}

// The five tubs are 1.33 apart and centred on the board. They can go in any order, since each one
// fits on the plain burger alone.
void AddToppings(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kRow = -3.36f;
    kitchen.AddIngredient("ketchup", kTomatoSauce, plates, {"tub_ketchup", {-2.46f, kRow}}, "tub_closed");
    kitchen.AddIngredient("lettuce", kLettuce, plates, {"tub_lettuce", {-1.13f, kRow}}, "tub_closed");
    kitchen.AddIngredient("tomato", kTomato, plates, {"tub_tomato", {0.2f, kRow}}, "tub_closed");
    kitchen.AddIngredient("onion", kOnion, plates, {"tub_onion", {1.53f, kRow}}, "tub_closed");
    kitchen.AddIngredient("pickle", kPickle, plates, {"tub_pickle", {2.86f, kRow}}, "tub_closed");
}

SpotList& AddStove(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"stove", {6.35f, -2.3f}});
    // Every place gets its burner, bought or not. Only the pans below depend on the count, so an
    // unbought place shows a bare burner instead of a cover.
    for (const SpotPlace& place : kPans) kitchen.AddPicture(counter, {"burner", place.position, place.scale});

    auto& pans = counter.AddChild("Pans").Add<SpotList>();
    constexpr BurgerItem kStations[]{BurgerItem::Pan_1, BurgerItem::Pan_2, BurgerItem::Pan_3};
    // Visits only the open places, so the number of pans so far is the index of both the place and
    // its station. With two open, the passes read Pan_1 and Pan_2.
    for (const SpotPlace& place : FirstOf(kPans, BurgerPans()->Count())) {
        const Station station = StationOf(kStations[pans.Count()]);
        kitchen.AddCookingSpot(pans, place, station, {"flame", {0, -0.26f}}, {Upgraded("pan", station)});
    }
    return pans;
}

// The machine starts its first run without a tap and starts again when a glass is taken. The
// number of glasses is read from the rule here, because AddJuicer gets only these settings.
JuicerTraits Juicer() {
    return {.station = StationOf(BurgerItem::Juicer),
            .dish = static_cast<int>(Dish::Juice),
            .glasses = BurgerGlasses()->Count(),
            .standIn = "decor_greens",
            .firstRun = CupMachineTraits::FirstRun::ByItself,
            .restartsWhenCupTaken = true,
            .chewsWhenDone = true};
}

/// The largest fryer that is bought replaces the others, and makes as many portions as its size.
void AddFryer(Kitchen& kitchen) {
    constexpr Vec2 kPosition{-4.9f, -1.65f};
    constexpr BurgerItem kStations[]{BurgerItem::Small_Fryer, BurgerItem::Medium_Fryer, BurgerItem::Big_Fryer};
    constexpr const char* kSprites[]{"fryer_small", "fryer_medium", "fryer_big"};
    // At least 1, since the small fryer needs no flag, so size - 1 is a valid index. A size of 2
    // picks Medium_Fryer, its sprite and two portions.
    const int size = BurgerPortions()->Count();
    // Keys, timing and automation come from the chosen fryer alone. The small one never loads
    // itself, even if its station is automatic, because that also needs a size above 1.
    const Station station = StationOf(kStations[size - 1]);

    Object& group = kitchen.AddEquipment("fries", kPosition, {"decor_crockery", {-5.f, -2.9f}});
    Object& fryer = kitchen.AddStation(group, "Fries", {kSprites[size - 1], kPosition});
    SpotList& portions = kitchen.AddSpots(group, "Portions", kPortions, size, {"napkin", {0, -0.62f}});
    // An automatic fryer loads itself whenever a portion leaves, and serves by itself if there is room.
    const BatchOvenTraits traits{
        .cup = kitchen.Cup("FrenchFry", Dish::FrenchFry, kNarrowCup),
        .timer = {.offset = {1.2f, 0.85f}, .cookBeginSound = AllAudioType::FryingFrier, .ringsEveryTime = true},
        .station = station,
        .sprites = "burger/fries",
        .batchPosition = {0, 0.18f},
        .throwSeconds = 1.5f,
        .loadsItself = size > 1 && station.IsAutomatic(),
        .doubleTapAlwaysThrows = true};
    // The portions are cups that go straight to the customer, so the oven gets no rack and no
    // filling, unlike the ovens that bake pieces for plates.
    auto& oven = fryer.Add<BatchOven>(portions, traits);
    kitchen.AddStation(group, "RawFries", {"potato_crate", {-4.9f, -4.78f}}).Add<BatchSupply>(oven);
}

void AddMuffinSet(Kitchen& kitchen) {
    constexpr Vec2 kPosition{-1.4f, -4.95f};
    Object& group = kitchen.AddEquipment("muffin", kPosition, {"decor_recipes", {-1.4f, -4.72f}});
    Object& tray = kitchen.AddStation(group, "MuffinSet", {"muffin_tray", kPosition});
    // All three places are open from the start, as no rule counts them, and the empty picture
    // leaves them without a saucer.
    SpotList& cups = kitchen.AddSpots(group, "Muffins", kMuffins, std::size(kMuffins), {});
    const DeliveryTraits delivery{.tapSize = {1.25f, 1.3f}, .appear = kFirmShake, .scaleRatio = 1.1f};
    // With no station to take a time from, the run lasts the fixed five seconds. The tray starts
    // by itself and bakes again once a muffin is taken, so it never needs a tap.
    tray.Add<CupMachine>(cups, CupMachineTraits{.cup = kitchen.Cup("Muffin", Dish::Muffin, delivery),
                                                .timer = {.offset = {1.85f, 0.2f}},
                                                .fixedSeconds = kMuffinSeconds,
                                                .firstRun = CupMachineTraits::FirstRun::ByItself,
                                                .restartsWhenCupTaken = true});
}

/// The first level is forgiving: its first patty is quick, and none of them burns.
CookingTraits Patty() {
    return {.name = "Meat",
            .sprites = "burger/patty",
            .tapSize = {1.75f, 1.15f},
            .timer = {.offset = {-0.82f, 0.42f}, .cookBeginSound = AllAudioType::FryingPan},
            .landing = kSoftShake,
            .reportsDoubleTapThrow = true,
            .firstLevel = {.firstSeconds = kFirstPattySeconds, .burns = false},
            .announcesBurn = true};
}

void LayOut(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    // Added first but filled in piece by piece below. Its four references are complete only at the
    // end of this function, so nothing may use them earlier.
    auto& controller = counter.Add<RestaurantController>();
    kitchen.AddPicture(counter, {"decor_cloth", {-11.15f, -2.9f}});
    kitchen.AddPicture(counter, {"decor_herbs", {11.1f, -2.2f}});

    // The rack and the pans come first because the toppings, the bread and the patties need them.
    PlateRack& plates = AddPlates(kitchen);
    SpotList& pans = AddStove(kitchen);
    AddToppings(kitchen, plates);
    AddFryer(kitchen);
    AddMuffinSet(kitchen);
    controller.allBurger = plates;
    controller.juicer = AddJuicer(kitchen, Juicer());
    // Bread goes directly on a plate and must be there before the meat, so this is an ordinary
    // button and not a spawner.
    controller.bread =
        kitchen.AddStation(counter, kBread, {"bun_basket", {2.2f, -4.68f}}).Add<IngredientButton>(plates);
    // A patty passes through a pan before it reaches a plate, where it counts as kMeat. The
    // spawner therefore takes both the pans and the rack.
    controller.rawMeat =
        kitchen.AddStation(counter, kMeat, {"patty_tray", {5.5f, -4.74f}}).Add<RawSpawner>(pans, plates, Patty());
    kitchen.AddDustbin({8.65f, -4.5f});
}

}  // namespace

// Unlike the two cafés, this record sets no opening mark or event. It sets single touch and two
// gifts instead, and those name their items by station key.
KitchenRecord BurgerKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).sceneName,
            .atlas = "burger",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(BurgerItem{}),
            .touch = Touch::Single,
            .spots = {BurgerPans(), BurgerPlates(), BurgerGlasses(), BurgerPortions()},
            .gifts = {{StationOf(BurgerItem::Pan_2).Key()}, {StationOf(BurgerItem::Plate_2).Key()}},
            .layout = LayOut};
}

}  // namespace vantorel
