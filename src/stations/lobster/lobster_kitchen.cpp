// The lobster house's kitchen: lobster pots on the left, a shrimp line on the right, and a juicer.

#include <fmt/format.h>

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/kitchens.h"
#include "stations/lobster/lobster_item.h"

namespace vantorel {
namespace {

using Dish = Items::LobsterItems;
using enum LobsterItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kLobster = "RawLobster";
// The ingredient station and the recipe both use this constant, so a new spelling reaches the two
// at once.
constexpr const char* kTomatoes = "Tomatoes";
constexpr const char* kMushroom = "Mushroom";
constexpr const char* kBroccoli = "Broccoli";
constexpr const char* kShrimp = "RawShrimp";
constexpr const char* kLemon = "Lemon";
constexpr const char* kCucumber = "Cucumber";

constexpr float kPlateRow = -3.1f;
constexpr float kBottomRow = -4.7f;

// The first pot stands in front; the two behind it are smaller, and so are the lobsters in them.
constexpr SpotPlace kLobsterPots[]{{{-4.85f, -1.75f}, 1.f}, {{-3.05f, -1.2f}, 0.65f}, {{-1.6f, -1.2f}, 0.6f}};
// The plates stand 1.8 apart, from -5.3 through -3.5 to -1.7, and share one scale although the
// pots differ in theirs.
constexpr SpotPlace kLobsterPlates[]{
    {{-5.3f, kPlateRow}, 0.92f}, {{-3.5f, kPlateRow}, 0.92f}, {{-1.7f, kPlateRow}, 0.92f}};
// Steps of 1.7, centred on the board's x of 2.35: 2.35 - 1.7 = 0.65 and 2.35 + 1.7 = 4.05.
constexpr SpotPlace kShrimpPlates[]{{{0.65f, -1.45f}}, {{2.35f, -1.45f}}, {{4.05f, -1.45f}}};
constexpr SpotPlace kShrimpPans[]{{{6.05f, -2.95f}}, {{7.95f, -2.95f}}, {{7.f, -1.45f}}};

// A lobster goes from the tank to a pot and from there to a plate, where RawLobster becomes
// SimpleLobster and, say, Mushroom makes it LobsterWithMushrooms. The pots and plates are
// therefore made before the spawner that links them, and the plates before the vegetables.
void AddLobsterLine(Kitchen& kitchen) {
    // This line hangs directly on the counter, while the shrimp line has an equipment group of its
    // own with a picture to stand in for it.
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"range", {-3.45f, -1.6f}});
    // In the order of kLobsterPots, so the large pot in front is Lobster_LobsterPan_1, which no
    // purchase flag opens.
    constexpr LobsterItem kStations[]{Lobster_LobsterPan_1, Lobster_LobsterPan_2, Lobster_LobsterPan_3};
    SpotList& pots = kitchen.AddPans(counter, "LobsterPots", kLobsterPots, StationsOf(kStations),
                                     LobsterPots()->Count(), {"steam", {0, 0.55f}}, "pot");

    // A lobster takes one vegetable, and no second.
    const PlateTraits lobster{.name = "Lobster",
                              .recipes = {{kLobster, Dish::SimpleLobster},
                                          {Dish::SimpleLobster, kTomatoes, Dish::LobsterWithTomatoes},
                                          {Dish::SimpleLobster, kMushroom, Dish::LobsterWithMushrooms},
                                          {Dish::SimpleLobster, kBroccoli, Dish::LobsterWithBroccoli}},
                              .delivery = {.tapSize = {1.7f, 1.3f}, .freesSpotAtTakeOff = true}};
    // The count is taken while the kitchen is laid out, so it reflects the purchases and gifts
    // stored by then.
    PlateRack& plates =
        kitchen.AddPlates(lobster, kLobsterPlates, LobsterPlatters()->Count(), {"lobster_plate", {0, -0.3f}});

    // The lobster's timer stands at the pot's right, the shrimps' above their pan.
    const CookingTraits cooking{
        .name = "LobsterCooking",
        .sprites = "lobster/lobster",
        .tapSize = {1.9f, 1.5f},
        .timer = {.offset = {0.95f, 0.55f}, .side = TimerSide::Right, .cookBeginSound = AllAudioType::FryingPan},
        .throwSound = ""};
    kitchen.AddStation(counter, kLobster, {"lobster_tank", {-1.05f, kBottomRow}})
        .Add<RawSpawner>(pots, plates, cooking);

