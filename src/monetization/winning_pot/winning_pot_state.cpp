/*
 * Keeps the winning pot's cycle in the preferences and credits its prizes, without any tie to the
 * popup. Three saved values carry the state: the index of the next pot, the end of the running
 * cycle and the time the last cycle was finished. StartNewCycle writes the first two, OpenPot
 * steps the index and, after the last pot, removes the end and stamps the finish, from which IsDue
 * measures the pause.
 */
#include "monetization/winning_pot/winning_pot_state.h"

#include <fmt/format.h>

#include "core/model/app_model.h"
#include "core/model/price_tables.h"
#include "core/model/progress.h"
#include "core/save/gprefs.h"
#include "core/save/saved_record.h"
#include "core/tables/csv.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "monetization/purchases/purchaser.h"

namespace vantorel::winning_pot {
namespace {

constexpr char kIntervalKey[] = "WinningPotIntervalTime";
constexpr char kVideoPlacement[] = "winningpot";

/// A stored time, or none; one that does not read is set aside.
std::optional<DateTime> StoredTime(const char* key) {
    return ReadSaved(key, "the winning pot's cycle", [](const std::string& text) { return TryParseDateTime(text); });
}

}  // namespace

std::vector<Pot> Pots() {
    return {
        {.kind = PotKind::free, .prizes = {Reward::Coins(100)}, .hasDoublePrize = true},
        {.kind = PotKind::video, .adPlacementId = kVideoPlacement, .prizes = {Reward::Gems(3)}},
        {.kind = PotKind::video,
         .adPlacementId = kVideoPlacement,
         .prizes = {Reward::Booster(BoostType::BurnProofer, 1)},
         .hasDoublePrize = true},
        {.kind = PotKind::video,
         .adPlacementId = kVideoPlacement,
         .prizes = {Reward::Coins(250), Reward::Booster(BoostType::RefillTime, 1)},
         .hasDoublePrize = true},
        {.kind = PotKind::store, .prizes = {Reward::Coins(1000), Reward::Gems(20), Reward::CoinBonus(20)}},
    };
}

int CurrentIndex() {
    const int index = GPrefs::GetInt(kIndexKey);
    // After the last pot the stored index is 5, one past the row, and reads as 0. ResetTime tells
    // that finished state from a fresh cycle.
    return index < 0 || index >= static_cast<int>(Pots().size()) ? 0 : index;
}

void GrantPrize(const Reward& prize) {
    if (prize.IsBooster()) return Credit(Reward{prize.kind, 1, prize.booster});
    Credit(prize);
}

bool OpenPot(int index) {
    // This test is what makes a pot pay once: the index moves on below, so a second call for the
    // same pot fails.
    if (index != CurrentIndex()) return false;
    const std::vector<Pot> pots = Pots();
    for (const Reward& prize : pots[static_cast<std::size_t>(index)].prizes) GrantPrize(prize);
    GPrefs::SetInt(kIndexKey, index + 1);
    if (index + 1 == static_cast<int>(pots.size())) {
        GPrefs::SetString(kLastPotKey, currentDateTimeString());
        // A missing end is the mark of a finished cycle: the popup shows all pots done and the
        // lobby button hides.
        GPrefs::DeleteKey(kResetKey);
    }
    return true;
}

std::optional<Reward> DoublePrize(int index) {
    const Pot pot = Pots().at(static_cast<std::size_t>(index));
    if (!pot.hasDoublePrize) return std::nullopt;
    for (const Reward& prize : pot.prizes) {
        const bool proofer = prize.kind == RewardKind::Booster && prize.booster == BoostType::BurnProofer;
        // The first match wins, so a pot of 250 coins and a Refill time booster offers the coins.
        if (prize.kind == RewardKind::Coins || proofer) return prize;
    }
    return std::nullopt;
}

float IntervalHours() {
    if (Purchaser::HasBoughtAnything()) return PriceTables::Current().GetTimerForUsersWithPurchases(kIntervalKey);
    return FloatCell(Global<AppModel>().GeneralCsv.GeneralData.Data, kIntervalKey);
}

DateTime LastPotTime() {
    return StoredTime(kLastPotKey).value_or(DateTime::min());
}

std::optional<DateTime> ResetTime() {
    return StoredTime(kResetKey);
}

DateTime StartNewCycle() {
    GPrefs::SetDateTime(kResetKey, Now() + std::chrono::hours(24));
    GPrefs::SetInt(kIndexKey, 0);
    // Read back from its text, as it will be after a restart.
    return *GPrefs::FindDateTime(kResetKey);
}

bool IsDue() {
    if (Progress::LevelsWon() < kLevelsBeforePot) return false;
    const DateTime last = LastPotTime();
    // A player who never finished a cycle has no pause to wait for and needs only the wins.
    return last == DateTime::min() || Now() - last >= FromHours(IntervalHours());
}

std::string TimerText(TimeSpan left) {
    // Part seconds are dropped and a time already past counts as zero: 3725.9 seconds give
    // "01:02:05". Hours are not wrapped into days, so a full cycle starts at "24:00:00".
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(left, TimeSpan::zero())).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace vantorel::winning_pot
