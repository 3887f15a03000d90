// The chest challenge and the older daily bonus, which only the cheat panel brings out.

#include <gmock/gmock.h>

#include "core/catalog/boost_type.h"
#include "core/popups/open_popup.h"
#include "core/save/gprefs.h"
#include "core/services/gifts.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "driver/inspect.h"
#include "engine/ui/control.h"
#include "events/chest/chest_challenge_service.h"
#include "events/daily/daily_bonus.h"
#include "support/lobby_journey.h"

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Looks the service up afresh on each call, so a test holds no pointer across a Restart. The
// result can be null, so the journey checks it once before its first use.
ChestChallengeService* Chests() {
    return FindGlobal<ChestChallengeService>();
}

/// Whether the control of that name is on show and takes taps.
bool Interactable(std::string_view name) {
    // The first shown object that has a Control decides. A name that is not on show, or that has
    // no Control, also gives false, so EXPECT_FALSE(Interactable(...)) does not prove that the
    // control is there.
    for (const Object* shown : driver::FindShown(name)) {
        if (const Control* control = shown->Get<Control>()) return control->IsInteractable();
    }
    return false;
}

class ChestJourney : public Lobby {
protected:
    // Set in the constructor, so the setting is in place before a test body starts the game.
    ChestJourney() { options.game.settings.Set("cheats", "true"); }

    /// Counts the chests' gifts delivered in this run.
    void CountChests() {
        // The subscription belongs to the runtime of the current run, so the journey calls this
        // again after a Restart. It also sets the count back to zero, so what the last run
        // delivered while quitting has to be checked first.
        chestsPaid = 0;
        GetDriver();
        GetEvent<AllGiftsDeliveredEvent>().Subscribe(&Runtime::Current(), [this](const std::string& sender) {
            // Gifts from other senders raise the same event and are left out of the count.
            if (sender == ChestChallengeService::kSender) ++chestsPaid;
        });
    }

    /// Taps a cheat of the live events' group, which lies below the gifts.
    void Cheat(std::string_view name) {
        Tap("OpenCheats");
        // The drag moves from y 500 up to 300, which scrolls the panel so that the wanted cheat
        // can be tapped.
        Play(fmt::format("until CheatsPanel/Close; wait 0.5; drag 640 500 640 300; wait 1; tap {}; wait 1", name));
    }

    int chestsPaid = 0;
};

