// The breakfast café's kitchen.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/breakfast/breakfast_item.h"
#include "stations/common/cooking_item.h"
#include "stations/common/kitchen.h"
#include "stations/common/oven_door.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::BreakfastItem;
using enum BreakfastItem;

// Ingredients, which are also the object names of the stations that supply them. Lettuce and salami go on both
// lines, so each line has buttons of its own.
constexpr const char* kEgg = "RawEgg";
constexpr const char* kBread = "Bread";
constexpr const char* kEggLettuce = "EggLettuce";
constexpr const char* kEggSalami = "EggSalami";
constexpr const char* kCroissant = "RawCroissant";
constexpr const char* kCheese = "Cheese";
constexpr const char* kCroissantLettuce = "CroissantLettuce";
constexpr const char* kCroissantSalami = "CroissantSalami";
// Each sauce has one filling that it can follow: soy sauce goes on cheese, white sauce on lettuce
// and mustard sauce on salami.
constexpr const char* kSoySauce = "SoySauce";
constexpr const char* kWhiteSauce = "WhiteSauce";
constexpr const char* kMustardSauce = "MustardSauce";

// Scales of the plates on the two lines. The croissant plates stand further back and are drawn a
// little smaller.
constexpr float kPlateScale = 0.9f;
constexpr float kCroissantPlateScale = 0.85f;
// The plates are 1.4 apart, and AddEggToppings uses the same x values for its tubs. Move both
// together to keep the columns straight.
constexpr SpotPlace kEggPlates[]{
    {{-5.75f, -3.05f}, kPlateScale}, {{-4.35f, -3.05f}, kPlateScale}, {{-2.95f, -3.05f}, kPlateScale}};
// The plates are 1.45 apart, in line with the fillings and sauces of AddCroissantToppings.
constexpr SpotPlace kCroissantPlates[]{{{-0.3f, -1.55f}, kCroissantPlateScale},
                                       {{1.15f, -1.55f}, kCroissantPlateScale},
                                       {{2.6f, -1.55f}, kCroissantPlateScale}};
// The order matches the stations in AddEggLine, which pairs the two lists by index. A third place
// would need a third station there.
constexpr SpotPlace kPans[]{{{-5.25f, -1.4f}, 0.9f}, {{-3.55f, -1.4f}, 0.9f}};
// Paired by index with the stations in AddCroissantLine, so both lists must keep the same length
// and order.
constexpr Vec2 kOvens[]{{4.35f, -1.4f}, {6.15f, -1.4f}, {7.95f, -1.4f}};
/// Where the croissant bakes, from the oven's middle.
constexpr Vec2 kOvenWindow{0, -0.16f};

// The first glass stands right below the machine, at its x of -8. The second goes 0.92 to the
// right and the third 0.92 to the left, so a single glass is centred.
constexpr SpotPlace kGlasses[]{{{-8.f, -3.8f}, 0.84f}, {{-7.08f, -3.8f}, 0.84f}, {{-8.92f, -3.8f}, 0.84f}};
constexpr Vec2 kFrapper{-8.f, -1.55f};

PlateRack& AddEggPlates(Kitchen& kitchen) {
    // Added before the rack, so that the tray comes ahead of the plates that stand on it.
    kitchen.AddPicture(kitchen.Counter(), {"tray", {-4.35f, -3.2f}});
    // An egg leaves its plate as soon as it flies to the customer.
    const PlateTraits eggs{
        .name = "Egg",
        .recipes = {{kEgg, Dish::BREAKFAST_ONLY_EGG},
                    {Dish::BREAKFAST_ONLY_EGG, kBread, Dish::BREAKFAST_EGG_WITH_BREAD},
                    {Dish::BREAKFAST_ONLY_EGG, kEggLettuce, Dish::BREAKFAST_EGG_WITH_LETTUCE},
                    {Dish::BREAKFAST_ONLY_EGG, kEggSalami, Dish::BREAKFAST_EGG_WITH_SALAMI}},
        .delivery = {.tapSize = {1.3f, 1.1f}, .appear = kFirmShake, .scaleRatio = 0.5f, .freesSpotAtTakeOff = true}};
    return kitchen.AddPlates(eggs, kEggPlates, BreakfastEggPlates()->Count(), {"plate_egg", {0, -0.1f}});
}

