/*
 * Builds the shop scene over the lobby and takes it down again. RegisterShop ties the scene's name
 * and the pages' addresses to the code that fills them. Awake picks the equipment page or the team
 * stage by the lobby's answer, and IsLoaded and HasFailed report on the page's loader. Leaving
 * goes through GoToLobby or the lobby event, and both unload the scene.
 */
#include "shop/shop_scene.h"

#include "core/events/core_events.h"
#include "core/layers.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup_manager.h"
#include "core/scenes/asset_reference_instantiator.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/ui/wallet_counters.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/scene/templates.h"
#include "screens/settings/settings_panel.h"
#include "shop/equipment/shop_page.h"
#include "shop/shop_team_toggle.h"
#include "shop/team/team_ui.h"

namespace vantorel {
namespace {

constexpr float kEdge = 20;
constexpr float kCounterInset = 152;
constexpr float kCounterDrop = 32;

}  // namespace

void RegisterShop() {
    Scenes().Register(scene_names::kShop, [](Object& root) { root.Add<ShopSceneRoot>(); });
    for (const ShopCatalogue& catalogue : ShopCatalogues()) {
        // The lambda holds a reference, so the catalogues must stay in place for as long as a page
        // can be built from its template.
        Global<Templates>().Register(ShopPage::AddressOf(catalogue),
                                     [&catalogue](Object& root) { root.Add<ShopPage>(catalogue); });
    }
}

void ShopSceneRoot::Awake() {
    PublishInstance();
    // The setting is global and would outlast the scene, so OnDestroy turns multi-touch back on.
    Global<Input>().SetMultiTouchEnabled(false);
    GetObject().Add<PopupManager>();
    GetObject().AddChild("Camera").Add<Camera>();
    Object& canvas = ui::MakeCanvas(GetObject(), "ShopCanvas", layer::kShop);
    ui::Shade(canvas).Require<Image>().SetEnabled(false);

    const Ref<ILobbyScene> lobby = ILobbyScene::instance();
    // Without a lobby the scene opens on the equipment.
    const ShopTeamMenu menu = lobby ? lobby->ShopMenuToOpen() : ShopTeamMenu::Shop;
    if (menu == ShopTeamMenu::Shop) {
        AddEquipmentPage(canvas);
    } else {
        ui::Fill(canvas, "TeamRoot").Add<ShopTeamToggle>(menu);
    }
    AddTopPanel(canvas);
    // This path unloads the scene without opening the lobby and, unlike GoToLobby, doesn't look
    // for a running team upgrade.
    GetEvent<GoToLobbyGameEvent>().Subscribe(this, [this] { Scenes().Unload(GetObject().GetScene()); });
}

void ShopSceneRoot::Start() {
    Global<AppFacade>().SetCurrentPopupManager(GetObject().Require<PopupManager>());
}

void ShopSceneRoot::OnDestroy() {
    Global<Input>().SetMultiTouchEnabled(true);
}

void ShopSceneRoot::AddEquipmentPage(Object& canvas) {
    if (const ShopCatalogue* catalogue = CurrentCatalogue()) {
        pageLoader = ui::Fill(canvas, "ShopRoot").Add<AssetReferenceInstantiator>(ShopPage::AddressOf(*catalogue));
    }
}

void ShopSceneRoot::AddTopPanel(Object& canvas) {
    Object& panel = ui::Fill(canvas, "ShopTopPanel");
    menuButton =
        ui::SquareButton(panel, "Back", "ui/back", ui::Tint::Blue, {.anchor = anchor::kTopLeft, .at = {kEdge, -kEdge}})
            .OnTap(this, &ShopSceneRoot::GoToLobby)
            .GetObject();
    ui::CoinsIndicator(panel, {.anchor = anchor::kTopLeft, .at = {kCounterInset, -kCounterDrop}});
    ui::GemsIndicator(panel, {.anchor = anchor::kTopRight, .at = {-kCounterInset, -kCounterDrop}});
    ui::SquareButton(panel, "Settings", "ui/gear", ui::Tint::Blue, {.anchor = anchor::kTopRight, .at = Vec2{-kEdge}})
        .OnTap(this, SettingsPanel::Open);
}

// Having no loader counts as loaded: that is so for the team stage, and for the equipment when
// there is no current catalogue. While a page is still loading, both this and HasFailed are false.
bool ShopSceneRoot::IsLoaded() const {
    return !pageLoader || pageLoader->LoadState() == AssetReferenceInstantiator::State::Loaded;
}

bool ShopSceneRoot::HasFailed() const {
    return pageLoader && pageLoader->LoadState() == AssetReferenceInstantiator::State::Failed;
}

void ShopSceneRoot::GoToLobby() {
    if (TeamUI::IsAnimating() || GetObject().IsBeingDestroyed()) return;
    // The lobby is opened from the callback, so that it follows the unloading of this scene.
    Global<SceneManagement>().UnloadScene(GetObject().GetScene(), [] { Global<SceneManagement>().OpenLobby(); });
}

}  // namespace vantorel
