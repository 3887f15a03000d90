// The hot-dog stand's kitchen.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/hotdog/hotdog_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::HotDogItem;
using enum HotDogItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kBread = "Bread";
// The spawner's station and the sausage recipe both use this constant, so the two names cannot
// drift apart.
constexpr const char* kSausage = "RawSausage";
constexpr const char* kOnion = "Onion";
constexpr const char* kCucumbers = "Cucumbers";
constexpr const char* kCheese = "Cheese";
constexpr const char* kDough = "RawDonut";
constexpr const char* kChocolate = "Chocolate";
constexpr const char* kVanilla = "Vanilla";
constexpr const char* kCoconut = "Coconut";
constexpr const char* kBiscuits = "Biscuits";

// A row with steps of 1.95, centred on the board's x of 1.8: 1.8 - 1.95 = -0.15 and 1.8 + 1.95 =
// 3.75. Move the board and the plates together.
constexpr SpotPlace kBunPlates[]{{{-0.15f, -1.45f}}, {{1.8f, -1.45f}}, {{3.75f, -1.45f}}};
// Pans further back are smaller.
constexpr SpotPlace kPans[]{{{6.05f, -2.95f}, 1.05f}, {{7.95f, -2.95f}, 1.05f}, {{7.f, -1.45f}, 0.92f}};
// The two spots lie 0.9 to either side of the fryer's x: -4.05 - 0.9 = -4.95 and -4.05 + 0.9 =
// -3.15.
constexpr SpotPlace kFryingSpots[]{{{-4.95f, -1.5f}}, {{-3.15f, -1.5f}}};
constexpr SpotPlace kDonutPlates[]{{{-5.2f, -3.1f}}, {{-3.65f, -3.1f}}};
constexpr Vec2 kFryer{-4.05f, -1.55f};

// Each recipe is one step. One with two parts starts a dish on an empty plate, and one with three
// turns the dish that is there into another: Bread gives UnwantedOrder, RawSausage makes that
// SimpleHotDog, and Onion makes that HotDogWithOnion. No recipe starts from a topped hot dog, so a
// second topping has no step to match.
PlateRack& AddBunPlates(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"board", {1.8f, -1.85f}});
    // A bare bun is already on its plate as the dish that nobody orders.
    const PlateTraits hotDogs{.name = "HotDog",
                              .recipes = {{kBread, Dish::UnwantedOrder},
                                          {Dish::UnwantedOrder, kSausage, Dish::SimpleHotDog},
                                          {Dish::SimpleHotDog, kOnion, Dish::HotDogWithOnion},
                                          {Dish::SimpleHotDog, kCucumbers, Dish::HotDogWithCucumbers},
                                          {Dish::SimpleHotDog, kCheese, Dish::HotDogWithCheese}},
                              .delivery = {.tapSize = {1.85f, 1.3f}, .scaleRatio = 1.1f, .freesSpotAtTakeOff = true}};
    // The rule is asked for its count here, during the layout, so gifts that open plates must be
    // stored before the layout runs.
    return kitchen.AddPlates(hotDogs, kBunPlates, HotDogPlates()->Count(), {"plate", {0, -0.3f}});
}

// Toppings and bread need no cooking, so they are tied straight to the bun plates, which must
// exist by now.
void AddHotDogToppings(Kitchen& kitchen, PlateRack& buns) {
    constexpr float kRow = -3.3f;
    // The two names differ in case, and the recipes match the second, the ingredient constant.
    kitchen.AddIngredient("onion", kOnion, buns, {"tub_onion", {0.15f, kRow}}, "tub_closed");
    kitchen.AddIngredient("cucumbers", kCucumbers, buns, {"tub_cucumbers", {1.8f, kRow}}, "tub_closed");
    kitchen.AddIngredient("cheese", kCheese, buns, {"tub_cheese", {3.45f, kRow}}, "tub_closed");
    // Unlike the toppings, the bread is given no closed picture: every hot dog starts with it.
    kitchen.AddStation(kitchen.Counter(), kBread, {"bun_basket", {1.8f, -4.7f}}).Add<IngredientButton>(buns);
}

// Gives the sausages both ends of their path: the pans that they cook on and the bun plates that
// they go to. Only a plate that holds UnwantedOrder has a recipe for a sausage, so the bread has
// to come first.
void AddStove(Kitchen& kitchen, PlateRack& buns) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"stove", {7.f, -2.3f}});
    // In the same order as kPans, so the smaller pan at the back is HOTDOG_PAN3. The first pan has
    // a station too, though no purchase opens it.
    constexpr HotDogItem kStations[]{HOTDOG_PAN1, HOTDOG_PAN2, HOTDOG_PAN3};
    SpotList& pans =
        kitchen.AddPans(counter, "Pans", kPans, StationsOf(kStations), HotDogPans()->Count(), {"flame", {0, -0.3f}});

    const CookingTraits sausage{.name = "Sausage",
                                .sprites = "hotdog/sausage",
                                .tapSize = {1.7f, 1.1f},
                                .timer = {.offset = {-0.8f, 0.5f}, .cookBeginSound = AllAudioType::FryingFrier}};
    kitchen.AddStation(counter, kSausage, {"sausage_tray", {6.1f, -4.72f}}).Add<RawSpawner>(pans, buns, sausage);
}

