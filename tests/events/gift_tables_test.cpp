/*
 * Checks which gift tables can be read from CSV text, how gift counts are worded and how a pack
 * built in code treats a repeated name. The parsing tests hand small samples to a table's Parse
 * and then look at the rows that come out, or match the message that ErrorOf returns. The first
 * test reads the tables that the model has loaded, so an edit to that data may need an edit here.
 * The last test does the same kind of check on a JSON configuration.
 */
#include <gmock/gmock.h>

#include "core/model/chest_challenge_config.h"
#include "core/model/gift_tables.h"
#include "core/services/gifts.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using GiftTables = ModelTest;

TEST_F(GiftTables, TheBuiltInPacksAndThresholdsAreRead) {
    const GeneralCSV& file = Model().GeneralCsv;
    // The whole list is compared, so an extra item in this pack fails the test just as a different
    // count does.
    EXPECT_EQ(file.Table<GiftPacksTable>().Pack(GiftPack::UnlimitedLives30),
              (GiftItems{{"UnlimitedLivesGiftItem", 30}}));
    EXPECT_FALSE(file.Table<GiftPacksTable>().Pack(GiftPack::WelcomeBack_2).empty());
    for (const GiftPack chest : {GiftPack::ChestChallenge1, GiftPack::ChestChallenge2, GiftPack::ChestChallenge3}) {
        EXPECT_FALSE(file.Table<GiftPacksTable>().Pack(chest).empty()) << EnumName(chest);
    }
    // The rows are compared as an ordered list: 24 hours must stand before 72, and a third row
    // would fail here.
    EXPECT_EQ(file.Table<WelcomeBackTable>().rows,
              (std::vector<std::pair<std::string, int>>{{"WelcomeBack_1", 24}, {"WelcomeBack_2", 72}}));
    EXPECT_FALSE(file.Table<GameEventRewardsTable>().rows.empty());
}

TEST(GiftPacksTable, AnUnknownPackOrItemABadCountOrAnItemTwiceIsRefused) {
    // Each sample has a sound header and one fault. An item has to be spelt in full, so Coins is
    // refused where CoinsGiftItem is read, and the ending alone is not enough, as
    // UnlimServeAllGiftItem shows.
    const std::pair<const char*, const char*> kBad[] = {
        {"pack,item,count\nWelcomeBack_9,CoinsGiftItem,5\n", "unknown pack"},
        {"pack,item,count\nnone,CoinsGiftItem,5\n", "unknown pack"},
        {"pack,item,count\nWelcomeBack_1,Coins,5\n", "unknown gift item"},
        {"pack,item,count\nWelcomeBack_1,UnlimServeAllGiftItem,5\n", "unknown gift item"},
        {"pack,item,count\nWelcomeBack_1,CoinsGiftItem,5.5\n", "not a whole number"},
        {"pack,item,count\nWelcomeBack_1,CoinsGiftItem,5\nWelcomeBack_1,CoinsGiftItem,7\n", "twice"},
    };
    for (const auto& [region, error] : kBad) {
        EXPECT_THAT(ErrorOf([&] { GiftPacksTable::Parse(region); }), testing::HasSubstr(error)) << region;
    }
}

TEST(GiftPacksTable, APacksItemsKeepTheirRowOrderWhereverTheRowsStand) {
    // The sample mixes in Windows line ends, an empty line and a row of another pack between the
    // two rows of WelcomeBack_1. None of these may split the pack or change its order: gems come
    // first because their row does.
    const GiftPacksTable table = GiftPacksTable::Parse(
        "pack,item,count\r\nWelcomeBack_1,GemsGiftItem,2\r\nUnlimitedLives30,UnlimitedLivesGiftItem,30\r\n\r\n"
        "WelcomeBack_1,CoinsGiftItem,10\r\n");
    EXPECT_EQ(table.Pack(GiftPack::WelcomeBack_1), (GiftItems{{"GemsGiftItem", 2}, {"CoinsGiftItem", 10}}));
}

TEST(WelcomeBackTable, FewerThanTwoRowsARepeatedPackOrHoursThatDoNotRiseAreRefused) {
    // Hours must grow from row to row, so 72 followed by 24 is refused although both numbers are
    // sound by themselves.
    const std::pair<const char*, const char*> kBad[] = {
        {"pack,hours\nWelcomeBack_1,24\n", "upper threshold"},
        {"pack,hours\nWelcomeBack_1,24\nWelcomeBack_1,72\n", "twice"},
        {"pack,hours\nWelcomeBack_1,24\nWelcomeBack_2,a day\n", "not a whole number"},
        {"pack,hours\nWelcomeBack_1,72\nWelcomeBack_2,24\n", "rise"},
    };
    for (const auto& [region, error] : kBad) {
        EXPECT_THAT(ErrorOf([&] { WelcomeBackTable::Parse(region); }), testing::HasSubstr(error)) << region;
    }
}

