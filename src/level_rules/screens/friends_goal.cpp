/*
 * Ranks the player against two characters on the level's main goal and shows the three as rows
 * that pop in one after another. Each time the board is enabled it works out the scores, sorts
 * them and builds the rows afresh. Character scores come from the level's data alone, while the
 * player's come from the running level, and read 0 when none runs. AppModel must therefore hold a
 * level before a board is made, but that level need not have started.
 */
#include "level_rules/screens/friends_goal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/model/app_model.h"
#include "core/motion/pops.h"
#include "core/services/account/player_name.h"
#include "core/ui/kit.h"
#include "engine/tasks/waits.h"
#include "level/engine/i_main_restaurant.h"
#include "level_rules/rules/level_rules.h"

namespace vantorel {
namespace {

constexpr float kChefFactor = 1.3f;
constexpr float kRuvizaveduFactor = 1.15f;
constexpr char kUnknownScore[] = "?";
constexpr float kBoardWidth = FriendsGoalUI::kUsualSize.x;
constexpr float kScoreWidth = 160;
constexpr float kStartDelay = 0.2f;
constexpr float kStepDelay = 0.25f;
constexpr float kPopSeconds = 0.3f;
// Indexed by place minus one; places after the third reuse the last picture.
constexpr const char* kRanks[] = {"results/rank_first", "results/rank_second", "results/rank_third"};

const LevelData& CurrentLevelData() {
    const auto& data = Global<AppModel>().LevelData;
    if (!data) throw std::logic_error("The goal board needs a level");
    return *data;
}

/// The running level's counters, when one runs.
LevelProgress* RunningProgress() {
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    // Unlike RulesOf, this casts a pointer, so other rules give null and the callers count 0
    // instead of failing.
    auto* rules = level ? dynamic_cast<LevelRules*>(&level->Rules()) : nullptr;
    return rules ? &rules->Progress() : nullptr;
}

int RunningMainGoalValue() {
    const Ref<IMainRestaurant> level = IMainRestaurant::instance();
    return level ? level->CurrentMainGoalValue() : 0;
}

int CharacterScore(FriendType friendType, int goalValue) {
    switch (friendType) {
        case FriendType::ChefTobrin:
            return FriendScore(goalValue, kChefFactor);
        case FriendType::Ruvizavedu:
            return FriendScore(goalValue, kRuvizaveduFactor);
        // The player's score is counted, not computed, so callers must deal with Player before
        // coming here. Facebook is already turned away by FriendGoal's constructor.
        default:
            throw std::logic_error("not a character");
    }
}

class FriendGoalCoins : public FriendGoal {
public:
    using FriendGoal::FriendGoal;
    int CalcutateValue(FriendType friendOf) override {
        if (friendOf == FriendType::Player) {
            const LevelProgress* progress = RunningProgress();
            return progress ? progress->Coins.InternalValue.Value() : 0;
        }
        return CharacterScore(friendOf, goalValue);
    }
};

/// Dishes and combos: the player has what the main goal has counted.
class FriendsGoalCounted : public FriendGoal {
public:
    using FriendGoal::FriendGoal;
    int CalcutateValue(FriendType friendOf) override {
        return friendOf == FriendType::Player ? RunningMainGoalValue() : CharacterScore(friendOf, goalValue);
    }
};

// Likes are limited by the number of guests, so on levels not bound by a timer the characters'
// scores are capped to stay believable.
class FriendGoalLikes : public FriendGoal {
public:
    FriendGoalLikes(MainLevelGoalType goalType, FriendType friendType, const LevelData& level)
        : FriendGoal(goalType, friendType, level),
          duractionType(level.DurationRestrictionType),
          customers(level.DurationRestrictionValue) {}

