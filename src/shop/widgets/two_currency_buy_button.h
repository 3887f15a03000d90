#pragma once

#include "core/ui/buttons.h"
#include "shop/prices.h"

namespace vantorel {

/// A green button that shows a price: coins, gems, both with a plus between them, or "free". While coins are short, a
/// note above it says how many of them the player has.
class TwoCurrencyBuyButton : public Component {
public:
    static TwoCurrencyBuyButton& Make(Object& parent, std::string name, ui::Place place);

    ui::PushButton& GetButton() const { return button; }
    void SetCost(ComplexCost cost);
    /// For a price in coins that has been split into `cost`.
    void SetCost(ComplexCost cost, int fullPrice);

private:
    Ref<ui::PushButton> button;
    Ref<Object> amounts;
    Ref<Label> coinsNotEnoughLabel;
};

}  // namespace vantorel
