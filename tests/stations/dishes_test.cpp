// Every dish of every kitchen, made by taps; and what random taps leave of a kitchen.

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "core/model/items.h"
#include "engine/input/collider.h"
#include "level/customers/waiter.h"
#include "level/customers/waiter_model.h"
#include "level/engine/restaurant_stage.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

/// The stations to tap, in order. A name after "*" is first left to cook; one after "?" is only waited for.
template <class Dish>
using Cookbook = std::vector<std::pair<Dish, std::vector<std::string>>>;

// A cookbook is played through in a single level: `Follow` taps the stations of a recipe, `Serve`
// orders the dish and sends it off, and `FollowOrders` notes what the customers really got.
// `ServeAll` compares those notes with the enum of dishes at the end, so a dish that was made but
// never paid for is found as well.
class Dishes : public KitchenTest, public ::testing::WithParamInterface<KitchenRecord> {
public:
    // For the cookbooks.
    using KitchenTest::kQuiet;
    using KitchenTest::Level;
    using KitchenTest::Open;
    using KitchenTest::Wait;

    /// `unmade` are the dishes that cannot be made; without them, all but one are expected.
    template <class Dish>
    void ServeAll(const Cookbook<Dish>& cookbook, const std::vector<Dish>& unmade = {}) {
        // The recipes share one kitchen and run in the order listed. What one leaves behind is
        // there for the next, and some recipes below count on it.
        for (const auto& [dish, steps] : cookbook) {
            SCOPED_TRACE(EnumName(dish));
            for (const std::string& step : steps) Follow(step);
            Serve(dish);
        }
        // What the level served, to whichever customer it went: a customer who comes by himself may take a dish.
        const std::set<int> made(served.begin(), served.end());
        // Here the number alone is compared: a book with nine different dishes fits an enum of ten
        // values. Repeated dishes fold together in the set.
        if (unmade.empty()) {
            EXPECT_EQ(made.size(), EnumValues<Dish>().size() - 1) << "all but the dish that nobody orders";
        } else {
            // With exceptions named, the dishes are compared one by one, so a listed dish that
            // turns up after all fails too.
            std::set<int> makeable;
            for (const Dish dish : EnumValues<Dish>()) {
                if (std::ranges::count(unmade, dish) == 0) makeable.insert(static_cast<int>(dish));
            }
            EXPECT_EQ(made, makeable) << "all but the dishes that cannot be made";
        }
        // Orders are counted here, not dishes: an order of two dishes adds two to `served` and one
        // to `fulfilled`.
        EXPECT_EQ(Served(), fulfilled) << "the level counts each order that it fulfilled";
    }

private:
    // `*Meat` waits until the meat is cooked and then taps it, `?Coffee` waits until the coffee
    // can be tapped and leaves it alone, and a plain name is tapped at once.
    void Follow(const std::string& step) {
        const bool cooks = step.starts_with('*');
        const bool waits = step.starts_with('?');
        // Cuts off the mark, if there is one, so that the rest is the name of the object in the
        // scene.
        const std::string name = step.substr(cooks || waits ? 1 : 0);
        if (waits) {
            Await([&] { return CanTap(name); });
            return;
        }
        // Without this wait the tap would come while the food is still raw.
        if (cooks) AwaitState(name, CookedState::cooked);
        Tap(name);
    }

    // Works for dishes that the recipe has just finished as well as for those that a machine makes
    // by itself, because it waits for the dish to appear wherever it is.
    template <class Dish>
    void Serve(Dish dish) {
        // Filled in by the lambda below. As a `Ref` it also tells later when the dish has been
        // destroyed.
        Ref<Deliverable> ready;
        Await([&] {
            for (Deliverable* item : FindAll<Deliverable>(nullptr)) {
                // The type must match exactly, so a dish with a topping too many or too few is not
                // taken for this one, and the wait goes on until it fails.
                if (item->itemType == static_cast<int>(dish)) ready = item;
            }
            return static_cast<bool>(ready);
        });
        // Ordered only now, so the customer does not spend patience on the cooking.
        Order(dish);
        // Has to come between the order and the tap: a customer who is not followed before being
        // served would be missing from the notes.
        FollowOrders();
        // Taken before the tap, so that a payment that comes quickly still counts as new.
        const size_t before = served.size();
        GetDriver().Tap(FindTapPoint(ready->GetObject()).value());
        // The tap must send the dish off at once. If no customer wanted it, it would stay where it
        // is.
        EXPECT_EQ(ready->cookedType, CookedState::delivering);
        // The dish is destroyed at the end of its flight, and the `Ref` then tests false.
        Await([&] { return !ready; });
        constexpr float kPaySeconds = 3;
        // The order is fulfilled a little after the dish lands. A timeout is not reported here;
        // the dish is then missing from the comparison in `ServeAll`.
        GetDriver().WaitUntil([&] { return served.size() > before; }, kPaySeconds);
    }

