/*
 * Offers two ways of pacing customers, one driven by the frame time and one by gameplay events.
 * Both ask the spawner, which may refuse.
 */
#include "level/customers/call_waiter_strategy.h"

namespace vantorel {
namespace {

// Leaves SpawnWaiter as the base's empty method, so asking for a customer directly has no effect
// here.
class TimeBasedCallWaiterStrategy : public AbstractCallWaiterStrategy {
public:
    TimeBasedCallWaiterStrategy(IWaiterSpawner& spawner, float interval) : spawner(spawner), interval(interval) {}

    void Update(float dt) override {
        coolDown -= dt;
        // The countdown starts at 0, so the first frame already calls. With an interval of 3,
        // success sets it to 3; a refusal leaves it below 0, and the next frame tries again.
        if (coolDown < 0 && spawner.CallWaiter()) coolDown = interval;
    }

private:
    IWaiterSpawner& spawner;
    float interval;
    float coolDown = 0;
};

class QueueCallWaiterStrategy : public AbstractCallWaiterStrategy {
public:
    QueueCallWaiterStrategy(IWaiterSpawner& spawner, IRestaurantGameplayEventsSender& events) : spawner(spawner) {
        for (Signal<>* trigger : {&events.OnWaiterExited, &events.OnWaiterServed, &events.OnWaiterReachedSpot}) {
            trigger->Subscribe(this, [this] { SpawnWaiter(); });
        }
    }

    void SpawnWaiter() override {
        // One customer walks in at a time; the arrival event brings the next call.
        if (!spawner.HasWaiterWalkingToSpot()) spawner.CallWaiter();
    }

private:
    IWaiterSpawner& spawner;
};

}  // namespace

std::unique_ptr<AbstractCallWaiterStrategy> MakeCallWaiterStrategy(float timeBetweenWaiters, IWaiterSpawner& spawner,
                                                                   IRestaurantGameplayEventsSender& events) {
    if (timeBetweenWaiters > 0) return std::make_unique<TimeBasedCallWaiterStrategy>(spawner, timeBetweenWaiters);
    return std::make_unique<QueueCallWaiterStrategy>(spawner, events);
}

}  // namespace vantorel
