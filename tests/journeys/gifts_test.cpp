// The gifts that the lobby hands out, the room's gift box and the daily calendar, played by taps.

#include <gmock/gmock.h>

#include "core/catalog/boost_type.h"
#include "core/catalog/restaurants_config.h"
#include "core/events/in_app_events.h"
#include "core/model/app_model.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "core/services/daily_rewards.h"
#include "core/services/gifts.h"
#include "core/wallet/boosts_ingame_data.h"
#include "driver/bot/bot.h"
#include "driver/inspect.h"
#include "engine/runtime/runtime.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/gifts/gift_system.h"
#include "events/gifts/room/gift_spawner.h"
#include "lobby/lobby_controller.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

// Fixture for tests that prepare the save and the clock first and then enter the lobby. Whatever
// start-up is to see, such as an absence or an unclaimed calendar, has to be set before the first
// call of Before.
class Gifts : public MoneyJourney {
protected:
    /// In the lobby before that burger level, with nothing but what the test lets loose. The first time, the game
    /// starts with that progress, which is what start-up looks at.
    void Before(int level) {
        Set(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, std::to_string(level));
        // The levels before this one count as played, so Before(8) stands for a player with seven
        // levels behind them.
        Set(SaveKeys::TotalLevelNumberPlayed, std::to_string(level - 1));
        driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", level);
    }
    /// Plays a level and comes back, which the lobby takes as a new arrival.
    void ComeBack(int level) {
        driver::OpenLevel(GetDriver(), "BurgerResturant", level);
        Before(level);
    }

    /// Lets the calendar open by itself.
    void FreeTheCalendar() {
        // Empties the calendar's saved marks. The tests call it before Before, so that the game
        // starts without them.
        for (const char* key : {"NewrewardedCount", "claimed1", "Finish1"}) Set(key, "");
    }

    /// Opens the gift on screen and sends its items off.
    void OpenGift() {
        // The first tap opens the box and the second sends the items to their counters. The pause
        // lets the items come out in between. Coins are credited on landing, so callers wait again
        // before they compare balances.
        Tap({"GiftSystemUI/TapToOpen"});
        Play("wait 1.5");
        Tap({"GiftSystemUI/TapToOpen"});
    }

    static int Coins() { return Global<Wallet>().TotalCoin(); }
    static int Boosters(BoostType type) { return Global<BoostsIngameData>().GetBoostAmount(type); }

    // Counts the deliveries that name this sender, from the call on. Call it in the running game
    // before the gift is delivered, and keep the result as a reference: it goes on counting while
    // the test plays.
    const int& Delivered(std::string_view sender) {
        int& count = deliveries.emplace_back(0);
        GetEvent<AllGiftsDeliveredEvent>().Subscribe(&Runtime::Current(),
                                                     [&count, sender = std::string(sender)](const std::string& from) {
                                                         // The sender is held as a string of its own, since
                                                         // the view passed in may not live as long as the
                                                         // subscription.
                                                         if (from == sender) ++count;
                                                     });
        return count;
    }

    // A deque keeps its elements in place as it grows at the end. The subscriptions and the tests
    // hold references to these counts, which a growing vector could leave dangling.
    std::deque<int> deliveries;
};

TEST_F(Gifts, APlayerBackAfterThirtyHoursIsWelcomedAndTheItemsAreCreditedAsTheyLand) {
    // Thirty hours before the run, which starts at noon on 4 March 2026.
    Set(SaveKeys::LastGameClosedTime, R"({"value":134169912000000000})");
    Before(8);
    Play("until GiftSystemUI/TapToOpen");
    ExpectTextsFit();
    // Read before the box is opened, so that the comparisons below cover the whole way from the
    // box to the counter.
    const int coins = Coins();
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Welcome back!");
    EXPECT_THAT(TextOf("GiftSystemUI/UnlimitedLivesGiftItem"), "1h 0m");
    Tap({"GiftSystemUI/TapToOpen"});
    EXPECT_EQ(Coins(), coins) << "the coins are still on their way";
    Play("wait 1.5; gone GiftSystemUI");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Global<Lives>().HasUnlimitedLives());
    // The delivery has moved the mark to the present, within 0.1 hours or six minutes, so the same
    // absence is not rewarded twice.
    EXPECT_LT(TotalHours(Now() - SavedTime::Get(SaveKeys::LastGameClosedTime)), 0.1);

    // Time spent in a level later in the run is no absence.
    driver::OpenLevel(GetDriver(), "BurgerResturant", 8);
    // 108000 seconds are thirty hours, as long as the absence that brought the gift above, but
    // spent inside a running game.
    Play("clock 108000");
    Before(8);
    Play("wait 2");
    EXPECT_FALSE(IsShown("GiftSystemUI"));
}

