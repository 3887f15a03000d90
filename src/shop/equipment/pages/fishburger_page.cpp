/*
 * Builds the catalogue of the fish and burger restaurant from two sets of pans, two sets of plates
 * and a coffee machine. Each group is described in place and handed to one of the shared builders,
 * so the items depend only on the values written here. The patty pans take one more step, in which
 * their line's key is put on each item.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/fishburger/fishburger_item.h"

namespace vantorel {
namespace {

using enum FishBurgerItem;

// The burger line comes with a later level, and so does what it sells.
constexpr char kBurgerLine[] = "burger";

}  // namespace

ShopCatalogue FishBurgerCatalogue() {
    // Numbers start at 1 within each call to Cookers, so the patty pans and the fish pans are both
    // counted 1 to 3 and their names have to tell them apart.
    ShopGroup pattyPans =
        Cookers({.stations = StationsOf(FishBurger_BurgerPan_1, FishBurger_BurgerPan_2, FishBurger_BurgerPan_3),
                 .picture = {{"fishburger/pan_#"}, {"fishburger/patty_cooked", {-10, 4}, 0.9f}},
                 .counts = {"shop_patties", "fishburger/pan_0"},
                 .spots = FishBurgerPattyPans(),
                 .name = "{shop_patty_pan} #",
                 .buyHeading = "{Unlock} {shop_patty_panNo}#",
                 .upgradeHeading = "{Upgrade} {shop_patty_panNo}#"});
    // The loop variable must be a reference, or the key would be set on copies and lost.
    for (ShopItem& pan : pattyPans.items) pan.equipment = kBurgerLine;
    // Both pan groups use the same pan sprite; the food layer, the count's label and the spot rule
    // are what set them apart.
    const ShopGroup fishPans =
        Cookers({.stations = StationsOf(FishBurger_FishPan_1, FishBurger_FishPan_2, FishBurger_FishPan_3),
                 .picture = {{"fishburger/pan_#"}, {"fishburger/fish_cooked", {-10, 4}, 0.85f}},
                 .counts = {"shop_fish", "fishburger/pan_0"},
                 .spots = FishBurgerFishPans(),
                 .name = "{shop_fish_pan} #",
                 .buyHeading = "{Unlock} {shop_fish_panNo}#",
                 .upgradeHeading = "{Upgrade} {shop_fish_panNo}#"});
    // The '#' in the name is not shown for this layout: Plates turns "{shop_bun_plate} #" into
    // "{shop_bun_plate}". No buy heading is given, so the one from PlateSet's defaults is used.
    const ShopGroup bunPlates = Plates({.stations = StationsOf(FishBurger_BurgerPlate_2, FishBurger_BurgerPlate_3),
                                        .spots = FishBurgerBunPlates(),
                                        .plate = "fishburger/bun_plate",
                                        .dishes = {{"fishburger/dish_SimpleBurger", {0, 40}, 0.9f}},
                                        .layout = GroupLayout::OneTile,
                                        .name = "{shop_bun_plate} #"});
    const ShopGroup fishPlates = Plates({.stations = StationsOf(FishBurger_FishPlate_2, FishBurger_FishPlate_3),
                                         .spots = FishBurgerFishPlates(),
                                         .plate = "fishburger/fish_plate",
                                         .dishes = {{"fishburger/dish_SimpleFish", {0, 36}, 0.9f}},
                                         .layout = GroupLayout::OneTile,
                                         .name = "{shop_fish_plate} #"});
    // Unlike a cooker's name, these phrases are passed on as they are, because DrinkMachine does
    // no numbering.
    const ShopGroup coffee = DrinkMachine({.station = StationOf(FishBurger_Coffee),
                                           .machine = "fishburger/juicer_#",
                                           .cup = "fishburger/dish_Coffee",
                                           .spots = FishBurgerCups(),
                                           .countsKey = "shop_coffee_cups",
                                           .name = "{shop_coffee_machine}",
                                           .upgradeHeading = "{shop_coffee_upgrade}"});
    return {.restaurant = RestaurantId::FishAndBurger,
            .accent = Color::Hex(0x2b3a67),
            .groups = {pattyPans, fishPans, bunPlates, fishPlates, coffee}};
}

}  // namespace vantorel
