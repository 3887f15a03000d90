/*
 * Leads from the lobby into a restaurant's level in two stages: preparing puts the level's data
 * into AppModel, and starting loads the restaurant's scene over the lobby. LoadRestaurantOpener
 * stops between the two and shows the cover; PlayRestaurant runs both in one go. Without a target
 * or a life, preparation fails before it has changed anything.
 */
#include "level/preparation/restaurant_preparing.h"

#include "core/analytics/analytics_events.h"
#include "core/catalog/restaurants_config.h"
#include "core/events/core_events.h"
#include "core/model/app_model.h"
#include "core/model/csv_loading_service.h"
#include "core/model/levels_table.h"
#include "core/popups/app_facade.h"
#include "core/popups/popup.h"
#include "core/save/gprefs.h"
#include "core/scenes/scene_contracts.h"
#include "core/scenes/scene_management.h"
#include "core/services/milestone_events.h"
#include "core/wallet/lives.h"
#include "level/engine/level_events.h"

namespace vantorel {
namespace {

// Turns an unknown name into an exception, so callers can use the entry without a check.
const RestaurantsConfig::Entry& EntryOf(const std::string& restaurantName) {
    const auto* entry = RestaurantsConfig::GetRestaurantByName(restaurantName);
    if (!entry) throw std::invalid_argument("No restaurant is called " + restaurantName);
    return *entry;
}

}  // namespace

RestaurantPreparing::RestaurantPreparing(std::optional<std::string> restaurantName) {
    const RestaurantData* current = Global<AppModel>().GetCurrentRestaurant();
    // Called for its exception alone: a wrong name is reported here, even when there is no current
    // restaurant.
    if (restaurantName) EntryOf(*restaurantName);
    // Without a current restaurant the target stays empty, whether or not a name was given, and
    // PrepareRestaurant then returns false.
    if (current) targetRestaurant = restaurantName.value_or(current->name);
}

int RestaurantPreparing::NextLevelOf(const std::string& restaurantName) {
    // A restaurant with nothing saved yet starts at level 1.
    return GPrefs::GetInt(EntryOf(restaurantName).prefsKey, 1);
}

int RestaurantPreparing::LevelToPlayIn(const std::string& restaurantName) {
    const RestaurantData* row = Global<AppModel>().GetRestaurantByName(restaurantName);
    // A restaurant can be configured and still have no row in the model; its saved number is then
    // used as it stands, without being fitted to a range of levels.
    return row ? Global<AppModel>().LevelToPlayIn(*row) : NextLevelOf(restaurantName);
}

bool RestaurantPreparing::PrepareRestaurant() const {
    if (!targetRestaurant || Global<Lives>().Count() <= 0) return false;
    if (const Ref<ILobbyScene> lobby = ILobbyScene::instance()) lobby->SaveView();
    // Has to come before the lookup below, which reads the levels table out of RestaurantCSV.
    Global<CsvLoadingService>().EnsureRestaurantCsv();
    AppModel& model = Global<AppModel>();
    model.SetLevelData(model.RestaurantCSV.Table<LevelsTable>().Level(LevelToPlayIn(*targetRestaurant)));
    return true;
}

bool RestaurantPreparing::LoadRestaurantOpener() const {
    if (!PrepareRestaurant()) return false;
    if (const Ref<ILobbyScene> lobby = ILobbyScene::instance())
        lobby->OpenLevelCover(LevelToPlayIn(*targetRestaurant), *targetRestaurant);
    return true;
}

void RestaurantPreparing::PlayRestaurant() const {
    if (!PrepareRestaurant()) return;
    ReportCoverEvent(NewFirebaseEvents::level_cover_play_click);
    StartPreparedLevel(*targetRestaurant);
}

// Expects PrepareRestaurant to have succeeded, as the level's data is not checked here.
void RestaurantPreparing::StartPreparedLevel(const std::string& restaurantName) {
    // The name may belong to the cover, which is about to close.
    const std::string scene = restaurantName;
    if (const auto popups = Global<AppFacade>().CurrentPopupManager()) popups->RemoveAll(true);
    // The restaurant's name doubles as its scene's address. The additive load keeps the lobby's
    // scene, which is why the lobby is told separately that a restaurant is opening.
    Global<SceneManagement>().LoadAddressableSceneAsync(scene, LoadSceneMode::Additive);
    if (const Ref<ILobbyScene> lobby = ILobbyScene::instance()) lobby->OnOpenRestaurant();
    ReportCoverEvent(NewFirebaseEvents::level_start);
    GetEvent<RestaurantStartOpenEvent>().InvokeForGlobal();
}

}  // namespace vantorel
