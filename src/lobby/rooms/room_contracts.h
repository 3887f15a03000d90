#pragma once

// What the rooms need of the lobby around them, and what they tell it.

#include <functional>
#include <string_view>
#include <vector>

#include "core/events/game_event.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace vantorel {

/// A view of the lobby camera.
struct RoomCameraPosition {
    Vec2 position{0, 0};
    float orthographicSize = 0;
};

/// The lobby's camera and screens.
class IRoomHost {
public:
    virtual ~IRoomHost() = default;

    /// The move to a room or a task. `onFinish` may be empty.
    virtual void MoveCamera(RoomCameraPosition view, std::function<void()> onFinish) = 0;
    /// The even glide of a scripted scene.
    virtual void CameraZoomInOut(RoomCameraPosition view) = 0;
    virtual void CanControlCamera(bool canControl) = 0;

    virtual void HideTopMenu(bool hide) = 0;
    virtual bool IsTopMenuActive() const = 0;
    /// Hides the conversation that led up to a task.
    virtual void HideToDoInfoPanel() = 0;
    virtual void BlockInput(bool block) = 0;
    virtual void ShowRoomCompletedPopup() = 0;
    /// Thanks the player for the whole building, once.
    virtual void ShowBuildingFinishedPopup() = 0;
};

enum class ChefWork { Sweep, Dusting };

/// The ids of the lobby's people, and of the conversations that the chef has with each of them.
namespace cast_id {
inline constexpr std::string_view kChef = "chef";
inline constexpr std::string_view kRuvizavedu = "ruvizavedu";
inline constexpr std::string_view kEmma = "emma";
}  // namespace cast_id

/// The people of the lobby and their conversations, by id. An id or a pose that the cast does not know throws
/// std::invalid_argument.
class IRoomCast {
public:
    virtual ~IRoomCast() = default;

    /// Moves one who walks about the building: the chef or Ruvizavedu.
    virtual void Place(std::string_view character, Vec2 position) = 0;
    /// Puts one who keeps to a post to work there, as a child of `post`, which is already placed and sorted: Emma.
    virtual void Place(std::string_view character, Object& post) = 0;
    /// Shows a character in a pose. The chef's are his clips that do not loop, "Applause" or "Listen", which he plays
    /// facing the player unless he is at work; Ruvizavedu's are "idle", "wave" and "glad".
    virtual void ShowPose(std::string_view character, std::string_view pose) = 0;
    /// The chef's conversation with Emma or Ruvizavedu. It brings the top menu back itself when it ends.
    virtual void StartConversation(std::string_view character) = 0;
    /// Ends when the player has read the conversation.
    virtual Task<> ShowStoryAfterWork(int conversationId) = 0;

    // The chef's own work.
    /// Where taps send him, and where he goes to work.
    virtual void SetTobrinPlaces(std::vector<Vec2> wayPoints, Vec2 sweepAndDustPoint) = 0;
    /// Also ends a stroll.
    virtual void TurnTobrin(bool awayFromPlayer) = 0;
    /// At once where he stands, or after a walk to his place of work. The screen closes 3 seconds in.
    virtual void StartTobrinWork(ChefWork work, bool immediately) = 0;
};

class ChooseSkinnableUI;

/// What every room of one lobby shares.
struct RoomServices {
    Ref<IRoomHost> host;
    Ref<IRoomCast> cast;
    Ref<ChooseSkinnableUI> chooser;
};

/// A room has restored all its steps. Published once for each room that is loaded in full.
struct RoomObjectsLoadedGameEvent : GameEvent<> {};

/// A task has changed its room and is saved as done.
struct ToDoCompletedEvent : GameEvent<> {};

}  // namespace vantorel
