/*
 * Checks how CSV text becomes tables, how saved numbers become progress, and which downloaded
 * tables are let in. The first tests hand short texts straight to the readers. Those on Config
 * work through Model(), GPrefs and the built-in files, which are shared state: a test that writes
 * restaurant levels to the save calls RecalculateLevelProgress() before it reads Progress.
 * TableDownload puts a loopback server behind the loader, where a fetched file is checked as a
 * whole and either replaces the model's table or is refused, after which the loader keeps to the
 * built-in copies.
 */
#include "support/model_test.h"

#include <gmock/gmock.h>

#include "core/asset_packs/assets_provider.h"
#include "core/catalog/restaurants_config.h"
#include "core/events/core_events.h"
#include "core/model/csv_processors.h"
#include "core/model/items.h"
#include "core/model/level_resources.h"
#include "core/model/levels_table.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/tables/room_tasks.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/sprite.h"
#include "engine/text/localization.h"
#include "support/loopback_server.h"

namespace vantorel {
namespace {

// Swaps the first occurrence only. If the text is not there, find gives npos and replace throws
// std::out_of_range, so an edit that no longer matches its table fails the test instead of passing
// on unchanged text.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(Tables, RegionsRunFromTheirStartLineToTheEndMarker) {
    // The second region named a replaces the first, so "old" is gone. The marker for b does not
    // begin its line and opens nothing. The kept text starts with the line break that ends the
    // start line and stops right before the end marker; spare commas after either marker do no
    // harm.
    const auto regions = CSVRegionsReader::GetRegions(
        ";REGION_START,a,\nold\n;REGION_END\nnote ;REGION_START,b,\n;REGION_START,a,,,\r\n1,2\r\n;REGION_END,,,\r\n");
    EXPECT_EQ(regions, (CsvRow{{"a", "\r\n1,2\r\n"}}));
    // Refused are an empty text, a text without regions, a region that is never closed, and a
    // start line that is cut off before its name.
    for (const char* bad : {"", "a,b", ";REGION_START,a,\n1,2", ";REGION_START,"}) {
        EXPECT_THROW(CSVRegionsReader::GetRegions(bad), FormatError) << bad;
    }
}

TEST(Tables, EachReaderGivesItsShape) {
    // One awkward text for two readers: a trailing comma in the header, a blank line, a quoted
    // cell with a stray backslash, a cell under the nameless column, a row without its first cell,
    // and a row that stops early.
    const char* text = "name,size,\r\n\r\nbun,\"2\\\",x\r\n,9\r\npatty\r\n";
    // Read strips the quotes and the backslash, so the cell becomes 2. It drops x, whose column
    // has no name, and the row that starts with an empty cell. For patty the size is absent from
    // the map, not empty.
    EXPECT_EQ(MyCSVReader::Read(text), (std::vector<CsvRow>{{{"name", "bun"}, {"size", "2"}}, {{"name", "patty"}}}));
    // The vertical reader leaves the same cell as it was written, quotes and backslash included.
    EXPECT_EQ(VerticalCsvDictionary::Read(text).Data.at("bun"), (CsvRow{{"size", "\"2\\\""}}));
    // With a repeated key the first value stays, so a is 1 and not 2. Cells after the second are
    // ignored, and an empty second cell is still a value.
    EXPECT_EQ(SimpleCsvDictionary::Read("a,1\r\na,2\nb,,3").Data, (CsvRow{{"a", "1"}, {"b", ""}}));

    EXPECT_THROW(SimpleCsvDictionary::Read("a"), FormatError);
    // A row may not hold a cell beyond the header's columns, and a key may not come twice. Above,
    // x was let through because the header's trailing comma made a third column for it.
    for (const char* bad : {"", "name,size\nbun,1,2", "name,size\nbun,1\nbun,2"}) {
        EXPECT_THROW(VerticalCsvDictionary::Read(bad), FormatError) << bad;
    }
}

TEST(Tables, RoomTasksAreGroupedAndKeepTheirMessagesInColumnOrder) {
    RoomTaskGroups tasks;
    // The row without a group yields no task but still takes a number, so the task after it is
    // number 2. Its heading 007 is read as a whole number and becomes "7". The empty message cell
    // is left out, and b stays before a because the columns come in that order, whatever digits
    // their names end in.
    MyCSVReader::ReadTasks(
        "TaskGroup,TaskHeader,Tobrin_Message2,Ruvizavedu_Message,Tobrin_Message1\n,skipped\n3,007,b,,a\n", tasks);
    const RoomTask& task = tasks.at(3).at(0);
    EXPECT_EQ(task.taskNumber, 2);
    EXPECT_EQ(task.taskHeading, "7");
    EXPECT_EQ(task.messages, (std::vector<std::string>{"b", "a"}));
    // The fault names the row, counted from 1 below the header, then the column and the cell as
    // written.
    EXPECT_EQ(ErrorOf([&] { MyCSVReader::ReadTasks("StarRequired\n1.5", tasks); }),
              "row 1: StarRequired: \"1.5\" is not a whole number");
}

TEST(Tables, AMissingOrCutRoomTaskTableIsAFault) {
    const std::string whole = ReadAsset("tables/CSV/R1.csv");
    const auto lines = Split(Trim(whole), "\n");
    // The header line is not a task, hence one less than the number of lines.
    const int count = static_cast<int>(lines.size()) - 1;
    // Cuts where the last line's text first occurs, so that text must not occur earlier in the
    // table. The line break before it stays, which lets the cases below append a new last row
    // directly.
    const std::string withoutLast = whole.substr(0, whole.find(lines.back()));
    // In turn: the last task is gone, its row breaks off after 8 characters, the first task stands
    // in its place, and nothing is left at all. The expected number of tasks is what exposes the
    // first case, as the remaining rows are whole.
    const std::pair<std::string, std::string> cases[] = {
        {withoutLast, fmt::format("task {0} of {0} is missing", count)},
        {withoutLast + std::string(lines.back().substr(0, 8)), fmt::format("row {}: the row is cut short", count)},
        {withoutLast + std::string(lines[1]), "task 1 occurs twice"},
        {"", "the table is empty"}};
    for (const auto& [text, error] : cases) {
        RoomTaskGroups tasks;
        EXPECT_EQ(ErrorOf([&] { MyCSVReader::ReadTasks(text, tasks, count); }), error);
        // A fault leaves the groups untouched; rows read before the bad one must not show up in
        // them.
        EXPECT_TRUE(tasks.empty()) << error;
    }
    RoomTaskGroups tasks;
    EXPECT_EQ(ErrorOf([&] { MyCSVReader::FillTasks("CSV/R1", tasks, count); }), "no error");
    // A table that does not exist is a fault only when tasks are expected. With a count of 0 the
    // same missing name passes.
    EXPECT_THAT(ErrorOf([&] { MyCSVReader::FillTasks("CSV/R404", tasks, 3); }), testing::HasSubstr("is missing"));
    EXPECT_EQ(ErrorOf([&] { MyCSVReader::FillTasks("CSV/R404", tasks, 0); }), "no error");
}

// Both ends belong to the range and their order is free: 10_5 holds 5, and 5_10 ends before 11. A
// side left out has no bound, so _10 takes even -4. Blanks and a carriage return around the text
// are dropped, but a lone number without the underscore is refused.
TEST(Tables, LevelRangesMayBeOpenOrReversed) {
    EXPECT_TRUE(LevelRange::Parse("10_5").IsLevelInRange(5));
    EXPECT_FALSE(LevelRange::Parse("5_10").IsLevelInRange(11));
    EXPECT_TRUE(LevelRange::Parse("_10").IsLevelInRange(-4));
    EXPECT_TRUE(LevelRange::Parse(" 5_\r").IsLevelInRange(9999));
    EXPECT_THROW(LevelRange::Parse("5"), FormatError);
}

// One header and one level, which other tests alter through Replaced. A fragment to be replaced
// must therefore occur first in the cell that is meant, not in the header or an earlier cell.
const std::string kLevels =
    "level,hardlevel,duration objective,duration objective value,main objective,main objective value,secondary goal,"
    "earned per waiter served,earned per dish served,earned per like,basic waiters waiting time,waiter_interval,"
    "max dishes in order,red_timer_value,combo_values,recommended boost,show ads panel\r\n"
    "7, Very Hard ,timer,90,likes,12,dontburn,21,22,23,40,2.5,3,8.5,1/2/3/4/5,nonsense,1\r\n";

using Config = ModelTest;

TEST_F(Config, ALevelIsReadByColumnName) {
    const LevelData level = LevelsTable::Parse(kLevels).Level(7);
    // The cell is written with a blank on either side, and these are trimmed before the name is
    // compared.
    EXPECT_EQ(level.DifficultyLevel, LevelData::LevelDifficult::VeryHard);
    EXPECT_EQ(
        std::tuple(level.DurationRestrictionType, level.MainGoalType, level.SecondaryGoalType),
        std::tuple(LevelDurationRestrictionType::Timer, MainLevelGoalType::Likes, SecondaryLevelGoalType::DontBurn));
    EXPECT_EQ((std::vector{level.DurationRestrictionValue, level.MainGoalValue, level.EarningPerWaiter,
                           level.EarningPerDish, level.EarningPerLike, level.MaxDishesInOrder}),
              (std::vector{90, 12, 21, 22, 23, 3}));
    EXPECT_EQ((std::vector{level.WaiterWaitingTime, level.TimeBetweenWaiters, level.RedTimerValue}),
              (std::vector{40.f, 2.5f, 8.5f}));
    EXPECT_EQ(level.ComboValues, (std::array{1, 2, 3, 4, 5}));
    EXPECT_EQ(level.adsPanelType, ADSPanelType::moreCoins);
    // An unknown boost is the one odd cell here that does not stop the level: it is logged and
    // read as none.
    EXPECT_EQ(level.RecommendedBoostToUse, RecommendedBoostType::none);
    EXPECT_TRUE(Logged("Can not parse recommended boost to use nonsense"));
    // With three of the five combo values the field stays unset as a whole rather than partly
    // filled.
    EXPECT_FALSE(LevelsTable::Parse(Replaced(kLevels, "1/2/3/4/5", "1/2/3")).Level(7).ComboValues);
}

// Each case spoils one cell, and the message must lead to it by level. Names are compared with
// their case, so Timer and veryhard fail. The text nan is refused as a number, and a whole-number
// column does not round 12.5. The last case cuts two cells off the row, and the first of them is
// the one named.
TEST_F(Config, AMistakeInALevelIsNamed) {
    const struct {
        const char *from, *to, *error;
    } cases[] = {
        {",timer,", ",Timer,", "level 7: \"Timer\" is not a duration objective"},
        {"likes", "9", "level 7: Can not parse main level goal (9)"},
        {"Very Hard", "veryhard", "level 7: \"veryhard\" is not a difficulty"},
        {",40,", ",12.5,", "level 7: basic waiters waiting time: \"12.5\" is not a whole number"},
        {"2.5", "nan", "level 7: waiter_interval: \"nan\" is not a number"},
        {"/3/", "/x/", "level 7: \"x\" is not a whole number"},
        {",nonsense,1", "", "level 7: \"recommended boost\" is missing"},
    };
    for (const auto& mistake : cases) {
        EXPECT_EQ(ErrorOf([&] { LevelsTable::Parse(Replaced(kLevels, mistake.from, mistake.to)); }), mistake.error);
    }
}

TEST_F(Config, TheCatalogueTheRestaurantsTableAndTheFilesAgree) {
    const auto catalogue = RestaurantsConfig::Restaurants();
    // Asserted, not just expected, because the loop uses one index for both lists.
    ASSERT_EQ(Model().GeneralCsv.Restaurants.size(), catalogue.size());
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const RestaurantData& row = Model().GeneralCsv.Restaurants[i];
        SCOPED_TRACE(row.name);
        // Compares addresses, so the lookup has to return the catalogue's own entry and not an
        // equal copy.
        EXPECT_EQ(RestaurantsConfig::GetRestaurantById(row.id), &catalogue[i]);
        EXPECT_EQ(row.name, catalogue[i].sceneName);
        EXPECT_NE(Translate(catalogue[i].localizationKey), catalogue[i].localizationKey);
        // Holds in both directions: a kitchen without a table file is wrong, and so is a table
        // file without a kitchen.
        ASSERT_EQ(AssetExists("tables/InternalCSV/Restaurants/" + row.name + ".csv"), catalogue[i].hasKitchen);
        if (!catalogue[i].hasKitchen) continue;

        EXPECT_GT(Sprite(catalogue[i].icon).Size().x, 0);
        // The built-in tables pass every check that a download must.
        EXPECT_FALSE(Items::DishNamesOf(row.name).empty()) << row.name;
        // Process puts the parsed table into Model().RestaurantCSV, which the loop below reads, so
        // it has to run before the icons of that restaurant are looked up.
        RestaurantCSVProcessor::Process(LoadCSVFromResources("Restaurants/" + row.name),
                                        {.levels = row.levelsCount, .dishNames = Items::DishNamesOf(row.name)});
        for (int level = 1; level <= row.levelsCount; ++level) {
            const auto icons = LevelResources::Of(Model().RestaurantCSV.Table<LevelsTable>().Level(level));
            for (const auto& icon : {icons.DurationSprite, icons.MainGoalSprite, icons.SecondaryGoalSprite}) {
                // A goal may go without an icon, but an icon that is named must load with a width
                // above 0.
                EXPECT_TRUE(icon.empty() || Sprite(icon).Size().x > 0);
            }
        }
    }
    // Unknown names for some cells are only logged and replaced by a default, so the log is the
    // one place where such a slip in the built-in tables would show.
    EXPECT_FALSE(Logged("Can not parse"));
}

