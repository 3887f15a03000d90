#pragma once

#include <memory>

#include "engine/base/owner.h"
#include "level/engine/gameplay_events.h"
#include "level_rules/goals/fail_popup_settings.h"

namespace vantorel {

struct LevelData;

/// Where a duration rule shows itself.
class IRestaurantDurationUi {
public:
    /// Seconds left ("59") or customers arrived ("4/10").
    virtual void SetDuration(const std::string& duration) = 0;
    virtual void SetAlertTimerActive(bool isActive) = 0;

protected:
    ~IRestaurantDurationUi() = default;
};

/// Decides when play ends: after some seconds, or after some customers.
class DurationStrategy : public Owner {
public:
    virtual ~DurationStrategy() = default;

    Signal<> OnDurationEnded;

    virtual bool IsFinished() const = 0;
    /// Whether one more customer may be called.
    virtual bool SpawnAllowed() const { return true; }
    /// Runs each frame of play in which the goal timer is not paused.
    virtual void Update(float /*dt*/) {}
    /// Extends the level, if it is this rule's booster.
    virtual void ApplyBooster(BoostType booster) = 0;
    virtual FailPopupSettings GetFailPopupSettings() const = 0;
};

/// The level's rule, already showing its first state.
std::unique_ptr<DurationStrategy> MakeDurationStrategy(const LevelData& levelData,
                                                       IRestaurantGameplayEventsSender& events,
                                                       IRestaurantDurationUi& ui);

}  // namespace vantorel
