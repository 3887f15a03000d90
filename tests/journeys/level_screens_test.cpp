// From the goal banner to the last screen of a level.

#include "core/model/ads_settings.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/ui/buttons.h"
#include "core/ui/spending_guard.h"
#include "driver/inspect.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "level_rules/goals/level_progress.h"
#include "level_rules/hud/restaurant_ui.h"
#include "level_rules/rules/level_rules.h"
#include "level_rules/screens/watch_ad_panel.h"
#include "monetization/purchases/in_app_manager.h"
#include "support/level_journey.h"
#include "support/steady_finger.h"

namespace vantorel {
namespace {

// Adds two measuring helpers to the journey fixture. The tests drive the level with scripted steps
// and compare what the screens show with the wallet, the lives, the booster stock and `leaves`,
// the list of results the level was left with.
class LevelScreens : public LevelJourney {
protected:
    /// Fails where the chef, in any pose of a second or so, reaches into the screen's panel or off the screen.
    void ExpectChefBeside(const char* screen) {
        const Object& panel = *Ref<Object>(FindByName(screen))->Find("Panel");
        for (const auto& [width, height] : {std::pair{1440, 1080}, {1280, 720}}) {
            SCOPED_TRACE(testing::Message() << screen << " " << width << "x" << height);
            Screen::SetSize(width, height);
            float reach = -1e9f;
            float back = 1e9f;
            // Twenty samples 0.1 s apart cover about two seconds of the chef's movement on each
            // shape. The furthest point reached is kept, so one bad pose among the twenty is
            // enough to fail.
            for (int frame = 0; frame < 20; ++frame) {
                Play("wait 0.1");
                for (const Graphic* piece : FindAll<Graphic>(panel.Find("Chef"))) {
                    reach = std::max(reach, piece->WorldBounds().max.x);
                    back = std::min(back, piece->WorldBounds().min.x);
                }
            }
            EXPECT_LT(reach, panel.WorldRect().min.x);
            EXPECT_GT(back, Camera::Main().View().min.x);
        }
        Screen::SetSize(1280, 720);
    }

    /// One design pixel of the canvas that the object is on, in world units.
    static float DesignPixel(const Object& object) {
        // Divides world height by local height: a canvas 720 units tall locally and 7.2 in the
        // world gives 0.01 world units to a design pixel. Dividing a world distance by this makes
        // it comparable between screen shapes.
        const Object& canvas = ui::CanvasOf(object);
        return canvas.WorldRect().Size().y / canvas.LocalRect().Size().y;
    }
};
using enum LevelCompletionStatus;

TEST_F(LevelScreens, AWinOfEachGoalKindSavesItsCoinsItsStarAndItsLife) {
    for (int number : {kTimedCoins, kCountedDishes, kLikes, kCombos}) {
        SCOPED_TRACE("level " + std::to_string(number));
        Open(number);
        const int coins = Global<Wallet>().TotalCoin();
        const int stars = Global<Wallet>().TotalStar();
        const driver::LevelScore result = driver::Autoplay(GetDriver());
        ASSERT_TRUE(result.won);
        // Taken from the level's own counter before the screens pay it out, so the card, the total
        // and the saved wallet are all compared with a number they did not produce.
        const int earned = RulesOf(Level()).Progress().Coins.InternalValue.Value();

        // The amounts count up on the screen, so their texts are read only after a wait long
        // enough for them to reach their final values.
        Play("wait 8");
        EXPECT_EQ(RulesOf(Level()).CommonUI().GoalFillBar().Find("Count")->Require<Label>().Text(),
                  fmt::format("{}/{}", result.score, result.goal));
        EXPECT_EQ(TextOf("CoinCard/Amount"), std::to_string(earned));
        EXPECT_EQ(TextOf("GoalAchieveUI/Coins"), std::to_string(coins + earned));
        ExpectTextsFit();
        Play("tap GoalAchieveUI/Continue");
        AwaitLobby();
        // Each pass of the loop expects a single Win, so `leaves` has to be empty again by the
        // time the next level is played.
        EXPECT_EQ(leaves, std::vector{Win});

        // The wallet, the lives and the progress are read after a restart, so what is checked is
        // what was saved and not what was still in memory.
        Restart();
        Play("until Play");
        EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + earned);
        EXPECT_EQ(Global<Wallet>().TotalStar(), stars + 1);
        EXPECT_EQ(Global<Lives>().Count(), 5);
        // The expected value is the level's number and not the count of wins in this test, which
        // goes from 1 to 4.
        EXPECT_EQ(Progress::LevelsWon(), number);
    }
}

TEST_F(LevelScreens, TheWonScreensBoardStandsClearOfThePanelOnEveryShapeWithSixDigitScoresReadable) {
    Open(kCombos);
    ASSERT_TRUE(driver::Autoplay(GetDriver()).won);
    Play("until GoalAchieveUI/Close");
    // Friends who score six digits: the board counts again as it is shown again.
    LevelData level = Global<AppModel>().LevelData.value();
    level.MainGoalValue = 150000;
    Global<AppModel>().SetLevelData(level);
    Object& board = *Ref<Object>(FindByName("FriendsGoal"));
    // Hiding and showing the board makes it work out its scores from the raised goal. The rows it
    // drew before came from the old one.
    board.SetActive(false);
    board.SetActive(true);
    Play("wait 1.5");
    // A friend's score follows from the goal: 150000 gives 195000 here, 1.3 times as much. The
    // assertion stops the test if the board kept its old scores, as the size checks below would
    // then say nothing about six digits.
    ASSERT_EQ(TextOf("Entry1/Friend/Score"), "195000");

    const Object& panel = *Ref<Object>(FindByName("GoalAchieveUI"))->Find("Panel");
    OnEachShape([&] {
        const Rect drawn = board.WorldRect();
        // View and board are measured inside the callback because both change with the shape.
        // `panel` and `board` are references, so their rectangles are also read afresh each time.
        const Rect view = Camera::Main().View();
        EXPECT_GT(drawn.min.x, panel.WorldRect().max.x) << "beside the panel, not over its rim";
        EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max));
        for (const Object* score : driver::FindShown("FriendsGoal/Entries/Score")) {
            EXPECT_GE(DrawnTextSize(score->Require<Label>()), 26) << score->Path();
        }
    });
    ExpectTextsFit();
}

