#include "stations/french/french_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::French, .timerPrefix = "French_"};

using enum FrenchItem;

std::string_view TimerWord(FrenchItem item) {
    switch (item) {
        case French_ChickenOven_1:
        case French_ChickenOven_2:
        case French_ChickenOven_3:
            return "ChickenOven_";
        case French_FishEggPan_1:
        case French_FishEggPan_2:
            return "FishEggPan_";
        case French_FishEggPlate_2:
            return "FishEggPlate_";
        case French_ChickenPlate_2:
        case French_ChickenPlate_3:
            return "ChickenPlate_";
        case French_Juice:
            return "Juice_";
    }
    return "";
}

SpotRulePtr Flags(std::string list, std::initializer_list<FrenchItem> items) {
    std::vector<std::string> keys;
    for (const FrenchItem item : items) keys.push_back(StationOf(item).Key());
    return SpotFlags({std::move(list), std::move(keys)});
}

}  // namespace

Station StationOf(FrenchItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr FrenchOvens() {
    return Flags("Ovens", {French_ChickenOven_2, French_ChickenOven_3});
}

SpotRulePtr FrenchPans() {
    return Flags("Pans", {French_FishEggPan_2});
}

SpotRulePtr FrenchFishEggPlates() {
    return Flags("FishEggPlates", {French_FishEggPlate_2});
}

SpotRulePtr FrenchChickenPlates() {
    return Flags("ChickenPlates", {French_ChickenPlate_2, French_ChickenPlate_3});
}

SpotRulePtr FrenchGlasses() {
    const Station juicer = StationOf(French_Juice);
    return SpotFlags({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
