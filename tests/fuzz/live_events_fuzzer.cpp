// Whatever a table server, the remote configuration or a damaged save holds for gifts, quests, the chest challenge,
// seasons and the daily calendar, the readers either accept it or throw FormatError.
#include <cstdint>
#include <memory>

#include "core/model/chest_challenge_config.h"
#include "core/model/chest_challenge_steps.h"
#include "core/model/general_csv.h"
#include "core/model/gift_tables.h"
#include "core/model/quests_model.h"
#include "core/model/season_tables.h"
#include "core/save/date_time.h"
#include "engine/runtime/global.h"
#include "events/chest/chest_challenge_state.h"
#include "events/quests/quests_state.h"
#include "events/seasons/season_progress.h"
#include "fuzz/attempt.h"
#include "platform/clock.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // Dates are read in local time.
    static const bool clock = [] {
        const auto noon = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);
        engine::Provide<platform::Clock>(std::make_unique<platform::FixedClock>(noon));
        return true;
    }();
    (void)clock;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Attempt([&] {
        const GeneralCSV file = GeneralCSV::Parse(text);
        Attempt([&] { file.Table<GiftPacksTable>(); });
        Attempt([&] { file.Table<WelcomeBackTable>(); });
        Attempt([&] { file.Table<GameEventRewardsTable>(); });
        Attempt([&] { file.Table<SeasonsTable>(); });
        Attempt([&] { file.Table<DailyQuestTables>(); });
        Attempt([&] { file.Table<ChestChallengeSteps>(); });
    });
    Attempt([&] { DailyQuestTables::ReadRows(text); });
    Attempt([&] { RemoteQuestsData::Read(text); });
    Attempt([&] { ChestChallengeConfig::Read(text); });
    // The saved records: the quests, the chest challenge, a season, and the calendar's dates in both of their forms.
    Attempt([&] { QuestsSavedState::FromJson(text); });
    Attempt([&] { ChallengeProgressData::FromJson(text); });
    Attempt([&] { NextChallengeData::FromJson(text); });
    Attempt([&] { SeasonProgressData::FromJson(text, 24); });
    (void)TryParseDateTime(text);
    (void)JsonDateTime::FromJson(text);
    return 0;
}
