// The French bistro's kitchen: a fish-and-egg line on the left, three roasting ovens for the chicken and its six sides
// on the right, and a juicer.

#include <fmt/format.h>

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/common/oven_door.h"
#include "stations/french/french_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::FrenchItems;
using enum FrenchItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kChicken = "RawChicken";
constexpr const char* kPotatoes = "Potatoes";
constexpr const char* kSalad = "Salad";
constexpr const char* kFocaccia = "Focaccia";
constexpr const char* kWhiteSauce = "WhiteSauce";
constexpr const char* kOil = "Oil";
constexpr const char* kTomatoSauce = "TomatoSauce";
constexpr const char* kFish = "RawFish";
constexpr const char* kEgg = "RawEgg";

constexpr float kBackRow = -1.45f;
constexpr float kPlateRow = -3.15f;
constexpr float kBottomRow = -4.7f;

constexpr SpotPlace kPans[]{{{-5.55f, kBackRow}, 0.85f}, {{-3.7f, kBackRow}, 0.85f}};
constexpr SpotPlace kFishEggPlates[]{{{-5.55f, kPlateRow}}, {{-3.7f, kPlateRow}}};
constexpr Vec2 kOvens[]{{-0.85f, -1.4f}, {1.35f, -1.4f}, {3.55f, -1.4f}};
constexpr SpotPlace kChickenPlates[]{{{-0.85f, kPlateRow}}, {{1.35f, kPlateRow}}, {{3.55f, kPlateRow}}};

// On the oven's picture.
/// Where the chicken roasts, and the glass door that shuts over it.
constexpr Vec2 kCavity{0, -0.08f};
/// The door, let down, hangs over the oven's foot.
constexpr Vec2 kOpenDoor{0, -0.78f};

void AddFishEggLine(Kitchen& kitchen) {
    Object& group = kitchen.AddEquipment("fish", {-4.6f, kBackRow}, {"decor_bread", {-4.6f, -2.4f}});
    kitchen.AddPicture(group, {"stove", {-4.62f, kBackRow - 0.3f}});
    constexpr FrenchItem kStations[]{French_FishEggPan_1, French_FishEggPan_2};
    SpotList& pans =
        kitchen.AddPans(group, "Pans", kPans, StationsOf(kStations), FrenchPans()->Count(), {"flame", {0, -0.3f}});

    // Fish and eggs go on the plates as they are: nothing is added to them.
    const PlateTraits dishes{.name = "FishEgg",
                             .recipes = {{kFish, Dish::SimpleFish}, {kEgg, Dish::SimpleEgg}},
                             .delivery = {.tapSize = {1.6f, 1.2f}, .freesSpotAtTakeOff = true}};
    PlateRack& plates =
        kitchen.AddPlates(dishes, kFishEggPlates, FrenchFishEggPlates()->Count(), {"fish_plate", {0, -0.3f}});
    plates.GetObject().SetParent(group);

    // Both timers stand at the pan's right, as the two kinds share the pans. Neither makes a sound on the pan; a
    // thrown one is scraped off it.
    const CookingTraits fish{.name = "FishCooking",
                             .sprites = "french/fish",
                             .tapSize = {1.6f, 1.1f},
                             .timer = {.offset = {0.8f, 0.5f}, .side = TimerSide::Right},
                             .throwSound = "PanSlide"};
    kitchen.AddStation(group, kFish, {"fish_tray", {-5.75f, kBottomRow}}).Add<RawSpawner>(pans, plates, fish);

    Object& eggs = kitchen.AddEquipment("egg", {-3.45f, kBottomRow}, {"egg_closed", {-3.45f, kBottomRow}});
    const CookingTraits egg{.name = "EggCooking",
                            .sprites = "french/egg",
                            .tapSize = {1.4f, 1.1f},
                            .timer = {.offset = {0.8f, 0.5f}, .side = TimerSide::Right},
                            .throwSound = "PanSlide"};
    kitchen.AddStation(eggs, kEgg, {"egg_basket", {-3.45f, kBottomRow}}).Add<RawSpawner>(pans, plates, egg);
}