// A saved number is the next level to play, so a restaurant at 1 has nothing won. The total adds
// up the number less one for each, but no more than the restaurant has: 22, 31 and 6 give 20 + 30
// + 5 = 55. Taking 20 and 30 off again leaves 5, which places the player at level 6 of the third
// restaurant.
TEST_F(Config, LevelsWonGiveTheRestaurantAndItsLevel) {
    struct Case {
        int burger, donut, fish;
        int won;
        std::string restaurant;
        /// As the total places it, and the restaurant's own, which is played.
        int level, played;
    };
    const Case cases[] = {{1, 1, 1, 0, "BurgerResturant", 1, 1},
                          {20, 1, 1, 19, "BurgerResturant", 20, 20},
                          {22, 1, 1, 20, "DonutResturant", 1, 1},
                          {22, 31, 6, 55, "FishRestaurant", 6, 6},
                          // Progress beyond an unfinished restaurant counts, and the total alone picks the restaurant.
                          {20, 3, 6, 26, "DonutResturant", 7, 3},
                          // The restaurant that the total points at is finished by its own number: its last level.
                          {20, 31, 31, 79, "FishRestaurant", 30, 30}};
    RestaurantsConfig::WithoutKitchen(RestaurantId::Baklava);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, c.burger);
        GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, c.donut);
        GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, c.fish);
        // No kitchen yet, so nothing won there.
        GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::Baklava).prefsKey, 30);
        Model().RecalculateLevelProgress();
        EXPECT_EQ(Progress::LevelsWon(), c.won);
        EXPECT_EQ(Progress::CurrentRestaurant(), c.restaurant);
        EXPECT_EQ(Progress::CurrentRestaurantNextLevel(), c.level);
        EXPECT_EQ(Progress::CurrentRestaurantLevelsWon(), c.level - 1);
        EXPECT_EQ(Progress::NextLevel(), c.won + 1);
        EXPECT_EQ(Progress::FirstRestaurantNextLevel(), c.burger);
        // Here the restaurant's own number counts instead of the total. With 20, 3 and 6 the total
        // of 26 points at level 7 of the second restaurant, while level 3 is the one played there.
        EXPECT_EQ(Model().LevelToPlayIn(*Model().GetCurrentRestaurant()), c.played);
        EXPECT_FALSE(Model().AllRestaurantsCompleted());
    }
}

