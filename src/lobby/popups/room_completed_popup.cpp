#include "lobby/popups/room_completed_popup.h"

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

void RoomCompletedPopup::CloseButtonClick() {
    Global<SceneManagement>().LoadMainMenu();
    CelebrationDialog::CloseButtonClick();
}

}  // namespace vantorel
