/*
 * Builds the donut restaurant's catalogue from two fryers, a juicer and five plates. The fryers
 * take two steps: Cookers creates the numbered items, then WithTwoBasins gives each item its own
 * spots.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/donut/donut_item.h"

namespace vantorel {
namespace {

using enum DonutItem;

ShopGroup Fryers() {
    constexpr char kRing[] = "donut/ring_cooked";
    // No spot rule is given for the group, because WithTwoBasins sets the spots item by item. The
    // lid ends at level 0 and the second ring starts at level 1 on the same side, so the two
    // layers never share a level. The buy heading has no '#', so both fryers get it unchanged.
    const ShopGroup fryers = Cookers({.stations = StationsOf(DONUT_FRYER1, DONUT_FRYER2),
                                      .picture = {{"donut/fryer_#"},
                                                  {kRing, {-105, 22}},
                                                  {.sprite = "donut/fryer_lid", .at = {112, 22}, .to = 0},
                                                  {.sprite = kRing, .at = {105, 22}, .from = 1}},
                                      .counts = {"shop_fryers", "donut/fryer_0"},
                                      .name = "{shop_fryer} #",
                                      .buyHeading = "{DonutFryerUnlock2H}",
                                      .upgradeHeading = "{Upgrade} {Fryer} #"});
    return WithTwoBasins(fryers, *DonutBasins(), {"shop_frying_spots", kRing});
}

// The topping completes the sprite name: "Raspberry" gives "donut/dish_DonutWithRaspberry".
PictureLayer Donut(const std::string& topping) {
    return {"donut/dish_DonutWith" + topping, {0, 42}, 0.9f};
}

}  // namespace

ShopCatalogue DonutCatalogue() {
    const ShopGroup juicer = DrinkMachine({.station = StationOf(DONUT_JUICER),
                                           .machine = "donut/juicer_#",
                                           .cup = "donut/dish_OrangeJuice",
                                           .spots = DonutGlasses()});
    // Five plates meet five dishes, so each plate shows a different donut. A sixth station would
    // wrap round to the chocolate one.
    const ShopGroup plates =
        Plates({.stations = StationsOf(DONUT_PLATE_2, DONUT_PLATE_3, DONUT_PLATE_4, DONUT_PLATE_5, DONUT_PLATE_6),
                .spots = DonutPlates(),
                .plate = "donut/plate",
                .dishes = {Donut("Chocolate"), Donut("Raspberry"), Donut("ChocolateWithCoconut"),
                           Donut("RaspberryWithCandies"), Donut("VanillaWithBiscuits")}});
    return {.restaurant = RestaurantId::DonutRestaurant,
            .accent = Color::Hex(0xff74ae),
            .groups = {Fryers(), juicer, plates},
            .lockedHintSeconds = 0.4f};
}

}  // namespace vantorel
