#pragma once

#include <map>

#include "platform/prompt.h"
#include "platform/service_script.h"
#include "platform/store.h"

namespace platform {

enum class SheetAnswer { Confirm, ConfirmLate, Cancel, Decline };

/// A store that charges nothing. Its prices are assets/config/store_catalogue.txt, and it keeps its unfinished
/// transactions in the data folder.
class LocalStore : public Store, public engine::Owner {
public:
    static constexpr float kLateSeconds = 6;

    LocalStore();
    void Initialize(std::vector<std::string> productIds, engine::Ref<StoreListener> newListener) override;
    void InitiatePurchase(const StoreProduct& product) override { Sell(product); }
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    /// Takes a payment and delivers it, whether the game asked for it or not.
    engine::Task<> Pay(StoreProduct product, float deliveryDelay = 0);
    /// The payments of this run.
    int ChargeCount() const { return chargeCount; }

    /// How the start is answered; it fails for the reason in the setting "store.failure".
    ServiceScript start = ServiceScript::FromSettings("store.behaviour");
    Prompt<StoreProduct, SheetAnswer> sheet;

private:
    engine::Task<> Connect(std::vector<std::string> productIds);
    engine::Task<> Sell(StoreProduct product);
    /// Delivers an unfinished transaction of that product, and says whether there was one.
    bool Redeliver(const StoreProduct& product);
    void Deliver(const StoreTransaction& transaction);
    void SaveUnfinished() const;

    engine::Ref<StoreListener> listener;
    /// The transactions that are paid and not finished, each with its product's id.
    std::map<std::string, std::string> unfinished;
    int chargeCount = 0;
};

}  // namespace platform
