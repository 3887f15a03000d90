/*
 * Compares a skin key with the active season's skin pack and raises a global event to open that
 * season's popup; it keeps no state and asks the seasons service afresh on each call.
 */
#include "level/characters/season_skin_source_link.h"

#include "core/services/season_events.h"
#include "engine/base/log.h"

namespace vantorel {

bool SeasonSkinSourceLink::Leads(const std::string& skinKey) {
    const auto settings = Global<ISeasonsService>().TryGetSeasonSkinsSettings();
    return settings && settings->isActive && settings->skinsKey == skinKey;
}

void SeasonSkinSourceLink::OpenSource() const {
    ISeasonsService& seasons = Global<ISeasonsService>();
    if (!seasons.HasActiveSeason()) {
        LogError("Something went wrong and user gain access for season skins.");
        return;
    }
    GetEvent<SeasonPopupOpenEvent>().InvokeForGlobal({seasons.CurrentActiveSeason()->Season()});
}

}  // namespace vantorel
