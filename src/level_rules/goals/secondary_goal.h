#pragma once

#include "engine/base/owner.h"
#include "level/engine/gameplay_events.h"
#include "level/engine/level_types.h"
#include "level_rules/goals/fail_popup_settings.h"

namespace vantorel {

struct LevelData;

/// A prohibition (burn nothing, lose no order, throw nothing away) that loses the level the moment it is broken.
/// On a level without one it never fails.
class SecondaryGoalStrategy : public Owner {
public:
    SecondaryGoalStrategy(const LevelData& levelData, SpecialGameplayFeature features,
                          IRestaurantGameplayEventsSender& events);

    Signal<> OnFail;

    bool IsFailed() const { return isFailed; }
    /// Runs each frame of play.
    void Update(float dt);
    /// SecondChance forgives the failure, and any other that follows within a short grace.
    void ApplyBooster(BoostType booster);
    const FailPopupSettings& GetFailPopupSettings() const { return settings; }

private:
    void Forbid(Signal<>& event, std::string title, float grace);

    FailPopupSettings settings;
    float graceSeconds = 0;
    float graceLeft = 0;
    bool isFailed = false;
};

}  // namespace vantorel
