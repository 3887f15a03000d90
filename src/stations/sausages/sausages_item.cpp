#include "stations/sausages/sausages_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Sausages, .timerPrefix = "Sausages_"};

using enum SausagesItem;

std::string_view TimerWord(SausagesItem item) {
    switch (item) {
        case Sausages_Chicken_Pan1:
        case Sausages_Chicken_Pan2:
        case Sausages_Chicken_Pan3:
            return "ChickenPan_";
        case Sausages_Pan1:
        case Sausages_Pan2:
        case Sausages_Pan3:
            return "SausagesPan_";
        case Sausages_Chicken_Plate2:
        case Sausages_Chicken_Plate3:
            return "ChickenPlate_";
        case Sausages_Plate2:
        case Sausages_Plate3:
            return "SausagePlate_";
        default:
            return "Juicer_";
    }
}

std::vector<std::string> KeysOf(std::initializer_list<SausagesItem> items) {
    std::vector<std::string> keys;
    for (const SausagesItem item : items) keys.push_back(StationOf(item).Key());
    return keys;
}

}  // namespace

Station StationOf(SausagesItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr SausagesPans() {
    return SpotFlags({"SausagePans", KeysOf({Sausages_Pan2, Sausages_Pan3})});
}

SpotRulePtr SausagesChickenPans() {
    return SpotFlags({"ChickenPans", KeysOf({Sausages_Chicken_Pan2, Sausages_Chicken_Pan3})});
}

SpotRulePtr SausagesPlates() {
    return SpotFlags({"SausagePlates", KeysOf({Sausages_Plate2, Sausages_Plate3})});
}

SpotRulePtr SausagesChickenPlates() {
    return SpotFlags({"ChickenPlates", KeysOf({Sausages_Chicken_Plate2, Sausages_Chicken_Plate3})});
}

SpotRulePtr SausagesJuicers() {
    const Station juicer = StationOf(Sausages_Juicer);
    return SpotEachFlag({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
