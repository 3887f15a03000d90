#pragma once

#include <functional>
#include <map>
#include <set>

#include "core/prelude.h"
#include "core/ui/waiting_screen.h"
#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "platform/store.h"

namespace vantorel {

using platform::StoreProduct;

/// The one door to the store; reached as Global<InAppManager>(). A transaction is finished only when its goods have
/// been granted and saved. One that nobody grants stays with the store, and comes instead of that product's next sale.
class InAppManager final : public Owner, public platform::StoreListener {
public:
    /// Answers whether it granted the goods. It is told of failure, with no product, only when the purchase cannot
    /// start; after a cancel or a failure in the store it is not called. It may outlive the screen that gave it.
    using InAppPurchaseCallback = std::function<bool(bool success, const StoreProduct* product)>;

    /// Registers the products. Only the first call counts.
    void InitializePurchasing(const std::vector<std::string>& productIds);
    bool IsInitialized() const { return initialized; }
    /// True until the store has failed to start, and so also while it starts.
    bool IsInitedWithoutErrors() const { return !failed; }
    /// Null before initialisation, and for an id that was not registered.
    const StoreProduct* GetProduct(std::string_view productId) const;
    /// Whether buying it would only collect a purchase that is already paid.
    bool IsPaidFor(std::string_view productId) const { return ungranted.contains(productId); }

    /// A purchase of it has begun and the store has not answered yet.
    bool IsPurchasing(std::string_view productId) const { return purchases.contains(std::string(productId)); }

    /// The waiting screen covers the game until the store has answered.
    void BuyProductID(const std::string& productId, InAppPurchaseCallback callback);

    /// Once for each payment, after its goods have been granted.
    Signal<StoreProduct> purchaseCompleted;

private:
    struct Purchase {
        InAppPurchaseCallback callback;
        WaitingScreen waitingScreen;
    };

    void OnInitializeFailed(std::string_view reason) override;
    platform::PurchaseProcessing ProcessPurchase(const platform::StoreTransaction& transaction) override;
    void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) override;
    void OnInitialized(std::vector<StoreProduct> storeProducts) override;

    bool Grant(const StoreProduct& product, const InAppPurchaseCallback& callback);
    platform::PurchaseProcessing SaveAndFinish(const std::string& transactionId);
    Task<> FinishOnceSaved(std::string transactionId);

    std::vector<StoreProduct> products;
    /// Those under way, by product id.
    std::map<std::string, Purchase> purchases;
    std::set<std::string, std::less<>> ungranted;
    bool started = false;
    bool initialized = false;
    bool failed = false;
};

}  // namespace vantorel
