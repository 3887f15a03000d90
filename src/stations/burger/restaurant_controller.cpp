#include "stations/burger/restaurant_controller.h"

#include "core/save/constant.h"
#include "stations/burger/burger_item.h"
#include "stations/burger/fries.h"
#include "stations/burger/meat.h"
#include "stations/common/controller_parts.h"
#include "stations/common/juicer.h"

namespace vantorel {
namespace {

using Dish = Items::BurgerItem;
using namespace burger;

constexpr const char* kAtlas = "burger";
constexpr float kMuffinSeconds = 5;

// Pans and portions further back are smaller.
constexpr SpotPlace kPans[]{{{5.25f, -2.8f}, 1.15f}, {{7.1f, -1.85f}, 0.98f}, {{5.3f, -1.2f}, 0.85f}};
constexpr SpotPlace kPortions[]{{{-5.9f, -3.45f}, 0.94f}, {{-4.88f, -3.39f}, 0.87f}, {{-3.92f, -3.33f}, 0.8f}};
constexpr SpotPlace kPlates[]{{{-1.9f, -1.35f}}, {{0.2f, -1.35f}}, {{2.3f, -1.35f}}};
constexpr SpotPlace kMuffins[]{{{-2.42f, -4.42f}, 0.8f}, {{-1.4f, -4.42f}, 0.8f}, {{-0.38f, -4.42f}, 0.8f}};

std::string Key(BurgerItem item) {
    return StationOf(item).Key();
}

PlateRack& AddPlates(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"board", {0.2f, -1.8f}});
    const PlateTraits burgers{.name = "Burger",
                              .recipes = {{kBread, Dish::UnwantedOrder},
                                          {Dish::UnwantedOrder, kMeat, Dish::simpleBurger},
                                          {Dish::simpleBurger, kOnion, Dish::BurgerWithOnion},
                                          {Dish::simpleBurger, kTamato, Dish::BurgerWithTamato},
                                          {Dish::simpleBurger, kPickle, Dish::BurgerWithPickle},
                                          {Dish::simpleBurger, kLettuce, Dish::BurgerWithLettuce},
                                          {Dish::simpleBurger, kTamatoSauce, Dish::BurgerWithKetchup}},
                              .delivery = {.tapSize = {2, 1.9f}, .scaleRatio = 1, .freesSpotAtTakeOff = true}};
    const int count = StationOf(BurgerItem::Plate_3).IsBought() ? 3 : 2;
    return kitchen.AddPlates(burgers, kPlates, count, {"plate", {0, -0.5f}});
}

void AddToppings(Kitchen& kitchen, PlateRack& plates) {
    constexpr float kRow = -3.36f;
    kitchen.AddIngredient("ketchup", kTamatoSauce, plates, {"tub_ketchup", {-2.46f, kRow}}, "tub_closed");
    kitchen.AddIngredient("lettuce", kLettuce, plates, {"tub_lettuce", {-1.13f, kRow}}, "tub_closed");
    kitchen.AddIngredient("tomato", kTamato, plates, {"tub_tomato", {0.2f, kRow}}, "tub_closed");
    kitchen.AddIngredient("onion", kOnion, plates, {"tub_onion", {1.53f, kRow}}, "tub_closed");
    kitchen.AddIngredient("pickle", kPickle, plates, {"tub_pickle", {2.86f, kRow}}, "tub_closed");
}

SpotList& AddStove(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"stove", {6.35f, -2.3f}});
    for (const SpotPlace& place : kPans) kitchen.AddPicture(counter, {"burner", place.position, place.scale});

    auto& pans = counter.AddChild("Pans").Add<SpotList>();
    constexpr BurgerItem kStations[]{BurgerItem::Pan_1, BurgerItem::Pan_2, BurgerItem::Pan_3};
    for (const SpotPlace& place : FirstOf(kPans, CountSpots({Key(BurgerItem::Pan_2), Key(BurgerItem::Pan_3)}))) {
        const Station station = StationOf(kStations[pans.Count()]);
        kitchen.AddCookingSpot(pans, place, station, {"flame", {0, -0.26f}}, {Upgraded("pan", station)});
    }
    return pans;
}

