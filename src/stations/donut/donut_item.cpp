#include "stations/donut/donut_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Donut, .timerPrefix = "Donut_"};

std::string_view TimerWord(DonutItem item) {
    using enum DonutItem;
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

}  // namespace vantorel
