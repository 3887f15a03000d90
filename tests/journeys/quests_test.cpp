// Quests and the goal board, played by taps.

#include <gmock/gmock.h>

#include <set>

#include "core/model/lesson_flags.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/tutorial_type.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/bot/bot.h"
#include "driver/inspect.h"
#include "driver/lessons.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/global.h"
#include "events/quests/quests_service.h"
#include "level/engine/i_main_restaurant.h"
#include "support/journey.h"
#include "support/simulated.h"

namespace vantorel {
namespace {

using enum DailyQuestType;
using enum GeneralQuestType;

QuestsService& Service() {
    return Global<QuestsService>();
}

/// Today's quests: these daily kinds, and general ones that the first levels hardly finish.
void GiveQuests(std::vector<DailyQuestType> daily) {
    // The order of the given kinds is the order on screen: the third one is QuestCanvas/Daily2 and
    // dailyQuestProgress[2]. Targets and rewards are not set here, so tests read them from the
    // service.
    QuestsSavedState state;
    // Dated today so that the quests count as current; a new day replaces the daily ones.
    state.createDailyQuestsTime = Today();
    for (const DailyQuestType type : daily) {
        DailyQuestProgress quest;
        quest.questTypeTyped = type;
        state.dailyQuestProgress.push_back(quest);
    }
    for (const GeneralQuestType type :
         {GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestEarnCoins, GeneralQuest3XCombo, GeneralQuestTodo}) {
        GeneralQuestProgress quest;
        quest.questTypeTyped = type;
        state.generalQuestsProgress.push_back(quest);
    }
    // Goes through the saved text and RestoreState, the same way as a real save, so the service
    // must already be running when this is called.
    GPrefs::SetString(QuestsStateRepository::kKey, state.ToJson());
    Service().RestoreState();
}

// Gives -1 when no daily quest has this kind, which keeps a missing quest apart from one with no
// progress.
int ProgressOf(DailyQuestType type) {
    for (const auto& quest : Service().State().dailyQuestProgress) {
        if (quest.questTypeTyped == type) return quest.progress;
    }
    return -1;
}

class QuestsJourney : public Journey {
protected:
    // Lessons are normally skipped in journeys; here they stay on, and LobbyBefore settles which
    // of them is still due.
    QuestsJourney() { options.skipsLessons = false; }

    void LobbyBefore(int level) {
        driver::OpenLobbyBefore(GetDriver(), "BurgerResturant", level, driver::Lessons::Keep);
        driver::SkipLessons();
        // Has to follow SkipLessons, so that the quests lesson is left as the one still to be
        // shown.
        LessonFlags::SetShown(TutorialType::Quests, false);
    }

