#pragma once

#include <string>

#include "level/engine/level_types.h"

/// What the end of a level writes into the save, and reports, apart from the wallet.
namespace vantorel::level_records {

void RecordWin(const std::string& restaurant, int nextLevel);
/// Moves the restaurant's stored difficulty a step: down to -90 with wins, up to 0 with losses.
void DifficultySegmentation(const std::string& restaurant, int levelNumber, LevelCompletionStatus result);
/// The restaurant's stored difficulty, from -90 to 0: the share, in percent, by which its customers pay less.
int Difficulty(const std::string& restaurant);
/// The analytics and cross-promotions that are due after a win.
void ReportMilestones();

/// Decides whether leaving this level may show an interstitial.
void SetupInterstitial();
/// Counts an interstitial that was shown towards the waiting time and the daily limit.
void RecordInterstitial();

}  // namespace vantorel::level_records
