/*
 * Builds the burger restaurant's catalogue from pans, one further plate, a juicer and three sizes
 * of fryer. The pans, plate and juicer come from the shared builders, and the pans are adjusted
 * afterwards. The fryers are put together by hand because their names and sprites depend on a size
 * word, not on a running number.
 */
#include <fmt/format.h>

#include "shop/equipment/pages/pages.h"
#include "stations/burger/burger_item.h"

namespace vantorel {
namespace {

using enum BurgerItem;

constexpr char kFries[] = "fries";

ShopGroup Pans() {
    ShopGroup pans = Cookers({.stations = StationsOf(Pan_1, Pan_2, Pan_3),
                              .picture = {{"burger/pan_#"}, {"burger/patty_cooked", {-35, 6}, 0.9f}},
                              .counts = {"shop_pans", "burger/pan_0"},
                              .spots = BurgerPans()});
    for (ShopItem& pan : pans.items) {
        pan.hasTrial = true;
        // The first pan is told apart by its address, so the loop has to run over references; with
        // copies the test would hold for every pan and the edits would be lost. Pans 2 and 3 get
        // the fries key, and pan 1 keeps what Cookers gave it.
        if (&pan != &pans.items.front()) pan.equipment = kFries;
    }
    return pans;
}

ShopItem Fryer(BurgerItem item, std::string_view size) {
    // Doubled braces are fmt's escape for a literal brace, so "small" gives "{shop_fryer_small}".
    const std::string name = fmt::format("{{shop_fryer_{}}}", size);
    return {.station = StationOf(item),
            .name = name,
            .picture = {{fmt::format("burger/fryer_{}", size)}, {"burger/fries_cooked", {0, 18}}},
            .buyHeading = name,
            .upgradeHeading = "{Upgrade} {Fryer}",
            .equipment = kFries};
}

}  // namespace

ShopCatalogue BurgerCatalogue() {
    const ShopGroup plate = Plates({.stations = StationsOf(Plate_3),
                                    .spots = BurgerPlates(),
                                    .plate = "burger/plate",
                                    .dishes = {{"burger/dish_simpleBurger", {0, 52}}}});
    const ShopGroup juicer = DrinkMachine({.station = StationOf(Juicer),
                                           .machine = "burger/juicer_#",
                                           .cup = "burger/dish_Juice",
                                           .spots = BurgerGlasses()});
    // The count and the spot rule sit on the group, so they are stated once for the three fryers.
    const ShopGroup fryers{
        .items = {Fryer(Small_Fryer, "small"), Fryer(Medium_Fryer, "medium"), Fryer(Big_Fryer, "big")},
        .layout = GroupLayout::Replacing,
        .counts = {"shop_portions", "burger/dish_FrenchFry"},
        .spots = BurgerPortions()};
    return {.restaurant = RestaurantId::BurgerRestaurant,
            .accent = Color::Hex(0xf2594b),
            .groups = {Pans(), plate, juicer, fryers},
            .showsCrossPromotion = true,
            .lockedHintSeconds = 1};
}

}  // namespace vantorel
