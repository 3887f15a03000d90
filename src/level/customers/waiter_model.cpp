/*
 * Models one customer's visit: the order, the patience and the chance of a like. Update spends
 * patience through SetElapsedTime, which also fails the order when none is left, while delivered
 * dishes and boosts give time back or complete it. A dish is first reserved by CheckinDelivery and
 * later handed over by DeliverItem, with a separate flag for each step. Boosts run as coroutines
 * over several frames, so they must allow for changes made meanwhile.
 */
#include "level/customers/waiter_model.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalog/boost_type.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"

namespace vantorel {
namespace {

/// Below this share of patience the like is lost for good.
constexpr float kLikeShare = 0.5f;
constexpr float kPatienceSharePerDish = 0.25f;
constexpr float kRefillSeconds = 2;
constexpr float kServeAllSeconds = 2.5f;

}  // namespace

IWaiterModel::IWaiterModel(CharacterType type, Order orders, bool canGiveLike)
    : type(type), orders(std::move(orders)), canGiveLike(canGiveLike) {}

void IWaiterModel::SetState(WaiterState newState) {
    // Setting the same state again announces nothing, so listeners hear of each change once.
    if (newState == state) return;
    state = newState;
    OnStateChanged.Publish(newState);
}

WaiterModel::WaiterModel(CharacterType type, Order orders, float waitingTime, bool canGiveLike)
    : IWaiterModel(type, std::move(orders), canGiveLike), waitingTime(waitingTime) {}

void WaiterModel::Update(float dt) {
    // Patience stands still during a freeze, while any refill runs, and for good once everything
    // has been served by the boost.
    const bool held = frozen || refillsRunning > 0 || wasFullyServed;
    if (state == WaiterState::WaitingOrder && !held) SetElapsedTime(elapsedTime + dt);
}

void WaiterModel::SetElapsedTimeRelative(float relativeTime) {
    if (relativeTime < 0 || relativeTime > 1) throw std::out_of_range("Percent number should be between 0 and 1");
    SetElapsedTime(waitingTime * relativeTime);
}

void WaiterModel::SetElapsedTime(float seconds) {
    elapsedTime = seconds;
    // With 40 seconds of patience and 10 used, the share is 0.75. A patience of 0 or less gives 0
    // instead of a division by zero, and so fails a waiting customer at once.
    timeLeftShare = waitingTime > 0 ? std::clamp((waitingTime - elapsedTime) / waitingTime, 0.f, 1.f) : 0;
    // A share of exactly 0.5 still keeps the like. Clearing the flag makes the announcement a
    // single one, and a later refill doesn't restore it.
    if (canGiveLike && timeLeftShare < kLikeShare) {
        canGiveLike = false;
        OnLikeStateChanged.Publish(false);
    }
    OnTimeShareChanged.Publish(timeLeftShare);
    if (timeLeftShare <= 0 && state == WaiterState::WaitingOrder) SetState(WaiterState::OrderFailed);
}

bool WaiterModel::IsWaitingForItem(int item) const {
    return state == WaiterState::WaitingOrder && GetItemIndex(item) >= 0;
}

int WaiterModel::GetItemIndex(int item) const {
    // Skips reserved slots, so of two equal dishes the second is found once the first is on its
    // way; -1 means that none is open.
    const auto slot = std::ranges::find_if(
        orders, [item](const BaseOrderDetails& dish) { return dish.ItemType == item && !dish.IsDelivered; });
    return slot == orders.end() ? -1 : static_cast<int>(slot - orders.begin());
}

void WaiterModel::CheckinDelivery(int index) {
    orders.at(index).IsDelivered = true;
}

void WaiterModel::DeliverItem(int index) {
    orders.at(index).HasTransferredToWaiter = true;
    OnItemDelivered.Publish(index);
    // Each dish gives back a quarter of the full patience: of 40 seconds, 25 used become 15, and 6
    // used become 0. The share follows at the next SetElapsedTime.
    elapsedTime = std::max(0.f, elapsedTime - kPatienceSharePerDish * waitingTime);
    // Tests the handover and not the reservation, so an order isn't complete while a dish is still
    // in flight.
    if (std::ranges::all_of(orders, &BaseOrderDetails::HasTransferredToWaiter)) SetState(WaiterState::OrderFulfilled);
}

void WaiterModel::ApplyBoost(BoostType boost) {
    if (state != WaiterState::WaitingOrder) return;
    if (boost == BoostType::RefillTime) RefillTime();
    if (boost == BoostType::ServeAll && !wasFullyServed) ServeAllAsync();
}

Task<> WaiterModel::RefillTime() {
    // A count, not a flag: when two refills overlap, the first to finish must neither restart the
    // clock nor announce the end.
    ++refillsRunning;
    OnBoosterApplied.Publish(BoostType::RefillTime);
    const float used = elapsedTime;
    for (float left = 1; left > 0;) {
        co_await NextFrame();
        left = std::max(0.f, left - Time::Delta() / kRefillSeconds);
        // A dish, or a second refill, may have given back more than this one has so far.
        SetElapsedTime(std::min(elapsedTime, used * left * left));
    }
    if (--refillsRunning == 0) OnBoosterEffectFinished.Publish(BoostType::RefillTime);
}

Task<> WaiterModel::ServeAllAsync() {
    wasFullyServed = true;
    OnBoosterApplied.Publish(BoostType::ServeAll);
    // Only the dishes that it hands over count as deliveries: one served before must not raise the combo again.
    for (size_t index = 0; index < orders.size(); ++index) {
        // A dish in flight is already reserved, so it is passed over here and announces itself
        // when it lands.
        orders[index].IsWaitingWhileServeAll = !orders[index].IsDelivered;
        orders[index].IsDelivered = true;
        if (orders[index].IsWaitingWhileServeAll) OnItemDelivered.Publish(static_cast<int>(index));
    }
    // The customer stays in WaitingOrder during this pause, so a dish in flight can still land.
    co_await Seconds(kServeAllSeconds);
    // A last dish that was already in flight may have ended the order meanwhile.
    if (state == WaiterState::WaitingOrder) SetState(WaiterState::OrderFulfilled);
    OnBoosterEffectFinished.Publish(BoostType::ServeAll);
}

}  // namespace vantorel
