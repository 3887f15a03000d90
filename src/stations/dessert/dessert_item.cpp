/*
 * Ties the dessert equipment to its station keys and to the rules that say how many spots are
 * open. The kitchen takes both from here, so a spot's count and its station rest on the same
 * DessertItem names.
 */
#include "stations/dessert/dessert_item.h"

#include "core/catalog/restaurants_config.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = RestaurantsConfig::Of(RestaurantId::Dessert).equipmentPrefix,
                            .timerPrefix = "Dessert_"};

using enum DessertItem;

// Items of one kind share a word: all three pans give "Pan_". The two pancake plates fall to the
// default.
std::string TimerWord(DessertItem item) {
    switch (item) {
        case Dessert_PanCake_Pan1:
        case Dessert_PanCake_Pan2:
        case Dessert_PanCake_Pan3:
            return "Pan_";
        case Dessert_Teapot:
            return "Teapot_";
        case Dessert_CandyMaker1:
        case Dessert_CandyMaker2:
            return "Cottoncandymaker_";
        case Dessert_Candyholder2:
        case Dessert_Candyholder3:
            return "CandyHolder_";
        default:
            return "Plate_";
    }
}

}  // namespace

Station StationOf(DessertItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

// The first pan has no flag in the list because it is there from the start, so the two flags make
// one to three pans.
SpotRulePtr DessertPans() {
    return FlagsOf("Pans", {Dessert_PanCake_Pan2, Dessert_PanCake_Pan3});
}

SpotRulePtr DessertPlates() {
    return FlagsOf("PancakePlates", {Dessert_PanCake_Plate2, Dessert_PanCake_Plate3});
}

SpotRulePtr DessertCandyMakers() {
    return FlagsOf("CandyMakers", {Dessert_CandyMaker2});
}

SpotRulePtr DessertCandyHolders() {
    return FlagsOf("CandyPlates", {Dessert_Candyholder2, Dessert_Candyholder3});
}

// The cups have no items of their own; their rule is made from the teapot.
SpotRulePtr DessertTeaCups() {
    return MachineSpots("TeaCups", Dessert_Teapot);
}

}  // namespace vantorel
