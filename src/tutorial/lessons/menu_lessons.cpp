// The lessons of the lobby, the tablet and the team's page of the shop.

#include "core/popups/app_facade.h"
#include "core/services/chest_challenge.h"
#include "core/text/localization_consts.h"
#include "engine/base/log.h"
#include "lobby/lobby_controller.h"
#include "lobby/tablet/tablet_menu.h"
#include "lobby/todo/to_do_panel_controller.h"
#include "lobby/top_menu/top_menu.h"
#include "shop/team/team_ui.h"
#include "tutorial/lessons/anchors.h"
#include "tutorial/lessons/lessons.h"

namespace vantorel::lessons {
namespace {

using namespace LocalizationConsts::Tutorial;
using enum TutorialScreenType;
using anchors::First;

constexpr std::string_view kLobbyJobsKey = "Tutorial_1";
// These place the chef's card, not the hole, which finds its target by itself. A button that moves
// may need a new place here.
constexpr Vec2 kBesideTablet{-40, -230};
constexpr Vec2 kUnderFirstTask{60, -270};
constexpr Vec2 kBesideUpgrade{-410, -340};
constexpr Vec2 kBesideQuests{-60, 110};
constexpr Vec2 kBesidePot{-250, 60};
constexpr Vec2 kBesideChest{160, 40};
constexpr std::string_view kChestButtonKey = "chestchallenge_tutorial";
constexpr std::string_view kWinningPotKey = "collect_coin_tutorial";

/// What a lesson opens should not be followed by whatever was waiting.
void DropQueuedPopups() {
    // Call this before opening the next popup, since RemoveAll could otherwise take that one away
    // too.
    if (const auto popups = Global<AppFacade>().CurrentPopupManager()) popups->RemoveAll(false);
}

/// Whether the lobby's top menu is on show.
bool TopMenuShows() {
    // A missing menu and an inactive one both count as hidden. The callers then open nothing, and
    // the lesson simply ends.
    const Ref<TopMenu> menu = TopMenu::instance();
    return menu && menu->IsActiveAndEnabled();
}

/// A tap beside the button skips the lesson, unless `ignoreShadowClicks`.
TutorialScreen TabletButtonScreen(TutorialScreenType type, std::string_view key, bool ignoreShadowClicks) {
    return {.type = type,
            .tobrin = TobrinData{kBesideTablet, key},
            .activeAreas = {{anchors::OpenTabletButton, Orientation::Down, true}},
            .ignoreShadowClicks = ignoreShadowClicks};
}

// Opens the tablet from the sequence's onClose rather than the screen's, so the opener gets no
// CloseType and can't tell a skip from a tap on the button.
TutorialSequence ToDoButtonLesson() {
    const auto openTablet = [] {
        DropQueuedPopups();
        if (TopMenuShows()) TopMenu::instance()->OpenJobsMenu();
    };
    // The dependent lesson is the one for the tablet that openTablet brings up.
    return {.screens = {TabletButtonScreen(TabletForToDo, LobbyToDoKey, false)},
            .onClose = openTablet,
            .dependentTutorials = {TutorialType::ToDoTabletMenu}};
}

TutorialSequence JobsLesson() {
    const auto openTablet = [] {
        DropQueuedPopups();
        if (TopMenuShows()) LobbyController::instance()->ShowJobsMenu();
    };
    TutorialScreen button = TabletButtonScreen(ShowJobsLobby, kLobbyJobsKey, true);
    // Added afterwards, as TabletButtonScreen sets no onClose. It only logs; the tablet opens from
    // the sequence's own onClose.
    button.onClose = [](CloseType closeType) { Log("ShowJobsLobbyTutorialScreen OnClose {0}", EnumName(closeType)); };
    return {.screens = {std::move(button)},
            .onStart = [] { Log("ShowJobsLobbyTutorialScreen open"); },
            .onClose = openTablet};
}

/// Leads to the tasks' tab and starts the first task, whatever is tapped. The second time, the chef says nothing,
/// and only the task leads on.
TutorialSequence FirstToDoLesson(std::optional<TobrinData> tobrin) {
    // The first screen's close switches the tablet to the tasks' tab, so that the second can point
    // at a task there; keep them in this order. The argument sets both tap flags of the second
    // screen: with a chef's line, clickOutsideClosesProperly is true and ignoreShadowClicks false,
    // and with nullopt the two swap.
    return {.screens = {{.type = ToDoListInTablet,
                         .activeAreas = {{anchors::TodosListButton, Orientation::Left, true}},
                         .clickOutsideClosesProperly = true,
                         .noSkipTimer = 0,
                         .onClose = [](CloseType) { First<TabletMenu>().ButtonClicked(TabletMenuTab::ToDos); }},
                        {.type = FirstJobInToDo,
                         .tobrin = tobrin,
                         .activeAreas = {{anchors::FirstTodoButton, Orientation::Right, true}},
                         .clickOutsideClosesProperly = tobrin.has_value(),
                         .ignoreShadowClicks = !tobrin,
                         .onClose = [](CloseType) { First<ToDoPanelController>().GoToDoTaskPanel(1); }}}};
}

// The variant with the chef's line. Unlike the one for JobsTabletMenu, it also drops the queued
// popups when the sequence closes.
TutorialSequence ToDoTabletMenuLesson() {
    TutorialSequence lesson = FirstToDoLesson(TobrinData{kUnderFirstTask, TabletMenuFirstToDoKey});
    lesson.onClose = DropQueuedPopups;
    return lesson;
}

TutorialSequence TeamUpgradesButtonLesson() {
    const auto openTeam = [](CloseType closeType) {
        // Here a skip opens nothing and leaves the queued popups alone. The check has to sit in
        // the screen's onClose, because the sequence's gets no CloseType.
        if (closeType != CloseType::Proper) return;
        DropQueuedPopups();
        LobbyController::instance()->ClickOnTeamUpgrade();
    };
    return {.screens = {{.type = TeamUpgradeButton,
                         .activeAreas = {{anchors::LobbyButton(ActiveSpecificButton::NameOfButton::TeamUpgrade),
                                          Orientation::Down, true}},
                         .noSkipTimer = 0,
                         .onClose = openTeam}},
            .dependentTutorials = {TutorialType::TeamUpgrades}};
}

/// Points at the quests button; however it ends, the quests popup opens.
TutorialSequence QuestsButtonLesson() {
    const auto openQuests = [](CloseType) {
        DropQueuedPopups();
        // The queue has been dropped by now even if the top menu is hidden and no quests popup
        // opens.
        if (TopMenuShows()) LobbyController::instance()->ClickOnQuestButton();
    };
    return {.screens = {{.type = QuestButton,
                         .tobrin = TobrinData{kBesideQuests, QuestsButtonKey},
                         .activeAreas = {{anchors::QuestsButton, Orientation::Left}},
                         .clickOutsideClosesProperly = true,
                         .onClose = openQuests}}};
}

/// Any tap ends it, and however it ends, the pot opens.
TutorialSequence WinningPotLesson() {
    // The queued popups stay here, unlike in the other lessons that point at a lobby button.
    return {.screens = {{.type = WinningPot,
                         .tobrin = TobrinData{kBesidePot, kWinningPotKey},
                         .activeAreas = {{anchors::WinningPotButton, Orientation::Right, true}},
                         .activeAreasCloseProperly = false,
                         .onClose = [](CloseType) {
                             // The lobby may be gone by the time the screen closes; then there is
                             // no pot to open.
                             if (const Ref<LobbyController> lobby = LobbyController::instance()) {
                                 lobby->ClickOnWinningPot();
                             }
                         }}}};
}

/// Points at the chest challenge's button; its popup opens once the lesson is over.
TutorialSequence ChestChallengeButtonLesson() {
    return {.screens = {{.type = ChestChallenge,
                         .tobrin = TobrinData{kBesideChest, kChestButtonKey},
                         .activeAreas = {{anchors::ChestButton, Orientation::Left}}}},
            .onClose =
                [] {
                    // The popup is asked for by a global event instead of a click on the lobby
                    // controller, so there is no check of the top menu. The drop comes first, to
                    // keep the queue from following the new popup.
                    DropQueuedPopups();
                    GetEvent<ChestChallengeOpenPopupEvent>().InvokeForGlobal();
                },
            .dependentTutorials = {TutorialType::ChestChallenge}};
}

// A page of talk: it has no active area, so no hole and no arrow, just the chef's card.
TutorialScreen TeamTalk(TutorialScreenType type, std::string_view key) {
    return {.type = type, .tobrin = TobrinData{kBesideUpgrade, key, true}};
}

/// Buys the first upgrade, unless the player skips the lesson, which spends nothing.
TutorialSequence TeamUpgradeLesson() {
    // Hangs on the first screen, not on the sequence, for two reasons: it needs the CloseType to
    // tell a purchase from a skip, and the upgrade belongs before the talk on the second screen.
    const auto buy = [](CloseType closeType) {
        if (closeType == CloseType::Proper) First<TeamUI>().OnUpgradeClicked();
    };
    return {.screens = {{.type = UpgradeWaiter,
                         .tobrin = TobrinData{kBesideUpgrade, UpgradeWaiterKey},
                         .activeAreas = {{anchors::WaiterUpgradeButton, Orientation::Right, true}},
                         .onClose = buy},
                        TeamTalk(AdditionalWaiterUpgradeInfo, WaiterUpgradeAdditionalInfoKey)}};
}

}  // namespace

// Each call builds a fresh sequence. A type without a case gives nullopt, which sends the search
// on to the next group, so a new lesson of this file needs its case here.
std::optional<TutorialSequence> Menus(TutorialType type) {
    switch (type) {
        case TutorialType::ToDoLobby:
            return ToDoButtonLesson();
        case TutorialType::ToDoTabletMenu:
            return ToDoTabletMenuLesson();
        case TutorialType::JobsLobby:
            return JobsLesson();
        case TutorialType::JobsTabletMenu:
            return FirstToDoLesson(std::nullopt);
        case TutorialType::TeamUpgradesLobby:
            return TeamUpgradesButtonLesson();
        case TutorialType::TeamUpgrades:
            return TeamUpgradeLesson();
        case TutorialType::Quests:
            return QuestsButtonLesson();
        case TutorialType::WinningPot:
            return WinningPotLesson();
        case TutorialType::ChestChallenge:
            return ChestChallengeButtonLesson();
        case TutorialType::TeamUpgradesOldUser:
            // Two pages of talk without any handlers: nothing is bought, opened or dropped when
            // they close.
            return TutorialSequence{.screens = {TeamTalk(OldUserTeamUpgrade1, OldUserWaiterUpgrades1Key),
                                                TeamTalk(OldUserTeamUpgrade2, OldUserWaiterUpgrades2Key)}};
        default:
            return std::nullopt;
    }
}

}  // namespace vantorel::lessons
