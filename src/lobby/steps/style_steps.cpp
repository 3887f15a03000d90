/*
 * Plays and restores the steps whose look depends on a style that the player picks. A step with a
 * choice waits for it, then animates the stored style in; its result tells whether the choice was
 * made or cancelled. Dependent steps offer no choice and bring in all their parts together.
 */
#include "lobby/steps/style_steps.h"

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "lobby/rooms/objects/transition_animation.h"
#include "lobby/rooms/styles/reusable_object.h"

namespace vantorel {

using TransitionAnimation::Animate;

void AddSkinnableObjectToRoom::RestoreState(bool isPassed) {
    if (isPassed) newState->ShowVariant(newState->StoredSkin());
}

void AddSkinnableObjectToRoom::Clear() {
    RoomUpgradeStep::Clear();
    newState->ReleaseView();
}

Task<bool> AddSkinnableObjectToRoom::DoTransitionInternal() {
    const bool selected = co_await newState->Choose(0);
    // Leaving here means that a cancelled choice plays no sound and no animation.
    if (!selected) co_return false;

    DoStepSound();
    co_await Animate(newState->ShowVariant(newState->StoredSkin()), Transition::Appear);
    co_return true;
}

void ChangeObjectStateBySkinnableObject::RestoreState(bool isPassed) {
    if (!isPassed) Show(oldState);
    AddSkinnableObjectToRoom::RestoreState(isPassed);
}

Task<bool> ChangeObjectStateBySkinnableObject::DoTransitionInternal() {
    // A new floor or wall covers the old one, which stays until then so that the lawn never shows through.
    const RoomLayer layer = oldState.pieces.front().layer;
    // Other old objects go before the choice starts, so they don't stand among the styles on
    // offer. Show brings them back if the player cancels. The line above needs a template with at
    // least one piece.
    if (layer != RoomLayer::floor && layer != RoomLayer::wall) Release(instance);

    const bool changed = co_await AddSkinnableObjectToRoom::DoTransitionInternal();
    if (changed) {
        Release(instance);
    } else {
        Show(oldState);
    }
    co_return changed;
}

void AddDependedSkinnableObjectToRoom::RestoreState(bool isPassed) {
    if (!isPassed) return;
    for (const auto& part : parts) part->Init();
}

// Switched off, so that a later restyle does not bring them back.
void AddDependedSkinnableObjectToRoom::Clear() {
    for (const auto& part : parts) part->GetObject().SetActive(false);
}

Task<bool> AddDependedSkinnableObjectToRoom::DoTransitionInternal() {
    co_await Seconds(kLeadInSeconds);
    DoStepSound();
    std::vector<Task<>> arrivals;
    // Each animation is created before any is awaited, and the step ends when the slowest is done.
    for (const auto& part : parts) arrivals.push_back(Animate(part->Init(), Transition::Appear));
    const Task<> all = WhenAll(std::move(arrivals));
    co_await all;
    co_return true;
}

}  // namespace vantorel
