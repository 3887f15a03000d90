#include "core/model/items.h"

#include "core/save/constant.h"

namespace vantorel::Items {

std::string_view DishNamesOf(std::string_view sceneName) {
    if (sceneName == Constant::burgerRestaurant) return EnumNameList(BurgerItem{});
    if (sceneName == Constant::donutRestaurant) return EnumNameList(DonutItem{});
    if (sceneName == Constant::fishRestaurant) return EnumNameList(ItemForFishRestaurant{});
    if (sceneName == Constant::hotDogRestaurant) return EnumNameList(HotDogItem{});
    if (sceneName == Constant::breakfastRestaurant) return EnumNameList(BreakfastItem{});
    if (sceneName == Constant::lunchRestaurant) return EnumNameList(LunchItem{});
    if (sceneName == Constant::dessertRestaurant) return EnumNameList(DessertItem{});
    if (sceneName == Constant::sausagesRestaurant) return EnumNameList(SausagesItem{});
    if (sceneName == Constant::duckRestaurant) return EnumNameList(DucksItem{});
    if (sceneName == Constant::ribsRestaurant) return EnumNameList(RibsItem{});
    if (sceneName == Constant::fishburgerRestaurant) return EnumNameList(FishBurgerItems{});
    if (sceneName == Constant::frenchRestaurant) return EnumNameList(FrenchItems{});
    if (sceneName == Constant::lobsterRestaurant) return EnumNameList(LobsterItems{});
    if (sceneName == Constant::baklavaRestaurant) return EnumNameList(BaklavaItems{});
    if (sceneName == Constant::pieSteakRestaurant) return EnumNameList(PieSteakItems{});
    return {};
}

}  // namespace vantorel::Items
