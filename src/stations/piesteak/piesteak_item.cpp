/*
 * Maps the tavern's equipment to stations and to the rules that count its open spots. Pans and
 * plates have an equipment value for each extra spot, while oven slots, cakes and cups each depend
 * on a single machine.
 */
#include "stations/piesteak/piesteak_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::PieAndSteak).equipmentPrefix,
                            .timerPrefix = "PieSteak_"};

using enum PieSteakItem;

}  // namespace

Station StationOf(PieSteakItem item) {
    return NamedStation(kKeys, item);
}

SpotRulePtr PieSteakPans() {
    return FlagsOf("SteakPans", {PieSteak_SteakPan_2, PieSteak_SteakPan_3});
}

SpotRulePtr PieSteakSteakPlates() {
    return FlagsOf("SteakPlates", {PieSteak_SteakPlate_2, PieSteak_SteakPlate_3});
}

SpotRulePtr PieSteakPiePlates() {
    return FlagsOf("PiePolentaPlates", {PieSteak_PiePolentaPlate_2, PieSteak_PiePolentaPlate_3});
}

SpotRulePtr PieSteakOvenSlots() {
    // One station stands for all the slots, so the extra ones are told apart by kSpot2 and kSpot3.
    return MachineSpots("OvenSlots", PieSteak_PiePolentaOven, kSpot2, kSpot3);
}

SpotRulePtr PieSteakCakeSpots() {
    return MachineSpots("Cakes", PieSteak_CakeOven, kSpot2, kSpot3);
}

SpotRulePtr PieSteakCups() {
    return MachineSpots("Glasses", PieSteak_Juice);
}

}  // namespace vantorel
