// The donut restaurant's kitchen.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "engine/render/sprite_renderer.h"
#include "stations/common/basin_fryers.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/donut/donut_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::DonutItem;
using enum DonutItem;

// Goes to all three ice cream machines as their fixedSeconds.
constexpr float kIceCreamFallbackSeconds = 8;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kDough = "RawDonut";
constexpr const char* kChocolate = "Chocolate";
constexpr const char* kRaspberry = "Raspberry";
constexpr const char* kVanilla = "Vanilla";
constexpr const char* kCoconut = "Coconut";
constexpr const char* kCandies = "Candies";
constexpr const char* kBiscuits = "Biscuits";

constexpr float kPlateScale = 0.88f;
// Six places for the free plate and the five that can be bought. The front row comes first in the
// list, and the back row sits slightly closer together.
constexpr SpotPlace kPlates[]{{{-1.4f, -2.1f}, kPlateScale}, {{0.4f, -2.1f}, kPlateScale}, {{2.2f, -2.1f}, kPlateScale},
                              {{-1.3f, -1}, kPlateScale},    {{0.4f, -1}, kPlateScale},    {{2.1f, -1}, kPlateScale}};

/// The two basins of a fryer, from its middle.
constexpr std::array<Vec2, 2> kBasins{{{-1.05f, 0.18f}, {1.05f, 0.18f}}};
// Like the basins, this is measured from a fryer's middle, so one value serves both fryers.
constexpr Vec2 kLidOffset{0.07f, 0.04f};

// Dish::UnwantedOrder is the plain donut here: RawDonut creates it on an empty plate and the three
// glazes start from it. Chocolate makes it DonutWithChocolate, and Coconut then makes that
// DonutWithChocolateWithCoconut. Each sprinkle has a recipe with one glaze only, so coconut on
// raspberry matches nothing.
PlateRack& AddPlates(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"doily", {0.4f, -1.85f}});
    const PlateTraits donuts{.name = "Donut",
                             .recipes = {{kDough, Dish::UnwantedOrder},
                                         {Dish::UnwantedOrder, kChocolate, Dish::DonutWithChocolate},
                                         {Dish::UnwantedOrder, kRaspberry, Dish::DonutWithRaspberry},
                                         {Dish::UnwantedOrder, kVanilla, Dish::DonutWithVanilla},
                                         {Dish::DonutWithChocolate, kCoconut, Dish::DonutWithChocolateWithCoconut},
                                         {Dish::DonutWithRaspberry, kCandies, Dish::DonutWithRaspberryWithCandies},
                                         {Dish::DonutWithVanilla, kBiscuits, Dish::DonutWithVanillaWithBiscuits}},
                             .delivery = {.tapSize = {1.9f, 1.3f}, .appear = kFirmShake},
                             .added = kFirmShake,
                             .smokesInDustbin = false};
    return kitchen.AddPlates(donuts, kPlates, DonutPlates()->Count(), {"plate", {0, -0.4f}, 1.08f});
}

/// Each sprinkle stands below the glaze that it goes with.
void AddToppings(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kGlazes = -3.68f;
    constexpr float kSprinkles = -4.82f;
    // The three x values return in the sprinkle row in the same order, which keeps each glaze
    // above the sprinkle of its recipe: chocolate and coconut both stand at -1.4.
    kitchen.AddIngredient("chocolate", kChocolate, plates, {"pot_chocolate", {-1.4f, kGlazes}}, "cloche");
    kitchen.AddIngredient("raspberry", kRaspberry, plates, {"pot_raspberry", {0.4f, kGlazes}}, "cloche");
    kitchen.AddIngredient("vanilla", kVanilla, plates, {"pot_vanilla", {2.2f, kGlazes}}, "cloche");
    kitchen.AddIngredient("coconut", kCoconut, plates, {"bowl_coconut", {-1.4f, kSprinkles}}, "cloche");
    kitchen.AddIngredient("candies", kCandies, plates, {"bowl_candies", {0.4f, kSprinkles}}, "cloche");
    kitchen.AddIngredient("biscuits", kBiscuits, plates, {"bowl_biscuits", {2.2f, kSprinkles}}, "cloche");
}

/// Adds a fryer's two basins to `basins` while it has fewer than `usable`, and covers the rest.
void AddFryingLine(Kitchen& kitchen, PlateRack& plates) {
    Object& counter = kitchen.Counter();
    auto& basins = counter.AddChild("Basins").Add<SpotList>();
    // Fryer 1 is listed first and so is filled first, although the enum names fryer 2 before it.
    // With three basins open, fryer 1 has both of its basins and fryer 2 has one, with the other
    // covered. A basin's place is the fryer's middle plus its offset: 6.3 - 1.05 = 5.25 for the
    // left one.
    AddBasinFryers(kitchen, counter, basins, DonutBasins()->Count(),
                   {{{StationOf(DONUT_FRYER1), {6.3f, -3.15f}},
                     {StationOf(DONUT_FRYER2), {6.3f, -1.35f}, {"decor_boxes", {6.9f, -1.35f}, 0.9f}}}},
                   {.basins = kBasins, .lidOffset = kLidOffset});

    const CookingTraits ring{.name = "DonutFrying",
                             .sprites = "donut/ring",
                             .tapSize = {2, 1.3f},
                             .timer = {.offset = {0.72f, 0.5f}, .cookBeginSound = AllAudioType::FryingFrier}};
    // One board feeds both fryers, because all open basins are in the single list that the spawner
    // gets.
    kitchen.AddStation(counter, kDough, {"dough_board", {5.6f, -4.72f}}).Add<RawSpawner>(basins, plates, ring);
}

