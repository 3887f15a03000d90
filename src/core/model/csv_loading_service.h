#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/tables/app_config.h"
#include "engine/base/owner.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"

namespace vantorel {

/// Loads the general file and the current restaurant's file into the model; reached as Global<CsvLoadingService>().
/// After a download that fails, or that cannot be processed, the built-in copies serve for the rest of the run.
/// In Internal mode the tasks have ended when the calls return.
class CsvLoadingService : public Owner {
public:
    void SetInitLoadType(CsvLoadMode initial) { mode = initial; }
    CsvLoadMode Mode() const { return mode; }

    // The tasks fail only when a built-in copy is missing or malformed.
    Task<> LoadGeneralCsv();
    /// Once every restaurant is completed it loads the last one's file, which the shop still needs.
    Task<> UpdateRestaurantCsv();
    /// False from a restaurant's last win until the next one's file has loaded.
    bool HasRestaurantCsv() const;
    /// For one who cannot wait: if the model lacks the file, takes the built-in copy and ignores its download.
    void EnsureRestaurantCsv();

    Signal<> restaurantCsvLoaded;

    /// In seconds.
    float requestsTimeout = 10;

private:
    Task<> LoadCsv(std::string filename, std::function<void(std::string_view)> process);

    void SetRestaurantCsv(const std::string& filename, std::string_view text, bool isDownload = false);

    CsvLoadMode mode = CsvLoadMode::Internal;
    std::string loadedRestaurantFile;
    /// Numbers the loads of restaurant files; only the latest counts.
    int restaurantLoads = 0;
};

/// The folder, within "tables/", of the copies of the tables that are built into the game.
inline constexpr const char* InternalCsvPath = "InternalCSV/";

/// The copy of a file that is built into the game: "general", "Restaurants/BurgerResturant".
std::string LoadCSVFromResources(std::string_view filename);

}  // namespace vantorel
