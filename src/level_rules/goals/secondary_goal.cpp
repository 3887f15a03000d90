/*
 * Turns one event of the level, picked by its secondary goal, into a failure. The constructor
 * subscribes to that event, and when it comes outside a grace, the handler marks the goal failed
 * and publishes OnFail. SecondChance clears the mark and starts the grace, which Update counts
 * down.
 */
#include "level_rules/goals/secondary_goal.h"

#include <algorithm>
#include <stdexcept>

#include "core/model/level_data.h"
#include "core/model/level_resources.h"

namespace vantorel {
namespace {

constexpr float kBurnGraceSeconds = 5;
constexpr float kLostOrderGraceSeconds = 3;

}  // namespace

SecondaryGoalStrategy::SecondaryGoalStrategy(const LevelData& levelData, SpecialGameplayFeature features,
                                             IRestaurantGameplayEventsSender& events)
    : settings{.continueButtonText = "SecondChance",
               .failType = FailedType::Secondary,
               .goalFailImage = LevelResources::Of(levelData).SecondaryGoalSprite,
               .booster = BoostType::SecondChance} {
    switch (levelData.SecondaryGoalType) {
        case SecondaryLevelGoalType::None:
            return;
        case SecondaryLevelGoalType::DontBurn:
            // With food that cannot burn there is nothing to break, so no event is watched and the
            // popup title stays unset.
            if (HasFlag(features, SpecialGameplayFeature::MealsCantBurn)) return;
            Forbid(events.OnItemBurnt, "Don'tBurn", kBurnGraceSeconds);
            return;
        case SecondaryLevelGoalType::DontLoseOrder:
            Forbid(events.OnOrderFailed, "DontLoseOrder", kLostOrderGraceSeconds);
            return;
        case SecondaryLevelGoalType::DontThrowAway:
            Forbid(events.OnItemThrownToTrash, "DontThrowGarbage", 0);
            return;
    }
    throw std::out_of_range("Unknown secondary goal");
}

void SecondaryGoalStrategy::Forbid(Signal<>& event, std::string title, float grace) {
    settings.popupTitle = std::move(title);
    graceSeconds = grace;
    event.Subscribe(this, [this] {
        // The grace is 0 until a booster starts it, so the first break counts at once.
        if (graceLeft > 0) return;
        isFailed = true;
        OnFail.Publish();
    });
}

void SecondaryGoalStrategy::Update(float dt) {
    graceLeft = std::max(graceLeft - dt, 0.f);
}

void SecondaryGoalStrategy::ApplyBooster(BoostType booster) {
    if (booster != BoostType::SecondChance) return;
    isFailed = false;
    // For DontBurn, a burn 4 s after the booster is ignored, and one after 5 s fails the level
    // again. DontThrowAway has a grace of 0, so the next item thrown fails it.
    graceLeft = graceSeconds;
}

}  // namespace vantorel