TEST_F(Gifts, AnHourAwayBringsNoWelcomeAndADayAwayDoes) {
    Before(8);
    Play("wait 2");
    EXPECT_FALSE(IsShown("GiftSystemUI")) << "a first start is no return";
    // The limit lies between 23 and 25 hours. The exact moment is left open here.
    for (const auto& [hours, welcomed] : {std::pair{1, false}, {23, false}, {25, true}}) {
        Restart();
        // The start time is moved after the restart and before the game is entered again. The
        // hours add up over the rounds, so each figure is the time away since the previous start.
        options.game.fixedTime += std::chrono::hours(hours);
        Before(8);
        if (!welcomed) {
            Play("wait 3");
            EXPECT_FALSE(IsShown("GiftSystemUI")) << hours << " hours away";
            continue;
        }
        // Read before the gift is opened, as its 100 coins arrive only when they land.
        const int coins = Coins();
        Play("until GiftSystemUI/TapToOpen; wait 1.5");
        EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Welcome back!");
        OpenGift();
        Play("wait 2; gone GiftSystemUI");
        EXPECT_EQ(Coins(), coins + 100);
    }
}

TEST_F(Gifts, HappyHoursComeAtAListedHourAndNotAgainWithinTenHours) {
    using namespace std::chrono;
    // A Friday at half past eight in the evening.
    options.game.fixedTime = sys_days(year(2026) / 3 / 6) + hours(20) + minutes(30);
    Before(8);
    // Subscribed before the gift is opened; a delivery before this call would be missed.
    const int& given = Delivered("HappyHours");
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Welcome back!");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    // Half an hour of lives tells this gift from the plain welcome back, which has the same title
    // but gives a whole hour.
    EXPECT_EQ(TextOf("GiftSystemUI/UnlimitedLivesGiftItem"), "30m");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 2; gone GiftSystemUI");
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(Global<Lives>().HasUnlimitedLives());

    // Three hours later, back from a level at eleven, and at three in the night at the next start: both listed.
    Play("clock 10800");
    // Coming back from a level counts as a new arrival, which is a moment when the lobby could
    // hand out the gift again.
    ComeBack(8);
    Play("wait 3");
    EXPECT_FALSE(IsShown("GiftSystemUI")) << "back from a level three hours later";
    Restart();
    options.game.fixedTime += hours(3) + minutes(30);
    Before(8);
    Play("wait 3");
    EXPECT_FALSE(IsShown("GiftSystemUI")) << "at the next start, seven hours later";

    // Saturday's late evening is the next listed hour after ten.
    Restart();
    options.game.fixedTime += hours(19);
    Before(8);
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    OpenGift();
    Play("wait 2; gone GiftSystemUI");
    // Nineteen hours away are too few for a welcome back, so the gift must be the happy hours'
    // own, and its delivery renews their mark.
    EXPECT_LT(TotalHours(Now() - SavedTime::Get("HappyHoursAsGift")), 0.1);
}

TEST_F(Gifts, GiftsAskedForTogetherComeOneAfterAnotherEachWithItsOwnTitle) {
    Before(8);
    // One counter for each sender, so the order of the deliveries can be seen and not just their
    // number.
    const int& first = Delivered("first");
    const int& second = Delivered("second");
    CustomGiftPack gems;
    gems.Add("Gems", 3);
    // The title is the key of a text: "mystery_gift" is shown as "Mystery gift!". All three gifts
    // are asked for before the first is on screen, so two of them have to wait.
    ShowGift(GiftArgs(gems).AddTitle("mystery_gift").SetSender("first"));
    ShowGift(GiftArgs(GiftPack::UnlimitedLives30).AddTitle("welcomeGift").SetSender("second"));
    ShowGift(GiftArgs(GiftPack::ChestChallenge1).AddTitle("no_such_key"));
    const int gemsBefore = Gems();
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Mystery gift!");
    OpenGift();
    Play("wait 2");
    // The second count is still 0 here. That shows that the gifts are delivered one at a time and
    // in the order in which they were asked for.
    EXPECT_EQ(std::tuple(first, second, Gems()), std::tuple(1, 0, gemsBefore + 3));
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "A welcome gift!");
    OpenGift();
    Play("wait 2");
    EXPECT_EQ(std::tuple(first, second), std::tuple(1, 1));
    // A pack without rows and a title without a text still open and close, and let nothing wait behind them.
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "");
    OpenGift();
    Play("wait 2; gone GiftSystemUI");
    // Nothing is left in the queue, so the odd third gift has been finished like the others.
    EXPECT_FALSE(Global<IGiftSystem>().IsGiftActive());
}