TEST_F(LevelScreens, LeavingBeforeTheCountUpByBothExitsLeavesOnceAndPaysTheComboCoins) {
    Open(kCombos);
    const int coins = Global<Wallet>().TotalCoin();
    const int earned = driver::Autoplay(GetDriver()).score;
    Play("until GoalAchieveUI/Close");
    // Two fingers at once.
    for (const char* exit : {"Panel/Close", "Panel/Body/Continue"}) {
        // Both clicks are published directly with no play step between them, so no time passes in
        // which the first could close the screen before the second arrives.
        FindByName("GoalAchieveUI")->Find(exit)->Require<Button>().clicked.Publish();
    }
    AwaitLobby();
    // Leaves time for a late second payment or a second leave to happen before the two are
    // counted.
    Play("wait 8");
    EXPECT_EQ(leaves, std::vector{Win});
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + earned);
}

TEST_F(LevelScreens, EachLossOffersTheBoosterThatUndoesIt) {
    const struct {
        int number;
        // Script that brings the loss about. Where it is empty, the level is lost just by waiting
        // in `AwaitLoss`.
        const char* blunder;
        const char* title;
        BoostType booster;
    } losses[] = {
        {kTimedCoins, "", "YouRanOutOfTime", BoostType::AdditionalTime},
        {kCountedDishes, "", "NoWaiters", BoostType::AdditionalCustomers},
        {kDontBurn, "tap RawMeat", "Don'tBurn", BoostType::SecondChance},
        {kDontLoseOrder, "", "DontLoseOrder", BoostType::SecondChance},
        {kDontThrowAway, "tap Bread; wait 1; tap Burger; tap Burger", "DontThrowGarbage", BoostType::SecondChance},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.title);
        Open(loss.number);
        // Tops the stock up to exactly two whatever an earlier row left. `SecondChance` serves
        // three rows: each ends with one in stock, so the next row gives 2 - 1 = 1.
        Give(loss.booster, 2 - Stock(loss.booster));
        const int gems = Global<Wallet>().TotalGems();
        Play(loss.blunder);
        AwaitLoss();
        EXPECT_EQ(TextOf("FirstFailBoostUi/Title"), Translate(loss.title));
        // With the booster in stock the offer shows the amount owned in place of a price.
        // Continuing then takes one of the two and leaves the gems alone.
        EXPECT_FALSE(IsShown("Price"));
        EXPECT_EQ(TextOf("FirstFailBoostUi/Amount"), "x2");
        ExpectTextsFit();

        Play("tap FirstFailBoostUi/Continue; wait 2.5");
        EXPECT_EQ(Level().State(), GameplayState::BaseGameplay);
        EXPECT_TRUE(CanTap("Pause"));
        EXPECT_EQ(Stock(loss.booster), 1);
        EXPECT_EQ(Global<Wallet>().TotalGems(), gems);
    }
}

