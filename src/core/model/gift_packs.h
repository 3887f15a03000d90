#pragma once

// What a gift holds: the packs of the "GiftPacks" region, and the names of the items that packs are made of.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/named_enum.h"

namespace vantorel {

/// What ends a full item's name, as in "CoinsGiftItem".
inline constexpr std::string_view kGiftItem = "GiftItem";
/// What begins the base name of an item that counts minutes of a booster, as in "UnlimBurnProofer".
inline constexpr std::string_view kUnlimitedGiftItem = "Unlim";

/// The packs of the "GiftPacks" region. The values are fixed: other features keep them.
NAMED_ENUM(GiftPack, none, UnlimitedLives30, WelcomeBack_1, WelcomeBack_2, ChestChallenge1, ChestChallenge2,
           ChestChallenge3);
/// Full item names with their counts, in the order in which they are shown.
using GiftItems = std::vector<std::pair<std::string, int>>;

/// The skin packs that gifts may hold, each an item of its own ("WinterSkinGiftItem"); the seasons name them.
struct GiftSkinPacks {
    std::set<std::string, std::less<>> keys;
};

/// The base names that a gift item may have; "Unlim" ones count minutes, skin packs nothing, the others pieces.
std::vector<std::string> GiftItemBaseNames();
/// Whether the base name is a skin pack's.
bool IsSkinPackGift(std::string_view baseName);
/// "CoinsGiftItem" for "Coins".
std::string GiftItemName(std::string_view baseName);
/// The base name of a known full item name, or empty.
std::string GiftItemBase(std::string_view fullName);
/// The count as the gift shows it: "x5" for pieces, "45m", "1h 30m" or "0h" for minutes.
std::string GiftCountText(std::string_view fullName, int count);

}  // namespace vantorel
