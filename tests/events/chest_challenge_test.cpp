/*
 * Takes the chest challenge through its life: start, points, claimed chests, end and cooldown. The
 * service keeps its progress in the save store, so the tests prepare a situation by writing keys
 * there and moving the clock, and look at the same keys afterwards. A restart is a second service
 * over the same store, and the packs it hands out are collected by a recording gift system. One
 * plain test covers the parser of the chest table.
 */
#include <gmock/gmock.h>

#include "core/events/core_events.h"
#include "core/model/chest_challenge_steps.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/services/gifts.h"
#include "events/chest/chest_challenge_service.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double kHour = 3600;

/// Keeps the gifts that are asked for, without a screen.
class RecordedGifts : public IGiftSystem {
public:
    // Only the pack is kept, in the order of the calls, as the tests compare the whole list.
    void ShowGift(GiftArgs args) override { shown.push_back(args.giftPackCSV); }
    GiftItems GetUnpackedData(const GiftArgs&) const override { return {}; }
    bool IsGiftActive() const override { return false; }
    std::vector<Ref<Object>> CreateDisplayItems(const CustomGiftPack&, Object&) override { return {}; }
    void FlyDisplayItem(Object&) override {}

    std::vector<GiftPack> shown;
};

class ChestChallenges : public ModelTest {
protected:
    ChestChallenges() : gifts(Provide<IGiftSystem>(std::make_unique<RecordedGifts>())) {
        // The tests below count on these numbers: a start from level 20, 48 hours to play, then a
        // cooldown of 24 hours and 5 levels.
        Model().ChestChallengeConfig = {.StartsOnLevel = 20, .Duration = 48, .CooldownTime = 24, .CooldownLevels = 5};
    }

    // Writes the count straight to the store without telling a service, so a test calls
    // TryStartChallenge() after it.
    static void Win(int levels) { GPrefs::SetInt(SaveKeys::TotalLevelNumberPlayed, levels); }
    /// A fresh service over the same save, as after a restart.
    ChestChallengeService& Restarted() {
        // Earlier services stay alive next to the new one. The vector holds pointers, so
        // references returned before remain valid when it grows.
        services.push_back(std::make_unique<ChestChallengeService>());
        services.back()->Init();
        return *services.back();
    }

    RecordedGifts& gifts;
    std::vector<std::unique_ptr<ChestChallengeService>> services;
};

TEST_F(ChestChallenges, TheShippedChestsNeedRisingPointsAndGiveTheirOwnPacks) {
    ChestChallengeService& service = Restarted();
    // Later tests build on these shipped chests, which need 3, 6 and 10 points.
    ASSERT_EQ(service.ChestsCount(), 3);
    EXPECT_EQ(service.GetRewardPointOnStep(0), 3);
    EXPECT_LT(service.GetRewardPointOnStep(1), service.GetRewardPointOnStep(2));
    EXPECT_EQ(service.GetRewardPointOnStep(3), 0) << "past the last chest";
    EXPECT_EQ(service.RewardOnStep(2), GiftPack::ChestChallenge3);
}

TEST(ChestChallengeSteps, ABrokenRowIsRefused) {
    // Each text breaks one rule: chests are numbered in order from 1, points are a number above
    // zero and rise from chest to chest, and the pack is a known one. The name "none" is refused
    // as well, although GiftPack has such a value. The second string is the part of the message
    // that names the broken rule.
    const std::pair<const char*, const char*> kBad[] = {
        {"chest,points,pack\n2,3,ChestChallenge1\n", "where chest 1 comes"},
        {"chest,points,pack\n1,0,ChestChallenge1\n", "no number of points"},
        {"chest,points,pack\n1,many,ChestChallenge1\n", "no number of points"},
        {"chest,points,pack\n1,5,ChestChallenge1\n2,5,ChestChallenge2\n", "no more points"},
        {"chest,points,pack\n1,5,ChestChallenge9\n", "unknown pack"},
        {"chest,points,pack\n1,5,none\n", "unknown pack"},
    };
    for (const auto& [region, error] : kBad) {
        EXPECT_THAT(ErrorOf([&] { ChestChallengeSteps::Parse(region); }), HasSubstr(error)) << region;
    }
    // An empty text is no error; it gives a table without chests.
    EXPECT_TRUE(ChestChallengeSteps::Parse("").chests.empty());
}

