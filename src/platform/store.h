#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace platform {

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    /// As the store shows it, with its currency.
    std::string priceText;
    std::string isoCurrencyCode;
    double price = 0;
};

/// A payment that the store has taken.
struct StoreTransaction {
    /// The same each time that it is delivered, and never that of another payment.
    std::string id;
    StoreProduct product;
};

enum class PurchaseProcessing {
    /// The goods have been given: the store may forget the transaction.
    Complete,
    /// The store keeps it, and delivers it again at each start and instead of that product's next sale.
    Pending,
};

/// Called on the main thread.
class StoreListener {
public:
    /// `reason` is "PurchasingUnavailable", "NoProductsAvailable" or "AppNotKnown".
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual PurchaseProcessing ProcessPurchase(const StoreTransaction& transaction) = 0;
    /// Also for a cancel.
    virtual void OnPurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;
    virtual void OnInitialized(std::vector<StoreProduct> products) = 0;

protected:
    ~StoreListener() = default;
};

/// The billing service. All products are consumable. An answer may take any time.
class Store {
public:
    virtual ~Store() = default;
    virtual void Initialize(std::vector<std::string> productIds, engine::Ref<StoreListener> listener) = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// Finishes a transaction that was left pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

}  // namespace platform
