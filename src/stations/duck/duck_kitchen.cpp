// The duck-and-donut kitchen.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "engine/render/sprite_renderer.h"
#include "stations/common/basin_fryers.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/duck/duck_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::DucksItem;
using enum DucksItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kDuck = "RawDuck";
constexpr const char* kOrange = "OrangeSauce";
constexpr const char* kBroccoli = "BroccoliSauce";
constexpr const char* kCheese = "CheeseSauce";
constexpr const char* kDough = "RawDonut";
constexpr const char* kChocolate = "Chocolate";
constexpr const char* kPink = "Pink";
constexpr const char* kWhite = "White";

constexpr float kPlateScale = 0.9f;
// Three places match the most that DuckPlates can open: one free plate and two bought ones. A
// further flag in that rule needs a further place here.
constexpr SpotPlace kDuckPlates[]{
    {{0.05f, -1.45f}, kPlateScale}, {{1.9f, -1.45f}, kPlateScale}, {{3.75f, -1.45f}, kPlateScale}};
// Pans further back are smaller.
constexpr SpotPlace kPans[]{{{6.05f, -2.95f}, 1.05f}, {{7.95f, -2.95f}, 1.05f}, {{7.f, -1.45f}, 0.92f}};
// The x values are those of the glaze pots in AddGlazes, so each pot stands straight below a
// plate. Move the two sets together.
constexpr SpotPlace kDonutPlates[]{{{-5.2f, -3.1f}, 0.85f}, {{-3.6f, -3.1f}, 0.85f}, {{-2.f, -3.1f}, 0.85f}};

/// Both fryers stand in the back row, the second to the right of the first.
constexpr Vec2 kFryers[]{{-5.1f, -1.5f}, {-2.35f, -1.5f}};
constexpr float kFryerScale = 0.7f;
/// The two basins of a fryer, from its middle.
constexpr std::array<Vec2, 2> kBasins{{{-0.63f, 0.13f}, {0.63f, 0.13f}}};
constexpr Vec2 kLidOffset{0.05f, 0.03f};

// A two-part recipe starts an empty plate and a three-part one changes the dish already on it.
// RawDuck gives SimpleDuck, and OrangeSauce then gives DuckWithOrangeSauce. No recipe starts from
// a sauced duck, so a second sauce has nothing to match, and neither has a sauce on an empty
// plate.
PlateRack& AddDuckPlates(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"board", {1.9f, -1.85f}});
    // A duck leaves its plate for the next one as soon as it flies to the customer.
    const PlateTraits ducks{.name = "Duck",
                            .recipes = {{kDuck, Dish::SimpleDuck},
                                        {Dish::SimpleDuck, kOrange, Dish::DuckWithOrangeSauce},
                                        {Dish::SimpleDuck, kBroccoli, Dish::DuckWithBroccoliSauce},
                                        {Dish::SimpleDuck, kCheese, Dish::DuckWithCheeseSauce}},
                            .delivery = {.tapSize = {1.6f, 1.2f}, .freesSpotAtTakeOff = true}};
    // The count is read here, while the kitchen is being laid out, so this call passes on only
    // what was bought by then.
    return kitchen.AddPlates(ducks, kDuckPlates, DuckPlates()->Count(), {"plate", {0, -0.3f}});
}

// The sauces act on the rack that AddDuckPlates returns, so that rack has to exist first.
void AddSauces(Kitchen& kitchen, PlateRack& ducks) {
    constexpr float kRow = -3.3f;
    kitchen.AddIngredient("orange", kOrange, ducks, {"boat_orange", {0.15f, kRow}}, "boat_closed");
    kitchen.AddIngredient("broccoli", kBroccoli, ducks, {"boat_broccoli", {1.9f, kRow}}, "boat_closed");
    kitchen.AddIngredient("cheese", kCheese, ducks, {"boat_cheese", {3.65f, kRow}}, "boat_closed");
}

// Places and stations run in parallel: kPans[2], the smaller one at the back, goes with
// Duck_DuckPan3. Reordering one array alone would tie a pan to another pan's station.
void AddStove(Kitchen& kitchen, PlateRack& ducks) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"stove", {7.f, -2.3f}});
    constexpr DucksItem kStations[]{Duck_DuckPan1, Duck_DuckPan2, Duck_DuckPan3};
    SpotList& pans =
        kitchen.AddPans(counter, "DuckPans", kPans, StationsOf(kStations), DuckPans()->Count(), {"flame", {0, -0.3f}});

    const CookingTraits duck{.name = "DuckCooking",
                             .sprites = "duck/duck",
                             .tapSize = {1.7f, 1.2f},
                             .timer = {.offset = {-0.8f, 0.5f}, .cookBeginSound = AllAudioType::GrillCooking}};
    // The station's object name and the first duck recipe use the same constant, kDuck, which
    // links the tray to the plates. The spawner gets both ends of the route: the pans to cook on
    // and the rack that takes the cooked duck.
    kitchen.AddStation(counter, kDuck, {"duck_tray", {6.1f, -4.72f}}).Add<RawSpawner>(pans, ducks, duck);
}

