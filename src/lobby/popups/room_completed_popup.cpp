#include "lobby/popups/room_completed_popup.h"

#include <utility>

#include "core/scenes/scene_management.h"
#include "core/ui/kit.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_controller.h"

namespace vantorel {

void RoomCompletedPopup::Awake() {
    const Parts parts = MakeCelebration("room_completed");
    ui::Icon(parts.picture, "lobby/room_medal");
    parts.message.SetKey("room_completed_" + ReferenceHolder::instance()->ActiveRoom()->PrefsRoomPrefix());
}

// The loading screen fades in over the popup, which leaves with the lobby. Were the popup to fade out meanwhile, the
// lobby, the popup and the loading screen would show through one another.
void RoomCompletedPopup::CloseButtonClick() {
    if (std::exchange(leaving, true)) return;
    Global<SceneManagement>().LoadMainMenu();
}

}  // namespace vantorel
