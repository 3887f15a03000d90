#pragma once

#include <string_view>

#include "core/hub/mono_singleton.h"
#include "core/hub/prize_counters.h"
#include "core/popups/popup_opener.h"
#include "core/scenes/scene_contracts.h"
#include "lobby/lobby_events.h"
#include "lobby/top_menu/top_menu.h"

namespace vantorel {

class PopupManager;

namespace lobby_pages {
inline constexpr char kTopMenu[] = "TopMenu";
inline constexpr char kFillYourName[] = "FillYourName";
}  // namespace lobby_pages

/// Runs the lobby screen: its refresh after a level, the popups that open by themselves, its pages (the children of
/// its object) and the way to the shop. lobby_scene.cpp fills its fields. Its top bar is where prizes fly to.
class LobbyController : public Component,
                        public ILobbyRestoredListener,
                        public SceneSingleton<LobbyController>,
                        public IPrizeCounters {
public:
    using SceneSingleton<LobbyController>::instance;

    void LobbyRestored() override;

    void HideTopMenu(bool hide);
    bool IsTopMenuActive() const;
    /// Shows that page alone. An unknown name changes nothing.
    void EnableSpecificPage(std::string_view pageName);
    void DisableAllSpecificPages();

    /// Open the tablet on its tasks and on its jobs.
    void ShowTabletMenu();
    void ShowJobsMenu();

    /// Open the shop on its equipment and on its team, unless every restaurant is completed.
    void ClickOnLoadShopPage() { LoadShopPage(ShopTeamMenu::Shop); }
    void ClickOnTeamUpgrade() { LoadShopPage(ShopTeamMenu::Team); }
    /// Opens the quests popup.
    void ClickOnQuestButton();
    /// The top menu's quests button, where lessons point; null while it is not on show.
    Object* QuestsButtonPos() const;
    /// What the shop opens on.
    ShopTeamMenu neededTeamShopMenu = ShopTeamMenu::Shop;

    /// The chest challenge's button, where its lesson points; null while it is not on show.
    Object* ChestButtonPosition() const;
    /// Opens the winning pot, as its button does.
    void ClickOnWinningPot();

    /// Where flying rewards land; all empty before the top menu is built.
    TopUIPointer topUIPointer() const;
    Ref<Object> CounterFor(std::string_view prize) const override;

    /// Which of "GeneralData"'s "InfiniteLifeMinutes_Hour" values the box of unlimited lives gives.
    int InfiniteLives_HourDiff = 1;

    /// Keeps every press from the lobby while it is switched on.
    Ref<Object> imgBlocker;
    Ref<TopMenu> topmenu;
    Ref<PopupManager> popupManager;
    /// Opened when the lobby is first ready, and when it is ready again after a level.
    StartupPopupsQueue startupPopupsQueue;
    StartupPopupsQueue restorePopupsQueue;
    /// Asked first each time that the lobby is ready; may be empty.
    Ref<AutoPopupOpener> tutorialLobbyButtonHighlighter;

private:
    void Awake() override;
    void Start() override;
    void LoadShopPage(ShopTeamMenu menu);
    void OnLobbyPrepared();
    void ShowToDoIfNeeded();

    bool preparedBefore = false;
    bool needShowToDo = false;
    bool waitRestoreFromRestaurant = false;
};

}  // namespace vantorel
