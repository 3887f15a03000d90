/*
 * Connects the features, so that services can reach them through interfaces, hooks and scene
 * names. RegisterFeatures is called from Game's constructor, after the runtime and the platform
 * exist. Most of what it stores are functions that run later, when a scene is built, a popup opens
 * or a level needs its rules. CheatsEnabled decides which seasons service is provided and whether
 * the chest challenge takes part.
 */
#include "app/registry.h"

#include "app/cheats/auto_click.h"
#include "app/cheats/cheats_panel.h"
#include "app/landing.h"
#include "core/prelude.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/services/account/sign_in_sheet.h"
#include "engine/runtime/global.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/search.h"
#include "engine/scene/templates.h"
#include "events/chest/chest_challenge_popup.h"
#include "events/chest/chest_challenge_service.h"
#include "events/chest/chest_challenge_views.h"
#include "events/daily/daily_reward_service.h"
#include "events/daily/daily_rewards_popup.h"
#include "events/gifts/deal_showcase_ui.h"
#include "events/gifts/gift_system.h"
#include "events/lobby_events_parts.h"
#include "events/quests/quest_canvas.h"
#include "events/quests/quests_service.h"
#include "events/seasons/disabled_seasons_service.h"
#include "events/seasons/season_openers.h"
#include "events/seasons/seasons_service.h"
#include "level/characters/characters_manager.h"
#include "level/engine/i_level_rules.h"
#include "level_rules/boosters/boosts_shop_tab.h"
#include "level_rules/rules/level_rules.h"
#include "lobby/lobby_scene.h"
#include "lobby/reference_holder.h"
#include "monetization/ads/ad_manager_adverts.h"
#include "monetization/in_app_panel/in_app_panel.h"
#include "monetization/in_app_panel/in_app_popup_opener.h"
#include "monetization/purchase_deal/deal_showcase.h"
#include "monetization/system_screens/system_screens.h"
#include "platform/social_login.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "shop/shop_scene.h"
#include "stations/kitchens.h"
#include "tutorial/prologue/prolog_story.h"
#include "tutorial/queue/lobby_tutorial_screen.h"

namespace vantorel {
namespace {

// Builds both lobby scenes, the normal and the low-end one. The tutorial's highlighter and the
// prologue are handed in here, so BuildLobby receives them as parameters.
void BuildLobbyWithLessons(Object& root) {
    BuildLobby(root, {.buttonHighlighter = Global<LobbyTutorialScreenOpener>(), .addPrologue = PrologStory::AddTo},
               LobbyEvents());
    // The lobby stays loaded under a restaurant, and must not show its button there.
    if (Object* cheats = AddCheatsButton(root, CheatsButtonPlace::Lobby)) {
        // Inactive objects are searched too, so the holder is found even while its object is
        // switched off.
        FindInChildren<ReferenceHolder>(root, Inactive::Include)->HideWhileRestaurantIsOpen(*cheats);
    }
}

}  // namespace

// The one list that knows every feature.
void RegisterFeatures() {
    Global<Templates>().Register(SceneManagement::kLoadingScreen, WireLoadingScreen);
    Scenes().Register(scene_names::kMainMenu, MainMenu::Wire);
    Scenes().Register(scene_names::kLobby, BuildLobbyWithLessons);
    Scenes().Register(scene_names::kLobbyLowend, BuildLobbyWithLessons);
    for (KitchenRecord kitchen : KitchenRecords()) {
        // The name is copied before the record is moved into the builder below. The loop variable
        // is a copy as well, so each builder owns its kitchen and does not depend on the list.
        const std::string scene = kitchen.sceneName;
        Scenes().Register(scene, [kitchen = std::move(kitchen)](Object& root) {
            BuildKitchen(root, kitchen);
            AddAutoClickers(root);
            AddCheatsButton(root, CheatsButtonPlace::Level);
        });
    }
    // The hook has to return a task, so an empty one is handed back after the call.
    Global<SceneManagement>().loadAdditionalSkins = [] {
        Global<CharactersManager>().LoadAdditionalSkins();
        return Task<>();
    };
    // Both logins use the same sheet; the platform's passes a key of its own in place of the
    // default.
    Global<platform::SocialLogin>().SetNameSheet([](std::string name) { return ShowSignInSheet(std::move(name)); });
    Global<platform::PlatformLogin>().SetNameSheet(
        [](std::string name) { return ShowSignInSheet(std::move(name), "platform_sign_in"); });
    RegisterShop();
    AttachSystemScreens();
    Global<PopupsStorage>().Add(Global<InAppPopupOpener>());
    // Each call makes a new LevelRules and gives it to the caller. The rules get the level by
    // reference.
    Global<LevelRulesMaker>().make = [](IMainRestaurant& level) { return std::make_unique<LevelRules>(level); };
    Global<InAppBoostsPage>().add = [](Object& page, std::function<void()> showGemsTab) {
        AddBoostsShopTab(page, std::move(showGemsTab));
    };
    Provide<Adverts>(std::make_unique<AdManagerAdverts>());
    // Seasons run only for developers until a season ships.
    const auto provideSeasons = [](auto& backend) { ProvideAs<ISeasonsService>(ProvideAs<SeasonsBackend>(backend)); };
    // Landing initializes ISeasonsService in every start and asks it for an asset pack, so players
    // without cheats need a disabled service rather than none.
    if (CheatsEnabled()) {
        provideSeasons(Global<SeasonsService>());
    } else {
        provideSeasons(Global<DisabledSeasonsService>());
    }
    AddSeasonOpeners();
    Provide<IGiftSystem>(std::make_unique<GiftSystemDoor>());
    Global<PurchaseDealShowcase>().show = PurchaseDealShowcaseUI::Show;
    // ProvideAs offers an existing global under its interface, whereas Provide, as for the gift
    // system above, takes over a newly made object.
    ProvideAs<IDailyRewardService>(Global<DailyRewardService>());
    Global<PopupsStorage>().Add(Global<DailyRewardsPopupOpener>());
    ProvideAs<IQuestsService>(Global<QuestsService>());
    Global<QuestsPopupOpener>().open = OpenQuestsPopup;
    // The chest challenge is not in this release: only developers meet it, where the cheats are on.
    if (CheatsEnabled()) {
        // This call brings the service into being. Without cheats it is skipped, and Landing,
        // which looks with FindGlobal, passes over the challenge's set-up.
        ProvideAs<IChestChallengeService>(Global<ChestChallengeService>());
        Global<PopupsStorage>().Add(Global<ChestChallengePopupOpener>());
        Global<LevelChestCollectable>().add = ChestChallengeCollectable::AddTo;
    }
    // Stores just the builder. The component is added when the scene is loaded, after Game::Start
    // has asked for it.
    Scenes().Register(scene_names::kLanding, [](Object& root) { root.Add<Landing>(); });
}

}  // namespace vantorel
