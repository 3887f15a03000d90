// The fish restaurant's kitchen.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "engine/render/particle_emitter.h"
#include "stations/common/cooking_item.h"
#include "stations/common/flicker.h"
#include "stations/common/juicer.h"
#include "stations/fish/fish_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::ItemForFishRestaurant;
using enum FishItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kDorado = "RawDorado";
constexpr const char* kSalmon = "RawSalmon";
constexpr const char* kSalad = "Salad";
constexpr const char* kEgg = "Egg";

// The front row comes first, then the back row. The order matters because the places are matched
// with a count: the two free plates are the first two entries.
constexpr SpotPlace kPlates[]{{{-2.42f, -2.62f}}, {{-0.55f, -2.62f}}, {{1.32f, -2.62f}},
                              {{-2.38f, -1.2f}},  {{-0.55f, -1.2f}},  {{1.28f, -1.2f}}};
constexpr SpotPlace kGrillSpots[]{{{4.14f, -2.64f}}, {{6.1f, -2.64f}}, {{8.06f, -2.64f}},
                                  {{4.17f, -1.38f}}, {{6.1f, -1.38f}}, {{8.03f, -1.38f}}};
constexpr SpotPlace kBowls[]{
    {{-5.8f, -3.3f}, 0.8f}, {{-4.5f, -3.3f}, 0.8f}, {{-5.8f, -4.5f}, 0.8f}, {{-4.5f, -4.5f}, 0.8f}};

// Each pair has a recipe for both orders. Egg gives ONLY_EGG and RawDorado then gives
// DORADA_FISH_WITH_EGG, the same dish as fish first and egg second. Dorado pairs only with egg and
// salmon only with salad, so salmon finds no recipe on a plate that holds an egg. A new pair needs
// both of its orders here.
PlateRack& AddPlates(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"mat", {-0.55f, -2.2f}});
    // A plate may begin with the fish or with its side.
    const PlateTraits fish{.name = "Fish",
                           .recipes = {{kDorado, Dish::DORADA_FISH_ONLY},
                                       {kSalmon, Dish::SALMON_FISH_ONLY},
                                       {kEgg, Dish::ONLY_EGG},
                                       {kSalad, Dish::ONLY_SALAD},
                                       {Dish::DORADA_FISH_ONLY, kEgg, Dish::DORADA_FISH_WITH_EGG},
                                       {Dish::ONLY_EGG, kDorado, Dish::DORADA_FISH_WITH_EGG},
                                       {Dish::SALMON_FISH_ONLY, kSalad, Dish::SALMON_FISH_WITH_SALAD},
                                       {Dish::ONLY_SALAD, kSalmon, Dish::SALMON_FISH_WITH_SALAD}},
                           .delivery = {.tapSize = {1.8f, 1.3f}}};
    return kitchen.AddPlates(fish, kPlates, FishPlates()->Count(), {"plate", {0, -0.3f}}, /*dishesBringPlate=*/true);
}

// One station serves the whole grill: it picks the grill's picture and is handed over with all the
// spots. The pans of a stove differ, as each has a station of its own.
SpotList& AddGrill(Kitchen& kitchen) {
    const Station station = StationOf(OVEN);
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {Upgraded("grill", station), {6.1f, -2.25f}});
    return kitchen.AddMachineSpots(counter, "Grill", kGrillSpots, station, FishGrill()->Count(),
                                   {"grill_fire", {0, 0.04f}}, "grill_cover");
}

/// `kind` is the box's row in the equipment table, and part of its sprites' names.
void AddFishBox(Kitchen& kitchen, SpotList& grill, PlateRack& plates, const std::string& kind, const char* name,
                Vec2 position) {
    // The kind is joined into the sprite names: "dorado" gives "fish/dorado" here and "box_dorado"
    // for the box below. Renaming a kind therefore means renaming its sprites too.
    const CookingTraits fish{
        .name = "CookedFish",
        .sprites = "fish/" + kind,
        .tapSize = {1.9f, 1.24f},
        .timer = {.offset = {0.7f, 0.58f}, .side = TimerSide::Right, .cookBeginSound = AllAudioType::FishGrillCooking},
        .smokesWhenCooked = true,
        .smokesInDustbin = false};
    Object& group = kitchen.AddEquipment(kind, position, {"box_closed", position});
    // Both boxes are given the same grill and the same rack, so dorado and salmon compete for the
    // same spots.
    kitchen.AddStation(group, name, {"box_" + kind, position}).Add<RawSpawner>(grill, plates, fish);
}

