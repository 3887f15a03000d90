/*
 * Replaces the store's content with a downloaded save: migration first, then the store, then the
 * objects that hold values read from it.
 */
#include "core/services/cloud/restore.h"

#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/lives.h"

namespace vantorel {

Task<> SaveServerData(JsonNode data) {
    GPrefs::Migrate(data);
    GPrefs::SetDataJson(std::move(data), true);
    Global<AppModel>().RecalculateLevelProgress();
    Global<AppModel>().Stats.Load();
    SoundManager::LoadPromPrefs();
    Global<Lives>().RefreshHeart();
    GetEvent<SaveRestoredEvent>().InvokeForGlobal();
    // Must happen before the return: Synchronize checks GPrefs::IsDirty() straight afterwards to
    // decide whether to keep the token.
    Global<GPrefsSaveUtility>().Save();
    return Global<CsvLoadingService>().UpdateRestaurantCsv();
}

}  // namespace vantorel
