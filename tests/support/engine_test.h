#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"

namespace vantorel {

/// A bare runtime with no game in it. The test fails if a fault is reported and not claimed with TakeFaults().
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    ~EngineTest() override {
        runtime.Quit();
        for (const auto& fault : TakeFaults()) ADD_FAILURE() << "fault: " << fault;
    }

    Object& Root() { return Scenes().Active().Root(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Step(kFrame);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// Everything logged so far, a line each.
    std::vector<std::string> log;
    LogRedirect redirect{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
    Runtime runtime;
};

}  // namespace vantorel