// The pot is built from the outside in: first the group, then the pot and its bowls, then the
// pictures that hang on the pot, and last the machine that runs them.
void AddSoupPot(Kitchen& kitchen) {
    constexpr Vec2 kPosition{-5.15f, -1.55f};
    const Station station = StationOf(SOUP_BOWL);
    Object& group = kitchen.AddEquipment("soup", kPosition, {"decor_net", {-5.2f, -2.6f}});
    Object& pot = kitchen.AddStation(group, "SoupPot", {Upgraded("soup_pot", station), kPosition});
    SpotList& bowls = kitchen.AddSpots(group, "Bowls", kBowls, FishBowls()->Count(), {"trivet", {0, -0.6f}, 1.2f});
    // The fire and the lid are children of the pot's picture, so the pot must exist before them.
    // They form a pair: the fire belongs to the running pot and the lid to the idle one.
    const CupMachineLook look{.whileRunning = kitchen.AddPicture(PictureOf(pot), {"pot_fire", {0, -0.5f}}),
                              .whileIdle = kitchen.AddPicture(PictureOf(pot), {"pot_lid", {0, 0.66f}}),
                              .steam = AddEffect(pot, "Steam", {0, 0.55f})};
    // Only the fire flickers. `look` is const, but that does not extend to the object it points
    // to, so a component can still be added.
    look.whileRunning->Add<Flicker>();
    const DeliveryTraits delivery{.tapSize = {1.6f, 1.45f}, .appear = {0.8f, 0.3f}};
    const CupMachineTraits traits{.cup = kitchen.Cup("SoupBowl", Dish::SOUP, delivery),
                                  .timer = {.offset = {1.05f, 0.85f}, .cookBeginSound = AllAudioType::BoilingSoup},
                                  .station = station,
                                  .keepsBatch = true};
    // The machine is added last because it needs the bowls to fill, the cup and timer in the
    // traits, and the pictures and steam in the look.
    pot.Add<CupMachine>(bowls, traits, look);
}

// The glasses come from the same FishGlasses rule that the record lists, so the machine and the
// record agree on the count.
JuicerTraits Juicer() {
    const Station station = StationOf(JUICE_GLASS);
    return {.station = station,
            .dish = static_cast<int>(Dish::JUICE),
            .glasses = FishGlasses()->Count(),
            .standIn = "decor_rope"};
}

// The plates and the grill come first because the later steps take references to them: egg and
// salad need the rack, and the fish boxes need both.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_shells", {-11.15f, -3.2f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_lantern", {11.1f, -2.2f}});

    PlateRack& plates = AddPlates(kitchen);
    SpotList& grill = AddGrill(kitchen);
    kitchen.AddIngredient("egg", kEgg, plates, {"bowl_eggs", {-1.7f, -4.55f}}, "decor_bottle");
    kitchen.AddIngredient("salad", kSalad, plates, {"bowl_salad", {0.6f, -4.55f}}, "decor_boat");
    AddFishBox(kitchen, grill, plates, "dorado", kDorado, {4.05f, -4.68f});
    AddFishBox(kitchen, grill, plates, "salmon", kSalmon, {6.55f, -4.68f});
    AddSoupPot(kitchen);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.7f, -4.55f});
}

}  // namespace

KitchenRecord FishKitchen() {
    // The gifts have to agree with the rules in the item file. The second plate is one of the two
    // that FishPlates counts as free, and the 2 under the oven's spot key equals the `atFirst` of
    // FishGrill. Change either side together with the other.
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::FishRestaurant).sceneName,
            .atlas = "fish",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(FishItem{}),
            .openedMark = "restaurant_fish_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_fish_opened,
            .touch = Touch::Single,
            .spots = {FishPlates(), FishGrill(), FishBowls(), FishGlasses()},
            .gifts = {{StationOf(FISH_PLATE_TWO).Key()}, {StationOf(OVEN).Key(kOvenSpot), 2}},
            .layout = LayOut};
}

}  // namespace vantorel