TEST_F(LevelScreens, ContinuingForGemsTakesTheShownPriceAndOpensTheShopWhenTheyAreShort) {
    Open(kTimedCoins);
    Play("wait 48");
    EXPECT_TRUE(IsShown("RedAlert"));
    AwaitLoss();
    EXPECT_FALSE(IsShown("RedAlert"));
    EXPECT_EQ(TextOf("Encouragement"), Translate("fail_keep_playing")) << "a miss by far is not called close";
    const int price = std::stoi(TextOf("Price"));
    // Enough for one continue but one gem short of a second. At a price of 10 the wallet starts
    // with 19, the first continue leaves 9, and the second has to open the shop.
    Global<Wallet>().SetTotalGems(2 * price - 1);
    Play("tap FirstFailBoostUi/Continue; wait 0.7");
    EXPECT_EQ(Global<Wallet>().TotalGems(), price - 1);
    // The bought booster goes straight into the level and never stays in stock.
    EXPECT_EQ(Stock(BoostType::AdditionalTime), 0);
    EXPECT_EQ(TextOf("Duration/Value"), "29");

    AwaitLoss();
    Play("tap FirstFailBoostUi/Continue; until InAppPanel/GemsPage");
    CloseInAppPanel();
    // Closing the shop without buying leads back to the same offer, with the gems untouched and
    // the level still lost.
    EXPECT_TRUE(CanTap("FirstFailBoostUi/Continue"));
    EXPECT_EQ(Global<Wallet>().TotalGems(), price - 1);
    EXPECT_EQ(Level().Result(), Loss);
}

TEST_F(LevelScreens, TheContinueOfferSleepsThroughAFingerThatCooksOnAtASteadyPaceAndStandsStill) {
    Open(kTimedCoins);
    Global<AdsSettings>().ContinueLevelWithAds = true;
    AwaitLoss();
    // Where the offer's buttons stand when nobody has been tapping.
    const auto rectOf = [](const char* name) { return driver::FindShown(name).at(0)->WorldRect(); };
    const Rect price = rectOf("FirstFailBoostUi/Continue");
    const Rect video = rectOf("FirstFailBoostUi/WatchAd");
    const auto pixel = [](Vec2 world) { return Camera::Main().WorldToScreen(world); };
    const Vec2 priceSpot = pixel(price.Center());
    // Its two ends: the caption and the price.
    const Vec2 captionSpot = pixel({price.min.x + price.Size().x / 4, price.Center().y});
    // The caption is tapped a quarter of the way in from the left and the price an eighth in from
    // the right. On a button from x = 0 to x = 4 that is 1 and 3.5.
    const Vec2 gemsSpot = pixel({price.max.x - price.Size().x / 8, price.Center().y});
    // Enough gems to pay for a continue, as the purchase at the end shows. A tap that got through
    // would therefore change the balance.
    Global<Wallet>().SetTotalGems(100);
    int payments = 0;
    // The handler writes to a local variable, so it has to be unsubscribed before the test
    // returns.
    Global<InAppManager>().purchaseCompleted.Subscribe(this, [&](const auto&) { ++payments; });
    for (const double pace : {0.8, 1.0, 1.2}) {
        for (const std::vector<Vec2>& spots : {std::vector{priceSpot}, std::vector{captionSpot, gemsSpot}}) {
            SCOPED_TRACE(testing::Message() << "a tap every " << pace << " s on " << spots.size() << " spots");
            Level().TryAgain();
            AwaitPlay();
            // From the level's last seconds on, through the moment the offer comes and for 20 seconds after.
            SteadyFinger finger(GetDriver(), pace, spots);
            ASSERT_TRUE(finger.TapUntil([&] { return IsShown("FirstFailBoostUi"); }, 120));
            finger.TapFor(20);
            // Proves that the finger really landed on the spending button. If it had missed, the
            // unchanged gems and the closed shop would prove nothing.
            EXPECT_GE(finger.spendingTaps, 5);
            EXPECT_EQ(Global<Wallet>().TotalGems(), 100);
            EXPECT_FALSE(finger.openedSelling) << "the gem bank or a store's sheet opened";
            EXPECT_EQ(payments, 0);
            EXPECT_TRUE(IsShown("FirstFailBoostUi/WatchAd"));
            EXPECT_EQ(rectOf("FirstFailBoostUi/Continue"), price) << "the price moved";
            EXPECT_EQ(rectOf("FirstFailBoostUi/WatchAd"), video) << "the free video moved";
            EXPECT_FLOAT_EQ(FindByName("Continue")->Opacity(), ui::SpendingGuard::kAsleepOpacity);
        }
    }
    // The player stops, the price brightens, and a tap on it buys as ever.
    Play("wait 1.8");
    // The 1.8 s without a tap are longer than the slowest pace above, 1.2 s, at which the button
    // has to stay asleep.
    EXPECT_FLOAT_EQ(FindByName("Continue")->Opacity(), 1);
    Play("tap FirstFailBoostUi/Continue; wait 0.7");
    EXPECT_LT(Global<Wallet>().TotalGems(), 100);
    EXPECT_EQ(Level().State(), GameplayState::BaseGameplay);
    Global<InAppManager>().purchaseCompleted.Unsubscribe(this);
}