TEST_F(Gifts, ATapWhileTheBoxComesUpIsKeptAndAFlightCutShortStillEndsThePopupCredited) {
    Before(8);
    const int& delivered = Delivered("test");
    CustomGiftPack coins;
    coins.Add("Coins", 40);
    // Two equal gifts from one sender: the loop opens the first undisturbed and stops the second
    // in mid-flight.
    ShowGift(GiftArgs(coins).SetSender("test"));
    ShowGift(GiftArgs(coins).SetSender("test"));
    const int before = Coins();
    for (int gift = 1; gift <= 2; ++gift) {
        // The first tap comes while the background still darkens.
        Play("until GiftSystemUI/TapToOpen; wait 0.3");
        Tap({"GiftSystemUI/TapToOpen"});
        Play("wait 3");
        // Only one tap was made, and it came too early to open the box at once. Reaching the
        // showcase means that it was remembered.
        ASSERT_EQ(Global<GiftSystem>().ViewState(), GiftViewType::showcase) << gift;
        Tap({"GiftSystemUI/TapToOpen"});
        if (gift == 2) {
            // Something stops the item on its way.
            Play("wait 0.5");
            const auto flying = driver::FindShown("GiftSystemUI/CoinsGiftItem");
            ASSERT_EQ(flying.size(), 1u);
            // With its tweens gone the item cannot reach its counter, so the popup needs another
            // way to finish and credit it.
            KillTweens(*flying.front());
        }
        // The next gift follows at once.
        Play("wait 3");
        // After the first gift this is 40 coins and one delivery, after the second 80 and two. A
        // lost or doubled credit shows in either number.
        EXPECT_EQ(std::pair(Coins(), delivered), std::pair(before + 40 * gift, gift));
    }
    Play("gone GiftSystemUI");
    EXPECT_FALSE(Global<IGiftSystem>().IsGiftActive());
}

TEST_F(Gifts, AGiftSweptAwayUnopenedComesBackAndOneWhoseItemsHaveLeftIsCreditedOnce) {
    Before(8);
    const int& delivered = Delivered("test");
    CustomGiftPack coins;
    coins.Add("Coins", 40);
    ShowGift(GiftArgs(coins).SetSender("test"));
    Play("until GiftSystemUI/TapToOpen");
    const int before = Coins();
    // Clears the popups from outside, as something else in the game might, without going through
    // the gift's own buttons.
    const auto sweep = [] { Global<AppFacade>().CurrentPopupManager()->RemoveAll(true); };
    sweep();
    Play("wait 1");
    // An unopened gift must not be paid out when it is swept away, because it is going to be shown
    // again.
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Global<IGiftSystem>().IsGiftActive()) << "it is shown again";
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    Tap({"GiftSystemUI/TapToOpen"});
    // Follows the second tap directly, with no wait, so the coins are still in the air when their
    // popup is removed.
    sweep();
    Play("wait 2");
    // One delivery and 40 coins: the sweep neither loses the items on their way nor brings the
    // gift back.
    EXPECT_EQ(std::pair(Coins(), delivered), std::pair(before + 40, 1));
    EXPECT_FALSE(Global<IGiftSystem>().IsGiftActive());
}