// The chests open at 3, 6 and 10 keys. The test restarts once between chests and once with a
// delivered gift still unopened, so it shows both that progress is kept and that no gift is lost
// or paid twice.
TEST_F(ChestJourney, AJourneyFillsTheThreeChestsInTurnAndIsPaidForEachOnceAlsoAcrossRestarts) {
    CountChests();
    Enter();
    Cheat("StartChestChallenge");
    Play("until ChestChallengePopup/Close");
    ExpectTextsFit();
    EXPECT_EQ(TextOf("ChestChallengePopup/Bar/Count"), "0/10");
    // A chest shows its gift's items in their order; another chest's replace them, and a second tap hides them.
    Tap("ChestChallengePopup/Chest1/ChestButton");
    EXPECT_EQ(TextOf("ChestChallengeInfoPopup/CoinsGiftItem/Count"), "x150");
    EXPECT_EQ(driver::FindShown("ChestChallengeInfoPopup/Row/Count").size(), 2u);
    Tap("ChestChallengePopup/Chest2/ChestButton");
    // Three rows and not five: the first chest's two rows are gone, not added to.
    EXPECT_EQ(driver::FindShown("ChestChallengeInfoPopup/Row/Count").size(), 3u);
    EXPECT_EQ(TextOf("ChestChallengeInfoPopup/UnlimitedLivesGiftItem/Count"), "30m") << "minutes, as the gift says";
    Tap("ChestChallengePopup/Chest2/ChestButton");
    EXPECT_FALSE(IsShown("ChestChallengeInfoPopup"));
    Tap("ChestChallengePopup/Chest3/ChestButton");
    EXPECT_EQ(TextOf("ChestChallengeInfoPopup/UnlimEasyComboGiftItem/Count"), "1h 0m");
    Tap("ChestChallengePopup/Chest3/ChestButton");
    Tap("ChestChallengePopup/Close");
    // An assertion and not an expectation, because the lines below dereference the service.
    ASSERT_TRUE(Chests() && Chests()->IsActive());

    // Three keys open the wooden chest: the popup comes by itself, and the journey opens the chest and its gift.
    Play("journey 3");
    EXPECT_EQ(chestsPaid, 1);
    EXPECT_EQ(Chests()->Progress().ClaimedRewards, 1);

    Restart();
    CountChests();
    Play("journey 6");
    ASSERT_TRUE(Chests()->IsActive()) << "the challenge carried on after the restart";
    EXPECT_EQ(Chests()->Progress().CurrentCollectables, 6);
    // The count began again at zero after the restart, so it shows 1, while ClaimedRewards is part
    // of the saved progress and shows 2.
    EXPECT_EQ(chestsPaid, 1) << "the silver chest";
    EXPECT_EQ(Chests()->Progress().ClaimedRewards, 2);

    // The last chest's gift is still on screen, unopened, when the game quits.
    // Level 7 is hard, and brings two keys.
    Play("journey 8");
    // Six keys from before, two for level 7 and one for level 8 make 9. Level 9 then brings the
    // tenth, which fills the bar.
    EXPECT_EQ(Chests()->Progress().CurrentCollectables, 9);
    Play("level BurgerResturant 9; autoplay; until GoalAchieveUI/Continue 60; wait 3");
    EXPECT_EQ(TextOf("ChestChallengeCollectable/Points"), "10/10");
    Play("tap GoalAchieveUI/Continue; until ChestChallengePopup/Chest3/Open 30; tap ChestChallengePopup/Chest3/Open");
    Play("until GiftSystemUI/TapToOpen 10; wait 1.5");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "Golden Chest");
    // The gift is on screen but not yet counted: the 1 is still the silver chest.
    EXPECT_EQ(chestsPaid, 1);
    Restart();
    // The old run's subscription was still counting while the game quit, which takes the count
    // from 1 to 2. CountChests below would wipe that, so the check stands before it.
    EXPECT_EQ(chestsPaid, 2) << "credited as the game quit in order";
    CountChests();
    Enter();
    Play("wait 3");
    EXPECT_FALSE(Chests()->IsActive()) << "all three are open";
    EXPECT_EQ(chestsPaid, 0) << "and not paid again";
    EXPECT_FALSE(IsShown("MenuChestChallengeButton"));
    EXPECT_TRUE(GPrefs::HasKey(ChestChallengeService::NextChallengeKey));
}

TEST_F(ChestJourney, EachChestsPreviewHasARoomOfItsOwnAndTheCountersStayInSightOnEveryShape) {
    Enter();
    Cheat("StartChestChallenge");
    Play("until ChestChallengePopup/Close");
    // Each shape has to begin with no preview open. Tapping the next chest replaces the preview,
    // and the second tap on Chest3 after the loop hides the last one.
    OnEachShape([&] {
        for (const char* chest : {"Chest1", "Chest2", "Chest3"}) {
            SCOPED_TRACE(chest);
            Tap(fmt::format("ChestChallengePopup/{}/ChestButton", chest));
            Play("wait 0.5");
            for (const char* part : {"Description", "Time", "Chest1", "Chest2", "Chest3", "Bar", "Play"}) {
                ExpectUncovered(fmt::format("ChestChallengePopup/{}", part));
            }
            ExpectTextsFit();
        }
        Tap("ChestChallengePopup/Chest3/ChestButton");
        ExpectCountersInSight();
    });
}

