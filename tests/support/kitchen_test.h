#pragma once

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "driver/bot/bot.h"
#include "engine/input/hit_test.h"
#include "engine/runtime/global.h"
#include "engine/scene/search.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/rules/level_rules.h"
#include "stations/common/deliverable.h"
#include "stations/kitchens.h"
#include "support/journey.h"

namespace vantorel {

/// A level that has all its kitchen's dishes and no secondary goal.
struct KitchenLevel {
    const char* scene;
    int number;
};

/// The kitchens of the restaurants table's rows that have one, in play order.
inline std::vector<KitchenRecord> BuiltKitchens() {
    std::vector<KitchenRecord> kitchens;
    for (const RestaurantsConfig::Entry& entry : RestaurantsConfig::Restaurants()) {
        if (entry.hasKitchen) kitchens.push_back(FindKitchen(entry.sceneName).value());
    }
    return kitchens;
}

/// The dish that nobody orders, and in the baklava café the three rolls that never begin a plate.
inline size_t UnorderedDishes(const KitchenRecord& kitchen) {
    return kitchen.sceneName == "Baklava" ? 4 : 1;
}

inline void PrintTo(const KitchenRecord& kitchen, std::ostream* out) {
    *out << kitchen.sceneName;
}

/// For a test's name, which takes letters and digits only.
inline std::string TestNameOf(const KitchenRecord& kitchen) {
    std::string name = kitchen.sceneName;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
}

inline constexpr KitchenLevel kBurgers{"BurgerResturant", 19};
inline constexpr KitchenLevel kDonuts{"DonutResturant", 24};
inline constexpr KitchenLevel kFish{"FishRestaurant", 22};
inline constexpr KitchenLevel kHotDog{"HotDog", 25};
inline constexpr KitchenLevel kBreakfast{"BreakFast", 27};
inline constexpr KitchenLevel kLunch{"Lunch", 21};
inline constexpr KitchenLevel kDessert{"Dessert", 26};
inline constexpr KitchenLevel kSausages{"Sausages", 21};
inline constexpr KitchenLevel kDuck{"Duck&Donuts", 25};
inline constexpr KitchenLevel kRibs{"Ribs", 26};
inline constexpr KitchenLevel kFishBurger{"Fish&Burger", 25};
inline constexpr KitchenLevel kFrench{"French", 25};
inline constexpr KitchenLevel kLobster{"Lobster", 25};
inline constexpr KitchenLevel kPieSteak{"Pie&Steak", 25};
inline constexpr KitchenLevel kBaklava{"Baklava", 30};

/// A kitchen played by taps, in a level that never ends and to which only the test's own customers come.
class KitchenTest : public Journey, public Owner {
protected:
    static constexpr RestaurantPausable kQuiet =
        RestaurantPausable::CharacterCreation | RestaurantPausable::CharacterTimers | RestaurantPausable::GoalTimer;

    /// For a test that opens its levels by itself.
    void KeepLevelsQuiet() {
        GetDriver();
        GetEvent<RestaurantStartPreparationEvent>().Subscribe(this, &KitchenTest::OnLevelSetUp);
    }

    void Open(KitchenLevel level) {
        KeepLevelsQuiet();
        driver::OpenLevel(GetDriver(), level.scene, level.number);
        Play("gone LoadingScreen");
    }

    static IMainRestaurant& Level() { return *IMainRestaurant::instance(); }
    static int Served() { return RulesOf(Level()).Progress().WaitersServed; }
    /// The active objects of that name.
    static int CountOf(std::string_view name) {
        return std::ranges::count_if(FindAll<Component>(nullptr), [&](const Component* component) {
            const Object& object = component->GetObject();
            return object.Name() == name && object.Components().front().get() == component;
        });
    }
    /// Throws when there is no such object.
    template <class T>
    static T& The(std::string_view name) {
        return Ref<Object>(FindByName(name))->Require<T>();
    }

    void Wait(float seconds) { GetDriver().Wait(seconds); }
    void AwaitState(std::string_view name, CookedState state) {
        Await([&] { return FindByName(name) && The<InputDetection>(name).cookedType == state; });
    }
    /// Taps, and waits until it can no longer become a double tap.
    void Tap(const std::string& name) { Play("tap " + name + "; wait 0.25"); }
    void DoubleTap(const std::string& name) { Play("tap " + name + "; tap " + name); }

    template <class Dish>
    void Order(Dish dish) {
        const int item = static_cast<int>(dish);
        // A call comes to nothing while the whole cast is still walking out.
        const int before = visits;
        Await([&] {
            if (visits == before) Level().CallCustomWaiter({.spawnsOnSpot = true, .customOrder = {item}});
            return visits > before;
        });
        Await([&] { return Level().HasWaitersWaitingFor(item); });
    }

    int throws = 0;
    int burns = 0;

private:
    void OnLevelSetUp() {
        Level().SetPauseState(kQuiet);
        Level().OnItemThrownToTrash.Subscribe(this, [this] { ++throws; });
        Level().OnItemBurnt.Subscribe(this, [this] { ++burns; });
        Level().OnWaiterAdded.Subscribe(this, [this] { ++visits; });
    }

    int visits = 0;
};

}  // namespace vantorel
