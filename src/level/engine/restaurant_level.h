#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "level/engine/gameplay_pools.h"
#include "level/engine/i_level_rules.h"
#include "level/engine/i_main_restaurant.h"
#include "level/engine/kitchen_record.h"
#include "level/orders/orders_provider.h"

namespace vantorel {

/// Runs one level of any restaurant, from the life that it takes to the way back to the lobby. It starts, pauses and
/// ticks the parts that do the work: `CustomerFloor` and the rules, which `LevelRulesMaker` makes.
class RestaurantLevel : public Component, public IMainRestaurant {
public:
    explicit RestaurantLevel(const KitchenRecord& kitchen);
    ~RestaurantLevel() override;

    const std::string& SceneName() const override { return sceneName; }
    const LevelData& Data() const override;
    int CurrentLevelOfGame() const override { return currentLevelOfGame; }
    GameplayState State() const override { return state; }
    Object& MyCanvas() override;
    GameplayPools& Pools() override { return pools; }
    ILevelRules& Rules() override { return *rules; }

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

    int CurrentMainGoalValue() const override { return rules->CurrentMainGoalValue(); }
    bool IsMainGoalReached() const override { return rules->IsMainGoalReached(); }
    bool IsSecondaryGoalFailed() const override { return rules->IsSecondaryGoalFailed(); }
    int TotalCoins() const override { return rules->TotalCoins(); }

    std::optional<LevelCompletionStatus> Result() const override { return rules->Result(); }
    void SettleLoss() override { rules->PayLoss(); }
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
    /// Before the parts, whose customers use the rules until they end.
    std::unique_ptr<ILevelRules> rules;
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
