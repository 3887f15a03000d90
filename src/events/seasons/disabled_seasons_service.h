/*
 * A seasons backend without any season: it answers each query with false, null or empty, so that
 * code asking for a season takes its ordinary path for none.
 */
#pragma once

#include "events/seasons/seasons_backend.h"

namespace vantorel {

/// Seasons are switched off in this release.
class DisabledSeasonsService : public SeasonsBackend {
public:
    void Initialize() override {}
    void Refresh() override {}
    bool LiveOpsActive() const override { return false; }
    bool HasActiveSeason() const override { return false; }
    // Null is a regular answer of this interface, so callers must check it before use.
    SeasonGameEventBase* CurrentActiveSeason() const override { return nullptr; }
    SeasonGameEventBase* TryGetSeason(SeasonType) const override { return nullptr; }
    std::optional<SeasonSkinsSettings> TryGetSeasonSkinsSettings() const override { return std::nullopt; }
    std::optional<std::string> TryGetAssetsKey() const override { return std::nullopt; }
    std::vector<std::string> GetPacksSKUs() const override { return {}; }
};

}  // namespace vantorel
