/*
 * Turns gift item names into rewards, fills packs made in code and passes gift requests on to the
 * gift system.
 */
#include "core/services/gifts.h"

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "engine/base/log.h"

namespace vantorel {

std::optional<Reward> GiftItemReward(std::string_view fullName, int count) {
    const std::string base = GiftItemBase(fullName);
    if (base == "Coins") return Reward::Coins(count);
    if (base == "Gems") return Reward::Gems(count);
    if (base == "Stars") return Reward::Stars(count);
    if (base == "UnlimitedLives") return Reward::UnlimitedLives(count);
    if (base.starts_with(kUnlimitedGiftItem)) {
        // A remainder that names no BoostType does not end the search: the whole base is still
        // tried as a plain booster below.
        const auto boost = TryParseEnum<BoostType>(std::string_view(base).substr(kUnlimitedGiftItem.size()));
        if (boost) return Reward::UnlimitedBooster(*boost, count);
    }
    if (const auto boost = TryParseEnum<BoostType>(base)) return Reward::Booster(*boost, count);
    return std::nullopt;
}

void CustomGiftPack::Add(std::string_view giftName, int count) {
    // Names are compared in their full form, so a base name also collides with an item that came
    // in through Add(GiftItems).
    std::string name = GiftItemName(giftName);
    if (std::ranges::find(data, name, &GiftItems::value_type::first) != data.end()) {
        LogError("CustomGiftPack already has gift: {}", name);
        return;
    }
    data.emplace_back(std::move(name), count);
}

void ShowGift(GiftArgs args) {
    Global<IGiftSystem>().ShowGift(std::move(args));
}

}  // namespace vantorel
