// The friends' goal board's scores and order.

#include "level_rules/screens/friends_goal.h"
#include "core/model/app_model.h"
#include "engine/text/localization.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

class FriendsGoal : public ModelTest {
protected:
    // Puts the level into the shared AppModel, where the score calculation finds it, so this must
    // run before Score. The last argument is the duration value, which means customers only on a
    // Waiters level.
    static void SetLevel(MainLevelGoalType goal, int value, LevelDurationRestrictionType duration, int customers) {
        LevelData level;
        level.MainGoalType = goal;
        level.MainGoalValue = value;
        level.DurationRestrictionType = duration;
        level.DurationRestrictionValue = customers;
        Global<AppModel>().SetLevelData(level);
    }

    static int Score(FriendType friendType, bool beforePlay = false) {
        return FriendGoalScoreCalcutation(friendType, beforePlay).GetGoalValue();
    }
};

TEST_F(FriendsGoal, TheCharactersScoreFixedMultiplesRoundedInSinglePrecision) {
    using enum MainLevelGoalType;
    // The chef scores 1.3 times the goal and Ruvizavedu 1.15 times. For 85 that is 110.5, which
    // goes to the even 110, and 97.75, which becomes 98.
    const struct {
        MainLevelGoalType goal;
        int value;
        int chef;
        int ruvizavedu;
    } kCases[] = {
        {Coins, 500, 650, 575},
        // 10 × 1.15 is 11.5 in single precision, and a half goes to the even neighbour.
        {Dishes, 10, 13, 12},
        {Combos, 85, 110, 98},
        {Likes, 10, 13, 12},
    };
    for (const auto& [goal, value, chef, ruvizavedu] : kCases) {
        SetLevel(goal, value, LevelDurationRestrictionType::Timer, 0);
        EXPECT_EQ(Score(FriendType::ChefTobrin), chef) << value;
        EXPECT_EQ(Score(FriendType::Ruvizavedu), ruvizavedu) << value;
    }
}

TEST_F(FriendsGoal, LikesOnACustomerCountLevelStayWithinTheCustomers) {
    // A goal of 10 likes would give 13 and 12. With 8 customers the chef is held to 8 and
    // Ruvizavedu to one fewer, 7, so the two do not tie. With 20 customers neither limit bites,
    // and with none the lower score stops at 0 instead of going to -1.
    const struct {
        int customers;
        int chef;
        int ruvizavedu;
    } kCases[] = {{8, 8, 7}, {20, 13, 12}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& [customers, chef, ruvizavedu] : kCases) {
        SetLevel(MainLevelGoalType::Likes, 10, LevelDurationRestrictionType::Waiters, customers);
        EXPECT_EQ(Score(FriendType::ChefTobrin), chef) << customers;
        EXPECT_EQ(Score(FriendType::Ruvizavedu), ruvizavedu) << customers;
    }
}

TEST_F(FriendsGoal, ThePlayerScoresNothingBeforePlayAndIsNamedGuestWithoutAName) {
    SetLevel(MainLevelGoalType::Coins, 500, LevelDurationRestrictionType::Timer, 0);
    EXPECT_EQ(Score(FriendType::Player, true), 0);
    // The board is built before play, so the player's 0 puts the player last, behind 650 and 575.
    const FriendsGoalUI& board = FriendsGoalUI::Make(Root(), true);
    const auto& entries = board.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Name, "Chef Tobrin");
    EXPECT_EQ(entries[1].Name, "Ruvizavedu");
    EXPECT_EQ(entries[2].Name, "Guest");
    EXPECT_TRUE(entries[2].IsThisPlayer);
    // The saved "Guest" is a mark, read in the player's language.
    Global<Localization>().SetLanguage("es");
    EXPECT_EQ(FriendsGoalUI::Make(Root(), true).Entries()[2].Name, "Invitado");
    // A Facebook friend has no calculated score, so asking for one throws instead of returning a
    // number.
    EXPECT_THROW(FriendGoalScoreCalcutation(FriendType::Facebook, false).GetGoalValue(), std::logic_error);
}

TEST_F(FriendsGoal, TheBoardRunsFromTheHighestScoreAndEqualScoresKeepTheirOrder) {
    std::vector<HighScoreEntry> entries{{650, "chef"}, {575, "ruvizavedu"}, {600, "player"}};
    SortingByScore(entries);
    EXPECT_EQ(entries[0].Name, "chef");
    EXPECT_EQ(entries[1].Name, "player");
    EXPECT_EQ(entries[2].Name, "ruvizavedu");

    // The chef and the player tie at 5. The sort has to be stable, or the player could move ahead
    // of the chef.
    entries = {{5, "chef"}, {7, "ruvizavedu"}, {5, "player"}};
    SortingByScore(entries);
    EXPECT_EQ(entries[0].Name, "ruvizavedu");
    EXPECT_EQ(entries[1].Name, "chef");
    EXPECT_EQ(entries[2].Name, "player");
}

}  // namespace
}  // namespace vantorel
