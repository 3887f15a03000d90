/*
 * Holds product ids as compile-time text, singly and in arrays. AllProductIds adds them all to its
 * list, and LookOfProduct recognises some by the whole id or by a prefix. The text itself is the
 * key, so changing a character asks the store for another product. A new array has to be added to
 * AllProductIds as well.
 */
#pragma once

#include "core/prelude.h"

/// The store's ids of the products that the code sells by name. The rest come from the tables.
namespace vantorel::StoreProducts {

using Text = const char*;

inline constexpr Text NoAds = "no_ads_normal";
inline constexpr Text NoAdsBonus = "no_ads_bonus";
inline constexpr Text finalPotSku = "cooking_pot";
// The length follows from the list and AllProductIds walks it with std::begin and std::end, so an
// id added here needs no other change to be listed.
inline constexpr Text BestOfferInAppSku[] = {
    "3timeslost100a",       "3timeslost100b",     "3timeslost250a",     "3timeslost250b",      "3timeslost350a",
    "3timeslost350b",       "3timeslost350plusa", "3timeslost350plusb", "5timeslost100a",      "5timeslost100b",
    "5timeslost250a",       "5timeslost250b",     "5timeslost350a",     "5timeslost350b",      "5timeslost350plusa",
    "5timeslost350plusb",   "noiaponetime100",    "noiaponetime250",    "noiaponetime350plus", "beginnerpack",
    "3timeslost350plusanew"};
// LookOfProduct finds the title by the prefix "livespack"; an id without it would fall through to
// the gift. The same five level ranges appear under "_p_" and "_np_".
inline constexpr Text LivesPackSku[] = {"livespack_p_level_0_100",    "livespack_p_level_101_200",
                                        "livespack_p_level_201_300",  "livespack_p_level_301_500",
                                        "livespack_p_level_501_plus", "livespack_np_level_0_100",
                                        "livespack_np_level_101_200", "livespack_np_level_201_300",
                                        "livespack_np_level_301_500", "livespack_np_level_501_plus"};
// The prefix "wkend_" selects the weekend title and picture in LookOfProduct.
inline constexpr Text WeekendDealSku[] = {"wkend_p_s1", "wkend_p_s2", "wkend_p_s3", "wkend_p_s4", "wkend_np_s1"};
// The gem count alone does not identify a product: "27gems" occurs with both "_30prc" and
// "_20prc".
inline constexpr Text NewInappOfferSKU[] = {
    "gemsdeal_5gems",         "gemsdeal_27gems_30prc", "gemsdeal_130gems_10prc", "gemsdeal_27gems_20prc",
    "gemsdeal_60gems_30prc",  "gemsdeal_60gems_20prc", "gemsdeal_130gems_30prc", "gemsdeal_275gems_10prc",
    "gemsdeal_560gems_20prc", "gemsdeal_60gems_10prc", "gemsdeal_130gems_20prc", "gemsdeal_275gems_30prc",
    "gemsdeal_560gems_10prc"};
inline constexpr Text NewCoinsTreasureSKU[] = {
    "coinsdeal_1000coins_0prc",   "coinsdeal_3000coins_0prc",  "coinsdeal_3000coins_30prc", "coinsdeal_4500coins_0prc",
    "coinsdeal_4500coins_10prc",  "coinsdeal_4500coins_30prc", "coinsdeal_7000coins_10prc", "coinsdeal_7000coins_30prc",
    "coinsdeal_10000coins_10prc", "coinsdeal_10000coins_30prc"};
inline constexpr Text GoalFailedInApp[] = {"gf_30m_1000c", "gf_6h_2000c_3b", "gf_12h_1000c_10g_6b", "gf_24h_5000c_6b"};
// No prefix in LookOfProduct covers these, so they get a proper title only through an offer that
// names them as its discounted id.
inline constexpr Text DiscountedInappOfferSKU[] = {
    "discounted_5_gems",          "discounted_27_gems",          "discounted_60_gems",
    "discounted_130_gems",        "discounted_275_gems",         "discounted_560_gems",
    "discounted_700_gems",        "discounted_900_gems",         "discounted_initiation_pack",
    "discounted_apprentice_pack", "discounted_master_chef_pack", "discounted_best_chef_pack"};

}  // namespace vantorel::StoreProducts
