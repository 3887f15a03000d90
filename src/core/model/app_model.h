#pragma once

#include <optional>

#include "core/model/chest_challenge_config.h"
#include "core/model/general_csv.h"
#include "core/model/level_data.h"
#include "core/model/restaurant_csv.h"
#include "core/save/player_stats.h"

namespace vantorel {

enum class RestaurantId;

/// The model of the running game, reached as Global<AppModel>(). What remote configuration sets (AdsSettings,
/// ComboSettings, BoostersModel) is each a Global of its own.
class AppModel {
public:
    void SetLevelData(const vantorel::LevelData& data) { LevelData = data; }

    // Progress, from a total of levels won. Play ends after the last restaurant that has a kitchen: from there on
    // no restaurant holds the total, and the row is null.
    const RestaurantData* RestaurantOfLevelsWon(int levelsWon) const;
    std::optional<int> IndexOfRestaurantOfLevelsWon(int levelsWon) const;
    /// The next level within the restaurant that holds the total, counted from 1; it is 1 when no restaurant holds it.
    int NextLevelWithinRestaurant(int levelsWon) const;
    /// The restaurant's own next level, within its levels. The restaurant that the total points at can count as
    /// finished by its own number when an earlier one is not, and then plays its last level.
    int LevelToPlayIn(const RestaurantData& row) const;
    const RestaurantData* GetCurrentRestaurant() const;
    bool AllRestaurantsCompleted() const { return GetCurrentRestaurant() == nullptr; }
    /// The last restaurant that can be played.
    const RestaurantData& GetLastRestaurant() const;

    const RestaurantData* GetRestaurantByName(std::string_view name) const;
    /// Throws std::out_of_range for an id that the table lacks.
    int GetTotalLevelForRestaurant(RestaurantId id) const;

    /// The sum of the levels won in each restaurant that can be played, each taken from its own next level and at
    /// most its number of levels, so the total reaches the end of play only when every restaurant is finished.
    int CountLevelsWon() const;
    /// Puts the saved levels in order, and saves their count as the total.
    void RecalculateLevelProgress() const;

    GeneralCSV GeneralCsv;
    /// The current restaurant's file; the last one's when all are completed.
    vantorel::RestaurantCSV RestaurantCSV;
    PlayerStats Stats;
    /// Kept from remote configuration; the chest challenge is switched off.
    vantorel::ChestChallengeConfig ChestChallengeConfig;
    /// The level being prepared or played; absent until the first is prepared.
    std::optional<vantorel::LevelData> LevelData;
};

}  // namespace vantorel
