#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hub/mono_singleton.h"
#include "engine/base/geometry.h"
#include "level/engine/gameplay_events.h"
#include "level/engine/level_types.h"

namespace engine {
class Object;
}

namespace vantorel {

enum class BoostType;
enum class CharacterType;
class ILevelRules;
class Waiter;
class GameplayPools;
struct LevelData;

/// A finished dish that the level can send to a customer.
class IDeliverable {
public:
    /// Flies to a world position and calls `arrived` once, there.
    virtual void DeliverIt(Vec2 target, std::function<void()> arrived) = 0;

protected:
    ~IDeliverable() = default;
};

/// A station that acts when play starts, if it is in the kitchen by then.
class IGamePlayStartListener {
public:
    virtual void OnGamePlayStarted() = 0;

protected:
    ~IGamePlayStartListener() = default;
};

/// What a scripted visit fixes; the level chooses the rest as usual.
struct CustomWaiter {
    bool spawnsOnSpot = false;
    std::optional<int> manuallyChosenSpot;
    /// Dish values; empty takes the level's next order.
    std::vector<int> customOrder;
    std::optional<CharacterType> determinedType;
    /// The share of patience that is already used, 0 to 1.
    std::optional<float> customElapsedTime;
};

/// The running level as stations, boosters, the HUD and tutorials see it, through `IMainRestaurant::instance()`, which
/// is empty while no level runs. Dishes are the values of the restaurant's
/// `Items` enumeration. Its goals, pay, combo and HUD are its rules, which level_rules reaches through `Rules()`.
class IMainRestaurant : public IRestaurantGameplayEventsSender, public SceneSingleton<IMainRestaurant> {
public:
    /// Station timers stop on true and go on on false.
    Signal<bool> pauseTimer;

    virtual const std::string& SceneName() const = 0;
    virtual const LevelData& Data() const = 0;
    /// The level's number inside its restaurant, from 1.
    virtual int CurrentLevelOfGame() const = 0;
    virtual GameplayState State() const = 0;
    virtual Object& MyCanvas() = 0;
    virtual GameplayPools& Pools() = 0;
    virtual ILevelRules& Rules() = 0;

    // Customers and dishes.
    /// Sends the dish to the most impatient customer who wants it. False when nobody does.
    virtual bool DeliverItem(IDeliverable& dish, int item) = 0;
    virtual bool HasWaitersWaitingFor(int item) const = 0;
    /// The customers who stand at their spots, the most impatient first.
    virtual std::vector<Waiter*> WaitingCustomers() const = 0;
    virtual void CallCustomWaiter(const CustomWaiter& visit) = 0;
    /// Calls the next customer now, on a level whose customers queue.
    virtual void TrySpawnWaiter() = 0;
    virtual void ItemBurnt() = 0;
    virtual void ItemThrownToTrashbox() = 0;

    // Pauses and boosters.
    /// Stops the given parts and lets all others run.
    virtual void SetPauseState(RestaurantPausable paused) = 0;
    virtual RestaurantPausable PauseState() const = 0;
    virtual void SetWaiterTimeFrozen(bool frozen) = 0;
    /// Skips the goal panel. In time when called from `RestaurantStartPreparationEvent`.
    virtual void SuppressRestaurantPreparation() = 0;
    virtual void ApplyBooster(BoostType boosterType) = 0;
    virtual SpecialGameplayFeature SpecialFeature() const = 0;
    bool AreToolTimersPaused() const { return HasFlag(PauseState(), RestaurantPausable::ToolTimers); }
    bool CharacterCreationPaused() const { return HasFlag(PauseState(), RestaurantPausable::CharacterCreation); }

    // Score.
    virtual int CurrentMainGoalValue() const = 0;
    virtual bool IsMainGoalReached() const = 0;
    virtual bool IsSecondaryGoalFailed() const = 0;
    /// The coins that go to the wallet at the end. Combo coins join them only once the result is shown.
    virtual int TotalCoins() const = 0;

    // The end. Each of these takes effect once, however often it is called.
    /// Win or Loss while a result is shown.
    virtual std::optional<LevelCompletionStatus> Result() const = 0;
    /// The player accepts the loss: pays its coins, feeds the piggy bank and reports the level's end.
    virtual void SettleLoss() = 0;
    /// Publishes `LeaveRestaurantEvent`.
    virtual void AnnounceLeave(LevelCompletionStatus status) = 0;
    /// Unloads the level and shows the lobby; then runs `then`, which outlives the level.
    virtual void GoToLobby(std::function<void()> then = {}) = 0;
    /// Starts the same level afresh.
    virtual void TryAgain() = 0;

protected:
    ~IMainRestaurant() = default;
};

}  // namespace vantorel
