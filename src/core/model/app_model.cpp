#include "core/model/app_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "core/catalog/restaurants_config.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"

namespace vantorel {
namespace {

struct Place {
    int row;
    int level;
};

const RestaurantsConfig::Entry& EntryOf(const RestaurantData& row) {
    return *RestaurantsConfig::GetRestaurantById(row.id);
}

/// The rows of the restaurants that have a kitchen, in play order: one whose kitchen is still to come is passed over.
auto Playable(const std::vector<RestaurantData>& rows) {
    return rows | std::views::filter([](const RestaurantData& row) { return EntryOf(row).hasKitchen; });
}

std::optional<Place> Locate(const std::vector<RestaurantData>& rows, int total) {
    if (total < 0) return std::nullopt;
    for (const RestaurantData& row : Playable(rows)) {
        if (total < row.levelsCount) return Place{static_cast<int>(&row - rows.data()), total + 1};
        total -= row.levelsCount;
    }
    return std::nullopt;
}

}  // namespace

const RestaurantData* AppModel::RestaurantOfLevelsWon(int levelsWon) const {
    const auto place = Locate(GeneralCsv.Restaurants, levelsWon);
    return place ? &GeneralCsv.Restaurants[place->row] : nullptr;
}

std::optional<int> AppModel::IndexOfRestaurantOfLevelsWon(int levelsWon) const {
    const auto place = Locate(GeneralCsv.Restaurants, levelsWon);
    return place ? std::optional(place->row) : std::nullopt;
}

int AppModel::NextLevelWithinRestaurant(int levelsWon) const {
    const auto place = Locate(GeneralCsv.Restaurants, levelsWon);
    return place ? place->level : 1;
}

int AppModel::LevelToPlayIn(const RestaurantData& row) const {
    return std::clamp(GPrefs::GetInt(EntryOf(row).prefsKey, 1), 1, std::max(row.levelsCount, 1));
}

const RestaurantData* AppModel::GetCurrentRestaurant() const {
    return RestaurantOfLevelsWon(Progress::LevelsWon());
}

const RestaurantData& AppModel::GetLastRestaurant() const {
    auto rows = Playable(GeneralCsv.Restaurants);
    if (rows.empty()) throw std::logic_error("The restaurants table is not loaded");
    return rows.back();
}

const RestaurantData* AppModel::GetRestaurantByName(std::string_view name) const {
    const auto row = std::ranges::find(GeneralCsv.Restaurants, name, &RestaurantData::name);
    return row == GeneralCsv.Restaurants.end() ? nullptr : &*row;
}

int AppModel::GetTotalLevelForRestaurant(RestaurantId restaurant) const {
    const int id = static_cast<int>(restaurant);
    const auto row = std::ranges::find(GeneralCsv.Restaurants, id, &RestaurantData::id);
    if (row == GeneralCsv.Restaurants.end()) throw std::out_of_range(fmt::format("No restaurant has the id {}", id));
    return row->levelsCount;
}

int AppModel::CountLevelsWon() const {
    // Every restaurant that can be played counts, also beyond one that is unfinished; the current restaurant still
    // follows the cumulative ranges. A restaurant without a kitchen has won nothing, whatever its key says.
    int total = 0;
    for (const RestaurantData& row : Playable(GeneralCsv.Restaurants)) {
        total += std::clamp(GPrefs::GetInt(EntryOf(row).prefsKey), 1, row.levelsCount + 1) - 1;
    }
    return total;
}

void AppModel::RecalculateLevelProgress() const {
    const int storedTotal = std::max(Progress::LevelsWon(), 0);
    for (const RestaurantData& row : Playable(GeneralCsv.Restaurants)) {
        const char* key = EntryOf(row).prefsKey;
        // A number that is no level could never be played. What the stored total holds beyond the other restaurants
        // tells how far the player got there.
        if (GPrefs::GetInt(key, 1) < 1) {
            GPrefs::SetInt(key, 1);
            GPrefs::SetInt(key, std::clamp(storedTotal - CountLevelsWon(), 0, row.levelsCount) + 1);
        }
        // Existing saves mark the first restaurant as finished with two above its number of levels.
        const bool isFirst = &row == &GeneralCsv.Restaurants.front();
        if (isFirst && GPrefs::GetInt(key) > row.levelsCount) GPrefs::SetInt(key, row.levelsCount + 2);
    }
    Progress::SetLevelsWon(CountLevelsWon());
}

}  // namespace vantorel
