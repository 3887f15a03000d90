/*
 * Assembles the equipment catalogue of the Baklava restaurant as a list of shop groups. Three
 * plate groups go through PlatesOf, which wraps the shared Plates builder; the coffee goes through
 * DrinkMachine; the ovens, the pan and the ice maker become one-item groups from Machine. Nothing
 * is kept between calls, as BaklavaCatalogue builds fresh values and returns them. The equipment
 * keys "creme" and "ice" each appear on a plate group and on a machine, so a changed spelling has
 * to be made in both places.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/baklava/baklava_item.h"

namespace vantorel {
namespace {

using enum BaklavaItem;

/// A station that is always there, whose upgrades only make it quicker.
ShopGroup Machine(BaklavaItem item, std::string name, std::string upgradeHeading, ItemPicture picture,
                  std::string equipment = {}) {
    // Fields left out keep their member defaults, so no buy heading and no spot rule are set here.
    // The designators have to follow the order in which ShopItem declares its fields.
    return {.items = {{.station = StationOf(item),
                       .name = std::move(name),
                       .picture = std::move(picture),
                       .upgradeHeading = std::move(upgradeHeading),
                       .equipment = std::move(equipment)}}};
}

ShopGroup PlatesOf(std::vector<Station> stations, SpotRulePtr spots, std::string plate, PictureLayer dish,
                   std::string name, std::string equipment = {}) {
    // The name arrives as a bare key and is wrapped here: "shop_ice_cup" becomes "{shop_ice_cup}
    // #". Plates then drops the space and the '#' because the layout is OneTile, which leaves
    // "{shop_ice_cup}".
    ShopGroup group = Plates({.stations = std::move(stations),
                              .spots = std::move(spots),
                              .plate = std::move(plate),
                              .dishes = {std::move(dish)},
                              .layout = GroupLayout::OneTile,
                              .name = "{" + name + "} #"});
    // Plates does not fill in the equipment, so it is set afterwards on each item. The string is
    // copied rather than moved because more than one item takes it.
    for (ShopItem& item : group.items) item.equipment = equipment;
    return group;
}

}  // namespace

ShopCatalogue BaklavaCatalogue() {
    const ShopGroup combinationPlates = PlatesOf(
        StationsOf(Baklava_CombinationPlate_2, Baklava_CombinationPlate_3), BaklavaCombinationPlates(),
        "baklava/combination_plate", {"baklava/dish_CoffeeAndBaklava", {0, 20}, 0.9f}, "shop_combination_plate");
    const ShopGroup cremePlates =
        PlatesOf(StationsOf(Baklava_CremeBruleePlate_2, Baklava_CremeBruleePlate_3), BaklavaCremePlates(),
                 "baklava/creme_saucer", {"baklava/dish_CremeBrulee", {0, 20}, 0.9f}, "shop_creme_plate", "creme");
    const ShopGroup iceCups =
        PlatesOf(StationsOf(Baklava_IceCup_2, Baklava_IceCup_3), BaklavaIceCups(), "baklava/cup_holder",
                 {"baklava/dish_IceFlakesWithGreenSauce", {0, 30}, 0.9f}, "shop_ice_cup", "ice");
    // The cup sprite is named once; DrinkMachine repeats it in the picture, one layer for each
    // upgrade level.
    const ShopGroup coffee = DrinkMachine({.station = StationOf(Baklava_Coffee),
                                           .machine = "baklava/coffee_machine_#",
                                           .cup = "baklava/coffee_cup",
                                           .spots = BaklavaCoffeeCups(),
                                           .countsKey = "shop_baklava_cups",
                                           .name = "{shop_baklava_coffee}",
                                           .upgradeHeading = "{shop_baklava_coffee_upgrade}"});
    return {.restaurant = RestaurantId::Baklava,
            .accent = Color::Hex(0x2f7a6b),
            .groups = {combinationPlates, cremePlates, iceCups, coffee,
                       Machine(Baklava_BaklavaOven, "{shop_baklava_oven}", "{shop_baklava_oven_upgrade}",
                               {{"baklava/baklava_oven_#"}, {"baklava/baklava_cooked", {0, -10}, 0.8f}}),
                       Machine(Baklava_SweetRollOven, "{shop_roll_oven}", "{shop_roll_oven_upgrade}",
                               {{"baklava/roll_oven_#"}, {"baklava/rolls_cooked", {0, -10}, 0.8f}}, "sweetroll"),
                       Machine(Baklava_CremeBruleePan, "{shop_creme_pan}", "{shop_creme_pan_upgrade}",
                               {{"baklava/creme_pan_#"}, {"baklava/creme_cooked", {0, 5}, 0.9f}}, "creme"),
                       Machine(Baklava_IceMaker, "{shop_ice_maker}", "{shop_ice_maker_upgrade}",
                               {{"baklava/ice_maker_#"}}, "ice")}};
}

}  // namespace vantorel
