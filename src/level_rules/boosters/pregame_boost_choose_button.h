#pragma once

#include "core/catalog/boost_type.h"
#include "core/ui/buttons.h"

namespace vantorel {

class CountdownBehaviour;

/// The chooser's tile of one unlocked booster. It shows the stock, the chosen mark or the unlimited time left; what
/// a tap does is the chooser's business.
class PregameBoostChooseButton : public Component {
public:
    static constexpr Vec2 kSize{196, 196};

    /// Its object is named after the booster.
    static PregameBoostChooseButton& Make(Object& parent, BoostType boostType);
    explicit PregameBoostChooseButton(BoostType boostType) : boostType(boostType) {}

    BoostType Type() const { return boostType; }
    /// Reads the unlimited period afresh, too.
    void UpdateUi(bool chosen);
    void Celebrate();

    Signal<BoostType> OnButtonClick;

private:
    void Wire(Object& root);
    void AddUnlimitedTimer(Object& face);
    void DisplayTimer(int secondsLeft);

    BoostType boostType;
    Ref<ui::PushButton> button;
    Ref<Object> boostImage;
    Ref<Object> stock;
    Ref<Object> boostChosenGo;
    Ref<CountdownBehaviour> countdown;
    Ref<Label> timerText;
};

/// The tile of a booster that is still locked, with a bar of the way to its level.
void AddPregameBoostClosed(Object& parent, BoostType boostType);

}  // namespace vantorel
