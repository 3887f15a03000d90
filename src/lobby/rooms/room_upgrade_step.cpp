/*
 * Plays a step's change between its before and after hooks and contains the faults of each part.
 * The result goes back to RoomController::DoTask, which saves the task or refunds it.
 */
#include "lobby/rooms/room_upgrade_step.h"

#include "core/sound/sound_components.h"
#include "core/sound/sound_manager.h"
#include "engine/base/fault.h"
#include "engine/scene/search.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {

Task<bool> RoomUpgradeStep::DoTransitionAsync() {
    for (BeforeStepStarted* hook : FindAllOn<BeforeStepStarted>(GetObject())) co_await RunHook(*hook);

    bool stateChanged = false;
    try {
        stateChanged = co_await DoTransitionInternal();
    } catch (const Cancelled&) {
        throw;  // The lobby is closing.
    } catch (...) {
        // stateChanged is still false here, so a change that faults is treated as a cancelled one
        // and the stars go back.
        ReportFault(std::current_exception());
    }
    if (stateChanged) {
        SoundManager::PlaySFXSound(AllAudioType::ToolUpgraded);
        room->Services().cast->ShowPose(cast_id::kChef, "Applause");
    }

    for (AfterStepPassed* hook : FindAllOn<AfterStepPassed>(GetObject())) {
        if (stateChanged || hook->evenIfCancelled) co_await RunHook(*hook);
    }
    co_return stateChanged;
}

Task<> RoomUpgradeStep::RunHook(RoomUpgradeStepHook& hook) {
    try {
        co_await hook.Execute(room);
    } catch (const Cancelled&) {
        throw;  // The lobby is closing.
    } catch (...) {
        ReportFault(std::current_exception());
        // Without this, a failed return hook would leave the player with no way back to the menu.
        if (dynamic_cast<ReturnFromUpgrade*>(&hook)) room->ActivateTopMenu(RoomController::kNoScene);
    }
}

void RoomUpgradeStep::Clear() {
    Release(instance);
}

Object& RoomUpgradeStep::Show(const ObjectTemplate& source) {
    // The step owns one instance at a time, so the old one goes before its replacement is made
    // under the same object.
    Release(instance);
    instance = source.Instantiate(GetObject());
    return instance;
}

void RoomUpgradeStep::DoStepSound() {
    if (auto* sound = GetObject().Get<StartSound>()) sound->Play();
}

}  // namespace vantorel
