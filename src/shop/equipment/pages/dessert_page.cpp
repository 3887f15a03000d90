/*
 * Builds the dessert restaurant's catalogue from two cooker groups, two plate-like groups and a
 * teapot. Pans and CandyMakers each describe their stations to Cookers; the plates, the candy
 * holders and the teapot are described inside DessertCatalogue. No item is changed after its
 * builder returns, so the groups there can all be const.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/dessert/dessert_item.h"

namespace vantorel {
namespace {

using enum DessertItem;

ShopGroup Pans() {
    // No name or headings are given, so the defaults of CookerSet supply them, and Cookers still
    // puts in 1 to 3 wherever those phrases hold a '#'.
    return Cookers({.stations = StationsOf(Dessert_PanCake_Pan1, Dessert_PanCake_Pan2, Dessert_PanCake_Pan3),
                    .picture = {{"dessert/pan_#"}, {"dessert/pancake_cooked", {-12, -6}}},
                    .counts = {"shop_pans", "dessert/pan_0"},
                    .spots = DessertPans()});
}

ShopGroup CandyMakers() {
    // The missing space before '#' in the headings is kept: the second maker is named
    // "{shop_candy_maker} 2" but its buy heading reads "{Unlock} {CandyMaker}2".
    return Cookers({.stations = StationsOf(Dessert_CandyMaker1, Dessert_CandyMaker2),
                    .picture = {{"dessert/candymaker_#"}, {"dessert/floss_pink_raw", {0, 40}}},
                    .counts = {"shop_candy_makers", "dessert/candymaker_0"},
                    .spots = DessertCandyMakers(),
                    .name = "{shop_candy_maker} #",
                    .buyHeading = "{Unlock} {CandyMaker}#",
                    .upgradeHeading = "{Upgrade} {CandyMaker}#"});
}

}  // namespace

ShopCatalogue DessertCatalogue() {
    // One dish serves both plates, since any index modulo 1 is 0.
    const ShopGroup plates = Plates({.stations = StationsOf(Dessert_PanCake_Plate2, Dessert_PanCake_Plate3),
                                     .spots = DessertPlates(),
                                     .plate = "dessert/plate",
                                     .dishes = {{"dessert/dish_SimplePancakesWithPinkSauceWithBananas", {0, 30}, 0.9f}},
                                     .layout = GroupLayout::OneTile});
    // Dishes are handed out by station order: Dessert_Candyholder2 has index 0 and shows the blue
    // candy, and Dessert_Candyholder3 has index 1 and shows the brown one. A further holder would
    // start again with blue.
    const ShopGroup holders = Plates({.stations = StationsOf(Dessert_Candyholder2, Dessert_Candyholder3),
                                      .spots = DessertCandyHolders(),
                                      .plate = "dessert/holder",
                                      .dishes = {{"dessert/dish_BlueSugarCottonCandy", {0, 60}, 0.9f},
                                                 {"dessert/dish_BrownSugarCottonCandy", {0, 60}, 0.9f}},
                                      .countsKey = "shop_candy_holders",
                                      .name = "{shop_candy_holder} #",
                                      .buyHeading = "{Unlock} {CandyHolder}#"});
    const ShopGroup teapot = DrinkMachine({.station = StationOf(Dessert_Teapot),
                                           .machine = "dessert/teapot_#",
                                           .cup = "dessert/dish_Tea",
                                           .spots = DessertTeaCups(),
                                           .countsKey = "shop_cups",
                                           .name = "{shop_teapot}",
                                           .upgradeHeading = "{Upgrade} {Teapot}"});
    return {.restaurant = RestaurantId::Dessert,
            .accent = Color::Hex(0x45bfa0),
            .groups = {Pans(), plates, CandyMakers(), holders, teapot}};
}

}  // namespace vantorel
