#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/date_time.h"
#include "core/wallet/reward.h"

// The winning pot: a row of pots opened one after another in a cycle of a day. The row is data, so that a purchase or
// a video that ends after its popup has gone still knows what the pot holds.
namespace vantorel::winning_pot {

inline constexpr char kSku[] = "cooking_pot";
inline constexpr char kIndexKey[] = "CurrentpotIndex";
inline constexpr char kLastPotKey[] = "LastWiningPotTime";
inline constexpr char kResetKey[] = "winingPotTimerResetValueTime";
inline constexpr char kTutorialKey[] = "winingPotTutorial";
inline constexpr int kLevelsBeforePot = 10;

enum class PotKind { free, video, store };

struct Pot {
    PotKind kind = PotKind::free;
    /// The video's placement, for a video pot.
    const char* adPlacementId = "";
    /// Coins, gems, the Burn proofer and Refill time boosters, and the coin bonus.
    std::vector<Reward> prizes;
    /// After a coin or burn-proofer prize, the same once more for a video.
    bool hasDoublePrize = false;
};

/// The row, in opening order. The first pot is free.
std::vector<Pot> Pots();

/// The pot to open next; a stored index beyond the row reads as 0.
int CurrentIndex();
/// Credits one prize: a booster gives 1 whatever its amount, and the coin bonus replaces the bonus.
void GrantPrize(const Reward& prize);
/// Credits every prize of the pot and moves the cycle on, once: false if that pot is not the current one.
bool OpenPot(int index);
/// The prize that the double-prize panel offers after this pot, if any.
std::optional<Reward> DoublePrize(int index);

/// Hours between the end of a cycle and the next: "WinningPotIntervalTime", the payers' own for a payer.
float IntervalHours();
/// When the last cycle was finished; the earliest date if never. An unreadable stored time is kept aside and read as
/// never.
DateTime LastPotTime();
/// The end of the running cycle, if one is stored; an unreadable one is kept aside and read as none.
std::optional<DateTime> ResetTime();
/// A cycle of a day from now, at pot 0.
DateTime StartNewCycle();
/// The pot button may show: 10 wins and the interval since the last cycle passed.
bool IsDue();
/// "HH:MM:SS".
std::string TimerText(TimeSpan left);

}  // namespace vantorel::winning_pot
