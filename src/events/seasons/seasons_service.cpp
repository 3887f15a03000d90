/*
 * Keeps the one Christmas season built from the general file and the save, and answers the
 * questions other code asks about it. SetUp builds the event object, and runs again after a
 * restored save or the start of a test season. Everything else reads that object, which is null
 * when the tables give no season.
 */
#include "events/seasons/seasons_service.h"

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/save/gprefs.h"
#include "engine/base/log.h"
#include "level/characters/characters_manager.h"
#include "level/engine/level_events.h"

namespace vantorel {

void SeasonsService::Initialize() {
    SetUp();
    // Each call rebuilds the season, but the handlers are added once; a second set would credit a
    // won level twice.
    if (std::exchange(subscribed, true)) return;
    GetEvent<LevelCompletedEvent>().Subscribe(this, [this](const LevelCompletedEventArgs& args) {
        if (args.Status != LevelCompletionStatus::Win || !christmas) return;
        args.Rewards.SeasonCoins = christmas->AddCollectables(christmas->CollectableReward());
    });
    // A save brought back from the cloud brings its own progress.
    GetEvent<SaveRestoredEvent>().Subscribe(this, [this] {
        SetUp();
        Global<CharactersManager>().LoadAdditionalSkins();
    });
}

// Replaces the event object, so a pointer handed out earlier does not outlive this call.
// Unreadable tables or a missing Christmas row leave no season at all.
void SeasonsService::SetUp() {
    const GeneralCSV& file = Global<AppModel>().GeneralCsv;
    SeasonsTable table;
    GameEventRewardsTable rewards;
    try {
        table = file.Table<SeasonsTable>();
        rewards = file.Table<GameEventRewardsTable>();
    } catch (const FormatError& error) {
        LogError("The seasons cannot be read: {}", error.what());
        christmas.reset();
        return;
    }
    const auto data = table.seasons.find(SeasonType::Christmas);
    if (data == table.seasons.end()) {
        christmas.reset();
        return;
    }
    SeasonData season = data->second;
    // A saved test start overrides both dates: started on Monday at noon, the season ends the next
    // Monday at noon.
    if (const auto start = GPrefs::FindDateTime(kTestSeasonKey)) {
        season.StartDate = *start;
        season.EndDate = *start + std::chrono::days(kTestSeasonDays);
    }
    // The skin packs that the rewards name can be given as gifts.
    for (const auto& [key, row] : rewards.rows) {
        // This must come before Setup, which takes the rewards by move.
        for (const GameEventReward& reward : row) {
            if (reward.type == GameEventRewardType::SkinsPack) Global<GiftSkinPacks>().keys.insert(reward.key);
        }
    }
    christmas = std::make_unique<ChristmasSeasonEvent>();
    christmas->Setup(std::move(season), table.steps[SeasonType::Christmas], std::move(rewards));
}

void SeasonsService::StartTestSeason() {
    GPrefs::SetDateTime(kTestSeasonKey, Now());
    // A temporary event serves only to name the progress key. Both save changes precede SetUp,
    // which reads the start back.
    GPrefs::DeleteKey(ChristmasSeasonEvent().ProgressKey());
    SetUp();
    // Its skins are on offer from now.
    Global<CharactersManager>().LoadAdditionalSkins();
    GetEvent<LiveOpsActivatedEvent>().InvokeForGlobal();
}

void SeasonsService::Refresh() {
    if (christmas) christmas->UpdateState();
}

// A finished season still counts while it has rewards to claim, so the player can come back for
// them.
bool SeasonsService::HasActiveSeason() const {
    if (!christmas) return false;
    const SeasonState state = christmas->State();
    return state != SeasonState::NotStarted && (state != SeasonState::Finished || christmas->HasAvailableRewards());
}

SeasonGameEventBase* SeasonsService::CurrentActiveSeason() const {
    return HasActiveSeason() ? christmas.get() : nullptr;
}

// Gives the season in any state, unlike CurrentActiveSeason, so a purchase can still find one that
// is over.
SeasonGameEventBase* SeasonsService::TryGetSeason(SeasonType seasonType) const {
    return seasonType == SeasonType::Christmas ? christmas.get() : nullptr;
}

// The flag is stricter than HasActiveSeason: a finished season with unclaimed rewards still yields
// its key, but with false.
std::optional<SeasonSkinsSettings> SeasonsService::TryGetSeasonSkinsSettings() const {
    if (!christmas || christmas->Data().SkinsKey.empty()) return std::nullopt;
    const SeasonState state = christmas->State();
    return SeasonSkinsSettings{christmas->Data().SkinsKey,
                               state != SeasonState::NotStarted && state != SeasonState::Finished};
}

std::optional<std::string> SeasonsService::TryGetAssetsKey() const {
    if (!HasActiveSeason() || christmas->Data().AssetsPackKey.empty()) return std::nullopt;
    return christmas->Data().AssetsPackKey;
}

}  // namespace vantorel
