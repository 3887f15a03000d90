// A winter season, started from the cheat panel and played through by taps: its collectables in levels, free and gold
// rewards, the ticket, the end, the extension and the grant of what was left.

#include <gmock/gmock.h>

#include "core/catalog/boost_type.h"
#include "core/model/lesson_flags.h"
#include "core/save/gprefs.h"
#include "core/save/tutorial_type.h"
#include "core/services/season_events.h"
#include "core/services/season_tutorial_helper.h"
#include "core/ui/elements.h"
#include "core/wallet/boosts_ingame_data.h"
#include "driver/inspect.h"
#include "driver/lessons.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/search.h"
#include "engine/text/localization.h"
#include "events/seasons/seasons_backend.h"
#include "level/characters/characters_manager.h"
#include "support/money_journey.h"

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kDay = 24 * 3600;

class Seasons : public MoneyJourney {
protected:
    Seasons() { options.game.settings.Set("cheats", "true"); }

    void StartTestSeason() {
        Tap("OpenCheats");
        Play("until CheatsPanel/Close; wait 0.5");
        Play("drag 640 620 640 100; wait 1; drag 640 620 640 100; wait 1");
        Tap({"CheatsPanel/StartTestSeason", "CheatsPanel/Close"});
    }
    /// Wins a level and comes back to the lobby; gives what the season's card showed.
    std::string WinALevel() {
        Play("level BurgerResturant 12; autoplay; until GoalAchieveUI/Continue; wait 3");
        const std::string card = IsShown("SeasonCard") ? TextOf("SeasonCard/Amount") : "";
        Tap("GoalAchieveUI/Continue");
        Play("until TopMenu/Jobs; wait 2");
        return card;
    }
    /// Opens the gift on screen, lets its items land, and waits until it has gone.
    void OpenGift() {
        Tap({"GiftSystemUI/TapToOpen"});
        Play("wait 1.5");
        Tap({"GiftSystemUI/TapToOpen"});
        Play("wait 2.5; gone GiftSystemUI");
    }
    void Buy(std::string_view button) {
        Tap({button, "StoreSheet/Confirm"});
        Play("gone StoreSheet; wait 1");
    }
    /// Opens the pass from the lobby, buys the ticket there, and closes the pass again.
    void BuyTicketFromThePass() {
        Tap("SeasonButton/Open");
        Tap({"ChristmasSeasonPopup/BuyTicket"});
        Buy("SeasonPremiumPopup/Buy");
        Play("until ChristmasSeasonPopup/Close; wait 1");
        Tap("ChristmasSeasonPopup/Close");
        Play("gone ChristmasSeasonPopup");
    }
    /// In the lobby, with nothing answered.
    void EnterLobby() {
        driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", 12);
        Play("until TopMenu/Jobs");
    }
    static SeasonGameEventBase& Season() { return *vantorel::Seasons().TryGetSeason(SeasonType::Christmas); }
    static int Coins() { return Global<Wallet>().TotalCoin(); }
    static int Boosters(BoostType type) { return Global<BoostsIngameData>().GetBoostAmount(type); }
};

TEST_F(Seasons, TheSeasonsButtonAndTheChestChallengesStandApartWhenBothRun) {
    Arrive(12);
    StartTestSeason();
    Tap("OpenCheats");
    Play("until CheatsPanel/Close; wait 0.5");
    Play("drag 640 620 640 300; wait 1");
    Tap({"CheatsPanel/StartChestChallenge", "ChestChallengePopup/Close"});
    Play("wait 1");
    const Rect season = driver::FindShown("SeasonButton/Open").at(0)->WorldRect();
    const Rect chest = driver::FindShown("MenuChestChallengeButton").at(0)->WorldRect();
    EXPECT_FALSE(season.Overlaps(chest));
}

