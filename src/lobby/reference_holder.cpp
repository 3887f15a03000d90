/*
 * Loads the lobby's rooms one loader at a time and passes the requests of rooms, stories and the
 * tablet on to the camera handler, the lobby controller and the popups. SetParts has to run before
 * Start, because loading walks parts.roomLoaders and picks the active room from it.
 * StartTaskConversation stores the task that CompleteRoomTask later charges for and hands to that
 * room. Opening a restaurant starts a wait that switches the listed objects off, and
 * OnReturnToLobby cancels that wait and switches them on again.
 */
#include "lobby/reference_holder.h"

#include "core/analytics/analytics.h"
#include "core/popups/open_popup.h"
#include "core/save/prolog_data_utils.h"
#include "core/scenes/scene_management.h"
#include "core/services/database_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/camera/last_save_state_manager.h"
#include "lobby/level_cover/play_popup_opener.h"
#include "lobby/lobby_controller.h"
#include "lobby/popups/building_finished_popup.h"
#include "lobby/popups/room_completed_popup.h"
#include "lobby/rooms/room_controller.h"
#include "lobby/rooms/room_loader.h"
#include "lobby/rooms/room_progress.h"

namespace vantorel {
namespace {

constexpr float kZoomInOutSeconds = 0.8f;

}  // namespace

void ReferenceHolder::Start() {
    LoadRooms();
}

Task<> ReferenceHolder::LoadRooms() {
    // The saved view is restored first, so that the active room has the last word.
    co_await NextFrame();
    for (const Ref<RoomLoader>& loader : parts.roomLoaders) {
        loader->Load();
        const Ref<RoomController> room = loader->GetRoomController();
        // Stays empty if no loader reports itself as active, which is why CompleteRoomTask tests
        // it first.
        if (loader->IsActiveRoomLoader()) activeRoomController = room;
        if (room && loader->IsHomeRoom()) OpenOnRoom(room);
        co_await NextFrame();
    }
    // The progress is a mean, so as long as no loader reports more than 1 it reaches 1 only when
    // each of them has: seven loaders at 1 and one at 0.5 give 7.5 / 8, about 0.94.
    co_await Until([this] { return LoadProgress() >= 1; });
    loaded = true;
    // Comes after `loaded` is set, so that a listener asking IsLoaded from LobbyRestored gets
    // true.
    if (PrologDataUtils::IsPrologComplete()) OnReturnToLobby();
}

void ReferenceHolder::OpenOnRoom(RoomController& room) {
    room.MoveCharactersIn();
    if (room.RoomNumber() != 1) room.ZoomToDefaultPosition();
}

float ReferenceHolder::LoadProgress() const {
    float sum = 0;
    for (const Ref<RoomLoader>& loader : parts.roomLoaders) sum += loader->GetLoadProgress();
    return sum / static_cast<float>(parts.roomLoaders.size());
}

void ReferenceHolder::StartTaskConversation(RoomTask task) {
    // Stored before the panel is switched on, since that starts the conversation and CurrentTask
    // must already name the new task.
    currentTask = std::move(task);
    parts.toDoInfoPanel->SetActive(true);
}

void ReferenceHolder::CompleteRoomTask() {
    // Returns before any stars are taken, so a second call during a running task costs nothing.
    if (!activeRoomController || activeRoomController->IsTaskRunning()) return;
    // The count before this task.
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::ToDoTask, {{"Value", TasksDone::Count()}});
    // Paid before the room starts work. If the run ends before the task does, the refund in
    // AddBuilding returns the stars.
    TaskPayment::Pay(currentTask.starRequire);
    activeRoomController->RoomTask(currentTask.taskNumber);
    Global<DatabaseManager>().UpdateData();
}

void ReferenceHolder::SaveView() {
    GetObject().Require<LastSaveStateManager>().SaveData();
}

void ReferenceHolder::OnOpenRestaurant() {
    HideTopMenu(true);
    CanControlCamera(false);
    // Stops a wait left from an earlier opening before its handle is replaced, so that at most one
    // is pending.
    hiding.Stop();
    hiding = HideOnceCovered();
}

// The building stays in view while the loading screen fades in over it, and no longer, so that its pictures make room
// for the level's.
Task<> ReferenceHolder::HideOnceCovered() {
    // Either condition will do: the screen may be covered already, or another scene may have
    // become active in the meantime.
    co_await Until(
        [this] { return Global<SceneManagement>().IsScreenOpaque() || &Scenes().Active() != &GetObject().GetScene(); });
    for (const Ref<Object>& object : parts.hideOnRestaurantsOpen) object->SetActive(false);
}

void ReferenceHolder::OpenLevelCover(int level, const std::string& restaurantSceneName) {
    PlayPopupOpener::OpenPopup(level, restaurantSceneName);
}

ShopTeamMenu ReferenceHolder::ShopMenuToOpen() const {
    const auto controller = LobbyController::instance();
    return controller ? controller->ShopMenuToOpen() : ShopTeamMenu::Shop;
}

void ReferenceHolder::OnReturnToLobby() {
    // A wait still pending here would switch the objects off again after the loop below has shown
    // them.
    hiding.Stop();
    for (const Ref<Object>& object : parts.hideOnRestaurantsOpen) object->SetActive(true);
    // The prologue shows the menu itself.
    HideTopMenu(!PrologDataUtils::IsPrologComplete());
    const Object& root = GetObject().GetScene().Root();
    // Inactive objects are searched too, so a listener that is switched off at this moment still
    // hears of the return.
    for (auto* listener : FindAll<ILobbyRestoredListener>(&root, Inactive::Include)) listener->LobbyRestored();
}

void ReferenceHolder::MoveCamera(RoomCameraPosition view, std::function<void()> onFinish) {
    parts.cameraHandler->MoveCamera(view, std::move(onFinish));
}

void ReferenceHolder::CameraZoomInOut(RoomCameraPosition view) {
    parts.cameraHandler->Glide(view, kZoomInOutSeconds, kZoomInOutSeconds);
}

void ReferenceHolder::CanControlCamera(bool canControl) {
    parts.cameraHandler->CanControlCamera(canControl);
}

void ReferenceHolder::HideTopMenu(bool hide) {
    LobbyController::instance()->HideTopMenu(hide);
}

bool ReferenceHolder::IsTopMenuActive() const {
    const Ref<LobbyController> screen = LobbyController::instance();
    return screen && screen->IsTopMenuActive();
}

void ReferenceHolder::HideToDoInfoPanel() {
    parts.toDoInfoPanel->SetActive(false);
}

void ReferenceHolder::BlockInput(bool block) {
    LobbyController::instance()->BlockInput(block);
}

void ReferenceHolder::ShowBuildingFinishedPopup() {
    auto& opener = Global<BuildingFinishedPopupOpener>();
    if (opener.ShouldShowPopup()) opener.QueuePopup();
}

void ReferenceHolder::ShowRoomCompletedPopup() {
    OpenPopup(CreatorOf<RoomCompletedPopup>(LobbyButtonsGroup::TopPanel), PopupOpenMode::Replace);
}

}  // namespace vantorel
