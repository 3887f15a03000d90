#include "stations/breakfast/breakfast_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Breakfast, .timerPrefix = "Breakfast_"};

using enum BreakfastItem;

std::string_view TimerWord(BreakfastItem item) {
    switch (item) {
        case BREAKFAST_PAN1:
        case BREAKFAST_PAN2:
            return "Pan_";
        case BREAKFAST_FRAPPER:
            return "Frappemaker_";
        case BREAKFAST_OVEN1:
        case BREAKFAST_OVEN2:
        case BREAKFAST_OVEN3:
            return "Oven_";
        case BREAKFAST_EGG_PLATE2:
        case BREAKFAST_EGG_PLATE3:
            return "EggPlate_";
        default:
            return "CroissantPlate_";
    }
}

SpotRulePtr Flags(std::string spots, std::initializer_list<BreakfastItem> items) {
    std::vector<std::string> keys;
    for (const BreakfastItem item : items) keys.push_back(StationOf(item).Key());
    return SpotFlags({std::move(spots), std::move(keys)});
}

}  // namespace

Station StationOf(BreakfastItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr BreakfastPans() {
    return Flags("Pans", {BREAKFAST_PAN2});
}

SpotRulePtr BreakfastOvens() {
    return Flags("Ovens", {BREAKFAST_OVEN2, BREAKFAST_OVEN3});
}

SpotRulePtr BreakfastEggPlates() {
    return Flags("EggPlates", {BREAKFAST_EGG_PLATE2, BREAKFAST_EGG_PLATE3});
}

SpotRulePtr BreakfastCroissantPlates() {
    return Flags("CroissantPlates", {BREAKFAST_CROISSANT_PLATE2, BREAKFAST_CROISSANT_PLATE3});
}

SpotRulePtr BreakfastGlasses() {
    const Station frapper = StationOf(BREAKFAST_FRAPPER);
    return SpotFlags({"Glasses", {frapper.Key(kGlass2), frapper.Key(kGlass3)}});
}

}  // namespace vantorel
