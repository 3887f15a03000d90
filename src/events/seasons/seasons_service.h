#pragma once

#include <memory>

#include "events/seasons/seasons_backend.h"

namespace vantorel {

/// The seasons of the general file's "Seasons" table, each with its saved progress. A won level's collectables go to
/// the running season; the lobby's waking moves the seasons with the clock. A test season, which runs from the moment
/// it is started for `kTestSeasonDays`, takes the place of the table's dates; it is kept in the save.
class SeasonsService final : public SeasonsBackend, public Owner {
public:
    static constexpr std::string_view kTestSeasonKey = "TestSeasonStart";
    static constexpr int kTestSeasonDays = 7;
    static constexpr std::array<std::string_view, 2> kProducts{"golden_ticket", "extend_season"};

    void Initialize() override;
    void Refresh() override;
    bool LiveOpsActive() const override { return true; }
    bool HasActiveSeason() const override;
    SeasonGameEventBase* CurrentActiveSeason() const override;
    SeasonGameEventBase* TryGetSeason(SeasonType seasonType) const override;
    std::optional<SeasonSkinsSettings> TryGetSeasonSkinsSettings() const override;
    std::optional<std::string> TryGetAssetsKey() const override;
    std::vector<std::string> GetPacksSKUs() const override { return {kProducts.begin(), kProducts.end()}; }

    /// Starts the Christmas season afresh, now, with the table's steps and rewards.
    void StartTestSeason();

private:
    void SetUp();

    std::unique_ptr<ChristmasSeasonEvent> christmas;
    bool subscribed = false;
};

}  // namespace vantorel