// The recipes fork at the glaze, and each branch has one sprinkle. RawDonut, Vanilla, Biscuits
// runs through SimpleDonut and DonutWithVanilla to DonutWithVanillaWithBiscuits, while Coconut on
// a vanilla donut matches nothing. A sprinkle on an unglazed donut matches nothing either.
PlateRack& AddDonutPlates(Kitchen& kitchen, Object& group) {
    const PlateTraits donuts{.name = "Donut",
                             .recipes = {{kDough, Dish::SimpleDonut},
                                         {Dish::SimpleDonut, kChocolate, Dish::DonutWithChocolate},
                                         {Dish::SimpleDonut, kVanilla, Dish::DonutWithVanilla},
                                         {Dish::DonutWithChocolate, kCoconut, Dish::DonutWithChocolateWithCoconut},
                                         {Dish::DonutWithVanilla, kBiscuits, Dish::DonutWithVanillaWithBiscuits}},
                             .delivery = {.tapSize = {1.7f, 1.3f}, .appear = kFirmShake},
                             .added = kFirmShake,
                             .smokesInDustbin = false};
    PlateRack& plates =
        kitchen.AddPlates(donuts, kDonutPlates, HotDogDonutPlates()->Count(), {"donut_plate", {0, -0.35f}});
    // AddPlates is given no parent, so the rack is moved under the donut group afterwards and
    // belongs to that line from then on.
    plates.GetObject().SetParent(group);
    return plates;
}

/// The glazes stand on the left, each sprinkle beside the glaze that it goes with.
void AddDonutToppings(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kRow = -4.68f;
    kitchen.AddIngredient("chocolate", kChocolate, plates, {"pot_chocolate", {-6.f, kRow}}, "cloche");
    kitchen.AddIngredient("coconut", kCoconut, plates, {"bowl_coconut", {-4.8f, kRow}}, "cloche");
    kitchen.AddIngredient("vanilla", kVanilla, plates, {"pot_vanilla", {-3.6f, kRow}}, "cloche");
    kitchen.AddIngredient("biscuits", kBiscuits, plates, {"bowl_biscuits", {-2.4f, kRow}}, "cloche");
}

// The order follows what each step needs: the group comes before the things placed in it, and both
// the frying spots and the plates come before the spawner that joins them.
void AddDonutLine(Kitchen& kitchen) {
    // One station serves the whole fryer: its picture and both frying spots go by it, whereas each
    // sausage pan has a station of its own.
    const Station fryer = StationOf(HOTDOG_FRYER);
    Object& group = kitchen.AddEquipment("donut", kFryer, {"decor_crates", {-4.1f, -2.2f}});
    kitchen.AddPicture(group, {Upgraded("fryer", fryer), kFryer});
    SpotList& spots = kitchen.AddMachineSpots(group, "FryingSpots", kFryingSpots, fryer, HotDogFryingSpots()->Count(),
                                              {"oil_bubbles"}, "fryer_lid");

    PlateRack& plates = AddDonutPlates(kitchen, group);
    const CookingTraits ring{.name = "DonutFrying",
                             .sprites = "hotdog/ring",
                             .tapSize = {1.6f, 1.2f},
                             .timer = {.offset = {0.7f, 0.5f}, .cookBeginSound = AllAudioType::FryingFrier}};
    kitchen.AddStation(group, kDough, {"dough_board", {-2.1f, -3.05f}}).Add<RawSpawner>(spots, plates, ring);
    AddDonutToppings(kitchen, plates);
}

JuicerTraits Juicer() {
    // Each restaurant has its own dish enum, so the traits carry the dish as a plain int.
    return {.station = StationOf(HOTDOG_JUICER),
            .dish = static_cast<int>(Dish::OrangeJuice),
            .glasses = HotDogGlasses()->Count(),
            .standIn = "decor_mustard",
            .restartsWhenCupTaken = true};
}

void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_napkins", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_pennants", {11.1f, -2.2f}});

    // The plates come first because the toppings and the stove both take them by reference. The
    // donut line makes its own.
    PlateRack& buns = AddBunPlates(kitchen);
    AddHotDogToppings(kitchen, buns);
    AddStove(kitchen, buns);
    AddDonutLine(kitchen);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

// Describes the kitchen without building it; the objects come when the layout is called. The spots
// are the same five rules whose counts the layout reads, so a new rule belongs in both places.
KitchenRecord HotDogKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::HotDog).sceneName,
            .atlas = "hotdog",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(HotDogItem{}),
            .openedMark = "restaurant_hotdog_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_hotdog_opened,
            .spots = {HotDogPans(), HotDogPlates(), HotDogFryingSpots(), HotDogDonutPlates(), HotDogGlasses()},
            .layout = LayOut};
}

}  // namespace vantorel
