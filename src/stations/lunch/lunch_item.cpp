#include "stations/lunch/lunch_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::Lunch, .timerPrefix = "Lunch_"};

using enum LunchItem;

std::string_view TimerWord(LunchItem item) {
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
        default:
            return "Spaghettiplates_";
    }
}

std::vector<std::string> KeysOf(std::initializer_list<LunchItem> items) {
    std::vector<std::string> keys;
    for (const LunchItem item : items) keys.push_back(StationOf(item).Key());
    return keys;
}

}  // namespace

Station StationOf(LunchItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr LunchPennePots() {
    return SpotFlags({"PennePots", KeysOf({LUNCH_PENNE_PAN2})});
}

SpotRulePtr LunchSpaghettiPots() {
    return SpotFlags({"SpaghettiPots", KeysOf({LUNCH_SPAGETTI_PAN2})});
}

SpotRulePtr LunchPennePlates() {
    return SpotFlags({"PennePlates", KeysOf({LUNCH_PENNE_PLATE2, LUNCH_PENNE_PLATE3})});
}

SpotRulePtr LunchSpaghettiPlates() {
    return SpotFlags({"SpaghettiPlates", KeysOf({LUNCH_SPAGETTI_PLATE2, LUNCH_SPAGETTI_PLATE3})});
}

SpotRulePtr LunchGlasses() {
    const Station juicer = StationOf(LUNCH_JUICER);
    return SpotFlags({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