// Two separate counts run side by side: failures since the shop reminder, and levels given up
// since the lesson. A reminder clears the first alone; in these steps the lesson and the win leave
// both at 0.
TEST_F(Config, LossesCountInARowUntilAWinOrWhatTheyRemindOf) {
    enum Step { Fail, GiveUp, Reminder, Lesson, Win };
    struct Case {
        Step step;
        int failures, lost;
    };
    // A failed goal can be continued, so only a level given up counts for the lesson.
    const Case steps[] = {{Fail, 1, 0},   {GiveUp, 1, 1}, {Fail, 2, 1}, {GiveUp, 2, 2}, {Fail, 3, 2}, {Reminder, 0, 2},
                          {GiveUp, 0, 3}, {Lesson, 0, 0}, {Fail, 1, 0}, {GiveUp, 1, 1}, {Win, 0, 0},  {Fail, 1, 0}};
    // Holds the last count that RecordLevelLost returned. Lesson and Win return none, so the test
    // sets 0 itself, and only the next level given up proves that the count really restarted.
    int lost = 0;
    for (const Case& c : steps) {
        SCOPED_TRACE(&c - steps);
        switch (c.step) {
            case Fail:
                Progress::RecordFailure();
                break;
            case GiveUp:
                lost = Progress::RecordLevelLost();
                break;
            case Reminder:
                Progress::ShopReminderShown();
                break;
            case Lesson:
                Progress::UpgradeLessonShown(), lost = 0;
                break;
            case Win:
                Progress::ResetLosses(), lost = 0;
                break;
        }
        EXPECT_EQ(Progress::FailuresSinceShopReminder(), c.failures);
        // The count must reach the save with each step, not just the value held in memory.
        EXPECT_EQ(GPrefs::GetInt(SaveKeys::FailuresSinceShopReminder), c.failures);
        EXPECT_EQ(lost, c.lost);
    }
    // The lesson's count lives on in the save: the next level given up after the win counts from 0.
    EXPECT_EQ(Progress::RecordLevelLost(), 1);
}

