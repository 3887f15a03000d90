/*
 * Holds the frame times in one FrameClock, itself a global, so they start from zero with each
 * Runtime; Advance moves them on and the getters read them.
 */
#include "engine/runtime/time.h"

#include <algorithm>

#include "engine/runtime/global.h"

namespace engine::Time {
namespace {

struct FrameClock {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
    float scale = 1;
};

}  // namespace

float Delta() {
    return Global<FrameClock>().delta;
}

float RealDelta() {
    return Global<FrameClock>().realDelta;
}

double Now() {
    return Global<FrameClock>().now;
}

double RealNow() {
    return Global<FrameClock>().realNow;
}

std::uint64_t Frame() {
    return Global<FrameClock>().frame;
}

float Scale() {
    return Global<FrameClock>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which stops game time instead of running it backwards.
    Global<FrameClock>().scale = std::max(scale, 0.f);
}

void Advance(float realSeconds) {
    auto& clock = Global<FrameClock>();
    clock.realDelta = realSeconds;
    // A step of 0.02 at scale 0.5 gives a delta of 0.01, while realDelta stays 0.02.
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace engine::Time