TEST_F(Seasons, ASeasonIsPlayedThroughAndEachRewardIsCreditedOnceAlsoAcrossARestart) {
    Arrive(12);
    EXPECT_FALSE(IsShown("SeasonButton/Open")) << "no season before the cheat";
    StartTestSeason();
    EXPECT_EQ(TextOf("SeasonButton/Time"), "6 days");

    // A won level brings 3 snowflakes, which finish the first step; the start notice comes at the lobby.
    EXPECT_EQ(WinALevel(), "+3");
    Tap("ChristmasSeasonStartPopup/Continue");
    Play("until ChristmasSeasonPopup/Close; wait 1");
    ExpectTextsFit();
    EXPECT_EQ(TextOf("ChristmasSeasonPopup/Collectables/Count"), "0/4");

    // The free reward of step 1: 150 coins, once.
    int coins = Coins();
    Tap("ChristmasSeasonPopup/Step1/Free/Coins");
    OpenGift();
    EXPECT_EQ(Coins(), coins + 150);
    Play("until ChristmasSeasonPopup/Close; wait 1");
    Tap("ChristmasSeasonPopup/Step1/Free/Coins");
    Play("wait 2");
    EXPECT_FALSE(IsShown("GiftSystemUI")) << "a claimed reward gives nothing more";
    EXPECT_EQ(Coins(), coins + 150);

    // A gold reward waits for the ticket; a step not reached waits for snowflakes.
    Tap("ChristmasSeasonPopup/Step1/Gold/Gems");
    EXPECT_EQ(TextOf("ChristmasSeasonPopup/RewardInfo/Text"), "Get the Golden Ticket to open the gold rewards!");
    Tap("ChristmasSeasonPopup/Step2/Free/BurnProofer");
    EXPECT_EQ(TextOf("ChristmasSeasonPopup/RewardInfo/Text"), "Collect more snowflakes to reach this step!");

    // The ticket, bought in the store, opens the gold rewards at once.
    Tap("ChristmasSeasonPopup/BuyTicket");
    Play("until SeasonPremiumPopup/Buy; wait 0.5");
    EXPECT_EQ(TextOf("SeasonPremiumPopup/Buy/Face/Caption"), "$4.99");
    Buy("SeasonPremiumPopup/Buy");
    EXPECT_TRUE(Season().HasPremiumTicket());
    Play("until ChristmasSeasonPopup/Close; wait 1");
    EXPECT_FALSE(IsShown("ChristmasSeasonPopup/TicketOffer"));
    const int gems = Gems();
    Tap("ChristmasSeasonPopup/Step1/Gold/Gems");
    OpenGift();
    EXPECT_EQ(Gems(), gems + 5);
    // The notice led to the pass, which is not queued a second time behind it.
    Play("until ChristmasSeasonPopup/Close; wait 1");
    Tap("ChristmasSeasonPopup/Close");
    Play("gone ChristmasSeasonPopup; wait 2");
    EXPECT_FALSE(IsShown("ChristmasSeasonPopup"));

    // A restart keeps every claim and the ticket.
    Restart();
    Arrive(12);
    EXPECT_TRUE(Season().HasPremiumTicket());
    EXPECT_EQ(Season().GetRewardsStatusForStep(0), std::make_pair(true, true));
    EXPECT_EQ(Gems(), gems + 5);

    // With the ticket a level gives 5: step 2 (4) is done and 1 counts toward step 3.
    EXPECT_EQ(WinALevel(), "+5");
    Play("until ChristmasSeasonPopup/Close; wait 1");
    EXPECT_EQ(TextOf("ChristmasSeasonPopup/Collectables/Count"), "1/5");

    // A game quit while a claimed reward's gift waits to be opened still pays it, once.
    coins = Coins();
    Tap("ChristmasSeasonPopup/Step2/Gold/Coins");
    Play("until GiftSystemUI/TapToOpen");
    Restart();
    EnterLobby();
    Play("wait 3");
    EXPECT_EQ(Coins(), coins + 400);
    EXPECT_FALSE(IsShown("GiftSystemUI"));
    EXPECT_EQ(Season().GetRewardsStatusForStep(1), std::make_pair(false, true));
    if (IsShown("ChristmasSeasonPopup")) Tap("ChristmasSeasonPopup/Close");
    Play("gone ChristmasSeasonPopup");

    // The season ends: three days to buy more, shown on the button.
    Play(fmt::format("clock {}; wait 2", 7 * kDay + 60));
    EXPECT_EQ(TextOf("SeasonButton/Time"), "+3 days");
    Tap("SeasonButton/Open");
    Play("until SeasonExtendPopup/Buy; wait 0.5");
    ExpectTextsFit();
    Buy("SeasonExtendPopup/Buy");
    EXPECT_EQ(Season().State(), SeasonState::Extended);
    Play("until ChristmasSeasonPopup/Close; wait 1");
    Tap("ChristmasSeasonPopup/Close");
    Play("gone ChristmasSeasonPopup");
    EXPECT_EQ(WinALevel(), "+3");

    // After the extension, what was left unclaimed comes in one gift when the pass opens by itself: step 2's free
    // burn proofer.
    Play(fmt::format("clock {}", 3 * kDay + 60));
    Restart();
    EnterLobby();
    coins = Coins();
    const int burnProofers = Boosters(BoostType::BurnProofer);
    // The weekend deal, which comes first by now, waits to be closed.
    Play("wait 2");
    if (IsShown("SuperDealPanel")) Tap("SuperDealPanel/Close");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/BurnProoferGiftItem"), "x1");
    EXPECT_FALSE(IsShown("GiftSystemUI/CoinsGiftItem")) << "the gold coins were paid before";
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 2.5; gone GiftSystemUI");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Boosters(BoostType::BurnProofer), burnProofers + 1);
    Play("gone ChristmasSeasonPopup; wait 1");
    EXPECT_FALSE(Season().HasAvailableRewards());
    EXPECT_FALSE(IsShown("SeasonButton/Open"));

    Restart();
    EnterLobby();
    Play("wait 3");
    EXPECT_FALSE(IsShown("GiftSystemUI")) << "granted once";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Boosters(BoostType::BurnProofer), burnProofers + 1);
}

