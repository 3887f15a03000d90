/*
 * Turns the lobster house's equipment into stations and its purchases into counts of spots. Pans
 * and plates list only their second and third items, as the first is there unbought; the glasses
 * go by the juicer alone.
 */
#include "stations/lobster/lobster_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

// Being constexpr, this needs the catalog's entry at compile time.
constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::Lobster).equipmentPrefix,
                            .timerPrefix = "Lobster_"};

using enum LobsterItem;

}  // namespace

Station StationOf(LobsterItem item) {
    return NamedStation(kKeys, item);
}

SpotRulePtr LobsterShrimpPans() {
    return FlagsOf("ShrimpPans", {Lobster_ShrimpPan_2, Lobster_ShrimpPan_3});
}

SpotRulePtr LobsterPots() {
    return FlagsOf("LobsterPots", {Lobster_LobsterPan_2, Lobster_LobsterPan_3});
}

SpotRulePtr LobsterShrimpPlates() {
    return FlagsOf("ShrimpPlates", {Lobster_ShrimpPlate_2, Lobster_ShrimpPlate_3});
}

SpotRulePtr LobsterPlatters() {
    return FlagsOf("LobsterPlates", {Lobster_LobsterPlate_2, Lobster_LobsterPlate_3});
}

SpotRulePtr LobsterCups() {
    return MachineSpots("Glasses", Lobster_Juice);
}

}  // namespace vantorel
