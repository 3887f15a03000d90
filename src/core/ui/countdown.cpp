/*
 * Formats a time span as a clock, and counts seconds down from frame times, publishing each new
 * value and then the end.
 */
#include "core/ui/countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/runtime/time.h"

namespace vantorel {

std::string ClockText(TimeSpan span) {
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(span));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void CountdownBehaviour::SetTimer(int seconds) {
    remainingSeconds = std::max(0, seconds);
    oneSecond = 0;
    working = true;
}

void CountdownBehaviour::Update() {
    if (!working) return;
    // Tested before the next tick, so SetTimer(0) ends without any tick.
    if (remainingSeconds == 0) {
        // Cleared before publishing, so that a handler may call SetTimer to start again.
        working = false;
        OnCountdownEnd.Publish();
        return;
    }
    oneSecond += Time::Delta();
    if (oneSecond < 1) return;
    oneSecond = 0;
    OnTick.Publish(--remainingSeconds);
}

}  // namespace vantorel
