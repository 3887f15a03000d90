#pragma once

#include "core/services/seasons_service.h"
#include "events/seasons/season_event.h"

namespace vantorel {

/// What every backend of ISeasonsService is: it gives its seasons out whole to the live events, which show their
/// tracks and claim their rewards, while the layers below see only ISeasonEvent.
class SeasonsBackend : public ISeasonsService {
public:
    SeasonGameEventBase* CurrentActiveSeason() const override = 0;
    SeasonGameEventBase* TryGetSeason(SeasonType seasonType) const override = 0;
};

/// The backend that app/registry.cpp provides, as itself and as ISeasonsService: SeasonsService, or
/// DisabledSeasonsService where seasons are off.
inline SeasonsBackend& Seasons() {
    return Global<SeasonsBackend>();
}

}  // namespace vantorel
