#include "monetization/purchases/in_app_manager.h"

namespace vantorel {

void InAppManager::InitializePurchasing(const std::vector<std::string>&) {}

bool InAppManager::IsInitialized() const {
    return false;
}

const StoreProduct* InAppManager::GetProduct(std::string_view) const {
    return nullptr;
}

void InAppManager::BuyProductID(std::string_view, InAppPurchaseCallback callback) {
    if (callback) callback(false, nullptr);
}

}  // namespace vantorel
