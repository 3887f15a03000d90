#pragma once

#include <vector>

#include "core/popups/base_popup.h"
#include "engine/tween/tween.h"
#include "lobby/tablet/tablet_menu_tab.h"

namespace engine {
class Toggle;
}

namespace vantorel {

/// The lobby's main popup, with the tabs "ToDosTab", "JobsTab" and "NewsTab". A tab's panel is made afresh each time
/// that it is selected, so it always shows the present state.
class TabletMenu : public BasePopup {
public:
    /// The tab that the next showing starts on. It does nothing while the tablet is shown.
    void SetTab(TabletMenuTab tab);
    /// Selects a tab of the tablet that is shown.
    void ButtonClicked(TabletMenuTab tab);

private:
    void Awake() override;
    void AddTab(Object& rail, TabletMenuTab tab, std::string name, const char* icon, const char* captionKey);
    void OnEnable() override { ButtonClicked(calledTab); }
    void FillPanel(Object& panel, TabletMenuTab tab);
    Task<> AppearAnimation() override;
    Task<> ClosingAnimation() override;
    /// Ends the opening or the closing that is under way, and takes taps from the device until the next has ended.
    void StopMotion();

    Ref<Object> shade;
    Ref<Object> device;
    Ref<Object> screen;
    /// In the order of TabletMenuTab.
    std::vector<Ref<Toggle>> allButton;
    /// Turns behind the tasks' tab while the player has stars to spare.
    Ref<Object> sun;
    TabletMenuTab calledTab = TabletMenuTab::ToDos;
    Tween fading;
};

}  // namespace vantorel
