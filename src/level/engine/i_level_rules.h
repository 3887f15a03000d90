#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "level/engine/level_types.h"

namespace vantorel {

enum class BoostType;
class IMainRestaurant;
class OrderPopup;
class Waiter;

/// The rules that a level is played by: its goals, its pay, its combo, its HUD and its result. The level drives
/// them through this and knows nothing more of them; level_rules provides them, above the level.
class ILevelRules {
public:
    virtual ~ILevelRules() = default;

    /// The time is up or the secondary goal has failed.
    Signal<> OnEnded;

    // The opening.
    /// As the level wakes: applies the boosters chosen beforehand, then makes the HUD.
    virtual void Awake() = 0;
    /// The HUD's entrance, with the goal panel if `withGoalPanel`.
    virtual std::vector<Task<>> Opening(bool withGoalPanel) = 0;
    /// Sets the goals up, before the customers come.
    virtual void Setup() = 0;

    // Play.
    /// Every frame, also while play stands still.
    virtual void UpdateCombo(float dt) = 0;
    /// Every frame of play; the parts that `paused` names stand still.
    virtual void UpdateGoals(float dt, RestaurantPausable paused) = 0;
    /// A booster that acts on the goals, not on the customers or as a feature.
    virtual void ApplyBooster(BoostType booster) = 0;
    /// While a booster serves or refills every customer, the combo goes no higher than 5x.
    virtual void SetComboLockedAfter5x(bool locked) = 0;

    // The customers.
    /// New customers may still come.
    virtual bool SpawnAllowed() const = 0;
    /// A customer has been called.
    virtual void CustomerCalled() = 0;
    /// Pays a dish as it lands in its order bubble at `position`.
    virtual void DishServed(Vec2 position) = 0;
    /// Pays a customer whose order is complete.
    virtual void OrderServed(const Waiter& waiter) = 0;
    /// Raises the combo for a dish delivered to `bubble`.
    virtual void DishDelivered(OrderPopup& bubble) = 0;
    /// The combo pays at its present step.
    virtual bool ComboPays() const = 0;

    // The result.
    /// The time is up or the secondary goal has failed.
    virtual bool HasEnded() const = 0;
    /// Play has stopped: saves, pays and shows the win or the loss.
    virtual void ShowResult() = 0;
    /// Takes a loss back. False unless there is one that the player has not accepted yet.
    virtual bool TryContinue() = 0;

    /// As `IMainRestaurant` describes them.
    virtual int CurrentMainGoalValue() const = 0;
    virtual bool IsMainGoalReached() const = 0;
    virtual bool IsSecondaryGoalFailed() const = 0;
    virtual int TotalCoins() const = 0;
    virtual std::optional<LevelCompletionStatus> Result() const = 0;
    virtual void PayLoss() = 0;
};

/// Makes the rules of each level; reached as Global<LevelRulesMaker>(). The rules lie above the level, so
/// app/registry.cpp fills it in.
struct LevelRulesMaker {
    std::function<std::unique_ptr<ILevelRules>(IMainRestaurant& level)> make;
};

}  // namespace vantorel
