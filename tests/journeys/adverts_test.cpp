/*
 * Plays the game against two simulated advert providers, the mediation and its fallback, and
 * checks what the player gets and what state the game is left in. Tests either call AdManager
 * directly, with callbacks that write into a shared string, or tap through the screens that offer
 * videos. Providers are made to run dry or fail to display to reach the less happy paths.
 * Settings, saved values and remote configuration are put in place before the game first plays, as
 * it starts with them.
 */
#include <cmath>
#include <thread>

#include "core/save/save_keys.h"
#include "core/scenes/scene_management.h"
#include "engine/audio/audio.h"
#include "engine/runtime/time.h"
#include "monetization/ads/ad_manager.h"
#include "support/faulty_files.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

using platform::AdFormat;

class Advertising : public MoneyJourney {
protected:
    Advertising() { showsInterstitials = true; }

    // Makes a callback that appends its word to outcomes, so the string shows which callbacks ran,
    // how often and in what order. The thread is noted here, when the callback is made, and a call
    // from another thread fails the test.
    AdManager::Callback Noting(std::string outcome) {
        return [this, outcome, mainThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            outcomes += outcome;
        };
    }
    // Watches to the end: the advert is closed. Tests that give up a video tap Advert/Skip
    // instead, which earns nothing.
    void Watch(std::string_view button) { Tap({button, "Advert/Close"}); }
    static float Volume() { return Global<Audio>().MasterVolume(); }

    std::string outcomes;
};

