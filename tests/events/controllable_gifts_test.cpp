/*
 * Checks when each of the three gifts, the welcome back, the happy hours and the mystery gift,
 * reports itself ready, and what it holds. Readiness depends on saved times, levels won, the clock
 * and the marks of gifts already given, which the tests set before they ask. A gift that is asked
 * for waits in a queue, and its marks are stored only on delivery; some tests write them by hand
 * in its place.
 */
#include <gmock/gmock.h>

#include "core/catalog/boost_type.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/prolog_data_utils.h"
#include "core/save/save_keys.h"
#include "core/save/saved_time.h"
#include "core/services/remote_configuration.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/gifts/gift_marks.h"
#include "events/gifts/gift_system.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

class ControllableGifts : public ModelTest {
protected:
    ControllableGifts() {
        Global<RemoteConfiguration>();
        // Gifts asked for through this interface arrive in the queue of Global<GiftSystem>, which
        // the last test counts.
        Provide<IGiftSystem>(std::make_unique<GiftSystemDoor>());
    }

    // Makes an absence by moving the saved closing time back; the clock itself stays where it is.
    static void AwayFor(double hours) { SavedTime::Set(SaveKeys::LastGameClosedTime, Now() - FromHours(hours)); }
};

TEST_F(ControllableGifts, AnAbsenceChoosesItsPackByTheTwoThresholds) {
    // Both thresholds belong to the longer absence: exactly 24 hours gives the first pack, 71
    // hours and 59 minutes still does, and exactly 72 gives the second.
    const std::pair<double, GiftPack> kCases[] = {{23, GiftPack::none},
                                                  {24, GiftPack::WelcomeBack_1},
                                                  {71 + 59. / 60, GiftPack::WelcomeBack_1},
                                                  {72, GiftPack::WelcomeBack_2}};
    for (const auto& [hours, pack] : kCases) {
        AwayFor(hours);
        WelcomeBack gift;
        gift.Setup();
        EXPECT_EQ(gift.CheckForReady(), pack != GiftPack::none) << hours;
        if (pack != GiftPack::none) {
            EXPECT_EQ(gift.CurrentCSVPack(), pack) << hours;
        }
    }
}

TEST_F(ControllableGifts, AnUnlimitedBoosterStaysOutOfTheWelcomeUntilItUnlocks) {
    const auto hasBurnProofer = [] {
        WelcomeBack gift;
        gift.Setup();
        EXPECT_TRUE(gift.CheckForReady());
        const GiftItems items = gift.GetData();
        // The coins must be there both times, so that a missing booster cannot be explained by an
        // empty pack.
        EXPECT_TRUE(std::ranges::any_of(items, [](const auto& item) { return item.first == "CoinsGiftItem"; }));
        return std::ranges::any_of(items, [](const auto& item) { return item.first == "UnlimBurnProoferGiftItem"; });
    };
    // 30 hours lie between the two thresholds, so both calls get the same pack and only the levels
    // differ.
    AwayFor(30);
    Progress::SetLevelsWon(0);
    EXPECT_FALSE(hasBurnProofer());
    Progress::SetLevelsWon(40);
    EXPECT_TRUE(hasBurnProofer());
}

TEST_F(ControllableGifts, HappyHoursAreTheNightAndTheWeekendsLateEvenings) {
    // 6 March 2026 is a Friday.
    const std::pair<DateTime, bool> kCases[] = {
        {MakeDateTime(2026, 3, 6, 21, 30), true},  {MakeDateTime(2026, 3, 6, 19, 59), false},
        {MakeDateTime(2026, 3, 3, 21, 30), false}, {MakeDateTime(2026, 3, 3, 3, 59), true},
        {MakeDateTime(2026, 3, 7, 22, 0), true},   {MakeDateTime(2026, 3, 7, 21, 59), false},
        {MakeDateTime(2026, 3, 8, 4, 0), false},
    };
    // The cases lie close to the limits: the night still counts at 3:59 and no longer at 4:00, and
    // Saturday's evening begins at 22:00, while on Friday 21:30 already counts. Tuesday the 3rd
    // has the night but no evening.
    for (const auto& [time, happy] : kCases) EXPECT_EQ(HappyHours::IsHappyHour(time), happy) << GeneralText(time);
}

TEST_F(ControllableGifts, HappyHoursComeAtMostOnceInTenHoursAndOnlyAfterThePrologue) {
    // One in the morning is a happy hour, so at first only the unfinished prologue can refuse the
    // gift.
    Clock().Set(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(1));
    HappyHours gift;
    EXPECT_FALSE(gift.CheckForReady());
    PrologDataUtils::SetPrologComplete();
    EXPECT_TRUE(gift.CheckForReady());
    WriteGiftMarks(gift.IndividualEndState());
    // It is now three o'clock, still a happy hour, so the refusal comes from the mark just
    // written.
    Clock().Advance(2 * 3600);
    EXPECT_FALSE(gift.CheckForReady());
}

TEST_F(ControllableGifts, TheMysteryGiftHoldsEachNewlyUnlockedBoosterOnceAndNeverAgain) {
    Progress::SetLevelsWon(60);
    MysteryGift gift;
    ASSERT_TRUE(gift.CheckForReady());
    EXPECT_EQ(gift.GetData(), (GiftItems{{"BurnProoferGiftItem", 1},
                                         {"EasyComboGiftItem", 1},
                                         {"InstantCookGiftItem", 1},
                                         {"PriceDoublerGiftItem", 1}}));
    WriteGiftMarks(gift.IndividualEndState());
    EXPECT_TRUE(IsBoostGifted(BoostType::EasyCombo));
    // A new object knows nothing of the one above; it finds the boosters marked as given in the
    // save.
    EXPECT_FALSE(MysteryGift().CheckForReady());
}

TEST_F(ControllableGifts, AGiftAskedForIsNotOfferedAgainBeforeItsDelivery) {
    Clock().Set(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(1));
    PrologDataUtils::SetPrologComplete();
    Progress::SetLevelsWon(60);
    HappyHours happy;
    MysteryGift mystery;
    ASSERT_TRUE(happy.CheckForReady());
    ASSERT_TRUE(mystery.CheckForReady());
    // Asked for, and waiting to be shown.
    happy.InvokeGift();
    mystery.InvokeGift();
    ASSERT_EQ(Global<GiftSystem>().QueuedGifts(), 2);

    // The lobby makes the gifts afresh at each arrival.
    EXPECT_FALSE(HappyHours().CheckForReady());
    // These are new objects, so the refusal cannot come from anything the two gifts above remember
    // themselves.
    EXPECT_FALSE(MysteryGift().CheckForReady());
    // The booster gets its mark at delivery. If it were marked on asking, a gift that was never
    // shown would count as given.
    EXPECT_FALSE(IsBoostGifted(BoostType::EasyCombo)) << "not given yet";
}

}  // namespace
}  // namespace vantorel
