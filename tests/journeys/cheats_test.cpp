// The developers' cheat panel, which shows only when the settings ask for it.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "app/cheats/auto_click.h"
#include "app/cheats/customer_demo.h"
#include "core/catalog/boost_type.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/model/team_levels.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/play_time.h"
#include "engine/scene/search.h"
#include "monetization/piggy_bank/piggy_bank_state.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "monetization/purchases/in_app_manager.h"
#include "monetization/weekend_deal/weekend_deals_service.h"
#include "monetization/winning_pot/winning_pot_state.h"
#include "platform/stored_settings.h"
#include "stations/common/item_producer.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Presses the buttons of the cheat panel, in the lobby and inside a level, and checks the effect
// in the saved keys, the services, the scene or the log. The fixture turns the panel on through a
// setting; one derived fixture adds a debug build with ad consent, and a separate one leaves the
// setting out to show that nothing appears. Tests open the panel first and then scroll, because
// the lower groups have to be in view before they can be tapped. Several write saved values
// directly, so the order of writing, opening the panel or restarting matters.
class Cheats : public MoneyJourney {
protected:
    // Set in the constructor, so it is in the options before a test body runs. A derived fixture
    // adds its own settings after this one.
    Cheats() { options.game.settings.Set("cheats", "true"); }

    // Works from the lobby and from a level, as both offer OpenCheats. The extra half second after
    // Close appears lets the panel settle before the next tap.
    void OpenPanel() {
        Tap("OpenCheats");
        Play("until CheatsPanel/Close; wait 0.5");
    }
    /// Brings the lower groups of the panel into view.
    void ScrollDown() { Play("drag 640 500 640 400; wait 1"); }
    /// Down to the test tools at the end.
    void ScrollToTools() { Play("drag 640 620 640 100; wait 1; drag 640 620 640 100; wait 1"); }

    /// The kitchen's stations that would make something on a tap now.
    static int IdleProducers() {
        // The test of the auto tapper reads this both ways: above 0 means that stations stand
        // unused, and 0 that all of them are occupied.
        const auto producers = FindAll<IItemProducer>(nullptr);
        return static_cast<int>(
            std::ranges::count_if(producers, [](const IItemProducer* p) { return p->CanProduce(); }));
    }
    static int Tappers() { return static_cast<int>(FindAll<SecondIndridientAutoClick>(nullptr).size()); }

    // Reads one key per task, R1_T1 to R1_T20 for room R1 and a count of 20, and takes the value 1
    // as done. The numbers come back in ascending order, so the result can be compared with a
    // plain list.
    static std::vector<int> TasksDone(std::string_view room, int count) {
        std::vector<int> done;
        for (int task = 1; task <= count; ++task) {
            if (GPrefs::GetInt(fmt::format("{}_T{}", room, task)) == 1) done.push_back(task);
        }
        return done;
    }
};

