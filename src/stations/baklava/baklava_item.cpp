#include "stations/baklava/baklava_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Baklava, .timerPrefix = "Baklava_"};

using enum BaklavaItem;

std::string_view TimerWord(BaklavaItem item) {
    switch (item) {
        case Baklava_BaklavaOven:
            return "BaklavaOven_";
        case Baklava_SweetRollOven:
            return "SweetRollOven_";
        case Baklava_CremeBruleePan:
            return "CremeBruleePan_";
        case Baklava_IceMaker:
            return "IceMaker_";
        case Baklava_Coffee:
            return "Coffee_";
        case Baklava_CombinationPlate_1:
        case Baklava_CombinationPlate_2:
        case Baklava_CombinationPlate_3:
            return "CombinationPlate_";
        case Baklava_CremeBruleePlate_1:
        case Baklava_CremeBruleePlate_2:
        case Baklava_CremeBruleePlate_3:
            return "CremeBruleePlate_";
        case Baklava_IceCup_1:
        case Baklava_IceCup_2:
        case Baklava_IceCup_3:
            return "IceCup_";
    }
    return "";
}

}  // namespace

Station StationOf(BaklavaItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr BaklavaCombinationPlates() {
    return SecondAndThird("CombinationPlates", Baklava_CombinationPlate_2, Baklava_CombinationPlate_3);
}

SpotRulePtr BaklavaCremePlates() {
    return SecondAndThird("CremeBruleePlates", Baklava_CremeBruleePlate_2, Baklava_CremeBruleePlate_3);
}

SpotRulePtr BaklavaIceCups() {
    return SecondAndThird("IceCupPlates", Baklava_IceCup_2, Baklava_IceCup_3);
}

SpotRulePtr BaklavaCoffeeCups() {
    const Station coffee = StationOf(Baklava_Coffee);
    return SpotFlags({"CoffeeCups", {coffee.Key(kGlass2), coffee.Key(kGlass3)}});
}

}  // namespace vantorel
