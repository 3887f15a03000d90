// The smokehouse's kitchen: grilled ribs with a side, and waffles with a fruit and the sauce that goes with it.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/kitchen.h"
#include "stations/kitchens.h"
#include "stations/ribs/ribs_item.h"

namespace vantorel {
namespace {

using Dish = Items::RibsItem;
using enum RibsItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kRawRibs = "RawRibs";
// Each ingredient name is used twice, in a recipe and where its supply is added. Sharing the
// constant keeps the two texts the same.
constexpr const char* kOnion = "Onion";
constexpr const char* kPotato = "Potato";
constexpr const char* kSalad = "Salad";
constexpr const char* kBatter = "RawWaffle";
constexpr const char* kBanana = "Banana";
constexpr const char* kStrawberry = "Strawberry";
constexpr const char* kChocolate = "Chocolate";
constexpr const char* kVanila = "Vanila";

// The ribs line on the left: the oven at the back, the plates before it and the sides nearest.
constexpr Vec2 kOven{-6.2f, -1.5f};
// The columns are those of kRibsPlates, so each plate stands straight below an oven spot. Move
// both together.
constexpr SpotPlace kOvenSpots[]{{{-7.85f, -1.35f}}, {{-6.2f, -1.35f}}, {{-4.55f, -1.35f}}};
constexpr SpotPlace kRibsPlates[]{{{-7.85f, -3.15f}}, {{-6.2f, -3.15f}}, {{-4.55f, -3.15f}}};
constexpr float kFrontRow = -4.65f;
// The ribs tray stands in the same front row at -8.35, which is why the sides begin further right.
constexpr float kSideColumns[]{-6.5f, -5.05f, -3.6f};

// The waffle line on the right: makers at the back, plates on the left of them, each fruit above its sauce.
constexpr SpotPlace kMakers[]{{{5.05f, -1.5f}}, {{7.35f, -1.5f}}};
constexpr SpotPlace kWafflePlates[]{{{0.35f, -1.6f}}, {{2.35f, -1.6f}}};
constexpr float kFruitRow = -3.2f;
// These repeat the x positions of kWafflePlates, so each fruit and sauce lines up under a plate.
constexpr float kToppingColumns[]{0.35f, 2.35f};

// Raw ribs become SimpleRibs, and each side starts from SimpleRibs. No recipe starts from ribs
// that have a side already, so a plate takes one side at most. The board is centred on the middle
// plate.
PlateRack& AddRibsPlates(Kitchen& kitchen) {
    const PlateTraits ribs{.name = "Ribs",
                           .recipes = {{kRawRibs, Dish::SimpleRibs},
                                       {Dish::SimpleRibs, kOnion, Dish::RibsWithOnion},
                                       {Dish::SimpleRibs, kPotato, Dish::RibsWithPotato},
                                       {Dish::SimpleRibs, kSalad, Dish::RibsWithSalad}},
                           .delivery = {.tapSize = {1.6f, 1.3f}, .appear = kFirmShake},
                           .added = kFirmShake};
    kitchen.AddPicture(kitchen.Counter(), {"board", {kRibsPlates[1].position.x, kRibsPlates[1].position.y - 0.3f}});
    // All three places are handed over together with the number that is open, not just the open
    // ones.
    return kitchen.AddPlates(ribs, kRibsPlates, RibsPlates()->Count(), {"plate", {0, -0.3f}});
}

void AddSides(Kitchen& kitchen, PlateRack& plates) {
    kitchen.AddIngredient("onion", kOnion, plates, {"bowl_onion", {kSideColumns[0], kFrontRow}}, "cloche");
    kitchen.AddIngredient("potato", kPotato, plates, {"bowl_potato", {kSideColumns[1], kFrontRow}}, "cloche");
    kitchen.AddIngredient("salad", kSalad, plates, {"bowl_salad", {kSideColumns[2], kFrontRow}}, "cloche");
}

// Ribs go from the tray to a spot and then to the given rack, so the rack must exist before this
// is called.
void AddOven(Kitchen& kitchen, PlateRack& plates) {
    Object& counter = kitchen.Counter();
    // One oven: every spot cooks for its time, and its upgrades open the second and third spot.
    const Station oven = StationOf(Ribs_Oven_Spot2);
    kitchen.AddPicture(counter, {Upgraded("oven", oven), kOven});
    // The same station is passed for the whole row, unlike the waffle makers, which have one each.
    SpotList& spots = kitchen.AddMachineSpots(counter, "OvenSpots", kOvenSpots, oven, RibsOvenSpots()->Count(),
                                              {"embers", {0, -0.2f}}, "oven_cover");

    const CookingTraits ribs{.name = "RibsCooking",
                             .sprites = "ribs/ribs",
                             .tapSize = {1.5f, 1.1f},
                             .timer = {.offset = {0.75f, 0.55f}, .cookBeginSound = AllAudioType::GrillCooking}};
    kitchen.AddStation(counter, kRawRibs, {"ribs_tray", {-8.35f, kFrontRow}}).Add<RawSpawner>(spots, plates, ribs);
}

// A waffle is built in up to three steps, for example batter to SimpleWaffle, banana to
// WaffleWithBanana, then chocolate. Chocolate on a plain waffle matches no recipe. The board's
// centre is worked out from the two plates: x is (0.35 + 2.35) / 2 = 1.35 and y is -1.6 - 0.3 =
// -1.9.
PlateRack& AddWafflePlates(Kitchen& kitchen, Object& group) {
    const PlateTraits waffles{
        .name = "Waffle",
        .recipes = {{kBatter, Dish::SimpleWaffle},
                    {Dish::SimpleWaffle, kBanana, Dish::WaffleWithBanana},
                    {Dish::SimpleWaffle, kStrawberry, Dish::WaffleWithStrawberries},
                    // A sauce goes only onto the fruit that it is made for.
                    {Dish::WaffleWithBanana, kChocolate, Dish::WaffleWithBananaWithChocolate},
                    {Dish::WaffleWithStrawberries, kVanila, Dish::WaffleWithStrawberriesWithVanila}},
        .delivery = {.tapSize = {1.6f, 1.3f}, .appear = kFirmShake},
        .added = kFirmShake,
        .smokesInDustbin = false};
    // The same board as the ribs plates', so the middle of the counter is not bare.
    kitchen.AddPicture(
        group, {"board",
                {(kWafflePlates[0].position.x + kWafflePlates[1].position.x) / 2, kWafflePlates[0].position.y - 0.3f},
                0.85f});
    PlateRack& plates =
        kitchen.AddPlates(waffles, kWafflePlates, RibsWafflePlates()->Count(), {"waffle_plate", {0, -0.3f}});
    // The rack is moved under the waffle group, so that the plates belong to the same equipment as
    // the makers and the batter.
    plates.GetObject().SetParent(group);
    return plates;
}

void AddWaffleToppings(Kitchen& kitchen, PlateRack& plates) {
    struct Topping {
        const char* equipment;
        const char* name;
        const char* sprite;
        // An index into kToppingColumns, so it must be 0 or 1.
        int column;
        // The y position itself, not an index.
        float row;
    };
    // A fruit and its sauce share a column: strawberry lands at (2.35, -3.2) and vanila below it
    // at (2.35, -4.65). The pairs must agree with the recipes in AddWafflePlates, or a sauce would
    // stand under the wrong fruit.
    constexpr Topping kToppings[]{{"banana", kBanana, "bowl_banana", 0, kFruitRow},
                                  {"strawberry", kStrawberry, "bowl_strawberry", 1, kFruitRow},
                                  {"chocolate", kChocolate, "sauce_chocolate", 0, kFrontRow},
                                  {"vanila", kVanila, "sauce_vanila", 1, kFrontRow}};
    for (const Topping& topping : kToppings) {
        kitchen.AddIngredient(topping.equipment, topping.name, plates,
                              {topping.sprite, {kToppingColumns[topping.column], topping.row}}, "cloche");
    }
}

// Builds the plates first, since both the batter and the toppings need the rack, then the makers,
// then the supplies. The group's x of 6.2 is midway between the two makers.
void AddWaffleLine(Kitchen& kitchen) {
    Object& group = kitchen.AddEquipment("waffle", {6.2f, -2.5f}, {"decor_barrel", {6.2f, -2.4f}});
    PlateRack& plates = AddWafflePlates(kitchen, group);

    // The list is made by hand because each maker is a station of its own, with its own upgrade
    // picture.
    auto& makers = group.AddChild("WaffleMakers").Add<SpotList>();
    const int usable = RibsWaffleMakers()->Count();
    // Must stay in the order of kMakers and be at least as long, because the loop below reads it
    // with the same index.
    const RibsItem items[]{Waffle_Maker1, Waffle_Maker2};
    for (int index = 0; index < std::ssize(kMakers); ++index) {
        const Station station = StationOf(items[index]);
        const Vec2 position = kMakers[index].position;
        kitchen.AddPicture(group, {Upgraded("waffle_maker", station), position});
        // With a count of 1, maker 0 becomes a cooking spot. Maker 1 gets its picture and a closed
        // lid but never enters the list, so the spawner is given no spot for it.
        if (index >= usable) {
            kitchen.AddCover(group, {"waffle_lid_closed", position + Vec2{0, 0.05f}});
            continue;
        }
        // The lid stands open while a waffle bakes, and is shut over an empty maker.
        kitchen.AddCookingSpot(makers, {position}, station, {"waffle_lid_open", {0, 0.55f}}, {},
                               {"waffle_lid_closed", {0, 0.05f}});
    }
    // The list was created before the loop put the makers' pictures and covers on the group.
    // Moving it last places the cooking spots after them in sibling order.
    makers.GetObject().SetAsLastSibling();

    const CookingTraits waffle{.name = "WaffleCooking",
                               .sprites = "ribs/waffle",
                               .tapSize = {1.6f, 1.2f},
                               .timer = {.offset = {0.9f, 0.5f}, .cookBeginSound = AllAudioType::FryingPan},
                               .smokesInDustbin = false};
    // The spawner gets both ends of the path: the makers to bake on and the rack that the waffles
    // go to.
    kitchen.AddStation(group, kBatter, {"batter", {4.9f, kFrontRow}}).Add<RawSpawner>(makers, plates, waffle);
    AddWaffleToppings(kitchen, plates);
}

// The ribs rack comes first because the sides and the oven both take it. The waffle line makes a
// rack of its own, so the two lines share no plates.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_sauces", {-11.1f, -3.0f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_syrup", {11.1f, -2.4f}});

    PlateRack& ribs = AddRibsPlates(kitchen);
    AddSides(kitchen, ribs);
    AddOven(kitchen, ribs);
    AddWaffleLine(kitchen);
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

// LayOut is handed over as a function and does not run here. The spots are the same four rules
// whose counts the layout reads, so a new rule belongs in both places.
KitchenRecord RibsKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::Ribs).sceneName,
            .atlas = "ribs",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(RibsItem{}),
            .openedMark = "restaurant_ribs_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_ribs_opened,
            .spots = {RibsOvenSpots(), RibsPlates(), RibsWaffleMakers(), RibsWafflePlates()},
            .layout = LayOut};
}

}  // namespace vantorel
