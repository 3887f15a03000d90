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
    using enum PrizeType;
    return {
        {.kind = PotKind::free, .prizes = {{100, coin}}, .hasDoublePrize = true},
        {.kind = PotKind::video, .adPlacementId = kVideoPlacement, .prizes = {{3, gems}}},
        {.kind = PotKind::video,
         .adPlacementId = kVideoPlacement,
         .prizes = {{1, burnProofer}},
         .hasDoublePrize = true},
        {.kind = PotKind::video,
         .adPlacementId = kVideoPlacement,
         .prizes = {{250, coin}, {1, refillTimeBoost}},
         .hasDoublePrize = true},
        {.kind = PotKind::store, .prizes = {{1000, coin}, {20, gems}, {20, extraCoins}}},
    };
}

int CurrentIndex() {
    const int index = GPrefs::GetInt(kIndexKey);
    return index < 0 || index >= static_cast<int>(Pots().size()) ? 0 : index;
}

void GrantPrize(const PotPrizeType& prize) {
    Wallet& wallet = Global<Wallet>();
    switch (prize.prizeType) {
        case PrizeType::coin:
            return wallet.AddCoins(prize.prizeAmount);
        case PrizeType::gems:
            return wallet.AddGems(prize.prizeAmount);
        case PrizeType::burnProofer:
            return Global<BoostsIngameData>().ChangeBoostsAmount(BoostType::BurnProofer, 1);
        case PrizeType::refillTimeBoost:
            return Global<BoostsIngameData>().ChangeBoostsAmount(BoostType::RefillTime, 1);
        case PrizeType::extraCoins:
            return wallet.SetExtraCoinsBonus(static_cast<float>(prize.prizeAmount));
    }
}

bool OpenPot(int index) {
    if (index != CurrentIndex()) return false;
    const std::vector<Pot> pots = Pots();
    for (const PotPrizeType& prize : pots[static_cast<std::size_t>(index)].prizes) GrantPrize(prize);
    GPrefs::SetInt(kIndexKey, index + 1);
    if (index + 1 == static_cast<int>(pots.size())) {
        GPrefs::SetString(kLastPotKey, currentDateTimeString());
        GPrefs::DeleteKey(kResetKey);
    }
    return true;
}

std::optional<PotPrizeType> DoublePrize(int index) {
    const Pot pot = Pots().at(static_cast<std::size_t>(index));
    if (!pot.hasDoublePrize) return std::nullopt;
    for (const PotPrizeType& prize : pot.prizes) {
        if (prize.prizeType == PrizeType::coin || prize.prizeType == PrizeType::burnProofer) return prize;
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
    return last == DateTime::min() || Now() - last >= FromHours(IntervalHours());
}

std::string TimerText(TimeSpan left) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(left, TimeSpan::zero())).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace vantorel::winning_pot
