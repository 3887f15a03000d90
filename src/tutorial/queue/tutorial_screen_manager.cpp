#include "tutorial/queue/tutorial_screen_manager.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/boosters_model.h"
#include "core/model/lesson_flags.h"
#include "core/model/progress.h"
#include "core/save/counters.h"
#include "core/services/season_events.h"
#include "engine/scene/scene_manager.h"
#include "level/engine/level_events.h"
#include "lobby/lobby_controller.h"
#include "lobby/rooms/room_progress.h"
#include "screens/old_player.h"
#include "shop/shop_events.h"
#include "tutorial/lessons/lessons.h"
#include "tutorial/queue/sequence_player.h"

namespace vantorel {
namespace {

using enum TutorialType;
using Progress::LevelsWon;

constexpr int kLossesForHint = 3;
/// The goals and limits are explained from the level after this many wins.
constexpr int kWinsBeforeRuleLessons = 2;

constexpr std::array kLobbyTutorials{Quests, JobsLobby, TeamUpgrades, WinningPot, TeamUpgradesLobby, ToDoLobby};

// In the order of the rules' enumerations; the secondary goals without None.
constexpr std::array kDurationLessons{TimerDuration, CustomersDuration};
constexpr std::array kMainGoalLessons{CoinsGoal, DishesGoal, LikesGoal, CombosGoal};
constexpr std::array kSecondaryGoalLessons{DontBurnSecondaryGoal, DontLoseOrderSecondaryGoal,
                                           DontThrowAnythingSecondaryGoal};

struct BoostLesson {
    BoostType boost;
    TutorialType lesson;
};

constexpr BoostLesson kCoverBoosts[] = {{BoostType::BurnProofer, BurnProoferBoost},
                                        {BoostType::InstantCook, InstantCookBoost},
                                        {BoostType::PriceDoubler, PriceDoublerBoost},
                                        {BoostType::EasyCombo, EasyComboBoost}};
constexpr BoostLesson kInLevelBoosts[] = {{BoostType::ServeAll, ServeAllBoost},
                                          {BoostType::RefillTime, RefillAllBoost}};

void AddBoosts(TutorialQueue& queue, std::span<const BoostLesson> lessons) {
    if (!LessonFlags::IsShown(FirstLevel)) return;
    for (const auto& [boost, lesson] : lessons) {
        if (Global<BoostersModel>().IsUnlocked(boost)) queue.AddIfNew(lesson);
    }
}

// Only the end of a lobby lesson finishes the lobby's tutorial, so that lessons marked as seen by anything but their
// playing, like a script that skips them, do not count as taught. Those of buttons that the lobby lacks are not
// waited for.
void UpdateTutorialLobbyState(TutorialType ended) {
    if (std::ranges::count(kLobbyTutorials, ended) == 0) return;
    const auto isDone = [](TutorialType type) { return !HasLesson(type) || LessonFlags::IsShown(type); };
    if (std::ranges::all_of(kLobbyTutorials, isDone)) LessonFlags::SetLobbyLessonDone(true);
}

}  // namespace

void TutorialScreenManager::Init() {
    using Self = TutorialScreenManager;
    GetEvent<TutorialSubSequenceFinishedEvent>().Subscribe(this, UpdateTutorialLobbyState);
    GetEvent<TabletMenuPreparedEvent>().Subscribe(this, &Self::OnTabletMenuPrepared);
    GetEvent<TaskDetailsUiOpenEvent>().Subscribe(this, &Self::OnTaskDetailsUiOpened);
    GetEvent<ShopEnteredEvent>().Subscribe(this, &Self::OnShopTabPrepared);
    GetEvent<RestaurantStartPreparationEvent>().Subscribe(this, &Self::OnRestaurantStartedPreparing);
    GetEvent<RestaurantCookingStartedEvent>().Subscribe(this, &Self::StartSequence);
    GetEvent<ProductBurntEvent>().Subscribe(this, &Self::OnMeatBurned);
    GetEvent<RestaurantPreLoseEvent>().Subscribe(this, &Self::OnLevelLost);
    GetEvent<SeasonPopupOpened>().Subscribe(this, &Self::OnSeasonPopupOpened);
    Scenes().unloaded.Subscribe(this, &Self::RestartSequence);
}

void TutorialScreenManager::RestartSequence() {
    Global<TutorialScreenSequencePlayer>().Interrupt();
    for (const TutorialSequence& lesson : sequence.Take()) TutorialScreenSequencePlayer::Drop(lesson);
}

void TutorialScreenManager::StartSequence() {
    std::vector<TutorialSequence> lessons = sequence.Take();
    if (!lessons.empty()) Global<TutorialScreenSequencePlayer>().PlaySequencesAsync(std::move(lessons));
}

void TutorialScreenManager::OnTabletMenuPrepared() {
    RestartSequence();
    if (LevelsWon() != 1) return;
    if (LessonFlags::IsShown(ToDoLobby) && TasksDone::Count() == 0) sequence.AddIfNew(ToDoTabletMenu);
    if (LessonFlags::IsShown(JobsLobby)) sequence.AddIfNew(JobsTabletMenu);
    StartSequence();
}

void TutorialScreenManager::OnTaskDetailsUiOpened() {
    RestartSequence();
    const SecondaryLevelGoalType goal = Global<AppModel>().LevelData.value().SecondaryGoalType;
    if (goal != SecondaryLevelGoalType::None) {
        sequence.AddIfNew(kSecondaryGoalLessons.at(static_cast<size_t>(goal) - 1));
    }
    AddBoosts(sequence, kCoverBoosts);
    StartSequence();
}

void TutorialScreenManager::OnShopTabPrepared(ShopTeamMenu menu) {
    if (menu == ShopTeamMenu::Shop) return;
    RestartSequence();
    sequence.AddIfNew(OldPlayer::Is() ? TeamUpgradesOldUser : TeamUpgrades);
    StartSequence();
}

// These wait in the queue until cooking starts.
void TutorialScreenManager::OnRestaurantStartedPreparing() {
    RestartSequence();
    const int wins = LevelsWon();
    if (wins <= 0) sequence.AddIfNew(FirstLevel);
    if (wins != 0 && Progress::CurrentRestaurant() == RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).sceneName) {
        sequence.AddIfNew(OldPlayer::Is() ? ComboOldUser : Combo);
    }
    // A goal or a limit is explained on the first level that has it, after the kitchen's own lesson. The first
    // levels ask only for what the first level's lesson shows, serving customers for coins, so the explanations wait
    // until the kitchen is known.
    if (wins > kWinsBeforeRuleLessons) {
        const LevelData& level = Global<AppModel>().LevelData.value();
        sequence.AddIfNew(kDurationLessons.at(static_cast<size_t>(level.DurationRestrictionType)));
        sequence.AddIfNew(kMainGoalLessons.at(static_cast<size_t>(level.MainGoalType)));
    }
    AddBoosts(sequence, kInLevelBoosts);
}

void TutorialScreenManager::OnMeatBurned() {
    RestartSequence();
    sequence.AddIfNew(FirstTimeBurn);
    StartSequence();
}

void TutorialScreenManager::OnSeasonPopupOpened() {
    RestartSequence();
    sequence.AddIfNew(Season);
    StartSequence();
}

void TutorialScreenManager::OnLevelLost() {
    const int losses = Progress::RecordLevelLost();
    RestartSequence();
    if (losses % kLossesForHint == 0) sequence.TryAddTutorialSubSequence(TryUpgrade);
    StartSequence();
}

}  // namespace vantorel