TEST_F(Cheats, InTheLobbyTheyBuyARealDealProductOpenAndResetARoomAndShowATestGift) {
    Arrive();
    OpenPanel();
    ExpectTextsFit();

    int sales = 0;
    // Counts the manager's own event, so a purchase announced twice would show as 2.
    Global<InAppManager>().purchaseCompleted.Subscribe(this, [&sales](const StoreProduct&) { ++sales; });
    Tap({"CheatsPanel/deal_starter_1", "StoreSheet/Confirm"});
    Play("gone StoreSheet; wait 1");
    EXPECT_EQ(sales, 1);
    EXPECT_THAT(log, Contains(HasSubstr("Purchase completed")));
    EXPECT_FALSE(Global<InAppManager>().IsPaidFor("deal_starter_1")) << "answered, so the store forgets it";
    EXPECT_GT(Global<PurchaseDealsService>().State().maxCost, 0) << "the deals hear of it like any other sale";

    // R1's last task, 20, is alone in the last group.
    constexpr int kTasks = 20;
    std::vector<int> all(kTasks);
    std::iota(all.begin(), all.end(), 1);
    // With 20 tasks, all holds 1 to 20 and this holds 1 to 19.
    std::vector<int> allButLast(all.begin(), all.end() - 1);
    EXPECT_EQ(TextOf("CheatsPanel/Room"), "Room R1");
    Tap("CheatsPanel/OpenRoom");
    EXPECT_EQ(TasksDone("R1", kTasks), all);
    Tap({"CheatsPanel/ResetRoom"});
    EXPECT_EQ(TasksDone("R1", kTasks), std::vector<int>{});
    // The fallback of -1 tells a group that was stored as 0 from a key that is missing.
    EXPECT_EQ(GPrefs::GetInt("R1G", -1), 0);
    // ToTheEnd is a switch that starts on. This tap turns it off, so opening the room stops before
    // the last task; the next tap turns it on again.
    Tap({"CheatsPanel/ToTheEnd", "CheatsPanel/OpenRoom"});
    EXPECT_EQ(TasksDone("R1", kTasks), allButLast);
    const int lastGroup = GPrefs::GetInt("R1G");
    Tap({"CheatsPanel/ToTheEnd", "CheatsPanel/OpenRoom"});
    EXPECT_EQ(GPrefs::GetInt("R1G"), lastGroup) << "the last group is the room's group either way";
    Tap({"CheatsPanel/NextRoom"});
    EXPECT_EQ(TextOf("CheatsPanel/Room"), "Room R2");

    ScrollDown();
    // The stocks are read first, so the checks after the gift compare gains and do not depend on
    // what the save starts with.
    const int customers = Stock(BoostType::AdditionalCustomers);
    const int time = Stock(BoostType::AdditionalTime);
    const int burnProofers = Stock(BoostType::BurnProofer);
    const int serveAll = Stock(BoostType::ServeAll);
    Tap("CheatsPanel/SmallTestGift");
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Test Gift");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("gone GiftSystemUI; wait 2");
    EXPECT_EQ(Stock(BoostType::AdditionalCustomers), customers + 1);
    EXPECT_EQ(Stock(BoostType::AdditionalTime), time + 1);
    EXPECT_EQ(Stock(BoostType::BurnProofer), burnProofers + 1);
    EXPECT_EQ(Stock(BoostType::ServeAll), serveAll) << "only the first three of the list";
    EXPECT_TRUE(IsShown("CheatsPanel")) << "back after the gift";
}

TEST_F(Cheats, InALevelThePanelHoldsThePlayStillUntilItCloses) {
    Open(kTimedCoins);
    AwaitPlay();
    const std::string shown = Play("ui");
    // The first and the last place where the name occurs are the same only if it occurs once. A
    // second button in the listing would make them differ.
    EXPECT_EQ(shown.find("OpenCheats"), shown.rfind("OpenCheats")) << "the lobby's own is hidden under the level";
    OpenPanel();
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::All);
    EXPECT_FALSE(IsShown("OpenCheats")) << "hidden while the panel is open";
    Tap("CheatsPanel/Close");
    Play("gone CheatsPanel");
    EXPECT_EQ(Level().PauseState(), RestaurantPausable::None);
    EXPECT_TRUE(CanTap("OpenCheats"));
}