TEST_F(ChestChallenges, StartsFromItsLevelAndNotAgainUntilTheCooldownsLevelsAndHoursHavePassed) {
    Win(19);
    ChestChallengeService& service = Restarted();
    service.TryStartChallenge();
    EXPECT_FALSE(service.IsActive());
    Win(20);
    service.TryStartChallenge();
    ASSERT_TRUE(service.IsActive());
    EXPECT_EQ(service.TimeLeft(), FromHours(48));

    Clock().Advance(48 * kHour);
    // No method of the service is called between the start and this point. The timer event alone
    // must let it end the challenge, clear the stored progress and begin the cooldown.
    GetEvent<GlobalTimerUpdatedEvent>().InvokeForGlobal();
    EXPECT_FALSE(service.IsActive()) << "the time is up";
    EXPECT_FALSE(GPrefs::HasKey(ChestChallengeService::StoredDataKey));
    EXPECT_TRUE(service.InCooldown());

    // 25 hours are more than the cooldown's 24, so only the levels can hold the start back now.
    // The challenge ended at level 20, so the next may start at 20 + 5 = 25.
    Clock().Advance(25 * kHour);
    service.TryStartChallenge();
    EXPECT_FALSE(service.IsActive()) << "five more levels first";
    Win(25);
    service.TryStartChallenge();
    EXPECT_TRUE(service.IsActive());
}

TEST_F(ChestChallenges, EachChestIsPaidOnceInTurnAlsoAcrossARestart) {
    ChestChallengeService& first = Restarted();
    // No level has been set in this test: StartChallenge() is used to begin without the level
    // condition that TryStartChallenge() applies.
    first.StartChallenge();
    EXPECT_FALSE(first.ClaimReward()) << "no points yet";
    // 4 points reach the first chest at 3 but not the second at 6.
    first.AddCollectables(4);
    EXPECT_TRUE(first.ClaimReward());
    EXPECT_FALSE(first.ClaimReward()) << "the second chest needs 6";

    ChestChallengeService& second = Restarted();
    ASSERT_TRUE(second.IsActive());
    // Points and claimed chests come from the save, so the first chest cannot be claimed a second
    // time after the restart.
    EXPECT_EQ(second.Progress().CurrentCollectables, 4);
    EXPECT_EQ(second.Progress().ClaimedRewards, 1);
    EXPECT_FALSE(second.HasRewardToClaim());
    // 4 + 100 is cut to 10, the need of the last chest. That opens the second and third chests,
    // but each still takes a claim of its own.
    second.AddCollectables(100);
    EXPECT_EQ(second.Progress().CurrentCollectables, 10) << "no more than the last chest's";
    EXPECT_TRUE(second.ClaimReward());
    EXPECT_TRUE(second.ClaimReward());
    EXPECT_FALSE(second.ClaimReward());
    EXPECT_THAT(gifts.shown,
                ElementsAre(GiftPack::ChestChallenge1, GiftPack::ChestChallenge2, GiftPack::ChestChallenge3));
    EXPECT_FALSE(second.IsActive()) << "all three are open";
    // Opening the last chest ends the challenge early and sets the condition for the next one,
    // just as running out of time does.
    EXPECT_TRUE(GPrefs::HasKey(ChestChallengeService::NextChallengeKey));
}

TEST_F(ChestChallenges, ASaveRestoredFromTheCloudBringsItsChallengeWithIt) {
    ChestChallengeService& service = Restarted();
    const ChallengeProgressData cloud{.EndTime = Now() + FromHours(5), .CurrentCollectables = 7, .ClaimedRewards = 2};
    GPrefs::SetString(ChestChallengeService::StoredDataKey, cloud.ToJson());
    // The service has already read the store and found no challenge. Without this event it would
    // have no sign that the save under it was replaced.
    GetEvent<SaveRestoredEvent>().InvokeForGlobal();
    ASSERT_TRUE(service.IsActive());
    // 7 points reach the chests at 3 and 6, and both are marked as claimed; the third needs 10, so
    // nothing is left to pay.
    EXPECT_EQ(service.Progress().CurrentCollectables, 7);
    EXPECT_FALSE(service.ClaimReward()) << "its two chests were opened on the other device";
}

