/*
 * Builds the equipment catalogue of the Lunch restaurant from two pasta lines and a juicer. Pots
 * wraps Cookers, so that both lines share one picture layout and differ in their stations, spot
 * rule, pasta sprite and texts. Plates and DrinkMachine make the rest, and the finished groups are
 * copied into the result.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/lunch/lunch_item.h"

namespace vantorel {
namespace {

using enum LunchItem;

constexpr char kSpaghetti[] = "spaghetti";

/// The texts of a line's pots.
struct PotNames {
    // Plain pointers are enough here: the callers pass string literals, and CookerSet copies them
    // into its own strings.
    const char* name;
    const char* buyHeading;
    const char* upgradeHeading;
};

/// Each pot shows the pasta that boils in it, above the pot's rim.
ShopGroup Pots(std::vector<Station> stations, SpotRulePtr spots, const std::string& pasta, const PotNames& names) {
    // The pasta word becomes part of a sprite name, so "penne" gives "lunch/penne_cooked" and has
    // to match an existing image. Both layers are shifted by the same 30, which keeps the pasta in
    // place relative to its pot.
    return Cookers({.stations = std::move(stations),
                    .picture = {{"lunch/pot_#", {0, 30}}, {"lunch/" + pasta + "_cooked", {0, 30}}},
                    .counts = {"shop_lunch_pots", "lunch/pot_0"},
                    .spots = std::move(spots),
                    .name = names.name,
                    .buyHeading = names.buyHeading,
                    .upgradeHeading = names.upgradeHeading});
}

}  // namespace

ShopCatalogue LunchCatalogue() {
    // The braces fill PotNames by position: name, buy heading, upgrade heading. All three have the
    // same type, so the compiler would not notice a swap.
    const ShopGroup penne =
        Pots(StationsOf(LUNCH_PENNE_PAN1, LUNCH_PENNE_PAN2), LunchPennePots(), "penne",
             {"{shop_penne_pot} #", "{Unlock} {shop_penne_potNo}#", "{Upgrade} {shop_penne_potNo}#"});
    ShopGroup spaghetti =
        Pots(StationsOf(LUNCH_SPAGETTI_PAN1, LUNCH_SPAGETTI_PAN2), LunchSpaghettiPots(), "spaghetti",
             {"{shop_spaghetti_pot} #", "{Unlock} {shop_spaghetti_potNo}#", "{Upgrade} {shop_spaghetti_potNo}#"});
    for (ShopItem& pot : spaghetti.items) pot.equipment = kSpaghetti;
    // Plates 2 and 3 are the ones sold; no station is listed for plate 1.
    const ShopGroup pennePlates = Plates({.stations = StationsOf(LUNCH_PENNE_PLATE2, LUNCH_PENNE_PLATE3),
                                          .spots = LunchPennePlates(),
                                          .plate = "lunch/plate_penne",
                                          .dishes = {{"lunch/penne_cooked", {0, 14}}},
                                          .layout = GroupLayout::OneTile,
                                          .name = "{shop_penne_plate} #"});
    const ShopGroup spaghettiPlates = Plates({.stations = StationsOf(LUNCH_SPAGETTI_PLATE2, LUNCH_SPAGETTI_PLATE3),
                                              .spots = LunchSpaghettiPlates(),
                                              .plate = "lunch/plate_spaghetti",
                                              .dishes = {{"lunch/spaghetti_cooked", {0, -22}}},
                                              .layout = GroupLayout::OneTile,
                                              .name = "{shop_spaghetti_plate} #"});
    // The fields left out keep the CupSet defaults, such as "shop_glasses" for the counts key.
    const ShopGroup juicer = DrinkMachine({.station = StationOf(LUNCH_JUICER),
                                           .machine = "lunch/juicer_#",
                                           .cup = "lunch/dish_OrangeJuice",
                                           .spots = LunchGlasses()});
    return {.restaurant = RestaurantId::Lunch,
            .accent = Color::Hex(0xde4a3a),
            .groups = {penne, pennePlates, spaghetti, spaghettiPlates, juicer}};
}

}  // namespace vantorel
