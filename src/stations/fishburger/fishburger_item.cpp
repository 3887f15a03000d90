#include "stations/fishburger/fishburger_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::FishBurger, .timerPrefix = "FishBurger_"};

using enum FishBurgerItem;

std::string_view TimerWord(FishBurgerItem item) {
    switch (item) {
        case FishBurger_FishPan_1:
        case FishBurger_FishPan_2:
        case FishBurger_FishPan_3:
            return "FishPan_";
        case FishBurger_BurgerPan_1:
        case FishBurger_BurgerPan_2:
        case FishBurger_BurgerPan_3:
            return "BurgerPan_";
        case FishBurger_FishPlate_2:
        case FishBurger_FishPlate_3:
            return "FishPlate_";
        case FishBurger_BurgerPlate_2:
        case FishBurger_BurgerPlate_3:
            return "BurgerPlate_";
        case FishBurger_Coffee:
            return "Coffee_";
    }
    return "";
}

}  // namespace

Station StationOf(FishBurgerItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr FishBurgerFishPans() {
    return SecondAndThird("FishPans", FishBurger_FishPan_2, FishBurger_FishPan_3);
}

SpotRulePtr FishBurgerPattyPans() {
    return SecondAndThird("PattyPans", FishBurger_BurgerPan_2, FishBurger_BurgerPan_3);
}

SpotRulePtr FishBurgerFishPlates() {
    return SecondAndThird("FishPlates", FishBurger_FishPlate_2, FishBurger_FishPlate_3);
}

SpotRulePtr FishBurgerBunPlates() {
    return SecondAndThird("BurgerPlates", FishBurger_BurgerPlate_2, FishBurger_BurgerPlate_3);
}

SpotRulePtr FishBurgerCups() {
    const Station coffee = StationOf(FishBurger_Coffee);
    return SpotFlags({"Glasses", {coffee.Key(kGlass2), coffee.Key(kGlass3)}});
}

}  // namespace vantorel
