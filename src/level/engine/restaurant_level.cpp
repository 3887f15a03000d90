// The level's life: waking, starting, playing, ending and leaving.

#include "core/model/app_model.h"
#include "core/model/equipment.h"
#include "core/model/orders_table.h"
#include "core/save/data_utils.h"
#include "core/scenes/scene_management.h"
#include "core/services/analytics.h"
#include "core/services/analytics_events.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/hearts.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "level/characters/characters_manager.h"
#include "level/engine/level_events.h"
#include "level/engine/restaurant_level_parts.h"
#include "level/engine/restaurant_stage.h"
#include "level/preparation/restaurant_preparing.h"
#include "level_rules/boosters/boosts.h"
#include "level_rules/hud/resturant_ui.h"

namespace vantorel {
namespace {

/// The first levels are explained by lessons instead of the goal panel.
constexpr int kWinsWithoutGoalPanel = 2;

}  // namespace

RestaurantLevel::RestaurantLevel(std::string sceneName, DishMenu menu)
    : sceneName(std::move(sceneName)),
      menu(std::move(menu)),
      parts(std::make_unique<Parts>(*this)),
      currentLevelOfGame(RestaurantPreparing::NextLevelOf(this->sceneName)) {}

RestaurantLevel::~RestaurantLevel() = default;

void RestaurantLevel::Awake() {
    PublishInstance();
    Global<DelayedBoostApplier>().ApplyBoosts();
    Boosts::ApplyUnlimitedBoosts();
    parts->commonUI = ResturantUI::Create(*this);
    const int lives = DataUtils::GetHeartsCount();
    Global<Hearts>().HeartsLoose();
    lifeTaken = DataUtils::GetHeartsCount() < lives;
    DoOnAwake();
}

void RestaurantLevel::Start() {
    Scenes().SetActive(GetObject().GetScene());
    RunOpening();
}

Task<> RestaurantLevel::RunOpening() {
    try {
        InitLevel();
        co_await Until([] { return !Global<SceneManagement>().IsSwitching(); });
        std::vector<Task<>> intro{CommonUI().AppearAnimation()};
        if (DataUtils::GetTotalsLevelsPlayed() > kWinsWithoutGoalPanel && !isGameplayStartSuppressed) {
            intro.push_back(CommonUI().ShowGoalPanel());
        }
        co_await WhenAll(intro);
        if (!leaving) StartGameplay();
    } catch (...) {
        if (leaving) co_return;
        ReportFault(std::current_exception());
        if (lifeTaken) Global<Hearts>().HeartsGain();
        GoToLobby();
    }
}

void RestaurantLevel::InitLevel() {
    UnlockEquipment();
    SetupRules();
    const auto& ordersTable = Global<AppModel>().RestaurantCSV.Table<OrdersTable>();
    BaseOrdersProvider orders(menu, ordersTable.ConstructOrdersData(currentLevelOfGame, menu.names));
    parts->customers.emplace(*this, GetObject().Require<RestaurantStage>(), std::move(orders), *parts->duration,
                             parts->earnings);
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::ResturantOpen, {{"Value", sceneName}});
    GetEvent<RestaurantStartPreparationEvent>().InvokeForGlobal();
}

void RestaurantLevel::UnlockEquipment() {
    const auto& unlockLevels = Global<AppModel>().RestaurantCSV.EquipmentData.EquipmentUnlockLevels;
    for (Equipment* equipment : FindAll<Equipment>(&GetObject(), Inactive::Include)) {
        const auto unlock = unlockLevels.find(equipment->Name());
        if (unlock == unlockLevels.end() || currentLevelOfGame < unlock->second) continue;
        equipment->Unlock();
        parts->activeEquipments.emplace_back(equipment);
    }
}

void RestaurantLevel::SetupRules() {
    parts->duration = MakeDurationStrategy(Data(), *this, CommonUI());
    parts->duration->OnDurationEnded.Subscribe(this, &RestaurantLevel::ShowPopUp);
    parts->secondaryGoal.emplace(Data(), specialGameplayFeature, *this);
    parts->secondaryGoal->OnFail.Subscribe(this, &RestaurantLevel::ShowPopUp);
    parts->mainGoal.emplace(Data(), Progress());
    parts->mainGoal->OnGoalCompleted.Subscribe(&parts->end, &LevelEnd::OnMainGoalCompletion);
    CommonUI().SetGoalProgressProvider(*parts->mainGoal);
}

void RestaurantLevel::StartGameplay() {
    for (const auto& equipment : parts->activeEquipments) equipment->BurstParticlesIfNeeded();
    EnterGameplay();
    GetEvent<RestaurantCookingStartedEvent>().InvokeForGlobal();
    for (auto* listener : FindAll<IGamePlayStartListener>(&GetObject())) listener->OnGamePlayStarted();
    TrySpawnWaiter();
}

void RestaurantLevel::EnterGameplay() {
    state = GameplayState::BaseGameplay;
    if (parts->duration->IsFinished() || IsSecondaryGoalFailed()) ShowPopUp();
}

void RestaurantLevel::Update() {
    const float dt = Time::Delta();
    parts->combo.Update(dt);
    if (state != GameplayState::BaseGameplay) return;
    parts->customers->Update(dt);
    if (!HasFlag(paused, RestaurantPausable::GoalTimer)) parts->duration->Update(dt);
    if (paused != RestaurantPausable::All) parts->secondaryGoal->Update(dt);
}

void RestaurantLevel::ShowPopUp() {
    // An end that comes before play starts is picked up by EnterGameplay.
    if (state != GameplayState::BaseGameplay) return;
    state = GameplayState::ShowingPopup;
    SetPauseState(RestaurantPausable::All);
    SoundManager::StopAllEffects();
    Guarded([&] { CommonUI().SetAlertTimerActive(false); });
    Log("Coins earned Internal value {}", Progress().Coins.InternalValue.Value());
    if (IsSecondaryGoalFailed()) {
        parts->end.Lose(parts->secondaryGoal->GetFailPopupSettings());
    } else if (parts->mainGoal->GoalCompleted()) {
        parts->end.Win();
    } else {
        parts->end.Lose(parts->duration->GetFailPopupSettings());
    }
}

void RestaurantLevel::ContinueGame() {
    if (leaving || !parts->end.TryContinue()) return;
    GetEvent<DestroyAllItemInRestaurant>().InvokeForGlobal();
    state = GameplayState::BaseGameplay;
    SetPauseState(RestaurantPausable::None);
    EnterGameplay();
}

void RestaurantLevel::AnnounceLeave(LevelCompletionStatus status) {
    if (std::exchange(leaveAnnounced, true)) return;
    GetEvent<LeaveRestaurantEvent>().InvokeForGlobal({status, Progress()});
}

bool RestaurantLevel::BeginLeaving() {
    if (std::exchange(leaving, true)) return false;
    state = GameplayState::ShowingPopup;
    SetPauseState(RestaurantPausable::All);
    Time::SetScale(1);
    if (parts->customers) parts->customers->Dismiss();
    Global<CharactersManager>().DestroyAllCharacters();
    return true;
}

void RestaurantLevel::GoToLobby(std::function<void()> then) {
    if (!BeginLeaving()) return;
    Global<SceneManagement>().UnloadScene(GetObject().GetScene(), [then = std::move(then)] {
        Global<SceneManagement>().OpenLobby();
        if (then) then();
    });
}

void RestaurantLevel::TryAgain() {
    if (BeginLeaving()) Global<SceneManagement>().ReloadActiveScene();
}

}  // namespace vantorel