    /// Notes the dishes of each waiting customer's order once the level has fulfilled it.
    void FollowOrders() {
        // Runs before each delivery and passes over the customers it already knows. Subscribing
        // twice would count an order double.
        for (Waiter* waiter : Level().WaitingCustomers()) {
            WaiterModel& visit = waiter->Model();
            // A dead customer's Ref tests false, so a new one in the same memory is followed too.
            if (std::ranges::any_of(followed,
                                    [&](const Ref<WaiterModel>& known) { return known && &*known == &visit; }))
                continue;
            followed.emplace_back(visit);
            // The reference to the visit stays valid in the callback, since the visit itself
            // raises the event.
            visit.OnStateChanged.Subscribe(this, [this, &visit](WaiterState state) {
                // Other changes of state are ignored, so a customer who leaves unserved adds
                // nothing.
                if (state != WaiterState::OrderFulfilled) return;
                ++fulfilled;
                // Notes the whole order, including dishes that this test did not ask for.
                for (const BaseOrderDetails& dish : visit.Orders()) served.push_back(dish.ItemType);
            });
        }
    }

    // Visits already subscribed to; the entries of customers who have left stay here and test
    // false.
    std::vector<Ref<WaiterModel>> followed;
    // Dish types in the order they were fulfilled, repeats included. Its length is also how
    // `Serve` notices that an order was paid.
    std::vector<int> served;
    int fulfilled = 0;
};

