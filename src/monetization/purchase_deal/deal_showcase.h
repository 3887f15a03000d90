#pragma once

#include <functional>

#include "core/model/purchase_deals_model.h"
#include "core/services/gifts.h"

namespace vantorel {

namespace PurchaseDealToCustomGiftConverter {
/// The gifts that show a deal pack: "Gems", "UnlimitedLives" (in minutes) and each booster with a count, under the
/// name of its type, in the pack's order.
CustomGiftPack GetPack(const PurchaseDealPack& pack);
}  // namespace PurchaseDealToCustomGiftConverter

/// Presents a bought pack, whose goods have been credited already; `onComplete` follows once the player has seen
/// it. The gifts' showcase fills `show` (app/registry.cpp). Reached as Global<PurchaseDealShowcase>().
struct PurchaseDealShowcase {
    std::function<void(CustomGiftPack pack, std::function<void()> onComplete)> show;

    /// Without a showcase there is nothing to see, and it completes at once.
    void Show(const PurchaseDealPack& pack, std::function<void()> onComplete) const;
};

}  // namespace vantorel
