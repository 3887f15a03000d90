// The pie-and-steak tavern's kitchen: a steak line on a stove, a brick oven whose slots bake pies and polentas alike,
// a cake oven that bakes a whole batch, and a juicer.

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/layers.h"
#include "core/model/items.h"
#include "engine/render/particle_emitter.h"
#include "stations/common/cooking_item.h"
#include "stations/common/juicer.h"
#include "stations/kitchens.h"
#include "stations/piesteak/cake_oven.h"
#include "stations/piesteak/piesteak_item.h"

namespace vantorel {
namespace {

using Dish = Items::PieSteakItems;
using enum PieSteakItem;

// Ingredients, which are also the object names of the stations that supply them.
constexpr const char* kSteak = "RawSteak";
constexpr const char* kPeas = "Peas";
constexpr const char* kCheese = "Cheese";
constexpr const char* kTomato = "Tomato";
constexpr const char* kPie = "RawPie";
constexpr const char* kPolenta = "RawPolenta";
constexpr const char* kBread = "Bread";
constexpr const char* kRedPepper = "RedPepper";
constexpr const char* kAsparagus = "Asparagus";

constexpr float kTopRow = -1.45f;
constexpr float kPlateRow = -3.1f;
constexpr float kBottomRow = -4.7f;

constexpr SpotPlace kPans[]{{{-5.3f, kTopRow}, 0.9f}, {{-3.55f, kTopRow}, 0.9f}, {{-1.8f, kTopRow}, 0.9f}};
constexpr SpotPlace kSteakPlates[]{{{-5.3f, kPlateRow}}, {{-3.55f, kPlateRow}}, {{-1.8f, kPlateRow}}};
constexpr SpotPlace kSlots[]{{{0.65f, kTopRow}}, {{2.35f, kTopRow}}, {{4.05f, kTopRow}}};
constexpr SpotPlace kPiePlates[]{{{0.65f, kPlateRow}}, {{2.35f, kPlateRow}}, {{4.05f, kPlateRow}}};
constexpr Vec2 kCakeOven{7.5f, -1.35f};
/// Cakes are tall, so they stand smaller than the other dishes.
constexpr float kCakeScale = 0.62f;
constexpr SpotPlace kCakes[]{{{6.45f, -3.1f}, kCakeScale}, {{7.5f, -3.1f}, kCakeScale}, {{8.55f, -3.1f}, kCakeScale}};

void AddSteakLine(Kitchen& kitchen) {
    Object& counter = kitchen.Counter();
    kitchen.AddPicture(counter, {"stove", {-3.55f, kTopRow - 0.3f}});
    constexpr PieSteakItem kStations[]{PieSteak_SteakPan_1, PieSteak_SteakPan_2, PieSteak_SteakPan_3};
    SpotList& pans = kitchen.AddPans(counter, "SteakPans", kPans, StationsOf(kStations), PieSteakPans()->Count(),
                                     {"flame", {0, -0.3f}});

    // A steak leaves its plate as it takes off. A tap while a refused one still waits throws it, and offers nothing.
    const PlateTraits steaks{.name = "Steak",
                             .recipes = {{kSteak, Dish::SimpleSteak},
                                         {Dish::SimpleSteak, kPeas, Dish::SteakWithGreenPeas},
                                         {Dish::SimpleSteak, kCheese, Dish::SteakWithCheese},
                                         {Dish::SimpleSteak, kTomato, Dish::SteakWithTomatoes}},
                             .delivery = {.tapSize = {1.6f, 1.3f}, .freesSpotAtTakeOff = true},
                             .secondTapOnlyBins = true};
    PlateRack& plates =
        kitchen.AddPlates(steaks, kSteakPlates, PieSteakSteakPlates()->Count(), {"steak_plate", {0, -0.28f}});

    const CookingTraits steak{.name = "SteakCooking",
                              .sprites = "piesteak/steak",
                              .tapSize = {1.5f, 1.1f},
                              .timer = {.offset = {0.75f, 0.5f}, .cookBeginSound = AllAudioType::FryingPan}};
    kitchen.AddStation(counter, kSteak, {"steak_board", {-1.7f, kBottomRow}}).Add<RawSpawner>(pans, plates, steak);

    kitchen.AddIngredient("peas", kPeas, plates, {"bowl_peas", {-5.75f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("cheese", kCheese, plates, {"bowl_cheese", {-4.5f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("tomato", kTomato, plates, {"bowl_tomato", {-3.25f, kBottomRow}}, "bowl_closed");
}

CookingTraits Baking(std::string name, std::string sprites) {
    return {.name = std::move(name),
            .sprites = std::move(sprites),
            .tapSize = {1.4f, 1.1f},
            .timer = {.offset = {0.7f, 0.55f}, .cookBeginSound = AllAudioType::OvenCooking},
            .opensSpotWhenBurnt = true};
}

/// One brick oven of three slots, which the pie and the polenta supplies fill alike, and their plates.
void AddPieLine(Kitchen& kitchen) {
    Object& group = kitchen.AddEquipment("pie", {2.35f, kTopRow}, {"decor_barrels", {2.35f, -2.3f}});
    const Station oven = StationOf(PieSteak_PiePolentaOven);
    kitchen.AddPicture(group, {Upgraded("brick_oven", oven), {2.35f, kTopRow + 0.05f}});
    // The door is let down while the slot is empty; the fire glows behind what bakes.
    SpotList& slots = kitchen.AddMachineSpots(group, "OvenSlots", kSlots, oven, PieSteakOvenSlots()->Count(),
                                              {"slot_glow", {0, 0.05f}}, "slot_cover", {"slot_door", {0, -0.42f}});

    // Bread goes only onto a pie, and red pepper only onto a polenta, which then takes asparagus.
    const PlateTraits dishes{
        .name = "PiePolenta",
        .recipes = {{kPie, Dish::SimplePie},
                    {kPolenta, Dish::SimplePolenta},
                    {Dish::SimplePie, kBread, Dish::PieWithBread},
                    {Dish::SimplePolenta, kRedPepper, Dish::PolentaWithRedPepper},
                    {Dish::PolentaWithRedPepper, kAsparagus, Dish::PolentaWithRedPepperAndAsparagus}},
        .delivery = {.tapSize = {1.5f, 1.3f}, .freesSpotAtTakeOff = true}};
    PlateRack& plates = kitchen.AddPlates(dishes, kPiePlates, PieSteakPiePlates()->Count(), {"pie_plate", {0, -0.3f}});
    plates.GetObject().SetParent(group);

    kitchen.AddStation(group, kPie, {"pie_tray", {0.f, kBottomRow}})
        .Add<RawSpawner>(slots, plates, Baking("PieBaking", "piesteak/pie"));
    Object& polenta = kitchen.AddEquipment("polenta", {1.3f, kBottomRow}, {"sack_closed", {1.3f, kBottomRow}});
    kitchen.AddStation(polenta, kPolenta, {"polenta_pot", {1.3f, kBottomRow}})
        .Add<RawSpawner>(slots, plates, Baking("PolentaBaking", "piesteak/polenta"));

    kitchen.AddIngredient("bread", kBread, plates, {"basket_bread", {2.6f, kBottomRow}}, "basket_closed");
    kitchen.AddIngredient("redPepper", kRedPepper, plates, {"bowl_pepper", {3.85f, kBottomRow}}, "bowl_closed");
    kitchen.AddIngredient("asparagus", kAsparagus, plates, {"bowl_asparagus", {5.1f, kBottomRow}}, "bowl_closed");
}

/// The cake oven bakes as many cakes at once as it has stands; only its tin of batter loads it.
void AddCakeOven(Kitchen& kitchen) {
    Object& group = kitchen.AddEquipment("cake", kCakeOven, {"decor_dresser", {7.5f, -2.2f}});
    const Station station = StationOf(PieSteak_CakeOven);
    const int cakes = PieSteakCakeSpots()->Count();
    Object& oven = kitchen.AddStation(group, "CakeOven", {Upgraded("cake_oven", station), kCakeOven});
    Object& front = PictureOf(oven);
    CakeOvenLook look{.doorShut = kitchen.AddPicture(front, {"cake_door_shut", {0, -0.1f}}),
                      .doorOpen = kitchen.AddPicture(front, {"cake_door_open", {0, -0.95f}})};
    // The glass is in front of the batch, which is the oven's child.
    look.doorShut->SetSorting(layer::kDefault, kitchen_order::kMarks);
    look.doorShut->SetActive(false);
    for (int lamp = 0; lamp < cakes; ++lamp) {
        look.lamps.push_back(kitchen.AddPicture(front, {"lamp_lit", {-0.45f + 0.45f * lamp, 1.02f}}));
        look.lamps.back()->SetActive(false);
    }
    look.heat = AddEffect(front, "Steam", {0.75f, 1.45f});
    look.smoke = AddEffect(front, "Smoke", {0.75f, 1.45f});

    SpotList& stands = kitchen.AddSpots(group, "Cakes", kCakes, cakes, {"cake_stand", {0, -0.62f}, 1.5f});
    // A cake leaves its stand as it takes off, and cannot be thrown away.
    const DeliveryTraits delivery{.tapSize = {1.5f, 1.65f}, .appear = kFirmShake, .freesSpotAtTakeOff = true};
    const BatchOvenTraits traits{
        .cup = kitchen.Cup("Cake", Dish::Cake, delivery),
        .timer = {.offset = {1.05f, 0.6f}, .cookBeginSound = AllAudioType::OvenCooking, .ringsEveryTime = true},
        .station = station,
        .sprites = "piesteak/cakes_" + std::to_string(cakes),
        .batchPosition = {0, -0.12f},
        .loadsOnlyFromSupply = true};
    auto& cakeOven = oven.Add<CakeOven>(stands, traits, std::move(look));
    kitchen.AddStation(group, "CakeBatter", {"batter_tin", {6.75f, kBottomRow}}).Add<BatchSupply>(cakeOven);
}

JuicerTraits Juicer() {
    return {.station = StationOf(PieSteak_Juice),
            .dish = static_cast<int>(Dish::Juice),
            .glasses = PieSteakCups()->Count(),
            .standIn = "decor_jugs"};
}

void LayOut(Kitchen& kitchen) {
    kitchen.AddPicture(kitchen.Counter(), {"decor_cask", {-11.15f, -2.9f}});
    kitchen.AddPicture(kitchen.Counter(), {"decor_hams", {11.1f, -2.2f}});

    AddSteakLine(kitchen);
    AddPieLine(kitchen);
    AddCakeOven(kitchen);
    AddJuicer(kitchen, Juicer());
    kitchen.AddDustbin({8.65f, -4.55f});
}

}  // namespace

KitchenRecord PieSteakKitchen() {
    return {.sceneName = RestaurantsConfig::Of(RestaurantId::PieAndSteak).sceneName,
            .atlas = "piesteak",
            .dishNames = EnumNameList(Dish{}),
            .equipmentNames = EnumNameList(PieSteakItem{}),
            .openedMark = "restaurant_pieSteak_opened",
            .openedEvent = AllAnalyticsEvents::restaurant_piesteak_opened,
            .spots = {PieSteakPans(), PieSteakSteakPlates(), PieSteakPiePlates(), PieSteakOvenSlots(),
                      PieSteakCakeSpots(), PieSteakCups()},
            .layout = LayOut};
}

}  // namespace vantorel
