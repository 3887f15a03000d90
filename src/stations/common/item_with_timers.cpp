/*
 * Runs a cooking countdown and the burn phase after it, with timers taken from the level's pools.
 * When the green timer ends it goes back to its pool before `OnCooked` is called;
 * `StartOverCookTimer` then waits briefly and leads to the brown timer or the burn-proof icon.
 * `ReleaseTimer` is the common way out of every phase.
 */
#include "stations/common/item_with_timers.h"

#include "core/model/level_data.h"
#include "core/tuning.h"
#include "engine/scene/scene.h"
#include "engine/tasks/waits.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/level_events.h"
#include "stations/common/timer.h"

namespace vantorel {
namespace {

constexpr float kInstantCookSeconds = 0.01f;

}  // namespace

float ItemWithTimers::BurnSeconds() const {
    return Level().Data().RedTimerValue;
}

void ItemWithTimers::StartCookTimer() {
    // Asked even when the booster replaces the result, so an override is called once per cooking
    // either way.
    const float seconds = CookSeconds();
    const bool instant = HasFlag(Level().SpecialFeature(), SpecialGameplayFeature::MealsCookInstantly);
    TakeTimer().StartTimer(instant ? kInstantCookSeconds : seconds, Timer::Type::GreenTimer);
    timer->timeUp.Subscribe(this, [this] {
        // Must come before `OnCooked`: releasing afterwards would stop a burn phase that the
        // override had just started.
        ReleaseTimer();
        Ring();
        OnCooked();
    });
    if (timerTraits.cookBeginSound)
        SoundManager::PlaySFXCustomSound(this, *timerTraits.cookBeginSound, timerTraits.loopsCookSound);
}

void ItemWithTimers::StartOverCookTimer() {
    pendingBurnPhase = After(this, Tuning::PauseBetweenGreenAndRedTimer, [this] { CreateBrownTimer(); });
}

void ItemWithTimers::CreateBrownTimer() {
    const auto isBurnProof = [this] {
        return HasFlag(Level().SpecialFeature(), SpecialGameplayFeature::MealsCantBurn);
    };
    if (isBurnProof()) {
        burnProofIcon = TimersPool::Of(Level()).BurnProofTimers.Get(GetObject().GetScene().Root(), GetTimerPosition());
        return;
    }
    TakeTimer().StartTimer(BurnSeconds(), Timer::Type::BrownTimer);
    timer->timeUp.Subscribe(this, [this] {
        // Ends the booster's subscription, so a booster used after this moment cannot take back
        // the burning.
        burning.RenewLife();
        Ring();
        OnBurnt();
    });
    // The booster can be used in the middle of a level, and then saves what is about to burn.
    GetEvent<SpecialFeatureChangedEvent>().Subscribe(&burning, [this, isBurnProof] {
        if (!isBurnProof()) return;
        // The flag is set by now, so `CreateBrownTimer` takes its first branch and shows the icon
        // instead of a new countdown.
        ReleaseTimer();
        CreateBrownTimer();
    });
}

Timer& ItemWithTimers::TakeTimer() {
    timer = TimersPool::Of(Level()).Timers.Get(GetObject().GetScene().Root(), GetTimerPosition());
    return *timer;
}

Vec2 ItemWithTimers::GetTimerPosition() const {
    return GetObject().WorldPosition() + timerTraits.offset;
}

float ItemWithTimers::TimerProgress() const {
    return timer ? timer->Progress() : 0;
}

void ItemWithTimers::Ring() {
    // Nothing resets `hasRung`, so without `ringsEveryTime` the end of cooking rings and the end
    // of burning is silent.
    if (timerTraits.ringsEveryTime || !hasRung) SoundManager::PlaySFXSound(AllAudioType::FoodCooked);
    hasRung = true;
}

void ItemWithTimers::ReleaseTimer() {
    pendingBurnPhase.Stop();
    burning.RenewLife();
    SoundManager::StopSFXCustomSound(this);
    TimersPool& pool = TimersPool::Of(Level());
    if (timer) pool.Timers.Store(*timer);
    if (burnProofIcon) pool.BurnProofTimers.Store(*burnProofIcon);
    timer = nullptr;
    burnProofIcon = nullptr;
}

void ItemWithTimers::DismissTimer() {
    if (timer) timer->Dismiss();
    // Cleared before `ReleaseTimer`, which would otherwise store the timer at once, while it is
    // still shrinking.
    timer = nullptr;
    ReleaseTimer();
}

void ItemWithTimers::OnDestroy() {
    SoundManager::StopSFXCustomSound(this);
}

}  // namespace vantorel
