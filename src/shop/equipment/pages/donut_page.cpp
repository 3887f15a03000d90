#include <fmt/format.h>

#include "shop/equipment/pages/pages.h"
#include "stations/donut/donut_item.h"

namespace vantorel {
namespace {

using enum DonutItem;

ShopItem Fryer(DonutItem item, int number) {
    constexpr char kRing[] = "donut/ring_cooked";
    return {.station = StationOf(item),
            .name = fmt::format("{{shop_fryer}} {}", number),
            .picture = {{"donut/fryer_#"},
                        {kRing, {-105, 22}},
                        {.sprite = "donut/fryer_lid", .at = {112, 22}, .to = 0},
                        {.sprite = kRing, .at = {105, 22}, .from = 1}},
            .buyHeading = "{DonutFryerUnlock2H}",
            .upgradeHeading = fmt::format("{{Upgrade}} {{Fryer}} {}", number),
            .spots = SharedSpotCounter(std::string(kDonutFryerSpotKey), 2 * number),
            .spotsAre = {"shop_frying_spots", kRing}};
}

PictureLayer Donut(std::string_view topping) {
    return {fmt::format("donut/dish_DonutWith{}", topping), {0, 42}, 0.9f};
}

}  // namespace

ShopCatalogue DonutCatalogue() {
    const ShopGroup fryers{.items = {Fryer(DONUT_FRYER1, 1), Fryer(DONUT_FRYER2, 2)},
                           .needsUpgradeOfPrevious = true,
                           .counts = {"shop_fryers", "donut/fryer_0"}};
    const Station drinks = StationOf(DONUT_JUICER);
    const ShopItem juicer = DrinkMachine(drinks, "donut/juicer_#", "donut/dish_OrangeJuice",
                                         SpotFlags(drinks.Key("Glass2"), drinks.Key("Glass3")));
    const ShopGroup plates = Plates({StationOf(DONUT_PLATE_2), StationOf(DONUT_PLATE_3), StationOf(DONUT_PLATE_4),
                                     StationOf(DONUT_PLATE_5), StationOf(DONUT_PLATE_6)},
                                    2, "donut/plate",
                                    {Donut("Chocolate"), Donut("Raspberry"), Donut("ChocolateWithCoconut"),
                                     Donut("RaspberryWithCandies"), Donut("VanillaWithBiscuits")});
    return {.restaurant = RestaurantId::DonutResturant,
            .accent = Color::Hex(0xff74ae),
            .groups = {fryers, {.items = {juicer}}, plates},
            .lockedHintSeconds = 0.4f};
}

}  // namespace vantorel
