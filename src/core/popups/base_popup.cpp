#include "core/popups/base_popup.h"

#include <algorithm>

#include "core/layers.h"
#include "core/vfx/shimmers_observer_ui.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace vantorel {
namespace {

/// Room for a popup to sort its own parts without reaching the popup above it.
constexpr int kOrdersPerPopup = 100;

}  // namespace

void BasePopup::SetScene(Scene& scene, int depth) {
    Object& root = GetObject();
    if (root.Parent() == &root.GetScene().Root() && &root.GetScene() != &scene) root.SetParent(scene.Root(), false);
    const int ownLayer = root.OwnSorting().value_or(Sorting{}).layer;
    root.SetSorting(std::max(ownLayer, layer::kPopup), depth * kOrdersPerPopup);
}

Task<> BasePopup::ShowAsync() {
    // A child that closes together with this popup would otherwise bring it back.
    if (closing && hiding.IsRunning()) co_return;
    if (hiding.IsRunning()) co_await hiding;
    if (state == PopupState::OnScreen) co_return;
    state = PopupState::OnScreen;
    closing = false;
    GetObject().SetActive(true);
    co_await AppearAnimation();
    // Its pictures begin to shine only once it stands still.
    if (auto* shimmers = GetObject().Get<ShimmersObserverUI>(); shimmers && state == PopupState::OnScreen) {
        shimmers->StartAllShimmers();
    }
}

Task<> BasePopup::HideAsync() {
    if (state == PopupState::OnScreen) hiding = Hide();
    return hiding;
}

// A broken animation must not leave the player behind a popup that cannot be closed.
Task<> BasePopup::Hide() {
    state = PopupState::Hidden;
    try {
        co_await ClosingAnimation();
    } catch (const Cancelled&) {
        LogWarning("Popup has been removed already");
    } catch (...) {
        ReportFault(std::current_exception());
    }
    Guarded([this] { BeforeClose(); });
    GetObject().SetActive(false);
}

Task<> BasePopup::HideWithEvent() {
    if (std::exchange(closing, true)) co_return;
    co_await HideAsync();
    OnCloseFromUi.Publish();
}

}  // namespace vantorel
