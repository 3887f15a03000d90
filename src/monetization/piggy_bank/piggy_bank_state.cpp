/*
 * Keeps the bank in saved preferences as a coin count, one flag for each step and the end of the
 * countdown, and works out every bar, goal and badge from these and a Config. Feed raises the
 * coins, CreditStep pays a step and sets its flag, Validity starts the countdown of a full bank,
 * and Reset deletes it all for the next round. The popup's bar follows the coins alone, while the
 * lobby button follows the first step not done.
 */
#include "monetization/piggy_bank/piggy_bank_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/model/price_tables.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/save/saved_record.h"
#include "core/services/gifts.h"
#include "core/tuning.h"
#include "core/wallet/boosts_ingame_data.h"
#include "core/wallet/lives.h"
#include "core/wallet/reward.h"
#include "core/wallet/wallet.h"
#include "engine/base/log.h"

namespace vantorel::piggy_bank {
namespace {

/// The popup's bar at each step, from S0 to S5.
constexpr std::array<float, kSteps + 1> kBarAtStep{0, 0.1f, 0.3f, 0.55f, 0.8f, 1};
constexpr int kServeAllReward = 3;
constexpr int kGemsReward = 5;

// How far the coins have come between two thresholds: 150 coins between 100 and 300 give 0.25.
float Share(int coins, int from, int to) {
    // Equal or falling thresholds would divide by zero or less, so such a stretch is either empty
    // or full.
    if (to <= from) return coins >= to ? 1.f : 0.f;
    return std::clamp(static_cast<float>(coins - from) / static_cast<float>(to - from), 0.f, 1.f);
}

/// The first step whose flag is not set, or kSteps + 1.
int FirstOpenStep() {
    int step = 1;
    while (step <= kSteps && IsStepDone(step)) ++step;
    // Later flags do not matter: with steps 1 and 3 done, this is still 2.
    return step;
}

/// The lives of the step-3 gift, credited from the pack so that the gift popup only shows them.
void CreditGiftPack(GiftPack pack) {
    for (const auto& [item, count] : Global<IGiftSystem>().GetUnpackedData(GiftArgs(pack))) {
        if (const auto reward = GiftItemReward(item, count)) {
            Credit(*reward);
        } else {
            // An item without a matching reward is logged and skipped, and the rest of the pack is
            // still credited.
            LogError("The piggy bank cannot credit the gift item {}", item);
        }
    }
}

/// What each step gives; step 3 gives its gift pack.
std::optional<Reward> StepReward(int step) {
    switch (step) {
        case 1:
            return Reward::Stars(1);
        case 2:
            return Reward::Booster(BoostType::ServeAll, kServeAllReward);
        case 4:
            return Reward::Gems(kGemsReward);
        default:
            // Step 3 lands here, and CreditStep takes the empty result as the sign to credit the
            // gift pack.
            return std::nullopt;
    }
}

}  // namespace

Config Config::Current() {
    const TextMap<int>& data = PriceTables::Current().piggyBankData;
    const auto value = [&data](const std::string& key) {
        const auto found = data.find(key);
        // A missing key reads as 0, without an error.
        return found == data.end() ? 0 : found->second;
    };
    Config config;
    for (int step = 1; step <= kSteps; ++step) {
        // "Stap" is the spelling that is looked up, so the table's keys must have it too.
        config.thresholds[static_cast<std::size_t>(step - 1)] = value(fmt::format("Stap{}CoinValue", step));
    }
    config.buyable = value("PiggyBankAvailableToCollectCoinValue");
    config.limit = value("PiggyBankLimit");
    config.durationHours = value("PiggyBankDuration");
    return config;
}

int Coins() {
    return GPrefs::GetInt(SaveKeys::PiggyBank);
}

void SetCoins(int coins) {
    GPrefs::SetInt(SaveKeys::PiggyBank, coins);
}

void Feed(const Config& config) {
    const int coins = Coins();
    // The sum is cut at the limit: if a loss gave 50, a bank of 990 with a limit of 1000 would end
    // at 1000.
    if (coins < config.limit) SetCoins(std::min(config.limit, AddSaturated(coins, Tuning::PiggyBankCoinsPerLoss)));
}

std::string StepKey(int step) {
    return fmt::format("PiggyBankStep{}RewardCollected", step);
}

bool IsStepDone(int step) {
    return GPrefs::GetInt(StepKey(step)) == 1;
}

float BarFill(int coins, const Config& config) {
    // Returning here keeps the loop below at step 4 or less, so `at + 1` stays inside kBarAtStep.
    if (coins >= config.Threshold(kSteps)) return 1;
    int step = 0;
    while (step < kSteps - 1 && coins >= config.Threshold(step + 1)) ++step;
    const float share = Share(coins, config.Threshold(step), config.Threshold(step + 1));
    const auto at = static_cast<std::size_t>(step);
    // With thresholds 100, 200 and 400, 300 coins are halfway from step 2 to step 3: 0.3 + 0.25 *
    // 0.5 = 0.425.
    return kBarAtStep[at] + (kBarAtStep[at + 1] - kBarAtStep[at]) * share;
}

std::optional<int> ButtonGoal(const Config& config) {
    const int step = FirstOpenStep();
    if (step > kSteps) return std::nullopt;
    return config.Threshold(step);
}

std::optional<float> ButtonFill(int coins, const Config& config) {
    const int step = FirstOpenStep();
    if (step > kSteps) return std::nullopt;
    // Measured from the threshold before, so the bar starts empty again for each step: 150 coins
    // between 100 and 200 fill half.
    return Share(coins, config.Threshold(step - 1), config.Threshold(step));
}

bool HasRewardToCollect(int coins, const Config& config) {
    const int step = FirstOpenStep();
    return step <= kRewardSteps && coins >= config.Threshold(step);
}

std::optional<DateTime> Validity(const Config& config) {
    // The flag of step 5 keeps a started countdown alive even if a changed table puts the
    // threshold above the coins.
    if (Coins() < config.Threshold(kSteps) && !IsStepDone(kSteps)) return std::nullopt;
    const DateTime fresh = Now() + FromHours(config.durationHours);
    if (IsStepDone(kSteps) && !GPrefs::GetString(kCompletedKey).empty()) {
        const auto end = ReadSaved(kCompletedKey, "the piggy bank's countdown",
                                   [](const std::string& text) { return TryParseDateTime(text); });
        // Without a readable end, control falls through and a fresh countdown is stored.
        if (end) return end;
    }
    // Flag and end are written together, as the branch above needs both to find the countdown
    // again.
    GPrefs::SetInt(StepKey(kSteps), 1);
    GPrefs::SetDateTime(kCompletedKey, fresh);
    return fresh;
}

std::string CountdownText(TimeSpan left) {
    // Whole seconds, never below zero: 18189 gives "5:3:9", with no padding.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(left, TimeSpan::zero())).count();
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool CreditStep(int step) {
    // The flag test is what stops a second video from paying the same step twice.
    if (step < 1 || step > kRewardSteps || IsStepDone(step)) return false;
    if (const auto reward = StepReward(step)) {
        Credit(*reward);
    } else {
        CreditGiftPack(GiftPack::UnlimitedLives30);
    }
    GPrefs::SetInt(StepKey(step), 1);
    return true;
}

// kLastOpenedKey is not among the deleted keys, so the time of the last opening outlives the bank.
void Reset() {
    GPrefs::DeleteKey(SaveKeys::PiggyBank);
    for (int step = 1; step <= kSteps; ++step) GPrefs::DeleteKey(StepKey(step));
    GPrefs::DeleteKey(kCompletedKey);
}

bool CanBeBought(const Config& config) {
    return Coins() >= config.buyable;
}

}  // namespace vantorel::piggy_bank
