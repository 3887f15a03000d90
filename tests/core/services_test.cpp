/*
 * Runs analytics, attribution and remote configuration against simulated platform services whose
 * files, answers and failures the tests control. Events are checked in the text of the event file,
 * and fetched settings through the combo time, which is 3 by default and 9 once the test document
 * has been applied. Init drives the start-up task to its end, and RestartRemote replaces the
 * remote service to imitate a new run. Several tests depend on whether the service was replaced
 * between two steps.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/analytics/agreement_state.h"
#include "core/analytics/analytics.h"
#include "core/model/ads_settings.h"
#include "core/model/combo_settings.h"
#include "core/services/attribution.h"
#include "core/services/milestone_events.h"
#include "core/services/remote_configuration.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/remote_config.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kSlowCombos = R"({"comboSettings": {"delay": 9}, "KTV508_play": "1h"})";

struct ServicesTest : EngineTest {
    ServicesTest() { platform::ProvidePlatform({.files = platform::FaultyFiles::On}); }

    static auto& Files() { return platform::Simulated<platform::FaultyFiles, platform::Files>(); }
    static auto& Analytics() { return platform::Simulated<platform::LocalAnalytics, platform::Analytics>(); }
    static auto& Remote() { return platform::Simulated<platform::LocalRemoteConfig, platform::RemoteConfig>(); }
    // A file that does not exist reads as empty, so comparing with "" also covers the case in
    // which no event was ever written.
    static std::string EventLog() { return Files().Read(platform::kAnalyticsFile).value_or(""); }
    static float ComboTime() { return Global<ComboSettings>().comboExpireTime; }

    /// The service as the next run finds it.
    static void RestartRemote() { platform::Use<platform::RemoteConfig, platform::LocalRemoteConfig>(); }

    void Init() {
        const Task<> init = FirebaseManager::Init();
        // Steps simulated time by up to ten seconds and stops early once the task ends. A start-up
        // that still waits for a stalled service after that fails the check below.
        for (int second = 0; second < 10 && init.IsRunning(); ++second) RunFor(1);
        EXPECT_TRUE(init.HasSucceeded());
    }
};

TEST_F(ServicesTest, OnlyConsentOpensTheGate) {
    FirebaseManager::SendIfAgreed("unasked");
    AgreementStateHolder::SetState(AgreementState::Declined);
    FirebaseManager::SendIfAgreed("declined");
    EXPECT_EQ(EventLog(), "");

    AgreementStateHolder::SetState(AgreementState::Accepted);
    // The quote and the line break in the note have to come out escaped, because each event takes
    // one line of the file. In the expected text only the last "\n", outside the raw strings, is a
    // real line break.
    FirebaseManager::SendIfAgreed("end", {{"level", 3}, {"share", 0.5}, {"note", "a\"\n"}});
    EXPECT_EQ(EventLog(), R"({"time":"2026-03-04T12:00:00Z","service":"analytics","event":"end",)"
                          R"("parameters":{"level":3,"share":0.5,"note":"a\"\n"}})"
                          "\n");
    Files().FailWritesAfter(0);
    EXPECT_NO_THROW(FirebaseManager::SendIfAgreed("lost"));
}

TEST_F(ServicesTest, AnEventFileThatCannotBeWrittenIsLoggedOnceForEachCauseAndAWrongOneIsKeptAside) {
    std::vector<std::string> lines;
    const engine::LogRedirect log([&](engine::LogLevel, std::string_view line) {
        if (line.find("analytics") != line.npos) lines.emplace_back(line);
    });
    // Twenty events at a time, so that a log line for each failed event would stand out against
    // one for each cause.
    const auto sendMany = [] {
        for (int level = 1; level <= 20; ++level) FirebaseManager::SendEvent("level_start", {{"level", level}});
    };
    Files().FailWritesAfter(0);
    sendMany();
    // The error code differs from that of the first batch, so this counts as a new cause and earns
    // a second line. The third line comes when writing works again.
    Files().FailWritesAfter(0, EFBIG);
    sendMany();
    Files().StopFailing();
    sendMany();
    EXPECT_EQ(lines.size(), 3u) << "a full disk, a limit on the size of files, and writing again";
    EXPECT_THAT(lines.back(), HasSubstr("again"));
    EXPECT_EQ(Analytics().Sent("level_start").size(), 20u);

    // A link, to nothing or to a file of the player's, and a file that cannot be opened, are kept aside and a new
    // file begins.
    const std::string path = Files().Folder() + "/" + platform::kAnalyticsFile;
    const platform::TemporaryFolder elsewhere;
    std::ofstream(elsewhere.Path() + "/notes") << "not yours";
    // The batch above left a real file here, and a link cannot be created under a name that is
    // taken.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(Files().Folder() + "/gone/events", path);
    std::filesystem::create_symlink(elsewhere.Path() + "/notes", path + ".linked");
    // The order matters: a wrong file gets the first free name, so the second becomes "-2" only
    // because the first is still there. The suffix also tells the loop which prepared file to move
    // into place.
    std::vector<std::string> aside = {path + ".damaged", path + ".damaged-2"};
    if (geteuid() != 0) {  // Nothing is closed to the superuser.
        std::ofstream(path + ".locked") << "{}\n";
        std::filesystem::permissions(path + ".locked", std::filesystem::perms::none);
        aside.push_back(path + ".damaged-3");
    }
    for (const std::string& wrong : aside) {
        SCOPED_TRACE(wrong);
        lines.clear();
        if (wrong.ends_with("-2")) std::filesystem::rename(path + ".linked", path);
        if (wrong.ends_with("-3")) std::filesystem::rename(path + ".locked", path);
        sendMany();
        EXPECT_EQ(lines.size(), 1u);
        // symlink_status looks at the link itself. Following it would report the first one as
        // absent, since its target does not exist.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(wrong)));
        // All 20 events are in the new file, including the one that met the wrong file.
        EXPECT_EQ(std::ranges::count(EventLog(), '\n'), 20);
        std::filesystem::remove(path);
    }
    // "not yours" is 9 bytes, so nothing was written through the link.
    EXPECT_EQ(std::filesystem::file_size(elsewhere.Path() + "/notes"), 9u);
}

TEST_F(ServicesTest, FirstOpenAndCloseAreReportedOnceEvenIfStartUpIsRetried) {
    Init();
    Init();
    AgreementStateHolder::SetState(AgreementState::Accepted);
    runtime.Quit();
    EXPECT_EQ(Analytics().Sent("first_game_open").size(), 1u);
    EXPECT_EQ(Analytics().Sent("app_close").size(), 1u);
}

TEST_F(ServicesTest, MilestonesAreSentOnceAndCountWholeDays) {
    AllEventsManager::Call_TimeSpentInHours_Events(2h + 59min);
    EXPECT_EQ(EventLog(), "");
    AllEventsManager::Call_TimeSpentInHours_Events(24h);
    // The 24-hour milestone has already been sent, and 35 hours reaches no further one that would
    // repeat it.
    AllEventsManager::Call_TimeSpentInHours_Events(35h);
    EXPECT_EQ(Analytics().Sent("time_spent_hours_24").size(), 1u);

    AllEventsManager::Call_TimeSpentToLevel_Event(20, 5h + 29min);
    // Hours are rounded to the nearest whole one, with a half going up: 5 h 29 min gives 5, and 26
    // h 30 min gives 27.
    AllEventsManager::Call_TimeSpentToLevel_Event(50, 26h + 30min);
    EXPECT_THAT(EventLog(), HasSubstr(R"({"time_spent_to_level_20":5})"));
    EXPECT_THAT(EventLog(), HasSubstr(R"({"time_spent_to_level_50":27})"));
}

TEST_F(ServicesTest, AttributionNeedsNoConsentAndKeepsItsTokensSecret) {
    Global<platform::Settings>().Set("attribution.purchase_token", "s3cret");
    // No agreement state is set in this test, and the revenue event is still expected in the file.
    AdjustEventsManager::CallRevenueEvent(AdjustEventsManager::adjustIAPEvent, 1.99, "EUR", "gems");
    EXPECT_THAT(EventLog(), HasSubstr(R"({"in_apps_purchase":"gems","revenue":1.99,"currency":"EUR"})"));
    EXPECT_THAT(EventLog(), Not(HasSubstr("s3cret")));
    EXPECT_THAT(log, testing::Each(Not(HasSubstr("s3cret"))));
}

TEST_F(ServicesTest, FetchedValuesOverlayTheDefaultsAndAreKeptForARunWithoutNetwork) {
    Files().Write("remote_config.json", kSlowCombos);
    RestartRemote();
    Remote().Fetch();
    RestartRemote();
    // Set after the restart, so that it applies to the service Init will use. The 9 can then come
    // only from what the earlier fetch kept.
    Remote().script.fails = true;
    Init();
    EXPECT_EQ(ComboTime(), 9);
    EXPECT_EQ(Global<RemoteConfiguration>().InfinieLivesTimeInMinutes(), 60);
    EXPECT_GT(Global<AdsSettings>().DailyLimit, 0);
}

TEST_F(ServicesTest, ADocumentWithAMistakeChangesNothingAndDoesNotStopTheNextFetch) {
    for (const std::string mistake :
         {R"("game_update_version": "ten")", R"("interstitialAd": "{")", R"("boostsSettings": [])",
          R"("boostsSettings": [{"boost type": "magic"}])", "]",
          R"("generalQuests": [{"QuestType": "GeneralQuestCooking", "Required": 5, "RequiredMultiplier": 1.5,)"
          R"( "Reward": 5, "RewardMultiplier": 1.2, "QuestName": "x"}])",
          R"("generalQuests": [{"QuestType": "GeneralQuestTodo", "Required": 0, "RequiredMultiplier": 1.5,)"
          R"( "Reward": 5, "RewardMultiplier": 1.2, "QuestName": "x"}])",
          R"("KTV508_xpromo_campaigns": {"xpromo_campaigns": [{"buttonText": 5}]})",
          R"("KTV508_v2_xpromo_campaigns": {"xpromo_campaigns": {}})"}) {
        // Each mistake sits beside a valid delay of 9. A combo time still at 3 shows that the
        // whole document was refused, not just its faulty part.
        Files().Write("remote_config.json", R"({"comboSettings": {"delay": 9}, )" + mistake + "}");
        RestartRemote();
        Init();
        EXPECT_EQ(ComboTime(), 3) << mistake;
    }
    EXPECT_ANY_THROW(ComboSettings::Read(R"({"3x combo coins earnings": "six"})"));
    Files().Write("remote_config.json", kSlowCombos);
    // There is no restart after the last mistake, so the same service that refused a document has
    // to accept this one.
    Init();
    EXPECT_EQ(ComboTime(), 9);
}

TEST_F(ServicesTest, StartUpGoesOnWhenServicesFailOrStallAndALateAnswerStillCounts) {
    Files().Write("remote_config.json", kSlowCombos);
    Analytics().script.fails = true;
    Init();
    // Init succeeds although analytics failed, but the waiting document is not applied in that
    // run.
    EXPECT_EQ(ComboTime(), 3);

    Analytics().script.fails = false;
    Remote().script.stalls = true;
    Init();
    EXPECT_EQ(ComboTime(), 3);
    Remote().script.stalls = false;
    // Init gave up waiting and left the defaults. The fetch itself was still open, so its answer
    // is applied as soon as frames run again.
    Frames();
    EXPECT_EQ(ComboTime(), 9);
}

TEST_F(ServicesTest, AnUpdateIsRequiredOnlyByANewerVersion) {
    Init();
    EXPECT_FALSE(Global<RemoteConfiguration>().IsUpdateRequired());
    // Parts compare as numbers, so 2 is less than 10, where a comparison as text would put "9.2"
    // after "9.10".
    EXPECT_LT(Version::Parse("9.2.0"), Version::Parse("9.10"));
    Files().Write("remote_config.json", R"({"game_update_version": "100.0"})");
    Init();
    EXPECT_TRUE(Global<RemoteConfiguration>().IsUpdateRequired());
}

}  // namespace
}  // namespace vantorel
