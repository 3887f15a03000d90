/*
 * Turns a deal pack into gifts for display and hands them to the installed showcase.
 */
#include "monetization/purchase_deal/deal_showcase.h"

#include "engine/base/log.h"

namespace vantorel {

CustomGiftPack PurchaseDealToCustomGiftConverter::GetPack(const PurchaseDealPack& pack) {
    CustomGiftPack gifts;
    if (pack.Gems > 0) gifts.Add("Gems", pack.Gems);
    if (pack.FreeLivesMinutes > 0) gifts.Add("UnlimitedLives", pack.FreeLivesMinutes);
    for (const auto& [type, count] : pack.Boosters) {
        // Boosters with a count of zero or less are left out.
        if (count >= 1) gifts.Add(EnumName(type), count);
    }
    return gifts;
}

void PurchaseDealShowcase::Show(const PurchaseDealPack& pack, std::function<void()> onComplete) const {
    if (show) return show(PurchaseDealToCustomGiftConverter::GetPack(pack), std::move(onComplete));
    LogError("No showcase presents the deal pack {}", pack.PackId);
    // Still called without a showcase, so that whatever waits for the presentation can go on.
    if (onComplete) onComplete();
}

}  // namespace vantorel
