#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/owner.h"

namespace vantorel {

struct StoreProduct {
    std::string id;
    /// As the store shows it, with its currency.
    std::string priceText;
};

/// The one door to the store; reached as Global<InAppManager>(). No store is connected yet, so it knows no products
/// and every purchase fails.
class InAppManager : public Owner {
public:
    /// The product is null after a failure.
    using InAppPurchaseCallback = std::function<void(bool success, const StoreProduct* product)>;

    /// Registers the products, all of them consumable.
    void InitializePurchasing(const std::vector<std::string>& productIds);
    bool IsInitialized() const;
    /// Null before initialisation, and for an id that the store does not know.
    const StoreProduct* GetProduct(std::string_view productId) const;
    void BuyProductID(std::string_view productId, InAppPurchaseCallback callback);
};

}  // namespace vantorel
