/*
 * Turns the duck kitchen's equipment into stations and into rules for how many spots are open. The
 * stations and the shared fryer count take their save prefix from one key set, so both follow the
 * restaurant's entry in the config.
 */
#include "stations/duck/duck_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::DuckAndDonuts).equipmentPrefix,
                            .timerPrefix = "Duck_"};

using enum DucksItem;

}  // namespace

Station StationOf(DucksItem item) {
    return NamedStation(kKeys, item);
}

SpotRulePtr DuckPans() {
    return FlagsOf("DuckPans", {Duck_DuckPan2, Duck_DuckPan3});
}

SpotRulePtr DuckPlates() {
    return FlagsOf("DuckPlates", {Duck_DuckPlate2, Duck_DuckPlate3});
}

std::shared_ptr<const SharedSpots> DuckFryingSpots() {
    // Saves hold this count under the kitchen's prefix with no separator.
    constexpr int kSpotsPerFryer = 2;
    // The count belongs to both fryers together, so its key is built from the bare prefix and not
    // from either fryer's station.
    return SharedSpotCounter("Basins", std::string(kKeys.savePrefix) + "FryerSpot", kSpotsPerFryer);
}

SpotRulePtr DuckDonutPlates() {
    return FlagsOf("DonutPlates", {Duck_DonutPlate2, Duck_DonutPlate3});
}

SpotRulePtr DuckGlasses() {
    return MachineSpots("Glasses", Duck_Juicer);
}

}  // namespace vantorel
