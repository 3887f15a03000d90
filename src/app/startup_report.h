#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/analytics.h"
#include "platform/clock.h"

// What start-up tells analytics.
namespace vantorel {

/// How long each step of start-up took.
class StartupTimes {
public:
    void Begin();
    /// Records the time since the last step under `key`.
    void EndStep(std::string key);
    /// The time since the last step counts towards the total only.
    void SkipStep();
    /// Needs no consent.
    void SendAppLoaded();

private:
    platform::UtcTime start;
    platform::UtcTime stepStart;
    platform::EventParameters times;
};

/// Counts and reports this opening of the game, if the player has agreed to that.
void SendAppOpenEvent();

}  // namespace vantorel
