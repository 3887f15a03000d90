/*
 * Runs the combo chain: a step counter, a countdown and a payout. IncreaseComboLevel raises the
 * step, ConfirmComboLevelIncrease announces it and restarts the countdown, and Update runs that
 * down. Both the countdown's end and the top step lead to EndChain, which pays and resets.
 */
#include "level_rules/combos/combo_manager.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/rules/level_rules.h"

namespace vantorel {
namespace {

constexpr float kEasyComboAdditionalSeconds = 2;
constexpr int kFirstStepWithSound = 2;
constexpr std::array kStepSounds{AllAudioType::Combo2x, AllAudioType::Combo3x, AllAudioType::Combo4x,
                                 AllAudioType::Combo5x};

}  // namespace

void ComboManager::IncreaseComboLevel() {
    if (combo5xAchievedWhileLocked) return;
    ++currentComboLevel;
    if (currentComboLevel == 2) ++RulesOf(level).Progress().Combo2X;
    if (currentComboLevel == 3) ++RulesOf(level).Progress().Combo3X;
    // Once set, this makes IncreaseComboLevel return early until SetComboLockedAfter5x is called
    // again.
    if (currentComboLevel == kMaxComboLevel) combo5xAchievedWhileLocked = isComboLockedAfter5x;
}

void ComboManager::ConfirmComboLevelIncrease() {
    if (currentComboLevel >= kFirstStepWithSound) {
        SoundManager::PlaySFXSound(kStepSounds.at(currentComboLevel - kFirstStepWithSound));
    }
    // Published before EndChain, while ComboLevelPayout still answers for this step; afterwards it
    // returns 0.
    OnComboLevelChanged.Publish(currentComboLevel);
    if (currentComboLevel == kMaxComboLevel) {
        EndChain();
    } else {
        comboExpireTimer = ComboExpireTime();
    }
    OnComboExpireTimerUpdate.Publish(comboExpireTimer);
}

void ComboManager::Update(float dt) {
    // A countdown at 0 belongs to a chain already ended, so EndChain does not run again on each
    // frame.
    if (comboExpireTimer <= 0 || infiniteComboTimer) return;
    comboExpireTimer = std::max(comboExpireTimer - dt, 0.f);
    OnComboExpireTimerUpdate.Publish(comboExpireTimer);
    if (comboExpireTimer <= 0) EndChain();
}

void ComboManager::SetComboLockedAfter5x(bool locked) {
    isComboLockedAfter5x = locked;
    combo5xAchievedWhileLocked = false;
}

int ComboManager::ComboLevelPayout() const {
    // Step 0 means no chain and has no table entry; step 3 reads index 2.
    return currentComboLevel > 0 ? Global<ComboSettings>().comboStepPayouts.at(currentComboLevel - 1) : 0;
}

float ComboManager::ComboExpireTime() const {
    const bool easier = HasFlag(level.SpecialFeature(), SpecialGameplayFeature::EasierCombo);
    return Global<ComboSettings>().comboExpireTime + (easier ? kEasyComboAdditionalSeconds : 0);
}

void ComboManager::EndChain() {
    if (const int payout = ComboLevelPayout(); payout != 0) {
        // Outside base gameplay the payout is dropped, yet the chain still resets and reports its
        // end.
        if (level.State() == GameplayState::BaseGameplay) {
            pay(payout);
        } else {
            Log("Ignore combo (not gameplay state)");
        }
    }
    currentComboLevel = 0;
    comboExpireTimer = 0;
    OnComboTimeExpire.Publish();
}

}  // namespace vantorel
