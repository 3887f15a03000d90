#pragma once

#include "core/catalog/boost_type.h"
#include "core/ui/dialog.h"

namespace vantorel {

/// Sells a pack of one booster. It belongs to the screen that opened it, and comes and goes with that screen while
/// the player is away buying gems.
class BuyBoostUI : public Component {
public:
    static BuyBoostUI& Open(Object& opener, BoostType boostType);
    explicit BuyBoostUI(BoostType boostType) : currentBoostType(boostType) {}

    Signal<BoostType> OnPurchaseDone;

private:
    void Awake() override;
    void PressOK();
    bool TryBuy();

    BoostType currentBoostType;
    Ref<ui::DialogFrame> frame;
};

}  // namespace vantorel
