/*
 * Takes the game from its first scene to the main menu in one coroutine, InitApp. It loads the
 * save, starts analytics, sets up the services, pays out gifts, waits a limited time for an advert
 * and then loads the menu. A std::exception from these phases ends on the no-internet screen,
 * whose callback runs InitApp again. The steps are timed in `times`, and the screens that need the
 * player's answer are held in saveWarning and gateScreen.
 */
#include "app/landing.h"

#include "core/analytics/analytics.h"
#include "core/asset_packs/assets_provider.h"
#include "core/content/download_overlay.h"
#include "core/model/ads_settings.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/popups/popup_opener.h"
#include "core/save/date_time_provider.h"
#include "core/save/gprefs_save_utility.h"
#include "core/scenes/loading_screen_view.h"
#include "core/scenes/scene_management.h"
#include "core/services/database_manager.h"
#include "core/services/remote_configuration.h"
#include "core/services/seasons_service.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/first_run.h"
#include "core/wallet/global_timer.h"
#include "core/wallet/lives.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "events/chest/chest_challenge_service.h"
#include "events/daily/daily_reward_service.h"
#include "events/gifts/gift_system.h"
#include "events/quests/quests_setup.h"
#include "level/characters/characters_manager.h"
#include "level/engine/level_events.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/piggy_bank/piggy_bank_feeding.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/purchases/in_app_manager.h"
#include "monetization/purchases/product_ids.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "platform/device.h"
#include "screens/gate_screens.h"
#include "screens/loading_screen.h"
#include "stations/kitchens.h"
#include "tutorial/queue/tutorial_screen_manager.h"