    /// On every shape of screen the hole and its arrow are in view and clear of the chef.
    void ExpectLessonClear() {
        Play("wait 0.5");
        ExpectTextsFit();
        // A 4:3 screen, a very wide one and 16:9. The last is also the size that the rest of the
        // journey goes on with.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}, {1280, 720}}) {
            Screen::SetSize(width, height);
            // Lets the layout and the lesson's marks follow the new size before they are measured.
            GetDriver().Frames(3);
            const Rect view = Camera::Main().View();
            for (const char* name : {"TutorialManagerUI/Hole", "TutorialManagerUI/Arrow"}) {
                const std::vector<Object*> marks = driver::FindShown(name);
                // Without this check an absent hole or arrow would pass unnoticed, since the loop
                // below would have nothing to go through.
                EXPECT_FALSE(marks.empty()) << name;
                for (const Object* mark : marks) {
                    // The centre has to be in view; an edge of the mark may reach beyond it.
                    EXPECT_TRUE(view.Contains(mark->WorldRect().Center())) << name << " at " << width;
                    for (const Object* card : driver::FindShown("TobrinPopUp")) {
                        EXPECT_FALSE(card->WorldRect().Overlaps(mark->WorldRect())) << name << " at " << width;
                    }
                }
            }
        }
        Screen::SetSize(1280, 720);
        GetDriver().Frames(3);
    }
};

TEST_F(QuestsJourney, TheQuestsLessonTakesItsTurnAsSoonAsTheFirstQuestIsCollected) {
    // Stands for a quest already finished, and is set before the lobby opens. In the next test the
    // game sets the same key by itself after a win.
    Set(SaveKeys::FirstQuests, "1");
    LobbyBefore(2);
    Play("until QuestButton 30; wait 1.1; tap QuestButton/Hole; until QuestCanvas/Panel/Close");
    EXPECT_TRUE(LessonFlags::IsShown(TutorialType::Quests));
}

TEST_F(QuestsJourney, AWonLevelFinishesAQuestWhoseLessonLeadsToThePopupWhereTheGemsArePaidAtOnce) {
    LobbyBefore(2);
    GiveQuests({DailyQuestWinStars, DailyQuestJobs, DailyQuestTodo, DailyQuestServeDishes, DailyQuestCollectLikes});
    EXPECT_FALSE(IsShown("TopMenu/TopPanel/Quests")) << "no reward has waited yet";

    // Before play the board shows the characters' targets and a question mark for the player.
    Play("journey 0; tap TopMenu/Jobs; until CookNow; tap CookNow; until TaskDetailsUI/Play; wait 1.5");
    EXPECT_EQ(TextOf("TaskDetailsUI/FriendsGoal/Player/Score"), "?");
    EXPECT_TRUE(IsShown("TaskDetailsUI/FriendsGoal/Entry3/Player"));
    ExpectTextsFit();
    Play("tap TaskDetailsUI/Play; until Pause 30");
    const std::string result = Play("autoplay");
    // Everything after this depends on a win, so a lost level ends the test here with the bot's
    // own report.
    ASSERT_THAT(result, testing::HasSubstr("won"));
    Play("until GoalAchieveUI/Continue 30; wait 2");
    EXPECT_NE(TextOf("GoalAchieveUI/FriendsGoal/Player/Score"), "?");
    ExpectTextsFit();
    // A player who gave no name is a guest in every language.
    Play("language es");
    EXPECT_EQ(TextOf("GoalAchieveUI/FriendsGoal/Player/Name"), "Invitado");
    Play("language en");
    EXPECT_EQ(TextOf("GoalAchieveUI/FriendsGoal/Player/Name"), "Guest");
    EXPECT_EQ(ProgressOf(DailyQuestWinStars), 0) << "counted as the level is left";
    Play("tap GoalAchieveUI/Continue");

    ASSERT_EQ(ProgressOf(DailyQuestWinStars), 1) << Service().State().ToJson();
    // The offer of the lobby's start comes first.
    Play("until NoAdsOfferPopup/Panel/Close 30; tap NoAdsOfferPopup/Panel/Close; until QuestButton 30");
    // Still 1 after the offer and the return to the lobby: the win is not counted again on the
    // way.
    EXPECT_EQ(ProgressOf(DailyQuestWinStars), 1);
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::FirstQuests), 1);
    ExpectLessonClear();
    Play("wait 1.1; tap QuestButton/Hole; until QuestCanvas/Daily0/Claim");
    EXPECT_TRUE(LessonFlags::IsShown(TutorialType::Quests));
    EXPECT_TRUE(IsShown("QuestCanvas/DailyTab/Badge"));
    ExpectTextsFit();

    const int gems = Global<Wallet>().TotalGems();
    // Read before the claim, so the sum below is checked against the reward the quest promised.
    // Index 0 is the quest for stars, the first one given.
    const int reward = Service().State().dailyQuestProgress[0].reward;
    Play("tap QuestCanvas/Daily0/Claim");
    EXPECT_EQ(Global<Wallet>().TotalGems(), gems + reward) << "before the gems have flown";
    EXPECT_TRUE(Service().State().dailyQuestProgress[0].rewarded);
    EXPECT_FALSE(CanTap("QuestCanvas/Daily0/Claim"));
    Play("wait 3");
    // The badge marks a reward that waits, and the one that did has now been claimed.
    EXPECT_FALSE(IsShown("QuestCanvas/DailyTab/Badge"));
    EXPECT_FALSE(IsShown("TopMenu/TopPanel/Quests/Face/Badge"));

    // Closing it before any free unlimited lives were given gives the welcome gift, once.
    ASSERT_FALSE(GPrefs::HasKey(SaveKeys::freeUnlimitedLifeEndTime));
    Play("tap QuestCanvas/Panel/Close; gone QuestCanvas; wait 1");
    // It comes as the welcome gift, credited as the heart lands; the first tap may come while the box rises.
    Play("tap GiftSystemUI/TapToOpen; wait 3");
    EXPECT_EQ(TextOf("GiftSystemUI/Title"), "A welcome gift!");
    EXPECT_EQ(TextOf("GiftSystemUI/UnlimitedLivesGiftItem"), "30m");
    EXPECT_FALSE(Global<Lives>().HasUnlimitedLives()) << "not before it lands";
    Play("tap GiftSystemUI/TapToOpen; wait 2; gone GiftSystemUI");
    // The gift is 30 minutes and some seconds have run since it landed, so more than 29 must be
    // left.
    EXPECT_GT(Global<Lives>().UnlimitedLivesLeft(), FromMinutes(29));
    const TimeSpan lives = Global<Lives>().UnlimitedLivesLeft();
    Play("tap TopMenu/TopPanel/Quests; until QuestCanvas/Panel/Close; tap QuestCanvas/Panel/Close; gone QuestCanvas");
    Play("wait 1.5");
    EXPECT_FALSE(IsShown("GiftSystemUI"));
    // The time may only have run down; a second gift would have raised it above the value noted
    // before.
    EXPECT_LE(Global<Lives>().UnlimitedLivesLeft(), lives);
}

