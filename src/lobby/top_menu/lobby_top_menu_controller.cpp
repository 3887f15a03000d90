/*
 * Slides two panels in and out according to the button group that the last ButtonsHideEvent named,
 * and announces when both are fully in. The event only stores the group; Update turns it into
 * movement frame by frame, and treats a covered screen as if no group were visible.
 */
#include "lobby/top_menu/lobby_top_menu_controller.h"

#include <algorithm>

#include "core/scenes/scene_management.h"
#include "engine/runtime/time.h"
#include "engine/tween/ease.h"
#include "lobby/lobby_events.h"

namespace vantorel {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kTopPanelTravel = 200;
constexpr float kBottomBarTravel = 340;

}  // namespace

LobbyTopMenuController::LobbyTopMenuController(Object& topPanel, Object& bottomBar, Object& counters)
    : topPanel{topPanel, kTopPanelTravel}, bottomBar{bottomBar, -kBottomBarTravel}, counters(counters) {
    GetEvent<ButtonsHideEvent>().Subscribe(this, [this](LobbyButtonsGroup visible) { visibleButtons = visible; });
}

void LobbyTopMenuController::Group::Slide(bool show, float seconds) {
    // Showing for 0.07 s from 0 gives 0.2. The clamp makes the ends exact, which the comparisons
    // with 0 and 1 rely on.
    shown = std::clamp(shown + (show ? seconds : -seconds) / kSlideSeconds, 0.f, 1.f);
    object->SetActive(shown > 0);
    const Vec2 position{0, hiddenY * (1 - Eased(Ease::OutBack, shown))};
    if (object->Position() != position) object->SetPosition(position);
}

std::optional<Rect> LobbyTopMenuController::RestingRect() const {
    using enum LobbyButtonsGroup;
    if (visibleButtons != TopPanel && visibleButtons != AllButtons) return std::nullopt;
    // Less the part of its slide that is still to come.
    const float pixel = topPanel.object->Parent()->LocalToWorld().x.x;
    // If the panel still sits 50 units up at a scale of 2, the counters are reported 100 lower
    // than they are now.
    const Vec2 slide{0, topPanel.object->Position().y * pixel};
    const Rect rect = counters->WorldRect();
    return Rect{rect.min - slide, rect.max - slide};
}

void LobbyTopMenuController::OnEnable() {
    // A whole slide's time in one step takes shown to 0 at once, so each enabling starts from
    // hidden.
    topPanel.Slide(false, kSlideSeconds);
    bottomBar.Slide(false, kSlideSeconds);
    announced = false;
}

void LobbyTopMenuController::Update() {
    using enum LobbyButtonsGroup;
    const LobbyButtonsGroup visible = Global<SceneManagement>().IsScreenCovered() ? None : visibleButtons;
    topPanel.Slide(visible == TopPanel || visible == AllButtons, Time::RealDelta());
    bottomBar.Slide(visible == BottomButton || visible == AllButtons, Time::RealDelta());

    const bool isReady = topPanel.shown == 1 && bottomBar.shown == 1;
    // The exchange stores the new state and yields the old one, so the event goes out only in the
    // frame where both become fully shown; sliding either away allows it again.
    if (!std::exchange(announced, isReady) && isReady) GetEvent<LobbyFullyPreparedEvent>().InvokeForGlobal();
}

}  // namespace vantorel
