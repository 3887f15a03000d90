/*
 * Builds the breakfast restaurant's catalogue from pans, ovens, two lines of plates and the
 * frapper. Pans and Ovens pass their stations to Cookers, while both plate lines share LinePlates
 * so that they differ only in the values held by a Line. Equipment keys are written onto the
 * finished items, because the shared builders do not set them. That is why the groups that get a
 * key are left non-const until it is in place.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/breakfast/breakfast_item.h"

namespace vantorel {
namespace {

using enum BreakfastItem;

// Shared by the ovens and the croissant plates, so that both carry exactly the same key.
constexpr char kCroissantLine[] = "croissant";

ShopGroup Pans() {
    return Cookers({.stations = StationsOf(BREAKFAST_PAN1, BREAKFAST_PAN2),
                    .picture = {{"breakfast/pan_#"}, {"breakfast/egg_cooked", {-22, 6}, 0.9f}},
                    .counts = {"shop_pans", "breakfast/pan_0"},
                    .spots = BreakfastPans()});
}

ShopGroup Ovens() {
    // Cookers numbers the ovens from 1 in station order, so the second one is named "{shop_oven}
    // 2" and gets the buy heading "{Unlock} {Oven}2". Reordering the stations would therefore
    // rename the ovens.
    ShopGroup ovens = Cookers({.stations = StationsOf(BREAKFAST_OVEN1, BREAKFAST_OVEN2, BREAKFAST_OVEN3),
                               .picture = {{"breakfast/oven_#"}, {"breakfast/croissant_cooked", {0, -14}, 0.85f}},
                               .counts = {"shop_ovens", "breakfast/oven_0"},
                               .spots = BreakfastOvens(),
                               .name = "{shop_oven} #",
                               .buyHeading = "{Unlock} {Oven}#",
                               .upgradeHeading = "{Upgrade} {Oven}#"});
    for (ShopItem& oven : ovens.items) oven.equipment = kCroissantLine;
    return ovens;
}

// Holds what differs between the egg plates and the croissant plates. LinePlates takes it by value
// and moves the fields out, so a Line is used up by one call.
struct Line {
    std::vector<Station> plates;
    SpotRulePtr spots;
    std::string plate;
    std::string dish;
    std::string countsKey;
    std::string name;
};

/// One tile that offers the second plate of its line, then the third.
ShopGroup LinePlates(Line line) {
    // With a single dish in the list, both plates show the same food. OneTile also makes Plates
    // cut the number from the name, so "{shop_egg_plate} #" is shown as "{shop_egg_plate}".
    return Plates({.stations = std::move(line.plates),
                   .spots = std::move(line.spots),
                   .plate = std::move(line.plate),
                   .dishes = {{std::move(line.dish), {0, 30}}},
                   .layout = GroupLayout::OneTile,
                   .countsKey = std::move(line.countsKey),
                   .name = std::move(line.name)});
}

}  // namespace

ShopCatalogue BreakfastCatalogue() {
    const ShopGroup eggPlates = LinePlates({.plates = StationsOf(BREAKFAST_EGG_PLATE2, BREAKFAST_EGG_PLATE3),
                                            .spots = BreakfastEggPlates(),
                                            .plate = "breakfast/plate_egg",
                                            .dish = "breakfast/dish_BREAKFAST_ONLY_EGG",
                                            .countsKey = "shop_egg_plates",
                                            .name = "{shop_egg_plate} #"});
    ShopGroup croissantPlates =
        LinePlates({.plates = StationsOf(BREAKFAST_CROISSANT_PLATE2, BREAKFAST_CROISSANT_PLATE3),
                    .spots = BreakfastCroissantPlates(),
                    .plate = "breakfast/plate_croissant",
                    .dish = "breakfast/dish_BREAKFAST_SIMPLE_CROISSANT",
                    .countsKey = "shop_croissant_plates",
                    .name = "{shop_croissant_plate} #"});
    for (ShopItem& plate : croissantPlates.items) plate.equipment = kCroissantLine;
    ShopGroup frapper = DrinkMachine({.station = StationOf(BREAKFAST_FRAPPER),
                                      .machine = "breakfast/frapper_#",
                                      .cup = "breakfast/dish_BREAKFAST_FRAPPER",
                                      .spots = BreakfastGlasses(),
                                      .name = "{shop_frapper}",
                                      .upgradeHeading = "{Upgrade} {Frapper}"});
    // DrinkMachine returns a group with exactly one item, so front() is valid here.
    frapper.items.front().equipment = "frappe";
    return {.restaurant = RestaurantId::BreakFast,
            .accent = Color::Hex(0xf07a68),
            .groups = {Pans(), eggPlates, croissantPlates, Ovens(), frapper}};
}

}  // namespace vantorel
