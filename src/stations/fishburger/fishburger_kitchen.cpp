// The fish-burger shack's kitchen: a fish line on the left, a burger line on buns on the right, and a coffee machine.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/items.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/fishburger/fishburger_item.h"
#include "stations/kitchens.h"

namespace vantorel {
namespace {

using Dish = Items::FishBurgerItems;
using enum FishBurgerItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kFish = "RawFish";
constexpr const char* kRice = "Rice";
constexpr const char* kSalad = "Salad";
constexpr const char* kGreenBeans = "GreenBeans";
constexpr const char* kBread = "Bread";
constexpr const char* kPatty = "RawPatty";
constexpr const char* kTomatoes = "Tomatoes";
constexpr const char* kOnions = "Onions";
constexpr const char* kCucumber = "Cucumber";

constexpr float kPanRow = -1.5f;
constexpr float kFishPlateRow = -3.1f;
// The fish crate, the side bowls, the bun basket and the patty tray all stand on this row, so
// changing it moves both lines.
constexpr float kBottomRow = -4.7f;

// The x values are those of kFishPlates, so each pan stands straight above a plate.
constexpr SpotPlace kFishPans[]{{{-5.3f, kPanRow}, 0.85f}, {{-3.5f, kPanRow}, 0.85f}, {{-1.7f, kPanRow}, 0.85f}};
constexpr SpotPlace kFishPlates[]{{{-5.3f, kFishPlateRow}}, {{-3.5f, kFishPlateRow}}, {{-1.7f, kFishPlateRow}}};
constexpr SpotPlace kBunPlates[]{{{0.65f, -1.45f}}, {{2.35f, -1.45f}}, {{4.05f, -1.45f}}};
// Pans further back are smaller.
constexpr SpotPlace kPattyPans[]{{{6.05f, -2.95f}, 1.05f}, {{7.95f, -2.95f}, 1.05f}, {{7.f, -1.45f}, 0.92f}};

// Builds the line in the order in which its parts need each other: the pans and the plates first,
// then the crate that feeds both, then the side dishes that act on the plates.
void AddFishLine(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    // The plate lies 0.35 below the pans' row, at y = -1.85, and under the middle pan at x = -3.5.
    // It follows if kPanRow changes.
    kitchen.AddPicture(counter, {"grill_plate", {-3.5f, kPanRow - 0.35f}});
    // The order must match kFishPans, since the first station goes with the first place.
    constexpr FishBurgerItem kStations[]{FishBurger_FishPan_1, FishBurger_FishPan_2, FishBurger_FishPan_3};
    SpotList& pans = kitchen.AddPans(counter, "FishPans", kFishPans, StationsOf(kStations),
                                     FishBurgerFishPans()->Count(), {"flame", {0, -0.3f}});

    // A fish takes one side at most. RawFish gives SimpleFish and Rice then gives FishWithRice,
    // from which no recipe goes on. Rice, salad or beans on an empty plate match nothing.
    const PlateTraits fish{.name = "Fish",
                           .recipes = {{kFish, Dish::SimpleFish},
                                       {Dish::SimpleFish, kRice, Dish::FishWithRice},
                                       {Dish::SimpleFish, kSalad, Dish::FishWithSalad},
                                       {Dish::SimpleFish, kGreenBeans, Dish::FishWithGreenBeans}},
                           .delivery = {.tapSize = {1.7f, 1.3f}, .freesSpotAtTakeOff = true}};
    PlateRack& plates =
        kitchen.AddPlates(fish, kFishPlates, FishBurgerFishPlates()->Count(), {"fish_plate", {0, -0.3f}});

    // The fish's timer stands at the pan's left, the patty's at its right, so that the two lines never mix them up.
    const CookingTraits cooking{
        .name = "FishCooking",
        .sprites = "fishburger/fish",
        .tapSize = {1.7f, 1.1f},
        .timer = {.offset = {0.8f, 0.5f}, .side = TimerSide::Left, .cookBeginSound = AllAudioType::GrillCooking}};
    // The fish needs no base on its plate, so a cooked one can go to any empty open plate.
    kitchen.AddStation(counter, kFish, {"fish_crate", {-1.05f, kBottomRow}}).Add<RawSpawner>(pans, plates, cooking);

    kitchen.AddIngredient("rice", kRice, plates, {"bowl_rice", {-5.55f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("salad", kSalad, plates, {"bowl_salad", {-4.1f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("greenBeans", kGreenBeans, plates, {"bowl_beans", {-2.65f, kBottomRow}}, "bowl_closed");
}

// A burger is built in a fixed order. Bread gives UnwantedOrder, RawPatty turns that into
// SimpleBurger, and Tomatoes then give BurgerWithTomatoes. A patty has no recipe for an empty
// plate, and a topping has none for a bare bun. Each burger takes one topping at most.
void AddBurgerLine(Kitchen& kitchen) {
    // The group and the bun basket share this position, so they move together.
    constexpr Vec2 kBasket{2.35f, kBottomRow};
    Object& group = kitchen.AddEquipment("burger", kBasket, {"decor_lemons", {6.9f, -2.5f}});
    kitchen.AddPicture(group, {"board", {2.35f, -1.85f}});
    // A bare bun is already on its plate as the dish that nobody orders.
    const PlateTraits burgers{.name = "Burger",
                              .recipes = {{kBread, Dish::UnwantedOrder},
                                          {Dish::UnwantedOrder, kPatty, Dish::SimpleBurger},
                                          {Dish::SimpleBurger, kTomatoes, Dish::BurgerWithTomatoes},
                                          {Dish::SimpleBurger, kOnions, Dish::BurgerWithOnions},
                                          {Dish::SimpleBurger, kCucumber, Dish::BurgerWithCucumber}},
                              .delivery = {.tapSize = {1.7f, 1.4f}, .freesSpotAtTakeOff = true}};
    PlateRack& buns = kitchen.AddPlates(burgers, kBunPlates, FishBurgerBunPlates()->Count(), {"bun_plate", {0, -0.3f}});
    // The rack joins the burger group along with the board, the basket and the stove. AddPlates
    // takes no parent, so this is a separate step.
    buns.GetObject().SetParent(group);

    // The tubs use the x values of kBunPlates, which puts each one straight below a bun plate.
    constexpr float kToppingRow = -3.3f;
    kitchen.AddIngredient("tomatoes", kTomatoes, buns, {"tub_tomatoes", {0.65f, kToppingRow}}, "tub_closed");
    kitchen.AddIngredient("onions", kOnions, buns, {"tub_onions", {2.35f, kToppingRow}}, "tub_closed");
    kitchen.AddIngredient("cucumber", kCucumber, buns, {"tub_cucumber", {4.05f, kToppingRow}}, "tub_closed");
    // Bread needs no cooking, so its station gets a button that acts on the plates directly, where
    // the fish and the patty have a spawner with pans.
    kitchen.AddStation(group, kBread, {"bun_basket", kBasket}).Add<IngredientButton>(buns);

    kitchen.AddPicture(group, {"stove", {7.f, -2.3f}});
    // The third station goes with the third place in kPattyPans, the smaller pan at the back.
    constexpr FishBurgerItem kStations[]{FishBurger_BurgerPan_1, FishBurger_BurgerPan_2, FishBurger_BurgerPan_3};
    SpotList& pans = kitchen.AddPans(group, "PattyPans", kPattyPans, StationsOf(kStations),
                                     FishBurgerPattyPans()->Count(), {"flame", {0, -0.3f}});
    // A cooked patty goes only onto a bare bun; with none it stays on the pan, and burns.
    const CookingTraits patty{
        .name = "PattyCooking",
        .sprites = "fishburger/patty",
        .tapSize = {1.5f, 1.1f},
        .timer = {.offset = {0.8f, 0.5f}, .side = TimerSide::Right, .cookBeginSound = AllAudioType::FryingPan}};
    // The spawner is given the bun rack and not the fish rack, so patties and fish never compete
    // for plates. Their pans are separate lists too.
    kitchen.AddStation(group, kPatty, {"patty_tray", {6.1f, kBottomRow}}).Add<RawSpawner>(pans, buns, patty);
}

// The coffee machine is a juicer with other traits: AddJuicer builds it from the station, dish and
// cup count given here.
JuicerTraits CoffeeMachine() {
    return {.station = StationOf(FishBurger_Coffee),
            .dish = static_cast<int>(Dish::Coffee),
            .glasses = FishBurgerCups()->Count(),
            .standIn = "decor_lifebuoy"};
}

// The two lines share no pans or plates, and neither hands anything to the other. References are
// passed only within a line.
void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_net", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_anchor", {11.1f, -2.2f}});

    AddFishLine(kitchen);
    AddBurgerLine(kitchen);
    AddJuicer(kitchen, CoffeeMachine());
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

KitchenRecord FishBurgerKitchen() {
    // The five rules listed here are the ones whose counts the layout reads. A new kind of spot
    // has to be added in both places, or the record will not list what the kitchen shows.
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::FishAndBurger).sceneName,
            .atlas = "fishburger",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(FishBurgerItem{}),
            .openedMark = "restaurant_fishBurger_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_fishburger_opened,
            .spots = {FishBurgerFishPans(), FishBurgerPattyPans(), FishBurgerFishPlates(), FishBurgerBunPlates(),
                      FishBurgerCups()},
            .layout = LayOut};
}

}  // namespace vantorel
