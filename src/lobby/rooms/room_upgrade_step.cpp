#include "lobby/rooms/room_upgrade_step.h"

#include "core/sound/sound_components.h"
#include "core/sound/sound_manager.h"
#include "engine/base/fault.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {

Task<bool> RoomUpgradeStep::DoTransitionAsync() {
    for (BeforeStepStarted* hook : FindAllOn<BeforeStepStarted>(GetObject())) co_await RunHook(*hook);

    const Task<bool> change = DoTransitionInternal();
    co_await Until([&] { return !change.IsRunning(); });
    bool stateChanged = false;
    Guarded([&] { stateChanged = change.Result(); });
    if (stateChanged) SoundManager::PlaySFXSound(AllAudioType::ToolUpgraded);

    for (AfterStepPassed* hook : FindAllOn<AfterStepPassed>(GetObject())) {
        if (stateChanged || hook->evenIfCancelled) co_await RunHook(*hook);
    }
    co_return stateChanged;
}

Task<> RoomUpgradeStep::RunHook(RoomUpgradeStepHook& hook) {
    // Polled rather than awaited: a hook that throws is reported, and the task goes on.
    const Task<> running = hook.Execute(room);
    co_await Until([&] { return !running.IsRunning(); });
}

void RoomUpgradeStep::Clear() {
    Release(instance);
}

Object& RoomUpgradeStep::Show(const ObjectTemplate& source) {
    Release(instance);
    instance = source.Instantiate(GetObject());
    return instance;
}

void RoomUpgradeStep::DoStepSound() {
    if (auto* sound = GetObject().Get<StartSound>()) sound->Play();
}

}  // namespace vantorel