TEST_F(Gifts, GiftsStillWaitingWhenTheGameQuitsAreCredited) {
    Before(8);
    CustomGiftPack coins;
    coins.Add("Coins", 25);
    ShowGift(GiftArgs(coins));
    ShowGift(GiftArgs(coins));
    const int before = Coins();
    // Neither gift has been opened when the game quits. The two of 25 coins each must be in the
    // balance of the next run.
    Restart();
    Play("wait 1");
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(Gifts, TheCalendarPaysDayOneAtOnceAndDayTwoFromTheBankADayLater) {
    FreeTheCalendar();
    Before(8);
    Play("until Day1/Claim");
    ExpectTextsFit();
    const int coins = Coins();
    Tap({"Day1/Claim"});
    // Compared right after the tap, with no wait in between, which is how the test tells paying on
    // the claim from paying on the landing.
    EXPECT_EQ(Coins(), coins + 50) << "paid as it is claimed, not as the coins land";
    EXPECT_TRUE(IsShown("Day1/Video"));
    Tap({"RewardController/Close"});

    // 86400 seconds are one day, which makes day two due.
    Play("clock 86400; wait 1");
    // The calendar does not have to come up by itself here, so it is reached through the button in
    // the bank.
    GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({});
    Tap({"InAppPanel/DailyBonus"});
    Play("until Day2/Claim");
    EXPECT_TRUE(IsShown("Day1/Finished"));
    const int serveAll = Boosters(BoostType::ServeAll);
    Tap({"Day2/Claim"});
    EXPECT_EQ(Boosters(BoostType::ServeAll), serveAll + 1);

    // The video finishes the day as it starts; watched, it gives the day again.
    Tap({"Day2/Video", "Advert/Close"});
    // One booster from the claim and one from the video make two over the count read before both.
    EXPECT_EQ(Boosters(BoostType::ServeAll), serveAll + 2);
    EXPECT_TRUE(IsShown("Day2/Finished"));
    Tap({"RewardController/Close"});
    GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({});
    Play("until InAppPanel/Close; wait 0.5");
    // With day two claimed and its video watched, nothing is left for today, and the bank drops
    // its button.
    EXPECT_FALSE(IsShown("InAppPanel/DailyBonus"));
}

TEST_F(Gifts, EachCalendarDayIsClaimedInTurnAMissedDayWaitsAndTheCalendarBeginsAgain) {
    FreeTheCalendar();
    Before(8);
    // Claims the day that the calendar shows, which must be `day`, from the bank's button.
    const auto claim = [&](int day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        // On the first day the calendar is already open by itself. Later it is reached by the plus
        // next to the gems.
        if (!IsShown("RewardController")) Tap({"TopMenu/TopPanel/Row/Gems/Add", "InAppPanel/DailyBonus"});
        const std::string tile = fmt::format("Day{}", day);
        Tap({tile + "/Claim"});
        for (int other = 1; other <= 28; ++other) {
            // On day 5, days 1 to 4 are finished and 5 to 28 are not. The day just claimed is not
            // finished yet, as its video is still on offer.
            EXPECT_EQ(IsShown(fmt::format("Day{}/Finished", other)), other < day) << other;
            if (other != day) {
                EXPECT_FALSE(IsShown(fmt::format("Day{}/Claim", other))) << other;
            }
        }
        EXPECT_TRUE(IsShown(tile + "/Video"));
        Tap({"RewardController/Close"});
        Play("gone RewardController; wait 0.5");
        // The bank may still lie under the calendar and is closed too, so that the next claim
        // starts from the bare lobby.
        if (IsShown("InAppPanel")) Tap({"InAppPanel/Close"});
    };
    Play("until Day1/Claim");
    for (int day = 1; day <= 28; ++day) {
        // Day one is due at once; each later day needs a day on the clock.
        if (day > 1) Play("clock 86400");
        claim(day);
    }
    // The day after the last, the calendar starts again with nothing finished.
    Play("clock 86400");
    // For day 1 the check inside expects no tile at all to be finished, which is what shows that
    // the calendar was wiped.
    claim(1);

    // Three days away bring one day, not three.
    Play("clock 259200");
    // 259200 seconds are three days. Day 2 must be the one to claim, and the check inside fails if
    // day 3 or 4 offers itself.
    claim(2);
    // Twenty-eight days after it began again, the calendar begins anew whatever was claimed.
    Play("clock 2160000");
    // 2160000 seconds are 25 days, and with the three above they make 28, though just two days
    // have been claimed in this round.
    claim(1);
}

TEST_F(Gifts, TheCalendarLeavesTheCountersThatItsPrizesFlyToInSightOnEveryShape) {
    FreeTheCalendar();
    Before(8);
    Play("until RewardController/Close");
    // Closes the calendar that came up by itself, so that each shape below starts from the lobby
    // and opens it afresh.
    Tap({"RewardController/Close"});
    Play("gone RewardController");
    OnEachShape([&] {
        GetEvent<OpenDailyRewardEvent>().InvokeForGlobal();
        Play("until RewardController/Close; wait 0.5");
        // The prizes fly to these counters, so the open calendar must not hide them, however
        // narrow or wide the screen is.
        ExpectCountersInSight();
        ExpectTextsFit();
        Tap({"RewardController/Close"});
        Play("gone RewardController");
    });
}

TEST_F(Gifts, TheCalendarsClaimAndAgainAreReadableOnEveryShape) {
    FreeTheCalendar();
    Before(8);
    Play("until Day1/Claim");
    // Checks one caption on each shape. It is called twice, since the video's button only takes
    // the place of the claim once the day is claimed.
    const auto expectReadable = [&](const char* caption) {
        OnEachShape([&] {
            const std::vector<Object*> shown = driver::FindShown(caption);
            // Ends the check for this shape when the caption is missing, before shown[0] would
            // read from an empty list.
            ASSERT_EQ(shown.size(), 1u) << caption;
            // What the kit's smallest caption is drawn at; a 4:3 screen shows the canvas smallest.
            EXPECT_GE(DrawnTextSize(shown[0]->Require<Label>()), 26) << caption;
            ExpectUncovered(caption);
            ExpectTextsFit();
        });
    };
    expectReadable("Day1/Claim/Caption");
    Tap({"Day1/Claim"});
    expectReadable("Day1/Video/Caption");
}

TEST_F(Gifts, TheCalendarOpensByItselfOnceARunWithinTwentyMinutes) {
    FreeTheCalendar();
    Before(8);
    Play("until RewardController/Close");
    Tap({"RewardController/Close"});
    // Back from a level within the same run: the restore queue passes over it.
    ComeBack(8);
    Play("wait 2");
    // The calendar was closed with day one unclaimed, so it still has something to give, and
    // staying away is down to the run.
    EXPECT_FALSE(IsShown("RewardController"));
    Restart();
    // The clock is not moved, so a new run alone is enough to bring the calendar back.
    Play("until Play; tap Play; until RewardController/Close");
}

TEST_F(Gifts, TheRoomsBoxPaysForEachVideoAndGoesAfterTheSeries) {
    Before(5);
    Play("wait 1");
    EXPECT_FALSE(IsShown("GiftBox")) << "the box waits for the sixth level";
    // The box is looked for again on arrival, so the higher level takes effect by coming back from
    // a level.
    ComeBack(8);
    Play("until GiftBox");
    Tap({"GiftBox"});
    Play("until GiftVideoPanel/Watch");
    ExpectTextsFit();
    EXPECT_EQ(TextOf("GiftVideoPanel/Amount"), "X50");
    const int coins = Coins();
    Tap({"GiftVideoPanel/Watch", "Advert/Skip"});
    // Sets the base for the loop below: the skipped video has neither paid nor used up one of the
    // three.
    EXPECT_EQ(Coins(), coins) << "a skipped video pays nothing";
    for (int video = 1; video <= 3; ++video) {
        Tap({"GiftVideoPanel/Watch", "Advert/Close"});
        EXPECT_EQ(Coins(), coins + 50 * video) << "paid as the video ends";
        // Gives the panel time to get ready for the next video.
        Play("wait 4.5");
    }
    // A fourth tap on the same button. The panel is still open, but no advert may start.
    Play("tap GiftVideoPanel/Watch; wait 0.5");
    EXPECT_FALSE(IsShown("Advert")) << "the series is used up";
    EXPECT_FALSE(IsShown("GiftBox"));
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::GiftVideoWatchCount), 3);
    Tap({"GiftVideoPanel/Close"});

    // Ten hours later the box is back, with a new series.
    Play("clock 36001; wait 2");
    // 36001 seconds are ten hours and one second, just past the wait.
    EXPECT_TRUE(IsShown("GiftBox"));
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::GiftVideoWatchCount), 0);
}