TEST_F(Seasons, TheGoldSkinPackIsGivenAsThePassOpensAndEveryCustomerWearsIt) {
    Arrive(12);
    StartTestSeason();
    BuyTicketFromThePass();
    // Past step 12, whose gold reward is the winter skins.
    Season().AddCollectables(80);
    Tap("SeasonButton/Open");
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 1.5");
    EXPECT_TRUE(IsShown("GiftSystemUI/WinterSkinGiftItem"));
    Tap({"GiftSystemUI/TapToOpen"});
    Play("wait 2.5; gone GiftSystemUI");
    const auto& characters = Global<CharactersManager>();
    for (const CharacterType type : EnumValues<CharacterType>()) {
        EXPECT_TRUE(characters.IsSkinSelected(type, "WinterSkin")) << EnumName(type);
    }
    EXPECT_EQ(Season().GetRewardsStatusForStep(11), std::make_pair(false, true)) << "only its gold side";
    Play("until ChristmasSeasonPopup/Close; wait 1");
    EXPECT_EQ(Season().GetRewardsStatusForStep(11), std::make_pair(false, true)) << "given once";

    // The shop offers the winter skins while the season runs, as the festival's prize.
    Tap("ChristmasSeasonPopup/Close");
    Play("tap TopMenu/TeamUpgrade; until SkinsTab; tap SkinsTab; wait 0.5");
    Play("tap MIA; wait 0.3; tap UniformSkin/Get; until SkinPurchaseView/Close; tap SkinPurchaseView/Close; wait 1");
    EXPECT_TRUE(IsShown("WinterSkin"));
}

TEST_F(Seasons, ThePassLeavesTheCountersInSightOnEveryShapeAndOnceTheTicketIsBoughtEndsBelowItsTrack) {
    Arrive(12);
    StartTestSeason();
    /// Opens the pass on each shape, checks it and what `more` asks, and closes it.
    const auto checkOnEachShape = [&](const std::function<void(const Object& panel)>& more) {
        OnEachShape([&] {
            Tap("SeasonButton/Open");
            Play("until ChristmasSeasonPopup/Close; wait 1");
            more(*driver::FindShown("ChristmasSeasonPopup/Panel").at(0));
            ExpectCountersInSight();
            ExpectTextsFit();
            Tap("ChristmasSeasonPopup/Close");
            Play("gone ChristmasSeasonPopup");
        });
    };
    checkOnEachShape([&](const Object&) { ExpectUncovered("ChristmasSeasonPopup/BuyTicket"); });

    BuyTicketFromThePass();
    checkOnEachShape([&](const Object& panel) {
        EXPECT_FALSE(IsShown("ChristmasSeasonPopup/TicketOffer"));
        const Object& canvas = ui::CanvasOf(panel);
        const float designPixel = canvas.WorldRect().Size().y / canvas.LocalRect().Size().y;
        const float band =
            driver::FindShown("ChristmasSeasonPopup/Scroll").at(0)->WorldRect().min.y - panel.WorldRect().min.y;
        EXPECT_LT(band / designPixel, 120) << "an empty band below the track";
    });
}

