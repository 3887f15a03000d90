// Every dish of every kitchen, made by taps; and what random taps leave of a kitchen.

#include <set>

#include "core/model/items.h"
#include "engine/input/collider.h"
#include "level/customers/waiter.h"
#include "level/customers/waiter_model.h"
#include "level/engine/restaurant_stage.h"
#include "support/kitchen_test.h"

namespace vantorel {
namespace {

/// The stations to tap, in order. A name after "*" is first left to cook.
template <class Dish>
using Cookbook = std::vector<std::pair<Dish, std::vector<std::string>>>;

class Dishes : public KitchenTest {
protected:
    template <class Dish>
    void ServeAll(const Cookbook<Dish>& cookbook) {
        for (const auto& [dish, steps] : cookbook) {
            SCOPED_TRACE(EnumName(dish));
            for (const std::string& step : steps) Follow(step);
            Serve(dish);
        }
        // What the level served, to whichever customer it went: a customer who comes by himself may take a dish.
        EXPECT_EQ(std::set(served.begin(), served.end()).size(), EnumValues<Dish>().size() - 1)
            << "all but the dish that nobody orders";
        EXPECT_EQ(Served(), fulfilled) << "the level counts each order that it fulfilled";
    }

private:
    void Follow(const std::string& step) {
        const bool cooks = step.starts_with('*');
        const std::string name = step.substr(cooks ? 1 : 0);
        if (cooks) AwaitState(name, CookedState::cooked);
        Tap(name);
    }

    template <class Dish>
    void Serve(Dish dish) {
        Ref<Deliverable> ready;
        Await([&] {
            for (Deliverable* item : FindAll<Deliverable>(nullptr)) {
                if (item->itemType == static_cast<int>(dish)) ready = item;
            }
            return static_cast<bool>(ready);
        });
        Order(dish);
        FollowOrders();
        const size_t before = served.size();
        GetDriver().Tap(FindTapPoint(ready->GetObject()).value());
        EXPECT_EQ(ready->cookedType, CookedState::delivering);
        Await([&] { return !ready; });
        constexpr float kPaySeconds = 3;
        GetDriver().WaitUntil([&] { return served.size() > before; }, kPaySeconds);
    }

    /// Notes the dishes of each waiting customer's order once the level has fulfilled it.
    void FollowOrders() {
        for (Waiter* waiter : Level().WaitingCustomers()) {
            WaiterModel& visit = waiter->Model();
            // A dead customer's Ref tests false, so a new one in the same memory is followed too.
            if (std::ranges::any_of(followed,
                                    [&](const Ref<WaiterModel>& known) { return known && &*known == &visit; }))
                continue;
            followed.emplace_back(visit);
            visit.OnStateChanged.Subscribe(this, [this, &visit](WaiterState state) {
                if (state != WaiterState::OrderFulfilled) return;
                ++fulfilled;
                for (const BaseOrderDetails& dish : visit.Orders()) served.push_back(dish.ItemType);
            });
        }
    }