    // The vegetables act on the plates and not on the pots, as their recipes start from
    // SimpleLobster.
    kitchen.AddIngredient("tomatoes", kTomatoes, plates, {"bowl_tomatoes", {-5.55f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("mushroom", kMushroom, plates, {"bowl_mushrooms", {-4.1f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("broccoli", kBroccoli, plates, {"bowl_broccoli", {-2.65f, kBottomRow}}, "bowl_closed");
}

// Everything here goes under one group, so that the line appears as a whole. The recipes form a
// single chain: RawShrimp gives SimpleShrimp, Lemon makes it ShrimpWithLemon, and Cucumber makes
// that ShrimpWithLemonAndCucumber, where the chain ends.
void AddShrimpLine(Kitchen& kitchen) {
    // Both the group and the bucket's station are placed by this point, so they move together.
    constexpr Vec2 kBucket{6.1f, kBottomRow};
    Object& group = kitchen.AddEquipment("shrimp", kBucket, {"decor_crab", {6.9f, -2.5f}});
    kitchen.AddPicture(group, {"board", {2.35f, -1.85f}});
    // Lemon goes on plain shrimps, and cucumber only on shrimps that have their lemon.
    const PlateTraits shrimp{.name = "Shrimp",
                             .recipes = {{kShrimp, Dish::SimpleShrimp},
                                         {Dish::SimpleShrimp, kLemon, Dish::ShrimpWithLemon},
                                         {Dish::ShrimpWithLemon, kCucumber, Dish::ShrimpWithLemonAndCucumber}},
                             .delivery = {.tapSize = {1.7f, 1.3f}, .freesSpotAtTakeOff = true}};
    PlateRack& plates =
        kitchen.AddPlates(shrimp, kShrimpPlates, LobsterShrimpPlates()->Count(), {"shrimp_plate", {0, -0.3f}});
    // AddPlates is given no parent, so the rack has to be moved into the group by hand.
    plates.GetObject().SetParent(group);

    constexpr float kToppingRow = -3.3f;
    kitchen.AddIngredient("lemon", kLemon, plates, {"tub_lemon", {1.3f, kToppingRow}}, "tub_closed");
    kitchen.AddIngredient("cucumber", kCucumber, plates, {"tub_cucumber", {3.4f, kToppingRow}}, "tub_closed");
    // The closed tubs stand on the shrimp line, so that they come with it and not before.
    for (Object* tub : kitchen.Counter().Children()) {
        // The search goes by name over the whole counter and must follow the two calls that add
        // the tubs. The lobster line's closed bowls are named "bowl_closed" and so stay where they
        // are; a closed picture named "tub_closed" on another line would be moved too.
        if (tub->Name() == "tub_closed") tub->SetParent(group);
    }
    kitchen.AddPicture(group, {"decor_ice", {2.35f, kBottomRow}});

    // Added before the pans, since later children stand in front of earlier ones.
    kitchen.AddPicture(group, {"stove", {7.f, -2.3f}});
    constexpr LobsterItem kStations[]{Lobster_ShrimpPan_1, Lobster_ShrimpPan_2, Lobster_ShrimpPan_3};
    SpotList& pans = kitchen.AddPans(group, "ShrimpPans", kShrimpPans, StationsOf(kStations),
                                     LobsterShrimpPans()->Count(), {"flame", {0, -0.3f}});
    const CookingTraits cooking{.name = "ShrimpCooking",
                                .sprites = "lobster/shrimp",
                                .tapSize = {1.6f, 1.1f},
                                .timer = {.offset = {0, 0.75f}, .cookBeginSound = AllAudioType::FryingPan},
                                .throwSound = ""};
    kitchen.AddStation(group, kShrimp, {"shrimp_bucket", kBucket}).Add<RawSpawner>(pans, plates, cooking);
}

// Leaves the cooking sound and the restart after a taken cup at the traits' defaults.
JuicerTraits Juicer() {
    return {.station = StationOf(Lobster_Juice),
            .dish = static_cast<int>(Dish::Juice),
            .glasses = LobsterCups()->Count(),
            .standIn = "decor_buoy"};
}

void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_net", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_wheel", {11.1f, -2.2f}});

    // Each line makes its own spots and plates, so neither needs anything from the other.
    AddLobsterLine(kitchen);
    AddShrimpLine(kitchen);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

KitchenRecord LobsterKitchen() {
    // The five rules listed as spots are the ones whose counts the layout reads; a rule added to
    // one belongs in the other as well.
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::Lobster).sceneName,
            .atlas = "lobster",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(LobsterItem{}),
            .openedMark = "restaurant_lobster_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_lobster_opened,
            .spots = {LobsterShrimpPans(), LobsterPots(), LobsterShrimpPlates(), LobsterPlatters(), LobsterCups()},
            .layout = LayOut};
}

}  // namespace vantorel