PlateRack& AddDonutPlates(Kitchen& kitchen, Object& group) {
    // A donut keeps its plate until it reaches the customer.
    const PlateTraits donuts{.name = "Donut",
                             .recipes = {{kDough, Dish::SimpleDonut},
                                         {Dish::SimpleDonut, kChocolate, Dish::DonutWithChocSauce},
                                         {Dish::SimpleDonut, kPink, Dish::DonutWithPinkSauce},
                                         {Dish::SimpleDonut, kWhite, Dish::DonutWithWhiteSauce}},
                             .delivery = {.tapSize = {1.5f, 1.2f}, .appear = kFirmShake},
                             .added = kFirmShake,
                             .smokesInDustbin = false};
    PlateRack& plates =
        kitchen.AddPlates(donuts, kDonutPlates, DuckDonutPlates()->Count(), {"donut_plate", {0, -0.35f}});
    // AddPlates takes no parent, so the rack is moved afterwards to the group that also holds the
    // basins and the dough board.
    plates.GetObject().SetParent(group);
    return plates;
}

/// A tap on a glaze pot splashes, whether or not a donut is there to take the glaze.
void AddGlazes(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kRow = -4.68f;
    // AddIngredient has no argument for the splash, so its name is set on the result.
    kitchen.AddIngredient("chocolate", kChocolate, plates, {"pot_chocolate", {-5.2f, kRow}}, "cloche").splash =
        "ChocolateSplash";
    kitchen.AddIngredient("pink", kPink, plates, {"pot_pink", {-3.6f, kRow}}, "cloche").splash = "PinkSplash";
    kitchen.AddIngredient("white", kWhite, plates, {"pot_white", {-2.f, kRow}}, "cloche").splash = "WhiteSplash";
}

/// Adds a fryer's two basins to `spots` while it has fewer than `usable`, and covers the rest.
void AddDonutLine(Kitchen& kitchen) {
    Object& group = kitchen.AddEquipment("donut", kFryers[0], {"decor_crates", {-3.6f, -2.2f}});
    // The list starts empty and is filled by the AddBasinFryers call below. It is made here
    // because the dough's spawner needs the same list later.
    auto& spots = group.AddChild("Basins").Add<SpotList>();
    // One count is passed for both fryers, not one for each. Two fryers with two basins make four
    // places, so a count of 3 leaves one of them covered.
    AddBasinFryers(kitchen, group, spots, DuckFryingSpots()->Count(),
                   {{{StationOf(Duck_DonutFryer1), kFryers[0]},
                     {StationOf(Duck_DonutFryer2), kFryers[1], {"decor_jars", {-2.35f, -1.6f}, 0.9f}}}},
                   {.basins = kBasins,
                    .lidOffset = kLidOffset,
                    .scale = kFryerScale,
                    // The spatter flies out over the basket's handle: right in the even spots, left in the odd.
                    .frying = {"fry_right", "fry_left"}});

    PlateRack& plates = AddDonutPlates(kitchen, group);
    const CookingTraits ring{
        .name = "DonutFrying",
        .sprites = "duck/ring",
        .tapSize = {1.15f, 0.95f},
        .timer = {.offset = {0.55f, 0.45f}, .side = TimerSide::Right, .cookBeginSound = AllAudioType::FryingPan}};
    // The spawner comes after the basins and the plates because it takes references to both. Dough
    // goes into `spots`, and the fried ring goes on to `plates`, where the kDough recipe makes it
    // a SimpleDonut.
    kitchen.AddStation(group, kDough, {"dough_board", {-0.45f, -4.6f}}).Add<RawSpawner>(spots, plates, ring);
    AddGlazes(kitchen, plates);
}

// The dish is cast to int because the traits hold a plain number, which lets kitchens with
// different dish enums use the same juicer.
JuicerTraits Juicer() {
    return {.station = StationOf(Duck_Juicer),
            .dish = static_cast<int>(Dish::Juice),
            .glasses = DuckGlasses()->Count(),
            .standIn = "decor_teapot",
            .restartsWhenCupTaken = true};
}

// The duck rack comes before the sauces and the stove, which both need it. The donut line makes
// its own rack and basins, so it takes nothing from the duck steps.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_reeds", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_lantern", {11.1f, -2.2f}});

    PlateRack& ducks = AddDuckPlates(kitchen);
    AddSauces(kitchen, ducks);
    AddStove(kitchen, ducks);
    AddDonutLine(kitchen);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

// The record holds LayOut itself and does not call it, so making the record adds nothing to a
// scene. Its spot rules come from the same functions that LayOut asks for counts, which keeps both
// in step. Designated initializers must stay in the order in which KitchenRecord declares its
// fields.
KitchenRecord DuckKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::DuckAndDonuts).sceneName,
            .atlas = "duck",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(DucksItem{}),
            .openedMark = "restaurant_ducks_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_ducks_opened,
            .spots = {DuckPans(), DuckPlates(), DuckFryingSpots(), DuckDonutPlates(), DuckGlasses()},
            .layout = LayOut};
}

}  // namespace vantorel