TEST_F(Config, PlayEndsQuietlyAfterTheLastKitchen) {
    for (const auto& entry : RestaurantsConfig::Restaurants()) {
        // 1000 lies beyond the last level, so each restaurant with a kitchen counts as finished.
        if (entry.hasKitchen) GPrefs::SetInt(entry.prefsKey, 1000);
    }
    Model().RecalculateLevelProgress();
    EXPECT_TRUE(Model().AllRestaurantsCompleted());
    const std::string last = Model().GetLastRestaurant().name;
    EXPECT_EQ(Progress::CurrentRestaurant(), last);
    // No frame is run between the call and the check, so the update has to be over when it
    // returns. It still leaves a table to play with, that of the last restaurant.
    EXPECT_TRUE(Global<CsvLoadingService>().UpdateRestaurantCsv().HasSucceeded());
    EXPECT_EQ(Model().RestaurantCSV.Levels, RestaurantCSV::Parse(LoadCSVFromResources("Restaurants/" + last)).Levels);
}

TEST_F(Config, ProgressIsRecomputedFromEachRestaurantsLevel) {
    GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::BurgerRestaurant).prefsKey, 21);
    GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, 4);
    GPrefs::SetString(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, "damaged");
    Model().RecalculateLevelProgress();
    // 21 in the first restaurant counts as its 20 levels, 4 in the second as 3, and the unreadable
    // text as none, which makes 23.
    EXPECT_EQ(Progress::LevelsWon(), 23);
    EXPECT_EQ(Progress::FirstRestaurantNextLevel(), 22);
    // The unreadable text is also overwritten in the save, with level 1.
    EXPECT_EQ(GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey), 1);

    // The total of 23 is still known. Less the 20 of the first restaurant it leaves 3 won, so the
    // level is restored as 4.
    GPrefs::SetInt(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, -1);
    Model().RecalculateLevelProgress();
    EXPECT_EQ(GPrefs::GetInt(RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey), 4)
        << "a damaged level is made good from the total";
}

