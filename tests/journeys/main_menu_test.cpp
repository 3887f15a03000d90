/*
 * Plays the main menu as a player would, tapping objects by name, and checks what is then on
 * screen, in the save, among the sent analytics events and among the opened pages. A test puts
 * saves and options in place first, then calls OpenMenu, which starts the game, replaces the lobby
 * and shop with bare scenes and waits for a button. Restart begins a new run on the same save, so
 * OpenMenu has to be called again after it. Changes to the running game, such as its network
 * setting, come after OpenMenu.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/in_app_events.h"
#include "core/model/ads_settings.h"
#include "core/model/progress.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup_manager.h"
#include "core/scenes/loading_screen_view.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/sound/sound_manager.h"
#include "core/ui/info_canvas.h"
#include "core/ui/wallet_counters.h"
#include "core/wallet/wallet.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/search.h"
#include "engine/text/localization.h"
#include "screens/gate_screens.h"
#include "screens/loading.h"
#include "screens/main_menu.h"
#include "screens/settings/rate_us.h"
#include "screens/settings/settings_panel.h"
#include "support/journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using ::testing::ElementsAre;

class MainMenuJourney : public Journey {
protected:
    // Saved before the game starts, as consent already given; a test that wants it refused
    // overwrites the value before OpenMenu.
    MainMenuJourney() { Set("Agreement", "1"); }

    /// Starts the game with a bare lobby and shop, so that only the way to them is under test.
    void OpenMenu(const std::string& button = "Settings") {
        GetDriver();
        for (const char* scene : {scene_names::kLobby, scene_names::kShop}) {
            Scenes().Register(
                scene, [](Object& root) { Global<AppFacade>().SetCurrentPopupManager(root.Add<PopupManager>()); });
        }
        Play("until " + button);
    }

    /// Whether the popup came up at that total of levels won.
    bool OfferRating(int levelsWon) {
        // Writes the total straight into the progress and runs a startup queue that holds just the
        // rating opener, so neither played levels nor other startup popups decide the answer.
        Progress::SetLevelsWon(levelsWon);
        StartupPopupsQueue{{{Global<RateUsPopupOpener>()}}, 1}.OpenPopups();
        Play("wait 1");
        return IsShown("RateUs");
    }

    static Object& Root() { return Scenes().Active().Root(); }
};

TEST_F(MainMenuJourney, PlayLeadsToTheLobbyOnceAndTheFirstPressIsReportedOnce) {
    OpenMenu();
    EXPECT_EQ(Play("get Burger_Pan_2; get IsUserOld"), "Burger_Pan_2=1\nIsUserOld=False\n");
    const Vec2 play{640, 650};
    GetDriver().Tap(play);
    GetDriver().Tap(play);
    Play("until Lobby; gone LoadingScreen");
    EXPECT_EQ(Sent("cover_view").size(), 1u);
    EXPECT_EQ(Sent("cover_play_click").size(), 1u);
    EXPECT_EQ(Sent("play_button_clicked_in_main").size(), 1u);

    Restart();
    OpenMenu();
    Play("tap Play");
    // The sent events start afresh with the new run, or the first run's
    // play_button_clicked_in_main would still be found. The save does not: it remembers that the
    // first press was reported, while cover_play_click is sent again.
    EXPECT_EQ(Sent("cover_play_click").size(), 1u);
    EXPECT_TRUE(Sent("play_button_clicked_in_main").empty());
}

TEST_F(MainMenuJourney, EveryButtonsWordsStandClearOfTheirBadgesOnEveryShape) {
    OpenMenu();
    Play("until PlayWithLives");
    OnEachShape([&] {
        for (const char* caption : {"PlayWithLives/Caption", "Play/Caption"}) {
            ExpectUncovered(caption);
        }
        ExpectTextsFit();
    });
}

TEST_F(MainMenuJourney, WithoutConsentOrAnAdvertPlayStillWorksAndKeepsTheFirstPressForLater) {
    // Replaces the constructor's consent; like the debug option below, it has to be set before
    // OpenMenu starts the game.
    Set("Agreement", "-1");
    options.game.settings.Set("debug", "true");
    OpenMenu();
    EXPECT_TRUE(IsShown("Version"));
    Global<AdsSettings>().InterstitialPlayFlag = true;
    // The empty value means the key was not written: without consent the press is not used up, so
    // it can still be reported later.
    EXPECT_EQ(Play("tap Play; until Lobby; get IsPlayButtonClickedFirstTime"), "IsPlayButtonClickedFirstTime=\n");
    EXPECT_TRUE(Sent("cover_play_click").empty());
}

TEST_F(MainMenuJourney, SettingsTakeEffectAtOnceAndSurviveARestart) {
    OpenMenu();
    EXPECT_FALSE(IsShown("Version"));
    Play("tap Settings; until Music; tap Music; tap SocialPage; tap PhotoPage");
    ExpectTextsFit();
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_FALSE(SoundManager::MusicEnabled());
    // Four taps, four sounds: Settings, Music, SocialPage and PhotoPage.
    EXPECT_EQ(Global<Audio>().PlayCount("ButtonSound"), 4);
    EXPECT_THAT(OpenedPages(), ElementsAre("https://vantorel.example/community", "https://vantorel.example/photos"));
    EXPECT_EQ(std::get<std::string>(Sent("settings_modal_view").at(0).at(0).value), "start_screen");
    EXPECT_EQ(Sent("settings_music_off_click").size(), 1u);

    Play("tap Language; until Spanish; tap Spanish; tap Close; until Language");
    EXPECT_EQ(TextOf("SettingsPanel/Title"), "Ajustes");
    EXPECT_EQ(TextOf("Language"), "Español");

    Restart();
    OpenMenu();
    EXPECT_EQ(TextOf("Play"), "Jugar");
    // Music was saved as off, so this tap turns it on; had the setting been lost in the restart,
    // the same tap would turn it off and the check below would fail.
    Play("tap Settings; until Music; tap Music; tap Sound");
    EXPECT_TRUE(SoundManager::MusicEnabled());
    EXPECT_FALSE(SoundManager::SfxEnabled());
}

TEST_F(MainMenuJourney, ALinkThatCannotOpenSaysSoInEachLanguage) {
    OpenMenu();
    platform::Simulated<platform::RecordingUrlOpener, platform::UrlOpener>().fails = true;
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        Play(fmt::format("language {}", language));
        const std::string notice = Translate("link_not_opened");
        Play("tap Rate; wait 0.4");
        EXPECT_EQ(TextOf("InfoCanvas/Text"), notice);
        ExpectTextsFit();
        Play("tap InfoCanvas/Info; wait 0.4; tap Settings; until SocialPage");
        for (const char* link : {"SocialPage", "PhotoPage"}) {
            Play(fmt::format("tap {}; wait 0.4", link));
            EXPECT_EQ(TextOf("InfoCanvas/Text"), notice) << link;
            ExpectUncovered("InfoCanvas/Text");
            Play("tap InfoCanvas/Info; wait 0.4");
            EXPECT_FALSE(IsShown("InfoCanvas/Info"));
        }
        Play("tap SettingsPanel/Close; gone SettingsPanel");
    }
    // The comparisons above would also pass if a missing translation were shown as its bare key,
    // so make sure that real words stand behind it.
    EXPECT_NE(Translate("link_not_opened"), "link_not_opened");
    EXPECT_TRUE(OpenedPages().empty());
}

TEST_F(MainMenuJourney, SettingsLeadToTheLobbyFromTheMenuAndFromTheShop) {
    OpenMenu();
    Play("tap Settings; until GoToLobby; tap GoToLobby; until Lobby; gone LoadingScreen");
    Global<SceneManagement>().LoadShopAsync();
    Play("until Shop; gone LoadingScreen");
    Global<Input>().SetMultiTouchEnabled(false);
    SettingsPanel::Open();
    Play("until GoToLobby; tap GoToLobby; gone Shop; gone SettingsPanel; wait 0.1");
    EXPECT_EQ(Scenes().Active().Name(), "Lobby");
    EXPECT_TRUE(Global<Input>().IsMultiTouchEnabled());
    EXPECT_EQ(std::get<std::string>(Sent("settings_modal_view").at(1).at(0).value), "lobby");
}

TEST_F(MainMenuJourney, RatingIsAskedAtEightLevelsPutOffBySevenAndEndedByAnAnswer) {
    OpenMenu();
    // The offer starts at 8 levels won. Closing it stores 8 + 7 = 15 as the next total to ask at,
    // so 14 is refused and 15 accepted; an answer stores -1, which ends the asking.
    EXPECT_FALSE(OfferRating(7));
    ASSERT_TRUE(OfferRating(8));
    ExpectTextsFit();
    EXPECT_EQ(Play("tap Close; gone RateUs; get RateUsPopup"), "RateUsPopup=15\n");
    EXPECT_FALSE(OfferRating(14));
    ASSERT_TRUE(OfferRating(15));
    EXPECT_EQ(Play("tap Yes; gone RateUs; get RateUsPopup"), "RateUsPopup=-1\n");
    EXPECT_THAT(OpenedPages(), ElementsAre("https://vantorel.example/store"));
}

TEST_F(MainMenuJourney, FeedbackCannotBeSentBlank) {
    OpenMenu();
    ASSERT_TRUE(OfferRating(8));
    Play("tap No; tap Message; type \"   \"; tap Send; wait 1");
    ASSERT_TRUE(IsShown("RateUs"));
    ExpectTextsFit();
    EXPECT_EQ(Play("tap Message; type More cake; tap Send; gone RateUs; get RateUsPopup"), "RateUsPopup=-1\n");
    EXPECT_TRUE(OpenedPages().empty());
}

TEST_F(MainMenuJourney, NoticesBlockTheGameUntilTheyMayGo) {
    options.game.settings.Set("maintenance", "1");
    OpenMenu("Close");
    ExpectTextsFit();
    Play("tap Close; gone MainteinanceCanvas");

    InfoCanvas::ShowInfo("first");
    InfoCanvas::ShowInfo("second");
    Play("wait 1");
    EXPECT_EQ(TextOf("InfoCanvas"), "second");
    Play("gone InfoCanvas 3");

    // Unlike the notice at the start, this one offers no way to close it, and it keeps Play out of
    // reach.
    AddMainteinanceCanvas(Root(), 0);
    Play("wait 1");
    EXPECT_FALSE(CanTap("Close") || CanTap("Play"));
}

TEST_F(MainMenuJourney, AMenuThatOpensWithoutANetworkSaysSoAndStillWorks) {
    OpenMenu();
    // The running game's settings are changed here, and Reopen then builds a menu that looks for
    // the network as it opens.
    Global<platform::Settings>().Set("network.reachable", "false");
    MainMenu::Reopen();
    Play("until Retry");
    // A Ref turns false once its object is destroyed, which is how the test tells a new menu from
    // the old one.
    const Ref<MainMenu> first = *FindInScenes<MainMenu>();
    Play("tap Retry; wait 1; until Retry");
    EXPECT_FALSE(first) << "Retry opens the menu again, which looks for the network again";
    ExpectTextsFit();
    Play("tap Close; gone NoInternet; tap Play; until Lobby");
}

TEST_F(MainMenuJourney, WithoutANetworkTheMenuTriesAgainByItselfWhenItsBarHasFilled) {
    OpenMenu();
    Global<platform::Settings>().Set("network.reachable", "false");
    MainMenu::Reopen();
    Play("until Retry; wait 3");
    const Ref<MainMenu> first = *FindInScenes<MainMenu>();
    const Loading& bar = *FindInScenes<Loading>();
    EXPECT_THAT(bar.LoadingAmount(), testing::AllOf(testing::Gt(40), testing::Lt(70)));
    Play("language es; wait 0.1");
    EXPECT_EQ(TextOf("Loading/Text"), fmt::format("Cargando {}%...", static_cast<int>(bar.LoadingAmount())));
    // The remaining percent divided by the fill rate gives the time to a full bar. The test stops
    // 0.3 seconds short of it to see the menu still standing, restores the network, then waits
    // past the end.
    const float secondsLeft = (100 - bar.LoadingAmount()) / Loading::kPercentPerSecond;
    Play(fmt::format("wait {}", secondsLeft - 0.3f));
    EXPECT_TRUE(first) << "the bar is not full yet";
    Global<platform::Settings>().Set("network.reachable", "true");
    Play("wait 1.5");
    EXPECT_FALSE(first) << "a full bar opens the menu again, which looks for the network again";
    Play("wait 2");
    const Ref<MainMenu> second = *FindInScenes<MainMenu>();
    EXPECT_FALSE(FindInScenes<Loading>());
    Play("wait 8");
    EXPECT_TRUE(second) << "with a network the menu stays";
}

TEST_F(MainMenuJourney, ATryAgainJustBeforeTheBarFillsOpensTheMenuOnce) {
    OpenMenu();
    Global<platform::Settings>().Set("network.reachable", "false");
    MainMenu::Reopen();
    Play("until Retry");
    const float secondsLeft = (100 - FindInScenes<Loading>()->LoadingAmount()) / Loading::kPercentPerSecond;
    const Ref<MainMenu> first = *FindInScenes<MainMenu>();
    // The tap falls 0.15 seconds before the bar is full, so both the button and the bar could open
    // a menu.
    Play(fmt::format("wait {}; tap Retry", secondsLeft - 0.15f));
    int menus = 0;
    Ref<MainMenu> latest = first;
    // The condition returns false on purpose: it serves to look at the scenes for the full 4
    // seconds. A menu is counted when the last one noted is gone and another stands in its place,
    // so a bar still running behind the retry would make the count 2.
    GetDriver().WaitUntil(
        [&] {
            if (MainMenu* menu = FindInScenes<MainMenu>(); menu && !latest) {
                latest = *menu;
                ++menus;
            }
            return false;
        },
        4);
    EXPECT_EQ(menus, 1) << "the first bar stopped as its notice closed";
}

TEST_F(MainMenuJourney, TheLoadingTextNeverRoundsUpAndFollowsTheLanguage) {
    OpenMenu();
    auto& view = *FindInScenes<LoadingScreenView>(Inactive::Include);
    view.Show();
    // 99.9 percent would round to 100; the text cuts it to 99 instead. The one-second wait
    // outlasts the half-second move.
    view.DoProgress(0.999f, 0.5f);
    Play("language es; wait 1");
    EXPECT_EQ(TextOf("LoadingScreen"), "Cargando 99%...");
}

TEST_F(MainMenuJourney, AGemsCounterCatchesUpAfterHidingAndAsksForTheShopOncePerTap) {
    OpenMenu();
    Object& gems = ui::GemsIndicator(*Root().Find("Canvas")).root;
    int requests = 0;
    GetEvent<OpenInAppPanelEvent>().Subscribe(&gems, [&] { ++requests; });
    // The counter cannot follow the wallet while it is inactive, so it has to read the total again
    // when it is shown.
    gems.SetActive(false);
    Global<Wallet>().SetTotalGems(77);
    gems.SetActive(true);
    EXPECT_EQ(TextOf("Gems"), "77");
    Global<Wallet>().SetTotalGems(5);
    Play("tap Gems/Add");
    EXPECT_EQ(TextOf("Gems"), "5");
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace vantorel
