#pragma once

#include "core/hub/mono_singleton.h"
#include "engine/scene/object.h"
#include "lobby/lobby_events.h"
#include "lobby/tablet/tablet_menu_tab.h"

namespace engine {
class Label;
}

namespace vantorel {

class TabletMenu;

/// The parts of the top bar that flying rewards and pointers head for.
struct TopUIPointer {
    Ref<Object> hearts;
    Ref<Object> coins;
    Ref<Object> gems;
    Ref<Object> stars;
    Ref<Object> level;
    Ref<Object> playButton;
};

/// The lobby's main page. Its top panel has "Lives", "Coins", "Gems", "Stars", "Quests", "LevelsWon" and "Settings";
/// its bottom bar has "Tablet", "Shop", "TeamUpgrade" and "Jobs".
class TopMenu : public Component, public ILobbyRestoredListener, public SceneSingleton<TopMenu> {
public:
    /// Builds the page on its object, which may be hidden.
    static TopMenu& AddTo(Object& page, TabletMenu& tabletMenu);

    /// Replaces every open popup.
    void OpenTabletMenu(TabletMenuTab tab);
    void OpenTodosMenu() { OpenTabletMenu(TabletMenuTab::ToDos); }
    /// Every second time, an interstitial may come first.
    void OpenJobsMenu();

    void LobbyRestored() override;
    /// The number of stars, which a flight of stars may write to for a while.
    Label& StarCounter() const;
    /// Where flying rewards land.
    const TopUIPointer& Pointers() const { return pointers; }
    /// Shows the quests button once a quest reward has first waited, with its marker while one waits.
    void CheckForQuestReward();
    /// Empty until the quests button is made.
    Ref<Object> QuestsButton() const { return questsButton; }

private:
    void OnEnable() override;
    /// Returns the row of the wallet's counters.
    Object& AddTopPanel(Object& panel);
    void AddBottomBar(Object& bar);
    void AddQuestsButton(Object& panel);
    void ShowNextLevel();
    void ShowAffordableTasks();

    Ref<TabletMenu> tabletMenu;
    TopUIPointer pointers;
    Ref<Object> tasksBadge;
    Ref<Object> questsButton;
    Ref<Object> questsMarker;
};

}  // namespace vantorel
