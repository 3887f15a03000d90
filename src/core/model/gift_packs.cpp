/*
 * Converts between base names and full names of gift items and writes their counts. GiftItemBase
 * is the gate: it strips the ending and accepts only a listed base name or a registered skin pack,
 * and GiftCountText picks minutes or pieces from what it returns.
 */
#include "core/model/gift_packs.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/catalog/boost_type.h"
#include "engine/runtime/global.h"

namespace vantorel {
namespace {

// The prefix covers "UnlimitedLives" as well, so lives are counted in minutes like the boosters.
bool CountsMinutes(std::string_view base) {
    return base.starts_with(kUnlimitedGiftItem);
}

std::string MinutesText(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    // 45 gives "45m" and 0 gives "0h"; from an hour up both parts are written, so 60 gives "1h
    // 0m".
    if (minutes < 60) return rest != 0 ? fmt::format("{}m", rest) : fmt::format("{}h", hours);
    return fmt::format("{}h {}m", hours, rest);
}

}  // namespace

std::vector<std::string> GiftItemBaseNames() {
    std::vector<std::string> all{"Coins", "Gems", "Stars"};
    for (int i = 0; i < named_enum::Count(EnumNameList(BoostType{})); ++i) {
        all.push_back(EnumName(static_cast<BoostType>(i)));
    }
    for (const char* boost : {"BurnProofer", "EasyCombo", "InstantCook", "PriceDoubler"}) {
        all.push_back(fmt::format("{}{}", kUnlimitedGiftItem, boost));
    }
    all.emplace_back("UnlimitedLives");
    return all;
}

// Without a GiftSkinPacks global no name is a skin pack, so it must be registered before names of
// skin packs are checked.
bool IsSkinPackGift(std::string_view baseName) {
    const GiftSkinPacks* packs = FindGlobal<GiftSkinPacks>();
    return packs && packs->keys.contains(baseName);
}

std::string GiftItemName(std::string_view baseName) {
    return fmt::format("{}{}", baseName, kGiftItem);
}

std::string GiftItemBase(std::string_view fullName) {
    if (!fullName.ends_with(kGiftItem)) return {};
    const std::string_view base = fullName.substr(0, fullName.size() - kGiftItem.size());
    const std::vector<std::string> names = GiftItemBaseNames();
    return std::ranges::find(names, base) != names.end() || IsSkinPackGift(base) ? std::string(base) : std::string();
}

std::string GiftCountText(std::string_view fullName, int count) {
    // A skin pack is one pack, whatever the count.
    if (IsSkinPackGift(GiftItemBase(fullName))) return {};
    return CountsMinutes(GiftItemBase(fullName)) ? MinutesText(count) : fmt::format("x{}", count);
}

}  // namespace vantorel
