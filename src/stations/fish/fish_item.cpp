/*
 * Builds the fish restaurant's stations and its rules for open spots. The timer words are chosen
 * by hand here, and the grill, the bowls and the glasses are counted under keys made from a
 * station and a suffix.
 */
#include "stations/fish/fish_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::FishRestaurant).equipmentPrefix,
                            .timerPrefix = "Fish_"};

using enum FishItem;

// All the plates fall to the default, so a new machine needs its own case or it gets their word.
std::string TimerWord(FishItem item) {
    switch (item) {
        case SOUP_BOWL:
            return "Soup_";
        case JUICE_GLASS:
            return "Juicer_";
        case OVEN:
            return "Grill_";
        default:
            return "Plate_";
    }
}

}  // namespace

Station StationOf(FishItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr FishPlates() {
    constexpr int kFreePlates = 2;
    // Two free plates and four flags make six, the number of places in the kitchen's kPlates.
    // FISH_PLATE_TWO has no flag here because it is one of the free two.
    return FlagsOf("FishPlates", {FISH_PLATE_THREE, FISH_PLATE_FOUR, FISH_PLATE_FIVE, FISH_PLATE_SIX}, kFreePlates);
}

SpotRulePtr FishGrill() {
    constexpr int kSpotsPerLevel = 2;
    // The count runs 2, 4, 6, so two upgrades fill the six places of kGrillSpots.
    return SpotCounter(
        {.spots = "Grill", .key = StationOf(OVEN).Key(kOvenSpot), .atFirst = 2, .perUpgrade = kSpotsPerLevel});
}

SpotRulePtr FishBowls() {
    return SpotCounter({.spots = "Bowls", .key = StationOf(SOUP_BOWL).Key(kSoupSpot), .countsExtras = true});
}

SpotRulePtr FishGlasses() {
    return SpotCounter({.spots = "Glasses", .key = StationOf(JUICE_GLASS).Key(kJuiceSpot), .countsExtras = true});
}

}  // namespace vantorel
