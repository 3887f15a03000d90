#include "stations/donut/donut_item.h"

#include <array>

namespace vantorel {

Station StationOf(DonutItem item) {
    static constexpr KitchenKeys kKeys{.savePrefix = "Donut_", .timerPrefix = "Donut_"};
    static constexpr std::array kStations{
        Station{kKeys, "DONUT_PLATE_2", "Plate_"},          Station{kKeys, "DONUT_PLATE_3", "Plate_"},
        Station{kKeys, "DONUT_PLATE_4", "Plate_"},          Station{kKeys, "DONUT_PLATE_5", "Plate_"},
        Station{kKeys, "DONUT_PLATE_6", "Plate_"},          Station{kKeys, "DONUT_JUICER", "Juicer_"},
        Station{kKeys, "DONUT_FRYER2", "Fryer_"},           Station{kKeys, "DONUT_FRYER1", "Fryer_"},
        Station{kKeys, "DONUT_ICECREAM", "Icecreamcones_"},
    };
    return kStations.at(static_cast<std::size_t>(item));
}

}  // namespace vantorel