TEST_F(Gifts, ANewlyUnlockedBoosterIsAMysteryGiftOnTheNextPlayAndOnlyOnce) {
    // Clears the mark that the booster has been given, so that the game takes it for newly
    // unlocked.
    Set("InstantCookAsGift", "");
    Before(12);
    const int instantCook = Boosters(BoostType::InstantCook);
    // The gift comes with the tap on the jobs and not on arrival in the lobby.
    Tap({"TopMenu/Jobs"});
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Mystery gift!");
    OpenGift();
    Play("wait 2; gone GiftSystemUI");
    EXPECT_EQ(Boosters(BoostType::InstantCook), instantCook + 1);
    EXPECT_TRUE(IsBoostGifted(BoostType::InstantCook));
    EXPECT_TRUE(IsShown("CookNow")) << "the jobs come back after the gift";
    // Closes the jobs and opens them again, the same step that brought the gift the first time.
    Tap({"Close", "TopMenu/Jobs"});
    Play("wait 1.5");
    EXPECT_FALSE(IsShown("GiftSystemUI"));
}

TEST_F(Gifts, AWelcomeBackInTheHappyHoursIsOneGiftWithBoth) {
    // A Friday at half past nine in the evening, thirty hours after the last visit.
    options.game.fixedTime =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 6) + std::chrono::minutes(21 * 60 + 30);
    // The saved time counts steps of 100 nanoseconds. This one lies 57.5 hours after the one in
    // the first welcome-back test, at half past three in the afternoon of 5 March.
    Set(SaveKeys::LastGameClosedTime, R"({"value":134171982000000000})");
    Before(8);
    // The merged gift is delivered under this sender and not as "HappyHours", so a test that
    // counts the latter would miss it.
    const int& merged = Delivered("GiftsController");
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Welcome back!");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    // An hour for the welcome back and half an hour for the happy hours, added up in a single
    // item.
    EXPECT_EQ(TextOf("GiftSystemUI/UnlimitedLivesGiftItem"), "1h 30m");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 2; gone GiftSystemUI");
    EXPECT_EQ(merged, 1);
    // Both marks must be renewed by the one delivery, or the half without a new mark would be
    // given again at the next chance.
    EXPECT_LT(TotalHours(Now() - SavedTime::Get("HappyHoursAsGift")), 0.1);
    EXPECT_LT(TotalHours(Now() - SavedTime::Get(SaveKeys::LastGameClosedTime)), 0.1);
    // Slightly below the 90 minutes given, as some of them have run down since the gift landed.
    EXPECT_GT(TotalMinutes(Global<Lives>().UnlimitedLivesLeft()), 85);
}

