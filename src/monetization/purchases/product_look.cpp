/*
 * Finds a title and a picture by trying the best offers first, then two exact ids, then prefixes.
 * An id that matches nothing gets a gift and its own text as title.
 */
#include "monetization/purchases/product_look.h"

#include "engine/text/localization.h"
#include "monetization/in_app_panel/best_offers.h"
#include "monetization/purchases/store_products.h"

namespace vantorel {

ProductLook LookOfProduct(const std::string& productId) {
    for (const BestOffer& offer : ReadBestOffers()) {
        // Both ids of an offer lead to the same look, so a discounted product is presented like
        // the full-priced one.
        if (productId != offer.productSku && productId != offer.productSkuDiscounted) continue;
        return {offer.IsPack() ? Translate(offer.TitleKey()) : Translate("bank_gems_count", offer.Contents().gems),
                offer.Picture()};
    }
    if (productId == StoreProducts::NoAds) return {Translate("no_ads_title"), "bank/no_ads"};
    if (productId == StoreProducts::NoAdsBonus) return {Translate("no_ads_bonus"), "bank/no_ads"};
    if (productId.starts_with("deal_")) return {Translate("deal_title"), "bank/deal_box"};
    if (productId.starts_with("wkend_")) return {Translate("weekend_title"), "bank/weekend_cards"};
    if (productId.starts_with("livespack")) return {Translate("lives_pack"), "bank/lives_pack"};
    return {productId, "ui/gift"};
}

}  // namespace vantorel