// Only gathers the settings; AddJuicer does the building. The dish is passed as a plain int, and
// the number of glasses is read when the kitchen is laid out.
JuicerTraits Juicer() {
    const Station station = StationOf(DONUT_JUICER);
    return {.station = station,
            .dish = static_cast<int>(Dish::OrangeJuice),
            .glasses = DonutGlasses()->Count(),
            .standIn = "decor_tea",
            .firstRun = CupMachineTraits::FirstRun::WithPlay,
            .restartsWhenCupTaken = true};
}

struct Flavour {
    const char* equipment;
    const char* sprite;
    Dish dish;
    Color cream;
    float x;
};

// One entry makes one complete machine. The cream colour tints a shared swirl picture, so a new
// flavour needs its own machine sprite but no swirl of its own.
constexpr Flavour kFlavours[]{{"pinkIcecream", "icecream_pink", Dish::PinkIcecream, Color::Hex(0xff8fbe), -6},
                              {"blackIcecream", "icecream_black", Dish::BlackIcecream, Color::Hex(0xa8623a), -4.7f},
                              {"blueIcecream", "icecream_blue", Dish::BlueIcecream, Color::Hex(0x7fd0ff), -3.4f}};

// Stands a machine and its two cones in one column at flavour.x, the machine at the back and the
// cones in front of it.
void AddIceCreamSet(Kitchen& kitchen, const Flavour& flavour) {
    const Vec2 position{flavour.x, -1.35f};
    const SpotPlace cones[]{{{flavour.x, -3.05f}, 0.82f}, {{flavour.x, -4.45f}, 0.82f}};
    Object& group = kitchen.AddEquipment(flavour.equipment, position, {"decor_jars", {flavour.x, -1.9f}, 0.9f});
    // The name is built from the dish, as in "PinkIcecreamSet", so the three machines have
    // different object names.
    Object& machine = kitchen.AddStation(group, EnumName(flavour.dish) + "Set", {flavour.sprite, position});
    // Both cones are open from the start: the count is the size of the array and not a purchase
    // rule, which is why DonutKitchen lists no spots for ice cream.
    SpotList& holders = kitchen.AddSpots(group, "Cones", cones, std::size(cones), {"cone_holder", {0, -0.72f}});
    Object& swirl = kitchen.AddPicture(PictureOf(machine), {"cream_swirl", {0, -0.8f}});
    // The tint is set on the swirl that this machine has just been given, so the other flavours
    // keep their own colours.
    swirl.Require<SpriteRenderer>().SetColor(flavour.cream);
    const DeliveryTraits delivery{.tapSize = {1.5f, 1.65f}};
    // All three machines use the one DONUT_ICECREAM station, so they share its keys. They differ
    // in dish, picture and colour.
    const CupMachineTraits traits{.cup = kitchen.Cup("IceCream", flavour.dish, delivery),
                                  .timer = {.offset = {0, 0.12f}},
                                  .station = StationOf(DONUT_ICECREAM),
                                  .fixedSeconds = kIceCreamFallbackSeconds,
                                  .firstRun = CupMachineTraits::FirstRun::ByItself,
                                  .restartsWhenCupTaken = true,
                                  .waitsForCustomers = true};
    // The swirl is handed over as the machine's gauge, so it has to be created before this call.
    machine.Add<CupMachine>(holders, traits, CupMachineLook{.gauge = swirl});
}

// The rack must exist before the toppings and the frying line, which take it by reference. The
// juicer and the ice cream machines do not use the plates.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_boxes", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_flowers", {11.1f, -2.2f}});

    PlateRack& plates = AddPlates(kitchen);
    AddToppings(kitchen, plates);
    AddFryingLine(kitchen, plates);
    AddJuicer(kitchen, Juicer());
    for (const Flavour& flavour : kFlavours) AddIceCreamSet(kitchen, flavour);
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

// LayOut is stored here and not called. The rules under spots are the ones that the layout counts
// for its plates, basins and glasses, so the two must change together.
KitchenRecord DonutKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::DonutRestaurant).sceneName,
            .atlas = "donut",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(DonutItem{}),
            .openedMark = "restaurant_donuts_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_donuts_opened,
            .spots = {DonutPlates(), DonutBasins(), DonutGlasses()},
            .layout = LayOut};
}

}  // namespace vantorel