TEST_F(Config, TheRemoteSubfolderMustBePlainRelativeSegments) {
    AppConfig config;
    config.SetCSVSubfolder("v2.1/test_B");
    // Refused are steps up or in place, a leading slash, an empty segment, a query, percent
    // escapes, a full address, a backslash and a blank. A refused value changes nothing: the
    // earlier folder stays, with the slash that was added at its end.
    for (const char* bad : {"../x", "/x", "a//b", "a/./b", "x?y=", "%2e%2e/", "http://host/", "a\\b", "a b"}) {
        config.SetCSVSubfolder(bad);
        EXPECT_EQ(config.CSVSubfolder(), "v2.1/test_B/") << bad;
    }
    config.SetCSVSubfolder("");
    EXPECT_EQ(config.CSVSubfolder(), "");
}

// Choosing a pack that is not loaded has no effect and raises no event, and choosing the active
// one again raises none either, which is why a single change is counted over three calls. Of two
// rows for the same type the first gives the asset.
TEST_F(Config, OnlyALoadedAssetPackBecomesActive) {
    AddressableAssetsProvider packs;
    packs.AddLibrary("pack,type,asset\nsnow,MenuIconShop,first\nsnow,MenuIconShop,second");
    int changes = 0;
    GetEvent<AssetPackChanged>().Subscribe(&runtime, [&] { ++changes; });
    packs.SetActiveAssetPack("snow");
    EXPECT_FALSE(packs.GetAsset(CustomAssetType::MenuIconShop));

    packs.LoadAssets("snow");
    packs.SetActiveAssetPack("snow");
    packs.SetActiveAssetPack("snow");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(packs.GetAsset(CustomAssetType::MenuIconShop), "first");
    EXPECT_FALSE(packs.GetAsset(CustomAssetType::LoadingScreen));
}

