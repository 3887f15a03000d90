#pragma once

#include "core/text/named_enum.h"

/// What customers can order, one enumeration per restaurant. The names are the cells of the order tables; the last
/// value of each stands for something that nobody orders, such as a bare bun.
namespace vantorel::Items {

NAMED_ENUM(BurgerItem, BurgerWithOnion, BurgerWithTamato, BurgerWithPickle, BurgerWithLettuce, BurgerWithKetchup, Juice,
           FrenchFry, Muffin, simpleBurger, UnwantedOrder);

NAMED_ENUM(DonutItem, DonutWithChocolate, DonutWithRaspberry, DonutWithVanilla, DonutWithChocolateWithCoconut,
           DonutWithVanillaWithBiscuits, DonutWithRaspberryWithCandies, PinkIcecream, BlackIcecream, BlueIcecream,
           OrangeJuice, UnwantedOrder);

NAMED_ENUM(ItemForFishRestaurant, SOUP, DORADA_FISH_ONLY, SALMON_FISH_ONLY, DORADA_FISH_WITH_EGG,
           SALMON_FISH_WITH_SALAD, JUICE, ONLY_SALAD, ONLY_EGG, NONE);

NAMED_ENUM(DessertItem, SimplePancakes, SimplePancakesWithPinkSauce, SimplePancakesWithPinkSauceWithBananas,
           SimplePancakesWithBlackSauce, SimplePancakesWithBlackSauceWithStrawberries, SimplePancakesWithWhiteSauce,
           SimplePancakesWithWhiteSauceWithKiwi, PinkSugarCottonCandy, BlueSugarCottonCandy, BrownSugarCottonCandy,
           PinkSugarCottonCandyWithChocoletCream, BlueSugarCottonCandyWithPinkCandies,
           BrownSugarCottonCandyWithBlackCandies, Tea, UnwantedOrder);

/// The `EnumNameList` of the dishes of a restaurant's kitchen, by its scene name; empty for one without a kitchen.
std::string_view DishNamesOf(std::string_view sceneName);

}  // namespace vantorel::Items