/// A croissant keeps its plate until it reaches the customer.
PlateRack& AddCroissantPlates(Kitchen& kitchen) {
    // A croissant takes one filling and then the sauce that belongs to it: croissant, cheese and
    // soy sauce end in BREAKFAST_CROISSANT_WITH_CHEESE_AND_SOY_SAUCE. No recipe puts a sauce on a
    // plain croissant, joins two fillings or pairs a sauce with another filling.
    const PlateTraits croissants{
        .name = "Croissant",
        .recipes = {{kCroissant, Dish::BREAKFAST_SIMPLE_CROISSANT},
                    {Dish::BREAKFAST_SIMPLE_CROISSANT, kCheese, Dish::BREAKFAST_CROISSANT_WITH_CHEESE},
                    {Dish::BREAKFAST_SIMPLE_CROISSANT, kCroissantLettuce, Dish::BREAKFAST_CROISSANT_WITH_LETTUCE},
                    {Dish::BREAKFAST_SIMPLE_CROISSANT, kCroissantSalami, Dish::BREAKFAST_CROISSANT_WITH_SALAMI},
                    {Dish::BREAKFAST_CROISSANT_WITH_CHEESE, kSoySauce,
                     Dish::BREAKFAST_CROISSANT_WITH_CHEESE_AND_SOY_SAUCE},
                    {Dish::BREAKFAST_CROISSANT_WITH_LETTUCE, kWhiteSauce,
                     Dish::BREAKFAST_CROISSANT_WITH_LETTUCE_AND_WHITE_SAUCE},
                    {Dish::BREAKFAST_CROISSANT_WITH_SALAMI, kMustardSauce,
                     Dish::BREAKFAST_CROISSANT_WITH_SALAMI_AND_MUSTARD_SAUCE}},
        .delivery = {.tapSize = {1.4f, 1.1f}, .appear = kFirmShake}};
    return kitchen.AddPlates(croissants, kCroissantPlates, BreakfastCroissantPlates()->Count(),
                             {"plate_croissant", {0, -0.12f}});
}

// All three toppings need a plain egg, and no recipe goes on from a topped one, so an egg takes
// one topping at most. The tubs feed the whole rack, not just the plate above them.
void AddEggToppings(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kRow = -4.55f;
    kitchen.AddIngredient("bread", kBread, plates, {"tub_bread", {-5.75f, kRow}}, "tub_closed");
    kitchen.AddIngredient("eggLettuce", kEggLettuce, plates, {"tub_lettuce", {-4.35f, kRow}}, "tub_closed");
    kitchen.AddIngredient("eggSalami", kEggSalami, plates, {"tub_salami", {-2.95f, kRow}}, "tub_closed");
}

/// Each sauce stands below the filling that it goes with.
void AddCroissantToppings(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kFillings = -3.25f;
    constexpr float kSauces = -4.55f;
    kitchen.AddIngredient("cheese", kCheese, plates, {"bowl_cheese", {-0.3f, kFillings}}, "bowl_closed");
    kitchen.AddIngredient("croissantLettuce", kCroissantLettuce, plates, {"bowl_lettuce", {1.15f, kFillings}},
                          "bowl_closed");
    kitchen.AddIngredient("croissantSalami", kCroissantSalami, plates, {"bowl_salami", {2.6f, kFillings}},
                          "bowl_closed");
    kitchen.AddIngredient("soySauce", kSoySauce, plates, {"bottle_soy", {-0.3f, kSauces}}, "bottle_closed");
    kitchen.AddIngredient("whiteSauce", kWhiteSauce, plates, {"bottle_white", {1.15f, kSauces}}, "bottle_closed");
    kitchen.AddIngredient("mustardSauce", kMustardSauce, plates, {"bottle_mustard", {2.6f, kSauces}}, "bottle_closed");
}

