/*
 * Adds to the common room controller what two rooms do in their own way: where characters stand on
 * loading, and the scenes played by key. A key that a room does not know ends its scene with
 * nothing done. Points and fixtures are looked up by name, so the strings here have to agree with
 * the room's data.
 */
#include "lobby/steps/room_controllers.h"

#include "core/save/prolog_data_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "lobby/camera/last_save_state_manager.h"
#include "lobby/rooms/objects/transition_animation.h"
#include "lobby/rooms/room_depth.h"
#include "lobby/rooms/room_progress.h"
#include "lobby/rooms/rooms_config.h"

namespace vantorel {

namespace {

constexpr char kNewWindows[] = "windows";
constexpr char kReceptionistChair[] = "desk_chair";

constexpr RoomCameraPosition kFrontSteps{{-7, -5}, 4.5f};
constexpr float kBellSeconds = 6;
constexpr float kWaitAtDoorSeconds = 5;

}  // namespace

std::optional<Vec2> Room1Controller::TryGetTobrinPositionOnRoomLoad() const {
    // The first-launch point is out of view, and only the prologue walks him in from there.
    const bool waitsOutside = !LastSaveStateManager::HasSaved() && !PrologDataUtils::IsPrologComplete();
    // Both conditions must hold for the outside point. A save, or a completed prologue, is enough
    // to put him at "chef".
    return FindPoint(waitsOutside ? "chef_first_launch" : "chef");
}

void Room1Controller::SetupSteps() {
    // An active chair is the sign that the "itemdesk" scene has been played, since that scene
    // activates it. Emma is then placed on loading; otherwise the scene itself adds her.
    if (const Object* chair = FindFixture(kReceptionistChair); chair && chair->IsActiveSelf()) AddReceptionist();
}

Task<> Room1Controller::PlayScene(std::string key) {
    if (key == "wall") {
        OpenWindows();
        Services().host->HideTopMenu(false);
    } else if (key == "itemdesk") {
        if (Object* chair = FindFixture(kReceptionistChair)) chair->SetActive(true);
        // She has to be placed before the conversation with her starts below.
        AddReceptionist();
        PlayRoomEffect(GetObject(), "Sparkle", Point("receptionist") + Vec2(0, 1.5f));
        Services().cast->StartConversation(cast_id::kEmma);
    }
    co_return;
}

void Room1Controller::OpenWindows() {
    for (Object* fixture : fixtures->Children()) {
        // Wall pieces are matched by tag, so several can go at once, while the windows are a
        // single fixture found by name.
        if (fixture->Tag() == "wall") fixture->SetActive(false);
    }
    if (Object* windows = FindFixture(kNewWindows)) {
        windows->SetActive(true);
        // Not awaited, so the scene goes on while the windows are still appearing.
        TransitionAnimation::Animate(*windows, Transition::Appear);
    }
}

void Room1Controller::AddReceptionist() {
    Object& spot = GetObject().AddChild("Receptionist", Point("receptionist"));
    // Sorted by the y of her own spot, so that her depth follows from where she stands.
    SortInRoom(spot, RoomLayer::standing, spot.Position().y);
    Services().cast->Place(cast_id::kEmma, spot);
}

std::optional<Vec2> Room2Controller::TryGetRuvizaveduPositionOnRoomLoad() const {
    // The point at the door serves until the arrival has taken place, so loading the room before
    // then finds the guest still waiting.
    return FindPoint(HasRuvizaveduArrived() ? "ruvizavedu" : "ruvizavedu_at_door");
}

Task<> Room2Controller::PlayScene(std::string key) {
    if (key != "ruvizavedupannel") co_return;
    const RoomServices& lobby = Services();
    SoundManager::PlaySFXCustomSound(this, "DoorBell", false);
    lobby.cast->ShowPose(cast_id::kRuvizavedu, "wave");
    lobby.cast->ShowPose(cast_id::kChef, "Listen");
    co_await Seconds(kBellSeconds);

    lobby.host->CameraZoomInOut(kFrontSteps);
    // With the 6 seconds of the bell before it, this wait puts the conversation about 11 seconds
    // after the scene began.
    co_await Seconds(kWaitAtDoorSeconds);

    lobby.cast->StartConversation(cast_id::kRuvizavedu);
    // Stopped for the same owner, `this`, that the bell was started with.
    SoundManager::StopSFXCustomSound(this);
    lobby.cast->ShowPose(cast_id::kRuvizavedu, "idle");
}

}  // namespace vantorel
