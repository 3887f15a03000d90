/*
 * Gives every piece of the grill's equipment its Station, built from shared key prefixes, its enum
 * name and a timer word, and states which purchase flags open its pans, plates and juicers.
 */
#include "stations/sausages/sausages_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::Sausages).equipmentPrefix,
                            .timerPrefix = "Sausages_"};

using enum SausagesItem;

// The word names the kind of equipment, not the single piece: all three chicken pans get
// "ChickenPan_", and only the enum name that StationOf passes beside it tells them apart. The
// juicer has no case of its own, so an item added to the enum without one would silently take the
// juicer's word.
std::string TimerWord(SausagesItem item) {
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

}  // namespace

Station StationOf(SausagesItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr SausagesPans() {
    return FlagsOf("SausagePans", {Sausages_Pan2, Sausages_Pan3});
}

SpotRulePtr SausagesChickenPans() {
    return FlagsOf("ChickenPans", {Sausages_Chicken_Pan2, Sausages_Chicken_Pan3});
}

SpotRulePtr SausagesPlates() {
    return FlagsOf("SausagePlates", {Sausages_Plate2, Sausages_Plate3});
}

SpotRulePtr SausagesChickenPlates() {
    return FlagsOf("ChickenPlates", {Sausages_Chicken_Plate2, Sausages_Chicken_Plate3});
}

SpotRulePtr SausagesJuicers() {
    return SpotEachFlag({"Glasses", UpgradeFlagsOf(Sausages_Juicer)});
}

}  // namespace vantorel