    int CalcutateValue(FriendType friendOf) override {
        if (friendOf == FriendType::Player) {
            const LevelProgress* progress = RunningProgress();
            return progress ? progress->Likes.InternalValue.Value() : 0;
        }
        const int score = CharacterScore(friendOf, goalValue);
        // Under a timer the restriction's value is no count of customers, so there is nothing to
        // cap by.
        if (duractionType == LevelDurationRestrictionType::Timer) return score;
        // No one likes more than there are customers; Ruvizavedu misses one.
        const int most = friendOf == FriendType::ChefTobrin ? std::max(0, customers) : std::max(0, customers - 1);
        // With a goal of 20 and 22 customers, Chef Tobrin's 26 becomes 22 and Ruvizavedu's 23
        // becomes 21, which keeps the chef ahead. The limits above are held at 0 or more because
        // std::clamp is undefined when its upper bound lies below its lower one.
        return std::clamp(score, 0, most);
    }

private:
    LevelDurationRestrictionType duractionType;
    int customers;
};

std::unique_ptr<FriendGoal> MakeGoal(MainLevelGoalType goalType, FriendType friendType, const LevelData& level) {
    switch (goalType) {
        case MainLevelGoalType::Coins:
            return std::make_unique<FriendGoalCoins>(goalType, friendType, level);
        case MainLevelGoalType::Likes:
            return std::make_unique<FriendGoalLikes>(goalType, friendType, level);
        case MainLevelGoalType::Dishes:
        case MainLevelGoalType::Combos:
            return std::make_unique<FriendsGoalCounted>(goalType, friendType, level);
    }
    // Reached only by a value that no case names; a new goal type needs its own case above.
    throw std::logic_error("unknown goal");
}

std::string NameOf(FriendType friendType) {
    switch (friendType) {
        case FriendType::Player:
            return PlayerName::Saved();
        case FriendType::Ruvizavedu:
            return "Ruvizavedu";
        case FriendType::ChefTobrin:
            return "Chef Tobrin";
        default:
            return "";
    }
}

/// One row of the board, which shows itself after its place's delay.
class PlayerScorePanel : public Component {
public:
    Ref<Object> panel;
    int number = 1;

private:
    void Start() override { Appear(); }
    Routine Appear() {
        // Counts from the best place down: the first row appears after 0.45 s, the second after
        // 0.7 s and the third after 0.95 s.
        const float delay = kStartDelay + kStepDelay * static_cast<float>(number);
        co_await Seconds(delay);
        panel->SetActive(true);
        PopIn(*panel, kPopSeconds);
    }
};

}  // namespace

FriendGoal::FriendGoal(MainLevelGoalType goalType, FriendType friendType, const LevelData& level)
    : goalType(goalType), friendType(friendType), goalValue(level.MainGoalValue) {
    // Refused on construction, so that CalcutateValue never meets a friend it has no score for.
    if (friendType == FriendType::Facebook) throw std::logic_error("no score for that friend");
}

int FriendScore(int goalValue, float factor) {
    // Kept in float on purpose of the result: 10 × 1.15f rounds to exactly 11.5 and then to the
    // even 12, whereas in double it stays just under 11.5 and would give 11. A goal of 30 gives
    // 34.5 and so 34.
    const float product = static_cast<float>(goalValue) * factor;
    return static_cast<int>(std::nearbyint(product));
}

// Throws if AppModel holds no level, since the goal's type is read at once.
FriendGoalScoreCalcutation::FriendGoalScoreCalcutation(FriendType friendType, bool isBeforePlayMenu)
    : friendType(friendType), goalType(CurrentLevelData().MainGoalType), isBeforePlayMenu(isBeforePlayMenu) {}

int FriendGoalScoreCalcutation::GetGoalValue() {
    // Answers before any running level is looked at, so counters left from one cannot show up on a
    // board before play.
    if (friendType == FriendType::Player && isBeforePlayMenu) return 0;
    // A new goal is made per call, so the player's score is the one counted at that moment.
    return MakeGoal(goalType, friendType, CurrentLevelData())->GetGoalValue();
}

void SortingByScore(std::vector<HighScoreEntry>& entries) {
    // Stability decides ties. The player is listed last in Make, so on equal scores the characters
    // keep the higher places.
    std::ranges::stable_sort(entries, std::greater<>(), &HighScoreEntry::Score);
}

FriendsGoalUI& FriendsGoalUI::Make(Object& parent, bool isBeforePlayMenu, ui::Place place) {
    // A size of zero stands for the usual one. Another size changes only the panel: the title and
    // the rows are laid out for kBoardWidth regardless.
    if (place.size == Vec2{0, 0}) place.size = kUsualSize;
    Object& root = ui::Panel(parent, "FriendsGoal", "ui/inset", place);
    ui::Text(root, "friends_board_title", ui::kNote,
             {.anchor = anchor::kTop, .at = {0, -8}, .size = {kBoardWidth - 20, 52}});
    FriendsGoalUI& board = root.Add<FriendsGoalUI>();
    board.isBeforePlayMenu = isBeforePlayMenu;
    board.players = {{FriendType::ChefTobrin, Sprite("results/portrait_tobrin")},
                     {FriendType::Ruvizavedu, Sprite("results/portrait_ruvizavedu")},
                     {FriendType::Player, Sprite("results/portrait_player")}};
    // Holds exactly three rows of 130, the default of templateHigh; more players or taller rows
    // would run past it.
    board.entryContainer =
        ui::Box(root, "Entries", {.anchor = anchor::kTop, .at = {0, -66}, .size = {kBoardWidth, 3 * 130}});
    // Enabling during Add came too early, before the players and the container were set, and
    // returned at once. This call does the real first fill.
    board.OnEnable();
    return board;
}

void FriendsGoalUI::OnEnable() {
    // Made on an object that is on show, it is enabled before it is filled in.
    if (!entryContainer) return;
    // Scores must be sorted before rows are made, because a row's place is its position in the
    // list. Enabling the board again repeats all three steps and so picks up a changed score.
    CalculateScores();
    SortingByScore(roundScore);
    CreatePlayerAtBoard();
}

void FriendsGoalUI::CalculateScores() {
    roundScore.clear();
    for (const NewPlayer& player : players) {
        roundScore.push_back({.Score = FriendGoalScoreCalcutation(player.friendType, isBeforePlayMenu).GetGoalValue(),
                              .Name = NameOf(player.friendType),
                              .Icon = player.icon,
                              .IsThisPlayer = player.friendType == FriendType::Player});
    }
}

void FriendsGoalUI::CreatePlayerAtBoard() {
    // Removes the rows of the previous enabling, which would otherwise lie beneath the new ones.
    ui::Clear(*entryContainer);
    for (int i = 0; i < static_cast<int>(roundScore.size()); ++i) CreateHighScoreEntryTransform(roundScore[i], i + 1);
}

void FriendsGoalUI::CreateHighScoreEntryTransform(const HighScoreEntry& entry, int number) {
    // Places count from 1, so the rows lie at 0, -130 and -260 below the container's top.
    Object& row = ui::Box(*entryContainer, fmt::format("Entry{}", number),
                          {.anchor = anchor::kTop,
                           .at = {0, -templateHigh * static_cast<float>(number - 1)},
                           .size = {kBoardWidth - 20, templateHigh}});
    Object& panel =
        ui::Panel(row, entry.IsThisPlayer ? "Player" : "Friend", entry.IsThisPlayer ? "ui/card_selected" : "ui/card",
                  {.size = {kBoardWidth - 30, templateHigh - 12}});
    Image& portrait = ui::Icon(panel, entry.Icon, {.anchor = anchor::kLeft, .at = {14, 4}, .size = {100, 100}});
    // The place sits on the portrait's lower corner.
    const char* rank = number <= 3 ? kRanks[number - 1] : "results/rank_third";
    Image& rankIcon =
        ui::Icon(portrait.GetObject(), rank, {.anchor = anchor::kBottomLeft, .at = {-10, -10}, .size = {54, 54}});
    ui::Value(rankIcon.GetObject(), "Place", ui::Sized(ui::kCaption, 30), {.size = {54, 54}})
        .SetText(std::to_string(number));
    Label& name = ui::Value(panel, "Name", ui::Aligned(ui::Sized(ui::kBody, 32), TextAlign::Left),
                            {.anchor = anchor::kLeft, .at = {126, 0}, .size = {210, 60}});
    // The name that a player who gave none goes by is a word of each language.
    if (entry.IsThisPlayer && entry.Name == PlayerName::kGuest) {
        name.SetKey("player_guest");
    } else {
        name.SetText(entry.Name);
    }
    // Only the text is hidden; the entry keeps its score of 0, by which it has been sorted.
    const bool hidden = entry.IsThisPlayer && isBeforePlayMenu;
    ui::Value(panel, "Score", ui::Sized(ui::kHeading, 40),
              {.anchor = anchor::kRight, .at = {-10, 0}, .size = {kScoreWidth, 60}})
        .SetText(hidden ? std::string(kUnknownScore) : std::to_string(entry.Score));
    // Hidden until its turn. The component that reveals it sits on the row, which stays active and
    // can run the wait.
    panel.SetActive(false);
    PlayerScorePanel& appearing = row.Add<PlayerScorePanel>();
    appearing.panel = panel;
    appearing.number = number;
}

}  // namespace vantorel
