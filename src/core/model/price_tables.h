#pragma once

#include "core/tables/csv.h"

namespace vantorel {

enum class BoostType;
struct GeneralCSV;

struct LivesPackValues {
    int lives_hours = 0;
    int boost_val = 0;
    int gems_val = 0;
};

/// The lives values that a weekend card can show, in the order of its lives labels: 15 and 30 are minutes, the others
/// hours.
inline constexpr int kWeekendLivesValues[] = {15, 30, 1, 2, 3, 4, 5, 6};
inline constexpr int kWeekendSteps = 4;
inline constexpr int kWeekendCards = 3;

/// One card of the weekend deal.
struct WeekendPack {
    int coinsVal = 0;
    int gemsVal = 0;
    int lives_Val = 0;
    BoostType boost1Type{};
    int boost1Count = 0;
    BoostType boost2Type{};
    int boost2Count = 0;
    bool isPackFree = false;
};

/// The name of card 1 to 3 of a weekend step: "P_Step2_Pack3", or with the packs of a player who never paid, which
/// only step 1 has, "NP_Step1_Pack1".
std::string WeekendPackName(bool nonPurchaser, int step, int card);

/// The prices and offers of the general file.
struct PriceTables {
    static const PriceTables& Current();
    /// Never fails: a malformed region is logged, and keeps what was read before the mistake.
    static PriceTables Read(const GeneralCSV& file);
    /// Throws FormatError when "OfferPopup" lacks a weekend pack, gives one a lives value that no card shows, or
    /// leaves the first step of a player who never paid without a card to buy, who would then meet a product that the
    /// store does not sell.
    static void CheckOffers(const GeneralCSV& file);

    /// A column of "ResturantLevelData" for the player's band of levels; 0 when it is missing or not a number.
    int GetLevelDataCost(std::string_view column) const;
    /// A cell of the restaurant's column of the difficulty table; 0 when it is missing or not a number.
    int GetTimeupCost(std::string_view restaurantName, size_t row) const;
    /// 0 when the entry is not a number; FormatError when there is none.
    float GetTimerForUsersWithPurchases(std::string_view location) const;

    std::vector<CsvRow> restaurantData;
    std::vector<CsvRow> restaurantTimeupCosts;
    std::vector<CsvRow> inAppData;
    CsvRow adsForUsersWithPurchases;
    /// The bank's steps and limits, and under each scene name the share of a level's coins that goes into it.
    TextMap<int> piggyBankData;
    TextMap<int> offerPopupData;
    /// Product id to the hours of unlimited lives that come with it.
    TextMap<int> bank_LivesData;
    TextMap<LivesPackValues> livesPackData;
    TextMap<WeekendPack> weekendPacksData;

    float NewInappOfferWaitingTime = 0;
    float NewInappOfferRunningTime = 0;
    float NewCoinsTreasureWaitingTime = 0;
    float newCoinsTreasureRunningTime = 0;
    int FreeGemsPopupSkipCount = 0;
    /// Gems for a video.
    int newAdReward = 1;
    int newAdMaxCount = 5;
    /// In hours.
    float newAdWaitingTime = 0.01f;
};

}  // namespace vantorel
