/*
 * Fetches the general and restaurant tables, from the network or from the built-in copies, and
 * passes the text to the processors that put it into the model. The general table has to come
 * first, because the name of the restaurant's file is looked up in it. A load number and the name
 * of the last accepted file decide whether a restaurant's file still counts when it arrives.
 */
#include "core/model/csv_loading_service.h"

#include <optional>

#include "core/catalog/restaurants_config.h"
#include "core/model/app_model.h"
#include "core/model/csv_processors.h"
#include "core/model/items.h"
#include "engine/assets/asset_files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/global.h"
#include "platform/http.h"

namespace vantorel {
namespace {

/// The random query keeps caches on the way from answering with an old file.
std::string GetCSVLoadPath(std::string_view filename) {
    return fmt::format("{}{}.csv?{}", Global<AppConfig>().CSVBasePath(), filename,
                       Global<Random>().Range(100'000, 999'999));
}

const RestaurantData& CurrentRestaurant() {
    const AppModel& model = Global<AppModel>();
    const RestaurantData* current = model.GetCurrentRestaurant();
    // With no current restaurant the last playable one stands in; this throws if the general table
    // is empty.
    return current ? *current : model.GetLastRestaurant();
}

std::string CurrentRestaurantFile() {
    return fmt::format("Restaurants/{}", RestaurantsConfig::GetRestaurantById(CurrentRestaurant().id)->sceneName);
}

}  // namespace

Task<> CsvLoadingService::LoadGeneralCsv() {
    return LoadCsv("general", GeneralCsvConfigProcessor::Process);
}

Task<> CsvLoadingService::UpdateRestaurantCsv() {
    const std::string filename = CurrentRestaurantFile();
    // The lambda keeps its own load number, so a later load makes this one stale. A stale result
    // returns quietly and does not count as a failed download.
    return LoadCsv(filename, [this, filename, load = ++restaurantLoads](std::string_view text) {
        // A slow download must not replace the tables that the player has started to play with meanwhile.
        if (load != restaurantLoads || filename != CurrentRestaurantFile()) return;
        // When a download fails, LoadCsv sets the mode to Internal before it calls this again, so
        // the built-in copy is spared the stricter checks.
        SetRestaurantCsv(filename, text, mode == CsvLoadMode::External);
    });
}

bool CsvLoadingService::HasRestaurantCsv() const {
    return loadedRestaurantFile == CurrentRestaurantFile();
}

void CsvLoadingService::EnsureRestaurantCsv() {
    if (HasRestaurantCsv()) return;
    // Raising the number makes a download still under way stale, so it can't overwrite the copy
    // taken here.
    ++restaurantLoads;
    const std::string filename = CurrentRestaurantFile();
    Reading(filename + ".csv", [&] { SetRestaurantCsv(filename, LoadCSVFromResources(filename)); });
}

void CsvLoadingService::SetRestaurantCsv(const std::string& filename, std::string_view text, bool isDownload) {
    const auto* entry = RestaurantsConfig::GetRestaurantById(CurrentRestaurant().id);
    RestaurantCsvNeeds needs{.dishNames = Items::DishNamesOf(entry->sceneName)};
    // A download must hold every level and cook time. The built-in copy is the last resort, and serves as far as it
    // goes.
    std::optional<RestaurantCSV> builtIn;
    if (isDownload) {
        builtIn = RestaurantCSV::Parse(LoadCSVFromResources(filename));
        needs.levels = CurrentRestaurant().levelsCount;
        // The pointer refers to the local above, which is declared outside this block so that it
        // outlives the Process call.
        needs.builtIn = &*builtIn;
    }
    // Process throws on a bad file, and then the name below stays as it was and no signal goes
    // out.
    RestaurantCSVProcessor::Process(text, needs);
    loadedRestaurantFile = filename;
    restaurantCsvLoaded.Publish();
}

// The name and the callback are taken by value because the coroutine still uses them after the
// download, when the caller's own may be gone.
Task<> CsvLoadingService::LoadCsv(std::string filename, std::function<void(std::string_view)> process) {
    if (mode == CsvLoadMode::External) {
        const platform::HttpRequest request{.url = GetCSVLoadPath(filename), .timeoutSeconds = requestsTimeout};
        const platform::HttpResponse response = co_await platform::Fetch(request);
        try {
            if (response.body.empty()) throw FormatError(response.Ok() ? "the reply is empty" : response.error);
            process(response.body);
            co_return;
        } catch (const std::exception& error) {
            LogWarning("Using the built-in tables, because the download of {} failed: {}", filename, error.what());
            // The mode stays Internal for later loads too, so one failure ends the downloads until
            // SetInitLoadType sets it again.
            mode = CsvLoadMode::Internal;
        }
    }
    Reading(filename + ".csv", [&] { process(LoadCSVFromResources(filename)); });
}

std::string LoadCSVFromResources(std::string_view filename) {
    return ReadAsset(fmt::format("tables/{}{}.csv", InternalCsvPath, filename));
}

}  // namespace vantorel