// Sets no throw report, unlike the croissant, so that setting keeps its default for eggs.
CookingTraits FriedEgg() {
    return {.name = "FriedEgg",
            .sprites = "breakfast/egg",
            .tapSize = {1.5f, 1.1f},
            .timer = {.offset = {0.7f, 0.5f}, .cookBeginSound = AllAudioType::FryingPan},
            .landing = kFirmShake};
}

// An egg goes from the carton to a pan and from there to a plate. The spawner that is added last
// ties the three together, so the pans and the rack must exist before it.
void AddEggLine(Kitchen& kitchen, PlateRack& plates) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"stove", {-4.4f, -1.6f}, 0.9f});
    auto& pans = counter.AddChild("Pans").Add<SpotList>();
    const BreakfastItem stations[]{BREAKFAST_PAN1, BREAKFAST_PAN2};
    const int usable = BreakfastPans()->Count();
    for (const SpotPlace& place : kPans) {
        // The count of pans added so far is also the index of the next station. It grows by one at
        // most on each pass, so with two places it is 0 or 1 here and stays within the array.
        const Station station = StationOf(stations[pans.Count()]);
        // With one usable pan, the first pass adds a pan and raises the count to 1. The second
        // pass then finds 1 >= 1 and puts a cover on the other place.
        if (pans.Count() >= usable) {
            kitchen.AddCover(counter, {"pan_cover", place.position});
        } else {
            kitchen.AddCookingSpot(pans, place, station, {"pan_fire", {0, -0.3f}}, {Upgraded("pan", station)});
        }
    }
    // The covers were added to the counter after this object, so it is moved behind them in the
    // order of children.
    pans.GetObject().SetAsLastSibling();
    kitchen.AddStation(counter, kEgg, {"egg_carton", {-1.6f, -4.55f}, 0.9f}).Add<RawSpawner>(pans, plates, FriedEgg());
}

/// Every croissant thrown away is told to the level, a double tap too.
CookingTraits BakingCroissant() {
    return {.name = "BakingCroissant",
            .sprites = "breakfast/croissant",
            .tapSize = {1.4f, 1},
            .timer = {.offset = {0.75f, 0.55f}, .cookBeginSound = AllAudioType::OvenCooking},
            .reportsDoubleTapThrow = true};
}

/// The ovens that are bought take a croissant on a tap of their own, besides the basket's.
void AddCroissantLine(Kitchen& kitchen, PlateRack& plates) {
    constexpr Vec2 kBasket{5.1f, -4.6f};
    Object& group = kitchen.AddEquipment("croissant", {6.15f, -1.4f}, {"decor_bakery", {6.15f, -1.6f}});
    // Its plates come with it.
    plates.GetObject().SetParent(group);
    // Holds only the places where croissants bake. The oven bodies are separate children of the
    // group, collected in the list of doors.
    auto& ovens = group.AddChild("Ovens").Add<SpotList>();
    const BreakfastItem stations[]{BREAKFAST_OVEN1, BREAKFAST_OVEN2, BREAKFAST_OVEN3};
    const int usable = BreakfastOvens()->Count();
    // An OvenDoor needs the basket, and the basket needs the finished list of ovens. The bodies
    // are therefore kept here until both exist.
    std::vector<Ref<Object>> doors;
    for (const Vec2 position : kOvens) {
        // Covered places don't raise the count, so the index stays within the array. With one
        // usable oven, the second and third pass both read index 1, and the station goes unused.
        const Station station = StationOf(stations[ovens.Count()]);
        if (ovens.Count() >= usable) {
            kitchen.AddCover(group, {"oven_cover", position});
            continue;
        }
        // Has to run before AddCookingSpot raises the count, since the name is built from it: the
        // first body is "Oven1" at count 0. The body and its spot are added in the same pass,
        // which gives both the same index.
        doors.push_back(kitchen.AddStation(group, "Oven" + std::to_string(ovens.Count() + 1),
                                           {Upgraded("oven", station), position}));
        // The croissant sits in the window and not in the middle of the oven, at -1.4 - 0.16 =
        // -1.56.
        kitchen.AddCookingSpot(ovens, {position + kOvenWindow}, station, {"oven_glow", {0, 0.02f}});
    }
    // The bodies joined the group after this object. Moving it to the end puts the baking
    // croissants and the glow after the ovens that they belong to.
    ovens.GetObject().SetAsLastSibling();
    // The basket sends raw croissants to the ovens, and the baked ones go on to the plates.
    auto& basket = kitchen.AddStation(group, kCroissant, {"croissant_basket", kBasket})
                       .Add<RawSpawner>(ovens, plates, BakingCroissant());
    // Covered places have no entry in the list, so index 0 is the first usable oven both here and
    // among the spots. The signed size allows a plain comparison with an int.
    for (int index = 0; index < std::ssize(doors); ++index) doors[index]->Add<OvenDoor>(basket, ovens, index);
}

