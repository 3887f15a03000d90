/*
 * Builds the hot dog stand's catalogue from sausage pans, plates, a juicer, one donut fryer and
 * one donut plate. Pans, plates and juicer use the shared builders as they are. The fryer is a
 * lone item built by hand and wrapped in a group, and the donut plate is a Plates group edited
 * afterwards. Both carry kDonutLine.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/hotdog/hotdog_item.h"

namespace vantorel {
namespace {

using enum HotDogItem;

// The stand's donut line comes with a later level, and so does what it sells.
constexpr char kDonutLine[] = "donut";
// Used for both rings in the fryer's picture and for the sprite shown with its spot count, so the
// three stay the same.
constexpr char kRing[] = "hotdog/ring_cooked";

ShopItem Fryer() {
    // With a single fryer there is nothing to number, so the name has no '#'. The spot rule sits
    // on the item, and the second ring replaces the lid from level 1.
    return {.station = StationOf(HOTDOG_FRYER),
            .name = "{shop_fryer}",
            .picture = {{"hotdog/fryer_#"},
                        {kRing, {-91, 8}},
                        {.sprite = "hotdog/fryer_lid", .at = {91, 8}, .to = 0},
                        {.sprite = kRing, .at = {91, 8}, .from = 1}},
            .upgradeHeading = "{Upgrade} {Fryer}",
            .spots = HotDogFryingSpots(),
            .spotsAre = {"shop_frying_spots", kRing},
            .equipment = kDonutLine};
}

ShopGroup DonutPlate() {
    // The buy heading is a fixed phrase without '#', which fits one station. A second station
    // would get the same heading.
    ShopGroup plate = Plates({.stations = StationsOf(HOTDOG_DONUTPLATE2),
                              .spots = HotDogDonutPlates(),
                              .plate = "hotdog/donut_plate",
                              .dishes = {{"hotdog/dish_DonutWithChocolate", {0, 40}, 0.9f}},
                              .countsKey = "shop_donut_plates",
                              .name = "{shop_donut_plate} #",
                              .buyHeading = "{UnlockDonutPlate2}"});
    plate.items.front().equipment = kDonutLine;
    return plate;
}

}  // namespace

ShopCatalogue HotDogCatalogue() {
    const ShopGroup pans = Cookers({.stations = StationsOf(HOTDOG_PAN1, HOTDOG_PAN2, HOTDOG_PAN3),
                                    .picture = {{"hotdog/pan_#"}, {"hotdog/sausage_cooked", {-10, 0}, 0.9f}},
                                    .counts = {"shop_sausages", "hotdog/pan_0"},
                                    .spots = HotDogPans()});
    // The two plates share one dish, so their pictures are alike.
    const ShopGroup plates = Plates({.stations = StationsOf(HOTDOG_PLATE2, HOTDOG_PLATE3),
                                     .spots = HotDogPlates(),
                                     .plate = "hotdog/plate",
                                     .dishes = {{"hotdog/dish_SimpleHotDog", {0, 44}}}});
    const ShopGroup juicer = DrinkMachine({.station = StationOf(HOTDOG_JUICER),
                                           .machine = "hotdog/juicer_#",
                                           .cup = "hotdog/dish_OrangeJuice",
                                           .spots = HotDogGlasses()});
    return {.restaurant = RestaurantId::HotDog,
            .accent = Color::Hex(0xe8392c),
            .groups = {pans, plates, juicer, {.items = {Fryer()}}, DonutPlate()}};
}

}  // namespace vantorel
