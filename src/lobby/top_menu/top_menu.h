#pragma once

#include "core/hub/mono_singleton.h"
#include "core/ui/small_components.h"
#include "lobby/lobby_events.h"
#include "lobby/tablet/tablet_menu_tab.h"

namespace vantorel {

class TabletMenu;

/// The lobby's main page. Its top panel has "Lives", "Coins", "Gems", "Stars" and "Settings"; its bottom bar has
/// "Tablet", "Shop", "TeamUpgrade" and "Play".
class TopMenu : public Component, public ILobbyRestoredListener, public SceneSingleton<TopMenu> {
public:
    explicit TopMenu(TabletMenu& tabletMenu);

    /// Replaces every open popup.
    void OpenTabletMenu(TabletMenuTab tab);
    void OpenTodosMenu() { OpenTabletMenu(TabletMenuTab::ToDos); }
    /// Every second time, an interstitial may come first.
    void OpenJobsMenu();

    void LobbyRestored() override;
    const TopUIPointer& Pointers() const { return pointers; }

private:
    void Awake() override;
    void AddTopPanel(Object& panel);
    void AddBottomBar(Object& bar);

    Ref<TabletMenu> tabletMenu;
    TopUIPointer pointers;
};

}  // namespace vantorel
