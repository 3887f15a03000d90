#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "level/engine/gameplay_pools.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/kitchen_record.h"
#include "level/orders/orders_provider.h"

namespace vantorel {

/// Runs one level of any restaurant, from the life that it takes to the way back to the lobby. It starts, pauses and
/// ticks the parts that do the work: `CustomerFloor`, `Earnings`, the goal rules and `LevelEnd`.
class RestaurantLevel : public Component, public IMainRestaurant {
public:
    explicit RestaurantLevel(const KitchenRecord& kitchen);
    ~RestaurantLevel() override;

    const std::string& SceneName() const override { return sceneName; }
    const LevelData& Data() const override;
    int CurrentLevelOfGame() const override { return currentLevelOfGame; }
    GameplayState State() const override { return state; }
    Object& MyCanvas() override;
    ResturantUI& CommonUI() override;
    GameplayPools& Pools() override { return pools; }
    ComboManager& Combo() override;

    bool DeliverItem(IDeliverable& dish, int item) override;
    bool HasWaitersWaitingFor(int item) const override;
    std::vector<Waiter*> WaitingCustomers() const override;
    void CallCustomWaiter(const CustomWaiter& visit) override;
    void TrySpawnWaiter() override;
    void ItemBurnt() override { OnItemBurnt.Publish(); }
    void ItemThrownToTrashbox() override { OnItemThrownToTrash.Publish(); }

    void SetPauseState(RestaurantPausable stopped) override;
    RestaurantPausable PauseState() const override { return paused; }
    void SetWaiterTimeFrozen(bool frozen) override;
    void SuppressRestaurantPreparation() override { isGameplayStartSuppressed = true; }
    void ApplyBooster(BoostType boosterType) override;
    SpecialGameplayFeature SpecialFeature() const override { return specialGameplayFeature; }

    LevelProgress& Progress() override;
    int CurrentMainGoalValue() const override;
    bool IsMainGoalReached() const override;
    bool IsSecondaryGoalFailed() const override;
    int TotalCoins() const override;

    std::optional<LevelCompletionStatus> Result() const override;
    void CalculateAndUpdateTotalCoins() override;
    void AnnounceLeave(LevelCompletionStatus status) override;
    void GoToLobby(std::function<void()> then = {}) override;
    void TryAgain() override;

private:
    struct Parts;

    void Awake() override;
    void Start() override;
    void Update() override;

    Task<> RunOpening();
    void InitLevel();
    void UnlockEquipment();
    void SetupRules();
    void StartGameplay();
    void EnterGameplay();
    void ContinueGame();
    void ShowPopUp();
    /// Stops the level for good and parks its customers. False when that has been done already.
    bool BeginLeaving();

    std::string sceneName;
    DishMenu menu;
    std::string openedMark;
    std::string_view openedEvent;
    GameplayPools pools;
    std::unique_ptr<Parts> parts;
    int currentLevelOfGame;
    GameplayState state = GameplayState::Init;
    RestaurantPausable paused = RestaurantPausable::None;
    SpecialGameplayFeature specialGameplayFeature = SpecialGameplayFeature::NoFeature;
    bool isGameplayStartSuppressed = false;
    bool lifeTaken = false;
    bool leaveAnnounced = false;
    bool leaving = false;
};

}  // namespace vantorel
