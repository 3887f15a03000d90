#pragma once

#include <string>
#include <vector>

#include "core/model/level_data.h"
#include "core/ui/elements.h"
#include "engine/assets/sprite.h"

namespace vantorel {

enum class FriendType { ChefTobrin, Ruvizavedu, Player, Facebook };

/// What one friend scores on the level's main goal. The characters' scores are fixed multiples of the goal; the
/// player's is what the running level has counted.
class FriendGoal {
public:
    FriendGoal(MainLevelGoalType goalType, FriendType friendType, const LevelData& level);
    virtual ~FriendGoal() = default;

    virtual int GetGoalValue() { return CalcutateValue(friendType); }
    virtual int CalcutateValue(FriendType friendOf) = 0;

    MainLevelGoalType goalType;
    FriendType friendType;
    int goalValue = 0;
};

/// x × factor in single precision, to the nearest whole number, halves to the even neighbour.
int FriendScore(int goalValue, float factor);

/// Of that friend, on the level in AppModel::LevelData; the player scores 0 before play.
class FriendGoalScoreCalcutation {
public:
    FriendGoalScoreCalcutation(FriendType friendType, bool isBeforePlayMenu);
    int GetGoalValue();

private:
    FriendType friendType;
    MainLevelGoalType goalType{};
    bool isBeforePlayMenu = false;
};

struct HighScoreEntry {
    int Score = 0;
    std::string Name;
    Sprite Icon;
    bool IsThisPlayer = false;
};

/// Highest score first; equal scores keep their order.
void SortingByScore(std::vector<HighScoreEntry>& entries);

/// The friends' goal board: the player's result on the level's main goal beside the head chef's and Ruvizavedu's.
/// Before play the player's score is "?".
class FriendsGoalUI : public Component {
public:
    struct NewPlayer {
        FriendType friendType;
        Sprite icon;
    };

    /// Wide enough for a name and a score of six digits side by side, each at its own size.
    static constexpr Vec2 kUsualSize{540, 3 * 130 + 70};

    /// Adds a board, named "FriendsGoal", of the usual players.
    static FriendsGoalUI& Make(Object& parent, bool isBeforePlayMenu, ui::Place place = {});

    std::vector<NewPlayer> players;
    bool isBeforePlayMenu = false;
    float templateHigh = 130;
    const std::vector<HighScoreEntry>& Entries() const { return roundScore; }

private:
    void OnEnable() override;
    void CalculateScores();
    void CreatePlayerAtBoard();
    void CreateHighScoreEntryTransform(const HighScoreEntry& entry, int number);

    Ref<Object> entryContainer;
    std::vector<HighScoreEntry> roundScore;
};

}  // namespace vantorel
