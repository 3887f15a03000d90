#pragma once

#include <string_view>

#include "engine/tasks/task.h"

namespace platform {

/// How a local backend answers, so that a test or a settings file can stage a bad day.
struct ServiceScript {
    /// Reads a setting of the kind Behaviour: "ok", "fail", "stall", or a delay in seconds.
    static ServiceScript FromSettings(std::string_view name);

    /// Waits as scripted, then says whether the call works. `co_await script.Answer()` begins each call of a backend.
    engine::Task<bool> Answer() const;
    /// The same for a caller that gives up: an answer that takes longer is a failure.
    engine::Task<bool> AnswerWithin(float seconds) const;

    bool fails = false;
    /// No answer comes while this is set.
    bool stalls = false;
    float delaySeconds = 0;
};

}  // namespace platform
