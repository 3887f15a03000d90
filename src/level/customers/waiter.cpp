/*
 * Ties one figure to a succession of visit models and passes their events on, so listeners
 * subscribe to the waiter once.
 */
#include "level/customers/waiter.h"

#include "level/characters/character_view.h"
#include "level/characters/character_view_controller.h"

namespace vantorel {

Waiter::Waiter(CharacterView& view) : controller(view.GetObject().Add<CharacterViewController>()), type(view.Type()) {
    controller->OnViewBecameVisible.Subscribe(this, [this] { OnBecameVisible.Publish(); });
}

void Waiter::BeginVisit(std::unique_ptr<WaiterModel> visit, int spot, const CharacterMovePath& path) {
    // Keeps just one finished model; the one before it is destroyed here.
    previousModel = std::exchange(model, std::move(visit));
    waitPositionIndex = spot;
    model->OnStateChanged.Subscribe(this, [this](WaiterState state) { OnStateChanged.Publish(state); });
    model->OnItemDelivered.Subscribe(this, [this] { OnItemDelivered.Publish(); });
    controller->SetModel(*model);
    View().SetPath(path);
    // Comes last, so that this first change already reaches the subscribers and finds the path
    // set.
    model->SetState(WaiterState::WalkingToWaitPoint);
}

CharacterView& Waiter::View() const {
    return controller->View();
}

}  // namespace vantorel