TEST(GameEventRewardsTable, CellsStandInTheirColumnsOrderAndEmptyOrNonPositiveOnesAddNothing) {
    // In step1 the stars are 0 and the lives are -3, so both are dropped. Gems 5, coins 100 and
    // the 1 in the last column remain, which makes three rewards in the order of the columns.
    const GameEventRewardsTable table = GameEventRewardsTable::Parse(
        "key,gems,coins,stars,skins,pack,lives,ubp,uec,pd,ec,bp,ic,ac,at,sc\n"
        "step1,5,100,0,,,-3,,,,,,,,,1\n"
        "skins,,,,Winter,step1,,,,,,,,,,\n"
        "nothing,,,,,,,,,,,,,,,\n");
    const auto& step = table.rows.at("step1");
    ASSERT_EQ(step.size(), 3u);
    EXPECT_EQ(std::tuple(step[0].type, step[0].amount), std::tuple(GameEventRewardType::Gems, 5));
    EXPECT_EQ(std::tuple(step[1].type, step[1].amount), std::tuple(GameEventRewardType::Coins, 100));
    EXPECT_EQ(step[2].type, GameEventRewardType::SecondChance);
    const auto& skins = table.rows.at("skins");
    ASSERT_EQ(skins.size(), 2u);
    // The skins and pack columns hold text, which ends up in key and not in amount.
    EXPECT_EQ(std::tuple(skins[0].type, skins[0].key), std::tuple(GameEventRewardType::SkinsPack, "Winter"));
    EXPECT_EQ(std::tuple(skins[1].type, skins[1].key), std::tuple(GameEventRewardType::RewardPack, "step1"));
    // A row without rewards still gets an entry with an empty list; at() would throw if the key
    // were missing.
    EXPECT_TRUE(table.rows.at("nothing").empty());
}

TEST(GameEventRewardsTable, AShortRowARepeatedKeyOrAFractionIsRefused) {
    const char* kHeader = "key,gems,coins,stars,skins,pack,lives,ubp,uec,pd,ec,bp,ic,ac,at,sc\n";
    for (const char* rows : {"a,1,,,,,,,,,\n", "a,1,,,,,,,,,,,,,,\na,2,,,,,,,,,,,,,,\n", "a,1.5,,,,,,,,,,,,,,\n"}) {
        // ErrorOf gives "no error" when nothing is thrown, so this asks for a refusal and leaves
        // its wording open.
        EXPECT_NE(ErrorOf([&] { GameEventRewardsTable::Parse(std::string(kHeader) + rows); }), "no error") << rows;
    }
}

TEST(GiftCounts, PiecesShowTheirNumberAndUnlimitedItemsTheirTime) {
    // The count of an unlimited item is in minutes: 90 becomes 1h 30m, and 120 keeps its zero
    // minutes as 2h 0m. Below an hour only minutes are shown, except that 0 reads 0h.
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"CoinsGiftItem", 5, "x5"},
        {"UnlimitedLivesGiftItem", 45, "45m"},
        {"UnlimitedLivesGiftItem", 0, "0h"},
        {"UnlimitedLivesGiftItem", 90, "1h 30m"},
        {"UnlimEasyComboGiftItem", 120, "2h 0m"},
        {"ServeAllGiftItem", 3, "x3"},
    };
    for (const auto& [name, count, text] : kCases) EXPECT_EQ(GiftCountText(name, count), text) << name << count;
}

TEST_F(GiftTables, APackMadeInCodeKeepsTheFirstCountOfANameAddedTwice) {
    CustomGiftPack pack;
    pack.Add("Gems", 5);
    pack.Add("Gems", 7);
    // Add completes the short name Gems to GemsGiftItem. The later count of 7 is neither added to
    // the 5 nor put in its place.
    EXPECT_EQ(pack.Data(), (GiftItems{{"GemsGiftItem", 5}}));
    // Exactly one line is expected, so the first Add must not log it.
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        return line.find("CustomGiftPack already has gift: GemsGiftItem") !=
                                               std::string::npos;
                                    }),
              1);
}

TEST(ChestChallengeConfig, FourWholeNumbersAreKeptAndAnythingElseIsRefused) {
    const ChestChallengeConfig config = ChestChallengeConfig::Read(
        R"({"level": 20, "duration_in_hours": 48, "cooldown": 24, "levels_to_be_played_cooldown": 5})");
    // The four numbers differ, so two fields read from each other's keys would be noticed.
    EXPECT_EQ(std::tuple(config.StartsOnLevel, config.Duration, config.CooldownTime, config.CooldownLevels),
              std::tuple(20, 48, 24, 5));
    // A missing key is an error and is not filled with a default.
    EXPECT_NE(ErrorOf([] { ChestChallengeConfig::Read(R"({"level": 20, "duration_in_hours": 48, "cooldown": 24})"); }),
              "no error");
    EXPECT_NE(
        ErrorOf([] {
            ChestChallengeConfig::Read(
                R"({"level": "soon", "duration_in_hours": 48, "cooldown": 24, "levels_to_be_played_cooldown": 5})");
        }),
        "no error");
    // A text that is no JSON object is refused the same way.
    for (const char* text : {"", "[20, 48, 24, 5]", R"({"level": 20)"}) {
        EXPECT_NE(ErrorOf([&] { ChestChallengeConfig::Read(text); }), "no error") << text;
    }
}

}  // namespace
}  // namespace vantorel
