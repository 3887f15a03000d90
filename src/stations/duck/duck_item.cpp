#include "stations/duck/duck_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::DUCK, .timerPrefix = "Duck_"};

using enum DucksItem;

std::string_view TimerWord(DucksItem item) {
    switch (item) {
        case Duck_DuckPan1:
        case Duck_DuckPan2:
        case Duck_DuckPan3:
            return "DuckPan_";
        case Duck_DonutFryer1:
        case Duck_DonutFryer2:
            return "DonutFryer_";
        case Duck_DuckPlate2:
        case Duck_DuckPlate3:
            return "DuckPlate_";
        case Duck_DonutPlate2:
        case Duck_DonutPlate3:
            return "DonutPlate_";
        case Duck_Juicer:
            return "Juicer_";
    }
    return "";
}

}  // namespace

Station StationOf(DucksItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr DuckPans() {
    return SpotFlags({"DuckPans", {StationOf(Duck_DuckPan2).Key(), StationOf(Duck_DuckPan3).Key()}});
}

SpotRulePtr DuckPlates() {
    return SpotFlags({"DuckPlates", {StationOf(Duck_DuckPlate2).Key(), StationOf(Duck_DuckPlate3).Key()}});
}

std::shared_ptr<const SharedSpots> DuckFryingSpots() {
    // Saves hold this count under the kitchen's prefix with no separator.
    constexpr int kSpotsPerFryer = 2;
    return SharedSpotCounter("Basins", std::string(Constant::DUCK) + "FryerSpot", kSpotsPerFryer);
}

SpotRulePtr DuckDonutPlates() {
    return SpotFlags({"DonutPlates", {StationOf(Duck_DonutPlate2).Key(), StationOf(Duck_DonutPlate3).Key()}});
}

SpotRulePtr DuckGlasses() {
    const Station juicer = StationOf(Duck_Juicer);
    return SpotFlags({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
