/*
 * Maps the smokehouse's equipment to stations and to the rules that count its open spots. Plates
 * and waffle makers have a value for each extra spot, while the oven's spots all hang on one
 * value.
 */
#include "stations/ribs/ribs_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::Ribs).equipmentPrefix,
                            .timerPrefix = "Ribs_"};

using enum RibsItem;

std::string TimerWord(RibsItem item) {
    switch (item) {
        case Waffle_Maker1:
        case Waffle_Maker2:
            return "Waffle_";
        case Waffle_Plate2:
            return "WafflePlate_";
        case Ribs_Plate2:
        case Ribs_Plate3:
            return "RibsPlate_";
        // The three Ribs_Oven values get here, and so would a new value that has no case.
        default:
            return "RibsGrill_";
    }
}

}  // namespace

Station StationOf(RibsItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr RibsOvenSpots() {
    // The second value names the machine, not the second spot; kSpot2 and kSpot3 choose the spots.
    return MachineSpots("OvenSpots", Ribs_Oven_Spot2, kSpot2, kSpot3);
}

SpotRulePtr RibsPlates() {
    return FlagsOf("RibsPlates", {Ribs_Plate2, Ribs_Plate3});
}

SpotRulePtr RibsWaffleMakers() {
    return FlagsOf("WaffleMakers", {Waffle_Maker2});
}

SpotRulePtr RibsWafflePlates() {
    return FlagsOf("WafflePlates", {Waffle_Plate2});
}

}  // namespace vantorel
