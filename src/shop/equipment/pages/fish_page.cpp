#include "shop/equipment/pages/pages.h"
#include "stations/fish/fish_item.h"

namespace vantorel {
namespace {

using enum FishItem;

ShopItem Grill() {
    constexpr int kSpotsPerLevel = 2;
    constexpr Vec2 kSpots[]{{-196, -39}, {0, -39}, {196, -39}, {-193, 87}, {0, 87}, {193, 87}};
    const Station station = StationOf(OVEN);
    ItemPicture picture{{"fish/grill_#"}};
    for (int spot = 0; spot < std::ssize(kSpots); ++spot) {
        const int opensAt = spot / kSpotsPerLevel;
        const char* fish = spot % 2 == 0 ? "fish/dorado_cooked" : "fish/salmon_cooked";
        picture.push_back({.sprite = "fish/grill_cover", .at = kSpots[spot], .to = opensAt - 1});
        picture.push_back({.sprite = fish, .at = kSpots[spot], .scale = 1.15f, .from = opensAt});
    }
    return {.station = station,
            .name = "{shop_grill}",
            .picture = picture,
            .upgradeHeading = "{Upgrade} {Grill}",
            .spots = SpotCounter({.key = station.Key(kOvenSpot), .atFirst = 2, .perUpgrade = kSpotsPerLevel}),
            .spotsAre = {"shop_grill_spots", "fish/dorado_cooked"}};
}

ShopItem SoupPot() {
    constexpr char kBowl[] = "fish/dish_SOUP";
    constexpr float kBowlScale = 0.75f;
    const Station station = StationOf(SOUP_BOWL);
    return {.station = station,
            .name = "{shop_soup_pot}",
            .picture = {{"fish/soup_pot_#"},
                        {kBowl, {160, -70}, kBowlScale},
                        {.sprite = kBowl, .at = {-160, -70}, .scale = kBowlScale, .from = 1},
                        {.sprite = kBowl, .at = {235, -92}, .scale = kBowlScale, .from = 2}},
            .upgradeHeading = "{Upgrade} {SoupPot}",
            .spots = SpotCounter({.key = station.Key(kSoupSpot), .countsExtras = true}),
            .spotsAre = {"shop_bowls", kBowl}};
}

}  // namespace

ShopCatalogue FishCatalogue() {
    const Station drinks = StationOf(JUICE_GLASS);
    ShopItem juicer = DrinkMachine(drinks, "fish/juicer_#", "fish/dish_JUICE",
                                   SpotCounter({.key = drinks.Key(kJuiceSpot), .countsExtras = true}));
    juicer.showsCookTime = false;
    ShopGroup plates =
        Plates({StationOf(FISH_PLATE_TWO), StationOf(FISH_PLATE_THREE), StationOf(FISH_PLATE_FOUR),
                StationOf(FISH_PLATE_FIVE), StationOf(FISH_PLATE_SIX)},
               2, "fish/plate", {{"fish/dorado_cooked", {0, 24}, 1.1f}, {"fish/salmon_cooked", {0, 24}}});
    // The kitchen starts with two.
    plates.firstIsFree = true;
    return {.restaurant = RestaurantId::FishRestaurant,
            .accent = Color::Hex(0x3f9be6),
            .groups = {{.items = {Grill()}}, {.items = {SoupPot()}}, {.items = {juicer}}, plates}};
}

}  // namespace vantorel
