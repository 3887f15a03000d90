/*
 * Ties the bistro's equipment values to the stations and spot rules that the kitchen layout builds
 * from. StationOf joins the shared keys, the value's own name and a timer word. The rule functions
 * name the purchases behind each extra spot, and the kitchen both counts them and lists them in
 * its record.
 */
#include "stations/lunch/lunch_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::Lunch).equipmentPrefix,
                            .timerPrefix = "Lunch_"};

using enum LunchItem;

std::string TimerWord(LunchItem item) {
    switch (item) {
        case LUNCH_PENNE_PAN1:
        case LUNCH_PENNE_PAN2:
            return "Pennepots_";
        case LUNCH_SPAGETTI_PAN1:
        case LUNCH_SPAGETTI_PAN2:
            return "Spaghettipots_";
        case LUNCH_JUICER:
            return "Juicer_";
        case LUNCH_PENNE_PLATE2:
        case LUNCH_PENNE_PLATE3:
            return "Penneplates_";
        // Just the two spaghetti plates get here. A new value without a case of its own would
        // silently share their word.
        default:
            return "Spaghettiplates_";
    }
}

}  // namespace

Station StationOf(LunchItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr LunchPennePots() {
    return FlagsOf("PennePots", {LUNCH_PENNE_PAN2});
}

SpotRulePtr LunchSpaghettiPots() {
    return FlagsOf("SpaghettiPots", {LUNCH_SPAGETTI_PAN2});
}

SpotRulePtr LunchPennePlates() {
    return FlagsOf("PennePlates", {LUNCH_PENNE_PLATE2, LUNCH_PENNE_PLATE3});
}

SpotRulePtr LunchSpaghettiPlates() {
    return FlagsOf("SpaghettiPlates", {LUNCH_SPAGETTI_PLATE2, LUNCH_SPAGETTI_PLATE3});
}

SpotRulePtr LunchGlasses() {
    return MachineSpots("Glasses", LUNCH_JUICER);
}

}  // namespace vantorel
