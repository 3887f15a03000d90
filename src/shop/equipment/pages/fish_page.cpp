/*
 * Builds the fish restaurant's catalogue from a grill, a soup pot, a juicer and five plates. The
 * grill is assembled by hand because its picture changes spot by spot with the upgrade level; the
 * other three groups use the shared builders.
 */
#include "shop/equipment/pages/pages.h"
#include "stations/fish/fish_item.h"

namespace vantorel {
namespace {

using enum FishItem;

ShopItem Grill() {
    constexpr int kSpotsPerLevel = 2;
    // The order matters, as each two neighbours in the list open together. Level 1 opens the last
    // spot of the upper row and the first of the lower one.
    constexpr Vec2 kSpots[]{{-196, -39}, {0, -39}, {196, -39}, {-193, 87}, {0, 87}, {193, 87}};
    const Station station = StationOf(OVEN);
    ItemPicture picture{{"fish/grill_#"}};
    for (int spot = 0; spot < std::ssize(kSpots); ++spot) {
        // Integer division gives spots 0 and 1 level 0, spots 2 and 3 level 1, and spots 4 and 5
        // level 2.
        const int opensAt = spot / kSpotsPerLevel;
        const char* fish = spot % 2 == 0 ? "fish/dorado_cooked" : "fish/salmon_cooked";
        // The cover's last level is one below the fish's first. For spot 4 the cover ends at 1 and
        // the fish starts at 2; for spots 0 and 1 the cover's limit is -1, below the first level.
        picture.push_back({.sprite = "fish/grill_cover", .at = kSpots[spot], .to = opensAt - 1});
        picture.push_back({.sprite = fish, .at = kSpots[spot], .scale = 1.15f, .from = opensAt});
    }
    return {.station = station,
            .name = "{shop_grill}",
            .picture = picture,
            .upgradeHeading = "{Upgrade} {Grill}",
            .spots = FishGrill(),
            .spotsAre = {"shop_grill_spots", "fish/dorado_cooked"}};
}

}  // namespace

ShopCatalogue FishCatalogue() {
    const ShopGroup soupPot = DrinkMachine({.station = StationOf(SOUP_BOWL),
                                            .machine = "fish/soup_pot_#",
                                            .cup = "fish/dish_SOUP",
                                            .spots = FishBowls(),
                                            .countsKey = "shop_bowls",
                                            .name = "{shop_soup_pot}",
                                            .upgradeHeading = "{Upgrade} {SoupPot}"});
    const ShopGroup juicer = DrinkMachine({.station = StationOf(JUICE_GLASS),
                                           .machine = "fish/juicer_#",
                                           .cup = "fish/dish_JUICE",
                                           .spots = FishGlasses(),
                                           .firstTimedLevel = kTopUpgradeLevel});
    // The kitchen starts with two.
    const ShopGroup plates = Plates(
        {.stations = StationsOf(FISH_PLATE_TWO, FISH_PLATE_THREE, FISH_PLATE_FOUR, FISH_PLATE_FIVE, FISH_PLATE_SIX),
         .spots = FishPlates(),
         .plate = "fish/plate",
         .dishes = {{"fish/dorado_cooked", {0, 24}, 1.1f}, {"fish/salmon_cooked", {0, 24}}},
         .firstIsFree = true});
    return {.restaurant = RestaurantId::FishRestaurant,
            .accent = Color::Hex(0x3f9be6),
            .groups = {{.items = {Grill()}}, soupPot, juicer, plates}};
}

}  // namespace vantorel