TEST_F(Cheats, TheViewsShowTheRestaurantOfTheLevelsWonAndTheWeekendOfAFirstDay) {
    Arrive();
    // Stores the total before it opens the panel, so that the views are built from it, and closes
    // the panel again so that the next call finds OpenCheats.
    const auto shows = [this](int total) {
        GPrefs::SetInt(SaveKeys::TotalLevelNumberPlayed, total);
        OpenPanel();
        const std::string name = TextOf("CheatsPanel/RestaurantName");
        Tap("CheatsPanel/Close");
        Play("gone CheatsPanel");
        return name;
    };
    const auto& restaurants = Global<AppModel>().GeneralCsv.Restaurants;
    // The sum of all restaurants' levels is the last total that still belongs to one of them.
    const int all = std::accumulate(restaurants.begin(), restaurants.end(), 0,
                                    [](int sum, const auto& restaurant) { return sum + restaurant.levelsCount; });
    // Checked before the first total beyond the range, so the same message found afterwards must
    // come from the calls in between.
    EXPECT_THAT(log, Not(Contains(HasSubstr("level is out of restaurants config"))));
    // The two calls may run in either order, since each stores its own total.
    EXPECT_EQ(shows(all + 1), shows(all)) << "past every restaurant, the last";
    EXPECT_THAT(log, Contains(HasSubstr("level is out of restaurants config")));
    // The burger bar has 20 levels; both ends of its range are its own.
    EXPECT_EQ(shows(20), "Burger Bar");
    EXPECT_EQ(shows(21), "Donut Corner");

    OpenPanel();
    EXPECT_EQ(TextOf("CheatsPanel/Weekend"), "Week starts on Monday Weekend: Saturday-Sunday");
    Play("drag 640 500 640 300; wait 1");
    // The last total stored was 21, so the view starts at Donut Corner and one step back reaches
    // the first restaurant.
    Tap("CheatsPanel/PreviousRestaurant");
    EXPECT_EQ(TextOf("CheatsPanel/RestaurantName"), "Burger Bar");
    EXPECT_EQ(TextOf("CheatsPanel/RestaurantLevel"),
              fmt::format("{} / 20", GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey)));
    Tap("CheatsPanel/PreviousRestaurant");
    EXPECT_EQ(TextOf("CheatsPanel/RestaurantName"), "Burger Bar") << "the first stays first";
    // Read before the tap on the level slider, to show that moving it changes the label and leaves
    // the saved progress alone.
    const int stored = GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey);
    Tap("CheatsPanel/RestaurantLevels");  // the middle of levels 1 to 20
    // The tap lands in the middle of the range 1 to 20, which is 10.5, and the label shows the
    // whole number 10.
    EXPECT_EQ(TextOf("CheatsPanel/RestaurantLevel"), "10 / 20");
    EXPECT_EQ(GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey), stored);
    EXPECT_EQ(TextOf("CheatsPanel/HoursAgo"), "0");
}

TEST_F(Cheats, TheOfferAndTimerButtonsSetWhatTheySay) {
    Arrive();
    OpenPanel();
    Play("drag 640 620 640 160; wait 2");
    ExpectTextsFit();
    // Pairs a button with the condition that must hold right after it has been tapped.
    struct Case {
        std::string_view button;
        std::function<bool()> done;
    };
    // Rounded to whole hours, so the moments that pass between the tap and the check do not
    // matter: 24 hours and a few seconds still give 24.
    const auto hoursAgo = [](DateTime time) { return std::lround(TotalHours(Now() - time)); };
    const std::string happyHours = std::string(SaveKeys::HappyHours) + std::string(SaveKeys::AsGift);
    // This and the next lines plant what the clearing buttons should remove. Without them those
    // checks could pass on a save that was empty from the start.
    GPrefs::SetString(winning_pot::kLastPotKey, currentDateTimeString());
    GPrefs::SetInt(fmt::format("PiggyBankStep{}RewardCollected", 2), 1);
    const std::string restaurant = Progress::CurrentRestaurant();
    TeamLevels::SetLevel(restaurant, 2);
    // The order counts: the piggy bank is filled before it is cleared, and the gems are set to
    // 1000 before NoGems takes them to 0, so each clearing has something to undo.
    const Case cases[] = {
        {"ClearWinningPots", [] { return !GPrefs::HasKey(winning_pot::kLastPotKey); }},
        {"FillPiggyBank", [] { return piggy_bank::Coins() == 5000; }},
        {"ClearPiggyBank", [] { return piggy_bank::Coins() == 0 && !piggy_bank::IsStepDone(2); }},
        {"HappyHoursDayAgo", [&] { return hoursAgo(SavedTime::Get(happyHours)) == 24; }},
        {"LastActivity48", [&] { return hoursAgo(PlayTime::LastActivity()) == 48; }},
        {"LastActivity72", [&] { return hoursAgo(PlayTime::LastActivity()) == 72; }},
        {"ClearTeamUpgrade", [&] { return TeamLevels::Level(restaurant, -1) == 0; }},
        {"SetGems", [] { return Gems() == 1000; }},
        {"NoGems", [] { return Gems() == 0; }},
        {"UnlimitedBurnProofer", [] { return Global<BoostsIngameData>().IsUnlimitedNow(BoostType::BurnProofer); }},
        {"UnlimitedPriceDoubler", [] { return Global<BoostsIngameData>().IsUnlimitedNow(BoostType::PriceDoubler); }},
        {"UnlimitedInstantCook", [] { return Global<BoostsIngameData>().IsUnlimitedNow(BoostType::InstantCook); }},
        {"UnlimitedEasyCombo", [] { return Global<BoostsIngameData>().IsUnlimitedNow(BoostType::EasyCombo); }},
    };
    for (const Case& test : cases) {
        Tap(fmt::format("CheatsPanel/{}", test.button));
        EXPECT_TRUE(test.done()) << test.button;
    }

    auto& weekend = Global<WeekendDealsService>();
    // A number other than 0, so that the reset shows.
    weekend.SetPackNumber(2);
    Tap("CheatsPanel/ClearWeekendDeal");
    EXPECT_EQ(weekend.GetPackNumber(), 0);
    EXPECT_THAT(GPrefs::GetString(WeekendDealsService::WeekendDealStateGPrefsKey), Not(::testing::IsEmpty()))
        << "saved again at once";
}