TEST_F(ChestChallenges, ChestsReachedButNotOpenedWhenTheTimeRunsOutAreGivenAsItEnds) {
    ChestChallengeService& service = Restarted();
    service.StartChallenge();
    // 7 points reach two chests, and neither is claimed before the time is up.
    service.AddCollectables(7);
    Clock().Advance(49 * kHour);
    // 49 hours are past the 48 allowed. The new service finds this out in Init() and hands over
    // both packs, without a timer event or a claim.
    ChestChallengeService& later = Restarted();
    EXPECT_FALSE(later.IsActive());
    EXPECT_THAT(gifts.shown, ElementsAre(GiftPack::ChestChallenge1, GiftPack::ChestChallenge2));
}

TEST_F(ChestChallenges, ADamagedSavedChallengeIsKeptAsideAndNoneRuns) {
    // In turn: text that is not JSON, a record without LastShowdCollectable, a negative count, an
    // end time that is a word, and a count that is not whole. One bad field is enough to refuse
    // the whole record.
    const char* kDamaged[] = {
        "{not json",
        R"({"EndTime":{"value":1},"CurrentCollectables":1,"CurrentStep":0,"ClaimedRewards":0})",
        R"({"EndTime":{"value":1},"CurrentCollectables":-1,"CurrentStep":0,"ClaimedRewards":0,"LastShowdCollectable":0})",
        R"({"EndTime":"soon","CurrentCollectables":1,"CurrentStep":0,"ClaimedRewards":0,"LastShowdCollectable":0})",
        R"({"EndTime":{"value":1},"CurrentCollectables":1.5,"CurrentStep":0,"ClaimedRewards":0,"LastShowdCollectable":0})",
    };
    for (const char* text : kDamaged) {
        GPrefs::SetString(ChestChallengeService::StoredDataKey, text);
        // This record is damaged too, as its date has no value. Both keys are written again in
        // each round because the round before moved them away.
        GPrefs::SetString(ChestChallengeService::NextChallengeKey, R"({"NextChallengeDate":{}})");
        EXPECT_FALSE(Restarted().IsActive()) << text;
        // The text is kept unchanged under another key, and the original key is removed, so the
        // next start does not meet the same damage again.
        EXPECT_EQ(GPrefs::GetString("ChestChallenge.damaged"), text);
        EXPECT_FALSE(GPrefs::HasKey(ChestChallengeService::StoredDataKey));
        EXPECT_EQ(GPrefs::GetString("NextChallenge.damaged"), R"({"NextChallengeDate":{}})");
    }
    EXPECT_TRUE(Logged("ChestChallenge is damaged"));
}

TEST_F(ChestChallenges, TheSavedRecordsReadBackAsTheyWereWritten) {
    // No field is left at zero, so one that was lost in writing or reading cannot pass for a
    // default.
    const ChallengeProgressData progress{.EndTime = MakeDateTime(2026, 3, 9, 12),
                                         .CurrentCollectables = 5,
                                         .CurrentStep = 1,
                                         .ClaimedRewards = 1,
                                         .LastShownCollectable = 4};
    const ChallengeProgressData read = ChallengeProgressData::FromJson(progress.ToJson());
    EXPECT_EQ(read.EndTime, progress.EndTime);
    EXPECT_EQ(read.CurrentCollectables, 5);
    EXPECT_EQ(read.CurrentStep, 1);
    EXPECT_EQ(read.ClaimedRewards, 1);
    EXPECT_EQ(read.LastShownCollectable, 4);
    const NextChallengeData next{.NextChallengeDate = MakeDateTime(2026, 3, 10), .NextChallengeLevel = 30};
    EXPECT_EQ(NextChallengeData::FromJson(next.ToJson()).NextChallengeDate, next.NextChallengeDate);
    EXPECT_EQ(NextChallengeData::FromJson(next.ToJson()).NextChallengeLevel, 30);
}

}  // namespace
}  // namespace vantorel
