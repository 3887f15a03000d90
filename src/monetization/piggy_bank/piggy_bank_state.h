#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/save/date_time.h"

// The piggy bank's saved state: coins that lost levels drop in, five steps on the way to full, and the countdown that
// starts when it is full. Every key is the bank's own, so a reset deletes them all, and no other file names them.
namespace vantorel::piggy_bank {

inline constexpr char kSku[] = "piggybank";
inline constexpr char kCompletedKey[] = "PiggyBankCompleted";
inline constexpr char kLastOpenedKey[] = "PiggyBankLastOpenedDate";
inline constexpr int kSteps = 5;
/// Steps 1 to 4 have a reward each; step 5 is the full mark.
inline constexpr int kRewardSteps = 4;

/// "Piggybank" of general.csv.
struct Config {
    std::array<int, kSteps> thresholds{};
    int buyable = 0;
    /// The most coins that the bank holds; a table without it holds none.
    int limit = 0;
    int durationHours = 0;

    static Config Current();
    /// S(step), with S(0) = 0.
    int Threshold(int step) const { return step <= 0 ? 0 : thresholds[static_cast<std::size_t>(step - 1)]; }
};

int Coins();
void SetCoins(int coins);
/// A lost level drops `Tuning::PiggyBankCoinsPerLoss` coins in, up to the limit; a bank at or above it is left as it
/// is.
void Feed(const Config& config);
/// "PiggyBankStep1RewardCollected"...
std::string StepKey(int step);
bool IsStepDone(int step);

/// The popup's bar: 0.1 at step 1, 0.3, 0.55, 0.8 and 1 at step 5, straight between them.
float BarFill(int coins, const Config& config);
/// The lobby button's bar, towards the first step not done; none when all five are.
std::optional<float> ButtonFill(int coins, const Config& config);
/// The coins that the lobby button's bar fills towards; none when all five steps are done.
std::optional<int> ButtonGoal(const Config& config);
/// The first step not done is one of 1 to 4 and its coins are in.
bool HasRewardToCollect(int coins, const Config& config);

/// Once the bank is full, the end of its countdown, stored the first time that it is asked for. An unreadable stored
/// end is kept aside under its key and ".damaged", and the countdown starts again from now.
std::optional<DateTime> Validity(const Config& config);
/// "5:3:9".
std::string CountdownText(TimeSpan left);

/// Credits the reward of step 1 to 4 and marks it done; false if it was done already.
bool CreditStep(int step);
/// Empties the bank and forgets its steps and countdown.
void Reset();
/// The start-up queue may open the bank once it can be bought.
bool CanBeBought(const Config& config);

}  // namespace vantorel::piggy_bank
