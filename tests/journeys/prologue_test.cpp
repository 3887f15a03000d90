// A new player's first minutes, and every way of leaving them.

#include <gmock/gmock.h>

#include "core/model/progress.h"
#include "core/save/prolog_data_utils.h"
#include "core/wallet/lives.h"
#include "core/wallet/wallet.h"
#include "driver/inspect.h"
#include "driver/journey/moves.h"
#include "driver/lessons.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "lobby/camera/camera_handler.h"
#include "lobby/characters/tobrin.h"
#include "lobby/reference_holder.h"
#include "lobby/rooms/room_progress.h"
#include "support/journey.h"
#include "tutorial/prologue/prolog_script.h"

namespace vantorel {
namespace {

using PrologDataUtils::GetPrologStep;
using PrologDataUtils::IsPrologComplete;
using testing::HasSubstr;

// Journeys with the lessons left in. The helpers play stretches of the prologue by waiting for the
// name of the lesson on screen, so their steps have to follow the order in which the prologue
// shows them; HearLine, for one, moves the story on with each call.
class Prologue : public Journey {
protected:
    Prologue() { options.skipsLessons = false; }

    void EnterLobby() { Play("until MainMenu/Play; tap MainMenu/Play"); }

    /// Lets the chef finish his line, and returns it.
    std::string HearLine() {
        // The tap away from the button completes a line that is still being written out. The text
        // is read before Next moves the story on.
        Play("until Next 30; wait 0.5; tap 640 100");
        const std::string line = TextOf("StoryText");
        ExpectTextsFit();
        Play("tap Next");
        return line;
    }

    void StartFirstLevel() {
        // Step 7 is where two lines of the chef lead into the first level. The save has to hold it
        // before the lobby is entered.
        Set("PrologStep", "7");
        EnterLobby();
        HearLine();
        HearLine();
        Play("until FirstLevelBread");
    }

    /// Waves the lesson away and serves nobody.
    void LoseLevel() { Play("until FirstFailBoostUi/Close 400; tap FirstFailBoostUi/Close; until GoalFailedUI/Close"); }
    /// Makes the taps that the lesson asks for, which is the only way past it.
    void FollowLesson() {
        Play(
            "until FirstLevelBread; tap Hole; until FirstLevelMeat; tap Hole; until FirstLevelCookedMeat 30; tap Hole");
        Play("until FirstLevelUnservedBurger; tap Hole; wait 0.5");
        // The level's goal and limit are explained the first time.
        while (IsShown("TutorialManagerUI/Hole")) Play("tap Hole; wait 0.5");
    }

