#pragma once

#include <memory>
#include <vector>

#include "level/customers/call_waiter_strategy.h"
#include "level/customers/waiter.h"
#include "level/engine/i_main_restaurant.h"
#include "level/orders/orders_provider.h"

namespace vantorel {

class ILevelRules;
struct RestaurantStage;

/// The customers' side of the counter: the cast, the order spots, who comes when, and who gets which dish.
class CustomerFloor : public Owner, private IWaiterSpawner {
public:
    CustomerFloor(IMainRestaurant& level, const RestaurantStage& stage, BaseOrdersProvider orders, ILevelRules& rules);

    /// Runs each frame of play.
    void Update(float dt);
    void TrySpawnWaiter() { callWaiterStrategy->SpawnWaiter(); }
    /// Does nothing when no character or no spot is free.
    void CallCustomWaiter(const CustomWaiter& visit);

    /// The most impatient first; of equals, the earlier in the cast.
    std::vector<Waiter*> WaitingCustomers() const;
    /// The first of those who still needs this dish, or null.
    Waiter* GetProperWaiter(int item) const;
    bool DeliverItem(IDeliverable& dish, int item);

    void ApplyBoost(BoostType boost);
    void PauseMovement(bool paused);
    void SetWaiterTimeFrozen(bool frozen);
    /// Lets go of the figures, which are about to be parked. No customer does anything afterwards.
    void Dismiss();

private:
    bool CallWaiter() override;
    bool HasWaiterWalkingToSpot() const override;

    void AddWaiter(CharacterType type);
    Waiter* PickWaiter(std::optional<CharacterType> type) const;
    std::vector<int> FreeSpots() const;
    std::unique_ptr<WaiterModel> MakeVisit(CharacterType type, const CustomWaiter& visit);
    void OnStateChanged(Waiter& waiter, WaiterState state);
    void OnItemDelivered(Waiter& waiter);

    IMainRestaurant& level;
    const RestaurantStage& stage;
    BaseOrdersProvider orders;
    ILevelRules& rules;
    std::unique_ptr<AbstractCallWaiterStrategy> callWaiterStrategy;
    std::vector<Vec2> spots;  ///< Left to right.
    std::vector<std::unique_ptr<Waiter>> waiters;
    bool waitersTimeFrozen = false;
    bool dismissed = false;
};

}  // namespace vantorel
