#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/services/cloud/copy_check.h"
#include "core/tables/room_tasks.h"
#include "engine/runtime/runtime.h"
#include "events/daily/daily_reward_service.h"
#include "lobby/rooms/rooms_config.h"
#include "monetization/purchases/purchaser.h"
#include "platform/local_advertising.h"
#include "shop/shop_badges.h"
#include "support/journey.h"

namespace vantorel {
namespace {

/// A player who comes back the next day for as many levels again plays the campaign over the calendar's four weeks.
constexpr int kLevelsADay = 16;
constexpr std::chrono::hours kADay{24};
/// At most this many levels are left to play once the last task is done.
constexpr int kLevelsAfterTheBuilding = 10;

class LongJourney : public Journey {
protected:
    /// Quits, and starts again a day later.
    void ComeBackTomorrow() {
        Restart();
        options.game.fixedTime += kADay;
        CountVideos();
    }

    /// Counts the rewarded videos of this run from now on.
    void CountVideos() {
        Adverts().videoScreen.asked.Subscribe(&Runtime::Current(), [this](auto&&...) { ++videos; });
    }

    static void ExpectEveryPlaceFinished() {
        EXPECT_TRUE(Global<AppModel>().AllRestaurantsCompleted());
        for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) {
            EXPECT_TRUE(room.tasksCount == 0 || room.IsFinished()) << room.roomId;
        }
    }

    int videos = 0;
};

/// The levels of every restaurant that has a kitchen.
int KitchenLevels() {
    int levels = 0;
    for (const RestaurantData& row : Global<AppModel>().GeneralCsv.Restaurants) {
        if (RestaurantsConfig::GetRestaurantById(row.id)->hasKitchen) levels += row.levelsCount;
    }
    return levels;
}

TEST_F(LongJourney, ANewPlayerFinishesEveryRoomAndEveryKitchen) {
    asksForConsent = true;
    options.skipsLessons = false;
    CountVideos();
    int levels = 0;
    int days = 1;
    int finishedAt = 0;
    for (int won = 1; levels == 0 || won < levels; ++won) {
        Play(fmt::format("journey {}", won));
        // Seasons and the chest challenge are only for developers, whose cheats are on.
        EXPECT_THAT(Play("ui"), testing::AllOf(testing::Not(testing::HasSubstr("ChestChallenge")),
                                               testing::Not(testing::HasSubstr("Season"))))
            << "after level " << won;
        EXPECT_FALSE(IsEquipmentRecommended() || IsTeamUpgradeRecommended()) << "short of coins after level " << won;
        levels = KitchenLevels();
        if (finishedAt == 0 && Global<RoomsConfig>().Rooms().back().IsFinished()) finishedAt = won;
        if (won % kLevelsADay == 0) {
            ComeBackTomorrow();
            ++days;
        }
    }
    EXPECT_FALSE(GPrefs::HasKey("ChestChallenge"));
    EXPECT_FALSE(GPrefs::HasKey("ChristmasSeason_Progress"));
    // Every task is counted, the one that follows another by itself too.
    int tasks = 0;
    for (const RoomConfig& room : Global<RoomsConfig>().Rooms()) tasks += room.tasksCount;
    const std::string finished = fmt::format("{} levels won, {} tasks done\n", levels, tasks);
    EXPECT_EQ(Play(fmt::format("journey {}", levels)), finished);
    ExpectEveryPlaceFinished();
    // Every key that the whole game stores is one that a copy from the cloud may hold.
    EXPECT_EQ(FindImpossibleValue(GPrefs::AllGameData()), std::nullopt);
    // The building takes the stars of the last levels too.
    EXPECT_GE(finishedAt == 0 ? levels : finishedAt, levels - kLevelsAfterTheBuilding);
    // The calendar starts on the day after the first levels, and each day's prize was taken.
    EXPECT_EQ(DailyRewardSavedState::GetCollectedDailyBonus(), days - 1);
    EXPECT_GE(videos, days) << "the room's gift box, the winning pot and the calendar's double pay for videos";
    EXPECT_FALSE(Purchaser::HasBoughtAnything());

    // The finished game is on the disk, and plays on.
    ComeBackTomorrow();
    EXPECT_EQ(Play("get TotalLevelNumberPlayed"), fmt::format("TotalLevelNumberPlayed={}\n", levels));
    EXPECT_EQ(Play(fmt::format("journey {}", levels)), finished);
    ExpectEveryPlaceFinished();
    // The tablet says so.
    Play("tap TopMenu/Jobs; until ComingSoon; until ToDosTab; tap ToDosTab; until AllDone");
}

/// Where the monkey starts: a new game, the first level of a restaurant, or the finished game. Each stretch plays the
/// campaign until its last start, and the stretches run side by side.
using Stretch = std::vector<std::string_view>;
constexpr std::string_view kNewGame = "new";
constexpr std::string_view kFinishedGame = "finished";

/// The levels won at that start.
int LevelsWonAt(std::string_view start) {
    if (start == kNewGame) return 0;
    int levels = 0;
    for (const RestaurantData& row : Global<AppModel>().GeneralCsv.Restaurants) {
        if (row.sceneName == start) return levels;
        if (RestaurantsConfig::GetRestaurantById(row.id)->hasKitchen) levels += row.levelsCount;
    }
    if (start != kFinishedGame) throw std::invalid_argument(fmt::format("no restaurant is called {}", start));
    return levels;
}

class LongCampaignMonkey : public Journey, public testing::WithParamInterface<Stretch> {
protected:
    /// Plays an hour of random taps on a copy of the save, then lets the journey win a level more from where the
    /// taps left the game, or, in a finished game, answer what they left open.
    void MonkeyOnCopy() {
        Restart();
        const platform::UtcTime quit = options.game.fixedTime;
        std::filesystem::remove_all(copy.Path());
        std::filesystem::copy(folder.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        options.game.dataDir = copy.Path();
        Play("monkey 3600");
        const int levels = KitchenLevels();
        const int target = std::min(Progress::LevelsWon() + 1, levels);
        Play(fmt::format("journey {}", target));
        EXPECT_GE(Progress::LevelsWon(), target);
        EXPECT_EQ(FindImpossibleValue(GPrefs::AllGameData()), std::nullopt);
        Restart();
        options.game.dataDir = folder.Path();
        options.game.fixedTime = quit;
    }

    platform::TemporaryFolder copy;
};

TEST_P(LongCampaignMonkey, LeavesNoFaultAndAGameThatTheJourneyPlaysOn) {
    asksForConsent = true;
    options.skipsLessons = false;
    for (const std::string_view start : GetParam()) {
        // A new game is the empty folder, before even the question about usage data. The tables come as a game starts.
        if (start != kNewGame) Play("wait 1");
        const int won = LevelsWonAt(start);
        SCOPED_TRACE(fmt::format("from the save with {} levels won", won));
        if (won > 0) {
            Play(fmt::format("journey {}", won));
            ASSERT_EQ(Progress::LevelsWon(), won);
        }
        MonkeyOnCopy();
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, LongCampaignMonkey,
                         testing::Values(Stretch{kNewGame, "DonutResturant", "HotDog", "Lunch"},
                                         Stretch{"Sausages", "Duck&Donuts", "French"},
                                         Stretch{"Pie&Steak", "Baklava", kFinishedGame}));

}  // namespace
}  // namespace vantorel