/// Each kitchen's, in a level that has all its dishes.
const std::map<std::string_view, std::function<void(Dishes&)>> kCookbooks{
    {"BurgerResturant",
     [](Dishes& test) {
         using enum Items::BurgerItem;
         // Some recipes carry a tap that must do nothing. Onion on a bun without meat is refused,
         // so the burger still ends with lettuce alone, and onion after pickle changes nothing.
         // Juice and muffin have no steps because they appear without a tap.
         test.Open(kBurgers);
         test.ServeAll<Items::BurgerItem>({{simpleBurger, {"Bread", "RawMeat", "*Meat"}},
                                           {BurgerWithOnion, {"Bread", "RawMeat", "*Meat", "Onion"}},
                                           {BurgerWithTamato, {"Bread", "RawMeat", "*Meat", "Tamato"}},
                                           {BurgerWithPickle, {"Bread", "RawMeat", "*Meat", "Pickle", "Onion"}},
                                           {BurgerWithLettuce, {"RawMeat", "Bread", "Onion", "*Meat", "Lettuce"}},
                                           {BurgerWithKetchup, {"Bread", "RawMeat", "*Meat", "TamatoSauce"}},
                                           {FrenchFry, {"RawFries", "*Fries"}},
                                           {Juice, {}},
                                           {Muffin, {}}});
     }},
    {"DonutResturant",
     [](Dishes& test) {
         using enum Items::DonutItem;
         // Opened first, as the pauses below are set on the level that is running.
         test.Open(kDonuts);
         // The ice-cream sets start only while customers may come.
         test.Level().SetPauseState(Without(Dishes::kQuiet, RestaurantPausable::CharacterCreation));
         // A short window is enough for the sets to start; a longer one would let more customers
         // in.
         test.Wait(0.3f);
         // Quiet again before the first recipe, so that the orders come from the test.
         test.Level().SetPauseState(Dishes::kQuiet);
         // Coconut on a bare donut does nothing, and so do candies on chocolate, which is why the
         // first recipe still gives plain chocolate. A second glaze does not replace the first.
         test.ServeAll<Items::DonutItem>(
             {{DonutWithChocolate, {"RawDonut", "*DonutFrying", "Coconut", "Chocolate", "Candies"}},
              {DonutWithRaspberry, {"RawDonut", "*DonutFrying", "Raspberry", "Vanilla"}},
              {DonutWithVanilla, {"RawDonut", "*DonutFrying", "Vanilla", "Coconut"}},
              {DonutWithChocolateWithCoconut, {"RawDonut", "*DonutFrying", "Chocolate", "Coconut"}},
              {DonutWithRaspberryWithCandies, {"RawDonut", "*DonutFrying", "Raspberry", "Candies"}},
              {DonutWithVanillaWithBiscuits, {"RawDonut", "*DonutFrying", "Vanilla", "Biscuits"}},
              {PinkIcecream, {}},
              {BlackIcecream, {}},
              {BlueIcecream, {}},
              {OrangeJuice, {}}});
     }},
    {"FishRestaurant",
     [](Dishes& test) {
         using enum Items::ItemForFishRestaurant;
         // The order of the recipes matters here. Salad does not go with the dorada, so it starts
         // a plate of its own, and `ONLY_SALAD` then serves that plate with no taps. The egg
         // tapped before the salmon is left over for `ONLY_EGG` in the same way.
         test.Open(kFish);
         // Two dishes are listed twice to show that fish and side may come in either order. The
         // set of dishes made counts them once.
         test.ServeAll<Items::ItemForFishRestaurant>({{DORADA_FISH_ONLY, {"RawDorado", "*CookedFish", "Salad"}},
                                                      {ONLY_SALAD, {}},
                                                      {SALMON_FISH_ONLY, {"Egg", "RawSalmon", "*CookedFish"}},
                                                      {ONLY_EGG, {}},
                                                      {DORADA_FISH_WITH_EGG, {"RawDorado", "*CookedFish", "Egg"}},
                                                      {DORADA_FISH_WITH_EGG, {"Egg", "RawDorado", "*CookedFish"}},
                                                      {SALMON_FISH_WITH_SALAD, {"RawSalmon", "*CookedFish", "Salad"}},
                                                      {SALMON_FISH_WITH_SALAD, {"Salad", "RawSalmon", "*CookedFish"}},
                                                      {SOUP, {"SoupPot"}},
                                                      {JUICE, {"Juicer"}}});
     }},
    {"HotDog",
     [](Dishes& test) {
         using enum Items::HotDogItem;
         // The sausage may go on the fire before or after the bread is laid out, as long as there
         // is bread when the cooked sausage is tapped. The juice needs a tap on its machine in
         // this kitchen.
         test.Open(kHotDog);
         test.ServeAll<Items::HotDogItem>(
             {{SimpleHotDog, {"Bread", "RawSausage", "*Sausage"}},
              {HotDogWithOnion, {"RawSausage", "Bread", "*Sausage", "Onion"}},
              {HotDogWithCucumbers, {"Bread", "RawSausage", "*Sausage", "Cucumbers"}},
              {HotDogWithCheese, {"Bread", "RawSausage", "*Sausage", "Cheese"}},
              {SimpleDonut, {"RawDonut", "*DonutFrying"}},
              {DonutWithChocolate, {"RawDonut", "*DonutFrying", "Chocolate"}},
              {DonutWithVanilla, {"RawDonut", "*DonutFrying", "Vanilla"}},
              {DonutWithChocolateWithCoconut, {"RawDonut", "*DonutFrying", "Chocolate", "Coconut"}},
              {DonutWithVanillaWithBiscuits, {"RawDonut", "*DonutFrying", "Vanilla", "Biscuits"}},
              {OrangeJuice, {"Juicer"}}});
     }},
    {"BreakFast",
     [](Dishes& test) {
         using enum Items::BreakfastItem;
         // The long recipes try the wrong sauces as well. Cheese passes over the white sauce and
         // the mustard and takes soy, lettuce takes white after refusing soy, and salami takes
         // mustard and then ignores white.
         test.Open(kBreakfast);
         // Lettuce and salami of the other line, and a sauce for another filling, leave a dish as it is.
         test.ServeAll<Items::BreakfastItem>(
             {{BREAKFAST_ONLY_EGG, {"RawEgg", "*FriedEgg"}},
              {BREAKFAST_EGG_WITH_BREAD, {"RawEgg", "*FriedEgg", "CroissantLettuce", "Bread", "EggSalami"}},
              {BREAKFAST_EGG_WITH_LETTUCE, {"RawEgg", "*FriedEgg", "EggLettuce"}},
              {BREAKFAST_EGG_WITH_SALAMI, {"RawEgg", "*FriedEgg", "CroissantSalami", "EggSalami"}},
              {BREAKFAST_SIMPLE_CROISSANT, {"RawCroissant", "*BakingCroissant", "SoySauce"}},
              {BREAKFAST_CROISSANT_WITH_CHEESE, {"RawCroissant", "*BakingCroissant", "EggLettuce", "Cheese"}},
              {BREAKFAST_CROISSANT_WITH_LETTUCE, {"RawCroissant", "*BakingCroissant", "CroissantLettuce", "Cheese"}},
              {BREAKFAST_CROISSANT_WITH_SALAMI, {"RawCroissant", "*BakingCroissant", "EggSalami", "CroissantSalami"}},
              {BREAKFAST_CROISSANT_WITH_CHEESE_AND_SOY_SAUCE,
               {"RawCroissant", "*BakingCroissant", "Cheese", "WhiteSauce", "MustardSauce", "SoySauce"}},
              {BREAKFAST_CROISSANT_WITH_LETTUCE_AND_WHITE_SAUCE,
               {"RawCroissant", "*BakingCroissant", "CroissantLettuce", "SoySauce", "WhiteSauce"}},
              {BREAKFAST_CROISSANT_WITH_SALAMI_AND_MUSTARD_SAUCE,
               {"RawCroissant", "*BakingCroissant", "CroissantSalami", "MustardSauce", "WhiteSauce"}},
              {BREAKFAST_FRAPPER, {"Juicer"}}});
     }},
    {"Lunch",
     [](Dishes& test) {
         using enum Items::LunchItem;
         // The second `SimplePenne` has no step that starts it. It serves the penne that the big
         // pot began in the recipe before, so the two must stay together and in this order.
         test.Open(kLunch);
         // An extra that comes second is ignored: bacon does not join the meatballs, nor red sauce
         // the bacon.
         test.ServeAll<Items::LunchItem>(
             {{SimplePenne, {"RawPenne", "*PenneCooking"}},
              {PenneWithMeatBall, {"RawPenne", "*PenneCooking", "MeatBall", "Bacon"}},
              {PenneWithBcon, {"RawPenne", "*PenneCooking", "Bacon", "RedSauceForPenne"}},
              {PenneWithRedsauce, {"RawPenne", "*PenneCooking", "RedSauceForPenne"}},
              {SimpleSpaghetti, {"RawSpaghetti", "*SpaghettiCooking"}},
              {SpaghettiWithTomatoes, {"RawSpaghetti", "*SpaghettiCooking", "Tomatoes", "WhiteSauce"}},
              {SpaghettiWithRedsauce, {"RawSpaghetti", "*SpaghettiCooking", "RedSauceForSpaghetti"}},
              // The big pot starts both pastas at once.
              {SpaghettiWithWhitesauce, {"PastaPot", "*SpaghettiCooking", "WhiteSauce"}},
              {SimplePenne, {"*PenneCooking"}},
              {OrangeJuice, {"Juicer"}}});
     }},
    {"Dessert",
     [](Dishes& test) {
         using enum Items::DessertItem;
         // The candy recipes come in pairs. Two taps on pink sugar make two candies; the first
         // recipe serves one plain, and the next puts its cream on the one that is left. Swapping
         // the two would leave the second without a candy.
         test.Open(kDessert);
         // A topping that does not go with a dish leaves it as it is. Both makers spin at once, so a candy of each
         // colour is left on its holder for the topping.
         test.ServeAll<Items::DessertItem>(
             {{SimplePancakes, {"RawPancake", "*PancakeFrying"}},
              {SimplePancakesWithPinkSauce,
               {"RawPancake", "*PancakeFrying", "Strawberries", "PinkSauce", "Kiwi", "BlackSauce"}},
              {SimplePancakesWithPinkSauceWithBananas, {"RawPancake", "*PancakeFrying", "PinkSauce", "Bananas"}},
              {SimplePancakesWithBlackSauce, {"RawPancake", "*PancakeFrying", "BlackSauce", "Bananas"}},
              {SimplePancakesWithBlackSauceWithStrawberries,
               {"RawPancake", "*PancakeFrying", "BlackSauce", "Strawberries"}},
              {SimplePancakesWithWhiteSauce, {"RawPancake", "*PancakeFrying", "WhiteSauce", "Strawberries"}},
              {SimplePancakesWithWhiteSauceWithKiwi, {"RawPancake", "*PancakeFrying", "WhiteSauce", "Kiwi"}},
              {PinkSugarCottonCandy, {"BlackCandies", "PinkSugar", "PinkSugar"}},
              {PinkSugarCottonCandyWithChocoletCream, {"PinkCandies", "BlackCandies", "ChocoletCream"}},
              {BlueSugarCottonCandy, {"BlueSugar", "BlueSugar"}},
              {BlueSugarCottonCandyWithPinkCandies, {"ChocoletCream", "BlackCandies", "PinkCandies"}},
              {BrownSugarCottonCandy, {"BrownSugar", "BrownSugar"}},
              {BrownSugarCottonCandyWithBlackCandies, {"ChocoletCream", "PinkCandies", "BlackCandies"}},
              {Tea, {"Teapot"}}});
     }},
    {"Sausages",
     [](Dishes& test) {
         using enum Items::SausagesItem;
         // A dish takes one side, so the potato after the rice is refused even though it belongs
         // to the right line. The juice has no steps because its machine runs by itself.
         test.Open(kSausages);
         // Each line's potato is a bowl of its own, and a side of one line does nothing to a dish of the other.
         test.ServeAll<Items::SausagesItem>(
             {{SimpleSausages, {"RawSausages", "*SausageCooking", "Onion", "PotatoForChicken"}},
              {SausagesWithRice, {"RawSausages", "*SausageCooking", "Rice", "PotatoForSausages"}},
              {SausagesWithMashedPotato, {"RawSausages", "*SausageCooking", "PotatoForSausages"}},
              {SausagesWithAsparagus, {"RawSausages", "*SausageCooking", "Asparagus"}},
              {SimpleChicken, {"RawChicken", "*ChickenCooking", "Rice", "PotatoForSausages"}},
              {ChickenWithOnion, {"RawChicken", "*ChickenCooking", "Onion", "Fries"}},
              {ChickenWithPotato, {"RawChicken", "*ChickenCooking", "PotatoForChicken"}},
              {ChickenWithFries, {"RawChicken", "*ChickenCooking", "Fries"}},
              {JuiceGlass, {}}});
     }},
    {"Duck&Donuts",
     [](Dishes& test) {
         using enum Items::DucksItem;
         // Orange before cheese and cheese before orange are both tried, which shows that the
         // first topping wins and not a favoured one.
         test.Open(kDuck);
         // A glaze leaves a duck as it is, a sauce a donut, and a dish takes one topping only.
         test.ServeAll<Items::DucksItem>(
             {{SimpleDuck, {"RawDuck", "*DuckCooking", "Chocolate"}},
              {DuckWithOrangeSauce, {"RawDuck", "*DuckCooking", "OrangeSauce", "CheeseSauce"}},
              {DuckWithBroccoliSauce, {"RawDuck", "*DuckCooking", "BroccoliSauce"}},
              {DuckWithCheeseSauce, {"RawDuck", "*DuckCooking", "CheeseSauce", "OrangeSauce"}},
              {SimpleDonut, {"RawDonut", "*DonutFrying", "OrangeSauce"}},
              {DonutWithChocSauce, {"RawDonut", "*DonutFrying", "Chocolate", "White"}},
              {DonutWithPinkSauce, {"RawDonut", "*DonutFrying", "Pink", "Chocolate"}},
              {DonutWithWhiteSauce, {"RawDonut", "*DonutFrying", "White"}},
              {Juice, {"Juicer"}}});
     }},
    {"Ribs",
     [](Dishes& test) {
         using enum Items::RibsItem;
         // Vanilla belongs to strawberries and chocolate to bananas. So `WaffleWithBanana` can be
         // tapped with vanilla and then with strawberry and stays as it was, while chocolate on
         // the banana makes the next dish. This kitchen has no drink in its book.
         test.Open(kRibs);
         // Ribs take one side only; a sauce goes only onto the fruit that it is made for, and never onto a bare waffle.
         test.ServeAll<Items::RibsItem>(
             {{SimpleRibs, {"RawRibs", "*RibsCooking"}},
              {RibsWithOnion, {"RawRibs", "*RibsCooking", "Onion", "Salad"}},
              {RibsWithSalad, {"RawRibs", "*RibsCooking", "Salad", "Potato"}},
              {RibsWithPotato, {"RawRibs", "*RibsCooking", "Potato", "Onion"}},
              {SimpleWaffle, {"RawWaffle", "*WaffleCooking", "Chocolate", "Vanila"}},
              {WaffleWithBanana, {"RawWaffle", "*WaffleCooking", "Banana", "Vanila", "Strawberry"}},
              {WaffleWithStrawberries, {"RawWaffle", "*WaffleCooking", "Strawberry", "Chocolate", "Banana"}},
              {WaffleWithBananaWithChocolate, {"RawWaffle", "*WaffleCooking", "Banana", "Chocolate", "Vanila"}},
              {WaffleWithStrawberriesWithVanila,
               {"RawWaffle", "*WaffleCooking", "Strawberry", "Vanila", "Chocolate"}}});
     }},
    {"Fish&Burger",
     [](Dishes& test) {
         using enum Items::FishBurgerItems;
         // In `SimpleBurger` the onions are tapped while the bun is still bare and are refused, so
         // the burger comes out plain. The patty may be put on before the bread, and the coffee
         // machine goes by the name `Juicer` in the scene.
         test.Open(kFishBurger);
         // A vegetable never goes onto a bare bun, and a patty only onto one.
         test.ServeAll<Items::FishBurgerItems>(
             {{SimpleFish, {"RawFish", "*FishCooking", "Tomatoes"}},
              {FishWithRice, {"RawFish", "*FishCooking", "Rice"}},
              {FishWithSalad, {"RawFish", "*FishCooking", "Salad", "GreenBeans"}},
              {FishWithGreenBeans, {"RawFish", "*FishCooking", "GreenBeans", "Rice"}},
              {SimpleBurger, {"Bread", "Onions", "RawPatty", "*PattyCooking", "Rice"}},
              {BurgerWithTomatoes, {"RawPatty", "Bread", "*PattyCooking", "Tomatoes", "Onions"}},
              {BurgerWithOnions, {"Bread", "RawPatty", "*PattyCooking", "Onions"}},
              {BurgerWithCucumber, {"Bread", "RawPatty", "*PattyCooking", "Cucumber", "Tomatoes"}},
              {Coffee, {"Juicer"}}});
     }},
    {"French",
     [](Dishes& test) {
         using enum Items::FrenchItems;
         // `Oven2` and `Oven3` stand in for `RawChicken` in two recipes: the tap fills that very
         // oven, and the chicken is then awaited and tapped as usual.
         test.Open(kFrench);
         // A chicken takes one side or sauce only; fish and eggs take none. An oven tapped by itself roasts too.
         test.ServeAll<Items::FrenchItems>(
             {{SimpleChicken, {"RawChicken", "*ChickenCooking"}},
              {ChickenWithPotatoes, {"RawChicken", "*ChickenCooking", "Potatoes", "Salad"}},
              {ChickenWithSalad, {"Oven2", "*ChickenCooking", "Salad"}},
              {ChickenWithFocaccia, {"RawChicken", "*ChickenCooking", "Focaccia", "Oil"}},
              {ChickenWithWhiteSauce, {"Oven3", "*ChickenCooking", "WhiteSauce", "TomatoSauce"}},
              {ChickenWithOil, {"RawChicken", "*ChickenCooking", "Oil"}},
              {ChickenWithTomatoSauce, {"RawChicken", "*ChickenCooking", "TomatoSauce", "WhiteSauce"}},
              {SimpleFish, {"RawFish", "*FishCooking", "Potatoes"}},
              {SimpleEgg, {"RawEgg", "*EggCooking", "Oil"}},
              {Juice, {"Juicer"}}});
     }},
    {"Lobster",
     [](Dishes& test) {
         using enum Items::LobsterItems;
         // The last shrimp recipe taps cucumber twice. The first tap comes before the lemon and
         // does nothing, the second one counts. A second lemon changes nothing either.
         test.Open(kLobster);
         // A lobster takes one vegetable and no second; cucumber goes only onto shrimps that have their lemon.
         test.ServeAll<Items::LobsterItems>(
             {{SimpleLobster, {"RawLobster", "*LobsterCooking", "Lemon"}},
              {LobsterWithTomatoes, {"RawLobster", "*LobsterCooking", "Tomatoes", "Mushroom"}},
              {LobsterWithMushrooms, {"RawLobster", "*LobsterCooking", "Mushroom", "Broccoli"}},
              {LobsterWithBroccoli, {"RawLobster", "*LobsterCooking", "Broccoli", "Tomatoes"}},
              {SimpleShrimp, {"RawShrimp", "*ShrimpCooking", "Cucumber", "Tomatoes"}},
              {ShrimpWithLemon, {"RawShrimp", "*ShrimpCooking", "Lemon", "Lemon"}},
              {ShrimpWithLemonAndCucumber, {"RawShrimp", "*ShrimpCooking", "Cucumber", "Lemon", "Cucumber"}},
              {Juice, {"Juicer"}}});
     }},
    {"Baklava",
     [](Dishes& test) {
         using enum Items::BaklavaItems;
         // Supplies are shared between recipes. One run of the coffee machine gives three cups and
         // one batch three baklavas, which the first recipes use up, so the yellow roll's recipe
         // starts both again. Three ice cups likewise last for three recipes, and the fourth runs
         // the maker anew. The ice cream goes onto a crème brûlée left by the recipe before it.
         test.Open(kBaklava);
         // Coffee and baklava go on in either order, and a roll only onto both; a fruit goes only onto its sauce.
         test.ServeAll<Items::BaklavaItems>(
             {{OnlyCoffee, {"CoffeeMachine", "?Coffee", "Coffee"}},
              {OnlyBaklava, {"BaklavaOven", "*BaklavaOven", "Baklava"}},
              {CoffeeAndBaklava, {"Baklava", "Coffee"}},
              {CoffeeAndBaklavaAndBlackSweetRoll,
               {"SweetRollOven", "*SweetRollOven", "BlackSweetRoll", "Coffee", "Baklava", "BlackSweetRoll"}},
              {CoffeeAndBaklavaAndYellowSweetRoll,
               {"CoffeeMachine", "BaklavaOven", "?Coffee", "*BaklavaOven", "Coffee", "Baklava", "YellowSweetRoll"}},
              {CoffeeAndBaklavaAndPinkSweetRoll, {"Coffee", "Baklava", "PinkSweetRoll"}},
              {CremeBrulee, {"RawCreme", "*CremeBruleePan"}},
              {CremeBruleeWithChocolateIceCream, {"IceCream"}},
              {IceFlakesWithGreenSauce, {"IceMaker", "?IceCup", "Banana", "GreenColor"}},
              {IceFlakesWithPurpleSauce, {"PurpleColor", "Stawberry"}},
              {IceFlakesWithPurpleSauceAndBananas, {"PurpleColor", "Banana"}},
              {IceFlakesWithPurpleSauceAndGrapes, {"IceMaker", "?IceCup", "PurpleColor", "Grapes"}},
              {IceFlakesWithGreenSauceAndStrawberrys, {"GreenColor", "Stawberry"}}},
             {OnlyBlackSweetRoll, OnlyPinkSweetRoll, OnlyYellowSweetRoll, UnwantedOrder});
     }},
    {"Pie&Steak",
     [](Dishes& test) {
         using enum Items::PieSteakItems;
         // Asparagus is tapped once on a bare polenta, where it is refused, and once after the red
         // pepper, where it completes the dish. The cake has no object of its own to wait for: its
         // oven is watched and tapped.
         test.Open(kPieSteak);
         // A steak takes one topping; bread goes only onto a pie, red pepper only onto a polenta, and asparagus only
         // after it.
         test.ServeAll<Items::PieSteakItems>(
             {{SimpleSteak, {"RawSteak", "*SteakCooking", "Bread"}},
              {SteakWithGreenPeas, {"RawSteak", "*SteakCooking", "Peas", "Cheese"}},
              {SteakWithCheese, {"RawSteak", "*SteakCooking", "Cheese"}},
              {SteakWithTomatoes, {"RawSteak", "*SteakCooking", "Tomato", "Peas"}},
              {SimplePie, {"RawPie", "*PieBaking", "RedPepper", "Asparagus"}},
              {PieWithBread, {"RawPie", "*PieBaking", "Bread"}},
              {SimplePolenta, {"RawPolenta", "*PolentaBaking", "Bread", "Asparagus"}},
              {PolentaWithRedPepper, {"RawPolenta", "*PolentaBaking", "RedPepper"}},
              {PolentaWithRedPepperAndAsparagus, {"RawPolenta", "*PolentaBaking", "RedPepper", "Asparagus"}},
              {Cake, {"CakeBatter", "*CakeOven"}},
              {Juice, {"Juicer"}}});
     }},
};