TEST_F(Gifts, TheGiftsMarksHoldTheTimeOfTheirDeliveryNotOfTheirRequest) {
    // As above, and the player looks at the box a while before opening it.
    options.game.fixedTime =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 6) + std::chrono::minutes(21 * 60 + 30);
    // Kept as text so that the save can be compared letter for letter while the gift is still
    // unopened.
    const std::string away = R"({"value":134171982000000000})";
    Set(SaveKeys::LastGameClosedTime, away);
    Before(8);
    std::optional<DateTime> delivered;
    GetEvent<AllGiftsDeliveredEvent>().Subscribe(&Runtime::Current(), [&delivered](const std::string&) {
        // Only the first delivery is kept, so a later gift could not move the time that the marks
        // are compared with.
        if (!delivered) delivered = Now();
    });
    Play("until GiftSystemUI/TapToOpen");
    const DateTime asked = Now();
    Play("wait 20");
    EXPECT_EQ(GPrefs::GetString(SaveKeys::LastGameClosedTime), away) << "nothing is written at the request";
    OpenGift();
    Play("wait 2; gone GiftSystemUI");
    ASSERT_TRUE(delivered);
    // The 20 seconds spent looking at the box lie between request and delivery, which keeps the
    // two times apart for the checks below.
    EXPECT_GE(*delivered - asked, FromSeconds(20));
    // Both marks must equal the moment of the delivery event exactly, not just come close to it.
    EXPECT_EQ(SavedTime::Take("HappyHoursAsGift"), delivered);
    EXPECT_EQ(SavedTime::Take(SaveKeys::LastGameClosedTime), delivered);
}

