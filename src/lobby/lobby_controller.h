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
/// its object) and the way to the shop. Its top bar is where prizes fly to.
class LobbyController : public Component,
                        public ILobbyRestoredListener,
                        public SceneSingleton<LobbyController>,
                        public IPrizeCounters {
public:
    using SceneSingleton<LobbyController>::instance;

    /// What lobby_scene.cpp builds for the controller, handed over once before the scene starts.
    struct Parts {
        Ref<PopupManager> popupManager;
        Ref<TopMenu> topmenu;
        /// Keeps every press from the lobby while it is switched on.
        Ref<Object> imgBlocker;
        /// Opened when the lobby is first ready, and when it is ready again after a level.
        StartupPopupsQueue startupPopupsQueue;
        StartupPopupsQueue restorePopupsQueue;
        /// Asked first each time that the lobby is ready; may be empty.
        Ref<AutoPopupOpener> tutorialLobbyButtonHighlighter;
    };
    void SetParts(Parts parts) { this->parts = std::move(parts); }

    void LobbyRestored() override;

    void HideTopMenu(bool hide);
    bool IsTopMenuActive() const;
    /// The top menu is on show and no popup is open, as when the player looks around for something to tap.
    bool IsFree() const;
    /// Keeps every press from the lobby while `block` holds.
    void BlockInput(bool block);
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
    ShopTeamMenu ShopMenuToOpen() const { return neededTeamShopMenu; }

    /// The chest challenge's button, where its lesson points; null while it is not on show.
    Object* ChestButtonPosition() const;
    /// Opens the winning pot, as its button does.
    void ClickOnWinningPot();

    /// Where flying rewards land; all empty before the top menu is built.
    TopUIPointer topUIPointer() const;
    Ref<Object> CounterFor(std::string_view prize) const override;

    /// Which of "GeneralData"'s "InfiniteLifeMinutes_Hour" values the box of unlimited lives gives.
    int InfiniteLivesHourDiff() const { return infiniteLivesHourDiff; }

private:
    void Awake() override;
    void Start() override;
    void LoadShopPage(ShopTeamMenu menu);
    void OnLobbyPrepared();
    void ShowToDoIfNeeded();

    Parts parts;
    ShopTeamMenu neededTeamShopMenu = ShopTeamMenu::Shop;
    int infiniteLivesHourDiff = 1;
    bool preparedBefore = false;
    bool needShowToDo = false;
    bool waitRestoreFromRestaurant = false;
};

}  // namespace vantorel
