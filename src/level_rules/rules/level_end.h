#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "level/engine/level_types.h"
#include "level_rules/goals/fail_popup_settings.h"

namespace vantorel {

class Earnings;
class IMainRestaurant;

/// Saves, pays and shows a level's result. Every step is guarded by itself, so a fault in one neither turns a loss
/// into a win nor skips or repeats another.
class LevelEnd : public Owner {
public:
    LevelEnd(IMainRestaurant& level, Earnings& earnings);

    /// Cheers when the main goal's counter reaches its target; play goes on.
    void OnMainGoalCompletion();
    bool IsMainGoalReached() const { return isMainGoalReached; }

    void Win();
    void Lose(FailPopupSettings settings);
    /// Takes a loss back. False unless there is one that the player has not accepted yet.
    bool TryContinue();
    std::optional<LevelCompletionStatus> Result() const { return result; }

    /// As `IMainRestaurant` describes them.
    int TotalCoins() const;
    void PayLoss();

private:
    void SaveWin();
    void Finish(bool resultShown);
    void SendLevelEnd(bool success) const;

    IMainRestaurant& level;
    Earnings& earnings;
    std::optional<LevelCompletionStatus> result;
    int numberOfWaitersServed = 0;
    bool isItemThrownIntoDustbin = false;
    bool isMainGoalReached = false;
    bool lossPaid = false;
};

}  // namespace vantorel