TEST_F(LevelScreens, ANarrowLossSaysWhatIsMissing) {
    Open(kTimedCoins);
    // Puts the counter 7 short of the goal, and nothing is cooked afterwards, so 7 is the number
    // the encouragement has to name.
    RulesOf(Level()).Progress().Coins.AddToAllCounters(Level().Data().MainGoalValue - 7);
    AwaitLoss();
    EXPECT_EQ(TextOf("Encouragement"), Translate("fail_so_close", 7));
    ExpectTextsFit();
}

TEST_F(LevelScreens, TheVideoButtonsPictureStandsApartFromTheOutlineOfItsCaption) {
    Open(kTimedCoins);
    Global<AdsSettings>().ContinueLevelWithAds = true;
    AwaitLoss();
    const auto& button = driver::FindShown("FirstFailBoostUi/WatchAd").at(0)->Require<ui::PushButton>();
    OnEachShape([&] {
        const Rect icon = button.Picture().GetObject().WorldRect();
        const Label& caption = button.Caption();
        const Rect box = caption.GetObject().WorldRect();
        // World units per local unit of the label, needed because the text's extent and outline
        // are in local units while the icon is measured in the world.
        const float scale = box.Size().x / caption.GetObject().LocalRect().Size().x;
        // The outline is given for the style's own size and shrinks with the text: an outline of 4
        // at size 40 becomes 3 when the text is laid out at 30.
        const float outline = caption.Style().outline * caption.Layout().fontSize / caption.Style().size;
        // The box may be wider than its text, so the left end is worked out from the centre. With
        // an extent of 200, an outline of 3, a scale of 0.01 and the centre at 5, it is 5 - (100 +
        // 3) * 0.01 = 3.97.
        const float textStart = box.Center().x - (caption.Layout().extent.x / 2 + outline) * scale;
        EXPECT_GE((textStart - icon.max.x) / DesignPixel(button.GetObject()), 8);
        EXPECT_GT(icon.min.x, button.GetObject().WorldRect().min.x);
    });
}

TEST_F(LevelScreens, AVideoContinuesALevelOnlyOnce) {
    Open(kTimedCoins);
    Global<AdsSettings>().ContinueLevelWithAds = true;
    Give(BoostType::AdditionalTime, 1);
    AwaitLoss();
    ExpectTextsFit();
    Play("tap FirstFailBoostUi/WatchAd");
    SitThroughAdvert();
    EXPECT_EQ(Level().State(), GameplayState::BaseGameplay);
    // The video pays for the extra time, so the booster the player already owned must still be
    // there.
    EXPECT_EQ(Stock(BoostType::AdditionalTime), 1);
    AwaitLoss();
    EXPECT_FALSE(IsShown("WatchAd"));
}

