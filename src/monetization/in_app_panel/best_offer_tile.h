#pragma once

#include "core/ui/buttons.h"
#include "monetization/in_app_panel/best_offers.h"

namespace vantorel {

/// One tile of the in-app panel. It is named after its normal product, and its button is "Buy".
class BestOfferInApp : public Component {
public:
    static Object& Make(Object& parent, const BestOffer& offer);
    explicit BestOfferInApp(BestOffer offer) : offer(std::move(offer)) {}

private:
    void Awake() override;
    void OnEnable() override;
    void AddPicture();
    void AddPackContents();
    void AddGemCounts();
    void ShowPrices();
    void BuyItem();
    void Celebrate();

    BestOffer offer;
    Ref<Object> picture;
    Ref<ui::PushButton> buy;
    /// Struck through: the normal price during the discount, else the price without the bonus.
    Ref<Label> formerPrice;
};

}  // namespace vantorel