TEST_F(Cheats, TheAutoTapperKeepsTheStationsBusyWhileTheSavedSwitchIsOn) {
    Open(kTimedCoins);
    AwaitPlay();
    Play("wait 3");
    EXPECT_EQ(Tappers(), 0) << "gone after the first frame with the switch off";
    EXPECT_GT(IdleProducers(), 0) << "nothing tapped";

    // Nothing in the game writes the switch; the panel only shows it.
    Set("AutoClickCheat", "True");
    // The switch is saved first and the game then restarted, so the new level is built with it on.
    // In the level before, the tappers had already removed themselves.
    Restart();
    Open(kTimedCoins);
    AwaitPlay();
    EXPECT_GT(Tappers(), 0);
    Play("wait 2");
    EXPECT_EQ(IdleProducers(), 0) << "every pan and machine is kept busy";
    OpenPanel();
    ScrollToTools();
    ExpectTextsFit();
    const Object* shown = FindByName("AutoClick");
    ASSERT_NE(shown, nullptr);
    // The toggle mirrors the saved value and cannot be changed by hand, so it must be on and yet
    // not respond.
    EXPECT_TRUE(shown->Require<engine::Toggle>().IsOn());
    EXPECT_FALSE(shown->Require<engine::Toggle>().IsInteractable());
    EXPECT_TRUE(GPrefs::GetBool("AutoClickCheat"));
}