JuicerTraits Juicer() {
    return {.station = StationOf(BurgerItem::Juicer),
            .dish = static_cast<int>(Dish::Juice),
            .glasses = CountSpots({Key(BurgerItem::Glass_2), Key(BurgerItem::Glass_3)}),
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
    const int size = CountSpots({Key(BurgerItem::Medium_Fryer), Key(BurgerItem::Big_Fryer)});
    const Station station = StationOf(kStations[size - 1]);

    Object& group = kitchen.AddEquipment("fries", kPosition, {"decor_crockery", {-5.f, -2.9f}});
    Object& fryer = kitchen.AddStation(group, "Fries", {kSprites[size - 1], kPosition});
    SpotList& portions = kitchen.AddSpots(group, "Portions", kPortions, size, {"napkin", {0, -0.62f}});
    const BatchOvenTraits traits{
        .cup = kitchen.Cup("FrenchFry", Dish::FrenchFry, kNarrowCup),
        .timer = {.offset = {1.2f, 0.85f}, .cookBeginSound = AllAudioType::FryingFrier, .ringsEveryTime = true},
        .station = station,
        .sprites = "burger/fries",
        .batchPosition = {0, 0.18f},
        .throwSeconds = 1.5f};
    auto& oven = fryer.Add<Fries>(portions, traits, size > 1 && station.IsAutomatic());
    kitchen.AddStation(group, "RawFries", {"potato_crate", {-4.9f, -4.78f}}).Add<BatchSupply>(oven);
}

void AddMuffinSet(Kitchen& kitchen) {
    constexpr Vec2 kPosition{-1.4f, -4.95f};
    Object& group = kitchen.AddEquipment("muffin", kPosition, {"decor_recipes", {-1.4f, -4.72f}});
    Object& tray = kitchen.AddStation(group, "MuffinSet", {"muffin_tray", kPosition});
    SpotList& cups = kitchen.AddSpots(group, "Muffins", kMuffins, std::size(kMuffins), {});
    const DeliveryTraits delivery{.tapSize = {1.25f, 1.3f}, .appear = kFirmShake, .scaleRatio = 1.1f};
    tray.Add<CupMachine>(cups, CupMachineTraits{.cup = kitchen.Cup("Muffin", Dish::Muffin, delivery),
                                                .timer = {.offset = {1.85f, 0.2f}},
                                                .fixedSeconds = kMuffinSeconds,
                                                .firstRun = CupMachineTraits::FirstRun::ByItself,
                                                .restartsWhenCupTaken = true});
}

}  // namespace

RestaurantController::RestaurantController() : MainResturant(Constant::burgerResturant, kAtlas) {}

void BuildBurgerRestaurant(Object& root) {
    Kitchen kitchen(root, {EnumNameList(Dish{}), kAtlas});
    auto& controller = root.Add<RestaurantController>();
    root.Add<SingleTouchOnly>();
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"decor_cloth", {-11.15f, -2.9f}});
    kitchen.AddPicture(counter, {"decor_herbs", {11.1f, -2.2f}});

    PlateRack& plates = AddPlates(kitchen);
    SpotList& pans = AddStove(kitchen);
    AddToppings(kitchen, plates);
    AddFryer(kitchen);
    AddMuffinSet(kitchen);
    controller.allBurger = plates;
    controller.juicer = AddJuicer(kitchen, Juicer());
    controller.bread =
        kitchen.AddStation(counter, kBread, {"bun_basket", {2.2f, -4.68f}}).Add<IngredientButton>(plates);
    controller.rawMeat = kitchen.AddStation(counter, kMeat, {"patty_tray", {5.5f, -4.74f}}).Add<RawMeat>(pans, plates);
    kitchen.AddDustbin({8.65f, -4.5f});
}

}  // namespace vantorel