TEST_F(LevelScreens, ThreeVideosDoubleAWinAndAnInterstitialFollowsWhenItIsDue) {
    showsInterstitials = true;
    Open(kCountedDishes);
    // Interstitials start at the very level being played, so one is due when it is left.
    Global<AdsSettings>().StartsAtLevel = kCountedDishes;
    const int coins = Global<Wallet>().TotalCoin();
    driver::Autoplay(GetDriver());
    const int earned = Level().TotalCoins();
    for (int video = 0; video < 3; ++video) {
        Play("until WatchAd; tap WatchAd");
        SitThroughAdvert();
        Play("wait 5");
    }
    EXPECT_EQ(TextOf("CoinCard/Amount"), std::to_string(2 * earned));
    // The wallet can end one coin above what the card shows. For 101 coins the videos pay 21, 30
    // and 51, which makes 203 in the wallet, while the card reads 202.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 2 * earned + earned % 2) << "each half is rounded up";
    Play("tap WatchAd; wait 1");
    // A fourth tap must not start another video, since three have already doubled the win.
    EXPECT_FALSE(IsShown("Advert"));

    Play("tap GoalAchieveUI/Continue; until AdLoadingScreen");
    SitThroughAdvert();
    AwaitLobby();
    // Only the interstitial counts towards the day's number. The three videos watched before it do
    // not.
    EXPECT_EQ(GPrefs::GetInt("InterstitialCountForDay"), 1);
}

TEST_F(LevelScreens, GivingUpPaysOnceAndTryingAgainCostsALifeUntilThereIsNone) {
    Open(kTimedCoins);
    const int coins = Global<Wallet>().TotalCoin();
    Play("cook 20");
    AwaitLoss();
    const int earned = Level().TotalCoins();
    // With nothing earned, the checks that the coins are paid exactly once would pass without
    // proving anything.
    ASSERT_GT(earned, 0);
    Play("tap FirstFailBoostUi/Close; wait 3");
    EXPECT_EQ(TextOf("Reward/Amount"), std::to_string(earned));
    EXPECT_EQ(TextOf("GoalFailedUI/Coins"), std::to_string(coins + earned)) << "the wallet counts with the reward";
    EXPECT_EQ(TextOf("PiggyBank/Amount"), "200");
    ExpectTextsFit();

    // No booster is unlocked yet, so no panel comes between.
    for (int lives = 3; lives >= 0; --lives) {
        Play("tap Replay");
        AwaitPlay();
        EXPECT_EQ(Global<Lives>().Count(), lives);
        AwaitLoss();
        Play("tap FirstFailBoostUi/Close; wait 1");
        // This panel does not come after every loss. Where it does, it has to be closed before the
        // next pass can tap Replay.
        if (IsShown("ThreeLossStreak")) Play("wait 0.1; tap ThreeLossStreak/Shadow; wait 1");
    }
    EXPECT_FALSE(IsShown("Replay"));
    EXPECT_TRUE(IsShown("NextLife"));
    ExpectTextsFit();
    Global<Lives>().HeartsGain();
    Play("until Replay");
    EXPECT_FALSE(IsShown("NextLife"));
    Play("tap GoalFailedUI/Close");
    AwaitLobby();
    // The replays cook nothing and so add no coins. The total shows that the first loss was paid
    // once, although the level was lost five times.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + earned);
    // One loss from the first play and one from each of the four replays.
    EXPECT_EQ(leaves, std::vector(5, Loss));
}

TEST_F(LevelScreens, TheTryAgainPanelTakesABoosterAlongButNotOneThatWasDropped) {
    Open(kAllBoosters);
    Give(BoostType::EasyCombo, 1);
    Give(BoostType::InstantCook, 1);
    AwaitLoss();
    Play("tap FirstFailBoostUi/Close; until Replay; tap Replay; until TryAgainBoosts/Play");
    ExpectTextsFit();
    // InstantCook is picked and the panel then closed without playing, so the choice must be
    // forgotten. Only EasyCombo, picked on the second visit, may be used up.
    Play("tap TryAgainBoosts/InstantCook; tap TryAgainBoosts/Close; wait 1");
    Play("tap Replay; until TryAgainBoosts/Play; tap TryAgainBoosts/EasyCombo; tap TryAgainBoosts/Play");
    AwaitPlay();
    EXPECT_EQ(Level().SpecialFeature(), SpecialGameplayFeature::EasierCombo);
    EXPECT_EQ(Stock(BoostType::EasyCombo), 0);
    EXPECT_EQ(Stock(BoostType::InstantCook), 1);
    EXPECT_EQ(leaves, std::vector{Loss});
}

TEST_F(LevelScreens, TheChefStandsBesideEachLossScreenWithoutReachingIntoItsBorderAtFourByThreeOrSixteenByNine) {
    Open(kAllBoosters);
    AwaitLoss();
    ExpectChefBeside("FirstFailBoostUi");
    Play("tap FirstFailBoostUi/Close; until Replay; wait 2");
    ExpectChefBeside("GoalFailedUI");
    Play("tap Replay; until TryAgainBoosts/Play; wait 1");
    ExpectChefBeside("TryAgainBoosts");
}

