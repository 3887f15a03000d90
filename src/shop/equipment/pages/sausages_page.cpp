/*
 * Builds the equipment catalogue of the Sausages restaurant from griddles, plates and a juicer.
 * Pans wraps Cookers, so that the chicken and sausage griddles share one picture layout and differ
 * in their stations, spot rule, food and name. The finished groups are copied into the catalogue
 * in the order listed at the end.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/sausages/sausages_item.h"

namespace vantorel {
namespace {

using enum SausagesItem;

constexpr char kChicken[] = "chicken";

/// Each griddle shows the meat that sizzles on it.
ShopGroup Pans(std::vector<Station> stations, SpotRulePtr spots, const std::string& food, const char* name) {
    // The food word is part of the sprite name: "chicken" gives "sausages/chicken_cooked". Both
    // headings are left out, so both kinds of griddle use the CookerSet defaults with "{Pan}".
    return Cookers({.stations = std::move(stations),
                    .picture = {{"sausages/pan_#"}, {"sausages/" + food + "_cooked", {-12, -4}, 0.8f}},
                    .counts = {"shop_grill_pans", "sausages/pan_0"},
                    .spots = std::move(spots),
                    .name = name});
}

}  // namespace

ShopCatalogue SausagesCatalogue() {
    // Not const, because the loop that follows writes the equipment key into the items.
    ShopGroup chickenPans = Pans(StationsOf(Sausages_Chicken_Pan1, Sausages_Chicken_Pan2, Sausages_Chicken_Pan3),
                                 SausagesChickenPans(), "chicken", "{shop_chicken_pan} #");
    for (ShopItem& pan : chickenPans.items) pan.equipment = kChicken;
    const ShopGroup sausagePans = Pans(StationsOf(Sausages_Pan1, Sausages_Pan2, Sausages_Pan3), SausagesPans(),
                                       "sausage", "{shop_sausage_pan} #");
    // The dish layer names a sprite alone, so its position and scale stay at their defaults. The
    // outer braces are the list of dishes, the inner ones a single layer.
    const ShopGroup chickenPlates = Plates({.stations = StationsOf(Sausages_Chicken_Plate2, Sausages_Chicken_Plate3),
                                            .spots = SausagesChickenPlates(),
                                            .plate = "sausages/plate_chicken",
                                            .dishes = {{"sausages/dish_ChickenWithFries"}},
                                            .layout = GroupLayout::OneTile,
                                            .name = "{shop_chicken_plate} #"});
    const ShopGroup sausagePlates = Plates({.stations = StationsOf(Sausages_Plate2, Sausages_Plate3),
                                            .spots = SausagesPlates(),
                                            .plate = "sausages/plate_sausage",
                                            .dishes = {{"sausages/dish_SausagesWithMashedPotato"}},
                                            .layout = GroupLayout::OneTile,
                                            .name = "{shop_sausage_plate} #"});
    // The counts key replaces the default "shop_glasses", while the name and the upgrade heading
    // keep the CupSet defaults.
    const ShopGroup juicer = DrinkMachine({.station = StationOf(Sausages_Juicer),
                                           .machine = "sausages/juicer_#",
                                           .cup = "sausages/dish_JuiceGlass",
                                           .spots = SausagesJuicers(),
                                           .countsKey = "shop_juicers"});
    return {.restaurant = RestaurantId::Sausages,
            .accent = Color::Hex(0xd2452a),
            .groups = {chickenPans, sausagePans, chickenPlates, sausagePlates, juicer}};
}

}  // namespace vantorel
