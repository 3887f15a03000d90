#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/save/data_utils.h"
#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/save/json_node.h"
#include "core/save/tutorial_type.h"
#include "core/wallet/boost_type.h"
#include "platform/files.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using namespace std::literals;
using LoadResult = GPrefsSaveUtility::LoadResult;

std::string Repeat(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(SaveFormat, EachTextTakesTheFirstTypeThatGivesItBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"5", "\4\5\0\0\0"s},
        {"-2", "\4\xFE\xFF\xFF\xFF"s},
        {"1.5", "\7\0\0\xC0\x3F"s},
        {"1E-05", "\7\xAC\xC5\x27\x37"s},
        {"4294967296", "\5\0\0\0\0\0\0\xF0\x41"s},
        {"true", "\6\1"s},
        {"True", "\3\4True"s},
        {"007", "\3\003007"s},
        {"", "\3\0"s},
        {Repeat("x", 300), "\3\xAC\2" + Repeat("x", 300)},
    };
    for (const auto& [text, leaf] : cases) {
        JsonNode root;
        root.Set("k", JsonNode::Leaf(text));
        const std::string bytes = EncodeSave(root);
        EXPECT_EQ(bytes, "\2\1\0\0\0\1k"s + leaf) << text;
        EXPECT_EQ(DecodeSave(bytes + "left over").TextOf("k"), text);
    }
}

