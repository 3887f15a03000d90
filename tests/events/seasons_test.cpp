/*
 * Drives a small Christmas season through its life on a clock that the tests move by hand, then
 * checks the tables that describe seasons. Collectables fill steps, finished steps let their
 * rewards be claimed, and the rewards are gathered into one gift pack. Progress goes to GPrefs as
 * it changes, so building the event again works as a restart. The last two tests need no event:
 * one reads the season shipped in the model, the other feeds short texts to the parser.
 */
#include <gmock/gmock.h>

#include "core/save/gprefs.h"
#include "events/seasons/season_event.h"
#include "events/seasons/season_reward_views.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// In seconds, the unit in which these tests move the clock.
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// A season of three steps that needs 2, 3 and 4 collectables, running from now for ten days.
class Season : public ModelTest {
protected:
    Season() { SetUp(); }

    // Also called in the middle of a test, where it stands for a restart: a new event replaces the
    // old one and takes up whatever progress GPrefs holds under its key.
    void SetUp() {
        season = std::make_unique<ChristmasSeasonEvent>();
        // The 1 and 2 are the collectables given per level without and with the ticket. Each step
        // names its plain reward, then its gold one, by a row key of the table below. The sixth
        // column of a row names another row: "pack" leads to "contents", and "nested" leads to
        // "nestedContents", which names a pack in its turn.
        season->Setup({Now(), Now() + std::chrono::days(10), 1, 2, "", ""},
                      {{2, "gems", "skin"}, {3, "coins", "pack"}, {4, "gems", "nested"}},
                      GameEventRewardsTable::Parse("key,gems,coins,stars,skins,pack,lives,ub,ue,pd,ec,bp,ic,ac,at,sc\n"
                                                   "gems,5,,,,,,,,,,,,,,\n"
                                                   "coins,,100,,,,,,,,,,,,,\n"
                                                   "skin,,,,WinterSkin,,,,,,,,,,,\n"
                                                   "pack,,,,,contents,,,,,,,,,,\n"
                                                   "contents,10,,,,,,,,,,,,,,\n"
                                                   "nested,,,,,nestedContents,,,,,,,,,,\n"
                                                   "nestedContents,,50,,,pack,,,,,,,,,,\n"));
    }

    std::unique_ptr<ChristmasSeasonEvent> season;
};

TEST_F(Season, CollectablesFillTheStepsAndOnlyFinishedOnesCanBeClaimed) {
    EXPECT_EQ(season->State(), SeasonState::Active);
    EXPECT_EQ(season->CollectableReward(), 1);
    EXPECT_FALSE(season->CanBeClaimedRewards(0));
    EXPECT_FALSE(season->TrySetRewardClaimed(0, false)) << "not reached yet";

    // Two of the three fill step 0 and the third is carried over, so the current step is 1 with 1
    // of its 3.
    season->AddCollectables(3);
    EXPECT_EQ(season->GetStatusForCurrentStep(), std::make_tuple(1, 1, 3));
    EXPECT_TRUE(season->CanBeClaimedRewards(0));
    EXPECT_FALSE(season->CanBeClaimedRewards(1));
    EXPECT_TRUE(season->HasAvailableRewards());

    // The refused gold claim leaves the plain reward of the same step claimable, as the next line
    // shows.
    EXPECT_FALSE(season->TrySetRewardClaimed(0, true)) << "gold needs the ticket";
    EXPECT_TRUE(season->TrySetRewardClaimed(0, false));
    EXPECT_FALSE(season->TrySetRewardClaimed(0, false)) << "claimed once";
    EXPECT_FALSE(season->HasAvailableRewards());

    // Far past the end of the track, the last step stays full and claimable.
    season->AddCollectables(50);
    // Step 1 lacks 2 and step 2 needs 4, so 6 of the 50 finish the track. The current step then
    // equals the number of steps, one past the last index.
    EXPECT_EQ(season->CurrentStep(), 3);
    EXPECT_TRUE(season->CanBeClaimedRewards(2));
    // There is an entry for each finished step, claimed or not: just step 0 has been claimed here.
    EXPECT_EQ(season->Progress().ClaimedRewardSteps.size(), 3u);
    EXPECT_FALSE(season->CanBeClaimedRewards(3));
    EXPECT_FALSE(season->GetRewardsForStep(7).first);
}

// Two collectables finish step 0 exactly, which gives the ticket a gold reward to open. The second
// activation must publish nothing.
TEST_F(Season, TheTicketOpensGoldOnceAndRaisesTheCollectablesPerLevel) {
    int published = 0;
    GetEvent<SeasonPremiumActivatedEvent>().Subscribe(&runtime, [&](const SeasonEventArgs&) { ++published; });
    season->AddCollectables(2);
    season->ActivatePremiumRewards();
    season->ActivatePremiumRewards();
    EXPECT_EQ(published, 1);
    EXPECT_EQ(season->CollectableReward(), 2);
    EXPECT_TRUE(season->TrySetRewardClaimed(0, true));
    EXPECT_FALSE(season->TrySetRewardClaimed(0, true));
}

