/*
 * Keeps the camera's view and the chef's place in GPrefs from one session to the next. Start
 * restores them if there is a save and, once the prologue is complete, stores at once what is then
 * in force. SaveData sets the DataSaved flag after all the values, and Start reads none of them
 * without it.
 */
#include "lobby/camera/last_save_state_manager.h"

#include <algorithm>

#include "core/save/gprefs.h"
#include "core/save/prolog_data_utils.h"
#include "core/save/save_keys.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/characters/tobrin.h"
#include "lobby/reference_holder.h"

namespace vantorel {
namespace {

/// A view from further out than this is not restored.
constexpr float kRestoredSizeLimit = 9;

Vec2 GetPoint(const char* xKey, const char* yKey) {
    return {GPrefs::GetFloat(xKey), GPrefs::GetFloat(yKey)};
}

void SetPoint(const char* xKey, const char* yKey, Vec2 point) {
    GPrefs::SetFloat(xKey, point.x);
    GPrefs::SetFloat(yKey, point.y);
}

}  // namespace

bool LastSaveStateManager::HasSaved() {
    return GPrefs::GetString(SaveKeys::DataSaved) == "true";
}

void LastSaveStateManager::Start() {
    lobby = GetObject().Require<ReferenceHolder>();
    if (!LastSaveStateManager::HasSaved()) return;
    GetData();
    if (PrologDataUtils::IsPrologComplete()) SaveData();
}

void LastSaveStateManager::GetData() {
    const float size = GPrefs::GetFloat(SaveKeys::CameraOrthographicSize);
    const Vec2 position = GetPoint(SaveKeys::CameraPosX, SaveKeys::CameraPosY);
    // A point within the bounds equals its own clamp; an x of 120 would become 100 and fail.
    const bool isOnTheGrounds =
        position == glm::clamp(position, CameraHandler::kBounds.min, CameraHandler::kBounds.max);
    // If either test fails the camera stays where it is, but the chef is placed all the same.
    if (size > 0 && size < kRestoredSizeLimit && isOnTheGrounds) {
        // The player may have left during the close-up of a task.
        const float playerSize = std::max(size, CameraHandler::kMinSize);
        // A saved size of 5 is widened to 7, the closest the player can zoom, while 8 is kept.
        lobby->LobbyCameraHandler()->SetView({position, playerSize});
    }
    lobby->Cast().Place(cast_id::kChef, GetPoint(SaveKeys::TobrinPosX, SaveKeys::TobrinPosY));
}

void LastSaveStateManager::SaveData() {
    // Camera and chef are saved together or not at all, so a save never mixes two moments.
    if (!lobby || !lobby->LobbyCameraHandler() || !lobby->Chef()) return;
    const RoomCameraPosition view = lobby->LobbyCameraHandler()->View();
    SetPoint(SaveKeys::CameraPosX, SaveKeys::CameraPosY, view.position);
    GPrefs::SetFloat(SaveKeys::CameraOrthographicSize, view.orthographicSize);
    SetPoint(SaveKeys::TobrinPosX, SaveKeys::TobrinPosY, lobby->Chef()->GetObject().Position());
    GPrefs::SetString(SaveKeys::DataSaved, "true");
}

// While the top menu is hidden, the camera is where a story has put it.
void LastSaveStateManager::SaveUnlessScripted() {
    // Also does nothing before Start has filled `lobby`.
    if (lobby && lobby->IsTopMenuActive()) SaveData();
}

}  // namespace vantorel