TEST_F(QuestsJourney, ALevelIsCountedOnceWhenItIsLeftAndTheSwapOfADailyQuestComesWithAVideo) {
    LobbyBefore(3);
    GPrefs::SetInt(SaveKeys::FirstQuests, 1);
    GiveQuests({DailyQuestEarnCoins, DailyQuestJobs, DailyQuestTodo, DailyQuestServeDishes, DailyQuestWaiterServed});
    driver::OpenLevel(GetDriver(), "BurgerResturant", 3);
    Play("cook 20");
    const int coins = IMainRestaurant::instance()->TotalCoins();
    // With no coins earned, the count checked after the level would prove nothing.
    ASSERT_GT(coins, 0);
    // What a lost level pays is also in the coins counted as it is left.
    Service().CoinsEarned(coins);
    // The call is made while the level still runs, and progress stays at 0 until the level is
    // left.
    EXPECT_EQ(ProgressOf(DailyQuestEarnCoins), 0);
    Play("tap Pause; until RestaurantPause/Lobby; tap RestaurantPause/Lobby; until TopMenu/TopPanel/Quests 30");
    // Progress stops at the target and the coins count once. With 30 coins and a target of 100 it
    // is 30, not the 60 that adding the earlier call would give; with a target of 20 it is 20.
    EXPECT_EQ(ProgressOf(DailyQuestEarnCoins), std::min(coins, Service().State().dailyQuestProgress[0].target));
    EXPECT_GT(ProgressOf(DailyQuestWaiterServed), 0);
    EXPECT_EQ(ProgressOf(DailyQuestJobs), 0) << "only a win counts";

    // Daily2 is the quest for room tasks, third in the list given above. Its swap is offered in
    // return for watching a video.
    Play("tap TopMenu/TopPanel/Quests; until QuestCanvas/Daily2/Refresh; tap QuestCanvas/Daily2/Refresh");
    Play("until RefreshOffer/Watch; tap RefreshOffer/Watch");
    Play("until Advert/Close 40; tap Advert/Close; wait 1");
    // Both the saved kind and the title on the open popup must have changed.
    EXPECT_NE(Service().State().dailyQuestProgress[2].questTypeTyped, DailyQuestTodo);
    EXPECT_NE(TextOf("QuestCanvas/Daily2/Title"), "Finish room tasks");
}

TEST_F(QuestsJourney, MidnightBringsNewDailyQuestsIntoAnOpenPopup) {
    // With ten wins every kind is on offer, enough for five that were not in use.
    LobbyBefore(11);
    GPrefs::SetInt(SaveKeys::FirstQuests, 1);
    GiveQuests({DailyQuestEarnCoins, DailyQuestJobs, DailyQuestTodo, DailyQuestServeDishes, DailyQuestWaiterServed});
    Play("journey 0; tap TopMenu/TopPanel/Quests; until QuestCanvas/Daily0");
    const TimeSpan left = Service().NextResetTime() - Now();
    // Stops five seconds short of the reset, so that the popup is seen counting down and the
    // change happens while it is open.
    Clock().Advance(TotalSeconds(left) - 5);
    Play("wait 1.5");
    EXPECT_THAT(TextOf("QuestCanvas/Timer"), testing::StartsWith("0h 0m "));
    // Less than five seconds were left, so six more carry the clock past midnight.
    Play("clock 6; wait 1.5");
    EXPECT_EQ(Service().NextResetTime(), Today() + std::chrono::days(1));
    const auto& daily = Service().State().dailyQuestProgress;
    // Five quests must exist before the first one is read below.
    ASSERT_EQ(daily.size(), 5u);
    EXPECT_THAT(TextOf("QuestCanvas/Timer"), testing::StartsWith("23h 59m "));
    EXPECT_EQ(TextOf("QuestCanvas/Daily0/Count"), fmt::format("0/{}", daily[0].target));
    std::set<DailyQuestType> kinds;
    for (const auto& quest : daily) {
        // The set drops repeats, so a size of five means that no kind was drawn twice.
        kinds.insert(quest.questTypeTyped);
        EXPECT_FALSE(quest.rewarded);
    }
    EXPECT_EQ(kinds.size(), 5u) << "five kinds";
    for (const DailyQuestType old :
         {DailyQuestEarnCoins, DailyQuestJobs, DailyQuestTodo, DailyQuestServeDishes, DailyQuestWaiterServed}) {
        EXPECT_FALSE(kinds.contains(old)) << EnumName(old) << " was in use the day before";
    }
}