TEST_F(Season, TheStateFollowsTheClockThroughTheEndTheExtensionAndTheFinish) {
    Clock().Advance(10 * kDay + kHour);
    season->UpdateState();
    EXPECT_EQ(season->State(), SeasonState::FinishedNotExtended);
    // The season ended an hour ago, so 71 of the 72 hours in which it can be extended are left.
    EXPECT_NEAR(TotalHours(season->GetTimeLeft()), 3 * 24 - 1, 0.01) << "three days after the end";
    EXPECT_EQ(season->AddCollectables(5), 0) << "a finished season counts nothing";

    season->ExtendEventTime(std::chrono::days(3));
    // The extension changes the state by itself, while the passing of time is followed by
    // UpdateState before the state is checked.
    EXPECT_EQ(season->State(), SeasonState::Extended);
    EXPECT_EQ(season->CollectableReward(), SeasonGameEventBase::ExtendStateReward);
    EXPECT_EQ(season->AddCollectables(3), 3);

    Clock().Advance(3 * kDay);
    season->UpdateState();
    EXPECT_EQ(season->State(), SeasonState::Finished);
    EXPECT_EQ(season->GetTimeLeft(), TimeSpan::zero());
    // The 3 collectables added during the extension finished step 0, and nobody claimed it. The 5
    // offered before the extension did not count.
    EXPECT_TRUE(season->FinishedButHaveRewards());
}

TEST_F(Season, WithoutTheExtensionItEndsThreeDaysAfterTheEnd) {
    // Ten days of season, three days of waiting for an extension, and one second more.
    Clock().Advance(13 * kDay + 1);
    season->UpdateState();
    EXPECT_EQ(season->State(), SeasonState::Finished);
}

// No test line asks for a save: each change must already be in GPrefs when the text is read.
TEST_F(Season, ProgressIsSavedInItsOwnFormAndComesBackAfterARestart) {
    season->AddCollectables(3);
    season->MarkStartNotificationShown();
    season->ActivatePremiumRewards();
    season->TrySetRewardClaimed(0, true);
    const std::string saved = GPrefs::GetString("ChristmasSeason_Progress");
    // The spelling of these keys is part of the saved form, so correcting it would lose the
    // progress of existing saves. The value of the time falls between the two checked pieces and
    // is not compared.
    EXPECT_THAT(saved, HasSubstr(R"({"StartPopupShown":true,"State":1,"ExtentionEndTime":{"value":)"));
    EXPECT_THAT(saved, HasSubstr(R"("ClaimedCollectables":1,"CurrentStep":1,)"
                                 R"("ClaimedRewardSteps":[{"Step":0,"RewardClaimed":false,"GoldRewardClaimed":true}],)"
                                 R"("HasPremium":true})"));
    // A copy, since SetUp destroys the event whose progress this is.
    const SeasonProgressData before = season->Progress();
    SetUp();
    EXPECT_EQ(season->Progress(), before);
    EXPECT_FALSE(season->ShouldShowStartNotification());
    EXPECT_EQ(season->CollectableReward(), 2);
}

TEST_F(Season, ADamagedProgressIsKeptAsideAndTheSeasonStartsAfresh) {
    // Each text breaks one rule: it is not JSON, has a number for a flag, an unknown state, fewer
    // flag entries than finished steps, or a negative count.
    const char* kDamaged[] = {
        "{not json",
        R"({"StartPopupShown":1,"State":1,"ExtentionEndTime":{"value":0},"ClaimedCollectables":0,"CurrentStep":0,)"
        R"("ClaimedRewardSteps":[],"HasPremium":false})",
        R"({"StartPopupShown":false,"State":9,"ExtentionEndTime":{"value":0},"ClaimedCollectables":0,)"
        R"("CurrentStep":0,"ClaimedRewardSteps":[],"HasPremium":false})",
        // Two steps finished, and only one of them with its flags.
        R"({"StartPopupShown":false,"State":1,"ExtentionEndTime":{"value":0},"ClaimedCollectables":0,)"
        R"("CurrentStep":2,"ClaimedRewardSteps":[{"Step":0,"RewardClaimed":true,"GoldRewardClaimed":false}],)"
        R"("HasPremium":false})",
        R"({"StartPopupShown":false,"State":1,"ExtentionEndTime":{"value":0},"ClaimedCollectables":-4,)"
        R"("CurrentStep":0,"ClaimedRewardSteps":[],"HasPremium":false})",
    };
    for (const char* text : kDamaged) {
        GPrefs::SetString("ChristmasSeason_Progress", text);
        SetUp();
        // The text is kept unchanged under a second key, so starting afresh does not destroy what
        // the player had.
        EXPECT_EQ(GPrefs::GetString("ChristmasSeason_Progress.damaged"), text);
        EXPECT_EQ(season->Progress().CurrentStep, 0) << text;
        EXPECT_TRUE(season->ShouldShowStartNotification()) << text;
        EXPECT_TRUE(Logged("ChristmasSeason_Progress is damaged")) << text;
    }
}