TEST_F(Cheats, TheTopMenuToolOpensTheJobsAndTheDemoCustomerTurnsHappyOrWalks) {
    Arrive();
    OpenPanel();
    ScrollToTools();
    ExpectTextsFit();
    // These buttons exist in the panel but must be disabled. The assertion on the pointer names
    // the one that is missing before it is used.
    for (const char* inert : {"RemoveUnlimitedHeartsCheat", "SetPurchaseDealTimedOut", "MarkTutorialCompletedCheat",
                              "CompleteLevelCheat", "FailLevelCheat"}) {
        const Object* button = FindByName(inert);
        ASSERT_NE(button, nullptr) << inert;
        EXPECT_FALSE(button->Require<engine::Button>().IsInteractable()) << "left without an action in this release";
    }
    Tap("CheatsPanel/TopMenuButtons");
    Play("until TabletMenu/Device/Close; wait 0.5");
    EXPECT_FALSE(IsShown("CheatsPanel"));
    EXPECT_TRUE(IsShown("TabletMenu/Device/Screen/Panel/Scroll/Content/BurgerResturant/CookNow")) << "on its jobs";
    Tap("TabletMenu/Device/Close");
    Play("gone TabletMenu");

    OpenPanel();
    ScrollToTools();
    Tap("CheatsPanel/ShowCustomerDemo");
    Play("until CustomerDemo/Close");
    // Looks the demo customer up anew on each call. With none in the scene it returns an empty
    // string, so a comparison fails with a message instead of reading a missing object.
    const auto clip = [] {
        const auto demos = FindAll<DemoWaiterSpineAnimation>(nullptr);
        return demos.empty() ? std::string()
                             : std::string(demos.front()->GetObject().Require<Animator>().CurrentClip());
    };
    Play("wait 3.5");
    EXPECT_EQ(clip(), "Idle");
    EXPECT_THAT(log, Not(Contains(HasSubstr("Set and Add Animation called"))));
    // Six seconds in all by now. The log line was absent at 3.5 and is present here, so the change
    // from Idle to happy comes from the call made in between.
    Play("wait 2.5");
    EXPECT_EQ(clip(), "happy");
    EXPECT_THAT(log, Contains(HasSubstr("Set and Add Animation called")));
    ExpectTextsFit();

    Tap("CustomerDemo/DemoWalk");
    // Checked twice, after 5 and after 10 seconds, because the walk has to be seen running and
    // then ending in normal_idle.
    Play("wait 5");
    EXPECT_EQ(clip(), "walk");
    Play("wait 5");
    EXPECT_EQ(clip(), "normal_idle");
    Tap("CustomerDemo/Close");
    Play("gone CustomerDemo; wait 0.5");
    EXPECT_TRUE(IsShown("CheatsPanel")) << "back under the demo";
}

/// A debug build in a region where adverts ask for consent.
class DebugCheats : public Cheats {
protected:
    // Runs after the constructor of Cheats, so the panel is enabled as well.
    DebugCheats() {
        options.game.settings.Set("debug", "true");
        options.game.settings.Set("ads.region", "EEA");
    }
};

TEST_F(DebugCheats, AResetOfProgressAsksForAdConsentAgainAndTheSaveStartsCleanly) {
    // The consent question comes up at the first start and has to be answered before the lobby can
    // be reached.
    Tap("AdConsent/Refuse");
    Arrive();
    // Noted before the reset, so that the checks after the restart can show that levels and coins
    // survived it.
    const int won = Progress::LevelsWon();
    const int coins = Global<Wallet>().TotalCoin();
    OpenPanel();
    ScrollToTools();
    Tap("CheatsPanel/ResetProgress");
    EXPECT_FALSE(Global<platform::StoredSettings>().HasKey("AdConsent"));

    Restart();
    // This tap needs the question to be on screen, so it also proves that the consent is asked for
    // again after the reset.
    Tap("AdConsent/Refuse");
    Play("until PlayWithLives; wait 1");
    EXPECT_EQ(Progress::LevelsWon(), won) << "only the consent is forgotten";
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
    // A second restart without a reset shows that the new answer was stored.
    Restart();
    Play("until PlayWithLives; wait 1");
    EXPECT_FALSE(IsShown("AdConsent")) << "answered again, and kept";
}

// Derives from MoneyJourney and not from Cheats, so the setting that enables the panel is not set
// here.
class NoCheats : public MoneyJourney {};

TEST_F(NoCheats, WithoutTheSettingNothingOfThemShows) {
    // The saved switch is turned on deliberately: without the setting it must have no effect,
    // neither in the lobby nor in a level.
    Set("AutoClickCheat", "True");
    Arrive();
    // The bare word matches the button as well as the panel and whatever else carries it in its
    // name.
    EXPECT_THAT(Play("ui"), Not(HasSubstr("Cheat")));
    Open(kTimedCoins);
    AwaitPlay();
    EXPECT_THAT(Play("ui"), Not(HasSubstr("Cheat")));
    Play("wait 3");
    EXPECT_EQ(FindAll<SecondIndridientAutoClick>(nullptr).size(), 0U) << "no tapper, whatever the switch says";
}

}  // namespace
}  // namespace vantorel