// The outcome is compared as a whole string, so a callback that ran twice, or both callbacks
// running, would show up as "yesyes" or "yesno".
TEST_F(Advertising, EveryAnswerOfEitherProviderEndsInOneCallbackWithTheGameAudibleAndFree) {
    enum Provider { Mediation, Fallback, Nobody };
    const struct {
        AdFormat format;
        Provider provider;
        /// Null for an advert that fails to display.
        const char* tap;
        // The word that the one expected callback writes.
        const char* outcome;
    } kCases[] = {
        {AdFormat::Rewarded, Mediation, "Advert/Close", "yes"},
        {AdFormat::Rewarded, Mediation, "Advert/Skip", "no"},
        {AdFormat::Rewarded, Mediation, nullptr, "no"},
        {AdFormat::Interstitial, Mediation, nullptr, "no"},
        {AdFormat::Interstitial, Mediation, "Advert/Close", "yes"},
        {AdFormat::Rewarded, Fallback, "Advert/Close", "yes"},
        {AdFormat::Rewarded, Fallback, "Advert/Skip", "no"},
        {AdFormat::Rewarded, Fallback, nullptr, "no"},
        {AdFormat::Interstitial, Fallback, "Advert/Close", "yes"},
        {AdFormat::Interstitial, Fallback, nullptr, "no"},
        {AdFormat::Rewarded, Nobody, nullptr, "no"},
        {AdFormat::Interstitial, Nobody, nullptr, "no"},
    };
    Play("until Play");
    AdManager& ads = Global<AdManager>();
    for (const auto& test : kCases) {
        SCOPED_TRACE(&test - kCases);
        // Nothing in the loop fills a provider again, so the cases have to stay in this order:
        // those of the mediation, then of the fallback, then of nobody.
        if (test.provider != Mediation) Adverts().mediation.RunDry();
        if (test.provider == Nobody) Adverts().mobileAds.RunDry();
        Adverts().mediation.failsToDisplay = Adverts().mobileAds.failsToDisplay = !test.tap;
        // An interstitial is prepared ahead of its showing, and the wait gives the loads time to
        // finish.
        ads.PrepareInterstitial();
        Play("wait 2.5");

        outcomes.clear();
        if (test.format == AdFormat::Rewarded) {
            ads.ShowVideo("test", Noting("yes"), Noting("no"));
        } else {
            ads.ShowInterstitialAd(Noting("yes"), Noting("no"));
        }
        // With a null tap no advert comes up, so there is no muted and frozen game to check, just
        // the callback and the return to normal.
        if (test.tap) {
            Play("wait 1");
            EXPECT_FALSE(CanTap("Settings"));
            EXPECT_EQ(Volume(), 0);
            EXPECT_EQ(Time::Scale(), 0);
            ExpectTextsFit();
            Tap(test.tap);
        }
        Play("wait 1");
        EXPECT_EQ(outcomes, test.outcome);
        EXPECT_EQ(Volume(), 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(CanTap("Settings"));
    }
    // Four cases end in "yes", two for each format, so this total does not count every advert that
    // was shown.
    EXPECT_EQ(GPrefs::GetInt("TotalNumberOfAdsShown"), 2);
    // Impressions need no consent; the other events do.
    EXPECT_EQ(Sent("AD_IMPRESSION").size(), 3u);
    EXPECT_TRUE(Sent("ad_rewarded_video_requested").empty());
}

/// Told by its settings, as a tester would tell the game, that both providers fail to show what they loaded.
class AdvertsThatFailToDisplay : public Advertising {
protected:
    AdvertsThatFailToDisplay() {
        options.game.settings.Set("ads.mediation.fails_to_display", "true");
        options.game.settings.Set("ads.fallback.fails_to_display", "true");
    }
};

TEST_F(AdvertsThatFailToDisplay, AVideoThatLoadedButCannotShowCancelsAndTheGameGoesOn) {
    Play("until Play; wait 2.5");
    // Shows that the video did load, so the refusal below comes from displaying it.
    ASSERT_TRUE(Adverts().mediation.IsReady(AdFormat::Rewarded));
    Global<AdManager>().ShowVideo("test", Noting("yes"), Noting("no"));
    Play("wait 1");
    EXPECT_EQ(outcomes, "no");
    EXPECT_FALSE(IsShown("Advert"));
    EXPECT_TRUE(CanTap("Settings"));
}

// The saved total of 10 is the count before this video, and both the reported value and the
// milestone go by it, not by 11. The second request is refused at once, while the first video is
// still open, hence the order of the words. The saved audio value mutes the game, and closing the
// advert must not bring the sound back.
TEST_F(Advertising, ASecondRequestIsRefusedMilestonesGoByTheCountBeforeAndAMutedGameStaysMuted) {
    Set("Agreement", "1");
    Set("TotalNumberOfAdsShown", "10");
    Set(SaveKeys::GameAudio, "1");
    Play("until PlayWithLives");
    Global<AdManager>().ShowVideo("first", Noting("first "));
    Global<AdManager>().ShowVideo("second", Noting("second "), Noting("refused "));
    Tap("Advert/Close");
    EXPECT_EQ(outcomes, "refused first ");
    EXPECT_EQ(std::get<std::int64_t>(Sent("rewards_seen").at(0).at(0).value), 10);
    EXPECT_EQ(Sent("rewarded_ad_seen_10_times").size(), 1u);
    EXPECT_EQ(Volume(), 0);
}

TEST_F(Advertising, NoTapGetsInBetweenTheCloseOfAVideoAndItsReward) {
    Play("until PlayWithLives");
    Global<AdManager>().ShowVideo("test", Noting("yes"));
    Play("until Advert/Close; tap Advert/Close");
    // Right after the tap the reward is still to come. The menu may accept taps again only once it
    // has been given, which the wait below checks at the first moment Settings can be tapped.
    ASSERT_EQ(outcomes, "");
    Await([&] { return CanTap("Settings"); });
    EXPECT_EQ(outcomes, "yes");
}

// The game is restarted with the video still open. No view is counted, and the silence that the
// advert imposed is not carried into the next run.
TEST_F(Advertising, QuittingUnderTheFallbacksVideoGivesNothingAndLeavesNothingBehind) {
    Adverts().mediation.RunDry();
    Tap("PlayWithLives");
    ASSERT_TRUE(IsShown("Advert"));
    Restart();
    Play("until PlayWithLives");
    EXPECT_EQ(GPrefs::GetInt("TotalNumberOfAdsShown"), 0);
    EXPECT_EQ(Volume(), 1);
}

TEST_F(Advertising, AFailedBidStillLoadsAndFailedLoadsBackOffUntilOneSucceeds) {
    options.game.settings.Set("ads.bidding.behaviour", "fail");
    platform::LocalAdNetwork& network = Adverts().mediation;
    network.RunDry();
    // Counts the frames until the network is asked for another load and turns them into whole
    // seconds. The count of loads is taken first, so just a new load ends the wait.
    const auto secondsToNextLoad = [&] {
        const int loads = network.LoadCount(AdFormat::Rewarded);
        int frames = 0;
        Await([&] { return ++frames, network.LoadCount(AdFormat::Rewarded) > loads; });
        return std::lround(static_cast<float>(frames) * Game::kFrameSeconds);
    };
    // The length of this first wait is not checked: it ends at a load that fails, from which the
    // waits below are measured.
    secondsToNextLoad();
    EXPECT_TRUE(network.rewardedParameters.contains("bid_error"));
    // The wait doubles with each failure and stays at 64 from then on.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), seconds);

    network.fill.fails = false;
    Await([&] { return network.IsReady(AdFormat::Rewarded); });
    network.RunDry();
    // One successful load has reset the series, so the next failure is followed by 2 seconds
    // again, not 64.
    network.Load(AdFormat::Rewarded);
    EXPECT_EQ(secondsToNextLoad(), 2);
}

// The form stays away until the agreement is accepted. It is left unanswered over the first
// restart and comes back. After a refusal it is gone for good, since a refusal is an answer too.
TEST_F(Advertising, TheConsentFormFollowsTheAgreementAndComesOnceOnADevice) {
    options.game.settings.Set("ads.region", "EEA");
    asksForConsent = true;
    Play("until Accept; wait 2");
    EXPECT_FALSE(IsShown("AdConsent"));
    Tap("Accept");
    ExpectTextsFit();
    Restart();
    Tap("AdConsent/Refuse");
    Restart();
    Play("until PlayWithLives; wait 1");
    EXPECT_TRUE(CanTap("PlayWithLives"));
}

TEST_F(Advertising, TheConsentFormIsAskedOnceAndNeverAgainOnceAnswered) {
    options.game.settings.Set("ads.region", "EEA");
    options.game.files = platform::FaultyFiles::On;
    asksForConsent = true;
    int asked = 0;
    Adverts().consentForm.asked.Subscribe(&Adverts(), [&](auto&&...) { ++asked; });
    Play("until Accept; tap Accept; until AdConsent/Allow");
    // The answer is given on a full disk, which has room again a moment later.
    auto& files = platform::Simulated<platform::FaultyFiles, platform::Files>();
    // From here on every write fails, so the answer cannot be saved at the moment it is given.
    files.FailWritesAfter(0);
    Play("tap AdConsent/Allow; gone AdConsent; wait 1");
    files.StopFailing();
    // Play goes on, with videos, in the pot's doubled prize among them, and the menu comes back after a room.
    Arrive(12);
    Tap({"WinningPotButton/Open", "Pot1/Claim", "Pot1/Collect"});
    Play("until DoublePrize/Watch 5");
    Watch("DoublePrize/Watch");
    Tap({"DoublePrize/Collect"});
    Play("gone DoublePrize 5; wait 1");
    Global<SceneManagement>().LoadMainMenu();
    Play("until PlayWithLives 30; wait 2");
    Watch("PlayWithLives");
    Play("wait 2");
    EXPECT_FALSE(IsShown("AdConsent"));
    Restart();
    // Counts the restarted game as well. The counter keeps its value, so the 1 expected at the end
    // covers both runs.
    Adverts().consentForm.asked.Subscribe(&Adverts(), [&](auto&&...) { ++asked; });
    Play("wait 4");
    EXPECT_FALSE(IsShown("AdConsent"));
    EXPECT_TRUE(CanTap("PlayWithLives"));
    EXPECT_EQ(asked, 1);
}

TEST_F(Advertising, TheMenusVideoGivesUnlimitedLives) {
    // A skipped video gives no lives and leaves the button in place for the next try.
    Tap({"PlayWithLives", "Advert/Skip"});
    Watch("PlayWithLives");
    Await([] { return Global<Lives>().UnlimitedLivesLeft() > TimeSpan::zero(); });
    // The tolerance allows for the little time that has passed since the lives were given.
    EXPECT_NEAR(TotalMinutes(Global<Lives>().UnlimitedLivesLeft()), 15, 0.1);
}

TEST_F(Advertising, FreeGemsComeInCyclesOfFiveAndSkipSomeClosings) {
    Arrive();
    // Opens the gem shop and closes it again, and tells whether that closing brought up the offer
    // of a video.
    const auto closingOffersGems = [&] {
        Tap({"TopMenu/Gems/Add", "InAppPanel/Close"});
        return IsShown("NewAdCanvas");
    };
    const int gems = Gems();
    ASSERT_TRUE(closingOffersGems());
    ExpectTextsFit();
    Tap({"NewAdCanvas/Watch", "Advert/Skip"});
    for (int video = 0; video < 5; ++video) {
        Watch("NewAdCanvas/Watch");
        ExpectTextsFit();
        Play("wait 3");
    }
    EXPECT_FALSE(IsShown("NewAdCanvas"));
    // Five watched videos at 2 gems each. The one skipped before them adds nothing.
    EXPECT_EQ(Gems(), gems + 5 * 2);

    // Two are skipped, and the third falls into the waiting time, which skips two more.
    for (int closing = 0; closing < 3; ++closing) EXPECT_FALSE(closingOffersGems());
    Play("clock 14400");
    for (int closing = 0; closing < 2; ++closing) EXPECT_FALSE(closingOffersGems());
    ASSERT_TRUE(closingOffersGems());

    // The offer is already open when both providers run out, so the tap has to end in a message
    // and leave the gems as they were.
    Adverts().mediation.RunDry();
    Adverts().mobileAds.RunDry();
    Tap("NewAdCanvas/Watch");
    EXPECT_EQ(TextOf("Info"), "Video not available right now.");
    Tap("NewAdCanvas/Close");
    Play("until TopMenu/Jobs 2");
    EXPECT_EQ(Gems(), gems + 5 * 2);
}

TEST_F(Advertising, TheLobbyPaysAStarLendsAPanAndIfToldToShowsAnInterstitialBeforeEverySecondJob) {
    // Written before the game starts.
    platform::DiskFiles(folder.Path()).Write("remote_config.json", R"({"KTV508_interstitial_play": true})");
    Arrive();
    const int stars = Global<Wallet>().TotalStar();
    Tap("TopMenu/Tablet");
    Watch("Offer/Watch");
    EXPECT_EQ(Global<Wallet>().TotalStar(), stars + 1);

    // The first opening of the jobs goes straight to the tablet. The second has an advert to close
    // first, which is why it goes through Watch.
    Tap({"TabletMenu/Close", "TopMenu/Jobs", "TabletMenu/Close"});
    Watch("TopMenu/Jobs");
    Tap({"TabletMenu/Close", "TopMenu/Shop", "Pan_1"});
    Watch("TryOnce");
    EXPECT_FALSE(GPrefs::IsPanTimerFinished("Pan_1"));
}

// Gems are compared after both videos: neither the booster at the start nor going on after the
// loss may cost any. The interstitial after the win goes into a count of its own for the day.
TEST_F(Advertising, AVideoStartsALevelWithABoosterAnotherContinuesItAndAnInterstitialFollowsTheWin) {
    Arrive(kAllBoosters);
    const int gems = Gems();
    Tap({"TopMenu/Jobs", "CookNow"});
    Watch("PlayWithBoost");
    AwaitLoss();
    Watch("FirstFailBoostUi/WatchAd");
    AwaitPlay();
    EXPECT_EQ(Gems(), gems);

    Open(kAllBoosters);
    Play("autoplay; until GoalAchieveUI/Continue; wait 3");
    Watch("GoalAchieveUI/Continue");
    AwaitLobby();
    EXPECT_EQ(GPrefs::GetInt("InterstitialCountForDay"), 1);
}

// A skipped video adds no coins. The three watched ones together add what the level earned, and
// the tolerance of one coin leaves room for rounding when that sum does not divide by three.
TEST_F(Advertising, ThreeVideosDoubleALevelsCoins) {
    Open(kCountedDishes);
    Play("autoplay; until GoalAchieveUI/WatchAd; wait 5");
    const int coins = Global<Wallet>().TotalCoin();
    const int earned = Level().TotalCoins();
    Tap({"GoalAchieveUI/WatchAd", "Advert/Skip"});
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins);
    for (int video = 0; video < 3; ++video) {
        Watch("GoalAchieveUI/WatchAd");
        Play("wait 3");
    }
    EXPECT_NEAR(Global<Wallet>().TotalCoin(), coins + earned, 1);
}

using LongAdvertising = Advertising;

// The fixture is Advertising under a second name, which gives this long test a suite of its own to
// be picked or left out by. Lessons are on and the saved values are cleared, to start as a new
// player does.
TEST_F(LongAdvertising, ANewPlayersFirstTenLevelsHaveNoAdvertThatWasNotAskedFor) {
    options.skipsLessons = false;
    options.savedValues.clear();
    Play("journey 10");
    // The journey watches the videos that it is offered, as a player would; an advert between levels nobody asks for.
    for (const platform::EventParameters& impression : Sent("AD_IMPRESSION")) {
        const auto format = std::ranges::find(impression, std::string("ad_format"), &platform::EventParameter::name);
        // Stops the test if an impression has no format, since the next line reads through the
        // iterator.
        ASSERT_NE(format, impression.end());
        EXPECT_EQ(std::get<std::string>(format->value), "REWARDED");
    }
}

}  // namespace
}  // namespace vantorel
