/*
 * Joins the ids of two table regions, four single products, the fixed arrays, the deals table and
 * the seasons into one list, in that order. Repeated ids are kept; InitializePurchasing drops and
 * logs those it is given.
 */
#include "monetization/purchases/product_ids.h"

#include "core/model/app_model.h"
#include "core/model/purchase_deals_model.h"
#include "core/services/seasons_service.h"
#include "engine/runtime/global.h"
#include "monetization/purchases/store_products.h"

namespace vantorel {

std::vector<std::string> AllProductIds() {
    using namespace StoreProducts;
    std::vector<std::string> ids;
    for (const char* region : {"InAppData", "GemsInAppData"}) {
        for (const CsvRow& row : MyCSVReader::Read(Global<AppModel>().GeneralCsv.Region(region))) {
            // A row without the column is skipped.
            if (const auto id = row.find("InAppSKU"); id != row.end()) ids.push_back(id->second);
        }
    }
    ids.insert(ids.end(), {"piggybank", NoAds, NoAdsBonus, finalPotSku});
    // Takes arrays and vectors alike, and appends them in the order of the arguments.
    const auto append = [&ids](const auto&... lists) {
        (ids.insert(ids.end(), std::begin(lists), std::end(lists)), ...);
    };
    append(DiscountedInappOfferSKU, BestOfferInAppSku, GoalFailedInApp, NewInappOfferSKU, NewCoinsTreasureSKU,
           LivesPackSku, WeekendDealSku, Global<AppModel>().GeneralCsv.Table<PurchaseDealsModel>().GetPacksSKUs(),
           Global<ISeasonsService>().GetPacksSKUs());
    return ids;
}

}  // namespace vantorel
