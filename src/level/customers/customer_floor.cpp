/*
 * Runs the customers of a level from the call to the exit. The strategy or a direct request leads
 * to CallCustomWaiter, which pairs a free character with a free spot and starts a visit with a new
 * model. State changes of that visit come back through OnStateChanged, which informs the rules and
 * publishes the level's events; a queue strategy listens to some of these and calls the next
 * customer. Dishes go to the least patient customer who needs them. Once Dismiss has run, no visit
 * can start and no customer counts as waiting.
 */
#include "level/customers/customer_floor.h"

#include <algorithm>

#include "core/model/level_data.h"
#include "core/model/team_levels.h"
#include "core/model/team_upgrades_data.h"
#include "core/tuning.h"
#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/runtime/global.h"
#include "engine/scene/object.h"
#include "level/characters/character_type.h"
#include "level/characters/character_view.h"
#include "level/characters/characters_manager.h"
#include "level/characters/order_popup.h"
#include "level/engine/i_level_rules.h"
#include "level/engine/restaurant_stage.h"

namespace vantorel {

// The strategy receives this object before the spots and the cast exist, so its constructor may
// keep the reference but must not call a customer yet.
CustomerFloor::CustomerFloor(IMainRestaurant& level, const RestaurantStage& stage, BaseOrdersProvider orders,
                             ILevelRules& rules)
    : level(level),
      stage(stage),
      orders(std::move(orders)),
      rules(rules),
      callWaiterStrategy(MakeCallWaiterStrategy(level.Data().TimeBetweenWaiters, *this, level)),
      spots(stage.orderSpots) {
    // Spot numbers are indexes into this sorted copy, not into the stage's own list. The order
    // lets CallCustomWaiter take the first or last free spot as the one nearest an entrance.
    std::ranges::stable_sort(spots, {}, [](Vec2 spot) { return spot.x; });
    for (CharacterType type : EnumValues<CharacterType>()) AddWaiter(type);
}

void CustomerFloor::AddWaiter(CharacterType type) {
    Object& entrance = *stage.leftSpawnPoint;
    CharacterView& view = Global<CharactersManager>().CreateCharacter(type, entrance.WorldPosition(), entrance);
    // The vector holds pointers, so this reference, which the handlers below capture, stays valid
    // as the cast grows.
    Waiter& waiter = *waiters.emplace_back(std::make_unique<Waiter>(view));
    waiter.OnBecameVisible.Subscribe(this, [this] { level.OnWaiterEntered.Publish(); });
    waiter.OnStateChanged.Subscribe(this, [this, &waiter](WaiterState state) { OnStateChanged(waiter, state); });
    waiter.OnItemDelivered.Subscribe(this, [this, &waiter] { OnItemDelivered(waiter); });
}

void CustomerFloor::Update(float dt) {
    for (const auto& waiter : waiters) {
        // A waiter has no model before its first visit, so the state must be tested before Model()
        // is used.
        if (waiter->State() == WaiterState::WaitingOrder) waiter->Model().Update(dt);
    }
    if (!level.CharacterCreationPaused()) callWaiterStrategy->Update(dt);
}

bool CustomerFloor::CallWaiter() {
    if (level.CharacterCreationPaused() || !rules.SpawnAllowed()) return false;
    CallCustomWaiter({});
    return true;
}

bool CustomerFloor::HasWaiterWalkingToSpot() const {
    return std::ranges::any_of(waiters,
                               [](const auto& waiter) { return waiter->State() == WaiterState::WalkingToWaitPoint; });
}

void CustomerFloor::CallCustomWaiter(const CustomWaiter& visit) {
    Waiter* waiter = PickWaiter(visit.determinedType);
    const bool leftToRight = Global<Random>().Chance(0.5f);
    const std::vector<int> freeSpots = FreeSpots();
    // Repeats the dismissal test for requests that don't come through CallWaiter, such as a direct
    // call with a chosen character.
    if (dismissed || !waiter || freeSpots.empty()) return;

    // With spots 1 and 3 free, a customer from the left gets 1 and one from the right gets 3. The
    // exit is on the side opposite the entrance.
    const int spot = visit.manuallyChosenSpot.value_or(leftToRight ? freeSpots.front() : freeSpots.back());
    const Vec2 left = stage.leftSpawnPoint->WorldPosition();
    const Vec2 right = stage.rightSpawnPoint->WorldPosition();
    // A spot number outside the stage's range makes at() throw before the visit has begun.
    CharacterMovePath path{
        .SpawnPoint = leftToRight ? left : right, .WaitPoint = spots.at(spot), .ExitPoint = leftToRight ? right : left};
    path.Speed = TeamLevels::Speed(level.SceneName(), Tuning::Character_Default_Speed);
    // Only the start moves, so the customer still leaves through the exit chosen above.
    if (visit.spawnsOnSpot) path.SpawnPoint = path.WaitPoint;

    // The visit begins before the event and the rules hear of it, so both already find the spot
    // held.
    waiter->BeginVisit(MakeVisit(waiter->Type(), visit), spot, path);
    level.OnWaiterAdded.Publish();
    rules.CustomerCalled();
}

Waiter* CustomerFloor::PickWaiter(std::optional<CharacterType> type) const {
    std::vector<Waiter*> freeWaiters;
    for (const auto& waiter : waiters) {
        if (waiter->IsFree()) freeWaiters.push_back(waiter.get());
    }
    // When two lessons ask for the same character, the second gets another rather than cutting a visit short.
    const auto named = std::ranges::find_if(freeWaiters, [&](const Waiter* waiter) { return waiter->Type() == type; });
    // An empty type equals no character, so it leads to the random pick below, as does a requested
    // character who is busy.
    if (named != freeWaiters.end()) return *named;
    return freeWaiters.empty() ? nullptr : Global<Random>().Pick(freeWaiters);
}

std::vector<int> CustomerFloor::FreeSpots() const {
    std::vector<int> free;
    for (int spot = 0; spot < std::ssize(spots); ++spot) {
        const auto holds = [spot](const auto& waiter) {
            // The index outlives the visit, so HoldsSpot must be checked too. A customer whose
            // order is fulfilled or failed gives up the spot before having left the scene.
            return waiter->HoldsSpot() && waiter->WaitPositionIndex() == spot;
        };
        if (std::ranges::none_of(waiters, holds)) free.push_back(spot);
    }
    return free;
}

std::unique_ptr<WaiterModel> CustomerFloor::MakeVisit(CharacterType type, const CustomWaiter& visit) {
    const LevelData& data = level.Data();
    // The team's bonus is added to the level's time: 30 and 5 give 35 seconds.
    const float patience = data.WaiterWaitingTime + CurrentTeamStats(level.SceneName()).WaitTime;
    const bool countsLikes = data.MainGoalType == MainLevelGoalType::Likes;
    auto model = std::make_unique<WaiterModel>(type, orders.GetOrder(visit.customOrder), patience, countsLikes);
    // A customer who arrives during a freeze must start frozen, as SetWaiterTimeFrozen reached
    // only the visits of that moment.
    model->SetTimeFrozen(waitersTimeFrozen);
    // A share of the patience already used: 0.25 of 40 seconds starts the visit with 10 gone.
    if (visit.customElapsedTime) model->SetElapsedTimeRelative(*visit.customElapsedTime);
    return model;
}

void CustomerFloor::OnStateChanged(Waiter& waiter, WaiterState state) {
    switch (state) {
        case WaiterState::WaitingOrder:
            level.OnWaiterReachedSpot.Publish();
            break;
        case WaiterState::OrderFulfilled:
            // Whatever goes wrong with the pay, the customer must still leave.
            Guarded([&] { rules.OrderServed(waiter); });
            // The spot is already free at this point, so a queue can send the next customer while
            // this one is still celebrating.
            level.OnWaiterServed.Publish();
            waiter.View().AnimateCompletedOrder(rules.ComboPays());
            break;
        case WaiterState::OrderFailed:
            level.OnOrderFailed.Publish();
            // Published for a failed order as well, since the queue listens to this event and not
            // to OnOrderFailed.
            level.OnWaiterServed.Publish();
            waiter.View().AnimateFailedOrder();
            break;
        case WaiterState::Exited:
            // A queue may give this same waiter a new visit inside this call, so nothing after it
            // may rely on the old one.
            level.OnWaiterExited.Publish();
            break;
        default:
            break;
    }
}

void CustomerFloor::OnItemDelivered(Waiter& waiter) {
    rules.DishDelivered(waiter.View().Bubble());
}

std::vector<Waiter*> CustomerFloor::WaitingCustomers() const {
    std::vector<Waiter*> waiting;
    for (const auto& waiter : waiters) {
        if (!dismissed && waiter->State() == WaiterState::WaitingOrder) waiting.push_back(waiter.get());
    }
    // Sorts by share, not seconds: 12 left of 40 (0.3) comes before 10 left of 20 (0.5).
    std::ranges::stable_sort(waiting, {}, [](const Waiter* waiter) { return waiter->Model().TimeLeftShare(); });
    return waiting;
}

Waiter* CustomerFloor::GetProperWaiter(int item) const {
    for (Waiter* waiter : WaitingCustomers()) {
        if (waiter->Model().IsWaitingForItem(item)) return waiter;
    }
    return nullptr;
}

bool CustomerFloor::DeliverItem(IDeliverable& dish, int item) {
    Waiter* waiter = GetProperWaiter(item);
    if (!waiter) return false;
    const Ref<WaiterModel> visit = waiter->Model();
    const int index = visit->GetItemIndex(item);
    // The slot is reserved before the dish flies, so a second dish of the same kind goes to
    // another slot or customer.
    visit->CheckinDelivery(index);
    dish.DeliverIt(waiter->View().Bubble().GetItemScreenPosition(index), [this, waiter, visit, index] {
        // The order can end, or the waiter start another visit, while the dish is in flight. The
        // check uses the visit captured at the start, so a late dish is never credited to the next
        // order.
        if (!visit || visit->State() != WaiterState::WaitingOrder) return;
        visit->DeliverItem(index);
        // The last dish ends the order inside DeliverItem, so the rules get OrderServed before
        // this call.
        rules.DishServed(waiter->View().Bubble().GetItemScreenPosition(index));
    });
    return true;
}

void CustomerFloor::ApplyBoost(BoostType boost) {
    for (Waiter* waiter : WaitingCustomers()) waiter->Model().ApplyBoost(boost);
}

void CustomerFloor::PauseMovement(bool paused) {
    if (dismissed) return;
    for (const auto& waiter : waiters) waiter->View().PauseCharacter(paused);
}

void CustomerFloor::SetWaiterTimeFrozen(bool frozen) {
    // Remembered for visits that begin later; free waiters are skipped below because they may have
    // no model.
    waitersTimeFrozen = frozen;
    for (const auto& waiter : waiters) {
        if (!waiter->IsFree()) waiter->Model().SetTimeFrozen(frozen);
    }
}

void CustomerFloor::Dismiss() {
    // Closes the way to new visits and empties WaitingCustomers, so later boosts and deliveries
    // find nobody.
    dismissed = true;
    for (const auto& waiter : waiters) {
        waiter->EndLife();
        if (!waiter->IsFree()) waiter->Model().EndLife();
    }
}

}  // namespace vantorel
