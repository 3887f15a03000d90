/*
 * Builds the equipment catalogue of the pie and steak restaurant. Pans, plates and the juicer come
 * from the shared helpers, while the two ovens are single items made by the local Oven function
 * from a table of places. Pie, cake and juice items carry equipment keys; the pans and steak
 * plates get none here. Each oven is wrapped in a group of its own when the catalogue is returned.
 */
#include <array>

#include "shop/equipment/pages/pages.h"
#include "stations/piesteak/piesteak_item.h"

namespace vantorel {
namespace {

using enum PieSteakItem;

/// Where an oven's places are on its picture, and how large the food in them is drawn.
struct OvenPlaces {
    // The index is the number of the place and also the value that Oven gives to the layer's
    // `from`, so the order of the points decides which place opens first.
    std::array<Vec2, 3> at;
    float scale;
};

/// The cake oven's tins stand side by side behind its door; the pie oven's slots are its three arches.
constexpr OvenPlaces kCakeTins{{{{-70, -6}, {0, -6}, {70, -6}}}, 0.6f};
// The braces open, in turn, the struct, the std::array, the plain array inside it and the first
// point.
constexpr OvenPlaces kPieSlots{{{{-170, -6}, {0, -6}, {170, -6}}}, 0.85f};

/// An oven that is always there, whose upgrades open its second and third place, shown as food in it.
ShopItem Oven(PieSteakItem item, std::string_view stem, std::string food, const OvenPlaces& places, SpotRulePtr spots,
              CountedThing spotsAre, std::string name, std::string heading, std::string equipment) {
    // The stem is turned into a std::string first, because a string_view cannot be joined to a
    // literal with +. The stem "piesteak/cake_oven" gives "piesteak/cake_oven_#".
    ItemPicture picture{{std::string(stem) + "_#"}};
    // Adds one food layer per place, after the oven's own layer. For the cake oven, place 0 is at
    // x -70 with from 0, place 1 at 0 with from 1, and place 2 at 70 with from 2. The sprite name
    // is copied each time, since all three layers need it.
    for (int place = 0; place < std::ssize(places.at); ++place) {
        picture.push_back({.sprite = food, .at = places.at[place], .scale = places.scale, .from = place});
    }
    return {.station = StationOf(item),
            .name = std::move(name),
            .picture = picture,
            .upgradeHeading = std::move(heading),
            .spots = std::move(spots),
            .spotsAre = std::move(spotsAre),
            .equipment = std::move(equipment)};
}

}  // namespace

ShopCatalogue PieSteakCatalogue() {
    // No headings are given, so the pans use the CookerSet defaults "{Unlock} {Pan}#" and
    // "{Upgrade} {Pan}#".
    const ShopGroup pans =
        Cookers({.stations = StationsOf(PieSteak_SteakPan_1, PieSteak_SteakPan_2, PieSteak_SteakPan_3),
                 .picture = {{"piesteak/pan_#"}, {"piesteak/steak_cooked", {0, 6}, 0.85f}},
                 .counts = {"shop_steaks", "piesteak/pan_0"},
                 .spots = PieSteakPans(),
                 .name = "{shop_steak_pan} #"});
    const ShopGroup steakPlates = Plates({.stations = StationsOf(PieSteak_SteakPlate_2, PieSteak_SteakPlate_3),
                                          .spots = PieSteakSteakPlates(),
                                          .plate = "piesteak/steak_plate",
                                          .dishes = {{"piesteak/dish_SimpleSteak", {0, 34}, 0.9f}},
                                          .layout = GroupLayout::OneTile,
                                          .name = "{shop_steak_plate} #"});
    ShopGroup piePlates = Plates({.stations = StationsOf(PieSteak_PiePolentaPlate_2, PieSteak_PiePolentaPlate_3),
                                  .spots = PieSteakPiePlates(),
                                  .plate = "piesteak/pie_plate",
                                  .dishes = {{"piesteak/dish_SimplePie", {0, 34}, 0.9f}},
                                  .layout = GroupLayout::OneTile,
                                  .name = "{shop_pie_plate} #"});
    // This key is written out again in the call that makes the pie oven, so a change has to be
    // made in both places.
    for (ShopItem& plate : piePlates.items) plate.equipment = "pie";
    ShopGroup juicer = DrinkMachine({.station = StationOf(PieSteak_Juice),
                                     .machine = "piesteak/juicer_#",
                                     .cup = "piesteak/dish_Juice",
                                     .spots = PieSteakCups()});
    for (ShopItem& machine : juicer.items) machine.equipment = "juice";
    // Several neighbouring parameters are text, so their order matters: the sprite stem and the
    // food come first, the name, heading and equipment key last.
    const ShopItem cakeOven =
        Oven(PieSteak_CakeOven, "piesteak/cake_oven", "piesteak/dish_Cake", kCakeTins, PieSteakCakeSpots(),
             {"shop_cakes", "piesteak/dish_Cake"}, "{shop_cake_oven}", "{Upgrade} {shop_cake_ovenNo}", "cake");
    const ShopItem pieOven =
        Oven(PieSteak_PiePolentaOven, "piesteak/brick_oven", "piesteak/pie_cooked", kPieSlots, PieSteakOvenSlots(),
             {"shop_pie_slots", "piesteak/pie_cooked"}, "{shop_pie_oven}", "{Upgrade} {shop_pie_ovenNo}", "pie");
    // Oven returns one item but the catalogue holds groups, so each oven becomes a group with one
    // item and default settings.
    return {.restaurant = RestaurantId::PieAndSteak,
            .accent = Color::Hex(0x7a2e2a),
            .groups = {pans, steakPlates, piePlates, juicer, {.items = {cakeOven}}, {.items = {pieOven}}}};
}

}  // namespace vantorel
