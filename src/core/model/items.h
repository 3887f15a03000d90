/*
 * Declares fifteen lists of dish names with NAMED_ENUM, and the lookup that gives a scene's list.
 * Values count up from 0 in the order written, so inserting or moving a name changes the numbers
 * of those after it. The enumerations are separate types that share names such as Juice, whose
 * number can differ from one to another.
 */
#pragma once

#include "core/text/named_enum.h"

/// What customers can order, one enumeration per restaurant. The names are the cells of the order tables; the last
/// value of each stands for something that nobody orders, such as a bare bun.
namespace vantorel::Items {

// Tamato is spelled as the cells of the order table have to spell it, so a change here needs the
// same change there.
NAMED_ENUM(BurgerItem, BurgerWithOnion, BurgerWithTamato, BurgerWithPickle, BurgerWithLettuce, BurgerWithKetchup, Juice,
           FrenchFry, Muffin, simpleBurger, UnwantedOrder);

// The topped donuts do not follow the order of the simpler ones: chocolate 0 pairs with 3,
// raspberry 1 with 5, vanilla 2 with 4.
NAMED_ENUM(DonutItem, DonutWithChocolate, DonutWithRaspberry, DonutWithVanilla, DonutWithChocolateWithCoconut,
           DonutWithVanillaWithBiscuits, DonutWithRaspberryWithCandies, PinkIcecream, BlackIcecream, BlueIcecream,
           OrangeJuice, UnwantedOrder);

// NONE is the last value, 8, and not 0, so a value-initialized item is SOUP.
NAMED_ENUM(ItemForFishRestaurant, SOUP, DORADA_FISH_ONLY, SALMON_FISH_ONLY, DORADA_FISH_WITH_EGG,
           SALMON_FISH_WITH_SALAD, JUICE, ONLY_SALAD, ONLY_EGG, NONE);

// DonutWithChocolate is 5 here and 0 in DonutItem, so numbers cannot be carried between kitchens.
NAMED_ENUM(HotDogItem, SimpleHotDog, HotDogWithOnion, HotDogWithCheese, HotDogWithCucumbers, SimpleDonut,
           DonutWithChocolate, DonutWithVanilla, DonutWithChocolateWithCoconut, DonutWithVanillaWithBiscuits,
           OrangeJuice, UnwantedOrder);

// Each sauced croissant lies three after the same one without sauce: cheese 5 and 8, lettuce 6 and
// 9, salami 7 and 10.
NAMED_ENUM(BreakfastItem, BREAKFAST_ONLY_EGG, BREAKFAST_EGG_WITH_BREAD, BREAKFAST_EGG_WITH_LETTUCE,
           BREAKFAST_EGG_WITH_SALAMI, BREAKFAST_SIMPLE_CROISSANT, BREAKFAST_CROISSANT_WITH_CHEESE,
           BREAKFAST_CROISSANT_WITH_LETTUCE, BREAKFAST_CROISSANT_WITH_SALAMI,
           BREAKFAST_CROISSANT_WITH_CHEESE_AND_SOY_SAUCE, BREAKFAST_CROISSANT_WITH_LETTUCE_AND_WHITE_SAUCE,
           BREAKFAST_CROISSANT_WITH_SALAMI_AND_MUSTARD_SAUCE, BREAKFAST_FRAPPER, BREAKFAST_UNWANTED_ORDER);

NAMED_ENUM(LunchItem, SimplePenne, PenneWithMeatBall, PenneWithBcon, PenneWithRedsauce, SimpleSpaghetti,
           SpaghettiWithTomatoes, SpaghettiWithRedsauce, SpaghettiWithWhitesauce, OrangeJuice, UnwantedOrder);

// A sauce with a fruit directly follows the sauce alone, as 1 and 2 for pink, while the decorated
// candies 10 to 12 lie three after the plain 7 to 9.
NAMED_ENUM(DessertItem, SimplePancakes, SimplePancakesWithPinkSauce, SimplePancakesWithPinkSauceWithBananas,
           SimplePancakesWithBlackSauce, SimplePancakesWithBlackSauceWithStrawberries, SimplePancakesWithWhiteSauce,
           SimplePancakesWithWhiteSauceWithKiwi, PinkSugarCottonCandy, BlueSugarCottonCandy, BrownSugarCottonCandy,
           PinkSugarCottonCandyWithChocoletCream, BlueSugarCottonCandyWithPinkCandies,
           BrownSugarCottonCandyWithBlackCandies, Tea, UnwantedOrder);

NAMED_ENUM(SausagesItem, SimpleSausages, SausagesWithAsparagus, SausagesWithRice, SausagesWithMashedPotato,
           SimpleChicken, ChickenWithFries, ChickenWithPotato, ChickenWithOnion, JuiceGlass, UnwantedOrder);

NAMED_ENUM(DucksItem, SimpleDuck, DuckWithOrangeSauce, DuckWithBroccoliSauce, DuckWithCheeseSauce, Juice, SimpleDonut,
           DonutWithChocSauce, DonutWithPinkSauce, DonutWithWhiteSauce, U);

NAMED_ENUM(RibsItem, SimpleRibs, RibsWithOnion, RibsWithSalad, RibsWithPotato, SimpleWaffle, WaffleWithBanana,
           WaffleWithStrawberries, WaffleWithBananaWithChocolate, WaffleWithStrawberriesWithVanila, UnwantedOrder);

// SimpleBurger has a capital here, unlike simpleBurger in BurgerItem.
NAMED_ENUM(FishBurgerItems, SimpleFish, FishWithRice, FishWithSalad, FishWithGreenBeans, Coffee, SimpleBurger,
           BurgerWithTomatoes, BurgerWithOnions, BurgerWithCucumber, UnwantedOrder);

NAMED_ENUM(FrenchItems, SimpleChicken, ChickenWithPotatoes, ChickenWithWhiteSauce, ChickenWithSalad, ChickenWithOil,
           ChickenWithFocaccia, ChickenWithTomatoSauce, SimpleFish, SimpleEgg, Juice, U);
NAMED_ENUM(LobsterItems, SimpleLobster, LobsterWithTomatoes, LobsterWithMushrooms, LobsterWithBroccoli, SimpleShrimp,
           ShrimpWithLemon, ShrimpWithLemonAndCucumber, Juice, UnwantedOrder);
// The rolls come as black, yellow, pink with coffee but black, pink, yellow alone, so no fixed
// step leads from 1, 2, 3 to 13, 15, 14.
NAMED_ENUM(BaklavaItems, CoffeeAndBaklava, CoffeeAndBaklavaAndBlackSweetRoll, CoffeeAndBaklavaAndYellowSweetRoll,
           CoffeeAndBaklavaAndPinkSweetRoll, CremeBrulee, CremeBruleeWithChocolateIceCream, IceFlakesWithPurpleSauce,
           IceFlakesWithGreenSauce, IceFlakesWithPurpleSauceAndBananas, IceFlakesWithPurpleSauceAndGrapes,
           IceFlakesWithGreenSauceAndStrawberrys, OnlyBaklava, OnlyCoffee, OnlyBlackSweetRoll, OnlyPinkSweetRoll,
           OnlyYellowSweetRoll, UnwantedOrder);
NAMED_ENUM(PieSteakItems, SimpleSteak, SteakWithTomatoes, SteakWithGreenPeas, SteakWithCheese, SimplePie, PieWithBread,
           SimplePolenta, PolentaWithRedPepper, PolentaWithRedPepperAndAsparagus, Cake, Juice, UnwantedOrder);

/// The `EnumNameList` of the dishes of a restaurant's kitchen, by its scene name; empty for one without a kitchen.
std::string_view DishNamesOf(std::string_view sceneName);

}  // namespace vantorel::Items
