/*
 * Ties the donut equipment to its station keys and to the rules that open plates, frying basins
 * and juice glasses.
 */
#include "stations/donut/donut_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::DonutRestaurant).equipmentPrefix,
                            .timerPrefix = "Donut_"};

using enum DonutItem;

// Both fryers share one word, and the five plates fall to the default.
std::string TimerWord(DonutItem item) {
    switch (item) {
        case DONUT_JUICER:
            return "Juicer_";
        case DONUT_FRYER1:
        case DONUT_FRYER2:
            return "Fryer_";
        case DONUT_ICECREAM:
            return "Icecreamcones_";
        default:
            return "Plate_";
    }
}

}  // namespace

Station StationOf(DonutItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

// Five flags and the free first plate make up to six, the number of places in the kitchen's
// layout.
SpotRulePtr DonutPlates() {
    return FlagsOf("DonutPlates", {DONUT_PLATE_2, DONUT_PLATE_3, DONUT_PLATE_4, DONUT_PLATE_5, DONUT_PLATE_6});
}

// Unlike the plates, the basins are counted under one shared key, in steps of up to two per fryer.
std::shared_ptr<const SharedSpots> DonutBasins() {
    constexpr int kBasinsPerFryer = 2;
    return SharedSpotCounter("Basins", "Donut_FryerSpot", kBasinsPerFryer);
}

SpotRulePtr DonutGlasses() {
    return MachineSpots("Glasses", DONUT_JUICER);
}

}  // namespace vantorel
