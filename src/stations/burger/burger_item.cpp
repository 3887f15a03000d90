#include "stations/burger/burger_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Burger, .timerPrefix = "Burger_", .hasRewardedUpgrades = true};

std::string_view TimerWord(BurgerItem item) {
    using enum BurgerItem;
    switch (item) {
        case Pan_1:
        case Pan_2:
        case Pan_3:
            return "Pan_";
        case Juicer:
            return "Juicer_";
        case Small_Fryer:
        case Medium_Fryer:
        case Big_Fryer:
            return "Fryer_";
        case Plate_2:
        case Plate_3:
            return "Plate_";
        default:
            return "";
    }
}

std::string Key(BurgerItem item) {
    return StationOf(item).Key();
}

}  // namespace

Station StationOf(BurgerItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr BurgerPans() {
    return SpotFlags({"Pans", {Key(BurgerItem::Pan_2), Key(BurgerItem::Pan_3)}});
}

SpotRulePtr BurgerPlates() {
    return SpotFlags({"BurgerPlates", {Key(BurgerItem::Plate_3)}, 2});
}

SpotRulePtr BurgerGlasses() {
    return SpotFlags({"Glasses", {Key(BurgerItem::Glass_2), Key(BurgerItem::Glass_3)}});
}

SpotRulePtr BurgerPortions() {
    return SpotFlags({"Portions", {Key(BurgerItem::Medium_Fryer), Key(BurgerItem::Big_Fryer)}});
}

}  // namespace vantorel