    std::vector<Ref<WaiterModel>> followed;
    std::vector<int> served;
    int fulfilled = 0;
};

TEST_F(Dishes, OfTheBurgerRestaurantCanAllBeMadeByTaps) {
    using enum Items::BurgerItem;
    Open(kBurgers);
    ServeAll<Items::BurgerItem>({{simpleBurger, {"Bread", "RawMeat", "*Meat"}},
                                 {BurgerWithOnion, {"Bread", "RawMeat", "*Meat", "Onion"}},
                                 {BurgerWithTamato, {"Bread", "RawMeat", "*Meat", "Tamato"}},
                                 {BurgerWithPickle, {"Bread", "RawMeat", "*Meat", "Pickle", "Onion"}},
                                 {BurgerWithLettuce, {"RawMeat", "Bread", "Onion", "*Meat", "Lettuce"}},
                                 {BurgerWithKetchup, {"Bread", "RawMeat", "*Meat", "TamatoSauce"}},
                                 {FrenchFry, {"RawFries", "*Fries"}},
                                 {Juice, {}},
                                 {Muffin, {}}});
}

TEST_F(Dishes, OfTheDonutRestaurantCanAllBeMadeByTaps) {
    using enum Items::DonutItem;
    Open(kDonuts);
    // The ice-cream sets start only while customers may come.
    Level().SetPauseState(Without(kQuiet, RestaurantPausable::CharacterCreation));
    Wait(0.3f);
    Level().SetPauseState(kQuiet);
    ServeAll<Items::DonutItem>({{DonutWithChocolate, {"RawDonut", "*DonutFrying", "Coconut", "Chocolate", "Candies"}},
                                {DonutWithRaspberry, {"RawDonut", "*DonutFrying", "Raspberry", "Vanilla"}},
                                {DonutWithVanilla, {"RawDonut", "*DonutFrying", "Vanilla", "Coconut"}},
                                {DonutWithChocolateWithCoconut, {"RawDonut", "*DonutFrying", "Chocolate", "Coconut"}},
                                {DonutWithRaspberryWithCandies, {"RawDonut", "*DonutFrying", "Raspberry", "Candies"}},
                                {DonutWithVanillaWithBiscuits, {"RawDonut", "*DonutFrying", "Vanilla", "Biscuits"}},
                                {PinkIcecream, {}},
                                {BlackIcecream, {}},
                                {BlueIcecream, {}},
                                {OrangeJuice, {}}});
}

TEST_F(Dishes, OfTheFishRestaurantCanAllBeMadeByTaps) {
    using enum Items::ItemForFishRestaurant;
    Open(kFish);
    ServeAll<Items::ItemForFishRestaurant>({{DORADA_FISH_ONLY, {"RawDorado", "*CookedFish", "Salad"}},
                                            {ONLY_SALAD, {}},
                                            {SALMON_FISH_ONLY, {"Egg", "RawSalmon", "*CookedFish"}},
                                            {ONLY_EGG, {}},
                                            {DORADA_FISH_WITH_EGG, {"RawDorado", "*CookedFish", "Egg"}},
                                            {DORADA_FISH_WITH_EGG, {"Egg", "RawDorado", "*CookedFish"}},
                                            {SALMON_FISH_WITH_SALAD, {"RawSalmon", "*CookedFish", "Salad"}},
                                            {SALMON_FISH_WITH_SALAD, {"Salad", "RawSalmon", "*CookedFish"}},
                                            {SOUP, {"SoupPot"}},
                                            {JUICE, {"Juicer"}}});
}

class LongMonkey : public KitchenTest, public ::testing::WithParamInterface<KitchenLevel> {};

TEST_P(LongMonkey, LosesNoSpotInTenMinutes) {
    Open(GetParam());
    // Customers keep coming, and the monkey cannot reach the buttons that would end the level.
    Level().SetPauseState(RestaurantPausable::GoalTimer);
    FindInScenes<RestaurantStage>()->canvas->Add<InputGroup>().blocksPointer = false;

    for (int minute = 0; minute < 10; ++minute) {
        Play("monkey 60; wait 2");
        ASSERT_EQ(Level().State(), GameplayState::BaseGameplay);
        for (const SpotList* spots : FindAll<SpotList>(nullptr)) {
            for (int index = 0; index < spots->Count(); ++index) {
                const Ref<InputDetection>& item = spots->At(index).item;
                EXPECT_TRUE(!item || FindTapPoint(item->GetObject())) << item->GetObject().Path();
            }
        }
    }
    EXPECT_GT(throws, 0);

    Level().SetPauseState(RestaurantPausable::GoalTimer | RestaurantPausable::CharacterTimers);
    Wait(60);
    EXPECT_EQ(Level().WaitingCustomers().size(), FindInScenes<RestaurantStage>()->orderSpots.size());
    Level().SetPauseState(RestaurantPausable::GoalTimer);
    const int served = Served();
    Play("cook 30");
    EXPECT_GT(Served(), served);
}

// Levels that run against the clock, which the test stops.
INSTANTIATE_TEST_SUITE_P(Long, LongMonkey,
                         ::testing::Values(KitchenLevel{"BurgerResturant", 17}, KitchenLevel{"DonutResturant", 24},
                                           KitchenLevel{"FishRestaurant", 16}),
                         [](const auto& test) { return std::string(test.param.scene); });

}  // namespace
}  // namespace vantorel
