#include "stations/hotdog/hotdog_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

// The stand saves under "HotDog_" but its cook times are spelled "Hotdog_".
constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::HotDog).equipmentPrefix,
                            .timerPrefix = "Hotdog_"};

using enum HotDogItem;

std::string TimerWord(HotDogItem item) {
    switch (item) {
        case HOTDOG_PAN1:
        case HOTDOG_PAN2:
        case HOTDOG_PAN3:
            return "Pan_";
        case HOTDOG_JUICER:
            return "Juicer_";
        case HOTDOG_FRYER:
            return "Fryer_";
        case HOTDOG_DONUTPLATE2:
            return "DonutPlate_";
        default:
            return "Plate_";
    }
}

}  // namespace

Station StationOf(HotDogItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr HotDogPans() {
    return FlagsOf("Pans", {HOTDOG_PAN2, HOTDOG_PAN3});
}

SpotRulePtr HotDogPlates() {
    return FlagsOf("HotDogPlates", {HOTDOG_PLATE2, HOTDOG_PLATE3});
}

SpotRulePtr HotDogFryingSpots() {
    // A stored 1 or 3 is no count that an upgrade gives, and leaves the one spot.
    return SpotCounter(
        {.spots = "FryingSpots", .key = std::string(kFryerSpotKey), .lastGrowingLevel = 1, .onlyItsOwnCounts = true});
}

SpotRulePtr HotDogDonutPlates() {
    return FlagsOf("DonutPlates", {HOTDOG_DONUTPLATE2});
}

SpotRulePtr HotDogGlasses() {
    return MachineSpots("Glasses", HOTDOG_JUICER);
}

}  // namespace vantorel
