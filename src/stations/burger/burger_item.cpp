#include "stations/burger/burger_item.h"

#include <array>

namespace vantorel {

Station StationOf(BurgerItem item) {
    static constexpr KitchenKeys kKeys{.savePrefix = "Burger_", .timerPrefix = "Burger_", .hasRewardedUpgrades = true};
    static constexpr std::array kStations{
        Station{kKeys, "None", ""},
        Station{kKeys, "Pan_1", "Pan_"},
        Station{kKeys, "Pan_2", "Pan_"},
        Station{kKeys, "Pan_3", "Pan_"},
        Station{kKeys, "Juicer", "Juicer_"},
        Station{kKeys, "Glass_2", ""},
        Station{kKeys, "Glass_3", ""},
        Station{kKeys, "Small_Fryer", "Fryer_"},
        Station{kKeys, "Medium_Fryer", "Fryer_"},
        Station{kKeys, "Big_Fryer", "Fryer_"},
        Station{kKeys, "Plate_2", "Plate_"},
        Station{kKeys, "Plate_3", "Plate_"},
    };
    return kStations.at(static_cast<std::size_t>(item));
}

}  // namespace vantorel
