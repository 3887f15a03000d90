/*
 * Runs countdowns on pooled clocks. StartTimer resets a clock's state and look, Update spends the
 * time frame by frame and publishes timeUp at the end, and Dismiss shrinks the clock and stores it
 * in its level's pool. ShowProgress redraws the dial from timeLeft after each change. Pools should
 * be reached through TimersPool::Of, whose first call tells them how to build their objects.
 */
#include "stations/common/timer.h"

#include <cmath>

#include "core/layers.h"
#include "core/motion/pops.h"
#include "core/motion/scale_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"
#include "level/engine/gameplay_pools.h"
#include "level/engine/i_main_restaurant.h"
#include "stations/common/feedback.h"

namespace vantorel {
namespace {

struct TimerLook {
    const char* icon;
    Color fill;
    Color face;
};

constexpr TimerLook kCookLook{"kitchen/timer_clock", Color::Hex(0x00ff00), Color::Hex(0x295e2b)};
constexpr TimerLook kBurnLook{"kitchen/timer_fire", Color::Hex(0xff0000), Color::Hex(0x64070c)};
constexpr float kAppearSeconds = 0.5f;

// A burn timer throbs through its last seconds.
constexpr float kAlarmSeconds = 2.5f;
constexpr float kThrobSize = 0.18f;
constexpr float kThrobSpeed = 9;

SpriteRenderer& AddLayer(Object& dial, const char* name, Sprite sprite) {
    return dial.AddChild(name).Add<SpriteRenderer>(sprite);
}

}  // namespace

void Timer::Awake() {
    dial = GetObject().AddChild("Dial");
    AddLayer(dial, "Back", "kitchen/timer_back");
    timeFillbar = AddLayer(dial, "Fill", "kitchen/timer_fill");
    clockFace = AddLayer(dial, "Face", "kitchen/timer_face");
    timerHand = AddLayer(dial, "Icon", kCookLook.icon);
    GetObject().Add<ScaleOutComponent>(kDefaultEase);
    level.pauseTimer.Subscribe(this, &Timer::PauseTimer);
}

void Timer::StartTimer(float seconds, Type timerType) {
    type = timerType;
    totalTime = seconds;
    timeLeft = seconds;
    counting = true;
    endless = type == Type::BrownTimer && seconds <= 0;
    // A timer started during a pause begins paused, without waiting for the next pauseTimer
    // signal.
    paused = level.AreToolTimersPaused();

    const TimerLook& look = type == Type::GreenTimer ? kCookLook : kBurnLook;
    timerHand->SetSprite(look.icon);
    timeFillbar->SetColor(look.fill);
    clockFace->SetColor(look.face);
    ShowProgress();
    PopIn(GetObject(), kAppearSeconds);
}

float Timer::Progress() const {
    if (endless) return 0;
    // With 8 s in total and 6 s left this gives 1 - 6 / 8 = 0.25. A cook timer started at 0 s
    // takes the other branch, so nothing is divided by zero.
    return timeLeft > 0 ? 1 - timeLeft / totalTime : 1;
}

void Timer::Update() {
    if (!counting || paused || endless) return;
    timeLeft -= Time::Delta();
    ShowProgress();
    if (timeLeft > 0) return;
    // Cleared before publishing, so that a subscriber may call StartTimer from the signal and keep
    // its new countdown.
    counting = false;
    timeUp.Publish();
}

void Timer::ShowProgress() {
    timeFillbar->SetFill(FillMode::Clockwise, Progress());
    const bool alarmed = type == Type::BrownTimer && timeLeft > 0 && timeLeft < kAlarmSeconds;
    // The absolute sine keeps the scale between 1 and 1.18. It depends on timeLeft, so a paused
    // dial holds its size. Only the dial is scaled here, which leaves the object's own scale to
    // the pop-in and the shrinking.
    dial->SetScale(alarmed ? 1 + kThrobSize * std::abs(std::sin(timeLeft * kThrobSpeed)) : 1);
}

void Timer::Dismiss() {
    counting = false;
    KillTweens(GetObject());
    GetObject().Require<ScaleOutComponent>().ScaleOut([this] { TimersPool::Of(level).Timers.Store(*this); });
}

void Timer::OnStore() {
    counting = false;
    timeUp.UnsubscribeAll();
    KillTweens(GetObject());
}

TimersPool& TimersPool::Of(IMainRestaurant& level) {
    TimersPool& pool = level.Pools().Of<TimersPool>();
    // The exchange sets the flag and hands back its old value, so the builders below are set on
    // the first call only.
    if (std::exchange(pool.wired, true)) return pool;
    // The builder keeps a reference to the level, which must therefore outlive its use by the
    // pool.
    pool.Timers.SetReference([&level](Object& object) {
        object.SetSorting(layer::kDefault, kitchen_order::kTimers);
        object.Add<Timer>(level);
    });
    pool.BurnProofTimers.SetReference([](Object& object) {
        object.SetName("BurnProofIcon");
        object.SetSorting(layer::kDefault, kitchen_order::kTimers);
        object.Add<SpriteRenderer>("kitchen/burn_proof");
        object.Add<BasePoolable>();
    });
    return pool;
}

}  // namespace vantorel
