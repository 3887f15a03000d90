/*
 * Stages the running level for lessons, looking it up afresh on each call. Level throws without
 * one, while the pause and Resume quietly do nothing.
 */
#include "tutorial/lessons/level_staging.h"

#include "level/characters/character_type.h"
#include "level_rules/combos/combo_manager.h"
#include "level_rules/rules/level_rules.h"

namespace vantorel::lessons {

IMainRestaurant& Level() {
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    if (!level) throw MissingTarget("the level");
    return *level;
}

std::function<void()> Pause(RestaurantPausable paused) {
    return [paused] {
        if (const Ref<IMainRestaurant> level = IMainRestaurant::instance()) level->SetPauseState(paused);
    };
}

void Resume() {
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    if (!level) return;
    // These two are undone before the popup check, so they end even when a popup keeps the level
    // paused.
    RulesOf(*level).Combo().SetInfiniteComboTimer(false);
    level->SetWaiterTimeFrozen(false);
    if (level->State() == GameplayState::ShowingPopup) return;
    level->SetPauseState(RestaurantPausable::None);
    if (level->State() == GameplayState::BaseGameplay) level->TrySpawnWaiter();
}

void CallFlynnAndJenny(std::optional<float> elapsedTime) {
    // With kLastSpot at 3, Flynn gets spot 2 and Jenny spot 3.
    for (int spot = kLastSpot - 1; const CharacterType type : {CharacterType::FLYNN, CharacterType::JENNY}) {
        Level().CallCustomWaiter({.spawnsOnSpot = true,
                                  .manuallyChosenSpot = spot++,
                                  .determinedType = type,
                                  .customElapsedTime = elapsedTime});
    }
}

}  // namespace vantorel::lessons
