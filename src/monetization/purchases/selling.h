#pragma once

#include "core/ui/buttons.h"
#include "monetization/purchases/in_app_manager.h"

// What every selling screen shares.
namespace vantorel {

namespace PurchasesAvailability {
bool IsAvailable();
/// The same, and when the answer is no it tells the player so.
bool Check();
}  // namespace PurchasesAvailability

/// Warns whenever it becomes active while nothing can be bought.
class PlayServicesChecker : public Component {
    void OnEnable() override { PurchasesAvailability::Check(); }
};

/// A purchase callback for that product and no other. `grant` credits the goods, and must not need the screen, which
/// may be gone by then. `celebrate` follows if `screen` still lives; whatever becomes of it, the goods count as given.
InAppManager::InAppPurchaseCallback Granting(std::string productId, std::function<void()> grant,
                                             Ref<Component> screen = {}, std::function<void()> celebrate = {});

/// Writes the product's price on a label: `fallback` while the store names none, and instead of a price that the
/// store is unavailable or that the product is already paid for.
void ShowPrice(Label& label, std::string_view productId, std::string_view fallback = " $0");

/// A price tag, named "SaleTag", with a translated line. Returns its label for the time left.
Label& AddSaleTag(Object& parent, std::string_view key, ui::Place place = {});

}  // namespace vantorel
