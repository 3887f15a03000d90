/*
 * Turns the saved step and pack number of the weekend deal into cards, packs and rewards, and
 * moves them on when a card is taken. A caller reads CurrentCard, carries that card through a tap
 * or a payment and hands it to TakeCard, which compares it with the saved state before anything
 * moves. The progress itself lives in WeekendDealsService, with one flag in GPrefs; nothing is
 * kept here between calls.
 */
#include "monetization/weekend_deal/weekend_deal_steps.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/wallet/reward.h"
#include "engine/base/log.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/weekend_deal/weekend_deals_service.h"

namespace vantorel::weekend_deal {
namespace {

/// Lives values from this on are minutes.
constexpr int kLeastMinutes = 11;

WeekendDealsService& Service() {
    return Global<WeekendDealsService>();
}

// Called only for a card that was still the next one, after its rewards are credited. Of three
// cards, pack 0 leads to 1 and 1 to 2; after 2 the step is over and the count starts again at 0.
Taken MoveOn() {
    WeekendDealsService& service = Service();
    const int next = service.GetPackNumber() + 1;
    if (next < kWeekendCards) {
        service.SetPackNumber(next);
        return Taken::NextCard;
    }
    Log("All 3 packs claimed, load new step if possible!");
    const int step = service.GetStepNumber() + 1;
    if (step > kWeekendSteps) {
        Log("All steps over!, show all backsides!");
        // One past the last card, so that whoever reads it sees every card as taken. The step
        // number stays on the last step.
        service.SetPackNumber(kWeekendCards);
        service.SetClaimed();
        return Taken::AllSteps;
    }
    // The flag matters only on the first step, so it can go once a step is finished by a player
    // who has paid; for one who has not, it stays.
    if (GPrefs::GetBool(SaveKeys::IsNonPurchaserStep) && Purchaser::HasBoughtAnything()) {
        GPrefs::SetBool(SaveKeys::IsNonPurchaserStep, false);
    }
    service.SetPackNumber(0);
    service.SetStepNumber(step);
    return Taken::NextStep;
}

}  // namespace

Card CurrentCard() {
    const WeekendDealsService& service = Service();
    const int step = service.GetStepNumber();
    bool nonPurchaser = false;
    // The saved flag holds the choice for the whole first step. Paying for one card makes
    // HasBoughtAnything true, yet the cards after it must still come from the same packs.
    if (step == 1 && (!Purchaser::HasBoughtAnything() || GPrefs::GetBool(SaveKeys::IsNonPurchaserStep))) {
        nonPurchaser = true;
        GPrefs::SetBool(SaveKeys::IsNonPurchaserStep, true);
    }
    return {.weekEnd = service.State().lastWeekendDate,
            .step = step,
            .index = service.GetPackNumber(),
            .nonPurchaser = nonPurchaser};
}

std::optional<WeekendPack> PackOf(const Card& card) {
    const TextMap<WeekendPack>& packs = PriceTables::Current().weekendPacksData;
    // Pack names count the cards from 1, while the index starts at 0.
    const auto found = packs.find(WeekendPackName(card.nonPurchaser, card.step, card.index + 1));
    if (found == packs.end()) return std::nullopt;
    return found->second;
}

std::optional<std::array<WeekendPack, kWeekendCards>> StepPacks(const Card& card) {
    std::array<WeekendPack, kWeekendCards> packs;
    for (int index = 0; index < kWeekendCards; ++index) {
        Card each = card;
        each.index = index;
        const auto pack = PackOf(each);
        if (!pack) {
            LogError("The weekend step {} has no pack for card {}", card.step, index + 1);
            return std::nullopt;
        }
        packs[static_cast<size_t>(index)] = *pack;
    }
    return packs;
}

std::string ProductSku(int step, bool neverPaid) {
    const std::string sku = fmt::format("wkend_p_s{}", step);
    if (!neverPaid) return sku;
    std::string replaced;
    for (const char letter : sku) replaced += letter == 'p' ? std::string("np") : std::string(1, letter);
    return replaced;
}

int GetLivesTextImg(int val) {
    const auto found = std::ranges::find(kWeekendLivesValues, val);
    if (found == std::end(kWeekendLivesValues)) {
        LogError("GetLivesTextImg did not match!!");
        return -1;
    }
    return static_cast<int>(found - std::begin(kWeekendLivesValues));
}

std::string_view GetLivesEndText(int val) {
    if (val >= 1 && val <= 6) return "h";
    if (val == 15 || val == 30) return "m";
    LogError("GetLivesEndText did not match!!");
    return "h";
}

int LivesMinutes(int val) {
    // 15 stays 15 minutes, while 2 is taken as hours and becomes 120.
    return val >= kLeastMinutes ? val : val * 60;
}

std::vector<Reward> PackRewards(const WeekendPack& pack) {
    std::vector<Reward> rewards;
    if (pack.lives_Val > 0) rewards.push_back(Reward::UnlimitedLives(LivesMinutes(pack.lives_Val)));
    if (pack.coinsVal != 0) rewards.push_back(Reward::Coins(pack.coinsVal));
    if (pack.gemsVal != 0) rewards.push_back(Reward::Gems(pack.gemsVal));
    if (pack.boost1Count != 0) rewards.push_back(Reward::Booster(pack.boost1Type, pack.boost1Count));
    if (pack.boost2Count != 0) rewards.push_back(Reward::Booster(pack.boost2Type, pack.boost2Count));
    return rewards;
}

void GiveRewards(const WeekendPack& pack) {
    Credit(PackRewards(pack));
}

std::optional<Taken> TakeCard(const Card& card) {
    // Looked up from the card and not from the saved state, so a late payment credits the pack
    // that was tapped.
    const auto pack = PackOf(card);
    if (!pack) {
        LogError("The weekend card {} of step {} has no pack, and gives nothing", card.index + 1, card.step);
        return std::nullopt;
    }
    const WeekendDealsService& service = Service();
    // Settled before the credit and before MoveOn changes the state. The week's end is compared
    // too, because a new week can stand at the same step and card.
    const bool isNext = !service.IsClaimed() && service.State().lastWeekendDate == card.weekEnd &&
                        service.GetStepNumber() == card.step && service.GetPackNumber() == card.index;
    if (!isNext && pack->isPackFree) {
        LogError("The free weekend card {} of step {} is no longer to take", card.index + 1, card.step);
        return std::nullopt;
    }
    GiveRewards(*pack);
    if (!isNext) return std::nullopt;
    return MoveOn();
}

}  // namespace vantorel::weekend_deal
