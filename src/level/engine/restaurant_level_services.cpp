// What the level offers to stations, boosters, the HUD and lessons. Most of it is passed on to a part.

#include <stdexcept>

#include "core/catalog/boost_type.h"
#include "core/model/app_model.h"
#include "engine/scene/object.h"
#include "level/engine/boost_features.h"
#include "level/engine/level_events.h"
#include "level/engine/restaurant_level_parts.h"
#include "level/engine/restaurant_stage.h"

namespace vantorel {

// A level must have been put into the model by RestaurantPreparing before anything asks for its
// data; otherwise this throws instead of handing out a null.
const LevelData& RestaurantLevel::Data() const {
    const auto& data = Global<AppModel>().LevelData;
    if (!data) throw std::logic_error("No level has been prepared");
    return *data;
}

Object& RestaurantLevel::MyCanvas() {
    return GetObject().Require<RestaurantStage>().canvas;
}

// Customers exist from the level's start on. Before that the first operand ends the expression,
// and the dish counts as not delivered.
bool RestaurantLevel::DeliverItem(IDeliverable& dish, int item) {
    return parts->customers && parts->customers->DeliverItem(dish, item);
}

bool RestaurantLevel::HasWaitersWaitingFor(int item) const {
    return parts->customers && parts->customers->GetProperWaiter(item);
}

std::vector<Waiter*> RestaurantLevel::WaitingCustomers() const {
    return parts->customers ? parts->customers->WaitingCustomers() : std::vector<Waiter*>{};
}

// Unlike its neighbours this does not pass silently over a level without customers: `value()`
// throws std::bad_optional_access.
void RestaurantLevel::CallCustomWaiter(const CustomWaiter& visit) {
    parts->customers.value().CallCustomWaiter(visit);
}

void RestaurantLevel::TrySpawnWaiter() {
    if (parts->customers) parts->customers->TrySpawnWaiter();
}

void RestaurantLevel::SetWaiterTimeFrozen(bool frozen) {
    if (parts->customers) parts->customers->SetWaiterTimeFrozen(frozen);
}

// Replaces the previous pause state instead of adding to it, then hands each concern its own
// share: walking, tool timers and the customers' waiting time. Passing None therefore releases all
// three, unless the result is showing.
void RestaurantLevel::SetPauseState(RestaurantPausable stopped) {
    // A lesson or menu that closes over the result must not set the kitchen going again.
    paused = state == GameplayState::ShowingPopup ? RestaurantPausable::All : stopped;
    if (parts->customers) parts->customers->PauseMovement(HasFlag(paused, RestaurantPausable::CharacterMovement));
    pauseTimer.Publish(AreToolTimersPaused());
    SetWaiterTimeFrozen(HasFlag(paused, RestaurantPausable::CharacterTimers));
}

// Boosters with a feature need no customers, so they can be applied before the level starts; the
// others throw until it has.
void RestaurantLevel::ApplyBooster(BoostType boosterType) {
    if (const auto feature = GetSpecialGameplayFeature(boosterType); feature != SpecialGameplayFeature::NoFeature) {
        // Joined with the features already on, so a second booster does not switch off the first.
        specialGameplayFeature = specialGameplayFeature | feature;
        GetEvent<SpecialFeatureChangedEvent>().InvokeForGlobal();
    } else if (!parts->customers) {
        throw std::logic_error("This booster needs a level that has started");
    } else if (boosterType == BoostType::ServeAll || boosterType == BoostType::RefillTime) {
        // The lock covers just the call between these two lines, so play afterwards builds combos
        // under the ordinary rule.
        rules->SetComboLockedAfter5x(true);
        parts->customers->ApplyBoost(boosterType);
        rules->SetComboLockedAfter5x(false);
    } else {
        rules->ApplyBooster(boosterType);
        ContinueGame();
        // Comes after the rules have taken the booster in, so that the attempt to bring a customer
        // already meets the changed rules.
        if (boosterType == BoostType::AdditionalCustomers) TrySpawnWaiter();
    }
    // Sent after the effect on each road that succeeds; a booster refused by the throw above is
    // not announced.
    GetEvent<BoostActivationGameEvent>().InvokeForGlobal(boosterType);
}

}  // namespace vantorel
