/*
 * Carries a sale from the tap to the saved goods. BuyProductID files the callback under the
 * product id and starts the store, which answers through ProcessPurchase or OnPurchaseFailed;
 * either takes the entry out again, and the waiting screen with it. ProcessPurchase runs the
 * callback, notes the transaction id and answers Complete if the save is written, else Pending
 * until FinishOnceSaved confirms. A payment without a waiting sale, or whose callback grants
 * nothing, is noted in `ungranted` and left with the store.
 */
#include "monetization/purchases/in_app_manager.h"

#include <algorithm>

#include "core/analytics/analytics.h"
#include "core/save/counters.h"
#include "core/save/gprefs.h"
#include "core/save/gprefs_save_utility.h"
#include "core/services/attribution.h"
#include "core/services/database_manager.h"
#include "core/ui/info_canvas.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"
#include "monetization/purchases/purchaser.h"
#include "platform/stored_settings.h"

namespace vantorel {
namespace {

using FirebaseManager::SendEvent;
using platform::PurchaseProcessing;

constexpr auto kPurchaseCountSetting = "NumberOfPurchases";
constexpr auto kFirstPurchaseSentKey = "buyfirsttimeinappitem";

/// Holds the product's last transaction that was granted. It is saved in one write with the goods, so that a save has
/// both or neither.
std::string GrantedTransactionKey(const StoreProduct& product) {
    return "GrantedTransaction_" + product.id;
}

void RecordPurchase(const StoreProduct& product) {
    using namespace AdjustEventsManager;
    auto& stored = Global<platform::StoredSettings>();
    const int count = AddSaturated(stored.GetInt(kPurchaseCountSetting), 1);
    stored.SetInt(kPurchaseCountSetting, count);

    // This flag lives in GPrefs and the count above in the stored settings, so first_time_purchase
    // does not depend on the count.
    if (GPrefs::GetInt(kFirstPurchaseSentKey) == 0) {
        GPrefs::SetInt(kFirstPurchaseSentKey, 1);
        SendEvent(AllAnalyticsEvents::first_time_purchase);
    }
    CallRevenueEvent(adjustIAPEvent, product.price, product.isoCurrencyCode, product.storeSpecificId);
    if (count == 1) {
        CallCustomEvent(adjustBuy1IAPEvent, "first_purchase", "user does its first purchase");
        SendEvent("first_purchase");
    } else if (count == 2) {
        CallCustomEvent(adjustBuy2IAPEvent, "inapps_2buy", "does 2nd in app purchase");
        SendEvent("inapps_2buy");
    }
}

void Refuse(std::string_view textKey, const InAppManager::InAppPurchaseCallback& callback) {
    InfoCanvas::ShowInfo(Translate(textKey));
    if (callback) callback(false, nullptr);
}

}  // namespace

void InAppManager::InitializePurchasing(const std::vector<std::string>& productIds) {
    if (std::exchange(started, true)) return;
    SendEvent("inapp_purchases_init");
    // Keeps the order of the list and the first of equal ids: a, b, a becomes a, b with one logged
    // error.
    std::vector<std::string> distinct;
    for (const std::string& id : productIds) {
        if (std::ranges::find(distinct, id) == distinct.end()) {
            distinct.push_back(id);
        } else {
            LogError("marlowen-log error geting products: \"{}\" is listed twice", id);
        }
    }
    Global<platform::Store>().Initialize(std::move(distinct), this);
}

void InAppManager::OnInitialized(std::vector<StoreProduct> storeProducts) {
    // GetProduct hands out pointers into this vector, so replacing it ends those taken earlier.
    products = std::move(storeProducts);
    initialized = true;
    std::string missing;
    for (const StoreProduct& product : products) {
        // An unavailable product stays in the list, and BuyProductID refuses it by its flag.
        if (!product.availableToPurchase) missing += " " + product.id;
    }
    if (!missing.empty()) LogWarning("Not available for purchase:{}", missing);
    SendEvent("inapp_purchases_inited");
}

void InAppManager::OnInitializeFailed(std::string_view reason) {
    LogError("The store did not start: {}", reason);
    SendEvent("in_app_initialization_failed", {{"status", std::string(reason)}});
    failed = true;
}

const StoreProduct* InAppManager::GetProduct(std::string_view productId) const {
    const auto product = std::ranges::find(products, productId, &StoreProduct::id);
    return product == products.end() ? nullptr : &*product;
}

void InAppManager::BuyProductID(const std::string& productId, InAppPurchaseCallback callback) {
    if (!initialized) {
        SendEvent("attempt_to_make_purchase_before_in_app_initialized");
        return Refuse("purchase_not_initialized", callback);
    }
    const StoreProduct* product = GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        SendEvent("purchase_failed", {{"productId", productId}});
        return Refuse("purchase_not_found", callback);
    }
    // A second tap while the store works must not charge twice.
    if (purchases.contains(productId)) return;
    // Filed before the store is asked, so that an answer given within the call finds it. Making
    // the entry also makes its waiting screen.
    purchases[productId].callback = std::move(callback);
    Global<platform::Store>().InitiatePurchase(*product);
}

