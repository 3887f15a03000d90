/*
 * Builds the catalogue for the duck and donut restaurant. Pans, duck plates and juicer come
 * straight from the shared builders, while the donut fryers and donut plates are also marked with
 * kDonutLine. The fryers pass through Cookers, the marking loop and WithTwoBasins in turn.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/duck/duck_item.h"

namespace vantorel {
namespace {

using enum DucksItem;

// The donut line comes with a later level, and so does what it sells.
constexpr char kDonutLine[] = "donut";

ShopGroup Pans() {
    return Cookers({.stations = StationsOf(Duck_DuckPan1, Duck_DuckPan2, Duck_DuckPan3),
                    .picture = {{"duck/pan_#"}, {"duck/duck_cooked", {-10, 0}, 0.8f}},
                    .counts = {"shop_ducks", "duck/pan_0"},
                    .spots = DuckPans()});
}

ShopGroup Fryers() {
    constexpr char kRing[] = "duck/ring_cooked";
    // The right-hand side of the picture changes between levels 0 and 1: the lid's last level is 0
    // and the second ring's first is 1. The left ring has neither limit set here.
    ShopGroup fryers = Cookers({.stations = StationsOf(Duck_DonutFryer1, Duck_DonutFryer2),
                                .picture = {{"duck/fryer_#"},
                                            {kRing, {-91, 8}},
                                            {.sprite = "duck/fryer_lid", .at = {91, 8}, .to = 0},
                                            {.sprite = kRing, .at = {91, 8}, .from = 1}},
                                .counts = {"shop_fryers", "duck/fryer_0"},
                                .name = "{shop_fryer} #",
                                .buyHeading = "{DonutFryerUnlock2H}",
                                .upgradeHeading = "{Upgrade} {Fryer} #"});
    // This has to come before the return, since WithTwoBasins works on its own copy of the group.
    // That step leaves the equipment alone, so the key survives.
    for (ShopItem& item : fryers.items) item.equipment = kDonutLine;
    return WithTwoBasins(fryers, *DuckFryingSpots(), {"shop_frying_spots", kRing});
}

ShopGroup DonutPlates() {
    ShopGroup plates = Plates({.stations = StationsOf(Duck_DonutPlate2, Duck_DonutPlate3),
                               .spots = DuckDonutPlates(),
                               .plate = "duck/donut_plate",
                               .dishes = {{"duck/dish_DonutWithPinkSauce", {0, 40}, 0.9f}},
                               .layout = GroupLayout::OneTile,
                               .countsKey = "shop_donut_plates",
                               .name = "{shop_donut_plate} #"});
    // Plates gives all its items one heading phrase, so the two separate phrases are written over
    // it here. Index 0 is Duck_DonutPlate2 and index 1 is Duck_DonutPlate3, following the station
    // list. If that list were cut to one station, at(1) would throw std::out_of_range.
    plates.items.at(0).buyHeading = "{UnlockDonutPlate2}";
    plates.items.at(1).buyHeading = "{UnlockDonutPlate3}";
    for (ShopItem& item : plates.items) item.equipment = kDonutLine;
    return plates;
}

}  // namespace

ShopCatalogue DuckCatalogue() {
    // OneTile and the single dish mean that both duck plates share one unnumbered name and one
    // picture.
    const ShopGroup plates = Plates({.stations = StationsOf(Duck_DuckPlate2, Duck_DuckPlate3),
                                     .spots = DuckPlates(),
                                     .plate = "duck/plate",
                                     .dishes = {{"duck/dish_DuckWithOrangeSauce", {0, 40}, 0.9f}},
                                     .layout = GroupLayout::OneTile});
    const ShopGroup juicer = DrinkMachine({.station = StationOf(Duck_Juicer),
                                           .machine = "duck/juicer_#",
                                           .cup = "duck/dish_Juice",
                                           .spots = DuckGlasses()});
    return {.restaurant = RestaurantId::DuckAndDonuts,
            .accent = Color::Hex(0x2f8a5a),
            .groups = {Pans(), plates, Fryers(), DonutPlates(), juicer},
            .migratesOldUpgrades = false};
}

}  // namespace vantorel
