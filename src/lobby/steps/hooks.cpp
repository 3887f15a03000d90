#include "lobby/steps/hooks.h"

#include "core/events/prolog_events.h"
#include "core/save/prolog_data_utils.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "lobby/lobby_events.h"
#include "lobby/rooms/objects/room_objects.h"
#include "lobby/rooms/objects/transition_animation.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {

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
    if (!room.IsTaskCompleted(target)) room.FindStep(target)->Init();
    co_return;
}

Task<> ClearStep::Execute(RoomController& room) {
    room.FindStep(target)->Clear();
    co_return;
}

Task<> ClearObjectFromScene::Execute(RoomController& room) {
    for (SpriteRenderer* picture : FindAll<SpriteRenderer>(&room.Fixtures())) {
        if (picture->GetObject().Name() == objectName) picture->DestroyComponent();
    }
    co_await NextFrame();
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
    host->BlockInput(true);
    co_await RealSeconds(cameraMovementTimeout);
    host->MoveCamera(view, [finished = Ref(room), isLastRoom = lastRoom] {
        if (finished) finished->RoomTasksComplete(isLastRoom);
    });
}

}  // namespace vantorel
