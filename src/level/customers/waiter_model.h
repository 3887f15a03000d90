#pragma once

#include "engine/base/owner.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "level/orders/order.h"

namespace vantorel {

enum class BoostType;
enum class CharacterType;

/// The phases of a visit. A customer in Spawned or Exited is free for the next one.
enum class WaiterState {
    Spawned,
    WalkingToWaitPoint,
    WaitingOrder,
    OrderFulfilled,
    OrderFailed,
    WalkingToExitPoint,
    Exited
};

/// One visit, as the customer's view sees it.
class IWaiterModel : public Owner {
public:
    Signal<bool> OnLikeStateChanged;
    /// The share of patience left, 0 to 1.
    Signal<float> OnTimeShareChanged;
    /// The order slot that got its dish.
    Signal<int> OnItemDelivered;
    Signal<WaiterState> OnStateChanged;
    Signal<BoostType> OnBoosterApplied;
    Signal<BoostType> OnBoosterEffectFinished;

    WaiterState State() const { return state; }
    CharacterType Type() const { return type; }
    const Order& Orders() const { return orders; }
    bool CanGiveLike() const { return canGiveLike; }
    float TimeLeftShare() const { return timeLeftShare; }
    /// The view reports the arrivals at the spot and at the exit through this.
    void SetState(WaiterState newState);

protected:
    IWaiterModel(CharacterType type, Order orders, bool canGiveLike);

    WaiterState state = WaiterState::Spawned;
    CharacterType type;
    Order orders;
    bool canGiveLike;
    float timeLeftShare = 1;
};

/// One customer's order and patience during one visit. It draws nothing.
class WaiterModel : public IWaiterModel {
public:
    /// `waitingTime` is the full patience in seconds; `canGiveLike` is true on levels that count likes.
    WaiterModel(CharacterType type, Order orders, float waitingTime, bool canGiveLike);

    /// Uses up patience, unless something holds it.
    void Update(float dt);
    /// Starts with this share of the patience used.
    void SetElapsedTimeRelative(float relativeTime);
    void SetTimeFrozen(bool newTimeFrozen) { frozen = newTimeFrozen; }

    bool IsWaitingForItem(int item) const;
    /// The first slot that still needs this dish, or -1.
    int GetItemIndex(int item) const;
    /// Reserves a slot for a dish that is on its way.
    void CheckinDelivery(int index);
    /// The dish has arrived: gives some patience back, and fulfils the order if it was the last.
    void DeliverItem(int index);
    /// Only RefillTime and ServeAll act on a customer, and only on a waiting one.
    void ApplyBoost(BoostType boost);

private:
    Task<> RefillTime();
    Task<> ServeAllAsync();
    void SetElapsedTime(float seconds);

    float waitingTime;
    float elapsedTime = 0;
    // Each of these three holds the patience by itself, so that ending one does not end another.
    bool frozen = false;
    int refillsRunning = 0;
    bool wasFullyServed = false;
};

}  // namespace vantorel
