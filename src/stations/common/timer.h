#pragma once

#include "core/prelude.h"
#include "core/vfx/components_pool.h"
#include "engine/base/signal.h"

namespace engine {
class SpriteRenderer;
}

namespace vantorel {

class IMainRestaurant;

/// The clock shown beside something that is cooking or about to burn. It stands still while the level's tool timers
/// are paused.
class Timer : public BasePoolable {
public:
    enum class Type { GreenTimer, BrownTimer };

    explicit Timer(IMainRestaurant& level) : level(level) {}

    /// A cook countdown of 0 s ends on the next frame; a burn countdown of 0 s or less never ends, since the level
    /// then lets nothing burn.
    void StartTimer(float seconds, Type timerType);
    /// The share of the time that has gone, 0 to 1.
    float Progress() const;
    /// Stops at once, shrinks away, and then goes back to its pool.
    void Dismiss();
    void OnStore() override;

    /// Once per start. Subscribers are forgotten when the timer goes back to its pool.
    Signal<> timeUp;

private:
    void Awake() override;
    void Update() override;
    void PauseTimer(bool pause) { paused = pause; }
    void ShowProgress();

    IMainRestaurant& level;
    Ref<Object> dial;
    Ref<SpriteRenderer> timeFillbar;
    Ref<SpriteRenderer> clockFace;
    Ref<SpriteRenderer> timerHand;
    Type type = Type::GreenTimer;
    float totalTime = 0;
    float timeLeft = 0;
    bool counting = false;
    bool endless = false;
    bool paused = false;
};

/// A level's timers, and the icons that stand in for burn timers while nothing can burn.
struct TimersPool {
    static TimersPool& Of(IMainRestaurant& level);

    ComponentsPool<Timer> Timers;
    ComponentsPool<BasePoolable> BurnProofTimers;
    bool wired = false;
};

}  // namespace vantorel