/// The server's files differ from the built-in ones by a region "served", which shows where a table came from.
class TableDownload : public ModelTest {
protected:
    // The members below are ready before this body runs, so the server already has its address.
    // The load type is asked for last, after the address and the subfolder are set.
    TableDownload() {
        Global<platform::Settings>().Set("tables.url", server.Url());
        Global<AppConfig>().SetCSVSubfolder("live");
        loader.SetInitLoadType(Global<AppConfig>().CsvLoadType());
    }

    // The added region is empty and changes no table. Its marker needs the line break in front,
    // since a marker counts only at the start of a line.
    static std::string Served(const std::string& name) {
        return LoadCSVFromResources(name) + "\n;REGION_START,served,\n;REGION_END";
    }
    // Asking for a region that the file lacks throws, and ErrorOf turns that into an answer.
    static bool IsServed(const auto& file) {
        return ErrorOf([&] { file.Region("served"); }) == "no error";
    }

    // Runs frames until the task stops, as the download needs them to get on. A failed assertion
    // here leaves this helper only, not the calling test.
    void Finish(const Task<>& task) {
        ASSERT_TRUE(StepUntil([&] { Frames(); }, [&] { return !task.IsRunning(); }));
        EXPECT_TRUE(task.HasSucceeded());
    }

    // Declared before the server, whose handler reads it, so it is made first and destroyed last.
    std::map<std::string, std::string> files{
        {"/live/general.csv", Served("general")},
        {"/live/Restaurants/BurgerResturant.csv", Served("Restaurants/BurgerResturant")}};
    // The text is looked up when a request arrives, so a test can change files after the fixture
    // is built. A path that is not listed gets an empty reply.
    LoopbackServer server{
        [this](const LoopbackServer::Request& request) -> LoopbackServer::Reply { return {files[request.path]}; }};
    CsvLoadingService& loader = Global<CsvLoadingService>();
};

