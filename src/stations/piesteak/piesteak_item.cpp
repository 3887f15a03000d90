#include "stations/piesteak/piesteak_item.h"

#include "core/save/constant.h"

namespace vantorel {
namespace {

constexpr KitchenKeys kKeys{.savePrefix = Constant::PieSteak, .timerPrefix = "PieSteak_"};

using enum PieSteakItem;

std::string_view TimerWord(PieSteakItem item) {
    switch (item) {
        case PieSteak_SteakPan_1:
        case PieSteak_SteakPan_2:
        case PieSteak_SteakPan_3:
            return "SteakPan_";
        case PieSteak_PiePolentaOven:
            return "PiePolentaOven_";
        case PieSteak_CakeOven:
            return "CakeOven_";
        case PieSteak_SteakPlate_2:
        case PieSteak_SteakPlate_3:
            return "SteakPlate_";
        case PieSteak_PiePolentaPlate_2:
        case PieSteak_PiePolentaPlate_3:
            return "PiePolentaPlate_";
        case PieSteak_Juice:
            return "Juice_";
    }
    return "";
}

/// An oven's upgrades write its "Spot2" and then its "Spot3".
SpotRulePtr OvenSpots(std::string list, PieSteakItem oven) {
    const Station station = StationOf(oven);
    return SpotFlags({std::move(list), {station.Key("Spot2"), station.Key("Spot3")}});
}

}  // namespace

Station StationOf(PieSteakItem item) {
    return {kKeys, EnumName(item), TimerWord(item)};
}

SpotRulePtr PieSteakPans() {
    return SecondAndThird("SteakPans", PieSteak_SteakPan_2, PieSteak_SteakPan_3);
}

SpotRulePtr PieSteakSteakPlates() {
    return SecondAndThird("SteakPlates", PieSteak_SteakPlate_2, PieSteak_SteakPlate_3);
}

SpotRulePtr PieSteakPiePlates() {
    return SecondAndThird("PiePolentaPlates", PieSteak_PiePolentaPlate_2, PieSteak_PiePolentaPlate_3);
}

SpotRulePtr PieSteakOvenSlots() {
    return OvenSpots("OvenSlots", PieSteak_PiePolentaOven);
}

SpotRulePtr PieSteakCakeSpots() {
    return OvenSpots("Cakes", PieSteak_CakeOven);
}

SpotRulePtr PieSteakCups() {
    const Station juicer = StationOf(PieSteak_Juice);
    return SpotFlags({"Glasses", {juicer.Key(kGlass2), juicer.Key(kGlass3)}});
}

}  // namespace vantorel
