#include "stations/ribs/ribs_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Ribs, .timerPrefix = "Ribs_"};

using enum RibsItem;

std::string_view TimerWord(RibsItem item) {
    switch (item) {
        case Waffle_Maker1:
        case Waffle_Maker2:
            return "Waffle_";
        case Waffle_Plate2:
            return "WafflePlate_";
        case Ribs_Plate2:
        case Ribs_Plate3:
            return "RibsPlate_";
        default:
            return "RibsGrill_";
    }
}

SpotRulePtr FlagsOf(std::string spots, std::initializer_list<RibsItem> items) {
    std::vector<std::string> keys;
    for (const RibsItem item : items) keys.push_back(StationOf(item).Key());
    return SpotFlags({std::move(spots), std::move(keys)});
}

}  // namespace

Station StationOf(RibsItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr RibsOvenSpots() {
    const Station oven = StationOf(Ribs_Oven_Spot2);
    return SpotFlags({"OvenSpots", {oven.Key("Spot2"), oven.Key("Spot3")}});
}

SpotRulePtr RibsPlates() {
    return FlagsOf("RibsPlates", {Ribs_Plate2, Ribs_Plate3});
}

SpotRulePtr RibsWaffleMakers() {
    return FlagsOf("WaffleMakers", {Waffle_Maker2});
}

SpotRulePtr RibsWafflePlates() {
    return FlagsOf("WafflePlates", {Waffle_Plate2});
}

}  // namespace vantorel
