// The level's life: waking, starting, playing, ending and leaving.

#include "core/analytics/analytics.h"
#include "core/analytics/analytics_events.h"
#include "core/model/app_model.h"
#include "core/model/equipment.h"
#include "core/model/orders_table.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/scenes/level_presence.h"
#include "core/scenes/scene_management.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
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

namespace vantorel {
namespace {

/// The first levels are explained by lessons instead of the goal panel.
constexpr int kWinsWithoutGoalPanel = 2;

// Throws a message that names the cause when the maker was never filled in, where calling the
// empty function would only throw std::bad_function_call.
std::unique_ptr<ILevelRules> MakeRules(IMainRestaurant& level) {
    const auto& make = Global<LevelRulesMaker>().make;
    if (!make) throw std::logic_error("Nothing makes the rules of a level");
    return make(level);
}

}  // namespace

// The rules are made while the level is still being constructed: parts and currentLevelOfGame come
// later in the order of declaration. The maker may keep the reference, but must not use those
// through it yet.
RestaurantLevel::RestaurantLevel(const KitchenRecord& kitchen)
    : sceneName(kitchen.sceneName),
      menu(kitchen.Menu()),
      openedMark(kitchen.openedMark),
      openedEvent(kitchen.openedEvent),
      rules(MakeRules(*this)),
      parts(std::make_unique<Parts>()),
      currentLevelOfGame(RestaurantPreparing::LevelToPlayIn(this->sceneName)) {}

// Defined here because the unique_ptr needs the complete Parts type to destroy it.
RestaurantLevel::~RestaurantLevel() = default;

void RestaurantLevel::Awake() {
    PublishInstance();
    LevelPresence::Announce(*this);
    rules->Awake();
    // Remembers whether a heart was really taken, so that a failed opening gives back no more than
    // that.
    lifeTaken = Global<Lives>().LoseHeart();
    if (!openedMark.empty() && GPrefs::ClaimOnce(openedMark)) FirebaseManager::SendIfAgreed(openedEvent);
}

void RestaurantLevel::Start() {
    Scenes().SetActive(GetObject().GetScene());
    // Nobody awaits this task, so RunOpening has to catch its own failures.
    RunOpening();
}

Task<> RestaurantLevel::RunOpening() {
    try {
        InitLevel();
        co_await Until([] { return !Global<SceneManagement>().IsSwitching(); });
        // Read only after InitLevel, whose RestaurantStartPreparationEvent gives subscribers the
        // chance to suppress the panel. With 2 wins there is no panel; with 3 there is.
        const bool withGoalPanel = Progress::LevelsWon() > kWinsWithoutGoalPanel && !isGameplayStartSuppressed;
        std::vector<Task<>> intro = rules->Opening(withGoalPanel);
        co_await WhenAll(intro);
        // The player may have left while the entrance was running.
        if (!leaving) StartGameplay();
    } catch (...) {
        // Once the level is being left, a failure needs no refund and no second way out.
        if (leaving) co_return;
        ReportFault(std::current_exception());
        if (lifeTaken) Global<Lives>().HeartsGain();
        GoToLobby();
    }
}

void RestaurantLevel::InitLevel() {
    UnlockEquipment();
    rules->Setup();
    rules->OnEnded.Subscribe(this, &RestaurantLevel::ShowPopUp);
    const auto& ordersTable = Global<AppModel>().RestaurantCSV.Table<OrdersTable>();
    BaseOrdersProvider orders(menu, ordersTable.ConstructOrdersData(currentLevelOfGame, menu.names));
    parts->customers.emplace(*this, GetObject().Require<RestaurantStage>(), std::move(orders), *rules);
    FirebaseManager::SendIfAgreed(AllAnalyticsEvents::RestaurantOpen, {{"Value", sceneName}});
    // Published last, because subscribers may call customers at once and parts->customers must
    // exist by then.
    GetEvent<RestaurantStartPreparationEvent>().InvokeForGlobal();
}

void RestaurantLevel::UnlockEquipment() {
    const auto& unlockLevels = Global<AppModel>().RestaurantCSV.EquipmentData.EquipmentUnlockLevels;
    // The search includes inactive objects, so equipment that is switched off can be unlocked too.
    for (Equipment* equipment : FindAll<Equipment>(&GetObject(), Inactive::Include)) {
        const auto unlock = unlockLevels.find(equipment->Name());
        // Equipment without an entry in the table is left alone. An unlock level of 5 is met on
        // level 5, not on level 4.
        if (unlock == unlockLevels.end() || currentLevelOfGame < unlock->second) continue;
        equipment->Unlock();
        parts->activeEquipments.emplace_back(equipment);
    }
}

void RestaurantLevel::StartGameplay() {
    for (const auto& equipment : parts->activeEquipments) equipment->BurstParticlesIfNeeded();
    EnterGameplay();
    GetEvent<RestaurantCookingStartedEvent>().InvokeForGlobal();
    for (auto* listener : FindAll<IGamePlayStartListener>(&GetObject())) listener->OnGamePlayStarted();
    TrySpawnWaiter();
}

void RestaurantLevel::EnterGameplay() {
    // The state has to change first, since ShowPopUp does nothing outside BaseGameplay.
    state = GameplayState::BaseGameplay;
    if (rules->HasEnded()) ShowPopUp();
}

void RestaurantLevel::Update() {
    const float dt = Time::Delta();
    rules->UpdateCombo(dt);
    // The customers exist only after InitLevel. BaseGameplay is entered later than that, so this
    // check also guards the access below.
    if (state != GameplayState::BaseGameplay) return;
    parts->customers->Update(dt);
    rules->UpdateGoals(dt, paused);
}

void RestaurantLevel::ShowPopUp() {
    // An end that comes before play starts is picked up by EnterGameplay.
    if (state != GameplayState::BaseGameplay) return;
    // Changed before anything else, so that a second OnEnded returns at the check above and the
    // result is shown once.
    state = GameplayState::ShowingPopup;
    SetPauseState(RestaurantPausable::All);
    SoundManager::StopAllEffects();
    rules->ShowResult();
}

void RestaurantLevel::ContinueGame() {
    // Leaving is tested first, so that a level on its way out does not take its loss back.
    if (leaving || !rules->TryContinue()) return;
    GetEvent<DestroyAllItemInRestaurant>().InvokeForGlobal();
    state = GameplayState::BaseGameplay;
    SetPauseState(RestaurantPausable::None);
    // Checks the rules again: if they still count as ended, the result returns at once.
    EnterGameplay();
}

void RestaurantLevel::AnnounceLeave(LevelCompletionStatus status) {
    // The flag is set before the event goes out, so a subscriber that calls back in here changes
    // nothing.
    if (std::exchange(leaveAnnounced, true)) return;
    Global<BoostsIngameData>().TakeBackLentBoost();
    GetEvent<LeaveRestaurantEvent>().InvokeForGlobal({status});
}

bool RestaurantLevel::BeginLeaving() {
    // GoToLobby and TryAgain share this flag: the first call wins, and a later one does nothing,
    // not even run its callback.
    if (std::exchange(leaving, true)) return false;
    state = GameplayState::ShowingPopup;
    SetPauseState(RestaurantPausable::All);
    Time::SetScale(1);
    // There are no customers yet if the opening failed before InitLevel made them, for example in
    // the rules' Setup.
    if (parts->customers) parts->customers->Dismiss();
    Global<CharactersManager>().DestroyAllCharacters();
    return true;
}

void RestaurantLevel::GoToLobby(std::function<void()> then) {
    if (!BeginLeaving()) return;
    // The callback captures only `then`, not the level, which is being unloaded and may be gone
    // when it runs.
    Global<SceneManagement>().UnloadScene(GetObject().GetScene(), [then = std::move(then)] {
        Global<SceneManagement>().OpenLobby();
        if (then) then();
    });
}

void RestaurantLevel::TryAgain() {
    if (BeginLeaving()) Global<SceneManagement>().ReloadActiveScene();
}

}  // namespace vantorel
