/*
 * Builds the lobby buttons that lead to the shop and the team upgrades, and keeps each hidden
 * until its level is reached. AddTo makes the picture button with its tap and badge, then attaches
 * the component that decides on visibility. That decision is made at the end of AddTo and again
 * whenever LobbyRestored is called.
 */
#include "lobby/top_menu/active_specific_button.h"

#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "engine/runtime/global.h"
#include "lobby/lobby_controller.h"
#include "lobby/top_menu/picture_button.h"
#include "shop/shop_badges.h"

namespace vantorel {
namespace {

/// The first restaurant's next level, from which each is shown.
constexpr int kShopLevel = 3;
constexpr int kTeamLevel = 10;
constexpr Vec2 kSize{164, 172};

}  // namespace

ui::PushButton& ActiveSpecificButton::AddTo(Object& parent, NameOfButton nameOfButton) {
    const bool isShop = nameOfButton == NameOfButton::Shop;
    ui::PushButton& button =
        isShop ? AddPictureButton(parent, "Shop", CustomAssetType::MenuIconShop, "lobby_shop", ui::Tint::Gold, kSize)
               : AddPictureButton(parent, "TeamUpgrade", CustomAssetType::MenuIconTeam, "lobby_team", ui::Tint::Purple,
                                  kSize);
    button.OnTap(&button, [isShop] {
        LobbyController& lobby = LobbyController::instance();
        if (isShop) {
            lobby.ClickOnLoadShopPage();
        } else {
            lobby.ClickOnTeamUpgrade();
        }
    });
    if (isShop) {
        AddShopBadge(button.GetObject());
    } else {
        AddTeamBadge(button.GetObject());
    }
    button.GetObject().Add<ActiveSpecificButton>(nameOfButton).SetupButton();
    return button;
}

void ActiveSpecificButton::SetupButton() {
    const bool hasShop = !Global<AppModel>().AllRestaurantsCompleted();
    const int firstLevel = nameOfButton == NameOfButton::Shop ? kShopLevel : kTeamLevel;
    // With a next level of 3 the shop shows while the team button stays hidden until 10; once all
    // restaurants are completed both are hidden, whatever the level.
    GetObject().SetActive(hasShop && Progress::FirstRestaurantNextLevel() >= firstLevel);
}

}  // namespace vantorel
