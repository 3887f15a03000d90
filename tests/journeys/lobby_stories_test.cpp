/*
 * Plays two lobby stories from seeded saves: the greeting that leads to a new character's arrival,
 * and the greeting at the start of a run. Both restart the game to tell what is saved from what
 * belongs to one run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "support/journey.h"

namespace vantorel {
namespace {

TEST_F(Journey, TheChefGreetsThePlayerAndRuvizaveduArrivesToStay) {
    for (const char* flag : {"PrologComplete", "lobbyTutorialCompleted", "VantorelDataSaved"}) Set(flag, "true");
    for (const char* key : {"firstTimeingameforhearts", "VantorelStar", "R2_T1", "R2_T2"}) Set(key, "1");
    // All twenty tasks of R1 and the first two of R2 count as done, so the next tablet task is the
    // one that brings the character.
    for (int task = 1; task <= 20; ++task) Set(fmt::format("R1_T{}", task), "1");
    Set("VantorelHearts", "5");
    Set("PlayerName", "Ana");

    Play("until Play; tap Play; until Done");
    EXPECT_THAT(TextOf("StoryText"), testing::HasSubstr("Ana"));
    Play("wait 1; tap Done; wait 1; until Tablet; tap Tablet; until Do; wait 1; tap Do; until StartWork 20");
    EXPECT_FALSE(IsShown("World/Ruvizavedu"));

    Play("wait 1; tap StartWork; until Next 30");
    // The dialogue has eleven lines before Done, each needing its own tap on Next.
    for (int line = 0; line < 11; ++line) Play("wait 1; until Next 20; wait 0.5; tap Next");
    Play("tap Done; until Tablet");

    Restart();
    Play("until Play; tap Play; until Done");
    EXPECT_TRUE(IsShown("World/Ruvizavedu"));
}

TEST_F(Journey, TheChefGreetsThePlayerAtTheFirstLobbyOfEachRun) {
    // The log is kept across Restart, so the second run must raise the count from 1 to 2.
    const auto greetings = [this] {
        return std::ranges::count_if(
            log, [](const std::string& line) { return line.ends_with("Tobrin say hi was opened"); });
    };
    for (const char* flag : {"lobbyTutorialCompleted", "VantorelDataSaved"}) Set(flag, "true");
    Play("lobby BurgerResturant 12; wait 3");
    EXPECT_EQ(greetings(), 1);
    Restart();
    Play("lobby BurgerResturant 12; wait 3");
    EXPECT_EQ(greetings(), 2) << "the next run";
}

}  // namespace
}  // namespace vantorel
