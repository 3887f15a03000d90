#pragma once

#include <optional>

#include "level/characters/character_view.h"
#include "level/customers/waiter_model.h"

namespace vantorel {

/// Binds the CharacterView on its object to the model of one visit after another: the view follows the model, and
/// the model hears when the customer has reached the spot and the exit. Parking the customer removes it.
class CharacterViewController : public Component {
public:
    void SetModel(IWaiterModel& visit);

    CharacterView& View() const { return GetObject().Require<CharacterView>(); }
    OrderPopup& Bubble() const { return View().Bubble(); }
    CharacterType Type() const { return View().Type(); }
    /// Empty while there is no visit.
    std::optional<WaiterState> State() const;

    /// Once for each walk in, when the customer comes into view.
    Signal<> OnViewBecameVisible;

private:
    void OnEnable() override;
    void OnDisable() override { binding.RenewLife(); }
    void OnStateChanged(WaiterState state);
    void OnBecameVisible();
    void Report(WaiterState state);

    Ref<IWaiterModel> model;
    Owner binding;  ///< Of the subscriptions to the model.
    bool becameVisibleFired = true;
};

}  // namespace vantorel