/// Each bought oven takes a chicken on a tap of its own as well as from the tray. Its glass door is shut while a
/// chicken roasts there, and lets down when it burns or leaves.
SpotList& AddOvens(Kitchen& kitchen, Object& parent) {
    auto& ovens = parent.AddChild("Ovens").Add<SpotList>();
    // In front of the chickens.
    Object& doors = parent.AddChild("Doors");
    constexpr FrenchItem kStations[]{French_ChickenOven_1, French_ChickenOven_2, French_ChickenOven_3};
    const int usable = FrenchOvens()->Count();
    for (const Vec2 position : kOvens) {
        if (ovens.Count() >= usable) {
            kitchen.AddCover(parent, {"oven_cover", position});
            continue;
        }
        const Station station = StationOf(kStations[ovens.Count()]);
        kitchen.AddStation(parent, fmt::format("Oven{}", ovens.Count() + 1), {Upgraded("oven", station), position});
        Spot spot{.spawnPoint = ovens.GetObject().AddChild(fmt::format("Spot{}", ovens.Count()), position + kCavity),
                  .station = station};
        spot.whileTaken = kitchen.AddPicture(doors, {"oven_door_shut", position + kCavity});
        spot.whileFree = kitchen.AddPicture(doors, {"oven_door_open", position + kOpenDoor});
        ovens.AddSpot(std::move(spot));
    }
    // The ovens themselves were added after the list: the chickens go in front of them.
    ovens.GetObject().SetAsLastSibling();
    doors.SetAsLastSibling();
    return ovens;
}

void AddChickenLine(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    const PlateTraits chickens{.name = "Chicken",
                               .recipes = {{kChicken, Dish::SimpleChicken},
                                           {Dish::SimpleChicken, kPotatoes, Dish::ChickenWithPotatoes},
                                           {Dish::SimpleChicken, kSalad, Dish::ChickenWithSalad},
                                           {Dish::SimpleChicken, kFocaccia, Dish::ChickenWithFocaccia},
                                           {Dish::SimpleChicken, kWhiteSauce, Dish::ChickenWithWhiteSauce},
                                           {Dish::SimpleChicken, kOil, Dish::ChickenWithOil},
                                           {Dish::SimpleChicken, kTomatoSauce, Dish::ChickenWithTomatoSauce}},
                               .delivery = {.tapSize = {1.7f, 1.3f}, .freesSpotAtTakeOff = true}};
    PlateRack& plates =
        kitchen.AddPlates(chickens, kChickenPlates, FrenchChickenPlates()->Count(), {"chicken_plate", {0, -0.3f}});

    SpotList& ovens = AddOvens(kitchen, counter);
    // A chicken roasts in silence, and its oven door bangs as a thrown one leaves.
    const CookingTraits chicken{.name = "ChickenCooking",
                                .sprites = "french/chicken",
                                .tapSize = {1.5f, 1.1f},
                                .timer = {.offset = {0.75f, 0.6f}},
                                .throwSound = "OvenDoor",
                                .opensSpotWhenBurnt = true};
    auto& tray = kitchen.AddStation(counter, kChicken, {"chicken_tray", {6.25f, -2.75f}})
                     .Add<RawSpawner>(ovens, plates, chicken);
    for (int index = 0; index < ovens.Count(); ++index) {
        counter.Find(fmt::format("Oven{}", index + 1))->Add<OvenDoor>(tray, ovens, index);
    }

    constexpr float kLeft = -1.6f;
    constexpr float kStep = 1.3f;
    kitchen.AddIngredient("potatoes", kPotatoes, plates, {"bowl_potatoes", {kLeft, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("salad", kSalad, plates, {"bowl_salad", {kLeft + kStep, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("focaccia", kFocaccia, plates, {"board_focaccia", {kLeft + 2 * kStep, kBottomRow}},
                          "bowl_closed");
    kitchen.AddIngredient("whiteSauce", kWhiteSauce, plates, {"jug_white", {kLeft + 3 * kStep, kBottomRow}},
                          "jug_closed");
    kitchen.AddIngredient("oil", kOil, plates, {"bottle_oil", {kLeft + 4 * kStep, kBottomRow}}, "jug_closed");
    kitchen.AddIngredient("tomatoSauce", kTomatoSauce, plates, {"jug_tomato", {kLeft + 5 * kStep, kBottomRow}},
                          "jug_closed");
}

JuicerTraits Juicer() {
    return {.station = StationOf(French_Juice),
            .dish = static_cast<int>(Dish::Juice),
            .glasses = FrenchGlasses()->Count(),
            .standIn = "decor_wine",
            .loopsCookSound = true,
            .pour = {"juice_pour_full", "juice_pour_waver", "juice_pour_trickle"}};
}

void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_cheese", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_flowers", {11.1f, -2.2f}});

    AddFishEggLine(kitchen);
    AddChickenLine(kitchen);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

KitchenRecord FrenchKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::French).sceneName,
            .atlas = "french",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(FrenchItem{}),
            .openedMark = "restaurant_french_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_french_opened,
            .spots = {FrenchOvens(), FrenchPans(), FrenchFishEggPlates(), FrenchChickenPlates(), FrenchGlasses()},
            .layout = LayOut};
}

}  // namespace vantorel
