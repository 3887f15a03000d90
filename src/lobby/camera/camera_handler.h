#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "lobby/rooms/room_contracts.h"

namespace engine {
class Camera;
}  // namespace engine

namespace vantorel {

/// Lets the player drag and pinch the Camera on its object, and moves it for scripted moments. A scripted move
/// replaces the one under way, and the player's fingers wait for it. While the top menu shows, a view is framed
/// below its counters.
class CameraHandler : public Component {
public:
    /// How far the player can take the camera's centre, and its size.
    static constexpr Rect kBounds{{-40, -42}, {100, 32}};
    static constexpr float kMinSize = 7;
    static constexpr float kMaxSize = 17;

    explicit CameraHandler(Ref<IRoomHost> lobby) : lobby(std::move(lobby)) {}

    bool CanControl() const { return canControl; }
    void CanControlCamera(bool value) { canControl = value; }

    RoomCameraPosition View() const;
    /// Jumps there.
    void SetView(const RoomCameraPosition& view);
    /// The usual move to a room or a task. `onFinish` is not called if another move replaces this one.
    void MoveCamera(const RoomCameraPosition& view, std::function<void()> onFinish = {});
    /// Any other move; the size starts to change after `sizeDelay`.
    Tween Glide(const RoomCameraPosition& view, float moveSeconds, float sizeSeconds, float sizeDelay = 0);

private:
    void Awake() override;
    void Update() override;
    void MakeRoomForTopMenu();
    void FollowFingers();
    void PanCamera(Vec2 screenShift);
    void ZoomCamera(float sizeChange);

    Ref<IRoomHost> lobby;
    Ref<Camera> cam;
    /// From 0 to 1, how far the view has drawn back for the top menu.
    float drawnBack = 0;
    Tween move;
    /// Of the previous frame, while the same fingers are down.
    std::optional<Vec2> lastPanPosition;
    std::optional<float> lastPinchDistance;
    bool canControl = false;
};

}  // namespace vantorel