TEST_F(Seasons, EachRewardOfThePassShowsWhatItGivesAndSoDoesTheBubbleOfAStepNotReached) {
    Arrive(12);
    StartTestSeason();
    Tap("SeasonButton/Open");
    Play("until ChristmasSeasonPopup/Close; wait 1");
    for (int step = 0; step < Season().StepsCount(); ++step) {
        const auto [free, gold] = Season().GetRewardsForStep(step);
        for (const auto& [side, rewards] : {std::pair{"Free", free}, {"Gold", gold}}) {
            const GameEventReward& reward = rewards->front();
            if (reward.type == GameEventRewardType::SkinsPack || reward.type == GameEventRewardType::RewardPack)
                continue;
            const std::string amount =
                fmt::format("ChristmasSeasonPopup/Step{}/{}/{}/Amount", step + 1, side, EnumName(reward.type));
            ASSERT_TRUE(IsShown(amount)) << amount;
            // Minutes are written as hours and minutes, such as "1h 0m".
            const bool minutes = reward.type == GameEventRewardType::UnlimitedLives ||
                                 reward.type == GameEventRewardType::UnlimBurnProofer ||
                                 reward.type == GameEventRewardType::UnlimEasyCombo;
            if (minutes) {
                EXPECT_THAT(TextOf(amount), testing::MatchesRegex("[0-9]+h( [0-9]+m)?|[0-9]+m")) << amount;
            } else {
                EXPECT_EQ(TextOf(amount), std::to_string(reward.amount)) << amount;
            }
        }
    }
    OnEachShape([&] {
        Tap("ChristmasSeasonPopup/Step2/Free/BurnProofer");
        EXPECT_EQ(TextOf("ChristmasSeasonPopup/RewardInfo/Reward/Amount"),
                  TextOf("ChristmasSeasonPopup/Step2/Free/BurnProofer/Amount"));
        EXPECT_EQ(TextOf("ChristmasSeasonPopup/RewardInfo/Text"), Translate("season_complete_stage"));
        for (const char* part : {"RewardInfo/Reward/Amount", "RewardInfo/Text"}) ExpectUncovered(part);
        ExpectTextsFit();
        Tap("ChristmasSeasonPopup/RewardInfo/Bubble");
    });
}

TEST_F(Seasons, ALostLevelShowsTheSeasonAndLeavingItAsksTwice) {
    Arrive(12);
    StartTestSeason();
    Play("level BurgerResturant 12; until FirstFailBoostUi 400; wait 1");
    EXPECT_TRUE(IsShown("FirstFailBoostUi/GameEventIcons/SeasonEvent"));
    ExpectTextsFit();
    Tap("FirstFailBoostUi/Close");
    EXPECT_TRUE(IsShown("FirstFailBoostUi")) << "the first press only warns that the season's snowflakes go";
    Tap("FirstFailBoostUi/Close");
    Play("gone FirstFailBoostUi");
}

class SeasonLessons : public Seasons {
protected:
    SeasonLessons() { options.skipsLessons = false; }