TEST_F(LevelScreens, ALessonCanHoldTheFailedScreenBack) {
    Open(kTimedCoins);
    // Sets the hold as the loss is being announced, before the offer is closed, so closing it
    // brings up no failed screen.
    GetEvent<RestaurantPreLoseEvent>().Subscribe(this, [] { RulesOf(Level()).CommonUI().SetPausePopUp(true); });
    AwaitLoss();
    Play("tap FirstFailBoostUi/Close; wait 1");
    EXPECT_FALSE(IsShown("GoalFailedUI"));
    RulesOf(Level()).CommonUI().SetPausePopUp(false);
    // Clearing the hold does not bring the screen up here; the closing step is run again by hand.
    // The hold has to be cleared first, or it would still apply.
    RulesOf(Level()).CommonUI().OnCloseFirstFailedPopup();
    Play("until Replay");
}

TEST_F(LevelScreens, TheFailedScreensShopButtonLeavesTheLevelForTheShop) {
    Open(kTimedCoins);
    AwaitLoss();
    Play("tap FirstFailBoostUi/Close; until GoalFailedUI/Shop; tap GoalFailedUI/Shop; until ShopTopPanel 20");
    EXPECT_EQ(leaves, std::vector{Loss});
}

TEST_F(LevelScreens, TheShopThatTheFailedScreenAskedForOpensAfterAQuitAndOnlyOnce) {
    Open(kTimedCoins);
    AwaitLoss();
    Play("tap FirstFailBoostUi/Close; until GoalFailedUI/Shop; tap GoalFailedUI/Shop");
    // The restart follows the tap at once, before the shop has opened, so the request has to
    // outlast the quit. The second restart checks that opening the shop used it up.
    Restart();
    Play("until Play; tap Play; until ShopTopPanel 30");
    Restart();
    Play("until Play; tap Play; until TopMenu/Jobs 30; wait 2");
    EXPECT_FALSE(IsShown("ShopTopPanel"));
}

TEST_F(LevelScreens, TheGoalBannerIgnoresTapsForASecondAndOtherwiseLeavesByItself) {
    const auto secondsToPlay = [&](const std::string& taps) {
        // Waits for the earlier banner to go, otherwise the `until` below would match it and the
        // clock would start too soon.
        Play("gone RestaurantGoal");
        Level().TryAgain();
        Play("until RestaurantGoal");
        const double start = Time::Now();
        Play(taps);
        ExpectTextsFit();
        AwaitPlay();
        return Time::Now() - start;
    };
    Open(kDontLoseOrder);
    // A tap at 0.6 s changes nothing and the banner runs its full 4.2 s or so. One at 1.2 s is
    // accepted and play begins about 2 s after the banner appeared.
    EXPECT_NEAR(secondsToPlay("wait 0.6; tap 640 360"), 4.2, 0.15);
    EXPECT_NEAR(secondsToPlay("wait 1.2; tap 640 360"), 2, 0.25);
}

TEST_F(LevelScreens, TheChefIsStillOnHisWayOutOfTheGoalBannerAsPlayBegins) {
    Open(kDontLoseOrder);
    Play("gone RestaurantGoal");
    Level().TryAgain();
    // Play is checked about 1.95 s after the banner appears, 0.75 s after the tap. The chef must
    // still be showing 1.3 s after the tap, and the whole banner be gone by 1.7 s.
    Play("until RestaurantGoal; wait 1.2; tap 640 360; wait 0.75");
    EXPECT_EQ(Level().State(), GameplayState::BaseGameplay);
    Play("wait 0.55");
    EXPECT_TRUE(IsShown("RestaurantGoal/tobrin")) << "a second after the goals have shrunk";
    Play("wait 0.4");
    EXPECT_FALSE(IsShown("RestaurantGoal"));
}

TEST(VideoBonus, RoundsEachStepUp) {
    // Each pair holds what the video pays and the card's total after it. The first two pay 21 + 30
    // = 51, half of 101 rounded up, and the third pays 51 again. That makes 102 paid, yet the last
    // total is 202, exactly double.
    const std::pair<int, int> expected[] = {{21, 122}, {30, 152}, {51, 202}};
    for (int video = 1; video <= 3; ++video) {
        const VideoBonus bonus = GetVideoBonus(101, video);
        EXPECT_EQ(std::pair(bonus.paid, bonus.coinsWithBonus), expected[video - 1]);
    }
}

}  // namespace
}  // namespace vantorel
