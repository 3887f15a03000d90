/*
 * Builds the equipment catalogue of the Ribs restaurant: ribs plates, waffle makers, one oven and
 * a waffle plate. Oven describes its item by hand, and WaffleMakers adjusts what Cookers returns
 * before the group goes into the catalogue. The waffle makers and the waffle plate share one
 * equipment key, while the ribs items get none here.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/ribs/ribs_item.h"

namespace vantorel {
namespace {

using enum RibsItem;

/// The one oven, which is always there: its upgrades open its second and third spot, shown as ribs on the grate.
ShopItem Oven() {
    // The order is the order of opening, since the index below becomes the layer's `from`.
    constexpr Vec2 kSpots[]{{-160, -30}, {0, -30}, {160, -30}};
    ItemPicture picture{{"ribs/oven_#"}};
    for (int spot = 0; spot < std::ssize(kSpots); ++spot) {
        // Spot 0 is drawn at x -160 with from 0, and spot 2 at x 160 with from 2.
        picture.push_back({.sprite = "ribs/ribs_cooked", .at = kSpots[spot], .scale = 1.1f, .from = spot});
    }
    // A single item stands for the whole oven, under the station of its second spot, and both
    // upgrades belong to it.
    return {.station = StationOf(Ribs_Oven_Spot2),
            .name = "{shop_ribs_oven}",
            .picture = picture,
            .upgradeHeading = "{Upgrade} {RibsOven}",
            .spots = RibsOvenSpots(),
            .spotsAre = {"shop_ribs_spots", "ribs/ribs_cooked"}};
}

ShopGroup WaffleMakers() {
    ShopGroup makers = Cookers({.stations = StationsOf(Waffle_Maker1, Waffle_Maker2),
                                .picture = {{"ribs/waffle_maker_#"}, {"ribs/waffle_cooked", {0, -6}, 0.9f}},
                                .counts = {"shop_waffle_makers", "ribs/waffle_maker_0"},
                                .spots = RibsWaffleMakers(),
                                .name = "{shop_waffle_maker} #",
                                .buyHeading = "{Unlock} {WaffleMaker}#",
                                .upgradeHeading = "{Upgrade} {WaffleMaker}#"});
    for (ShopItem& maker : makers.items) maker.equipment = "waffle";
    return makers;
}

}  // namespace

ShopCatalogue RibsCatalogue() {
    // No layout is given, so the plates keep the default GroupLayout::SideBySide.
    const ShopGroup ribsPlates = Plates({.stations = StationsOf(Ribs_Plate2, Ribs_Plate3),
                                         .spots = RibsPlates(),
                                         .plate = "ribs/plate",
                                         .dishes = {{"ribs/dish_SimpleRibs", {0, 30}, 0.9f}},
                                         .name = "{shop_ribs_plate} #"});
    // One station still makes a group, because StationsOf returns a vector with a single entry.
    // The counts key replaces the default "shop_plates", which the ribs plates keep.
    ShopGroup wafflePlate = Plates({.stations = StationsOf(Waffle_Plate2),
                                    .spots = RibsWafflePlates(),
                                    .plate = "ribs/waffle_plate",
                                    .dishes = {{"ribs/dish_SimpleWaffle", {0, 30}, 0.9f}},
                                    .countsKey = "shop_waffle_plates",
                                    .name = "{shop_waffle_plate} #"});
    // This has to stay the same word as in WaffleMakers, or the two groups no longer share a key.
    for (ShopItem& plate : wafflePlate.items) plate.equipment = "waffle";
    return {.restaurant = RestaurantId::Ribs,
            .accent = Color::Hex(0xc0532e),
            .groups = {ribsPlates, WaffleMakers(), {.items = {Oven()}}, wafflePlate}};
}

}  // namespace vantorel
