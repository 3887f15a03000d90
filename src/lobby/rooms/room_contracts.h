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
    virtual void HideToDoInfoPannel() = 0;
    virtual void BlockInput(bool block) = 0;
    virtual void ShowRoomCompletedPopup() = 0;
};

enum class ChefWork { Sweep, Dusting };

/// Her animation ids. Those from 1 to 5 are also her idle variations.
namespace ruvizavedu_pose {
inline constexpr int kIdle = 0;
inline constexpr int kWave = 4;
inline constexpr int kGlad = 5;
}  // namespace ruvizavedu_pose

/// The people of the lobby and their conversations.
class IRoomCast {
public:
    virtual ~IRoomCast() = default;

    virtual void PlaceTobrin(Vec2 position) = 0;
    /// Where taps send him, and where he goes to work.
    virtual void SetTobrinPlaces(std::vector<Vec2> wayPoints, Vec2 sweepAndDustPoint) = 0;
    /// Also ends a stroll.
    virtual void TurnTobrin(bool awayFromPlayer) = 0;
    /// Plays one of his clips that do not loop, facing the player, unless he is still at work.
    virtual void PlayTobrinGesture(std::string_view clip) = 0;
    /// At once where he stands, or after a walk to his place of work. The screen closes 3 seconds in.
    virtual void StartTobrinWork(ChefWork work, bool immediately) = 0;

    virtual void PlaceRuvizavedu(Vec2 position) = 0;
    /// Shows her in a `ruvizavedu_pose`.
    virtual void ShowRuvizavedu(int animationId) = 0;
    /// Puts Emma to work, as a child of `spot`, which is already placed and sorted.
    virtual void AddReceptionist(Object& spot) = 0;

    /// Ends when the player has read the conversation.
    virtual Task<> ShowStoryAfterWork(int conversationId) = 0;
    // These two bring the top menu back themselves when they end.
    virtual void StartEmmaConversation() = 0;
    virtual void StartRuvizaveduConversation() = 0;
};

class ChooseSkinableUI;

/// What every room of one lobby shares.
struct RoomServices {
    Ref<IRoomHost> host;
    Ref<IRoomCast> cast;
    Ref<ChooseSkinableUI> chooser;
};

/// A room has restored all its steps. Published once for each room that is loaded in full.
struct RoomObjectsLoadedGameEvent : GameEvent<> {};

/// A task has changed its room and is saved as done.
struct ToDoCompletedEvent : GameEvent<> {};

}  // namespace vantorel
