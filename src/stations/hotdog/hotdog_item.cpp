#include "stations/hotdog/hotdog_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

// The stand saves under "HotDog_" but its cook times are spelled "Hotdog_".
constexpr KitchenKeys kKeys{.savePrefix = Constant::HotDog, .timerPrefix = "Hotdog_"};

using enum HotDogItem;

std::string_view TimerWord(HotDogItem item) {
    switch (item) {
        case HOTDOG_PAN1:
        case HOTDOG_PAN2:
        case HOTDOG_PAN3:
            return "Pan_";
        case HOTDOG_JUICER:
            return "Juicer_";
        case HOTDOG_FRYER:
            return "Fryer_";
        case HOTDOG_DONUTPLATE2:
            return "DonutPlate_";
        default:
            return "Plate_";
    }
}

}  // namespace

Station StationOf(HotDogItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr HotDogPans() {
    return SpotFlags({"Pans", {StationOf(HOTDOG_PAN2).Key(), StationOf(HOTDOG_PAN3).Key()}});
}

SpotRulePtr HotDogPlates() {
    return SpotFlags({"HotDogPlates", {StationOf(HOTDOG_PLATE2).Key(), StationOf(HOTDOG_PLATE3).Key()}});
}

SpotRulePtr HotDogFryingSpots() {
    // A stored 1 or 3 is no count that an upgrade gives, and leaves the one spot.
    return SpotCounter(
        {.spots = "FryingSpots", .key = std::string(kFryerSpotKey), .lastGrowingLevel = 1, .onlyItsOwnCounts = true});
}

SpotRulePtr HotDogDonutPlates() {
    return SpotFlags({"DonutPlates", {StationOf(HOTDOG_DONUTPLATE2).Key()}});
}

SpotRulePtr HotDogGlasses() {
    const Station juicer = StationOf(HOTDOG_JUICER);
    return SpotFlags({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
