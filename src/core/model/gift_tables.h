#pragma once

// The general file's tables of gifts, read when the file arrives, so that a download with a mistake in them is refused.

#include <map>
#include <string>
#include <vector>

#include "core/model/gift_packs.h"

namespace vantorel {

struct GeneralCSV;

/// "GiftPacks": a header, then rows of a pack's name, a full item name and a whole count. A pack's items keep the
/// order of their rows. An unknown pack or item, a count that is not a whole number and an item named twice in one
/// pack are refused.
struct GiftPacksTable {
    static GiftPacksTable Read(const GeneralCSV& file);
    static GiftPacksTable Parse(std::string_view region);

    /// Empty for a pack without rows.
    GiftItems Pack(GiftPack pack) const;

    std::map<GiftPack, GiftItems> packs;
};

/// "WelcomeBackTimer": a header, then at least two rows of a pack's name and whole hours, ascending, each pack once.
/// Only the first two rows are used: the lower and the upper threshold of an absence.
struct WelcomeBackTable {
    static WelcomeBackTable Read(const GeneralCSV& file);
    static WelcomeBackTable Parse(std::string_view region);

    std::vector<std::pair<std::string, int>> rows;
};

NAMED_ENUM(GameEventRewardType, Coins, Gems, Stars, UnlimitedLives, UnlimBurnProofer, UnlimEasyCombo, BurnProofer,
           PriceDoubler, EasyCombo, InstantCook, AdditionalCustomers, AdditionalTime, SecondChance, SkinsPack,
           RewardPack);

/// One reward of a row of "GameEventRewards": an amount, or for a skins pack or a reward pack a key.
struct GameEventReward {
    GameEventRewardType type;
    int amount = 0;
    std::string key;
};

/// "GameEventRewards", the season rewards: a header, then rows of a key and at least fifteen cells in the order Gems,
/// Coins, Stars, SkinsPack, RewardPack, UnlimitedLives, UnlimBurnProofer, UnlimEasyCombo, PriceDoubler, EasyCombo,
/// BurnProofer, InstantCook, AdditionalCustomers, AdditionalTime, SecondChance. Empty cells and amounts of 0 or less
/// add nothing; a repeated key or an amount that is not a whole number is refused.
struct GameEventRewardsTable {
    static GameEventRewardsTable Read(const GeneralCSV& file);
    static GameEventRewardsTable Parse(std::string_view region);

    std::map<std::string, std::vector<GameEventReward>, std::less<>> rows;
};

/// Reads the tables above, so that a file with a mistake in them is refused whole.
void CheckGiftTables(const GeneralCSV& file);

}  // namespace vantorel
