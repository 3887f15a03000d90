#include "app/registry.h"

#include "app/landing.h"
#include "core/prelude.h"
#include "core/save/constant.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/screens/loading_screen.h"
#include "core/screens/main_menu.h"
#include "core/services/account/sign_in_sheet.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "events/seasons/seasons_service.h"
#include "level/characters/characters_manager.h"
#include "lobby/lobby_scene.h"
#include "monetization/in_app_panel/in_app_popup_opener.h"
#include "monetization/system_screens/system_screens.h"
#include "platform/social_login.h"
#include "shop/shop_scene.h"
#include "stations/burger/restaurant_controller.h"
#include "stations/donut/resturant_controller_donut.h"
#include "stations/fish/restaurant_controller_for_fish.h"

namespace vantorel {

// The one list that knows every feature.
void RegisterFeatures() {
    Global<Templates>().Register(SceneManagement::kLoadingScreen, WireLoadingScreen);
    Scenes().Register(scene_names::kMainMenu, MainMenu::Wire);
    Scenes().Register(scene_names::kLobby, BuildLobby);
    Scenes().Register(scene_names::kLobbyLowend, BuildLobby);
    Scenes().Register(Constant::burgerResturant, BuildBurgerRestaurant);
    Scenes().Register(Constant::donutResturant, BuildDonutRestaurant);
    Scenes().Register(Constant::fishResturant, BuildFishRestaurant);
    Global<SceneManagement>().loadAdditionalSkins = [] {
        Global<CharactersManager>().LoadAdditionalSkins();
        return Task<>();
    };
    Global<platform::SocialLogin>().SetNameSheet(ShowSignInSheet);
    RegisterShop();
    AttachSystemScreens();
    Global<PopupsStorage>().Add(Global<InAppPopupOpener>());
    Provide<ISeasonsService>(std::make_unique<DisabledSeasonsService>());
    Scenes().Register(scene_names::kLanding, [](Object& root) { root.Add<Landing>(); });
}

}  // namespace vantorel