TEST_F(ChestJourney, TheOlderDailyBonusGivesTheDayOfItsCountAndDoublesItForAVideo) {
    // The stored count is raised before the prize is chosen: 4 becomes 5, and day 5 is paid.
    Set("CollectedDailyBaonus", "4");
    Enter();
    const int serveAll = Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll);
    Cheat("OlderDailyBonus");
    Play("until DailyBonusPopup; wait 4.5");
    EXPECT_EQ(GPrefs::GetInt("CollectedDailyBaonus"), 5) << "one more bonus each time";
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), serveAll + 1) << "day 5's prize";
    EXPECT_FALSE(Interactable("DailyBonusPopup/Close")) << "not before the prizes are shown";
    Play("until DailyBonusPopup/Video 5");
    ExpectTextsFit();
    Tap("DailyBonusPopup/Video");
    Play("until Advert/Close 20; tap Advert/Close; wait 3");
    // Counted from the amount before the popup: 1 for the day and 2 for the video make 3.
    EXPECT_EQ(Global<BoostsIngameData>().GetBoostAmount(BoostType::ServeAll), serveAll + 3) << "two more for the video";
    EXPECT_FALSE(Interactable("DailyBonusPopup/Video")) << "once";
    Play("until DailyBonusPopup/Close 5; tap DailyBonusPopup/Close; gone DailyBonusPopup");

    // Coins on the next day, which a video doubles likewise.
    const int coins = Global<Wallet>().TotalCoin();
    Cheat("OlderDailyBonus");
    Play("until DailyBonusPopup/Video 10");
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 200);
    EXPECT_EQ(TextOf("DailyBonusPopup/Video"), "Triple it") << "what the button says it pays";
    Tap("DailyBonusPopup/Video");
    Play("until Advert/Close 20; tap Advert/Close; wait 3");
    // 200 for the day and 400 for the video make 600, three times the day's prize, as the caption
    // promises.
    EXPECT_EQ(Global<Wallet>().TotalCoin(), coins + 600);
}

TEST_F(ChestJourney, TheOlderDailyBonusIsNeverHalfBlankAndItsOfferStandsClearOnEveryShape) {
    Enter();
    OnEachShape([&] {
        // The sixth day pays coins, which a video offers to add to.
        GPrefs::SetInt("CollectedDailyBaonus", 5);
        OpenPopup<DailyBonusPopup>(PopupOpenMode::Replace);
        Play("until DailyBonusPopup; wait 0.4");
        // The status line is visible at first and gives way once the video offer appears, so the
        // two are checked at different moments.
        ExpectUncovered("DailyBonusPopup/Status");
        Play("until DailyBonusPopup/Video 10; wait 0.5");
        EXPECT_FALSE(IsShown("DailyBonusPopup/Status"));
        for (const char* part : {"DailyBonusPopup/Offer/Text", "DailyBonusPopup/Video/Caption", "Day6/Count"}) {
            ExpectUncovered(part);
        }
        ExpectTextsFit();
        // The close button takes taps once the prizes have been shown.
        Play("wait 1.5; tap DailyBonusPopup/Close; gone DailyBonusPopup");
    });
    // A day that offers no double keeps its line.
    GPrefs::SetInt("CollectedDailyBaonus", 3);
    OpenPopup<DailyBonusPopup>(PopupOpenMode::Replace);
    Play("until DailyBonusPopup; wait 5");
    EXPECT_EQ(TextOf("DailyBonusPopup/Status"), "Come back tomorrow for the next bonus!");
    ExpectUncovered("DailyBonusPopup/Status");
}

// Derives from Journey and not from ChestJourney, so the cheats setting is not switched on here.
class SwitchedOff : public Journey {};

TEST_F(SwitchedOff, WithoutTheCheatsNoChestChallengeShowsPastTheLevelItWouldStartFrom) {
    Set("firstTimeingameforhearts", "1");
    QuietLiveEvents();
    Play("lobby BurgerResturant 20; journey 21; level BurgerResturant 19; autoplay; until GoalAchieveUI/Continue 60");
    const std::string winScreen = Play("wait 3; ui");
    Play("tap GoalAchieveUI/Continue; until TopMenu/Jobs 30; wait 3");
    const std::string lobby = Play("ui");
    for (const std::string& shown : {winScreen, lobby}) {
        // The first spelling catches names of objects and the second catches text a player would
        // read.
        EXPECT_THAT(shown, Not(HasSubstr("ChestChallenge")));
        EXPECT_THAT(shown, Not(HasSubstr("Chest Challenge")));
    }
    EXPECT_EQ(FindChestChallenge(), nullptr);
    // Neither key may exist: a challenge that was merely hidden could still have left its data in
    // the save.
    EXPECT_FALSE(GPrefs::HasKey(ChestChallengeService::StoredDataKey));
    EXPECT_FALSE(GPrefs::HasKey(ChestChallengeService::NextChallengeKey));
}

}  // namespace
}  // namespace vantorel