namespace vantorel {
namespace {

/// The bar measures nothing: it takes this long to get this far, and a start that takes longer is reported.
constexpr float kSlowStartSeconds = 30;
constexpr float kBarEnd = 0.95f;
constexpr double kMaxAdWaitSeconds = 12;

// Needs the seasons service to be initialized, because that service names the pack. Without a
// season pack the default assets are loaded and activated instead.
void LoadAssetPack() {
    auto& provider = Global<AddressableAssetsProvider>();
    provider.Initialize();
    if (const auto seasonPack = Global<ISeasonsService>().TryGetAssetsKey()) {
        provider.LoadAssets(*seasonPack);
        provider.SetActiveAssetPack(*seasonPack);
    } else {
        provider.LoadAndActivateDefaultAssets();
    }
}

}  // namespace

void Landing::Awake() {
    loadingBar = AddStartupLoadingScreen(GetObject()).Require<LoadingScreenView>();
}

void Landing::LateUpdate() {
    // Decided anew in each frame, because the message box and the gate screen can open and close
    // at any moment of the start.
    ShowBackdropOnly(loadingBar->GetObject(), saveWarning || gateScreen);
}

Task<> Landing::InitApp() {
    if (!Global<platform::Device>().IsNetworkReachable()) co_return ShowNoInternet();

    watchdog.Stop();
    // On a retry the watchdog of the attempt before may still be running. It is stopped first, so
    // that its thirty seconds are not counted against this attempt.
    watchdog =
        AfterRealSeconds(this, kSlowStartSeconds, [] { FirebaseManager::SendEvent("app_loading_takes_too_long"); });
    loadingBar->DoProgress(kBarEnd, kSlowStartSeconds);
    // Drops the steps of an earlier attempt, so the report covers this one alone, without the time
    // spent on the no-internet screen.
    times.Begin();
    try {
        LoadSaveData();
        co_await InitAnalytics();
        co_await InitServices();
        loadingBar->KillTweenOnLoadingBar();
        SendAppOpenEvent();
        // Not earlier: the play time that the timer keeps overwrites the time of the last run, which that event
        // reports.
        GrantFirstRun();
        Global<Lives>();
        Global<GlobalTimer>();
        Global<GiftSystem>().PayLeftOver();
        // Before anything counts what the player owns, such as the shop's badge.
        for (const KitchenRecord& kitchen : KitchenRecords()) GiveGifts(kitchen);
        co_await WaitForInterstitial();
        watchdog.Stop();
        co_await OpenMainMenu();
    } catch (const std::exception& error) {
        // Whatever the cause, network or not, the player gets the same screen, and its button
        // repeats the whole sequence. The log keeps the real reason.
        LogError("Start-up failed: {}", error.what());
        ShowNoInternet();
    }
}

void Landing::LoadSaveData() {
    using enum GPrefsSaveUtility::LoadResult;
    // A damaged save does not stop the start. The other services are set up behind the message
    // box, and OpenMainMenu waits until the player has closed it.
    if (const auto result = Global<GPrefsSaveUtility>().Load(); result != Loaded) {
        const auto text = result == RestoredLastGood      ? "damaged_save_restored"
                          : result == DamagedAndKeptAside ? "damaged_save_kept"
                                                          : "damaged_save_stuck";
        saveWarning = AddMessageBox(GetObject(), "damaged_save_title", text);
    }
    Global<AppModel>().Stats.Load();
    times.EndStep("loading_load_save_data");
    SoundManager::LoadPromPrefs();
    times.EndStep("loading_inited_soundSettings");
}

Task<> Landing::InitAnalytics() {
    try {
        co_await FirebaseManager::Init();
    } catch (...) {
        // Without the service there is nobody to report a slow start to.
        watchdog.Stop();
        // Goes on to the handler in InitApp, which shows the no-internet screen.
        throw;
    }
    times.SkipStep();
}

void Landing::InitPurchaseDeals() {
    auto& deals = Global<PurchaseDealsService>();
    deals.Init(Global<DateTimeProvider>(), std::make_unique<CurrencyLoader>());
    // The deals learn only whether the level was won: every status other than Win is passed as
    // false.
    GetEvent<LevelCompletedEvent>().Subscribe(&deals, [&deals](const LevelCompletedEventArgs& args) {
        deals.LevelCompleted(args.Status == LevelCompletionStatus::Win);
    });
}

// The report's readers expect every key, also those of services that have nothing to do here.
Task<> Landing::InitServices() {
    auto& tables = Global<CsvLoadingService>();
    tables.SetInitLoadType(Global<AppConfig>().CsvLoadType());
    // The load type has to be set before this, and the level progress is recalculated only when
    // the general tables are in.
    co_await tables.LoadGeneralCsv();
    times.EndStep("loading_loaded_general_csv");
    Global<AppModel>().RecalculateLevelProgress();

    // These go on while the other services are set up.
    std::vector<Task<>> initTasks{tables.UpdateRestaurantCsv()};
    times.SkipStep();
    // The service may not exist, in which case there is nothing to set up. The step below is
    // recorded all the same, with close to 0 ms.
    if (auto* chests = FindGlobal<ChestChallengeService>()) chests->Init();
    times.EndStep("loading_chestchallenges_inited");

    Global<ISeasonsService>().Initialize();
    times.EndStep("loading_seasons_service_inited");
    InitQuestsService();
    LoadAssetPack();
    Global<DownloadOverlay>().Restart();
    Global<AdManager>().Init();
    // Asked for early, so that the advert can load while the other services are set up.
    // WaitForInterstitial then waits for what is left.
    Global<AdManager>().PrepareInterstitial();
    // Leaves the time for quests, assets and adverts out of the steps; it still counts in the
    // total.
    times.SkipStep();
    Global<PopupsStorage>().Init();
    Global<TutorialScreenManager>().Init();
    times.EndStep("loading_popups_manager_inited");
    // Follows another EndStep directly, so it records about 0 ms. The adverts were set up further
    // up, in the skipped time.
    times.EndStep("loading_ads_inited");
    InitPurchaseDeals();
    Global<PiggyBankFeeding>();
    times.EndStep("loading_purchase_builds_inited");
    Global<DailyRewardService>().Init();
    times.EndStep("loading_dailyReward_inited");
    Global<WeekendDealsService>().Init(Global<DateTimeProvider>());
    times.EndStep("loading_WeekendDeals_inited");
    Global<CharactersManager>().Initialize();
    times.EndStep("loading_characters_service_inited");

    // Joins the restaurant tables that were started above, so that InitApp does not go on to the
    // kitchens' gifts before they are in.
    co_await WhenAll(initTasks);
    const bool stillSignedIn = Global<DatabaseManager>().Init();
    // There is room for one warning. One about the save that is still open has precedence, and
    // then the lost sign-in is not shown.
    if (!stillSignedIn && !saveWarning) saveWarning = AddMessageBox(GetObject(), "sign_in_lost_title", "sign_in_lost");
}

// Ends at the first of three things: no interstitial is wanted, one is ready, or twelve real
// seconds have passed. The conditions are read again in each frame, so a change of the flag during
// the wait counts too.
Task<> Landing::WaitForInterstitial() {
    const double deadline = Time::RealNow() + kMaxAdWaitSeconds;
    while (Global<AdsSettings>().InterstitialPlayFlag && !Global<AdManager>().canShowInterstitialAd &&
           Time::RealNow() < deadline) {
        co_await NextFrame();
    }
}

Task<> Landing::OpenMainMenu() {
    co_await Until([this] { return !saveWarning; });
    // Keeps the waits for the advert and for the player's answer out of the menu's step.
    times.SkipStep();
    const auto& configuration = Global<RemoteConfiguration>();
    Log("App version {} , remote Update App version {}", platform::Device::AppVersion(),
        configuration.UpdateAppVersion());
    // Comes before the menu is loaded, so an outdated app stops here: no purchases are initialized
    // and no load times are sent.
    if (configuration.IsUpdateRequired()) co_return ShowGameUpdateCanvas();
    // The task is kept and awaited at the end, so purchases can be initialized while the menu
    // loads. The step below therefore measures the start of the load, not the menu's arrival.
    const Task<bool> menu = Global<SceneManagement>().LoadMainMenu();
    times.EndStep("loading_mainMenuLoaded");
    Global<InAppManager>().InitializePurchasing(AllProductIds());
    times.EndStep("loading_initPurchasing");
    times.SendAppLoaded();

    // When the menu arrives, this scene and this task end.
    const bool loaded = co_await menu;
    if (!loaded) ShowNoInternet();
}

void Landing::ShowGameUpdateCanvas() {
    // Unlike the no-internet screen, this one is given no callback, so it does not lead back to
    // InitApp.
    gateScreen = AddGameUpdateCanvas(GetObject());
}

void Landing::ShowNoInternet() {
    loadingBar->KillTweenOnLoadingBar();
    gateScreen = AddNoInternetScreen(GetObject(), [this] { InitApp(); });
}

}  // namespace vantorel
