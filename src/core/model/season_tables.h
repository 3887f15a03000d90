#pragma once

// The general file's tables of seasons: when each season runs and what it pays a level, and the steps of its track.

#include <map>
#include <string>
#include <vector>

#include "core/model/season_type.h"
#include "core/save/date_time.h"

namespace vantorel {

struct GeneralCSV;

/// The configuration of one season.
struct SeasonData {
    DateTime StartDate{};
    DateTime EndDate{};
    /// Collectables that a won level gives without and with the premium ticket.
    int DefaultCollectablesReward = 0;
    int GoldCollectablesReward = 0;
    /// The season's asset pack; empty when it has none of its own.
    std::string AssetsPackKey;
    /// The skin pack that the season gives; empty when none.
    std::string SkinsKey;
};

/// One step of a season's track: the collectables it needs, and the keys of its free and its gold reward in
/// "GameEventRewards".
struct SeasonStepInfo {
    int RequiredCount = 0;
    std::string RewardKey;
    std::string GoldRewardKey;
};

/// "Seasons": a header, then a row per season kind of its name, start, end (en-US dates), the collectables of a won
/// level without and with the ticket, its asset pack and its skin pack. "ChristmasSeasonProgression": a header, then
/// a row per step, in order from 1, of its number, the collectables it needs and its two reward keys. A season without
/// steps, an unknown kind, a date that does not read, an end before the start, a count below 1 or a step out of order
/// is refused.
struct SeasonsTable {
    static SeasonsTable Read(const GeneralCSV& file);
    static SeasonsTable Parse(std::string_view seasons, std::string_view christmasSteps);

    std::map<SeasonType, SeasonData> seasons;
    std::map<SeasonType, std::vector<SeasonStepInfo>> steps;
};

}  // namespace vantorel
