// The lessons that explain a level's goal and limits, a burnt patty and a run of losses.

#include "core/model/progress.h"
#include "core/text/localization_consts.h"
#include "level/characters/character_type.h"
#include "level_rules/hud/restaurant_ui.h"
#include "level_rules/rules/level_rules.h"
#include "stations/common/input_detection.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"
#include "tutorial/lessons/level_staging.h"

namespace vantorel::lessons {
namespace {

using namespace LocalizationConsts::Tutorial;
using Screen = TutorialScreenType;

constexpr Vec2 kUnderHud{0, -30};
constexpr Vec2 kBesideStove{-260, -190};

/// Any tap, once it has been read, ends it.
TutorialScreen GoalScreen(Screen type, std::string_view key) {
    // The base for the other screens on goals and limits: DurationScreen swaps the area, and
    // LikesGoalLesson moves the card and turns on both ways of closing properly.
    return {.type = type,
            .tobrin = TobrinData{kUnderHud, key},
            .activeAreas = {{anchors::GoalUi, Orientation::Up}},
            .activeAreasCloseProperly = false,
            .backgroundAlpha = kBackgroundAlphaInsideRestaurant};
}

TutorialScreen DurationScreen(Screen type, std::string_view key) {
    TutorialScreen screen = GoalScreen(type, key);
    // The assignment replaces the goal's area instead of adding to it, so the screen still has one
    // hole.
    screen.activeAreas = {{anchors::DurationUi, Orientation::Left}};
    return screen;
}

/// One screen over a level that stands still.
TutorialSequence Explain(TutorialScreen screen) {
    // Pause looks the level up when onStart runs, so the sequence can be made ahead of it. Resume
    // is the other half of the pair; without it the level would stay paused.
    return {.screens = {std::move(screen)}, .onStart = Pause(RestaurantPausable::All), .onClose = Resume};
}

TutorialSequence LikesGoalLesson() {
    TutorialScreen goal = GoalScreen(Screen::LikesGoal1, LikesGoal1Key);
    // GoalScreen has always filled in the optional, so it can be used without a check.
    goal.tobrin->position = kOverCounter;
    // The first screen always leads on to the second.
    goal.activeAreasCloseProperly = true;
    goal.clickOutsideClosesProperly = true;
    TutorialScreen bars{.type = Screen::LikesGoal2,
                        .tobrin = TobrinData{kOverCounter, LikesGoal2Key},
                        .activeAreasCloseProperly = false};
    for (const CharacterType customer : {CharacterType::FLYNN, CharacterType::JENNY}) {
        // One hole for each staged customer. The two types must stay the ones that
        // CallFlynnAndJenny brings in.
        bars.activeAreas.push_back(
            {.target = anchors::WaiterLikeIcon(customer), .arrow = Orientation::Right, .hasYellowCircle = true});
    }
    // The customers are called in initSequence so that the second screen has like icons to point
    // at. The pause leaves out movement to let them walk to their spots while the rest stands
    // still.
    return {.screens = {goal, bars},
            .initSequence =
                [] {
                    // Frozen before the two arrive, so that they lose no patience while the player
                    // reads. Resume lifts it.
                    Level().SetWaiterTimeFrozen(true);
                    CallFlynnAndJenny();
                },
            .onStart = Pause(kAllButMovement),
            .onClose = Resume};
}

/// The chef says to tap the burnt patty to bin it, and the tap on it is the patty's own.
TutorialSequence FirstTimeBurnLesson() {
    // The screen's onClose clicks the patty whatever the close type, so a tap elsewhere that ends
    // the screen does the same as one on the patty. The anchor is asked again at that moment, and
    // its object must have an InputDetection.
    return Explain({.type = Screen::BurnFirstTime,
                    .tobrin = TobrinData{kBesideStove, BurnSomethingKey, false, TutorialTobrinType::SadTobrin},
                    .activeAreas = {{anchors::BurnedMeat}},
                    .activeAreasCloseProperly = false,
                    .backgroundAlpha = kBackgroundAlphaInsideRestaurant,
                    .onClose = [](CloseType) { anchors::BurnedMeat().Require<InputDetection>().SingleClick(); }});
}

/// Comes between the two panels of a lost level, which stands still already and stays so.
TutorialSequence TryUpgradeLesson() {
    const auto showFailedPanel = [] {
        // Noted before the level is looked for, so the lesson counts as shown even if the level
        // has gone.
        Progress::UpgradeLessonShown();
        // Without a level there is no panel to return to, and Level() would throw.
        if (!IMainRestaurant::instance()) return;
        // Takes back what initSequence set, before the first panel's close leads on to the next.
        RulesOf(Level()).CommonUI().SetPausePopUp(false);
        RulesOf(Level()).CommonUI().OnCloseFirstFailedPopup();
    };
    // Pause and Resume are left out on purpose: Resume could set the lost level going again.
    return {.screens = {{.type = Screen::ThreeLossStreak,
                         .tobrin = TobrinData{{0, 0}, TryUpgradeKey},
                         .backgroundAlpha = kBackgroundAlphaInsideRestaurant}},
            .initSequence = [] { RulesOf(Level()).CommonUI().SetPausePopUp(true); },
            .onClose = showFailedPanel,
            .runOnce = false};
}

}  // namespace

std::optional<TutorialSequence> Rules(TutorialType type) {
    // The plain goals and limits differ just in screen type and text key, so Explain covers them;
    // the other three need their own staging or handlers.
    switch (type) {
        case TutorialType::CoinsGoal:
            return Explain(GoalScreen(Screen::CoinsGoal, CoinsGoalKey));
        case TutorialType::DishesGoal:
            return Explain(GoalScreen(Screen::DishesGoal, DishesGoalKey));
        case TutorialType::CombosGoal:
            return Explain(GoalScreen(Screen::CombosGoal, CombosGoalKey));
        case TutorialType::LikesGoal:
            return LikesGoalLesson();
        case TutorialType::TimerDuration:
            return Explain(DurationScreen(Screen::TimerDuration, TimerDurationKey));
        case TutorialType::CustomersDuration:
            return Explain(DurationScreen(Screen::CustomersDuration, CustomersDurationKey));
        case TutorialType::FirstTimeBurn:
            return FirstTimeBurnLesson();
        case TutorialType::TryUpgrade:
            return TryUpgradeLesson();
        default:
            return std::nullopt;
    }
}

}  // namespace vantorel::lessons