// The three steps need 9 collectables, so 20 finish them all. The plain rewards of steps 0 and 2
// give 5 gems each. The gold skin of step 0 is collected twice, and the repeat is logged and adds
// nothing. Gold of step 1 gives 10 gems through its pack, making 20. Gold of step 2 gives 50
// coins, and the pack inside its pack is logged and left out.
TEST_F(Season, RewardsGatherIntoOneGiftAndAPackGivesItsRows) {
    season->AddCollectables(20);
    CustomGiftPack pack;
    for (int step : {0, 2}) CollectReward(season->GetRewardsForStep(step).first->front(), *season, pack);
    CollectReward(season->GetRewardsForStep(0).second->front(), *season, pack);
    CollectReward(season->GetRewardsForStep(0).second->front(), *season, pack);
    CollectReward(season->GetRewardsForStep(1).second->front(), *season, pack);
    CollectReward(season->GetRewardsForStep(2).second->front(), *season, pack);
    EXPECT_THAT(pack.Data(),
                ElementsAre(Pair("GemsGiftItem", 20), Pair("WinterSkinGiftItem", 0), Pair("CoinsGiftItem", 50)));
    EXPECT_TRUE(Logged("Skin reward should have only one skin pack."));
    EXPECT_TRUE(Logged("Rewards pack can`t contains another pack."));
}

// Thirty hours show as one whole day, the rest being dropped. Below a day the text is a clock, and
// a time already past shows as zero.
TEST_F(Season, TheTimeLeftShowsDaysOrAClock) {
    EXPECT_EQ(SeasonTimeText(std::chrono::hours(30)), "1 days");
    EXPECT_EQ(SeasonTimeText(std::chrono::hours(5) + std::chrono::minutes(3)), "05:03:00");
    EXPECT_EQ(SeasonTimeText(-std::chrono::hours(1)), "00:00:00");
}

using SeasonTables = ModelTest;

TEST_F(SeasonTables, TheWinterSeasonShipsWithAtLeastTwentyStepsOfOneRewardEachSide) {
    const GeneralCSV& file = Model().GeneralCsv;
    const SeasonsTable& table = file.Table<SeasonsTable>();
    const auto& rows = file.Table<GameEventRewardsTable>().rows;
    ASSERT_TRUE(table.seasons.contains(SeasonType::Christmas));
    const std::vector<SeasonStepInfo>& steps = table.steps.at(SeasonType::Christmas);
    EXPECT_GE(steps.size(), 20u);
    for (const SeasonStepInfo& step : steps) {
        for (const std::string& key : {step.RewardKey, step.GoldRewardKey}) {
            // Must stop the test on a missing key, because the next line dereferences what find
            // returns.
            ASSERT_TRUE(rows.contains(key)) << key;
            EXPECT_EQ(rows.find(key)->second.size(), 1u) << key;
        }
    }
}

TEST(SeasonsTable, ABadSeasonOrStepIsRefused) {
    constexpr const char* kSteps = "step,required,reward,gold\n1,3,a,b\n2,4,c,d\n";
    constexpr const char* kHead = "season,start,end,per level,with ticket,assets,skins\n";
    // Season rows, step rows and a part of the expected error. Each case spoils one thing: the
    // steps 1 and 3, for example, are out of order because 2 is absent.
    const std::tuple<std::string, std::string, const char*> kBad[] = {
        {std::string(kHead) + "Easter,12/1/2026,1/1/2027,1,2,,\n", kSteps, "unknown season"},
        {std::string(kHead) + "Christmas,someday,1/1/2027,1,2,,\n", kSteps, "not a date"},
        {std::string(kHead) + "Christmas,1/1/2027,12/1/2026,1,2,,\n", kSteps, "ends before"},
        {std::string(kHead) + "Christmas,12/1/2026,1/1/2027,0,2,,\n", kSteps, "whole number from 1"},
        {std::string(kHead) + "Christmas,12/1/2026,1/1/2027,1,2,,\n", "step,required,reward,gold\n", "no steps"},
        {std::string(kHead) + "Christmas,12/1/2026,1/1/2027,1,2,,\n", "s\n1,3,a,b\n3,4,c,d\n", "out of order"},
        {std::string(kHead) + "Christmas,12/1/2026,1/1/2027,1,2,,\n", "s\n1,x,a,b\n", "whole number"},
    };
    for (const auto& [seasons, steps, error] : kBad) {
        EXPECT_THAT(ErrorOf([&] { SeasonsTable::Parse(seasons, steps); }), HasSubstr(error)) << seasons << steps;
    }
    // The same head and steps with a sound season row are accepted, so the refusals above come
    // from the spoilt values.
    const SeasonsTable good =
        SeasonsTable::Parse(std::string(kHead) + "Christmas,12/1/2026,1/1/2027,1,2,,WinterSkin\n", kSteps);
    EXPECT_EQ(good.seasons.at(SeasonType::Christmas).SkinsKey, "WinterSkin");
    EXPECT_EQ(good.steps.at(SeasonType::Christmas).size(), 2u);
}

}  // namespace
}  // namespace vantorel
