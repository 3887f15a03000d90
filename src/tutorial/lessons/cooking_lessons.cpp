// The lessons in which the player cooks and serves in the burger kitchen.

#include "core/text/localization_consts.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/rules/level_rules.h"
#include "stations/burger/burger_item.h"
#include "stations/burger/restaurant_controller.h"
#include "stations/common/cup_machine.h"
#include "stations/common/plate_rack.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"
#include "tutorial/lessons/level_staging.h"

namespace vantorel::lessons {
namespace {

using namespace LocalizationConsts::Tutorial;
using enum TutorialScreenType;
using Dish = Items::BurgerItem;

/// Asks for a tap on something in the kitchen, and makes it, however the screen closes. A tap elsewhere skips the
/// lesson, at once when there is nothing to read.
TutorialScreen TapScreen(TutorialScreenType type, Anchor station, std::optional<Orientation> arrow,
                         std::string_view key = {}) {
    // The station is looked up again when the screen closes, so the click lands on what stands
    // there by then, not on what was there when the lesson was built. An object without
    // InputDetection gets no click.
    const auto tap = [station](CloseType) {
        if (auto* item = station().Get<InputDetection>()) item->SingleClick();
    };
    // An empty key changes two things: the wait before a skip drops to 0, and no speech is set.
    // FirstLevelCookedMeat is such a screen, while FirstLevelBread has both the text and the
    // default wait.
    TutorialScreen screen{.type = type,
                          .activeAreas = {{station, arrow}},
                          .noSkipTimer = key.empty() ? 0 : kDefaultNoSkipTimer,
                          .backgroundAlpha = kBackgroundAlphaInsideRestaurant,
                          .onClose = tap};
    if (!key.empty()) screen.tobrin = {kOverCustomers, key};
    return screen;
}

void CallCustomerFor(std::initializer_list<Dish> dishes) {
    // The customer appears at the spot itself, with no walk to wait for, and always at kLastSpot.
    CustomWaiter visit{.spawnsOnSpot = true, .manuallyChosenSpot = kLastSpot};
    for (const Dish dish : dishes) visit.customOrder.push_back(static_cast<int>(dish));
    Level().CallCustomWaiter(visit);
}

TutorialSequence FirstLevelLesson() {
    // Nothing is tapped here: the screen lasts as long as the meat needs. The time is a function,
    // so the pan's cooking time is read when the screen asks for it and not when the lesson is
    // built.
    const TutorialScreen cooking{.type = FirstLevelCookingMeat,
                                 .activeAreas = {{anchors::CookingMeat}},
                                 .timer = [] { return StationOf(BurgerItem::Pan_1).CookTime(); },
                                 .backgroundAlpha = kBackgroundAlphaInsideRestaurant};
    // The order of the screens is the order of the work, and each tap makes the next target.
    // Tapping the raw meat puts a piece on the pan for CookingMeat to find, and tapping the cooked
    // piece sends it to the bread on plate 0, where Burger(0) points. Tool timers are left out of
    // the pause, because with them stopped the meat would never be done.
    return {
        .screens = {TapScreen(FirstLevelBread, anchors::Bread, Orientation::Down, FirstLevelBreadKey),
                    TapScreen(FirstLevelMeat, anchors::RawMeat, Orientation::Down, FirstLevelMeatKey), cooking,
                    TapScreen(FirstLevelCookedMeat, anchors::CookingMeat, std::nullopt),
                    TapScreen(FirstLevelUnservedBurger, anchors::Burger(0), Orientation::Right, FirstLevelBurgerKey)},
        .initSequence = [] { CallCustomerFor({Dish::simpleBurger}); },
        .onStart = Pause(Without(RestaurantPausable::All, RestaurantPausable::ToolTimers)),
        .onClose = Resume};
}

/// A customer who wants three things, all of which are ready.
void StageCombo() {
    // Only the burger kitchen has these stations.
    const auto* kitchen = FindInScenes<RestaurantController>();
    // Leaves before anything is touched, so in another kitchen no customer is called and the combo
    // timer stays as it was.
    if (!kitchen) return;
    Level().SuppressRestaurantPreparation();
    CallCustomerFor({Dish::BurgerWithKetchup, Dish::Juice, Dish::simpleBurger});
    // The combo must not run out while the player reads and finds the next thing to tap.
    RulesOf(Level()).Combo().SetInfiniteComboTimer(true);
    // Makes the glass that the ComboJuice screen looks for; without it the anchor would throw.
    kitchen->juicer->CreateCups();
    // The plates are filled to match the order and the screens that follow: plate 0 gets bread and
    // meat, the simple burger, and plate 1 gets tomato sauce as well, the burger with ketchup.
    // Changing the numbers here means changing Burger(0) and Burger(1) in ComboLesson.
    kitchen->allBurger->StartDish(0, burger::kBread).AddItem(burger::kMeat);
    ReadyDish& withKetchup = kitchen->allBurger->StartDish(1, burger::kBread);
    withKetchup.AddItem(burger::kMeat);
    withKetchup.AddItem(burger::kTomatoSauce);
}

TutorialSequence ComboLesson() {
    const TutorialScreen bar{.type = ComboTimer,
                             .tobrin = TobrinData{kOverCustomers, ComboTimerKey},
                             .activeAreas = {{anchors::ComboBar, Orientation::Right}},
                             .clickOutsideClosesProperly = true,
                             .backgroundAlpha = kBackgroundAlphaInsideRestaurant};
    // The first screen only explains the bar; the other three each serve one ready thing, the
    // juice, then plate 0, then plate 1, which completes the customer's order of three. Everything
    // can be paused, unlike in the first level, since nothing has to cook.
    return {.screens = {bar, TapScreen(ComboJuice, anchors::JuiceGlass, Orientation::Left),
                        TapScreen(ComboBurger1, anchors::Burger(0), Orientation::Right),
                        TapScreen(ComboBurger2, anchors::Burger(1), Orientation::Right)},
            .initSequence = StageCombo,
            .onStart = Pause(RestaurantPausable::All),
            .onClose = Resume};
}

/// A player from before there were combos knows the kitchen, and gets pictures instead.
TutorialSequence ComboOldUsersLesson() {
    // Four texts share three pictures: the last two screens both show picture 2. No screen has an
    // anchor, so the lesson needs no customer, dish or particular kitchen.
    return {.screens = {{.type = OldUserCombo1, .backgroundImage = 0, .bottomText = OldUserCombo1Key},
                        {.type = OldUserCombo2, .backgroundImage = 1, .bottomText = OldUserCombo2Key},
                        {.type = OldUserCombo3, .backgroundImage = 2, .bottomText = OldUserCombo3Key},
                        {.type = OldUserCombo4, .backgroundImage = 2, .bottomText = OldUserCombo4Key}},
            .initSequence =
                [] {
                    Level().SuppressRestaurantPreparation();
                    // This lesson has no onStart, so the pause is set here, and Resume lifts it at
                    // the end.
                    Level().SetPauseState(RestaurantPausable::All);
                },
            .onClose = Resume};
}

}  // namespace

std::optional<TutorialSequence> Cooking(TutorialType type) {
    switch (type) {
        case TutorialType::FirstLevel:
            return FirstLevelLesson();
        case TutorialType::Combo:
            return ComboLesson();
        case TutorialType::ComboOldUser:
            return ComboOldUsersLesson();
        // Any other type gives an empty result, which tells the caller that the lesson is not one
        // of these.
        default:
            return std::nullopt;
    }
}

}  // namespace vantorel::lessons
