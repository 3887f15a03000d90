/*
 * Builds the French restaurant's catalogue from chicken ovens, fish-and-egg pans, plates for both
 * lines and a juicer. All groups come from the shared builders. Those for the fish-and-egg line
 * and the juicer are then edited to add an equipment key, which is why they are not const.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/french/french_item.h"

namespace vantorel {
namespace {

using enum FrenchItem;

// The fish-and-egg line comes with a later level, and so does what it sells.
constexpr char kFishLine[] = "fish";

}  // namespace

ShopCatalogue FrenchCatalogue() {
    // Numbers follow the station list, so the third oven becomes "{shop_chicken_oven} 3" with the
    // upgrade heading "{Upgrade} {shop_chicken_ovenNo}3".
    const ShopGroup ovens =
        Cookers({.stations = StationsOf(French_ChickenOven_1, French_ChickenOven_2, French_ChickenOven_3),
                 .picture = {{"french/oven_#"}, {"french/chicken_cooked", {0, -8}, 0.85f}},
                 .counts = {"shop_chickens", "french/oven_0"},
                 .spots = FrenchOvens(),
                 .name = "{shop_chicken_oven} #",
                 .buyHeading = "{Unlock} {shop_chicken_ovenNo}#",
                 .upgradeHeading = "{Upgrade} {shop_chicken_ovenNo}#"});
    ShopGroup pans = Cookers({.stations = StationsOf(French_FishEggPan_1, French_FishEggPan_2),
                              .picture = {{"french/pan_#"}, {"french/egg_cooked", {-14, 4}, 0.9f}},
                              .counts = {"shop_fish_eggs", "french/pan_0"},
                              .spots = FrenchPans(),
                              .name = "{shop_fish_egg_pan} #",
                              .buyHeading = "{Unlock} {shop_fish_egg_panNo}#",
                              .upgradeHeading = "{Upgrade} {shop_fish_egg_panNo}#"});
    // The same constant marks the pans here and the plate below, so both parts of the line carry
    // an identical key.
    for (ShopItem& pan : pans.items) pan.equipment = kFishLine;
    const ShopGroup chickenPlates = Plates({.stations = StationsOf(French_ChickenPlate_2, French_ChickenPlate_3),
                                            .spots = FrenchChickenPlates(),
                                            .plate = "french/chicken_plate",
                                            .dishes = {{"french/dish_SimpleChicken", {0, 34}, 0.9f}},
                                            .layout = GroupLayout::OneTile,
                                            .name = "{shop_french_chicken_plate} #"});
    // No layout is given, so PlateSet's default decides whether the name keeps its number. The
    // chicken plates above ask for OneTile and lose theirs.
    ShopGroup fishEggPlate = Plates({.stations = StationsOf(French_FishEggPlate_2),
                                     .spots = FrenchFishEggPlates(),
                                     .plate = "french/fish_plate",
                                     .dishes = {{"french/dish_SimpleEgg", {0, 30}, 0.9f}},
                                     .name = "{shop_fish_egg_plate} #"});
    // Written as a loop although the group has one station, so a plate added to the list would get
    // the key too.
    for (ShopItem& plate : fishEggPlate.items) plate.equipment = kFishLine;
    ShopGroup juicer = DrinkMachine({.station = StationOf(French_Juice),
                                     .machine = "french/juicer_#",
                                     .cup = "french/dish_Juice",
                                     .spots = FrenchGlasses()});
    // The single item that DrinkMachine creates is the whole group, so marking front() marks
    // everything in it.
    juicer.items.front().equipment = "juice";
    return {.restaurant = RestaurantId::French,
            .accent = Color::Hex(0x2a4a8a),
            .groups = {ovens, pans, chickenPlates, fishEggPlate, juicer}};
}

}  // namespace vantorel
