#include <fmt/format.h>

#include "shop/equipment/pages/pages.h"
#include "stations/burger/burger_item.h"

namespace vantorel {
namespace {

using enum BurgerItem;

constexpr char kFries[] = "fries";

ShopItem Pan(BurgerItem item, int number) {
    return {.station = StationOf(item),
            .name = fmt::format("{{shop_pan}} {}", number),
            .picture = {{"burger/pan_#"}, {"burger/patty_cooked", {-35, 6}, 0.9f}},
            .buyHeading = fmt::format("{{Unlock}} {{Pan}}{}", number),
            .upgradeHeading = fmt::format("{{Upgrade}} {{Pan}}{}", number),
            .equipment = item == Pan_1 ? "" : kFries,
            .hasTrial = true};
}

ShopItem Fryer(BurgerItem item, std::string_view size) {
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
    const ShopGroup pans{.items = {Pan(Pan_1, 1), Pan(Pan_2, 2), Pan(Pan_3, 3)},
                         .counts = {"shop_pans", "burger/pan_0"}};
    const ShopGroup plate = Plates({StationOf(Plate_3)}, 3, "burger/plate", {{"burger/dish_simpleBurger", {0, 52}}});
    const ShopGroup fryers{
        .items = {Fryer(Small_Fryer, "small"), Fryer(Medium_Fryer, "medium"), Fryer(Big_Fryer, "big")},
        .layout = GroupLayout::Replacing,
        .counts = {"shop_portions", "burger/dish_FrenchFry"}};
    const ShopItem juicer = DrinkMachine(StationOf(Juicer), "burger/juicer_#", "burger/dish_Juice",
                                         SpotFlags(StationOf(Glass_2).Key(), StationOf(Glass_3).Key()));
    return {.restaurant = RestaurantId::BurgerResturant,
            .accent = Color::Hex(0xf2594b),
            .groups = {pans, plate, {.items = {juicer}}, fryers},
            .gifts = {StationOf(Plate_2).Key()},
            .showsCrossPromotion = true,
            .lockedHintSeconds = 1};
}

}  // namespace vantorel