TEST_F(Gifts, DamagedTimesOfTheGiftsAndTheCalendarAreKeptAsideAndStartAfresh) {
    using namespace std::chrono;
    // One in the night, a happy hour.
    options.game.fixedTime = sys_days(year(2026) / 3 / 4) + hours(1);
    FreeTheCalendar();
    constexpr std::string_view kDamaged = "yesterday-ish";
    const std::string_view keys[] = {"HappyHoursAsGift", SaveKeys::GiftSpawn_LastTime, "DailyRewardsLastOpenedDate",
                                     SaveKeys::LastGameClosedTime};
    // Written before the game starts, so that each reader meets the damaged text and no good value
    // from earlier in the run.
    for (const std::string_view key : keys) Set(key, kDamaged);
    Set("GiftSpawn_FirstTime", "false");
    Before(8);
    // The happy hours count as given a day ago, and the calendar as never opened.
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    OpenGift();
    Play("wait 2; gone GiftSystemUI; until Day1/Claim");
    for (const std::string_view key : keys) {
        // Each of the four keys must leave three traces: the old text under its name with
        // ".damaged" added, a new value under the name itself, and a line in the log that names
        // it.
        EXPECT_EQ(GPrefs::GetString(fmt::format("{}.damaged", key)), kDamaged) << key;
        EXPECT_NE(GPrefs::GetString(key), kDamaged) << key;
        EXPECT_THAT(log, testing::Contains(testing::AllOf(testing::HasSubstr(key),
                                                          testing::HasSubstr("is damaged, and is kept as"))));
    }
}

TEST_F(Gifts, GoodsPaidForAlreadyOnlyFly) {
    Before(8);
    const int& delivered = Delivered("deal");
    CustomGiftPack coins;
    coins.Add("Coins", 300);
    // For goods that were credited elsewhere, such as a bought pack: the items are shown and fly
    // but must not pay again.
    ShowGift(GiftArgs(coins).SetDisplayOnly().SetSender("deal"));
    const int before = Coins();
    Play("until GiftSystemUI/TapToOpen; wait 1.5");
    OpenGift();
    Play("wait 2; gone GiftSystemUI");
    // The balance stays the same, yet the delivery is still announced, so a sender waiting for it
    // can go on.
    EXPECT_EQ(std::pair(Coins(), delivered), std::pair(before, 1));
}

TEST_F(Gifts, AVideoForARewardOfAnotherKindCountsAndGivesTheButtonsBack) {
    Before(8);
    // Changes the loaded table in memory, so the spawner has to be initialised again below to take
    // up the new kind of reward.
    Global<AppModel>().GeneralCsv.GeneralData.Data["Gift_RewardType"] = "Stars";
    Global<Ref<GiftSpawner>>()->Init();
    const int coins = Coins();
    Tap({"GiftBox", "GiftVideoPanel/Watch", "Advert/Close"});
    Play("wait 0.5");
    // The video counts towards the series even though it adds no coins.
    EXPECT_EQ(std::pair(GPrefs::GetInt(SaveKeys::GiftVideoWatchCount), Coins()), std::pair(1, coins));
    // Both buttons must work again, or the player would be stuck in the panel after such a video.
    EXPECT_TRUE(CanTap("GiftVideoPanel/Close"));
    EXPECT_TRUE(CanTap("GiftVideoPanel/Watch"));
}

// The parameter is the seed of the random taps.
class LongLobbyMonkey : public Gifts, public testing::WithParamInterface<int> {};

TEST_P(LongLobbyMonkey, RandomTapsAmongGiftsTheCalendarAndTheQuestsBreakNothing) {
    // Set before the game starts, so that a failing run can be repeated with the same seed.
    options.game.seed = static_cast<std::uint64_t>(GetParam());
    FreeTheCalendar();
    Set(SaveKeys::FirstQuests, "1");
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // A day on: the calendar's next day, new daily quests and the room's box again.
        if (round > 0) Play("clock 90000");
        // Leads back to the lobby from wherever the random taps of the last round ended.
        Before(12);
        CustomGiftPack pack;
        pack.Add("Coins", 30);
        pack.Add("UnlimEasyCombo", 30);
        ShowGift(GiftArgs(pack).AddTitle("welcome_back_txt"));
        GetEvent<OpenDailyRewardEvent>().InvokeForGlobal();
        // Rounds 1, 3 and 5 open the quests as well, so popups pile up in different mixes. The
        // controller is checked first, as there may be none at that moment.
        if (round % 2 == 1 && LobbyController::instance()) LobbyController::instance()->ClickOnQuestButton();
        Play("wait 1; monkey 40");
    }
    Before(12);
    // After 240 random taps the game must still be able to play a level through.
    Play("journey 13");
}

// Range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, LongLobbyMonkey, testing::Range(1, 7));

}  // namespace
}  // namespace vantorel