TEST_F(TableDownload, BothFilesComeFromTheServer) {
    Finish(loader.LoadGeneralCsv());
    Finish(loader.UpdateRestaurantCsv());
    EXPECT_TRUE(IsServed(Model().GeneralCsv));
    EXPECT_TRUE(IsServed(Model().RestaurantCSV));
    const auto requests = server.Requests();
    // The part after the question mark differs from one request to the next; at(1) also fails if
    // there is none.
    EXPECT_NE(Split(requests.at(0).target, "?").at(1), Split(requests.at(1).target, "?").at(1));
}

TEST_F(TableDownload, AfterAnyFailureTheBuiltInCopiesServeWithoutFurtherRequests) {
    using enum LoopbackServer::Fault;
    for (const auto fault : {Status500, Rubbish, EmptyBody, Stall}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.SetFault(fault);
        // Emptied so that tables from the round before cannot satisfy the check below.
        Model().GeneralCsv = {};
        loader.SetInitLoadType(CsvLoadMode::External);
        // A stalled server never answers, so only the timeout ends the wait; it is shortened to
        // keep the test quick.
        if (fault == Stall) loader.requestsTimeout = 0.2f;
        Finish(loader.LoadGeneralCsv());
        EXPECT_FALSE(Model().GeneralCsv.Restaurants.empty());
        EXPECT_FALSE(IsServed(Model().GeneralCsv));
        // Succeeds without a single frame, because after the failure the built-in copy is used.
        // The loop at the end confirms that no restaurant file was ever asked for.
        EXPECT_TRUE(loader.UpdateRestaurantCsv().HasSucceeded());
    }
    for (const auto& request : server.Requests()) EXPECT_EQ(request.path, "/live/general.csv");
}

TEST_F(TableDownload, AFileWithOneBadCellIsRefusedWhole) {
    std::string& file = files["/live/Restaurants/BurgerResturant.csv"];
    // The new text runs into the cell that followed, so level 20 gets one cell that starts with
    // "never". That is enough to turn down the whole file and switch the loader to Internal.
    file = Replaced(file, "\n20,", "\n20,never");
    Finish(loader.UpdateRestaurantCsv());
    EXPECT_FALSE(IsServed(Model().RestaurantCSV));
    EXPECT_EQ(loader.Mode(), CsvLoadMode::Internal);
    EXPECT_TRUE(Logged("levels: level 20: "));
}

TEST_F(TableDownload, ACellWithANulIsQuotedWholeInTheLog) {
    std::string& file = files["/live/Restaurants/BurgerResturant.csv"];
    constexpr char kCell[] = "\n20,4\0after the nul\xff";
    // The length is given because a plain const char* would end at the NUL. One is taken off for
    // the terminator that the array also holds.
    file = Replaced(file, "\n20,", std::string(kCell, sizeof kCell - 1));
    Finish(loader.UpdateRestaurantCsv());
    EXPECT_FALSE(IsServed(Model().RestaurantCSV));
    EXPECT_TRUE(Logged("4\\x00after the nul\\xFF"));
}