// The glasses go straight to the customer as a finished dish. That is why a CupMachine is used,
// which takes no rack and no filling.
void AddFrapper(Kitchen& kitchen) {
    const Station station = StationOf(BREAKFAST_FRAPPER);
    Object& group = kitchen.AddEquipment("frappe", kFrapper, {"decor_cups", {-8.1f, -2.1f}});
    // Named as every kitchen names its drink machine.
    Object& frapper = kitchen.AddStation(group, "Juicer", {Upgraded("frapper", station), kFrapper});
    SpotList& glasses =
        kitchen.AddSpots(group, "Glasses", kGlasses, BreakfastGlasses()->Count(), {"coaster", {0, -0.68f}});
    // All three pictures hang on the machine's own picture, so their offsets count from it: one
    // for a run, one for the pause between runs and one for the gauge.
    const CupMachineLook look{.whileRunning = kitchen.AddPicture(PictureOf(frapper), {"frappe_stream", {0, -0.29f}}),
                              .whileIdle = kitchen.AddPicture(PictureOf(frapper), {"frapper_off", {0.62f, 0.3f}}),
                              .gauge = kitchen.AddPicture(PictureOf(frapper), {"frappe_level", {0, -1.05f}})};
    // A glass leaves its coaster as it takes off, and a run needs a tap every time.
    DeliveryTraits delivery = kNarrowCup;
    // Set on a local copy, because kNarrowCup is shared with other kitchens and must keep its own
    // value.
    delivery.freesSpotAtTakeOff = true;
    const CupMachineTraits traits{
        .cup = kitchen.Cup("FrappeGlass", Dish::BREAKFAST_FRAPPER, delivery),
        .timer = {.offset = {0.95f, 0.85f}, .cookBeginSound = AllAudioType::JuiceSound, .ringsEveryTime = true},
        .station = station};
    frapper.Add<CupMachine>(glasses, traits, look);
}

// Both racks come before the lines and toppings that use them. The croissant line also moves its
// rack into its own group, so that rack has to be there by then.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_jam", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_coffee", {11.1f, -2.2f}});

    PlateRack& eggPlates = AddEggPlates(kitchen);
    PlateRack& croissantPlates = AddCroissantPlates(kitchen);
    AddEggLine(kitchen, eggPlates);
    AddEggToppings(kitchen, eggPlates);
    AddCroissantLine(kitchen, croissantPlates);
    AddCroissantToppings(kitchen, croissantPlates);
    AddFrapper(kitchen);
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

// The five rules are the ones that the layout counts, so the record and the kitchen agree on what
// is open.
KitchenRecord BreakfastKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::BreakFast).sceneName,
            .atlas = "breakfast",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(BreakfastItem{}),
            .openedMark = "restaurant_breakfast_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_breakfast_opened,
            .spots = {BreakfastPans(), BreakfastOvens(), BreakfastEggPlates(), BreakfastCroissantPlates(),
                      BreakfastGlasses()},
            .layout = LayOut};
}

}  // namespace vantorel