    /// Goes through the pass's three screens; the chef covers nothing that he points at and stands on the screen.
    void ExpectTheLessonShownWell() {
        for (const char* screen : {"SeasonCoins", "SeasonGoldRewards", "SeasonGoldTicket"}) {
            Play(fmt::format("until {} 5; wait 1.1", screen));
            ExpectTextsFit();
            EXPECT_EQ(driver::ShownLesson()->Name(), screen);
            const Rect view = Camera::Main().View();
            for (const Object* card : driver::FindShown("TobrinPopUp")) {
                // The card with the chef, whose hat rises above it.
                Rect drawn = card->WorldRect();
                for (const Graphic* piece : FindAll<Graphic>(card)) {
                    drawn = {glm::min(drawn.min, piece->WorldBounds().min),
                             glm::max(drawn.max, piece->WorldBounds().max)};
                }
                EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max)) << screen;
                for (const Object* hole : driver::FindShown("TutorialManagerUI/Hole")) {
                    EXPECT_FALSE(drawn.Overlaps(hole->WorldRect())) << screen;
                }
            }
            Play("tap TutorialManagerUI/Hole; wait 0.5");
        }
        Play("until SeasonPremiumPopup/Buy 5");
    }
};

TEST_F(SeasonLessons, ThePassTeachesItsSnowflakesGoldAndTicketOnceAndThenOffersTheTicket) {
    driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", 12, driver::Lessons::Keep);
    driver::SkipLessons();
    LessonFlags::SetShown(TutorialType::Season, false);
    driver::PlayJourney(GetDriver(), 0);
    StartTestSeason();
    Tap("SeasonButton/Open");
    ExpectTheLessonShownWell();
    EXPECT_TRUE(LessonFlags::IsShown(TutorialType::Season));
    Tap("SeasonPremiumPopup/Close");
    Play("until ChristmasSeasonPopup/Close; wait 2");
    EXPECT_FALSE(driver::ShownLesson()) << "once";
    Tap("ChristmasSeasonPopup/Close");
    Tap("SeasonButton/Open");
    Play("until ChristmasSeasonPopup/Close; wait 2");
    EXPECT_FALSE(driver::ShownLesson());
}

TEST_F(SeasonLessons, TheChefStandsBesideWhatHePointsAtOnEveryShape) {
    driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", 12, driver::Lessons::Keep);
    driver::SkipLessons();
    driver::PlayJourney(GetDriver(), 0);
    StartTestSeason();
    OnEachShape([&] {
        LessonFlags::SetShown(TutorialType::Season, false);
        Tap("SeasonButton/Open");
        ExpectTheLessonShownWell();
        Tap("SeasonPremiumPopup/Close");
        Play("until ChristmasSeasonPopup/Close; wait 1");
        Tap("ChristmasSeasonPopup/Close");
        Play("gone ChristmasSeasonPopup");
    });
}

TEST_F(SeasonLessons, AMarkerThatIsNotSetIsPointedAtWhereTheOriginIs) {
    driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", 12, driver::Lessons::Keep);
    driver::SkipLessons();
    driver::PlayJourney(GetDriver(), 0);
    StartTestSeason();
    Tap("SeasonButton/Open");
    Play("until ChristmasSeasonPopup/Close; wait 1");
    FindInScenes<SeasonPopupTutorialHelper>()->tutorialSeasonCoinsPosition = nullptr;
    LessonFlags::SetShown(TutorialType::Season, false);
    GetEvent<SeasonPopupOpened>().InvokeForGlobal();
    Play("until SeasonCoins 5; wait 1");
    const std::vector<Object*> holes = driver::FindShown("TutorialManagerUI/Hole");
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_LT(glm::length(holes[0]->WorldRect().Center()), 0.01f);
}

using SwitchedOffSeasons = MoneyJourney;

TEST_F(SwitchedOffSeasons, LeaveNoTraceInTheLobbyOrInALevel) {
    Arrive(12);
    EXPECT_FALSE(Global<ISeasonsService>().LiveOpsActive());
    EXPECT_THAT(Play("ui"), Not(HasSubstr("eason")));
    Play("level BurgerResturant 12; autoplay; until GoalAchieveUI/Continue; wait 3");
    EXPECT_THAT(Play("ui"), Not(HasSubstr("eason")));
    Tap("GoalAchieveUI/Continue");
    Play("until TopMenu/Jobs; wait 3");
    EXPECT_THAT(Play("ui"), Not(HasSubstr("eason")));
    EXPECT_FALSE(GPrefs::HasKey("ChristmasSeason_Progress"));
}

}  // namespace
}  // namespace vantorel
