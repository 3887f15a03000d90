/*
 * Decides which lives pack is on sale and when a video may give a life, and carries out the refill
 * and the share. Nothing is cached here: the answers are worked out from the saves, the price
 * tables and the progress at the moment of the call. IsAllowed and Grant use the same test for a
 * running period; the first only asks, the second writes the start time and the counter.
 */
#include "monetization/lives/lives_offers.h"

#include <algorithm>

#include "core/model/app_model.h"
#include "core/model/price_tables.h"
#include "core/model/progress.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/save_keys.h"
#include "core/tuning.h"
#include "core/wallet/lives.h"
#include "engine/base/log.h"
#include "monetization/purchases/in_app_manager.h"
#include "monetization/purchases/purchaser.h"
#include "monetization/purchases/store_products.h"
#include "platform/settings.h"
#include "platform/sharing.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;

/// The last level of each bracket but the open-ended fifth.
constexpr int kBracketEnds[] = {100, 200, 300, 500};
constexpr int kBrackets = std::size(kBracketEnds) + 1;

/// `index` is that of StoreProducts::LivesPackSku: the payers' brackets, then the others'.
std::optional<LivesPack> PackAt(int index) {
    // Indices 0 to 4 are the payers' brackets and 5 to 9 the others'. Index 7 gives
    // "NonPurchaserLivesPack3", since 7 % 5 + 1 = 3.
    const std::string name =
        fmt::format("{}PurchaserLivesPack{}", index < kBrackets ? "" : "Non", index % kBrackets + 1);
    const auto& table = PriceTables::Current().livesPackData;
    const auto row = table.find(name);
    if (row == table.end()) return std::nullopt;
    const LivesPackValues& values = row->second;
    return LivesPack{name,
                     StoreProducts::LivesPackSku[index],
                     {values.gems_val, 0, values.lives_hours, {{BoostType::ServeAll, values.boost_val}}}};
}

int IntOr(const CsvRow& values, const std::string& key, int fallback) {
    return values.contains(key) ? TryParseInt(values.at(key)).value_or(fallback) : fallback;
}

bool IsVideoPeriodRunning() {
    const int hours = IntOr(Global<AppModel>().GeneralCsv.GeneralData.Data, "HeartsVideo_WaitingTime", 0);
    const DateTime start = GPrefs::GetDateTime(SaveKeys::WatchVideoForHearts_LastTime, Now() - 24h);
    return GPrefs::GetBool(SaveKeys::Hearts_IsFirstAdWatched) && TotalHours(Now() - start) <= hours;
}

}  // namespace

std::optional<LivesPack> CurrentLivesPack() {
    for (int index = 0; index < 2 * kBrackets; ++index) {
        // A paid pack is looked for under all ten indices first, because the player may have
        // changed bracket or become a payer since paying.
        if (Global<InAppManager>().IsPaidFor(StoreProducts::LivesPackSku[index])) return PackAt(index);
    }
    const auto isPassed = [levels = Progress::LevelsWon()](int end) { return levels > end; };
    // A bracket's end still belongs to it: 200 levels pass only 100 and give bracket 1, while 250
    // pass 100 and 200 and give bracket 2.
    const int bracket = static_cast<int>(std::ranges::count_if(kBracketEnds, isPassed));
    if (!Purchaser::HasBoughtAnything()) return PackAt(kBrackets + bracket);
    const auto pack = PackAt(bracket);
    // The flag goes by the pack's name, so a payer who has bought one bracket's pack can be
    // offered another on reaching the next.
    return pack && !GPrefs::GetBool(pack->name) ? pack : std::nullopt;
}

bool VideoForHeart::IsAllowed() {
    if (Global<Lives>().Count() >= Tuning::MaxHearts) return false;
    if (!IsVideoPeriodRunning()) return true;
    const char* limitKey = Purchaser::HasBoughtAnything() ? "Hearts_Ads_Purchaser" : "Hearts_Ads_NonPurchaser";
    // Without a usable limit, -1 stops further videos in a running period, as the counter is not
    // below it. The video that starts a period has already passed above without a limit.
    const int limit = IntOr(PriceTables::Current().adsForUsersWithPurchases, limitKey, -1);
    return GPrefs::GetInt(SaveKeys::Hearts_AdWatchCounter) < limit;
}

void VideoForHeart::Grant() {
    if (!IsVideoPeriodRunning()) {
        GPrefs::SetString(SaveKeys::WatchVideoForHearts_LastTime, InvariantText(Now()));
        GPrefs::SetBool(SaveKeys::Hearts_IsFirstAdWatched, true);
        // Reset before the count below, so the video that starts a period is its number 1. With a
        // limit of 3, two more may follow.
        GPrefs::SetInt(SaveKeys::Hearts_AdWatchCounter, 0);
    }
    CountUp(SaveKeys::Hearts_AdWatchCounter);
    // Not HeartsGain, which would throw away the time already waited for the next life.
    Global<Lives>().AddLife();
}

void RefillLives() {
    Global<Lives>().RefillDefaultHearts();
}

Task<bool> ShareOnFacebook() {
    const auto sharing = Global<platform::Sharing>().ShareLink(Global<platform::Settings>().Text("links.store"));
    const platform::ShareResult result = co_await sharing;
    if (result.cancelled || !result.error.empty()) {
        Log("ShareLink Error: {}", result.error);
        co_return false;
    }
    if (!result.postId.empty()) {
        Log("Shared as {}", result.postId);
        co_return false;
    }
    RefillLives();
    GPrefs::SetDateTime("ShareOnFacebook", Now() + 72h);
    co_return true;
}

}  // namespace vantorel
