#pragma once

// The player's saved progress in a season, and its stored form.

#include <string>
#include <vector>

#include "core/save/date_time.h"
#include "core/text/named_enum.h"

namespace vantorel {

NAMED_ENUM(SeasonState, NotStarted, Active, FinishedNotExtended, Extended, Finished);

/// The claim flags of a finished step.
struct SeasonFinishedStepInfo {
    int Step = 0;
    bool RewardClaimed = false;
    bool GoldRewardClaimed = false;
    bool operator==(const SeasonFinishedStepInfo&) const = default;
};

/// The player's saved progress in one season, one JSON object under the season's key.
struct SeasonProgressData {
    bool StartPopupShown = false;
    SeasonState State = SeasonState::NotStarted;
    DateTime ExtentionEndTime{};
    /// Collectables counted toward the current step.
    int ClaimedCollectables = 0;
    int CurrentStep = 0;
    /// Entry i is finished step i.
    std::vector<SeasonFinishedStepInfo> ClaimedRewardSteps;
    bool HasPremium = false;

    std::string ToJson() const;
    /// Throws FormatError for anything that is not a progress of a track of `steps` steps.
    static SeasonProgressData FromJson(std::string_view text, int steps);
    bool operator==(const SeasonProgressData&) const = default;
};

}  // namespace vantorel
