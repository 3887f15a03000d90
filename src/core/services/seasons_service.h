#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/season_type.h"
#include "core/prelude.h"

namespace vantorel {

/// A season, as the layers below the live events ask it. The season whole, with its track and its saved progress,
/// is SeasonGameEventBase in events/seasons.
class ISeasonEvent {
public:
    virtual ~ISeasonEvent() = default;
    virtual SeasonType Season() const = 0;
    /// Collectables that a won level gives now.
    virtual int CollectableReward() const = 0;
};

struct SeasonSkinsSettings {
    std::string skinsKey;
    /// The season is running, so its skins can still be won.
    bool isActive = false;
};

/// What the rest of the game may ask about seasons; reached as Global<ISeasonsService>(). Its
/// implementations live in events/, above every layer that asks.
class ISeasonsService {
public:
    virtual ~ISeasonsService() = default;

    virtual void Initialize() = 0;
    /// Looks again at which season is current; the lobby calls it as it wakes.
    virtual void Refresh() = 0;
    /// Season menus and popups are on.
    virtual bool LiveOpsActive() const = 0;
    virtual bool HasActiveSeason() const = 0;
    /// Null while no season runs.
    virtual ISeasonEvent* CurrentActiveSeason() const = 0;
    /// The season of that kind, or null.
    virtual ISeasonEvent* TryGetSeason(SeasonType seasonType) const = 0;
    virtual std::optional<SeasonSkinsSettings> TryGetSeasonSkinsSettings() const = 0;
    /// The key of the running season's asset pack.
    virtual std::optional<std::string> TryGetAssetsKey() const = 0;
    /// The store products that seasons sell.
    virtual std::vector<std::string> GetPacksSKUs() const = 0;
};

}  // namespace vantorel
