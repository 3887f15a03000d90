#pragma once

#include <optional>

#include "core/sound/sound_manager.h"
#include "stations/common/input_detection.h"
#include "stations/common/timer_position_helper.h"

namespace vantorel {

class BasePoolable;
class Timer;

/// How a station's countdowns show and sound.
struct TimerTraits {
    /// From the station's position, in world units; or, beside a spot, from the spot (mirrored on the left).
    Vec2 offset{0, 0};
    TimerSide side = TimerSide::OnItem;
    std::optional<AllAudioType> cookBeginSound;
    /// The sound goes on for the whole countdown, as a machine's hum does.
    bool loopsCookSound = false;
    /// Otherwise the bell rings only at the end of the first countdown.
    bool ringsEveryTime = false;
};

/// Something that cooks against a green countdown, and may then burn against a brown one.
class ItemWithTimers : public InputDetection {
public:
    /// The burn-proof icon does not count.
    bool IsTimerActive() const { return static_cast<bool>(timer); }
    /// Of the running countdown, 0 to 1.
    float TimerProgress() const;

protected:
    explicit ItemWithTimers(TimerTraits timerTraits) : timerTraits(timerTraits) {}

    /// Asked once per cooking, before boosters apply.
    virtual float CookSeconds() = 0;
    /// The level's burn time.
    virtual float BurnSeconds() const;
    /// The green countdown has ended and is gone.
    virtual void OnCooked() = 0;
    /// The brown countdown has ended. It stays in view until it is released.
    virtual void OnBurnt() {}

    void StartCookTimer();
    /// Starts the burn phase after a short pause; with the booster, shows the burn-proof icon instead.
    void StartOverCookTimer();
    /// Ends whatever phase is running or about to start, with its sound.
    void ReleaseTimer();
    /// The same, but the countdown is seen to shrink away.
    void DismissTimer();

    void OnDestroy() override;
    /// Where its countdowns stand, in the world.
    virtual Vec2 GetTimerPosition() const;

private:
    Timer& TakeTimer();
    void CreateBrownTimer();
    void Ring();

    TimerTraits timerTraits;
    Ref<Timer> timer;
    Ref<BasePoolable> burnProofIcon;
    Task<> pendingBurnPhase;
    /// Lives while the brown countdown runs.
    Owner burning;
    bool hasRung = false;
};

}  // namespace vantorel
