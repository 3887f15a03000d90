/*
 * Builds the equipment catalogue of the Lobster restaurant: five groups made by the shared
 * Cookers, Plates and DrinkMachine helpers. The stations come from LobsterItem, and functions such
 * as LobsterShrimpPans supply the spot rules. The two shrimp groups get an equipment key after
 * they are built, which the lobster groups and the juicer do not get here. Everything is then
 * copied into the returned catalogue, so each change to a group has to come before the return.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/lobster/lobster_item.h"

namespace vantorel {
namespace {

using enum LobsterItem;

// The shrimp line comes with a later level, and so does what it sells.
constexpr char kShrimpLine[] = "shrimp";

}  // namespace

ShopCatalogue LobsterCatalogue() {
    // This group is not const, because the loop below still writes to its items.
    ShopGroup shrimpPans =
        Cookers({.stations = StationsOf(Lobster_ShrimpPan_1, Lobster_ShrimpPan_2, Lobster_ShrimpPan_3),
                 .picture = {{"lobster/pan_#"}, {"lobster/shrimp_cooked", {-10, 4}, 0.9f}},
                 .counts = {"shop_shrimps", "lobster/pan_0"},
                 .spots = LobsterShrimpPans(),
                 .name = "{shop_shrimp_pan} #",
                 .buyHeading = "{Unlock} {shop_shrimp_panNo}#",
                 .upgradeHeading = "{Upgrade} {shop_shrimp_panNo}#"});
    // CookerSet has no field for the equipment key, so the key is set on the finished items.
    for (ShopItem& pan : shrimpPans.items) pan.equipment = kShrimpLine;
    const ShopGroup pots =
        Cookers({.stations = StationsOf(Lobster_LobsterPan_1, Lobster_LobsterPan_2, Lobster_LobsterPan_3),
                 .picture = {{"lobster/pot_#"}, {"lobster/lobster_cooked", {0, -6}, 0.8f}},
                 .counts = {"shop_lobsters", "lobster/pot_0"},
                 .spots = LobsterPots(),
                 .name = "{shop_lobster_pot} #",
                 .buyHeading = "{Unlock} {shop_lobster_potNo}#",
                 .upgradeHeading = "{Upgrade} {shop_lobster_potNo}#"});
    // The stations begin at plate 2 and firstIsFree stays false, so both listed plates are for
    // sale and plate 1 has no entry.
    ShopGroup shrimpPlates = Plates({.stations = StationsOf(Lobster_ShrimpPlate_2, Lobster_ShrimpPlate_3),
                                     .spots = LobsterShrimpPlates(),
                                     .plate = "lobster/shrimp_plate",
                                     .dishes = {{"lobster/dish_SimpleShrimp", {0, 36}, 0.9f}},
                                     .layout = GroupLayout::OneTile,
                                     .name = "{shop_shrimp_plate} #"});
    // The plates carry the same constant as the shrimp pans, which keeps both halves of the line
    // under one key.
    for (ShopItem& plate : shrimpPlates.items) plate.equipment = kShrimpLine;
    const ShopGroup lobsterPlates = Plates({.stations = StationsOf(Lobster_LobsterPlate_2, Lobster_LobsterPlate_3),
                                            .spots = LobsterPlatters(),
                                            .plate = "lobster/lobster_plate",
                                            .dishes = {{"lobster/dish_SimpleLobster", {0, 36}, 0.9f}},
                                            .layout = GroupLayout::OneTile,
                                            .name = "{shop_lobster_plate} #"});
    // The counts key, name and heading given here equal the defaults of CupSet.
    const ShopGroup juicer = DrinkMachine({.station = StationOf(Lobster_Juice),
                                           .machine = "lobster/juicer_#",
                                           .cup = "lobster/dish_Juice",
                                           .spots = LobsterCups(),
                                           .countsKey = "shop_glasses",
                                           .name = "{shop_juicer}",
                                           .upgradeHeading = "{JuiceUpgrade}"});
    return {.restaurant = RestaurantId::Lobster,
            .accent = Color::Hex(0x8a2a1e),
            .groups = {shrimpPans, pots, shrimpPlates, lobsterPlates, juicer}};
}

}  // namespace vantorel
