#pragma once

#include "level/characters/skin_data.h"
#include "shop/prices.h"
#include "shop/widgets/shop_dialog.h"

namespace vantorel {

/// Asks whether to buy a skin, beside the figure that is trying it on. "Confirm" pays and hands it over.
class SkinPurchaseView : public ShopDialog {
public:
    SkinPurchaseView(CharacterType character, StoreSkinInfo info) : character(character), skinInfo(std::move(info)) {}

    /// With whether the skin was bought.
    Signal<bool> closed;

private:
    void Awake() override;
    void CloseButtonClick() override { Hide(false); }
    void OnBuyClick();
    void Hide(bool purchased);

    CharacterType character;
    StoreSkinInfo skinInfo;
    ComplexCost cost;
};

}  // namespace vantorel
