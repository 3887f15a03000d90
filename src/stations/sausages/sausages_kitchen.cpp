// The grill's kitchen: a sausage line on the left, a chicken line on the right, and up to three juicers.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/cup_machine.h"
#include "stations/common/kitchen.h"
#include "stations/kitchens.h"
#include "stations/sausages/sausages_item.h"

namespace vantorel {
namespace {

using Dish = Items::SausagesItem;
using enum SausagesItem;

// Ingredients, which are also the object names of the stations that supply them. Potato goes on both lines, as a
// mash beside the sausages and as roast potatoes beside the chicken, and each bowl must be found by a name of its own.
constexpr const char* kSausages = "RawSausages";
constexpr const char* kChicken = "RawChicken";
constexpr const char* kRice = "Rice";
constexpr const char* kMash = "PotatoForSausages";
constexpr const char* kAsparagus = "Asparagus";
constexpr const char* kOnion = "Onion";
constexpr const char* kPotato = "PotatoForChicken";
constexpr const char* kFries = "Fries";

constexpr float kPanRow = -1.45f;
constexpr float kPlateRow = -2.95f;
constexpr float kToppingRow = -4.6f;

/// One grill line, drawn from the middle of the counter outwards: `side` is -1 for the left one.
struct Line {
    const char* name;
    const char* meat;
    const char* food;
    float side;
    /// Its countdowns stand on this side of its pans.
    TimerSide timers;
    SausagesItem pans[3];
    const char* equipment;
};

constexpr Line kSausageLine{
    "Sausage", kSausages, "sausage", -1, TimerSide::Left, {Sausages_Pan1, Sausages_Pan2, Sausages_Pan3}, ""};
constexpr Line kChickenLine{"Chicken",        kChicken,
                            "chicken",        1,
                            TimerSide::Right, {Sausages_Chicken_Pan1, Sausages_Chicken_Pan2, Sausages_Chicken_Pan3},
                            "chicken"};

// Distances from the middle of the counter.
constexpr float kTray = 1.f;
constexpr float kPans[]{2.95f, 4.6f, 6.25f};
constexpr float kPlates[]{2.f, 3.85f, 5.7f};
constexpr float kPanScale = 0.92f;
constexpr float kPlateScale = 0.9f;

PlateRack& AddSausagePlates(Kitchen& kitchen) {
    const PlateTraits sausages{.name = "Sausage",
                               .recipes = {{kSausages, Dish::SimpleSausages},
                                           {Dish::SimpleSausages, kRice, Dish::SausagesWithRice},
                                           {Dish::SimpleSausages, kMash, Dish::SausagesWithMashedPotato},
                                           {Dish::SimpleSausages, kAsparagus, Dish::SausagesWithAsparagus}},
                               .delivery = {.tapSize = {1.7f, 1.3f}, .freesSpotAtTakeOff = true},
                               .added = kFirmShake};
    const auto places = PlacesBeside(kSausageLine.side, kPlates, kPlateRow, kPlateScale);
    return kitchen.AddPlates(sausages, places, SausagesPlates()->Count(), {"plate_sausage", {0, 0}},
                             /*dishesBringPlate=*/true);
}

PlateRack& AddChickenPlates(Kitchen& kitchen) {
    const PlateTraits chicken{.name = "Chicken",
                              .recipes = {{kChicken, Dish::SimpleChicken},
                                          {Dish::SimpleChicken, kOnion, Dish::ChickenWithOnion},
                                          {Dish::SimpleChicken, kPotato, Dish::ChickenWithPotato},
                                          {Dish::SimpleChicken, kFries, Dish::ChickenWithFries}},
                              .delivery = {.tapSize = {1.7f, 1.3f}, .scaleRatio = 0.65f, .freesSpotAtTakeOff = true},
                              .added = kFirmShake};
    const auto places = PlacesBeside(kChickenLine.side, kPlates, kPlateRow, kPlateScale);
    return kitchen.AddPlates(chicken, places, SausagesChickenPlates()->Count(), {"plate_chicken", {0, 0}},
                             /*dishesBringPlate=*/true);
}

/// The line's three pans on the grill; one that is not bought wears a cover with a padlock.
SpotList& AddPans(Kitchen& kitchen, const Line& line, int usable, Object& parent) {
    kitchen.AddPicture(parent, {"grill", {line.side * kPans[1], kPanRow - 0.3f}});
    return kitchen.AddPans(parent, std::string(line.name) + "Pans", PlacesBeside(line.side, kPans, kPanRow, kPanScale),
                           StationsOf(line.pans), usable, {"grill_flame", {0, -0.35f}});
}

void AddLine(Kitchen& kitchen, const Line& line, PlateRack& plates, int usable, AllAudioType sound, Object& parent) {
    SpotList& pans = AddPans(kitchen, line, usable, parent);
    const CookingTraits meat{.name = std::string(line.name) + "Cooking",
                             .sprites = std::string("sausages/") + line.food,
                             .tapSize = {1.5f, 1.2f},
                             .timer = {.offset = {0.7f, 0.55f}, .side = line.timers, .cookBeginSound = sound}};
    const Vec2 tray{line.side * kTray, kPanRow - 0.1f};
    kitchen.AddStation(parent, line.meat, {std::string("tray_") + line.food, tray}).Add<RawSpawner>(pans, plates, meat);
}

/// Each side stands below the plate that it is nearest to.
void AddSausageSides(Kitchen& kitchen, PlateRack& plates) {
    kitchen.AddIngredient("rice", kRice, plates, {"bowl_rice", {-kPlates[0], kToppingRow}}, "crock");
    kitchen.AddIngredient("mash", kMash, plates, {"bowl_mash", {-kPlates[1], kToppingRow}}, "crock");
    kitchen.AddIngredient("asparagus", kAsparagus, plates, {"bowl_asparagus", {-kPlates[2], kToppingRow}}, "crock");
}

void AddChickenSides(Kitchen& kitchen, PlateRack& plates) {
    kitchen.AddIngredient("onion", kOnion, plates, {"bowl_onion", {kPlates[0], kToppingRow}}, "crock");
    kitchen.AddIngredient("potato", kPotato, plates, {"bowl_potato", {kPlates[1], kToppingRow}}, "crock");
    kitchen.AddIngredient("fries", kFries, plates, {"bowl_fries", {kPlates[2], kToppingRow}}, "crock");
}

// Each juicer stands with its one glass below it: the first and second at the two ends of the counter, the third in
// the middle, between the lines.
struct JuicerPlace {
    Vec2 machine;
    SpotPlace glass;
    float scale = 1;
};
constexpr JuicerPlace kJuicers[]{{{-8.35f, -1.6f}, {{-8.35f, -3.45f}, 0.84f}},
                                 {{8.35f, -1.6f}, {{8.35f, -3.45f}, 0.84f}},
                                 {{0, -3.05f}, {{0, -4.7f}, 0.8f}, 0.72f}};
constexpr Vec2 kCoaster{0, -0.68f};
// On the machine's picture.
constexpr Vec2 kSpout{0, -0.29f};
constexpr Vec2 kGlassBottom{0, -1.05f};
constexpr Vec2 kTimer{0.95f, 0.85f};

/// A juicer over a list of one glass, which it fills by itself and again whenever the glass is taken.
void AddJuicer(Kitchen& kitchen, Object& parent, const JuicerPlace& place) {
    const Station station = StationOf(Sausages_Juicer);
    Object& juicer = kitchen.AddStation(parent, "Juicer", {Upgraded("juicer", station), place.machine, place.scale});
    SpotList& glass = kitchen.AddSpots(parent, SausagesJuicers()->Spots(), {&place.glass, 1}, 1, {"coaster", kCoaster});
    const CupMachineLook look{.whileRunning = kitchen.AddPicture(PictureOf(juicer), {"juice_stream", kSpout}),
                              .gauge = kitchen.AddPicture(PictureOf(juicer), {"juice_level", kGlassBottom})};
    const CupMachineTraits machine{
        .cup = kitchen.Cup("JuiceGlass", Dish::JuiceGlass, kNarrowCup),
        .timer = {.offset = kTimer, .cookBeginSound = AllAudioType::JuiceSound, .ringsEveryTime = true},
        .station = station,
        .firstRun = CupMachineTraits::FirstRun::ByItself,
        .restartsWhenCupTaken = true};
    juicer.Add<CupMachine>(glass, machine, look);
}

/// Every juicer is there from the first level that has juice, each by its own flag.
void AddJuicers(Kitchen& kitchen) {
    const SpotRulePtr juicers = SausagesJuicers();
    Object& group = kitchen.AddEquipment("juice", kJuicers[0].machine, {"decor_sauces", {-8.4f, -2.1f}});
    for (std::size_t index = 0; index < std::size(kJuicers); ++index) {
        if (juicers->Opens(static_cast<int>(index))) AddJuicer(kitchen, group, kJuicers[index]);
    }
}

void LayOut(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"decor_herbs", {-11.15f, -2.9f}});
    kitchen.AddPicture(counter, {"decor_lantern", {11.1f, -2.2f}});

