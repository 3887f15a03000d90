/*
 * Pins down how the player's save is encoded, stored, repaired and kept on the disk. A JsonNode
 * tree goes to bytes and back, and to a text form; GPrefs holds such a tree in memory, and
 * GPrefsSaveUtility moves it to and from the userData file. The tests climb these layers in turn:
 * bytes, keys and values, times, and then the file under full disks, damage and kills. The file
 * tests need Load() before a change can reach the disk, and then a frame or a quit to write it.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/catalog/boost_type.h"
#include "core/catalog/restaurants_config.h"
#include "core/model/lesson_flags.h"
#include "core/model/team_levels.h"
#include "core/save/counters.h"
#include "core/save/date_time_json.h"
#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/save/json_node.h"
#include "core/save/player_stats.h"
#include "core/save/save_keys.h"
#include "core/save/saved_record.h"
#include "core/save/saved_time.h"
#include "core/save/stored_keys.h"
#include "core/save/tutorial_type.h"
#include "events/gifts/controllable/controllable_gifts.h"
#include "events/quests/quests_state.h"
#include "events/seasons/season_progress.h"
#include "monetization/purchase_deal/purchase_deals_service.h"
#include "platform/files.h"
#include "support/faulty_files.h"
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
    // The first byte is the type: 4 a 32-bit integer, 7 a float, 5 a double, 6 a boolean, 3 a text
    // with its length. 4294967296 is too large for the integer and a float would not give the same
    // text back, so it becomes a double. 007 stays a text, since as a number it would come back as
    // 7. The length takes seven bits a byte, lowest first: 300 is 44 + 2 * 128, so AC 02.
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
        // An object is its type 2, a four-byte count of children, and for each child the length of
        // its key, the key and the value.
        EXPECT_EQ(bytes, "\2\1\0\0\0\1k"s + leaf) << text;
        // DecodeSave stops at the end of the tree and ignores what follows, which is what lets a
        // checksum stand behind it.
        EXPECT_EQ(DecodeSave(bytes + "left over").TextOf("k"), text);
    }
}

TEST(SaveFormat, DamagedBytesAreRefused) {
    const std::string whole = EncodeSave(ParseJsonText(R"({"a":1, "b":[ 1.5, "text", true ], "c":{"d":4294967296}})"));
    // Each proper prefix is tried, the empty one included, so a cut inside a count, a key or a
    // value must be noticed.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(DecodeSave(whole.substr(0, length)), FormatError) << length;
    }
    // In turn: a type that does not exist, an array that claims 2147483647 children and has none,
    // a text far longer than its bytes, a length that never ends, and 100,000 arrays inside each
    // other, which must be refused rather than exhaust the stack.
    for (const std::string& bytes : {"\x08"s, "\1\xFF\xFF\xFF\x7F"s, "\3\xFF\xFF\xFF\xFF\x7F"s,
                                     "\3" + Repeat("\x80", 20), Repeat("\1\1\0\0\0"sv, 100'000)}) {
        EXPECT_THROW(DecodeSave(bytes), FormatError);
    }
    // The count here reads as -1, which gives an empty object and not an error.
    EXPECT_TRUE(DecodeSave("\2\xFF\xFF\xFF\xFF").Children().empty());
}

/// An object with one array of `count` booleans: two bytes a node, written by hand, as the writer refuses it.
std::string Crowded(int count) {
    std::string bytes = "\2\1\0\0\0\1k\1"s;
    // The count goes in as the machine holds it, which is the low byte first that the format needs
    // only on a little-endian machine.
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    return bytes + Repeat("\6\1", count);
}

TEST(SaveFormat, ReadersAndTheWriterRefuseTreesBeyondTheCaps) {
    constexpr int kMost = JsonNode::kMaxNodes;
    // The root and its array are two nodes.
    EXPECT_EQ(DecodeSave(Crowded(kMost - 2)).Find("k")->Children().size(), kMost - 2);
    // One boolean more makes kMost + 1 nodes, the first size that is refused.
    EXPECT_THROW(DecodeSave(Crowded(kMost - 1)), JsonTooLarge);
    // The last 1 has no comma after it, so this is kMost - 1 elements and, with the array itself,
    // exactly kMost nodes.
    EXPECT_EQ(ParseJsonText("[" + Repeat("1,", kMost - 2) + "1]").Children().size(), kMost - 1);
    EXPECT_THROW(ParseJsonText("[" + Repeat("1,", kMost - 1) + "1]"), JsonTooLarge);

    JsonNode root;
    // With the root these keys are one node too many; removing a single key below brings the tree
    // to exactly the cap.
    for (int key = 0; key < kMost; ++key) root.Set(std::to_string(key), JsonNode::Leaf("1"));
    EXPECT_THROW(EncodeSaveFile(root), JsonTooLarge);
    root.Remove("0");
    EXPECT_EQ(DecodeSaveFile(EncodeSaveFile(root)).Children().size(), kMost - 1);
}

TEST(SaveFormat, TheFileChecksTheTreeAndStillReadsAsItDid) {
    const JsonNode root = ParseJsonText(R"({"coins":120, "when":"3/7/2026 9:05:03 PM"})");
    const std::string tree = EncodeSave(root);
    const std::string file = EncodeSaveFile(root);
    // The checksum must come after an unchanged tree, or a reader that knows only the tree could
    // not open the file.
    ASSERT_TRUE(file.starts_with(tree));
    // What stops at the end of the tree reads it all the same, and so does a file written before checksums.
    EXPECT_EQ(DecodeSave(file).TextOf("coins"), "120");
    EXPECT_EQ(DecodeSaveFile(tree).TextOf("when"), "3/7/2026 9:05:03 PM");
    EXPECT_EQ(DecodeSaveFile(file).TextOf("when"), "3/7/2026 9:05:03 PM");
    // Whichever bit turns, the tree's or the checksum's, the file is refused or reads as it was written.
    for (size_t bit = 0; bit < file.size() * 8; ++bit) {
        std::string flipped = file;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        try {
            // A flipped file that still decodes must give the same content as the unflipped one.
            // Only FormatError counts as a refusal; another exception escapes and fails the test.
            EXPECT_EQ(ToJsonText(DecodeSaveFile(flipped)), ToJsonText(DecodeSaveFile(file))) << bit;
        } catch (const FormatError&) {
        }
    }
}

TEST(SaveFormat, TextFormIsWhatTheCloudServerHolds) {
    JsonNode root;
    root.Set("n", JsonNode::Leaf("1"));
    root.Set("gone", JsonNode::Leaf("2"));
    root.Set("empty", JsonNode::Leaf(""));
    root.Set("t", JsonNode::Leaf("-1\t\"\\\v"));
    root.Set("list", JsonNode::Array());
    root.Remove("gone");
    // Setting a key again changes its value but keeps its place, so n is still the first key in
    // the text below.
    root.Set("n", JsonNode::Leaf("5"));
    const std::string text = "{\"n\":5, \"empty\":, \"t\":\"-1\\t\\\"\\\\\v\", \"list\":[  ]}";
    EXPECT_EQ(ToJsonText(root), text);
    // Once a tree has been through the bytes its 5 is written in quotes, so texts made before and
    // after cannot be compared directly.
    EXPECT_TRUE(ToJsonText(DecodeSave(EncodeSave(root))).starts_with("{\"n\":\"5\""));

    const JsonNode back = ParseJsonText(text);
    // An empty leaf is written as nothing after its colon, and reading that back leaves the key
    // out altogether.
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
    // An empty text counts as absent, so GetInt gives the default 7; a text that is there but is
    // no number gives 0 instead.
    EXPECT_FALSE(GPrefs::HasKey("empty"));
    EXPECT_EQ(GPrefs::GetInt("empty", 7), 7);
    EXPECT_EQ(GPrefs::GetInt("word", 7), 0);
    EXPECT_EQ(GPrefs::GetFloat("word", 7), 0);
    // A text that is not a form of false reads as true, while the false below is known despite its
    // capitals and blanks.
    EXPECT_TRUE(GPrefs::GetBool("word"));
    EXPECT_FALSE(GPrefs::GetBool("no", true));
    EXPECT_EQ(GPrefs::GetDateTime("word", Today()), Today());
    // A float is stored with seven significant digits, so a third keeps 0.3333333 and no more.
    EXPECT_EQ(GPrefs::GetString("third"), "0.3333333");
}

TEST_F(SaveStore, ARecordThatDoesNotReadIsKeptAsideAndTheKeyRemoved) {
    // Plays the reader of a record and fails in each way one can: with the save's own error, with
    // the JSON library's, with an unrelated one, or by returning nothing.
    const auto read = [](const std::string& text) -> std::optional<int> {
        if (text == "bad format") throw FormatError("not a count");
        if (text == "bad json") return nlohmann::json::parse(text).get<int>();
        if (text == "out of order") throw std::logic_error("a fault of the game, not of the save");
        return text == "none" ? std::nullopt : std::optional<int>(std::stoi(text));
    };
    // All three failures are handled alike: the text moves to Record.damaged, the key goes, and
    // the caller gets nothing. The copy holds only the latest damaged text, as each round replaces
    // it.
    for (const std::string text : {"bad format", "bad json", "none"}) {
        GPrefs::SetString("Record", text);
        EXPECT_EQ(ReadSaved("Record", "the record", read), std::nullopt) << text;
        EXPECT_FALSE(GPrefs::HasKey("Record")) << text;
        EXPECT_EQ(GPrefs::GetString("Record.damaged"), text);
        EXPECT_TRUE(Logged("Record is damaged, and is kept as Record.damaged; the record starts again")) << text;
    }
    GPrefs::SetString("Record", "12");
    EXPECT_EQ(ReadSaved("Record", "the record", read), 12);
    EXPECT_EQ(GPrefs::GetString("Record"), "12");
    // The copy from the loop has to go first, or the check below could not tell whether reading an
    // absent key makes a new one.
    GPrefs::DeleteKey("Record.damaged");
    GPrefs::DeleteKey("Record");
    EXPECT_EQ(ReadSaved("Record", "the record", read), std::nullopt);
    EXPECT_FALSE(GPrefs::HasKey("Record.damaged")) << "nothing saved is nothing damaged";
    // Only a damaged text is set aside: a fault of the game's own reaches its caller.
    GPrefs::SetString("Record", "out of order");
    EXPECT_THROW(ReadSaved("Record", "the record", read), std::logic_error);
    EXPECT_EQ(GPrefs::GetString("Record"), "out of order");
}

TEST_F(SaveStore, ComposedKeysMatchExistingSaves) {
    LessonFlags::SetShown(TutorialType::FirstLevel, true);
    GPrefs::SetInt(BoostCountKey(BoostType::EasyCombo), 2);
    SetBoostGifted(BoostType::ServeAll, false);
    TeamLevels::SetLevel("HotDog", 3);
    TeamLevels::SetCharacterLevel("MIA", "HotDog", 4);
    // These spellings are a contract with saves already on disk. The parts do not follow one
    // order: the team level starts with HotDog, the character level ends with it. Booleans are
    // stored as the words True and False, integers as bare numbers.
    EXPECT_EQ(ToJsonText(GPrefs::AllGameData()),
              R"({"TutorialFirstLevel":"True", "Boost_EasyCombo":2, "ServeAllAsGift":"False", )"
              R"("HotDog_TeamUpgradesLevel":3, "MIAUpgradesLevel_HotDog":4})");
}

TEST(StoredKeys, EachFamilyOfKeysHasItsKindAndNoOtherKeyIsKnown) {
    using enum StoredKind::Of;
    // The keys without a kind mark where the patterns end: R_T1 has no number after its R, and
    // claimed has none at its end. A damaged copy is Long like the records it is made from,
    // because it holds their whole text.
    const std::pair<const char*, std::optional<StoredKind::Of>> keys[] = {
        {"VantorelCoin", Count},
        {"_currentLevelOfGameForBaklava", Count},
        {"Boost_EasyCombo", Count},
        // The old name of a booster count, which a save is migrated from.
        {"WaiterTimeRefill", Count},
        {"QuestsState", Long},
        {"ChristmasSeason_Progress", Long},
        {"PendingGifts", Long},
        {"PurhaseDeals.damaged", Long},
        {"LastDailyBonusTime.damaged", Long},
        {"R1G", Short},
        {"R5_A2_T14", Short},
        {"R5_A2G", Short},
        {"NonPurchaserLivesPack3", Short},
        {"claimed12", Short},
        {"17", Short},
        {"Burger_Upgrade_GreenTimerPan_1", Short},
        {"_DuckDUCK_PLATE2", Short},
        {"MIAUpgradesLevel_HotDog", Short},
        {"fish_salmon_introduced", Short},
        {"PlayerName", Short},
        {"Nickname", std::nullopt},
        {"R_T1", std::nullopt},
        {"claimed", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [key, kind] : keys) {
        const std::optional<StoredKind> found = FindStoredKind(key);
        EXPECT_EQ(found ? std::optional(found->of) : std::nullopt, kind) << key;
    }
}

TEST_F(SaveStore, ARestoredStoreIsMigratedAndKeepsTheConsent) {
    GPrefs::SetInt("Agreement", 1);
    GPrefs::SetInt("local", 1);
    // WaiterTimeRefill moves to its new name with its 3. The old ServeAll is dropped, as the new
    // key already has a 9 that must not be overwritten by the 4.
    JsonNode restored = ParseJsonText(R"({"WaiterTimeRefill":3, "ServeAll":4, "Boost_ServeAll":9})");
    GPrefs::Migrate(restored);
    GPrefs::SetDataJson(restored, true);
    // Of the values from before the restore only Agreement remains, added at the end; local is
    // gone with the rest of the old store.
    const std::string expected = R"({"Boost_ServeAll":9, "Boost_RefillTime":3, "Agreement":1})";
    EXPECT_EQ(ToJsonText(GPrefs::AllGameData()), expected);

    // A refused text must leave the store as it was, with nothing half replaced.
    EXPECT_THROW(GPrefs::SetDataJson(ParseJsonText("rubbish"), true), FormatError);
    EXPECT_EQ(ToJsonText(GPrefs::AllGameData()), expected);
}

TEST_F(SaveStore, TimesSurviveTheirTextForms) {
    const DateTime evening = MakeDateTime(2026, 3, 7, 21, 5, 3);
    EXPECT_EQ(GeneralText(evening), "3/7/2026 9:05:03 PM");
    EXPECT_EQ(InvariantText(evening), "03/07/2026 21:05:03");
    // Midnight and noon are tried as well because a 12-hour clock writes both as 12, and only AM
    // or PM tells them apart.
    for (const DateTime time : {evening, DateOf(evening), DateOf(evening) + 12h}) {
        EXPECT_EQ(TryParseDateTime(GeneralText(time)), time);
        EXPECT_EQ(TryParseDateTime(InvariantText(time)), time);
    }
    EXPECT_EQ(TryParseDateTime("3-7-2026 9:5:3 PM"), evening);
    // A time without a date falls on the current day, and it needs its AM or PM: 1:00:00 alone is
    // refused below.
    EXPECT_EQ(TryParseDateTime("1:00:00 AM"), Today() + 1h);
    EXPECT_EQ(TryParseDateTime("3/7/2026"), DateOf(evening));
    for (const char* bad :
         {"2026-03-07 21:05:03", "2/30/2026 1:00:00 AM", "3/7/2026 13:00:00 PM", "21:05:03 PM", "1:00:00", ""}) {
        EXPECT_EQ(TryParseDateTime(bad), std::nullopt) << bad;
    }

    // 49 hours become 2 days and 1 hour, and the fraction is written with seven digits; reading
    // accepts fewer.
    EXPECT_EQ(TimeSpanText(49h + 2min + 3500ms), "2.01:02:03.5000000");
    EXPECT_EQ(TryParseTimeSpan("2.01:02:03.5"), 49h + 2min + 3500ms);
    EXPECT_EQ(TryParseTimeSpan("00:00:20"), 20s);
    // The weekday is the one the week begins on, in both calls. 7 March 2026 is a Saturday, so a
    // week from Monday began on the 2nd, and a week from Saturday begins that very day and ends on
    // Friday the 13th.
    EXPECT_EQ(DatesUtility::GetWeekStartDateTime(evening, std::chrono::Monday), MakeDateTime(2026, 3, 2));
    EXPECT_EQ(DatesUtility::GetWeekEndDateTime(evening, std::chrono::Saturday), MakeDateTime(2026, 3, 13, 23, 59, 59));
}

TEST_F(SaveStore, TimesWrittenAtEitherEndOfTheCalendarReadBack) {
    using std::chrono::sys_days;
    const platform::UtcTime kEnds[] = {platform::UtcTime(sys_days(std::chrono::year(10000) / 1 / 1)) - 1h,
                                       platform::UtcTime(sys_days(std::chrono::year(1601) / 1 / 1)) + 1h};
    for (const platform::UtcTime end : kEnds) {
        // The offsets move local time over the edge while UTC is still inside: an hour before the
        // year 10000, at +14h, it is already 1 PM on its first day. So limits on local time and on
        // UTC are both reached.
        for (const auto offset : {-14h, 0h, 14h}) {
            Clock().Set(end);
            Clock().SetUtcOffset(offset);
            for (const DateTime time : {Now(), Now() + 48h, Now() - 48h}) {
                SCOPED_TRACE(GeneralText(time) + " " + std::to_string(offset.count()));
                EXPECT_TRUE(TryParseDateTime(GeneralText(time)));
                EXPECT_TRUE(TryParseDateTime(InvariantText(time)));
                EXPECT_TRUE(JsonDateTime::FromJson(JsonDateTime::ToJson(time)));
            }
            // What is written beyond the end is its last moment.
            if (end == kEnds[0]) {
                EXPECT_EQ(GeneralText(Now() + 48h), "12/31/9999 11:59:59 PM");
            } else {
                // JSON times count from the start of 1601 in UTC, so what lies before it is held
                // at 0 and never goes negative, which the reader would refuse.
                EXPECT_EQ(JsonDateTime::ToJson(Now() - 48h), R"({"value":0})");
            }
            // A deal and the daily quests, as they are saved.
            PurchaseDealStateData deal;
            deal.currentPackTimeoutTime = Now() + 48h;
            deal.ignoreCompletedLevelsTill = Now();
            // One unreadable time would throw here and lose the whole record with it.
            EXPECT_NO_THROW(PurchaseDealStateData::FromJson(deal.ToJson()));
            QuestsSavedState quests;
            quests.createDailyQuestsTime = Now();
            EXPECT_NO_THROW(QuestsSavedState::FromJson(quests.ToJson()));
        }
    }
}

TEST_F(SaveStore, JsonTimesAreKeptInUtc) {
    Clock().SetUtcOffset(2h);
    // 2 AM at an offset of two hours is midnight UTC, the start of 1970. The number counts steps
    // of 100 nanoseconds since 1601.
    SavedTime::Set("t", MakeDateTime(1970, 1, 1, 2));
    EXPECT_EQ(GPrefs::GetString("t"), R"({"value":116444736000000000})");
    // The stored moment stays the same when the offset changes, but the local time read from it
    // moves from 2 to 5 o'clock.
    Clock().SetUtcOffset(5h);
    EXPECT_EQ(SavedTime::Get("t"), MakeDateTime(1970, 1, 1, 5));

    // Absent, broken, negative and too large values all give the fallback, whose argument is in
    // days: 2 means 48 hours from now.
    for (const char* bad : {"", "{", R"({"value":-1})", R"({"value":9223372036854775807})"}) {
        GPrefs::SetString("t", bad);
        EXPECT_EQ(SavedTime::Get("t", 2), Now() + 48h) << bad;
    }
}

TEST_F(SaveStore, JsonDocumentsHoldTimesAsTheTextFormDoes) {
    Clock().SetUtcOffset(2h);
    const DateTime epoch = MakeDateTime(1970, 1, 1, 2);
    const char* stored = R"({"value":116444736000000000})";
    EXPECT_EQ(JsonDateTime::ToNode<nlohmann::ordered_json>(epoch).dump(), stored);
    EXPECT_EQ(JsonDateTime::FromNode(nlohmann::json::parse(stored)), epoch);
    // The number is also accepted as a text. The largest unsigned value below matters because it
    // would turn into -1 if it were simply taken as signed.
    EXPECT_EQ(JsonDateTime::FromNode(nlohmann::json::parse(R"({"value":"116444736000000000"})")), epoch);
    for (const char* bad : {"5", "[]", "{}", R"({"value":-1})", R"({"value":1.5})", R"({"value":true})",
                            R"({"value":9223372036854775807})", R"({"value":18446744073709551615})"}) {
        EXPECT_EQ(JsonDateTime::FromNode(nlohmann::json::parse(bad)), std::nullopt) << bad;
        EXPECT_EQ(JsonDateTime::FromJson(bad), std::nullopt) << bad;
    }

    // A season's progress as it is saved today reads and writes back to the same bytes.
    const std::string season = R"({"StartPopupShown":true,"State":1,"ExtentionEndTime":{"value":116444736000000000},)"
                               R"("ClaimedCollectables":3,"CurrentStep":1,"ClaimedRewardSteps":[{"Step":0,)"
                               R"("RewardClaimed":true,"GoldRewardClaimed":false}],"HasPremium":false})";
    const SeasonProgressData read = SeasonProgressData::FromJson(season, 24);
    EXPECT_EQ(read.ExtentionEndTime, epoch);
    // Equal bytes mean that the names, their spelling and their order are part of the format: a
    // field renamed or moved shows here. The time matches epoch only under the offset of two hours
    // set above.
    EXPECT_EQ(read.ToJson(), season);
}

class SaveFile : public ModelTest {
protected:
    SaveFile() : ModelTest({.files = platform::FaultyFiles::On}) {}

    // Reads the file itself and not the store, and checks it on the way: a missing file throws at
    // value() and a damaged one in DecodeSaveFile, so a number returned also means a whole save.
    int SavedCoins(const char* name = "userData") {
        return ToInt(DecodeSaveFile(files.Read(name, 1 << 24).value()).TextOf("coins"));
    }
    long Lines(std::string_view part) const {
        return std::ranges::count_if(log, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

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

    // No frame runs after this change, so only the quit can write it.
    GPrefs::SetInt("coins", 3);
    runtime.Quit();
    EXPECT_EQ(SavedCoins(), 3);
}

TEST_F(SaveFile, IsNotTouchedBeforeItHasBeenLoaded) {
    files.Write("userData", EncodeSave(ParseJsonText(R"({"coins":9})")));
    // Without Load() the store knows nothing of the 9 coins on the disk, so neither an explicit
    // save nor the quit may put this 1 over them.
    GPrefs::SetInt("coins", 1);
    saver.Save();
    runtime.Quit();
    EXPECT_EQ(SavedCoins(), 9);
}

TEST_F(SaveFile, AFullDiskLeavesTheOldSaveUntilThereIsRoom) {
    files.Write("userData", EncodeSave(ParseJsonText(R"({"coins":9})")));
    saver.Load();
    GPrefs::SetInt("coins", GPrefs::GetInt("coins") + 1);
    // The disk fills after each possible number of bytes of the tree. The file also has a
    // checksum, so even the last of these leaves too little room.
    for (size_t room = 0; room < EncodeSave(GPrefs::AllGameData()).size(); ++room) {
        files.FailWritesAfter(room);
        RunFor(2);
        ASSERT_EQ(SavedCoins(), 9) << room;
    }
    // Nothing changes after this, so the 10 arrives only if the failed save is still remembered
    // and tried again.
    files.StopFailing();
    RunFor(2);
    EXPECT_EQ(SavedCoins(), 10);
}

TEST_F(SaveFile, ADamagedOneIsKeptAside) {
    // A lone integer 5: well-formed bytes, but a save has to be an object, so it is as damaged as
    // a broken one.
    const std::string notAnObject = "\4\5\0\0\0"s;
    files.Write("userData", notAnObject);
    EXPECT_EQ(saver.Load(), LoadResult::DamagedAndKeptAside);
    GPrefs::SetInt("coins", 1);
    Frames();
    EXPECT_EQ(SavedCoins(), 1);
    EXPECT_EQ(files.Read("userData.damaged"), notAnObject);
}

TEST_F(SaveFile, TheSaveBeforeTheLatestIsKeptAsTheLastGoodOne) {
    saver.Load();
    // A frame after each change makes each number a save of its own: as 3 is written, the 2 that
    // was in the file becomes the last good copy.
    for (int coins = 1; coins <= 3; ++coins) {
        GPrefs::SetInt("coins", coins);
        Frames();
    }
    EXPECT_EQ(SavedCoins(), 3);
    EXPECT_EQ(SavedCoins("userData.last"), 2);
    // Neither copy is touched while nothing changes, and a burst of changes in a frame is one save.
    Frames(3);
    GPrefs::SetInt("coins", 4);
    GPrefs::SetInt("coins", 5);
    Frames();
    // The 4 was replaced in memory before the frame came, so it reaches neither file.
    EXPECT_EQ(SavedCoins("userData.last"), 3);
    EXPECT_EQ(SavedCoins(), 5);
}

TEST_F(SaveFile, AFullDiskIsLoggedOnceForEachCauseAndOnceWhenItIsOver) {
    saver.Load();
    // Changes a value in each frame, so that a save is due, and fails, again and again; one log
    // line must stand for them all.
    const auto playFor = [&](float seconds) {
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            GPrefs::SetInt("coins", frame);
            Frames();
        }
    };
    files.FailWritesAfter(0);
    playFor(2);
    EXPECT_EQ(Lines("Cannot write"), 1);
    // The same failure with another error code is a new cause and gets a line of its own, with the
    // system's text for EFBIG.
    files.FailWritesAfter(0, EFBIG);
    playFor(2);
    EXPECT_EQ(Lines("Cannot write"), 2);
    EXPECT_EQ(Lines("File too large"), 1);
    files.StopFailing();
    playFor(2);
    EXPECT_EQ(Lines("again"), 1);
    // The first cause again, but after saving had recovered, so it is reported anew and the count
    // goes to 3.
    files.FailWritesAfter(0);
    playFor(1);
    EXPECT_EQ(Lines("Cannot write"), 3);
}

TEST_F(SaveFile, ALimitOnTheFileSizeIsACannotSaveLikeAFullDisk) {
    files.Write("userData", EncodeSaveFile(ParseJsonText(R"({"coins":9})")));
    saver.Load();
    // The limit holds for the whole process, and lowering its hard part cannot be undone without
    // privileges, so it is set in a child that ends afterwards.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        alarm(60);
        int reports = 0;
        saver.failing.Subscribe(&runtime, [&reports] { ++reports; });
        const rlimit limit{.rlim_cur = 1000, .rlim_max = 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // At 5000 bytes the save crosses the limit of 1000. Unless a process ignores or handles
        // SIGXFSZ, that signal ends it there, before write can return EFBIG.
        GPrefs::SetString("filler", std::string(5000, 'x'));
        Frames(3);
        // Reports the result through the exit code, as a failed expectation in the child would not
        // reach the parent. _exit also skips the destructors and buffered output copied from the
        // parent.
        _exit(reports == 1 && GPrefs::IsDirty() ? 0 : 1);
    }
    int status = 0;
    waitpid(game, &status, 0);
    // Tells a child killed by a signal, whose name is printed, from one that ran to its end and
    // found something wrong.
    EXPECT_FALSE(WIFSIGNALED(status)) << strsignal(WTERMSIG(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(SavedCoins(), 9);
}

TEST_F(SaveFile, NeitherTheSaveNorItsLastGoodCopyIsReplacedByOneThatTheNextStartWouldRefuse) {
    files.Write("userData", EncodeSaveFile(ParseJsonText(R"({"coins":9})")));
    saver.Load();
    // Just within the limit, as a disk may hold it, and then one change more.
    GPrefs::SetString("filler", std::string(GPrefsSaveUtility::kFileLimit - 64, 'x'));
    // The 64 bytes left free take the keys, the counts, this number and the checksum, so this save
    // still fits.
    GPrefs::SetInt("coins", 10);
    Frames();
    // Takes kFileLimit as its bound in place of the fixed one in SavedCoins, because the file here
    // is filled almost to that limit.
    const auto readable = [&](const char* name) {
        return ToInt(DecodeSaveFile(files.Read(name, GPrefsSaveUtility::kFileLimit).value()).TextOf("coins"));
    };
    ASSERT_EQ(readable("userData"), 10);
    int reports = 0;
    saver.failing.Subscribe(&runtime, [&reports] { ++reports; });
    for (int coins = 11; coins < 14; ++coins) {
        GPrefs::SetInt("coins", coins);
        // 111 bytes or more no longer fit into the 64 left free, so all three saves are too large.
        // They differ in length, yet make a single report.
        GPrefs::SetString("more", std::string(100 + coins, 'y'));
        Frames();
    }
    EXPECT_EQ(readable("userData"), 10);
    // The older copy must stay at 9: a refused save may not push the files along first.
    EXPECT_EQ(readable("userData.last"), 9);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Lines("The save is not written"), 1);

    // Nor is one with more values than a reader takes, however small.
    JsonNode crowded;
    // These keys and the root make one node more than the cap.
    for (int key = 0; key < JsonNode::kMaxNodes; ++key) crowded.Set(std::to_string(key), JsonNode::Leaf("1"));
    GPrefs::SetDataJson(std::move(crowded), true);
    Frames();
    EXPECT_EQ(readable("userData"), 10);
    GPrefs::SetDataJson(ParseJsonText(R"({"coins":14})"), true);
    Frames();
    EXPECT_EQ(readable("userData"), 14);
    // The copy is the 10 that was last in the file; the refused saves in between have left no
    // trace.
    EXPECT_EQ(readable("userData.last"), 10);
}

TEST_F(SaveFile, AFolderInPlaceOfTheLastGoodCopyIsKeptAsideAndACopyIsKept) {
    std::filesystem::create_directory(files.Folder() + "/userData.last");
    files.Write("userData", EncodeSaveFile(ParseJsonText(R"({"coins":9})")));
    saver.Load();
    GPrefs::SetInt("coins", 10);
    Frames();
    EXPECT_EQ(SavedCoins("userData.last"), 9);
    EXPECT_TRUE(std::filesystem::is_directory(files.Folder() + "/userData.last.damaged"));
    GPrefs::SetInt("coins", 11);
    Frames();
    EXPECT_EQ(SavedCoins("userData.last"), 10);
    EXPECT_EQ(Lines("userData.last: it is not a regular file"), 1);
    // A folder in the way is moved and logged once, but it is not a failed write: the very save
    // that met it succeeds.
    EXPECT_EQ(Lines("Cannot write"), 0);
}

TEST_F(SaveFile, FoldersWhereTheDraftsGoAreKeptAsideAndSavingGoesOn) {
    files.Write("userData", EncodeSaveFile(ParseJsonText(R"({"coins":9})")));
    // The folder inside keeps each draft's folder from being empty, so it can neither be written
    // over nor removed by a plain delete; it has to be renamed.
    for (const char* draft : {"/userData.tmp/inside", "/userData.last.tmp/inside"}) {
        std::filesystem::create_directories(files.Folder() + draft);
    }
    int reports = 0;
    saver.failing.Subscribe(&runtime, [&reports] { ++reports; });
    saver.Load();
    GPrefs::SetInt("coins", 10);
    Frames();
    EXPECT_EQ(SavedCoins(), 10);
    EXPECT_EQ(SavedCoins("userData.last"), 9);
    EXPECT_EQ(reports, 0);
    // Finding the inner folder shows that the whole folder was moved and nothing in it deleted.
    for (const char* aside : {"/userData.tmp.damaged/inside", "/userData.last.tmp.damaged/inside"}) {
        EXPECT_TRUE(std::filesystem::is_directory(files.Folder() + aside)) << aside;
    }
}

TEST_F(SaveFile, ACountIsKeptWithinWhatItsOwnChecksAcceptFromTheFileOnAndThroughPlay) {
    struct Count {
        const char* key;
        const char* stored;
        int read;
    };
    constexpr int kMost = PlayerStatHolder::kMost;
    // A count with a range is brought into it by Load(): below zero gives 0, above gives kMost. A
    // text that is no number reads as 0.
    const Count counts[] = {
        {SaveKeys::PiggyBank, "-99999", 0},
        {SaveKeys::Coin, "2147483647", kMost},
        {SaveKeys::TotalGems, "12a", 0},
        {RestaurantsConfig::Of(RestaurantId::FishRestaurant).prefsKey, "2147483647", kMost},
        // Left for the model to put right from the levels won in all.
        {RestaurantsConfig::Of(RestaurantId::DonutRestaurant).prefsKey, "-3", 0},
        {"Boost_ServeAll", "999999999", kMost},
        {SaveKeys::Star, "42", 42},
        // Counts without a range of their own are left as they are.
        {"BurgerResturantDifficulty", "-12", -12},
        {SaveKeys::RetentionValue, "2147483647", std::numeric_limits<int>::max()},
    };
    JsonNode stored;
    for (const Count& count : counts) stored.Set(count.key, JsonNode::Leaf(count.stored));
    files.Write("userData", EncodeSaveFile(stored));
    ASSERT_EQ(saver.Load(), LoadResult::Loaded);
    for (const Count& count : counts) EXPECT_EQ(GPrefs::GetInt(count.key), count.read) << count.key;

    // Play adds to them as it always has, and stops where the checks do.
    GPrefs::SetInt(SaveKeys::PiggyBank, AddSaturated(GPrefs::GetInt(SaveKeys::PiggyBank), 200));
    // -99999 was raised to 0 on loading, so 200 added gives 200; without that the player would be
    // left at -99799.
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::PiggyBank), 200);
    // Already at the top, the count stays there, and CountUp returns the count as stored and not
    // the sum.
    EXPECT_EQ(CountUp("Boost_ServeAll", 5), kMost);
    GPrefs::SetInt(SaveKeys::TotalGems, -1);
    EXPECT_EQ(GPrefs::GetInt(SaveKeys::TotalGems), 0);
    Frames();
    EXPECT_EQ(ToInt(DecodeSaveFile(*files.Read("userData", 1 << 24)).TextOf("Boost_ServeAll")), kMost);
}

/// Puts a save on the disk, or what is left of it.
using Placing = std::function<void(platform::Files&, const std::string& name, std::string bytes)>;

const Placing kIntact = [](platform::Files& files, const std::string& name, std::string bytes) {
    files.Write(name, bytes);
};
const Placing kGone = [](platform::Files&, const std::string&, std::string) {};
// Half of the bytes, as a write that was broken off would leave them.
const Placing kCut = [](platform::Files& files, const std::string& name, std::string bytes) {
    files.Write(name, bytes.substr(0, bytes.size() / 2));
};
const Placing kWithoutChecksum = [](platform::Files& files, const std::string& name, std::string bytes) {
    files.Write(name, EncodeSave(DecodeSaveFile(bytes)));
};
/// Far beyond what a save takes; sparse, so that only a reader that takes it whole pays for it.
const Placing kPadded = [](platform::Files& files, const std::string& name, std::string bytes) {
    // The tree at the front is whole and readable; what is wrong is the length of 64 MiB.
    files.Write(name, EncodeSave(DecodeSaveFile(bytes)));
    std::filesystem::resize_file(files.Folder() + "/" + name, 64 << 20);
};

/// Within the size limit, but with more nodes than the reader takes, so that every save would cost seconds.
const Placing kCrowded = [](platform::Files& files, const std::string& name, std::string) {
    files.Write(name, Crowded(JsonNode::kMaxNodes));
};

// Flips one bit in the first byte of the first match. With bit 0 the c of coins becomes a b, and
// 3/8 becomes 2/8, which is still a valid date, so that only the checksum can tell. The text is
// copied into the lambda because it runs long after this call.
Placing Flipped(std::string_view inside, int bit) {
    return [inside = std::string(inside), bit](platform::Files& files, const std::string& name, std::string bytes) {
        const size_t at = bytes.find(inside);
        // Without a match nothing would be damaged and the case would test an intact file, so it
        // fails here.
        ASSERT_NE(at, bytes.npos);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
        files.Write(name, bytes);
    };
}

/// What `placing` would put, with its last `count` bytes cut off.
Placing Trimmed(size_t count, Placing placing = kIntact) {
    // The cut comes first and the inner placing then works on what is left. The count must not
    // exceed the size, or the subtraction wraps round.
    return [count, placing](platform::Files& files, const std::string& name, std::string bytes) {
        bytes.resize(bytes.size() - count);
        placing(files, name, std::move(bytes));
    };
}

/// The save file and the last good one as start-up finds them, and what it makes of them.
struct FoundSaves {
    // Becomes the end of the test's name, so it must be unique in the list and made of letters and
    // digits.
    const char* name;
    Placing latest;
    Placing last;
    LoadResult result;
    /// The save that the store then holds, 0 for a new game.
    int coins;
    std::vector<std::string> keptAside;
};

// The two saves differ in both values, so the coins alone show which one was loaded: 2 the latest,
// 1 the last good one.
constexpr auto kLatest = R"({"coins":2, "when":"3/8/2026 9:05:03 PM"})";
constexpr auto kLast = R"({"coins":1, "when":"3/7/2026 9:05:03 PM"})";

class StartingSaveFile : public SaveFile, public testing::WithParamInterface<FoundSaves> {};

TEST_P(StartingSaveFile, LoadsTheLatestGoodSave) {
    const FoundSaves& found = GetParam();
    found.last(files, "userData.last", EncodeSaveFile(ParseJsonText(kLast)));
    found.latest(files, "userData", EncodeSaveFile(ParseJsonText(kLatest)));

    EXPECT_EQ(saver.Load(), found.result);
    EXPECT_EQ(GPrefs::GetInt("coins"), found.coins);
    const char* expected = found.coins == 0 ? "{}" : found.coins == 1 ? kLast : kLatest;
    // Both sides are parsed and written once more, because a decoded save writes its numbers in
    // quotes and the literals do not.
    EXPECT_EQ(ToJsonText(ParseJsonText(ToJsonText(GPrefs::AllGameData()))), ToJsonText(ParseJsonText(expected)));
    std::vector<std::string> aside;
    for (const char* name : {"userData.damaged", "userData.last.damaged"}) {
        if (files.Exists(name)) aside.emplace_back(name);
    }
    EXPECT_EQ(aside, found.keptAside);
    // A line in the log and a file set aside go together. A save that is merely missing gives
    // neither, even when the last good one is restored in its place.
    EXPECT_EQ(Logged("damaged") || Logged("Cannot read"), !aside.empty());
    // A save that was restored is whole again in the save file at once.
    Frames();
    // The restored save must also be written without a further change, so that the next start no
    // longer depends on the copy.
    if (found.result == LoadResult::RestoredLastGood) {
        EXPECT_EQ(SavedCoins(), 1);
    }
}

// The last good copy counts only when the latest save fails: damage to it alone is not even
// noticed. Two missing files are a new game, while a damaged save without a copy starts again but
// reports the damage.
INSTANTIATE_TEST_SUITE_P(
    Damage, StartingSaveFile,
    testing::Values(
        FoundSaves{"Intact", kIntact, kIntact, LoadResult::Loaded, 2, {}},
        FoundSaves{"WrittenBeforeChecksums", kWithoutChecksum, kIntact, LoadResult::Loaded, 2, {}},
        FoundSaves{"NewPlayer", kGone, kGone, LoadResult::Loaded, 0, {}},
        // "coins" becomes "coint", so that the coins would read 0.
        FoundSaves{"CoinsKey", Flipped("coins", 0), kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        FoundSaves{"Date", Flipped("3/8", 0), kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        FoundSaves{"Cut", kCut, kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        // Without the whole of its checksum's mark it must not pass for a file written before checksums.
        FoundSaves{"LastByteCut", Trimmed(1), kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        FoundSaves{"ChecksumCut", Trimmed(7), kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        FoundSaves{"FlippedAndLastByteCut",
                   Trimmed(1, Flipped("coins", 0)),
                   kIntact,
                   LoadResult::RestoredLastGood,
                   1,
                   {"userData.damaged"}},
        FoundSaves{"Oversized", kPadded, kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        FoundSaves{"Crowded", kCrowded, kIntact, LoadResult::RestoredLastGood, 1, {"userData.damaged"}},
        FoundSaves{"Lost", kGone, kIntact, LoadResult::RestoredLastGood, 1, {}},
        FoundSaves{"OnlyTheLastDamaged", kIntact, kCut, LoadResult::Loaded, 2, {}},
        FoundSaves{"Both",
                   Flipped("coins", 0),
                   kPadded,
                   LoadResult::DamagedAndKeptAside,
                   0,
                   {"userData.damaged", "userData.last.damaged"}},
        FoundSaves{"NoLastOne", kCut, kGone, LoadResult::DamagedAndKeptAside, 0, {"userData.damaged"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFile, KillingTheGameWhileItSavesLeavesAWholeSave) {
    saver.Load();
    // Large enough for most kills to land inside a write.
    GPrefs::SetString("filler", std::string(300'000, 'x'));
    // Writes a first whole save before a child is started, so that there is a file to read in the
    // first round.
    Frames();
    for (int round = 0; round < 20; ++round) {
        const int before = SavedCoins();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            alarm(60);  // In case the test ends first.
            // The child counts up and saves without end, so it never returns into the test. Its
            // store is its own; only the files are shared with the parent.
            for (int coins = before + 1;; ++coins) {
                GPrefs::SetInt("coins", coins);
                Frames();
            }
        }
        // The wait grows from 2 to 15.3 milliseconds over the rounds, so that the kills fall at
        // different points of a save.
        usleep(2000 + 700 * round);
        // SIGKILL cannot be caught, so the child has no chance to finish or tidy up. Waiting for
        // it afterwards makes sure that nothing is still writing when the file is read.
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // A torn file would already throw in SavedCoins. The number may have stayed the same, if
        // the kill came before the first save, but it must not go back.
        ASSERT_GE(SavedCoins(), before);
    }
}

}  // namespace
}  // namespace vantorel
