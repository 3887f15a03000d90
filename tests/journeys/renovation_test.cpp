/*
 * Restarts the game in the middle of a renovation task and again after it, checking each time that
 * the star, the task count and the steps on screen agree.
 */
#include "support/journey.h"

namespace vantorel {
namespace {

constexpr char kEnterLobby[] = "until Play; tap Play; until Tablet";
constexpr char kStartFirstTask[] = "tap Tablet; until Task1/Do; tap Task1/Do; until StartWork; tap StartWork";

TEST_F(Journey, QuittingInTheMiddleOfATaskLosesNoStarAndAFinishedOneStays) {
    Play("until Play");  // The first run fills the wallet.
    Restart();
    Set("PrologComplete", "true");
    Set("VantorelStar", "1");

    Play(kEnterLobby);
    Play(kStartFirstTask);
    // The star is already spent while the work is still going on, so the restart below cuts the
    // task in two.
    ASSERT_EQ(Play("wait 1; get VantorelStar"), "VantorelStar=0\n");
    EXPECT_EQ(Play("get TotalTasks"), "TotalTasks=1\n") << "a task is counted as it is confirmed";
    Restart();

    Play(kEnterLobby);
    EXPECT_EQ(TextOf("TopMenu/Stars"), "1");
    EXPECT_EQ(Play("get TotalTasks"), "TotalTasks=0\n") << "an unfinished task is taken back with its star";
    EXPECT_TRUE(IsShown("R1/steps_old"));
    Play(kStartFirstTask);
    // Waits until the new steps stand and the tablet is back, so the task is complete before the
    // last restart.
    Play("until R1/steps; until Tablet");
    Restart();

    Play(kEnterLobby);
    EXPECT_EQ(TextOf("TopMenu/Stars"), "0");
    EXPECT_TRUE(IsShown("R1/steps"));
    EXPECT_FALSE(IsShown("R1/steps_old"));
    EXPECT_EQ(Play("get TotalTasks"), "TotalTasks=1\n") << "the task that was resumed is counted once";
}

}  // namespace
}  // namespace vantorel
