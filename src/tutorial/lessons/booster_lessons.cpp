// The lessons of the level cover, and of the two boosters that are used during play.

#include "core/text/localization_consts.h"
#include "core/wallet/boosts_ingame_data.h"
#include "level_rules/boosters/booster_events.h"
#include "level_rules/boosters/boosts.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"
#include "tutorial/lessons/level_staging.h"

namespace vantorel::lessons {
namespace {

using namespace LocalizationConsts::Tutorial;
using Screen = TutorialScreenType;

constexpr Vec2 kAboveBoosters{-140, 200};
constexpr Vec2 kBelowGoals{-200, -230};
// The patience that the RefillTime lesson hands to its customers; the ServeAll lesson passes none.
constexpr float kHalfPatience = 0.5f;

// The secondary goal lessons differ only in screen type and text. The anchor is passed as a
// function, so building the sequence does not yet need the level cover to be on show.
TutorialSequence SecondaryGoalLesson(Screen type, std::string_view key) {
    return {.screens = {{.type = type,
                         .tobrin = TobrinData{kBelowGoals, key},
                         .activeAreas = {{anchors::SecondaryGoalImage, Orientation::Right, true}},
                         .activeAreasCloseProperly = false}}};
}

TutorialSequence PregameBoosterLesson(Screen type, BoostType boost, std::string_view key) {
    // The way of closing is ignored, so a tap outside the button, which also closes this screen,
    // announces the booster just as a tap on it does. The lesson selects nothing itself: it only
    // raises the event with the booster's type, and its listeners do the rest.
    const auto select = [boost](CloseType) { GetEvent<BoosterClickedUnderTutorialMask>().InvokeForGlobal(boost); };
    return {.screens = {{.type = type,
                         .tobrin = TobrinData{kAboveBoosters, key},
                         .activeAreas = {{anchors::TaskDetailsBoost(boost), Orientation::Right, true}},
                         .clickOutsideClosesProperly = true,
                         .backgroundAlpha = kBackgroundAlphaInsideRestaurant,
                         .onClose = select}}};
}

/// Two customers wait, and the player is given one booster to use on them.
TutorialSequence InLevelBoosterLesson(Screen type, BoostType boost, std::string_view key) {
    // Decides two things below. For RefillTime the customers start at 0.5 patience and the
    // background takes the restaurant's alpha; for ServeAll the patience is left unset and the
    // default alpha is used.
    const bool isRefill = boost == BoostType::RefillTime;
    // Runs at the start of the lesson, not when the sequence is built, so a lesson that is built
    // but not started gives no booster away.
    const auto give = [boost] {
        // The customers' time is stopped as well as the level paused, so that they don't lose
        // patience while the player reads.
        Level().SetWaiterTimeFrozen(true);
        Level().SetPauseState(kAllButMovement);
        Global<BoostsIngameData>().ChangeBoostsAmount(boost, 1);
    };
    const auto use = [boost](CloseType) {
        // The screen can close when the level is no longer in ordinary play, and then the booster
        // is not applied. Otherwise it is applied however the screen closes, so the button needs
        // no click of its own.
        if (Level().State() == GameplayState::BaseGameplay) Boosts::ApplyBoost(boost);
    };
    return {.screens = {{.type = type,
                         .tobrin = TobrinData{kOverCounter, key},
                         .activeAreas = {{anchors::RestaurantBoost(boost), Orientation::Right}},
                         .backgroundAlpha = isRefill ? kBackgroundAlphaInsideRestaurant : kDefaultBackgroundAlpha,
                         .onClose = use}},
            .initSequence = [isRefill] { CallFlynnAndJenny(isRefill ? std::optional(kHalfPatience) : std::nullopt); },
            .onStart = give,
            .onClose = Resume};
}

}  // namespace

std::optional<TutorialSequence> Boosters(TutorialType type) {
    switch (type) {
        case TutorialType::DontBurnSecondaryGoal:
            return SecondaryGoalLesson(Screen::DontBurnSecondaryGoal, SecondaryGoalDontBurnKey);
        case TutorialType::DontLoseOrderSecondaryGoal:
            return SecondaryGoalLesson(Screen::DontLoseOrderSecondaryGoal, SecondaryGoalDontLoseOrderKey);
        case TutorialType::DontThrowAnythingSecondaryGoal:
            return SecondaryGoalLesson(Screen::DontThrowAnythingSecondaryGoal, SecondaryGoalDontThrowAwayKey);
        case TutorialType::BurnProoferBoost:
            return PregameBoosterLesson(Screen::BurnProoferBoost, BoostType::BurnProofer, BurnProoferBoostKey);
        case TutorialType::InstantCookBoost:
            return PregameBoosterLesson(Screen::InstantCookBoost, BoostType::InstantCook, InstanCookBoostKey);
        case TutorialType::PriceDoublerBoost:
            return PregameBoosterLesson(Screen::PriceDoublerBoost, BoostType::PriceDoubler, PriceDoublerBoostKey);
        case TutorialType::EasyComboBoost:
            return PregameBoosterLesson(Screen::EasyComboBoost, BoostType::EasyCombo, EasyComboBoostKey);
        case TutorialType::ServeAllBoost:
            return InLevelBoosterLesson(Screen::ServeAllBoost, BoostType::ServeAll, ServeAllBoostKey);
        // The lesson says RefillAll but the booster is RefillTime, and it is the booster that
        // InLevelBoosterLesson tests to choose the lowered patience.
        case TutorialType::RefillAllBoost:
            return InLevelBoosterLesson(Screen::RefillAllBoost, BoostType::RefillTime, RefillTimeBoostKey);
        // An empty result means that the type belongs to another group of lessons, not that
        // something failed; Cooking answers in the same way.
        default:
            return std::nullopt;
    }
}

}  // namespace vantorel::lessons
