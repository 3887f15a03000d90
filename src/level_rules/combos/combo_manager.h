#pragma once

#include <functional>

#include "core/model/combo_settings.h"
#include "engine/base/signal.h"

namespace vantorel {

class IMainRestaurant;

/// The chain of quick deliveries in one level: `LevelRules::Combo()`. Each dish raises it a step and restarts a
/// countdown; it pays for the step reached when the countdown runs out, or at once at the top step.
class ComboManager {
public:
    /// `pay` is given each payout earned during play.
    ComboManager(IMainRestaurant& level, std::function<void(int coins)> pay) : level(level), pay(std::move(pay)) {}

    /// With the seconds left.
    Signal<float> OnComboExpireTimerUpdate;
    /// With the step.
    Signal<int> OnComboLevelChanged;
    Signal<> OnComboTimeExpire;

    /// A delivery calls these two in turn, and shows its combo text between them.
    void IncreaseComboLevel();
    void ConfirmComboLevelIncrease();
    /// Runs every frame: pauses do not stop the countdown.
    void Update(float dt);

    /// While locked, the chain reaches its top step at most once.
    void SetComboLockedAfter5x(bool locked);
    /// Holds the countdown, for a lesson.
    void SetInfiniteComboTimer(bool newState) { infiniteComboTimer = newState; }

    int CurrentComboLevel() const { return currentComboLevel; }
    /// What the chain would pay if it ended now.
    int ComboLevelPayout() const;
    /// The countdown's full length.
    float ComboExpireTime() const;

private:
    void EndChain();

    IMainRestaurant& level;
    std::function<void(int)> pay;
    int currentComboLevel = 0;
    float comboExpireTimer = 0;
    bool isComboLockedAfter5x = false;
    bool combo5xAchievedWhileLocked = false;
    bool infiniteComboTimer = false;
};

}  // namespace vantorel
