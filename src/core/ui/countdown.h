#pragma once

#include "core/save/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vantorel {

/// "73:05:00": all the hours, then minutes and seconds.
std::string ClockText(TimeSpan span);

/// Counts whole seconds down on the frame clock. A long frame counts as one second at most.
class CountdownBehaviour : public Component {
public:
    /// Starts afresh. Switching the component off ends the countdown silently, for good.
    void SetTimer(int seconds);
    int RemainingSeconds() const { return remainingSeconds; }

    /// With the seconds left, down to 0.
    Signal<int> OnTick;
    /// Once, in the frame after the last tick.
    Signal<> OnCountdownEnd;

private:
    void Update() override;
    void OnDisable() override { working = false; }

    int remainingSeconds = 0;
    float oneSecond = 0;
    bool working = false;
};

}  // namespace vantorel