PurchaseProcessing InAppManager::ProcessPurchase(const platform::StoreTransaction& transaction) {
    const StoreProduct& product = transaction.product;
    if (GPrefs::GetString(GrantedTransactionKey(product)) == transaction.id) {
        // The store has not heard that these goods were given. A sale that was waiting for an answer has not been made.
        if (purchases.contains(product.id)) OnPurchaseFailed(product, "DuplicateTransaction");
        return SaveAndFinish(transaction.id);
    }
    // The extracted node keeps the callback and the waiting screen alive until this method
    // returns, while the map is already free for a new sale of the product.
    const auto purchase = purchases.extract(product.id);
    // An empty node means that no sale is waiting. It has no mapped value, so this test must come
    // first.
    if (!purchase || !Grant(product, purchase.mapped().callback)) {
        ungranted.insert(product.id);
        return PurchaseProcessing::Pending;
    }
    // Noted only after the callback has granted: any earlier, a refused payment would match on its
    // next delivery and be finished without its goods.
    GPrefs::SetString(GrantedTransactionKey(product), transaction.id);
    RecordPurchase(product);
    purchaseCompleted.Publish(product);
    Global<DatabaseManager>().UpdateData();
    return SaveAndFinish(transaction.id);
}

bool InAppManager::Grant(const StoreProduct& product, const InAppPurchaseCallback& callback) {
    if (!callback) return false;
    // Before the callback, whose screen may show a payer something else.
    Purchaser::SetBoughtAnything(true);
    // Cleared ahead of the callback, so that a price drawn there is no longer shown as already
    // paid. ProcessPurchase puts the id back if nothing is granted.
    ungranted.erase(product.id);
    // Stays false if the callback does not reach its return.
    bool granted = false;
    Guarded([&] { granted = callback(true, &product); });
    return granted;
}

// The goods reach the disk before the store forgets the payment.
PurchaseProcessing InAppManager::SaveAndFinish(const std::string& transactionId) {
    Global<GPrefsSaveUtility>().Save();
    if (!GPrefs::IsDirty()) return PurchaseProcessing::Complete;
    FinishOnceSaved(transactionId);
    return PurchaseProcessing::Pending;
}

// Takes the id by value, because the coroutine can run on after its caller has returned.
Task<> InAppManager::FinishOnceSaved(std::string transactionId) {
    co_await Until([] { return !GPrefs::IsDirty(); });
    Global<platform::Store>().ConfirmPendingPurchase(transactionId);
}

void InAppManager::OnPurchaseFailed(const StoreProduct& product, std::string_view reason) {
    purchases.erase(product.id);
    InfoCanvas::ShowInfo(Translate("purchase_failed"));
    Log("The purchase of {} failed: {}", product.id, reason);
}

}  // namespace vantorel