// Each case is a file that can be read but could not be played: rows missing, dishes nobody makes,
// or times, prices and goals out of range. The "cut off" edits close a region early and open
// another, so the remaining rows land under a different name while the markers still pair up.
TEST_F(TableDownload, AFileThatLacksWhatPlayWillNeedIsRefused) {
    constexpr auto kBurger = "/live/Restaurants/BurgerResturant.csv";
    constexpr auto kGeneral = "/live/general.csv";
    const std::array<std::string, 4> cases[] = {
        {kBurger, "\n20,", "\n21,", "level 20 is missing"},
        {kBurger, "\n20,1,", "\n;REGION_END\n;REGION_START,cut off,\n20,1,", "level 20 has no orders"},
        {kBurger, ",simpleBurger\n", ",Pizza\n", "Orders: level 1: no kitchen makes Pizza"},
        {kBurger, ",simpleBurger\n", ",UnwantedOrder\n", "no kitchen makes UnwantedOrder"},
        {kBurger, "Burger_Fryer_Green_Timer_2,3\n", "", "there is no cook time for Burger_Fryer_Green_Timer_2"},
        {kBurger, "Burger_Pan_Green_Timer,3.5", "Burger_Pan_Green_Timer,-2", "Burger_Pan_Green_Timer: the cook time"},
        {kBurger, "Burger_Pan_Green_Timer,3.5", "Burger_Pan_Green_Timer,90000", "the cook time is 90000"},
        {kBurger, "\n1,customers,5,Coins,45,", "\n1,customers,5,Coins,0,", "level 1: the goal is 0"},
        {kBurger, "\n4,timer,55,", "\n4,timer,-55,", "level 4: the time is -55"},
        {kBurger, ",36,4.4,2,", ",36,4.4,0,", "level 4: the dishes in an order is 0"},
        {kBurger, ",12.6,default,", ",12.6,1/2/3/4/-5,", "level 1: the pay of a combo is -5"},
        {kBurger, "Pan_1_Upgrade,150,", "Pan_1_Upgrade,2000000000,", "Pan_1_Upgrade: the price is 2000000000"},
        {kBurger, "\n1,200,2,2,10", "\n1,-200,2,2,10", "TeamUpgrade: level 1: the price is -200"},
        {kGeneral, "\n14,Baklava,", "\n;REGION_END\n;REGION_START,cut off,\n14,Baklava,", "a restaurant has no row"},
        {kGeneral, "BurgerResturant,20,", "BurgerResturant,0,", "row 1: impossible number of levels"},
        {kGeneral, "\n0_10,2,3\n", "\n0_10,0,3\n", "DailyQuestJobs: row 1: Required must be at least 1"},
        {kGeneral, "\n11_50,1,4\n51_,2,5\n", "\n11_50,1,4\n", "DailyQuestUpgradeTeams: the last row must be open"}};
    for (const auto& [path, from, to, error] : cases) {
        // The edited text is built first, then stored, and the untouched one is handed back. It
        // returns to its place at the end of the round, so edits do not pile up.
        const std::string whole = std::exchange(files[path], Replaced(files[path], from, to));
        // A refusal leaves the loader on Internal, so without this the next case would not reach
        // the server.
        loader.SetInitLoadType(CsvLoadMode::External);
        Finish(path == kGeneral ? loader.LoadGeneralCsv() : loader.UpdateRestaurantCsv());
        EXPECT_EQ(loader.Mode(), CsvLoadMode::Internal);
        EXPECT_TRUE(Logged(error)) << error;
        if (path == kBurger) {
            EXPECT_FALSE(IsServed(Model().RestaurantCSV)) << error;
        }
        files[path] = whole;
    }
}

// The download starts for the first restaurant. Its 20 levels are then won, which makes the second
// one current, and that one's table is put in place. The late file must be dropped, yet its task
// still ends as a success, as Finish demands.
TEST_F(TableDownload, ALateFileDoesNotReplaceTheNextRestaurants) {
    const Task<> late = loader.UpdateRestaurantCsv();
    Progress::SetLevelsWon(20);
    RestaurantCSVProcessor::Process(LoadCSVFromResources("Restaurants/DonutResturant"));
    Finish(late);
    EXPECT_FALSE(IsServed(Model().RestaurantCSV));
}

}  // namespace
}  // namespace vantorel
