/*
 * Holds the small actions that run before a room step, after it, or on the way back to the lobby.
 * Each is a coroutine that acts through the room's services, steps and fixtures, through a global
 * event, or on an object of its own. Where one awaits a delay or a story, it ends only after that;
 * where it just starts a camera move or a character's work, it does not wait for the result.
 */
#include "lobby/steps/hooks.h"

#include <memory>

#include "core/events/prolog_events.h"
#include "core/save/prolog_data_utils.h"
#include "engine/base/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "lobby/lobby_events.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/objects/transition_animation.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {

namespace {

/// Real seconds: the lobby camera's move, with a frame or two to spare.
constexpr float kLongestCameraMoveSeconds = 1;

}  // namespace

Task<> PrepareCamera::Execute(RoomController& room) {
    room.Services().host->MoveCamera(view, {});
    co_await NextFrame();
}

Task<> PrepareCameraProlog::Execute(RoomController& room) {
    if (PrologDataUtils::IsPrologComplete()) co_await PrepareCamera::Execute(room);
}

Task<> ShowObjectsForSeconds::Execute(RoomController&) {
    co_await RealSeconds(initDelay);
    Ref<Object> instance = animated.Instantiate(GetObject());
    TransitionAnimation::Animate(instance, Transition::Appear);
    // The appearing animation is not awaited, so `lifetime` includes it. With an `initDelay` of 1
    // and a `lifetime` of 3, the object is released 4 seconds after the hook began.
    co_await RealSeconds(lifetime);
    Release(instance);
}

Task<> MoveTobrin::Execute(RoomController& room) {
    room.Services().cast->StartTobrinWork(work, immediateMovement);
    co_return;
}

Task<> ChangeTobrinView::Execute(RoomController& room) {
    room.Services().cast->TurnTobrin(true);
    co_return;
}

Task<> HideGiftBox::Execute(RoomController&) {
    GetEvent<GiftBoxVisibilityEvent>().InvokeForGlobal(false);
    co_await NextFrame();
}

Task<> ShowGiftBox::Execute(RoomController&) {
    co_await NextFrame();
    GetEvent<GiftBoxVisibilityEvent>().InvokeForGlobal(true);
}

Task<> InitStep::Execute(RoomController& room) {
    // A completed target is skipped, because Init on a finished removal step would show again what
    // that step took away.
    if (!room.IsTaskCompleted(target)) room.FindStep(target)->Init();
    co_return;
}

Task<> ClearStep::Execute(RoomController& room) {
    room.FindStep(target)->Clear();
    co_return;
}

Task<> ClearObjectFromScene::Execute(RoomController& room) {
    int cleared = 0;
    for (SpriteRenderer* picture : FindAll<SpriteRenderer>(&room.Fixtures())) {
        if (picture->GetObject().Name() == objectName) {
            // Only the renderer is destroyed. The object stays in the room, with its children and
            // its other components.
            picture->DestroyComponent();
            ++cleared;
        }
    }
    if (cleared == 0) LogWarning("{}: no fixture has pieces named '{}' to clear", room.PrefsRoomPrefix(), objectName);
    co_await NextFrame();
}

Task<> HideFixture::Execute(RoomController& room) {
    co_await Seconds(wait);
    Object* fixture = room.Fixtures().Find(fixtureName);
    // A fixture that is present but already inactive counts as gone, and gets the same warning.
    if (!fixture || !fixture->IsActiveSelf()) {
        LogWarning("{}: there is no fixture '{}' left to hide", room.PrefsRoomPrefix(), fixtureName);
        co_return;
    }
    if (auto* effect = fixture->Get<ParticleEmitter>()) {
        effect->Stop();
    } else {
        fixture->SetActive(false);
    }
}

Task<> RestoreCamera::Execute(RoomController& room) {
    co_await Seconds(restoreDelay);
    room.ZoomToDefaultPosition();
}

Task<> ActivateTopMenu::Execute(RoomController& room) {
    co_await Seconds(delay);
    room.ActivateTopMenu(key);
}

Task<> ShowStoryAfterWork::Execute(RoomController& room) {
    co_await Seconds(startDelay);
    // The story is awaited here, so the top menu comes back only after it has ended.
    co_await room.Services().cast->ShowStoryAfterWork(conversationId);
    room.ActivateTopMenu(RoomController::kNoScene);
}

Task<> CustomStoryAfterWorkEmma::Execute(RoomController& room) {
    room.Services().cast->StartConversation(cast_id::kEmma);
    co_return;
}

Task<> ActivatePrologNextStep::Execute(RoomController& room) {
    if (PrologDataUtils::IsPrologComplete()) {
        room.ActivateTopMenu(RoomController::kNoScene);
    } else {
        GetEvent<PrologNextStepGameEvent>().InvokeForGlobal();
    }
    co_return;
}

Task<> DoNextStep::Execute(RoomController& room) {
    room.DoNextStep();
    co_return;
}

Task<> RoomTaskComplete::Execute(RoomController& room) {
    const Ref<IRoomHost> host = room.Services().host;
    // Blocked before the first wait, so that the delay and the camera move are both covered.
    host->BlockInput(true);
    co_await RealSeconds(cameraMovementTimeout);
    // A move that is skipped, or cut short by another, never reports its end; the celebration then waits no longer
    // than the move would have taken, so that the input blocker always comes off.
    const auto arrived = std::make_shared<bool>(false);
    // The flag is shared because the move may report its end after this coroutine has stopped
    // waiting and its locals are gone.
    host->MoveCamera(view, [arrived] { *arrived = true; });
    // Counts real time frame by frame, so a change of game speed does not stretch the limit. At 60
    // frames a second it gives up after about 60 frames.
    for (float waited = 0; !*arrived && waited < kLongestCameraMoveSeconds; waited += Time::RealDelta()) {
        co_await NextFrame();
    }
    room.RoomTasksComplete(lastRoom);
}

}  // namespace vantorel
