#include "core/model/items.h"

#include "core/save/constant.h"

namespace vantorel::Items {

std::string_view DishNamesOf(std::string_view sceneName) {
    if (sceneName == Constant::burgerResturant) return EnumNameList(BurgerItem{});
    if (sceneName == Constant::donutResturant) return EnumNameList(DonutItem{});
    if (sceneName == Constant::fishResturant) return EnumNameList(ItemForFishRestaurant{});
    if (sceneName == Constant::hotDogResturant) return EnumNameList(HotDogItem{});
    if (sceneName == Constant::breakfastResturant) return EnumNameList(BreakfastItem{});
    if (sceneName == Constant::lunchResturant) return EnumNameList(LunchItem{});
    if (sceneName == Constant::dessertResturant) return EnumNameList(DessertItem{});
    if (sceneName == Constant::sausagesResturant) return EnumNameList(SausagesItem{});
    if (sceneName == Constant::duckRestaurant) return EnumNameList(DucksItem{});
    if (sceneName == Constant::ribsResturant) return EnumNameList(RibsItem{});
    if (sceneName == Constant::fishburgerRestaurant) return EnumNameList(FishBurgerItems{});
    if (sceneName == Constant::frenchRestaurant) return EnumNameList(FrenchItems{});
    if (sceneName == Constant::lobsterRestaurant) return EnumNameList(LobsterItems{});
    if (sceneName == Constant::baklavaRestaurant) return EnumNameList(BaklavaItems{});
    if (sceneName == Constant::pieSteakRestaurant) return EnumNameList(PieSteakItems{});
    return {};
}

}  // namespace vantorel::Items
