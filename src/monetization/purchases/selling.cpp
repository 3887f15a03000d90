/*
 * Gives selling screens their common steps: a check that the store can sell, a purchase callback,
 * a price label and a sale tag. Availability rests on InAppManager's failure flag alone, so a
 * store that is still starting counts as available and its prices show the fallback.
 */
#include "monetization/purchases/selling.h"

#include "core/popups/open_popup.h"
#include "core/ui/dialog.h"
#include "core/ui/info_canvas.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/runtime/global.h"
#include "engine/tasks/waits.h"
#include "engine/text/localization.h"

namespace vantorel {
namespace {

class NoPlayServicesPopup : public ui::Dialog {
    void Awake() override {
        Object& column = ui::Column(MakeFrame({.title = "no_store_title", .tint = ui::Tint::Red}));
        ui::Icon(column, "bank/closed_store", {.size = {340, 260}});
        ui::Text(column, "no_store_text", ui::kBody, {.size = {820, 170}});
        ui::TextButton(column, "Ok", "message_ok", ui::Tint::Blue).OnTap(this, [this] { CloseButtonClick(); });
        Frame().FitHeightTo(column);
    }
};

class NoPlayServicesPopupOpener : public Owner {
public:
    /// Requests during the delay count as one.
    void Open() {
        if (opening.IsRunning()) return;
        // The task is kept so that IsRunning can tell whether a popup is already on its way.
        opening = AfterRealSeconds(this, kDelay, [] { OpenPopup<NoPlayServicesPopup>(PopupOpenMode::ChildOnTop); });
    }

private:
    static constexpr float kDelay = 0.5f;
    Task<> opening;
};

}  // namespace

bool PurchasesAvailability::IsAvailable() {
    return Global<InAppManager>().IsInitedWithoutErrors();
}

bool PurchasesAvailability::Check() {
    if (!IsAvailable()) Global<NoPlayServicesPopupOpener>().Open();
    return IsAvailable();
}

InAppManager::InAppPurchaseCallback Granting(std::string productId, std::function<void()> grant, Ref<Component> screen,
                                             std::function<void()> celebrate) {
    // Captures copies, because the callback may run when the caller is gone. A false answer makes
    // ProcessPurchase leave the payment with the store.
    return [=](bool success, const StoreProduct* product) {
        // Must come before the id is compared, since a failure brings a null product.
        if (!success) return false;
        if (product->id != productId) {
            LogError("Product Id Mismatch! {} came for {}", product->id, productId);
            InfoCanvas::ShowInfo(Translate("purchase_mismatch"));
            return false;
        }
        grant();
        // Guarded apart from the grant, so that trouble in the show does not turn goods already
        // given into a refusal.
        if (screen) Guarded(celebrate);
        return true;
    };
}

void ShowPrice(Label& label, std::string_view productId, std::string_view fallback) {
    const InAppManager& store = Global<InAppManager>();
    // The order decides what is shown: an unavailable store hides even a paid product, and a paid
    // product hides its price. The fallback serves both an unknown product and one that cannot be
    // bought.
    if (!PurchasesAvailability::IsAvailable()) return label.SetKey("unavailable");
    if (store.IsPaidFor(productId)) return label.SetKey("purchase_collect");
    const StoreProduct* product = store.GetProduct(productId);
    label.SetText(product && product->availableToPurchase ? product->priceText : std::string(fallback));
}

Label& AddSaleTag(Object& parent, std::string_view key, ui::Place place) {
    Object& tag = ui::Panel(parent, "SaleTag", "bank/sale_tag", place);
    ui::Text(tag, key, ui::kSmallCaption, {.at = {-78, 2}, .size = {310, 0}});
    return ui::Value(tag, "Timer", ui::Sized(ui::kSmallCaption, 36), {.at = {186, 2}, .size = {210, 0}});
}

}  // namespace vantorel
