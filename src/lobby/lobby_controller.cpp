/*
 * Decides what opens when the lobby starts or is returned to, and gives other code the top menu's
 * buttons and counters and the lobby's pages. Start and LobbyRestored make the lobby's popup
 * manager the current one; OnLobbyPrepared then chooses between the tutorial highlight, the tablet
 * and the popup queues. It relies on two flags: preparedBefore marks the first preparation, and
 * waitRestoreFromRestaurant, set when a restaurant starts to open, marks a return from a level.
 */
#include "lobby/lobby_controller.h"

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/progress.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup_manager.h"
#include "core/save/prolog_data_utils.h"
#include "core/scenes/scene_management.h"
#include "core/scenes/shop_tips.h"
#include "core/services/quests_service.h"
#include "core/services/seasons_service.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/lives.h"
#include "engine/input/input.h"
#include "engine/scene/search.h"
#include "engine/tasks/waits.h"
#include "level/engine/level_events.h"
#include "lobby/lobby_records.h"
#include "lobby/reference_holder.h"
#include "lobby/top_menu/top_menu.h"
#include "monetization/lives/buy_hearts_popup_opener.h"
#include "monetization/no_ads/no_ads_offer.h"
#include "monetization/purchases/discount.h"
#include "monetization/winning_pot/winning_pot_popup.h"

