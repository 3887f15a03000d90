#pragma once

#include <memory>

#include "engine/base/owner.h"
#include "level/engine/gameplay_events.h"

namespace vantorel {

/// Where a call strategy gets its customers.
class IWaiterSpawner {
public:
    /// False while calls are paused or the level takes no more customers. True even if no spot was free.
    virtual bool CallWaiter() = 0;
    virtual bool HasWaiterWalkingToSpot() const = 0;

protected:
    ~IWaiterSpawner() = default;
};

/// Decides when the next customer is called.
class AbstractCallWaiterStrategy : public Owner {
public:
    virtual ~AbstractCallWaiterStrategy() = default;

    /// Runs each frame of play in which calls are not paused.
    virtual void Update(float /*dt*/) {}
    /// Asks for a customer now.
    virtual void SpawnWaiter() {}
};

/// A customer every `timeBetweenWaiters` seconds or, when that is not above 0, a queue: each one as soon as the one
/// before has reached its spot and another spot is free.
std::unique_ptr<AbstractCallWaiterStrategy> MakeCallWaiterStrategy(float timeBetweenWaiters, IWaiterSpawner& spawner,
                                                                   IRestaurantGameplayEventsSender& events);

}  // namespace vantorel
