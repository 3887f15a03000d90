/*
 * Gives each piece of the café's equipment its station keys and builds the rules that count open
 * pans, ovens, plates and glasses. A station joins the shared prefixes with the item's full name
 * and a timer word, and items of one kind share that word.
 */
#include "stations/breakfast/breakfast_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::BreakFast).equipmentPrefix,
                            .timerPrefix = "Breakfast_"};

using enum BreakfastItem;

// The word names only the kind: both pans give "Pan_". What tells them apart is the enum name that
// StationOf passes beside it.
std::string TimerWord(BreakfastItem item) {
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
        // Only the two croissant plates get here. An item newly added to the enum would too,
        // unless it gets a case of its own.
        default:
            return "CroissantPlate_";
    }
}

}  // namespace

Station StationOf(BreakfastItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr BreakfastPans() {
    return FlagsOf("Pans", {BREAKFAST_PAN2});
}

SpotRulePtr BreakfastOvens() {
    return FlagsOf("Ovens", {BREAKFAST_OVEN2, BREAKFAST_OVEN3});
}

SpotRulePtr BreakfastEggPlates() {
    return FlagsOf("EggPlates", {BREAKFAST_EGG_PLATE2, BREAKFAST_EGG_PLATE3});
}

SpotRulePtr BreakfastCroissantPlates() {
    return FlagsOf("CroissantPlates", {BREAKFAST_CROISSANT_PLATE2, BREAKFAST_CROISSANT_PLATE3});
}

SpotRulePtr BreakfastGlasses() {
    return MachineSpots("Glasses", BREAKFAST_FRAPPER);
}

}  // namespace vantorel