TEST_F(QuestsJourney, AQuestFinishedByALevelLeftFromThePauseMenuIsClaimedOnce) {
    LobbyBefore(3);
    GPrefs::SetInt(SaveKeys::FirstQuests, 1);
    // Marks the lesson as seen after LobbyBefore has cleared it, so that it does not come between
    // the steps on the way back to the lobby.
    LessonFlags::SetShown(TutorialType::Quests, true);
    // Counts the offer as already shown, as it would otherwise cover the lobby after the level.
    GPrefs::SetInt("NoAdsShown", 1);
    GiveQuests({DailyQuestWaiterServed, DailyQuestJobs, DailyQuestTodo, DailyQuestServeDishes, DailyQuestEarnCoins});
    QuestsSavedState state = Service().State();
    const int target = state.dailyQuestProgress[0].target;
    // One short of the target, so that a single customer served by the waiter finishes the quest.
    state.dailyQuestProgress[0].progress = target - 1;
    GPrefs::SetString(QuestsStateRepository::kKey, state.ToJson());
    // The state above was a copy; the service sees the change once it has been saved and read
    // back.
    Service().RestoreState();

    driver::OpenLevel(GetDriver(), "BurgerResturant", 3);
    Play(
        "cook 20; tap Pause; until RestaurantPause/Lobby; tap RestaurantPause/Lobby; until TopMenu/TopPanel/Quests 30");
    // Exactly the target, however many customers were served during the level.
    ASSERT_EQ(ProgressOf(DailyQuestWaiterServed), target);
    Play("until TopMenu/TopPanel/Quests/Face/Badge");
    const int gems = Global<Wallet>().TotalGems();
    const int reward = Service().State().dailyQuestProgress[0].reward;
    Play("tap TopMenu/TopPanel/Quests; until QuestCanvas/Daily0/Claim; tap QuestCanvas/Daily0/Claim; wait 0.2");
    EXPECT_EQ(Global<Wallet>().TotalGems(), gems + reward);
    EXPECT_THROW(Play("tap QuestCanvas/Daily0/Claim"), driver::DriverError) << "a second tap finds no button";
    Play("wait 3; tap QuestCanvas/Panel/Close; gone QuestCanvas; wait 1");
    // Closing the quests may bring the welcome gift, which has to be opened before the lobby can
    // be used again.
    if (IsShown("GiftSystemUI")) Play("tap GiftSystemUI/TapToOpen; wait 1.5; tap GiftSystemUI/TapToOpen; wait 2");
    const int after = Global<Wallet>().TotalGems();
    // The gift adds no gems, so the balance is still the old one plus a single reward.
    EXPECT_EQ(after, gems + reward);

    // Nor does a new start, or the popup opened again, pay it once more.
    Restart();
    Play("until MainMenu/Play; tap MainMenu/Play; journey 0");
    // The claim was saved, not just remembered by the popup, so it holds after the restart.
    EXPECT_TRUE(Service().State().dailyQuestProgress[0].rewarded);
    Play("tap TopMenu/TopPanel/Quests; until QuestCanvas/Daily0/Count; wait 1");
    EXPECT_FALSE(CanTap("QuestCanvas/Daily0/Claim"));
    EXPECT_FALSE(IsShown("QuestCanvas/DailyTab/Badge"));
    EXPECT_EQ(Global<Wallet>().TotalGems(), after);
}

}  // namespace
}  // namespace vantorel
