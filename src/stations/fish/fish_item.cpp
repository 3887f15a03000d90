#include "stations/fish/fish_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::FishRestaurantShop, .timerPrefix = "Fish_"};

std::string_view TimerWord(FishItem item) {
    using enum FishItem;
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

}  // namespace vantorel