    void ExpectToFinish() {
        // Plays until two levels are won in total, which takes a player from the prologue into
        // normal play: tasks can be done and the camera obeys the player again.
        Play("journey 2");
        EXPECT_TRUE(IsPrologComplete());
        EXPECT_GE(TasksDone::Count(), 2);
        EXPECT_TRUE(ReferenceHolder::instance()->LobbyCameraHandler()->CanControl());
    }
};

TEST_F(Prologue, LeadsFromHelloToTheFirstTaskAndThenToTheNextLevel) {
    EnterLobby();
    HearLine();
    Play("until FillYourName/Name; type Inés");  // The field is ready without a tap.
    Global<Input>().PostKey(Key::Enter);
    // The name typed as Inés comes back in capitals, so the accented letter has to be raised too.
    EXPECT_THAT(HearLine(), HasSubstr("INÉS"));
    HearLine();
    HearLine();
    EXPECT_TRUE(IsShown("BlockedEntrance"));
    HearLine();
    EXPECT_FALSE(IsShown("BlockedEntrance"));
    EXPECT_EQ(Play("get EntranceDoor; get EntranceWall"), "EntranceDoor=True\nEntranceWall=True\n");
    HearLine();

    FollowLesson();
    EXPECT_THAT(Play("autoplay"), HasSubstr("won"));
    Play("until GoalAchieveUI/Continue; tap GoalAchieveUI/Continue");
    EXPECT_THAT(HearLine(), HasSubstr("Well done"));
    EXPECT_FALSE(IsShown("TopMenu"));
    HearLine();

    Play("until TabletForToDo; tap Hole; until ToDoListInTablet; tap Hole; wait 0.5; tap FirstJobInToDo/Hole");
    HearLine();
    EXPECT_EQ(Play("get R1_T1"), "R1_T1=1\n");
    EXPECT_EQ(Global<Wallet>().TotalStar(), 0);
    HearLine();
    Play("until ShowJobsLobby 20");
    EXPECT_TRUE(IsPrologComplete());
    // The first task took the one star, so a second try has to end at the notice that there are
    // not enough.
    Play("tap Hole; until ToDoListInTablet; tap Hole; wait 0.5; tap FirstJobInToDo/Hole; until NoStarsEnoughUI");

    Restart();
    EnterLobby();
    // The first task paid a quest, whose lesson waited for this visit rather than cut into the tablet's.
    Play(
        "until QuestButton 20; wait 1.1; tap QuestButton/Hole; until QuestCanvas/Panel/Close; tap "
        "QuestCanvas/Panel/Close");
    ExpectToFinish();
}

TEST_F(Prologue, TheScreenClosesOverTheCutTreeFourSecondsAfterTheChefsLastLine) {
    Set("PrologStep", "4");
    EnterLobby();
    HearLine();
    Play("gone StoryText");
    // The time is taken as the story panel goes, and the cover has to come 4 seconds later, give
    // or take 0.05.
    const double hidden = Time::Now();
    Play("wait 0.1");
    EXPECT_TRUE(IsShown("BlockedEntrance/chainsaw")) << "the cut starts as the panel goes";
    const Vec2 chef = Tobrin::instance()->GetObject().WorldPosition();
    EXPECT_NEAR(chef.x, PrologConsts::TobrinTimbersawPosition.x, 0.01f);
    EXPECT_NEAR(chef.y, PrologConsts::TobrinTimbersawPosition.y, 0.01f);
    Play("until BlackPanel/Cover 10");
    EXPECT_NEAR(Time::Now() - hidden, 4, 0.05);
    EXPECT_TRUE(IsShown("BlockedEntrance/logs")) << "the tree is down by then";
}

TEST_F(Prologue, GoesOnAfterQuittingAtEveryStep) {
    // The index is the step at which the game is quit, the value the step it resumes at. Quitting
    // at 6 goes on to 7, while quitting at 8 or 9 falls back to 7, and from there the journey is
    // played forward again to reach the next entry.
    constexpr int kResumesAt[] = {0, 1, 2, 3, 4, 5, 7, 7, 7, 7, 10, 11, 12, 13, 14, 15, 16};
    EnterLobby();
    for (int step = 0; const int resumed : kResumesAt) {
        SCOPED_TRACE("step " + std::to_string(step));
        driver::PlayJourneyUntil(GetDriver(), [step] { return GetPrologStep() == step; });
        Restart();
        EnterLobby();
        Play("until Prologue; wait 0.1");
        ASSERT_TRUE(GetDriver().WaitUntil([] { return ReferenceHolder::instance()->IsLoaded(); }, 10));
        Play("wait 0.1");
        EXPECT_EQ(GetPrologStep(), resumed);
        EXPECT_EQ(IsShown("BlockedEntrance"), step <= 5);
        ++step;
    }
    ExpectToFinish();
}

TEST_F(Prologue, LosingOrLeavingTheFirstLevelLeadsIntoItAgainWithItsLessonAndFullLives) {
    StartFirstLevel();
    const int lives = Global<Lives>().Count();
    // The first round loses the level, the second leaves it from the pause menu. Both have to come
    // back to the two lines before the level, as StartFirstLevel heard them, with the number of
    // lives unchanged.
    for (const bool loses : {true, false}) {
        FollowLesson();
        if (loses) {
            LoseLevel();
            Play("tap GoalFailedUI/Close");
        } else {
            Play("tap Pause; until RestaurantPause/Lobby; tap RestaurantPause/Lobby");
        }
        EXPECT_THAT(HearLine(), HasSubstr("Dust"));
        HearLine();
        Play("until FirstLevelBread");
        EXPECT_EQ(Global<Lives>().Count(), lives);
    }
    ExpectToFinish();
}

TEST_F(Prologue, AReplayOfTheFirstLevelIsNotDisturbedAndItsWinCounts) {
    StartFirstLevel();
    FollowLesson();
    LoseLevel();
    Play("tap GoalFailedUI/Replay; wait 2");
    if (CanTap("TryAgainBoosts/Play")) Play("tap TryAgainBoosts/Play");
    Play("wait 5");
    EXPECT_FALSE(IsShown("StoryText"));
    Play("autoplay; until GoalAchieveUI/Continue; tap GoalAchieveUI/Continue");
    EXPECT_THAT(HearLine(), HasSubstr("Well done"));
}

TEST_F(Prologue, AWinIsKeptByQuittingOnItsScreenAndAStarByQuittingInItsTask) {
    StartFirstLevel();
    FollowLesson();
    Play("autoplay");
    // Quits on the win screen, before Continue, so the win must have been saved when the level
    // ended.
    Restart();
    EnterLobby();
    EXPECT_THAT(HearLine(), HasSubstr("Well done"));
    // No star left means that the task has just been paid for; quitting here tests that the task
    // is not lost with it.
    driver::PlayJourneyUntil(GetDriver(), [] { return Global<Wallet>().TotalStar() == 0; });
    Restart();
    EnterLobby();
    ExpectToFinish();
}

TEST_F(Prologue, ThePlayButtonDoesNotLeadAroundTheTabletLesson) {
    StartFirstLevel();
    driver::PlayJourneyUntil(GetDriver(), [this] { return IsShown("ToDoListInTablet"); });
    // Where the finger lands, whatever is in the way: the tap leads on to the tasks, as one on the tab would.
    GetDriver().Tap(Camera::Main().WorldToScreen(driver::FindShown("CookNow").at(0)->WorldRect().Center()));
    Play("wait 1");
    EXPECT_FALSE(IsShown("TaskDetailsUI"));
    EXPECT_TRUE(IsShown("FirstJobInToDo"));
    driver::PlayJourneyUntil(GetDriver(), IsPrologComplete);
    EXPECT_EQ(TasksDone::Count(), 1);
    ExpectToFinish();
}

TEST_F(Prologue, IsSkippedByAnOlderSaveAndByAStepThatDoesNotExist) {
    // The pairs are level and step. The steps of the prologue run from 0 to 16, so 17 and -4 do
    // not exist; a level of 3 shows an older save even at step 0.
    for (const auto& [level, step] : {std::pair{"1", "17"}, {"1", "-4"}, {"3", "0"}}) {
        Set("NoAdsShown", "1");
        Set("PrologComplete", "false");
        Set("_currentLevelOfGame", level);
        Set("PrologStep", step);
        EnterLobby();
        Play("until TopMenu/Jobs");
        EXPECT_TRUE(IsPrologComplete());
        EXPECT_FALSE(IsShown("BlockedEntrance"));
        Restart();
    }
}

class LongNewPlayerMonkey : public Prologue, public testing::WithParamInterface<int> {};

TEST_P(LongNewPlayerMonkey, HalfAnHourOfRandomTapsOnANewSaveBreaksNothingAndThePlayerCanGoOn) {
    asksForConsent = true;
    options.game.seed = static_cast<std::uint64_t>(GetParam());
    Play("monkey 1800");
    driver::PlayJourney(GetDriver(), Progress::LevelsWon() + 2);
    EXPECT_TRUE(IsPrologComplete());
}

// The upper end is left out, so this runs seeds 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, LongNewPlayerMonkey, testing::Range(1, 21));

// A type of its own, so that this test gets its own seeds; the parent's test is not run again for
// it.
class LongLessonMonkey : public LongNewPlayerMonkey {};

// Left to itself, the monkey seldom gets past the first level.
TEST_P(LongLessonMonkey, RandomTapsAtEachLessonAndAfterEachWinBreakNothing) {
    constexpr int kWinsWithLessons = 17;
    options.game.seed = static_cast<std::uint64_t>(GetParam());
    GetDriver().Frames();
    // The count of wins is read again after each round, because the random taps may win a level
    // themselves. Play runs on until a lesson shows or one more level is won, and then 20 seconds
    // of random taps follow.
    for (int wins = 0; wins < kWinsWithLessons; wins = Progress::LevelsWon()) {
        driver::PlayJourneyUntil(GetDriver(), [wins] { return driver::ShownLesson() || Progress::LevelsWon() > wins; });
        Play("monkey 20");
    }
    EXPECT_TRUE(IsPrologComplete());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongLessonMonkey, testing::Range(1, 7));

}  // namespace
}  // namespace vantorel