// Finds the book by the scene name, which therefore has to be spelt as in the restaurants table,
// odd spellings included.
TEST_P(Dishes, CanAllBeMadeByTaps) {
    const auto cookbook = kCookbooks.find(GetParam().sceneName);
    // A fatal check, since the next line follows the iterator. A kitchen that is added to the
    // table fails here until it gets its recipes.
    ASSERT_NE(cookbook, kCookbooks.end()) << "the kitchen needs a cookbook";
    cookbook->second(*this);
}

// Makes one test for each kitchen in the table, named after it, so a failure tells which kitchen
// is at fault.
INSTANTIATE_TEST_SUITE_P(EveryKitchen, Dishes, ::testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

/// Levels that run against the clock, which the test stops.
const std::map<std::string_view, int> kClockedLevels{
    {"BurgerResturant", 17}, {"DonutResturant", 24}, {"FishRestaurant", 16}, {"HotDog", 26},      {"BreakFast", 21},
    {"Lunch", 21},           {"Dessert", 24},        {"Sausages", 21},       {"Duck&Donuts", 26}, {"Ribs", 24},
    {"Fish&Burger", 21},     {"French", 21},         {"Lobster", 21},        {"Pie&Steak", 21},   {"Baklava", 21}};

// A suite of its own, so that the slow runs carry the prefix `Long` and can be chosen or left out
// by a filter.
class LongMonkey : public KitchenTest, public ::testing::WithParamInterface<KitchenRecord> {};

// Looks for spots that stay taken by something the player cannot reach any more. Such a spot is
// lost for the rest of the level, and random taps find the odd orders of events that lead to it.
TEST_P(LongMonkey, LosesNoSpotInTenMinutes) {
    const auto level = kClockedLevels.find(GetParam().sceneName);
    ASSERT_NE(level, kClockedLevels.end()) << "name a level of the kitchen that runs against the clock";
    // `data()` may be used as a C string because the keys of the map are made from literals, which
    // end in a null.
    Open({level->first.data(), level->second});
    // Customers keep coming, and the monkey cannot reach the buttons that would end the level.
    Level().SetPauseState(RestaurantPausable::GoalTimer);
    FindInScenes<RestaurantStage>()->canvas->Add<InputGroup>().blocksPointer = false;

    for (int minute = 0; minute < 10; ++minute) {
        // The two seconds after each minute of taps let things in flight arrive before the spots
        // are looked at.
        Play("monkey 60; wait 2");
        // If the level has ended, the checks that follow would say nothing about the kitchen, so
        // the test stops here.
        ASSERT_EQ(Level().State(), GameplayState::BaseGameplay);
        for (const SpotList* spots : FindAll<SpotList>(nullptr)) {
            for (int index = 0; index < spots->Count(); ++index) {
                const Ref<InputDetection>& item = spots->At(index).item;
                // An empty spot is fine. A taken one must hold an item that a tap can still hit,
                // and the path in the message tells which one does not.
                EXPECT_TRUE(!item || FindTapPoint(item->GetObject())) << item->GetObject().Path();
            }
        }
    }
    // Proves that the monkey really did something: with taps that hit nothing, the checks above
    // would all pass.
    EXPECT_GT(throws, 0);

    // The customers' timers are held too, so nobody leaves while the queue fills up.
    Level().SetPauseState(RestaurantPausable::GoalTimer | RestaurantPausable::CharacterTimers);
    Wait(60);
    // Every place for an order must be filled after a minute. One that stays empty was lost with a
    // customer who never cleared it.
    EXPECT_EQ(Level().WaitingCustomers().size(), FindInScenes<RestaurantStage>()->orderSpots.size());
    // The customers' timers run again, for the last part is played as a normal level.
    Level().SetPauseState(RestaurantPausable::GoalTimer);
    // Read after the monkey, whose own lucky servings must not count.
    const int served = Served();
    Play("cook 30");
    // The kitchen has to be of use after all this: half a minute of proper cooking must serve at
    // least one more order.
    EXPECT_GT(Served(), served);
}

// Takes the same list of kitchens as the dishes, so a new kitchen also needs an entry in
// `kClockedLevels`.
INSTANTIATE_TEST_SUITE_P(Long, LongMonkey, ::testing::ValuesIn(BuiltKitchens()),
                         [](const auto& test) { return TestNameOf(test.param); });

}  // namespace
}  // namespace vantorel
