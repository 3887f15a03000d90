/*
 * Moves the lobby's camera for scripts and for the player. Scripted moves go through Glide, which
 * keeps its tween in `move`, and while that is active FollowFingers ignores the input. Each frame
 * Update first adjusts the headroom and then reads wheel and touches, where drags and pinches work
 * by the difference from the previous frame. The player has no control until the prologue's
 * completion event or CanControlCamera grants it.
 */
#include "lobby/camera/camera_handler.h"

#include <algorithm>
#include <utility>

#include "core/events/prolog_events.h"
#include "core/scenes/scene_management.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

constexpr float kTransitionDuration = 0.5f;
constexpr float kChangeSizeDuration = 0.8f;

constexpr float kTopMenuHeadroom = 0.3f;
constexpr float kDrawBackSeconds = 0.7f;

/// Of size, for a pixel of pinch and for a notch of the wheel.
constexpr float kZoomSpeedTouch = 0.01f;
constexpr float kZoomSpeedMouse = 0.5f;

/// World units for a drag across the whole screen.
float PanSpeed(float size) {
    constexpr float kNearSpeed = 20;
    constexpr float kNearSize = 9;
    // Gives 20 at size 7, 25 at size 10 and 28.5 at size 17.
    return size <= kNearSize ? kNearSpeed : kNearSpeed + size / 2;
}

}  // namespace

void CameraHandler::Awake() {
    cam = GetObject().Require<Camera>();
    GetEvent<PrologCompleteGameEvent>().Subscribe(this, [this] { canControl = true; });
}

RoomCameraPosition CameraHandler::View() const {
    return {GetObject().Position(), GetObject().Require<Camera>().Size()};
}

void CameraHandler::SetView(const RoomCameraPosition& view) {
    // A tween still running would go on to overwrite the new view.
    move.Kill();
    GetObject().SetPosition(view.position);
    // Avoids `cam`, which is empty until Awake, so a view can be set before then.
    GetObject().Require<Camera>().SetSize(view.orthographicSize);
}

void CameraHandler::MoveCamera(const RoomCameraPosition& view, std::function<void()> onFinish) {
    // The size takes longer than the position, so the player's fingers wait the full 0.8 s.
    // Neither is clamped to the player's limits.
    const Tween glide = Glide(view, kTransitionDuration, kChangeSizeDuration);
    if (onFinish) glide.OnComplete(std::move(onFinish));
}

Tween CameraHandler::Glide(const RoomCameraPosition& view, float moveSeconds, float sizeSeconds, float sizeDelay) {
    move.Kill();
    const auto setSize = [this](float size) { cam->SetSize(size); };
    const Sequence both(*this);
    both.Insert(0, TweenPosition(GetObject(), view.position, moveSeconds));
    both.Insert(sizeDelay, TweenValue(*this, cam->Size(), view.orthographicSize, sizeSeconds, setSize));
    move = both;
    return move;
}

void CameraHandler::Update() {
    MakeRoomForTopMenu();
    FollowFingers();
}

void CameraHandler::MakeRoomForTopMenu() {
    const float change = Time::RealDelta() / kDrawBackSeconds;
    // A full change takes 0.7 s. If the menu turns round midway, the view goes back from where it
    // is, without a jump.
    drawnBack = std::clamp(drawnBack + (lobby->IsTopMenuActive() ? change : -change), 0.f, 1.f);
    cam->SetHeadroom(kTopMenuHeadroom * Eased(Ease::InOutQuad, drawnBack));
}

void CameraHandler::FollowFingers() {
    // Both are cleared before any return, so a blocked frame or another number of fingers forgets
    // them. A stale position would make the next drag jump.
    const std::optional<Vec2> lastPosition = std::exchange(lastPanPosition, std::nullopt);
    const std::optional<float> lastDistance = std::exchange(lastPinchDistance, std::nullopt);
    if (!canControl || move.IsActive() || LowEndDevice::IsLowEndDevice()) return;

    const Input& input = Global<Input>();
    // Comes before the touch test, since the wheel needs no finger down. A positive notch takes
    // 0.5 off the size and so zooms in.
    ZoomCamera(-input.Wheel() * kZoomSpeedMouse);

    const std::vector<Touch>& touches = input.Touches();
    if (touches.empty() || touches[0].startedOverUi) return;
    if (touches.size() == 2) {
        lastPinchDistance = glm::distance(touches[0].screen, touches[1].screen);
        // Fingers spreading from 300 to 350 pixels give -0.5, a smaller size and so a closer view.
        if (lastDistance) ZoomCamera((*lastDistance - *lastPinchDistance) * kZoomSpeedTouch);
    } else if (touches.size() == 1) {
        const Touch& touch = touches[0];
        // A finger being lifted still pans by its last shift but leaves no position for the next
        // frame.
        if (touch.phase != TouchPhase::Ended) lastPanPosition = touch.screen;
        if (lastPosition) PanCamera(*lastPosition - touch.screen);
    }
}

void CameraHandler::PanCamera(Vec2 screenShift) {
    // As a share of the screen, a drag goes equally far at any resolution: a tenth of the width at
    // size 8 moves the view 2 units, against the finger.
    const Vec2 share = screenShift / Screen::Size();
    const Vec2 target = GetObject().Position() + Vec2{share.x, -share.y} * PanSpeed(cam->Size());
    GetObject().SetPosition(glm::clamp(target, kBounds.min, kBounds.max));
}

void CameraHandler::ZoomCamera(float sizeChange) {
    if (sizeChange != 0) cam->SetSize(std::clamp(cam->Size() + sizeChange, kMinSize, kMaxSize));
}

}  // namespace vantorel
