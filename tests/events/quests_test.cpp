// Quests: their tables, their saved state and the service that counts deeds towards them.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

#include "core/events/core_events.h"
#include "core/model/quests_model.h"
#include "core/save/gprefs.h"
#include "core/services/remote_configuration.h"
#include "engine/assets/asset_files.h"
#include "events/quests/quest_canvas.h"
#include "events/quests/quests_service.h"
#include "events/quests/quests_setup.h"
#include "lobby/rooms/room_contracts.h"
#include "support/model_test.h"

namespace vantorel {
namespace {

using enum DailyQuestType;
using enum GeneralQuestType;
using ::testing::HasSubstr;

// Builds one entry of the remote quest document. The multiplier is passed as text and goes in
// unquoted, so a test can supply a value such as 0 or -1.5; doubled braces are how fmt writes a
// single one.
std::string Entry(std::string_view kind, int required, std::string_view multiplier = "1.5") {
    return fmt::format(R"({{"QuestType":"{}","Required":{},"RequiredMultiplier":{},"Reward":5,)"
                       R"("RewardMultiplier":1.2,"QuestName":"x"}})",
                       kind, required, multiplier);
}

TEST(QuestKinds, TheOneSpeltAnewKeepsTheNameThatSavesAndTheRemoteDocumentKnow) {
    EXPECT_EQ(EnumName(DailyQuestOpenRestaurant), "DailyQuestOpenResturant");
    EXPECT_EQ(EnumName(GeneralQuestOpenRestaurant), "GeneralQuestOpenResturant");
    EXPECT_EQ(EnumName(GeneralQuestWaiterTips), "GeneralQuestWaiterTips");
    // Both spellings are accepted when reading, but only the old one is written. Letter case
    // counts under Exact, and the sample for Ignore also has spaces around the name. Digits are
    // read as the number of the kind, so 7 and 0 name kinds as well.
    const struct {
        std::string_view text;
        LetterCase letterCase;
        std::optional<GeneralQuestType> kind;
    } cases[] = {
        {"GeneralQuestOpenResturant", LetterCase::Exact, GeneralQuestOpenRestaurant},
        {" generalquestopenresturant ", LetterCase::Ignore, GeneralQuestOpenRestaurant},
        {"generalquestopenresturant", LetterCase::Exact, std::nullopt},
        {"GeneralQuestOpenRestaurant", LetterCase::Exact, GeneralQuestOpenRestaurant},
        {"7", LetterCase::Exact, GeneralQuestOpenRestaurant},
        {"0", LetterCase::Exact, GeneralQuest2XCombo},
        {"GeneralQuestWaiterTips", LetterCase::Exact, GeneralQuestWaiterTips},
    };
    for (const auto& [text, letterCase, kind] : cases) {
        EXPECT_EQ(TryParseEnum<GeneralQuestType>(text, letterCase), kind) << text;
    }
    EXPECT_EQ(TryParseEnum<DailyQuestType>("DailyQuestOpenResturant"), DailyQuestOpenRestaurant);
}

TEST(QuestTables, ADailyTableMustCoverEveryCountFromNoneAndAskForSomething) {
    // The first cell is a range with both ends included, and a range without an upper end, such as
    // 51_, is open.
    const auto rows = DailyQuestTables::ReadRows("Level Number,Required,Reward\n0_10,2,3\n11_50,3,4\n51_,4,5\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].target, 3);
    EXPECT_EQ(rows[2].reward, 5);

    // The ranges must join without a gap: after 0_10 the next one has to start at 11, so 12_ is
    // refused. They must also begin at 0 and end in one open row, because otherwise some count
    // would find no row.
    const struct {
        const char* body;
        const char* error;
    } kBroken[] = {
        {"0_10,0,3\n11_,3,4\n", "at least 1"},        {"1_10,2,3\n11_,3,4\n", "start at 0"},
        {"0_10,2,3\n12_,3,4\n", "start at 11"},       {"0_10,2,3\n11_50,3,4\n", "open"},
        {"0_10,two,3\n11_,3,4\n", "Required"},        {"", "no rows"},
        {"0_,2,3\n5_,3,4\n", "follows the open row"},
    };
    for (const auto& [body, error] : kBroken) {
        EXPECT_THAT(ErrorOf([&] { DailyQuestTables::ReadRows(std::string("Level Number,Required,Reward\n") + body); }),
                    HasSubstr(error))
            << body;
    }
}

TEST(QuestTables, TheFirstRemoteEntryOfAKindWinsAndKindsIgnoreCase) {
    QuestsModel model;
    // Both entries name the same kind, the first one in small letters. The target of 5 comes from
    // the first; the second, with 9, is passed over without an error.
    model.SetGeneralQuests(
        RemoteQuestsData::Read(fmt::format("[{},{}]", Entry("generalquesttodo", 5), Entry("GeneralQuestTodo", 9))));
    ASSERT_TRUE(model.GetGeneralQuestBalance(GeneralQuestTodo));
    EXPECT_EQ(model.GetGeneralQuestBalance(GeneralQuestTodo)->target, 5);
    // A kind that the document does not mention has no balance, so callers have to test the result
    // before they use it.
    EXPECT_FALSE(model.GetGeneralQuestBalance(GeneralQuestJobs));
}

TEST(QuestTables, ARemoteDocumentWithAMistakeIsRefusedWhole) {
    // The first document pairs a sound entry with a kind that does not exist, and the sound one
    // does not save it. The others have a target of 0, a multiplier that is not above zero, an
    // object in place of the array, and a text that breaks off.
    for (const std::string& document :
         {fmt::format("[{},{}]", Entry("GeneralQuestTodo", 5), Entry("GeneralQuestCooking", 5)),
          fmt::format("[{}]", Entry("GeneralQuestTodo", 0)), fmt::format("[{}]", Entry("GeneralQuestTodo", 3, "0")),
          fmt::format("[{}]", Entry("GeneralQuestTodo", 3, "-1.5")), std::string("{}"), std::string("[")}) {
        EXPECT_THROW(RemoteQuestsData::Read(document), FormatError) << document;
    }
}

TEST(QuestTables, GrowthIsInSinglePrecisionAndKeptWithinLimits) {
    // The value is the base times the multiplier once per level: 10 x 1.5 x 1.5 is 22.5 and gives
    // 22, and 5 x 1.2 x 1.2 is 7.2 and gives 7.
    EXPECT_EQ(GrownQuestValue(10, 1.5f, 2), 22);
    EXPECT_EQ(GrownQuestValue(5, 1.2f, 2), 7);
    // Here 5 x 0.1 to the fourth power is far below one, yet a target of 0 would be no quest, so 1
    // is the floor. The next line meets the upper limit of a million.
    EXPECT_EQ(GrownQuestValue(5, 0.1f, 4), 1);
    EXPECT_EQ(GrownQuestValue(1000, 10.f, 30), 1'000'000);
}

TEST(QuestCountdown, HoursLeaveWholeDaysOut) {
    EXPECT_EQ(QuestCountdownText(FromMinutes(30) + FromSeconds(5)), "0h 30m 5s");
    // 29 hours are one day and 5 hours, and only the 5 are shown. A time that has already passed
    // reads as zero and not as a negative number.
    EXPECT_EQ(QuestCountdownText(FromHours(29) + FromSeconds(9)), "5h 0m 9s");
    EXPECT_EQ(QuestCountdownText(-FromSeconds(3)), "0h 0m 0s");
}

/// The built-in tables and remote defaults, and a quests service started as the game starts it.
class Quests : public ModelTest {
protected:
    // The interface is bound to the same global object that the tests inspect, so code that asks
    // for IQuestsService and the checks here share one state.
    Quests() { ProvideAs<IQuestsService>(Global<QuestsService>()); }

    // Loads the state first and subscribes afterwards, so updates counts only what happens after
    // the load. A test that needs a certain save or clock has to set it before calling this.
    void Start() {
        InitQuestsService();
        Service().OnQuestUpdated.Subscribe(&listener, [this] { ++updates; });
    }

    static QuestsService& Service() { return Global<QuestsService>(); }
    static const QuestsSavedState& State() { return Service().State(); }

    /// A saved state of today with these daily and general kinds, each at 0 of the given target.
    static void Save(std::vector<DailyQuestType> daily, std::vector<GeneralQuestType> general, int target = 3) {
        QuestsSavedState state;
        // Dating the list today keeps the load from renewing it, so the daily kinds chosen by the
        // test are still there after Start.
        state.createDailyQuestsTime = Today();
        for (const DailyQuestType type : daily) {
            DailyQuestProgress quest;
            quest.questTypeTyped = type;
            // The given target does not outlast the load for kinds that are on offer, since Start
            // takes their targets from the tables and the remote defaults.
            quest.target = target;
            quest.reward = 2;
            state.dailyQuestProgress.push_back(quest);
        }
        for (const GeneralQuestType type : general) {
            GeneralQuestProgress quest;
            quest.questTypeTyped = type;
            quest.target = target;
            quest.reward = 2;
            state.generalQuestsProgress.push_back(quest);
        }
        // This only writes the save. The service sees it at the next load, so the call belongs
        // before Start.
        GPrefs::SetString(QuestsStateRepository::kKey, state.ToJson());
    }

    // A set drops repeated kinds, so a size of 5 shows that the daily quests are all different.
    static std::set<int> DailyKinds() {
        std::set<int> kinds;
        for (const auto& quest : State().dailyQuestProgress) kinds.insert(static_cast<int>(quest.questTypeTyped));
        return kinds;
    }

    Owner listener;
    // Counts the calls of OnQuestUpdated since Start.
    int updates = 0;
};

TEST_F(Quests, ANewPlayerGetsFiveDailyAndFiveGeneralQuestsOfDistinctKindsUntilMidnight) {
    Start();
    EXPECT_EQ(DailyKinds().size(), 5u);
    std::set<int> general;
    for (const auto& quest : State().generalQuestsProgress) {
        general.insert(static_cast<int>(quest.questTypeTyped));
        EXPECT_GE(quest.target, 1);
    }
    EXPECT_EQ(general.size(), 5u);
    // The day ends at the midnight after today, whatever the hour of the start.
    EXPECT_EQ(Service().NextResetTime(), Today() + std::chrono::days(1));
    // The drawn quests are saved during the load itself, so a second start on the same day finds
    // the same list.
    EXPECT_FALSE(GPrefs::GetString(QuestsStateRepository::kKey).empty());
    EXPECT_EQ(updates, 0) << "subscribed after the first load";
}

TEST_F(Quests, ADeedAdvancesTheFirstQuestOfItsKindUpToItsTargetAndOnlyAChangeIsToldAndSaved) {
    // DailyQuestTodo stands in the list twice on purpose, to show which of the two a deed reaches.
    Save({DailyQuestTodo, DailyQuestTodo, DailyQuestJobs, DailyQuestWinStars, DailyQuestCollectLikes},
         {GeneralQuestTodo, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestCollectLikes, GeneralQuestServeDishes});
    Start();
    // The tables ask for one task a day and three in all.
    ASSERT_EQ(State().dailyQuestProgress[0].target, 1);
    ASSERT_EQ(State().generalQuestsProgress[0].target, 3);
    GetEvent<ToDoCompletedEvent>().InvokeForGlobal();
    EXPECT_EQ(State().dailyQuestProgress[0].progress, 1);
    EXPECT_EQ(State().dailyQuestProgress[1].progress, 0);
    EXPECT_EQ(State().generalQuestsProgress[0].progress, 1);
    EXPECT_TRUE(Service().IsAnyDailyQuestToClaimReward());
    EXPECT_FALSE(Service().IsAnyGeneralQuestCompleted());
    EXPECT_EQ(updates, 1);

    // The general quest stands at 1 of 3. The first two calls bring it to 3, and the third finds
    // both quests full, so updates goes from 1 to 3 and not to 4.
    for (int i = 0; i < 3; ++i) Service().TodoCompleted();
    EXPECT_EQ(State().dailyQuestProgress[0].progress, 1);
    EXPECT_EQ(State().dailyQuestProgress[1].progress, 0) << "only the first of a kind counts";
    EXPECT_EQ(State().generalQuestsProgress[0].progress, 3);
    EXPECT_TRUE(Service().IsAnyGeneralQuestCompleted());
    EXPECT_EQ(updates, 3) << "the last changed nothing";

    const std::string saved = GPrefs::GetString(QuestsStateRepository::kKey);
    // No quest in either list asks for this deed, so listeners stay quiet and the saved text
    // remains the same.
    Service().ToolUpgraded();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(GPrefs::GetString(QuestsStateRepository::kKey), saved);
}

TEST_F(Quests, CoinsEarnedOutsideALevelCount) {
    Save({DailyQuestEarnCoins, DailyQuestTodo, DailyQuestJobs, DailyQuestWinStars, DailyQuestCollectLikes},
         {GeneralQuestEarnCoins, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestCollectLikes,
          GeneralQuestServeDishes},
         500);
    Start();
    // One call adds the whole amount and not one step. Progress stops at the target, so seeing all
    // 300 also means that both targets are at least that high.
    Service().CoinsEarned(300);
    EXPECT_EQ(State().dailyQuestProgress[0].progress, 300);
    EXPECT_EQ(State().generalQuestsProgress[0].progress, 300);
}

TEST_F(Quests, MidnightRenewsTheDailyListWithOtherKindsAndTellsAnOpenPopup) {
    // The clock starts at 23:59:00. Advancing 59 seconds reaches 23:59:59, still the same day, and
    // 2 more seconds reach 00:00:01 of the next. It has to be set before Start, which dates the
    // list.
    Clock().Set(platform::UtcTime(std::chrono::sys_days(std::chrono::year{2026} / 3 / 4)) + std::chrono::hours(23) +
                std::chrono::minutes(59));
    Start();
    const std::set<int> before = DailyKinds();
    // Marks a quest of the old list as rewarded, so that the last check can tell that the renewed
    // list does not inherit the mark. The mark itself does not count as an update, as the 0 below
    // shows.
    Service().SetDailyQuestRewarded(0);
    Clock().Advance(59);
    GetEvent<GlobalTimerUpdatedEvent>().InvokeForGlobal();
    EXPECT_EQ(updates, 0) << "still the same day";
    Clock().Advance(2);
    GetEvent<GlobalTimerUpdatedEvent>().InvokeForGlobal();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(DateOf(State().createDailyQuestsTime), Today());
    EXPECT_EQ(Service().NextResetTime(), Today() + std::chrono::days(1));
    const std::set<int> after = DailyKinds();
    EXPECT_EQ(after.size(), 5u);
    // Eleven kinds are on offer at the start, so at least one of yesterday's has to come back, and at most four.
    std::vector<int> common;
    // set_intersection needs sorted input, which std::set provides by iterating in order.
    std::ranges::set_intersection(before, after, std::back_inserter(common));
    EXPECT_LE(common.size(), 4u);
    EXPECT_FALSE(State().dailyQuestProgress[0].rewarded);
}

TEST_F(Quests, AStartOnALaterDayRenewsTheDailyListAndTheSameDayKeepsIt) {
    Save({DailyQuestTodo, DailyQuestJobs, DailyQuestWinStars, DailyQuestCollectLikes, DailyQuestServeDishes},
         {GeneralQuestTodo, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestCollectLikes, GeneralQuestServeDishes});
    Start();
    // These are the numbers of the five daily kinds saved above, in ascending order and not in the
    // order of the list.
    EXPECT_EQ(DailyKinds(), (std::set<int>{4, 5, 6, 8, 9}));
    Clock().Advance(24 * 3600);
    // Loads the saved state again as a new start would, now one day later, so the date of the list
    // no longer matches.
    Service().RestoreState();
    EXPECT_NE(DailyKinds(), (std::set<int>{4, 5, 6, 8, 9}));
    EXPECT_EQ(State().generalQuestsProgress[0].questTypeTyped, GeneralQuestTodo) << "general quests never expire";
}

TEST_F(Quests, ClaimingAGeneralQuestReplacesItByAnotherKindAndRaisesItsKindsLevel) {
    Save({DailyQuestTodo, DailyQuestJobs, DailyQuestWinStars, DailyQuestCollectLikes, DailyQuestServeDishes},
         {GeneralQuestTodo, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestCollectLikes, GeneralQuestServeDishes},
         1);
    Start();
    // Slot 1 has no progress, so the request is ignored and the quest stays where it is.
    Service().ReplaceGeneralQuest(1);
    EXPECT_EQ(State().generalQuestsProgress[1].questTypeTyped, GeneralQuestJobs) << "not done yet";

    // Three deeds are needed although the save says 1, because the load raised the target to 3.
    for (int i = 0; i < 3; ++i) Service().TodoCompleted();
    Service().ReplaceGeneralQuest(0);
    const GeneralQuestType replacement = State().generalQuestsProgress[0].questTypeTyped;
    EXPECT_NE(replacement, GeneralQuestTodo);
    // The new kind must occur once only, so it was not drawn from the four quests that stayed.
    EXPECT_EQ(std::ranges::count(State().generalQuestsProgress, replacement, &GeneralQuestProgress::questTypeTyped), 1);
    EXPECT_EQ(State().generalQuestsProgress[0].progress, 0);
    // The level belongs to the kind and not to the slot, so it remains when the quest itself is
    // gone.
    EXPECT_EQ(State().GetLevelOfGeneralQuest(GeneralQuestTodo), 1);
}

TEST_F(Quests, TargetsFollowTheConfigurationAtEachLoadAndRewardedQuestsCannotBeSwapped) {
    Save({DailyQuestJobs, DailyQuestTodo, DailyQuestWinStars, DailyQuestCollectLikes, DailyQuestServeDishes},
         {GeneralQuestTodo, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestCollectLikes, GeneralQuestServeDishes},
         99);
    Start();
    // The built-in table asks for 2 won levels and the remote defaults for 3 tasks.
    EXPECT_EQ(State().dailyQuestProgress[0].target, 2);
    EXPECT_EQ(State().generalQuestsProgress[0].target, 3);

    // A rewarded quest has to stay in its slot until the day ends; if it could be swapped, one
    // slot would pay out more than once a day.
    Service().SetDailyQuestRewarded(1);
    EXPECT_FALSE(Service().TryReplaceDailyQuest(1));
    EXPECT_EQ(State().dailyQuestProgress[1].questTypeTyped, DailyQuestTodo);
    EXPECT_TRUE(Service().TryReplaceDailyQuest(2));
    EXPECT_EQ(DailyKinds().size(), 5u);
    // Slot 2 held DailyQuestWinStars. The swap draws a kind that is not in the list, so there are
    // still five different ones.
    EXPECT_EQ(DailyKinds().count(static_cast<int>(DailyQuestWinStars)), 0u);
}

TEST_F(Quests, AKindThatIsNoLongerOfferedIsReplacedAndAMissingRewardIsFilledIn) {
    Save({DailyQuestUpgradeTeam, DailyQuestTodo, DailyQuestJobs, DailyQuestWinStars, DailyQuestCollectLikes},
         {GeneralQuestWaiterTips, GeneralQuestJobs, GeneralQuestWinStars, GeneralQuestCollectLikes,
          GeneralQuestServeDishes});
    QuestsSavedState state = QuestsSavedState::FromJson(GPrefs::GetString(QuestsStateRepository::kKey));
    // Save always writes a reward of 2, so the state is read back, changed and stored again to get
    // one with no reward. The load then fills in 3 from the table.
    state.dailyQuestProgress[1].reward = 0;
    GPrefs::SetString(QuestsStateRepository::kKey, state.ToJson());
    Start();
    EXPECT_NE(State().dailyQuestProgress[0].questTypeTyped, DailyQuestUpgradeTeam) << "from 10 levels only";
    EXPECT_NE(State().generalQuestsProgress[0].questTypeTyped, GeneralQuestWaiterTips) << "switched off";
    EXPECT_EQ(State().dailyQuestProgress[1].reward, 3);
}

TEST_F(Quests, AnUnreadableSaveIsKeptAsideAndNewQuestsAreDrawn) {
    // Progress is a word where a number belongs. The whole text is set aside under a second key
    // before new quests overwrite the first.
    GPrefs::SetString(QuestsStateRepository::kKey, R"({"dailyQuestProgress":[{"progress":"lots"}]})");
    Start();
    EXPECT_EQ(State().dailyQuestProgress.size(), 5u);
    EXPECT_EQ(GPrefs::GetString("QuestsState.damaged"), R"({"dailyQuestProgress":[{"progress":"lots"}]})");
    EXPECT_TRUE(Logged("QuestsState is damaged"));
}

TEST_F(Quests, AStateSurvivesItsJsonWithTheKeysInOrder) {
    Save({DailyQuestJobs}, {GeneralQuestTodo});
    QuestsSavedState state = QuestsSavedState::FromJson(GPrefs::GetString(QuestsStateRepository::kKey));
    state.IncrementGeneralQuestLevel(GeneralQuestTodo);
    state.IncrementGeneralQuestLevel(GeneralQuestTodo);
    state.dailyQuestProgress[0].rewarded = true;
    const std::string json = state.ToJson();
    // The text is matched exactly, so renaming a field, moving it or writing the kind by name
    // instead of by number would fail here, just as it would change what saves contain.
    EXPECT_THAT(json, HasSubstr(R"({"progress":0,"target":3,"reward":2,"questTypeTyped":5,"rewarded":true})"));
    EXPECT_LT(json.find("createDailyQuestsTime"), json.find("dailyQuestProgress"));
    const QuestsSavedState read = QuestsSavedState::FromJson(json);
    EXPECT_EQ(read.GetLevelOfGeneralQuest(GeneralQuestTodo), 2);
    EXPECT_EQ(read.createDailyQuestsTime, Today());
    // Missing lists read as empty ones and are not damage.
    EXPECT_TRUE(QuestsSavedState::FromJson("{}").dailyQuestProgress.empty());
}

TEST_F(Quests, TheOldLayoutMovesOverOnceWithItsFinishedQuestsAndTheLevels) {
    // The old layout spreads the state over many keys. DailyQuest0 holds the number of the kind in
    // slot 0, and a key named after that kind holds its progress, with the level under a third key
    // for general quests.
    GPrefs::SetString("DailyQuestSeed", "17");
    GPrefs::SetString("GeneralQuestSeed", "4");
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(Today())};
    // The old date is written as month/day/year without leading zeros. It is today's, so the daily
    // quests are taken over and not drawn afresh.
    GPrefs::SetString("DailyQuestTime",
                      fmt::format("{}/{}/{}", static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()),
                                  static_cast<int>(today.year())));
    GPrefs::SetInt("DailyQuest0", static_cast<int>(DailyQuestWinStars));
    // A progress of -1 stands for a finished quest. It arrives as completed but not yet rewarded,
    // so the player can still claim it.
    GPrefs::SetInt("DailyQuestWinStars", -1);
    GPrefs::SetInt("DailyQuest1", -1);
    GPrefs::SetInt("DailyQuest2", static_cast<int>(DailyQuestOpenRestaurant));
    GPrefs::SetInt("GeneralQuest0", static_cast<int>(GeneralQuestTodo));
    GPrefs::SetInt("GeneralQuestTodo", 2);
    GPrefs::SetInt("GeneralQuestTodoLevel", 2);
    Start();
    const DailyQuestProgress& stars = State().dailyQuestProgress[0];
    EXPECT_EQ(stars.questTypeTyped, DailyQuestWinStars);
    EXPECT_TRUE(stars.IsCompleted());
    EXPECT_FALSE(stars.rewarded);
    EXPECT_EQ(State().generalQuestsProgress[0].questTypeTyped, GeneralQuestTodo);
    EXPECT_EQ(State().generalQuestsProgress[0].progress, 2);
    // The target is grown by the level that was carried over: 3 raised twice by 1.5.
    EXPECT_EQ(State().generalQuestsProgress[0].target, GrownQuestValue(3, 1.5f, 2));
    EXPECT_EQ(State().GetLevelOfGeneralQuest(GeneralQuestTodo), 2);
    for (const char* key : {"DailyQuestSeed", "GeneralQuestSeed", "DailyQuestTime", "DailyQuest0", "DailyQuest1",
                            "DailyQuestWinStars", "GeneralQuest0", "GeneralQuestTodo", "GeneralQuestTodoLevel"}) {
        // The old keys have to go, or the next start would move them again over newer progress.
        EXPECT_FALSE(GPrefs::HasKey(key)) << key;
    }
    EXPECT_TRUE(GPrefs::HasKey("DailyQuest2")) << "a kind without a table keeps its slot";
    EXPECT_EQ(State().dailyQuestProgress.size(), 5u);
}

TEST_F(Quests, AnUnreadableOldDateFinishesTheMoveWithANewDailyList) {
    GPrefs::SetString("DailyQuestSeed", "17");
    // A date that cannot be read cannot be shown to be today's, so the daily quests under it are
    // not taken over. The seed key is removed all the same, which keeps the move from being
    // repeated.
    GPrefs::SetString("DailyQuestTime", "the day before");
    GPrefs::SetInt("DailyQuest0", static_cast<int>(DailyQuestJobs));
    GPrefs::SetInt("DailyQuestJobs", 1);
    Start();
    EXPECT_FALSE(GPrefs::HasKey("DailyQuestSeed"));
    EXPECT_EQ(DateOf(State().createDailyQuestsTime), Today());
    EXPECT_EQ(State().dailyQuestProgress.size(), 5u);
    EXPECT_EQ(std::ranges::count(State().dailyQuestProgress, 1, &DailyQuestProgress::progress), 0)
        << "yesterday's progress is dropped";
}

TEST_F(Quests, EveryKindOnOfferAtTheStartHasABalance) {
    Start();
    const QuestsSettings& settings = Global<QuestsSettings>();
    const auto daily = settings.GetAvailableDailyQuests(0);
    const auto general = settings.GetAvailableGeneralQuests(0);
    EXPECT_GE(daily.size(), 5u);
    // Five general quests are shown at once and a claimed one must be replaced by another kind, so
    // a sixth has to be on offer.
    EXPECT_GE(general.size(), 6u);
    // A kind on offer without a balance could be drawn and would then have no target. The counts
    // range from a new player to one far beyond the start.
    for (int levels : {0, 10, 11, 400}) {
        for (const DailyQuestType type : settings.GetAvailableDailyQuests(levels)) {
            EXPECT_TRUE(Global<QuestsModel>().GetDailyQuestBalance(type, levels)) << EnumName(type) << levels;
        }
        for (const GeneralQuestType type : settings.GetAvailableGeneralQuests(levels)) {
            EXPECT_TRUE(Global<QuestsModel>().GetGeneralQuestBalance(type)) << EnumName(type);
        }
    }
    // DailyQuestUpgradeTools is offered from 3 levels on: it is absent at 2 and present once at 3.
    EXPECT_EQ(std::ranges::count(settings.GetAvailableDailyQuests(2), DailyQuestUpgradeTools), 0);
    EXPECT_EQ(std::ranges::count(settings.GetAvailableDailyQuests(3), DailyQuestUpgradeTools), 1);
    EXPECT_FALSE(Logged("left out"));
}

}  // namespace
}  // namespace vantorel