TEST(SaveFormat, DamagedBytesAreRefused) {
    const std::string whole = EncodeSave(ParseJsonText(R"({"a":1, "b":[ 1.5, "text", true ], "c":{"d":4294967296}})"));
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(DecodeSave(whole.substr(0, length)), FormatError) << length;
    }
    for (const std::string& bytes : {"\x08"s, "\1\xFF\xFF\xFF\x7F"s, "\3\xFF\xFF\xFF\xFF\x7F"s,
                                     "\3" + Repeat("\x80", 20), Repeat("\1\1\0\0\0"sv, 100'000)}) {
        EXPECT_THROW(DecodeSave(bytes), FormatError);
    }
    EXPECT_TRUE(DecodeSave("\2\xFF\xFF\xFF\xFF").Children().empty());
}

TEST(SaveFormat, TextFormIsWhatTheCloudServerHolds) {
    JsonNode root;
    root.Set("n", JsonNode::Leaf("1"));
    root.Set("gone", JsonNode::Leaf("2"));
    root.Set("empty", JsonNode::Leaf(""));
    root.Set("t", JsonNode::Leaf("-1\t\"\\\v"));
    root.Set("list", JsonNode::Array());
    root.Remove("gone");
    root.Set("n", JsonNode::Leaf("5"));
    const std::string text = "{\"n\":5, \"empty\":, \"t\":\"-1\\t\\\"\\\\\v\", \"list\":[  ]}";
    EXPECT_EQ(ToJsonText(root), text);
    EXPECT_TRUE(ToJsonText(DecodeSave(EncodeSave(root))).starts_with("{\"n\":\"5\""));

    const JsonNode back = ParseJsonText(text);
    EXPECT_EQ(back.Find("empty"), nullptr);
    EXPECT_EQ(back.TextOf("t"), root.TextOf("t"));
    EXPECT_EQ(ParseJsonText("{\r\n\" k \" : \"\\u00e9\n\\/\\ud83c\\udf54\"}").TextOf("k"), "é/🍔");

    for (const std::string& bad : {"{"s, "{\"k\":\"v"s, "{\"k\" 1}"s, "{}x"s, "\"\\u12\""s, Repeat("[", 100'000)}) {
        EXPECT_THROW(ParseJsonText(bad), FormatError) << bad.substr(0, 20);
    }
}

using SaveStore = ModelTest;

TEST_F(SaveStore, AbsentGivesTheDefaultButUnreadableDoesNot) {
    GPrefs::SetString("empty", "");
    GPrefs::SetString("word", "12a");
    GPrefs::SetString("no", " FALSE ");
    GPrefs::SetFloat("third", 1.f / 3);
    EXPECT_FALSE(GPrefs::HasKey("empty"));
    EXPECT_EQ(GPrefs::GetInt("empty", 7), 7);
    EXPECT_EQ(GPrefs::GetInt("word", 7), 0);
    EXPECT_EQ(GPrefs::GetFloat("word", 7), 0);
    EXPECT_TRUE(GPrefs::GetBool("word"));
    EXPECT_FALSE(GPrefs::GetBool("no", true));
    EXPECT_EQ(GPrefs::GetDateTime("word", Today()), Today());
    EXPECT_EQ(GPrefs::GetString("third"), "0.3333333");
}

TEST_F(SaveStore, ComposedKeysMatchExistingSaves) {
    DataUtils::SetTutorialShown(TutorialType::FirstLevel, true);
    DataUtils::SetBoostAmount(BoostType::EasyCombo, 2);
    DataUtils::SetGiftedBoost(BoostType::ServeAll, false);
    DataUtils::SetTeamUpgradeLevel("HotDog", 3);
    DataUtils::SetCharacterUpgradeLevel("MIA", "HotDog", 4);
    EXPECT_EQ(ToJsonText(GPrefs::AllGameData()),
              R"({"TutorialFirstLevel":"True", "Boost_EasyCombo":2, "ServeAllAsGift":"False", )"
              R"("HotDog_TeamUpgradesLevel":3, "MIAUpgradesLevel_HotDog":4})");
}

TEST_F(SaveStore, ARestoredStoreIsMigratedAndKeepsTheConsent) {
    GPrefs::SetInt("Agreement", 1);
    GPrefs::SetInt("local", 1);
    JsonNode restored = ParseJsonText(R"({"WaiterTimeRefill":3, "ServeAll":4, "Boost_ServeAll":9})");
    GPrefs::Migrate(restored);
    GPrefs::SetDataJson(restored, true);
    const std::string expected = R"({"Boost_ServeAll":9, "Boost_RefillTime":3, "Agreement":1})";
    EXPECT_EQ(ToJsonText(GPrefs::AllGameData()), expected);

    EXPECT_THROW(GPrefs::SetDataJson(ParseJsonText("rubbish"), true), FormatError);
    EXPECT_EQ(ToJsonText(GPrefs::AllGameData()), expected);
}

TEST_F(SaveStore, TimesSurviveTheirTextForms) {
    const DateTime evening = MakeDateTime(2026, 3, 7, 21, 5, 3);
    EXPECT_EQ(GeneralText(evening), "3/7/2026 9:05:03 PM");
    EXPECT_EQ(InvariantText(evening), "03/07/2026 21:05:03");
    for (const DateTime time : {evening, DateOf(evening), DateOf(evening) + 12h}) {
        EXPECT_EQ(DateTimeParser::ParseDateTime(GeneralText(time)), time);
        EXPECT_EQ(TryParseDateTime(InvariantText(time)), time);
    }
    EXPECT_EQ(DateTimeParser::ParseDateTime("3-7-2026 9:5:3 PM"), evening);
    EXPECT_EQ(DateTimeParser::ParseDateTime("1:00:00 AM"), Today() + 1h);
    for (const char* bad : {"2026-03-07 21:05:03", "2/30/2026 1:00:00 AM", "3/7/2026 13:00:00 PM", ""}) {
        EXPECT_THROW(DateTimeParser::ParseDateTime(bad), FormatError) << bad;
    }

    EXPECT_EQ(TimeSpanText(49h + 2min + 3500ms), "2.01:02:03.5000000");
    EXPECT_EQ(TryParseTimeSpan("2.01:02:03.5"), 49h + 2min + 3500ms);
    EXPECT_EQ(TryParseTimeSpan("00:00:20"), 20s);
    EXPECT_EQ(DatesUtility::GetWeekStartDateTime(evening, std::chrono::Monday), MakeDateTime(2026, 3, 2));
    EXPECT_EQ(DatesUtility::GetWeekEndDateTime(evening, std::chrono::Saturday), MakeDateTime(2026, 3, 13, 23, 59, 59));
}

TEST_F(SaveStore, JsonTimesAreKeptInUtc) {
    Clock().SetUtcOffset(2h);
    DataUtils::SetDateTime("t", MakeDateTime(1970, 1, 1, 2));
    EXPECT_EQ(GPrefs::GetString("t"), R"({"value":116444736000000000})");
    Clock().SetUtcOffset(5h);
    EXPECT_EQ(DataUtils::GetDateTime("t"), MakeDateTime(1970, 1, 1, 5));

    for (const char* bad : {"", "{", R"({"value":-1})", R"({"value":9223372036854775807})"}) {
        GPrefs::SetString("t", bad);
        EXPECT_EQ(DataUtils::GetDateTime("t", 2), Now() + 48h) << bad;
    }
}

class SaveFile : public ModelTest {
protected:
    int SavedCoins() { return ToInt(DecodeSave(files.Read("userData").value()).TextOf("coins")); }

    platform::FaultyFiles& files = platform::Simulated<platform::FaultyFiles, platform::Files>();
    GPrefsSaveUtility& saver = Global<GPrefsSaveUtility>();
};

TEST_F(SaveFile, IsWrittenOnceInAFrameWithChangesAndOnQuitting) {
    ASSERT_EQ(saver.Load(), LoadResult::Loaded);
    GPrefs::SetInt("coins", 1);
    GPrefs::SetInt("coins", 2);
    Frames(5);
    EXPECT_EQ(files.WriteCount(), 1);
    EXPECT_EQ(SavedCoins(), 2);

    GPrefs::SetInt("coins", 3);
    runtime.Quit();
    EXPECT_EQ(SavedCoins(), 3);
}

TEST_F(SaveFile, IsNotTouchedBeforeItHasBeenLoaded) {
    files.Write("userData", EncodeSave(ParseJsonText(R"({"coins":9})")));
    GPrefs::SetInt("coins", 1);
    saver.Save();
    runtime.Quit();
    EXPECT_EQ(SavedCoins(), 9);
}

TEST_F(SaveFile, AFullDiskLeavesTheOldSaveUntilThereIsRoom) {
    files.Write("userData", EncodeSave(ParseJsonText(R"({"coins":9})")));
    saver.Load();
    GPrefs::SetInt("coins", GPrefs::GetInt("coins") + 1);
    for (size_t room = 0; room < EncodeSave(GPrefs::AllGameData()).size(); ++room) {
        files.FailWritesAfter(room);
        RunFor(2);
        ASSERT_EQ(SavedCoins(), 9) << room;
    }
    files.StopFailing();
    RunFor(2);
    EXPECT_EQ(SavedCoins(), 10);
}

TEST_F(SaveFile, ADamagedOneIsKeptAside) {
    const std::string notAnObject = "\4\5\0\0\0"s;
    files.Write("userData", notAnObject);
    EXPECT_EQ(saver.Load(), LoadResult::DamagedAndKeptAside);
    GPrefs::SetInt("coins", 1);
    Frames();
    EXPECT_EQ(SavedCoins(), 1);
    EXPECT_EQ(files.Read("userData.damaged"), notAnObject);
}

TEST_F(SaveFile, KillingTheGameWhileItSavesLeavesAWholeSave) {
    saver.Load();
    // Large enough for most kills to land inside a write.
    GPrefs::SetString("filler", std::string(300'000, 'x'));
    Frames();
    for (int round = 0; round < 20; ++round) {
        const int before = SavedCoins();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            alarm(60);  // In case the test ends first.
            for (int coins = before + 1;; ++coins) {
                GPrefs::SetInt("coins", coins);
                Frames();
            }
        }
        usleep(2000 + 700 * round);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ASSERT_GE(SavedCoins(), before);
    }
}

}  // namespace
}  // namespace vantorel