namespace vantorel {
namespace {

/// While the total of levels won is between these, the tablet opens by itself after each win.
constexpr int kFirstToDoHint = 2;
constexpr int kLastToDoHint = 5;
constexpr float kToDoHintDelay = 0.2f;

/// Moves the mark up to the total of levels won, and says whether it was behind.
bool MoveToDoLevelMark() {
    // With the mark at 3 and 4 levels won, the mark becomes 4 and the answer is true; a second
    // call answers false, so one total can't open the tablet twice.
    const int total = Progress::LevelsWon();
    if (PrologDataUtils::GetTabletToDoLevelShowed() >= total) return false;
    PrologDataUtils::SetTabletToDoLevelShowed(total);
    return true;
}

}  // namespace

void LobbyController::Awake() {
    SceneSingleton<LobbyController>::PublishInstance();
    IPrizeCounters::PublishInstance();
    GetEvent<RestaurantStartOpenEvent>().Subscribe(this, [this] { waitRestoreFromRestaurant = true; });
    GetEvent<LobbyFullyPreparedEvent>().Subscribe(this, &LobbyController::OnLobbyPrepared);
}

void LobbyController::Start() {
    Global<AppFacade>().SetCurrentPopupManager(parts.popupManager);
    InitDiscountedIAPTimer();
    InitNoAdsTimer();
    lobby_records::ProcessUserAfterOverhaulIfNeeded();
}

void LobbyController::LobbyRestored() {
    Global<AppFacade>().SetCurrentPopupManager(parts.popupManager);
    Global<Input>().SetMultiTouchEnabled(true);
    Global<ISeasonsService>().Refresh();
    SoundManager::StopSound();
    ReferenceHolder::instance()->CanControlCamera(true);
    lobby_records::ReportMilestones();

    CsvLoadingService& tables = Global<CsvLoadingService>();
    // A table already loaded is kept; only a missing one is fetched.
    if (!tables.HasRestaurantCsv()) tables.UpdateRestaurantCsv();
    if (const std::optional<ShopTeamMenu> menu = ShopTips::Take()) LoadShopPage(*menu);
    if (Global<Lives>().Count() == 0 && IsTopMenuActive()) BuyHeartsPopupOpener::OpenPopup(PopupOpenMode::Replace);
    // It comes only once, so it queues behind the lives panel instead of being replaced by it. On a start it waits for
    // the start-up queue, which orders what opens by itself.
    if (preparedBefore) NoAdsOfferCheck();
}

void LobbyController::LoadShopPage(ShopTeamMenu menu) {
    // Once all restaurants are completed, the request is dropped before anything changes.
    if (Global<AppModel>().AllRestaurantsCompleted()) return;
    // The wanted menu and the table are settled before the load begins, so both are in place when
    // the shop's scene comes up.
    neededTeamShopMenu = menu;
    Global<CsvLoadingService>().EnsureRestaurantCsv();
    ReferenceHolder::instance()->OnOpenRestaurant();
    Global<SceneManagement>().LoadShopAsync();
}

void LobbyController::OnLobbyPrepared() {
    // Both flags are read and reset in one step. A later preparation that doesn't follow a level,
    // such as a return from the shop, finds both false and opens no queue.
    const bool isFirstTime = !std::exchange(preparedBefore, true);
    const bool isAfterLevel = std::exchange(waitRestoreFromRestaurant, false);
    if (parts.tutorialLobbyButtonHighlighter && parts.tutorialLobbyButtonHighlighter->ShouldShowPopup()) {
        parts.tutorialLobbyButtonHighlighter->QueuePopup();
        // The highlight takes the tablet's turn. Moving the mark uses up this win, so the tablet
        // doesn't open for it later; on the first preparation the mark is left as it is.
        if (!isFirstTime) MoveToDoLevelMark();
    } else {
        // A false needShowToDo skips a single check, as it is set to true straight after.
        if (needShowToDo) ShowToDoIfNeeded();
        needShowToDo = true;
    }

    if (isFirstTime) {
        parts.startupPopupsQueue.OpenPopups();
        NoAdsOfferCheck();
    } else if (isAfterLevel) {
        parts.restorePopupsQueue.OpenPopups();
    }
}

void LobbyController::ShowToDoIfNeeded() {
    const int total = Progress::LevelsWon();
    // The mark moves first, whatever the total: 1 or 6 levels won moves it without opening the
    // tablet, 2 to 5 open it.
    if (!MoveToDoLevelMark() || total < kFirstToDoHint || total > kLastToDoHint) return;
    After(this, kToDoHintDelay, [this] {
        // The player may have been quicker.
        if (IsFree()) ShowTabletMenu();
    });
}

void LobbyController::ShowTabletMenu() {
    parts.topmenu->OpenTabletMenu(TabletMenuTab::ToDos);
}

void LobbyController::ShowJobsMenu() {
    parts.topmenu->OpenTabletMenu(TabletMenuTab::Jobs);
}

void LobbyController::ClickOnQuestButton() {
    Global<QuestsPopupOpener>().OpenPopup();
}

Object* LobbyController::ChestButtonPosition() const {
    // Found by its name in the scene, so renaming the button breaks this. Callers get null if it
    // is missing or hidden.
    Object* button = FindByName("MenuChestChallengeButton");
    return button && button->IsActiveInHierarchy() ? button : nullptr;
}

Object* LobbyController::QuestsButtonPos() const {
    const Ref<Object> button = parts.topmenu ? parts.topmenu->QuestsButton() : Ref<Object>();
    return button && button->IsActiveInHierarchy() ? &*button : nullptr;
}

void LobbyController::HideTopMenu(bool hide) {
    // While the menu is hidden, IsTopMenuActive and IsFree are false, so the delayed tablet
    // doesn't open either.
    parts.topmenu->GetObject().SetActive(!hide);
}

void LobbyController::ClickOnWinningPot() {
    Global<WinningPotPopupOpener>().OpenPopup();
}

TopUIPointer LobbyController::topUIPointer() const {
    return parts.topmenu ? parts.topmenu->Pointers() : TopUIPointer();
}

// A prize without a counter of its own goes to the play button. The result is empty if the lobby
// or the chosen counter is hidden, so callers have to test it.
Ref<Object> LobbyController::CounterFor(std::string_view prize) const {
    if (!GetObject().IsActiveInHierarchy()) return {};
    const TopUIPointer pointers = topUIPointer();
    const Ref<Object> counter = prize == "Coins"                                 ? pointers.coins
                                : prize == "Gems"                                ? pointers.gems
                                : prize == "Stars"                               ? pointers.stars
                                : prize == "Hearts" || prize == "UnlimitedLives" ? pointers.hearts
                                                                                 : pointers.playButton;
    return counter && counter->IsActiveInHierarchy() ? counter : Ref<Object>();
}

bool LobbyController::IsTopMenuActive() const {
    // This is the menu's own switch; it can be true while a parent is inactive.
    return parts.topmenu && parts.topmenu->GetObject().IsActiveSelf();
}

bool LobbyController::IsFree() const {
    return IsTopMenuActive() && !parts.popupManager->HasPopup();
}

void LobbyController::BlockInput(bool block) {
    parts.imgBlocker->SetActive(block);
}

void LobbyController::EnableSpecificPage(std::string_view pageName) {
    // Tested first, so an unknown name leaves the pages as they are instead of switching them all
    // off.
    if (!GetObject().Find(pageName)) return;
    for (Object* page : GetObject().Children()) page->SetActive(page->Name() == pageName);
}

void LobbyController::DisableAllSpecificPages() {
    for (Object* page : GetObject().Children()) page->SetActive(false);
}

}  // namespace vantorel
