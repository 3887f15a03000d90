/*
 * Shares one spinner overlay among all waits that overlap. Each WaitingScreen holds a shared
 * pointer to it, while the global holds only a weak one, so the overlay goes with its last holder
 * and the next wait builds a new one.
 */
#include "core/ui/waiting_screen.h"

#include "core/ui/kit.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"

namespace vantorel {
namespace {

/// A wait that is over at once shows nothing.
constexpr float kQuietSeconds = 0.15f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kTurnSeconds = 0.9f;
constexpr int kBelowMessages = -1;

}  // namespace

struct WaitingScreen::Overlay {
    Overlay() : root(ui::MakeCanvas(Scenes().Persistent(), "WaitingScreen", layer::kMessage, kBelowMessages)) {
        ui::Shade(root);
        Object& spinner = ui::Icon(root, "ui/spinner", {.at = {0, 50}, .size = {180, 180}}).GetObject();
        // Unscaled, so the spinner turns even while game time is halted.
        TweenRotation(spinner, -360, kTurnSeconds, Ease::Linear).SetLoops(kForever, LoopType::Restart).SetUnscaled();
        ui::Text(root, "please_wait", ui::kCaption, {.at = {0, -100}});
        root->SetOpacity(0);
        // The canvas exists from the start but stays transparent through the delay; a wait shorter
        // than 0.15 seconds destroys it before anything is seen.
        TweenOpacity(root, 1, kFadeSeconds).SetDelay(kQuietSeconds).SetUnscaled();
    }
    ~Overlay() {
        // The reference is empty if the object has already been destroyed by other means.
        if (root) root->Destroy();
    }

    Ref<Object> root;
};

WaitingScreen::WaitingScreen() {
    auto& shared = Global<std::weak_ptr<Overlay>>();
    overlay = shared.lock();
    if (!overlay) shared = overlay = std::make_shared<Overlay>();
}

}  // namespace vantorel
