#include "stations/fish/fish_item.h"

#include <array>

namespace vantorel {

Station StationOf(FishItem item) {
    static constexpr KitchenKeys kKeys{.savePrefix = "FishRestaurant_", .timerPrefix = "Fish_"};
    static constexpr std::array kStations{
        Station{kKeys, "SOUP_BOWL", "Soup_"},        Station{kKeys, "JUICE_GLASS", "Juicer_"},
        Station{kKeys, "FISH_PLATE_TWO", "Plate_"},  Station{kKeys, "FISH_PLATE_THREE", "Plate_"},
        Station{kKeys, "FISH_PLATE_FOUR", "Plate_"}, Station{kKeys, "FISH_PLATE_FIVE", "Plate_"},
        Station{kKeys, "FISH_PLATE_SIX", "Plate_"},  Station{kKeys, "OVEN", "Grill_"},
    };
    return kStations.at(static_cast<std::size_t>(item));
}

}  // namespace vantorel
