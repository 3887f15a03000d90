#pragma once

#include "monetization/purchases/goods.h"

namespace vantorel {

/// One product of the in-app panel: a row of assets/tables/BestOffers.csv.
struct BestOffer {
    std::string productSku;
    std::string productSkuDiscounted;
    int diamondCount = 0;
    int coinCount = 0;
    /// A bonus on the gems and the coins.
    int extraDiamondPercentage = 0;
    std::vector<BoosterToAdd> boostersInPack;

    bool IsPack() const { return productSku.find("gems") == std::string::npos; }
    /// Only a pack has a name.
    std::string TitleKey() const { return "bank_" + productSku; }
    Sprite Picture() const { return Sprite("bank/" + productSku); }
    /// With the bonus, and with the unlimited lives that the general file gives the product.
    Goods Contents() const;
    /// What the contents would cost without the bonus, in the form of `priceText`.
    std::string IncreasedPriceText(std::string_view priceText, double price) const;

    /// The discounted product while the discount runs, until it has been bought once; else the normal one. A product
    /// that is paid and not yet collected comes before both.
    const std::string& CurrentSku() const;
    /// Credits the contents for a purchase of `boughtSku`.
    void Grant(const std::string& boughtSku) const;
};

/// In the panel's order. Throws FormatError, which names the row.
std::vector<BestOffer> ReadBestOffers();

}  // namespace vantorel
