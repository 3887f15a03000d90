/*
 * Carries out room changes that need no answer from the player. RestoreState brings a loaded room
 * to the right look without animation, while DoTransitionInternal plays the change and gives true
 * once it is done. The object a step has in view is kept in `instance`. Removal steps share one
 * course: show the old object, let the subclass play its exit, then clear it.
 */
#include "lobby/steps/object_steps.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {

using TransitionAnimation::Animate;

void AddObjectToRoom::RestoreState(bool isPassed) {
    if (isPassed) Show(newState);
}

Task<bool> AddObjectToRoom::DoTransitionInternal() {
    co_await Seconds(kLeadInSeconds);
    DoStepSound();
    co_await Animate(Show(newState), Transition::Appear);
    co_return true;
}

void RemovalStep::RestoreState(bool isPassed) {
    if (!isPassed && initOnStart) Init();
}

void RemovalStep::Init() {
    // Both RestoreState and an InitStep hook can lead here, so a second call must not show the
    // object again.
    if (!instance) Show(oldState);
}

Task<bool> RemovalStep::DoTransitionInternal() {
    // Without an object in view there is nothing to play, and the step reports false.
    if (!instance) {
        LogError("Step already passed");
        co_return false;
    }
    co_await PlayRemoval();
    Clear();
    co_return true;
}

Task<> RemoveObjectFromRoom::PlayRemoval() {
    co_await RealSeconds(removeDelay);
    DoStepSound();
    co_await Animate(instance, trigger);
}

Task<> RemoveDustFromRoom::PlayRemoval() {
    room->Services().cast->StartTobrinWork(ChefWork::Dusting, immediateMovement);
    co_await RealSeconds(removeDelay);
    for (Object* piece : instance->Children()) {
        if (piece->Name() == kSweepDust) piece->SetActive(true);
    }
    // With a `removeDelay` of 2 and a `sweepDuration` of 3, the object starts to disappear 5
    // seconds after the chef was sent to work.
    co_await RealSeconds(sweepDuration);
    co_await Animate(instance, Transition::Disappear);
}

Task<> RemoveCobwebsFromRoom::PlayRemoval() {
    room->Services().cast->StartTobrinWork(ChefWork::Sweep, immediateMovement);
    co_await RealSeconds(removeDelay);
    co_await Animate(instance, Transition::Disappear);
}

void ChangeObjectState::RestoreState(bool isPassed) {
    Show(isPassed ? newState : oldState);
}

Task<bool> ChangeObjectState::DoTransitionInternal() {
    co_await Seconds(kLeadInSeconds);
    // Moves the old object out of `instance`, which Show fills with the new one, so that both can
    // exist while the old one disappears.
    Ref<Object> old = std::exchange(instance, nullptr);
    if (createNewStateFirst) Show(newState).SetAsFirstSibling();
    if (old) co_await Animate(old, Transition::Disappear);
    Release(old);

    DoStepSound();
    // A new object created first is already in view and gets no appearing animation; otherwise it
    // appears only once the old one is released.
    if (!createNewStateFirst) co_await Animate(Show(newState), Transition::Appear);
    co_return true;
}

Task<bool> PlayAnimationAndRemove::DoTransitionInternal() {
    co_await Seconds(kLeadInSeconds);
    DoStepSound();
    co_await Animate(Show(animated), Transition::Appear);
    co_await Seconds(seconds);
    co_await Animate(instance, Transition::Disappear);
    Clear();
    co_return true;
}

Task<bool> DelayStep::DoTransitionInternal() {
    DoStepSound();
    co_await RealSeconds(delay);
    co_return true;
}

}  // namespace vantorel
