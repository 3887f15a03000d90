#include "stations/lobster/lobster_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Lobster, .timerPrefix = "Lobster_"};

using enum LobsterItem;

std::string_view TimerWord(LobsterItem item) {
    switch (item) {
        case Lobster_ShrimpPan_1:
        case Lobster_ShrimpPan_2:
        case Lobster_ShrimpPan_3:
            return "ShrimpPan_";
        case Lobster_LobsterPan_1:
        case Lobster_LobsterPan_2:
        case Lobster_LobsterPan_3:
            return "LobsterPan_";
        case Lobster_ShrimpPlate_2:
        case Lobster_ShrimpPlate_3:
            return "ShrimpPlate_";
        case Lobster_LobsterPlate_2:
        case Lobster_LobsterPlate_3:
            return "LobsterPlate_";
        case Lobster_Juice:
            return "Juice_";
    }
    return "";
}

}  // namespace

Station StationOf(LobsterItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr LobsterShrimpPans() {
    return SecondAndThird("ShrimpPans", Lobster_ShrimpPan_2, Lobster_ShrimpPan_3);
}

SpotRulePtr LobsterPots() {
    return SecondAndThird("LobsterPots", Lobster_LobsterPan_2, Lobster_LobsterPan_3);
}

SpotRulePtr LobsterShrimpPlates() {
    return SecondAndThird("ShrimpPlates", Lobster_ShrimpPlate_2, Lobster_ShrimpPlate_3);
}

SpotRulePtr LobsterPlatters() {
    return SecondAndThird("LobsterPlates", Lobster_LobsterPlate_2, Lobster_LobsterPlate_3);
}

SpotRulePtr LobsterCups() {
    const Station juicer = StationOf(Lobster_Juice);
    return SpotFlags({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
