#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/purchase_deals_model.h"

namespace vantorel {

/// The gifts that show a deal pack: "Gems", "UnlimitedLives" (in minutes) and each booster with a count, under the
/// name of its type, in the pack's order.
std::vector<std::pair<std::string, int>> DealGifts(const PurchaseDealPack& pack);

/// Presents a bought pack, whose goods have been credited already; `onComplete` follows once the player has seen
/// it. The gift system may put its own showcase in `show`, which app/registry.cpp fills; left empty, the deal's own
/// simple showcase serves. Reached as Global<PurchaseDealShowcase>().
struct PurchaseDealShowcase {
    std::function<void(const PurchaseDealPack& pack, std::function<void()> onComplete)> show;

    void Show(const PurchaseDealPack& pack, std::function<void()> onComplete) const;
};

}  // namespace vantorel
