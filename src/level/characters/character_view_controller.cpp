/*
 * Carries changes from a visit's model to the view and its bubble, and reports the walk's two ends
 * back to the model. Subscriptions to the view last while the component is enabled, those to the
 * model as long as `binding` is not renewed.
 */
#include "level/characters/character_view_controller.h"

#include "level/characters/order_popup.h"

namespace vantorel {

void CharacterViewController::OnEnable() {
    View().OnReachWaitPoint.Subscribe(WhileEnabled(), [this] { Report(WaiterState::WaitingOrder); });
    View().OnReachedExitPoint.Subscribe(WhileEnabled(), [this] {
        // The reset comes before the report, so whatever the model sets off on Exited finds the
        // view ready for another visit.
        View().SetDefaults();
        Report(WaiterState::Exited);
    });
    View().OnViewBecomeVisible.Subscribe(WhileEnabled(), [this] { OnBecameVisible(); });
}

void CharacterViewController::SetModel(IWaiterModel& visit) {
    // Without this the previous visit's model would go on driving the same view.
    binding.RenewLife();
    model = visit;
    Bubble().SetLikeActive(visit.CanGiveLike());
    Bubble().SetItems(visit.Orders());
    View().UpdateTimer(visit.TimeLeftShare());

    visit.OnLikeStateChanged.Subscribe(&binding, [this](bool canLike) { Bubble().SetLikeActive(canLike); });
    visit.OnTimeShareChanged.Subscribe(&binding, [this](float share) { View().UpdateTimer(share); });
    visit.OnBoosterApplied.Subscribe(&binding, [this](BoostType boost) { View().OnBoosterApplied(boost); });
    visit.OnBoosterEffectFinished.Subscribe(&binding, [this](BoostType b) { View().OnBoosterEffectFinished(b); });
    visit.OnStateChanged.Subscribe(&binding, [this](WaiterState state) { OnStateChanged(state); });
    visit.OnItemDelivered.Subscribe(&binding, [this](int index) { Bubble().AnimateDeliveredItem(index); });
}

std::optional<WaiterState> CharacterViewController::State() const {
    return model ? std::optional(model->State()) : std::nullopt;
}

void CharacterViewController::OnStateChanged(WaiterState state) {
    if (state != WaiterState::WalkingToWaitPoint) return;
    becameVisibleFired = false;
    View().MoveFromSpawnPoint();
}

void CharacterViewController::OnBecameVisible() {
    // The exchange lets one call through after each walk in starts; the flag's initial true holds
    // back calls before the first.
    if (!std::exchange(becameVisibleFired, true)) OnViewBecameVisible.Publish();
}

void CharacterViewController::Report(WaiterState state) {
    if (model) model->SetState(state);
}

}  // namespace vantorel
