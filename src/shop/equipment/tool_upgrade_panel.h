#pragma once

#include "shop/equipment/offer.h"
#include "shop/prices.h"
#include "shop/widgets/shop_dialog.h"

namespace vantorel {

class StarsPanel;

/// Shows what an offer gives and costs, and makes the purchase. Its "Confirm" button charges the figures that it
/// showed on opening.
class ToolUpgradePanel : public ShopDialog {
public:
    ToolUpgradePanel(const ShopCatalogue& catalogue, const Offer& offer) : catalogue(catalogue), offer(offer) {}

    /// The purchase has been paid and saved.
    Signal<> purchased;
    /// The celebration is over, and the panel is closing.
    Signal<> celebrated;

private:
    void Awake() override;
    void AddButtons(Object& column);
    void Upgrade();
    bool TryToBuy();
    Routine CoinAnimation();
    void ShowRewardedVideo();

    const ShopCatalogue& catalogue;
    Offer offer;
    ComplexCost cost;
    bool paid = false;
    Ref<Object> after;
    Ref<StarsPanel> indicators;
    Ref<Object> confirmButton;
    Ref<Object> tryOnceBtn;
};

}  // namespace vantorel
