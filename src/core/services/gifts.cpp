#include "core/services/gifts.h"

#include <algorithm>

#include "engine/base/log.h"

namespace vantorel {

void CustomGiftPack::Add(std::string_view giftName, int count) {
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
