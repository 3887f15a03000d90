/*
 * Tells deliberate taps from stray ones by when the finger went down, in real time. OnEnable picks
 * one of two modes: under an OpensByItself ancestor the control sleeps until a quiet while has
 * passed, otherwise it only needs to have stood, and the finger to have rested, for a moment. In
 * the sleeping mode both Update and Heard can end the quiet while, and both do it through Wake.
 */
#include "core/ui/spending_guard.h"

#include <algorithm>

#include "core/motion/pops.h"
#include "engine/input/input.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/scene/search.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace vantorel::ui {
namespace {

constexpr float kBrightenSeconds = 0.25f;
constexpr Vec2 kWakePunch{0.1f, 0.1f};
constexpr float kWakePunchSeconds = 0.35f;
constexpr int kWakeVibrato = 5;

}  // namespace

bool SpendingGuard::IsDeliberate(const PointerEvent& tap) const {
    // The press is what counts: one begun before the waking is refused even if it is released
    // afterwards.
    if (waitsForQuiet) return wokeAt && tap.pressedAt >= *wokeAt;
    // For a control standing since 10.0, a press at 10.4 is too early; one at 10.6 passes if the
    // press before it came no later than 10.1.
    return tap.sincePreviousPress >= kSettleSeconds && tap.pressedAt >= standsSince + kSettleSeconds;
}

double SpendingGuard::TakesTapsFrom() const {
    // While asleep this is a forecast, which moves later with each press that restarts the quiet
    // while.
    if (waitsForQuiet) return wokeAt ? *wokeAt : quietSince + kQuietSeconds;
    return std::max(standsSince, Global<Input>().LastPressAt()) + kSettleSeconds;
}

void SpendingGuard::StandsFromNow() {
    standsSince = Time::RealNow();
    if (!waitsForQuiet) return;
    quietSince = std::max(standsSince, Global<Input>().LastPressAt());
    wokeAt.reset();
    // A brightening still under way would go on raising the opacity, so it is finished before the
    // control is dimmed.
    CompleteTweens(GetObject());
    GetObject().SetOpacity(kAsleepOpacity);
}

void SpendingGuard::OnEnable() {
    waitsForQuiet = FindInParents<OpensByItself>(GetObject()) != nullptr;
    if (waitsForQuiet) {
        Global<Input>().pressed.Subscribe(WhileEnabled(), [this](const PointerEvent& press) { Heard(press); });
    }
    StandsFromNow();
}

void SpendingGuard::Update() {
    if (waitsForQuiet && !wokeAt && Time::RealNow() >= quietSince + kQuietSeconds) Wake(Time::RealNow());
}

void SpendingGuard::Heard(const PointerEvent& press) {
    if (wokeAt) return;
    // A press that ends a quiet while finds the control awake, even if no frame has passed since the while ended.
    if (press.pressedAt >= quietSince + kQuietSeconds) {
        // Waking at the press's own time lets that same press pass IsDeliberate. With quiet since
        // 20.0, a press at 21.5 wakes the control, but one at 21.4 puts the waking off to 22.9.
        Wake(press.pressedAt);
    } else {
        quietSince = press.pressedAt;
    }
}

void SpendingGuard::Wake(double at) {
    wokeAt = at;
    // Bounce finishes the object's tweens first.
    Bounce(GetObject(), kWakePunch, kWakePunchSeconds, kWakeVibrato).SetUnscaled();
    // Started after Bounce, which would otherwise finish the fade at once.
    TweenOpacity(GetObject(), 1, kBrightenSeconds, Ease::OutQuad).SetUnscaled();
}

}  // namespace vantorel::ui
