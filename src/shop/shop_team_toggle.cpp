/*
 * Builds the stage with its two screens and tabs and swaps between them. Both screens exist from
 * the start; SwitchMenu turns one on and the other off, and their own enable and disable steps do
 * the rest. An accepted switch sets off a short entrance, and ShopEnteredEvent follows unless
 * another switch comes first.
 */
#include "shop/shop_team_toggle.h"

#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tweens.h"
#include "shop/shop_badges.h"
#include "shop/shop_events.h"
#include "shop/skins/team_skins_ui.h"
#include "shop/team/team_ui.h"

namespace vantorel {
namespace {

constexpr Vec2 kTabSize{400, 116};
constexpr float kEntranceSeconds = 0.35f;
constexpr float kEntranceScale = 0.92f;

template <class Screen>
Object& AddScreen(Object& parent, std::string name) {
    Object& page = ui::Fill(parent, std::move(name));
    // Switched off before the screen is added, so that the screen isn't enabled until SwitchMenu
    // picks it.
    page.SetActive(false);
    page.Add<Screen>();
    return page;
}

}  // namespace

void ShopTeamToggle::Awake() {
    Object& root = GetObject();
    ui::Icon(root, "shop/stage");
    canvasTeam = AddScreen<TeamUI>(root, "TeamUI");
    canvasSkins = AddScreen<TeamSkinsUI>(root, "TeamSkinsUI");
    ui::Icon(root, "shop/valance", {.anchor = anchor::kTop});
    Object& row = ui::Row(root, 16, {.anchor = anchor::kTop, .at = {0, -22}});
    teamButton = AddTab(row, "TeamTab", "ui/goal_waiters", "shop_team", ShopTeamMenu::Team);
    skinsButton = AddTab(row, "SkinsTab", "shop/hanger", "shop_skins", ShopTeamMenu::Skins);
    AddGemPulse(skinsButton->GetObject());
    // Comes last because SwitchMenu uses both screens and both tabs.
    SwitchMenu(first);
}

ui::PushButton& ShopTeamToggle::AddTab(Object& row, std::string name, Sprite icon, std::string_view key,
                                       ShopTeamMenu menu) {
    return ui::IconTextButton(row, std::move(name), icon, key, ui::Tint::Blue, {.size = kTabSize})
        .OnTap(this, [this, menu] { SwitchMenu(menu); });
}

void ShopTeamToggle::SwitchMenu(ShopTeamMenu menu) {
    // `currentMenu` is empty at first, so the opening call isn't mistaken for a tap on the tab
    // already shown.
    if (currentMenu == menu || TeamUI::IsAnimating()) return;
    currentMenu = menu;
    const bool isTeam = menu == ShopTeamMenu::Team;
    canvasTeam->SetActive(isTeam);
    canvasSkins->SetActive(!isTeam);
    teamButton->SetFrame(ui::Tinted("button", isTeam ? ui::Tint::Gold : ui::Tint::Blue));
    skinsButton->SetFrame(ui::Tinted("button", isTeam ? ui::Tint::Blue : ui::Tint::Gold));

    Object& page = isTeam ? *canvasTeam : *canvasSkins;
    page.SetScale(kEntranceScale);
    TweenScale(page, 1, kEntranceSeconds, Ease::OutBack);
    // Going to the skins 0.2 seconds after the team stops the team's wait of 0.35 seconds, so the
    // skins alone are announced.
    entrance.Stop();
    entrance = AnnounceEntrance(menu);
}

Routine ShopTeamToggle::AnnounceEntrance(ShopTeamMenu menu) {
    co_await Seconds(kEntranceSeconds);
    // The first tab comes in behind the loading screen.
    co_await Until([] { return !Global<SceneManagement>().IsSwitching(); });
    GetEvent<ShopEnteredEvent>().InvokeForGlobal(menu);
}

}  // namespace vantorel