    PlateRack& sausages = AddSausagePlates(kitchen);
    AddLine(kitchen, kSausageLine, sausages, SausagesPans()->Count(), AllAudioType::GrillCooking, counter);

    // The whole chicken line comes with the chicken.
    Object& group =
        kitchen.AddEquipment(kChickenLine.equipment, {kPans[1], kPanRow}, {"decor_crates", {kPans[1], kPanRow - 0.6f}});
    PlateRack& chicken = AddChickenPlates(kitchen);
    chicken.GetObject().SetParent(group);
    AddLine(kitchen, kChickenLine, chicken, SausagesChickenPans()->Count(), AllAudioType::FryingPan, group);

    AddSausageSides(kitchen, sausages);
    AddChickenSides(kitchen, chicken);
    AddJuicers(kitchen);
    kitchen.AddDustbin({8.45f, -4.85f});
}

}  // namespace

KitchenRecord SausagesKitchen() {
    return {
        .sceneName = RestaurantsConfig::Of(RestaurantId::Sausages).sceneName,
        .atlas = "sausages",
        .dishNames = EnumNameList(Dish{}),
        .equipmentNames = EnumNameList(SausagesItem{}),
        .openedMark = "restaurant_sausages_opened",
        .openedEvent = AllAnalyticsEvents::restaurant_sausages_opened,
        .spots = {SausagesPans(), SausagesChickenPans(), SausagesPlates(), SausagesChickenPlates(), SausagesJuicers()},
        .layout = LayOut};
}

}  // namespace vantorel
