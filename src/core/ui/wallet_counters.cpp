/*
 * Ties the wallet's counters to the player's stats. Each one is a plain Counter from the widgets
 * with an AmountIndicator on its root, which writes the amount into the label and pops the icon;
 * the gems counter can carry a plus button besides.
 */
#include "core/ui/wallet_counters.h"

#include "core/events/in_app_events.h"
#include "core/model/app_model.h"
#include "core/motion/scale_effects.h"

namespace vantorel::ui {
namespace {

constexpr float kWidthWithPlus = 330;

class AmountIndicator : public Component {
public:
    AmountIndicator(const Observable<int>& amount, Label& text, Scaler& pop) : amount(amount), text(text), pop(pop) {}

private:
    // Both subscriptions are bound to WhileEnabled(), so they are made afresh at each enabling and
    // a hidden counter neither writes nor pops.
    void OnEnable() override {
        amount.Subscribe(WhileEnabled(), [this](int value) { text->SetText(std::to_string(value)); });
        amount.Changed().Subscribe(WhileEnabled(), [this] { pop->ScaleUpDown(); });
    }

    // Held by reference, so the observable must outlive the component; the stats passed in belong
    // to the global AppModel.
    const Observable<int>& amount;
    Ref<Label> text;
    Ref<Scaler> pop;
};

CounterParts Indicator(Object& parent, std::string name, Sprite icon, const PlayerStatHolder& stat, Place place) {
    const CounterParts counter = Counter(parent, std::move(name), icon, place);
    // The Scaler sits on the icon, so the digits keep still while it pops.
    counter.root.Add<AmountIndicator>(stat.AsObservable(), counter.value, counter.icon.GetObject().Add<Scaler>());
    return counter;
}

}  // namespace

CounterParts CoinsIndicator(Object& parent, Place place) {
    return Indicator(parent, "Coins", "ui/coin", Global<AppModel>().Stats.Coins, place);
}

CounterParts GemsIndicator(Object& parent, Place place) {
    // Settled before the counter is built, as its parts are laid out from its size; a width given
    // by the caller stands.
    if (place.size.x == 0) place.size.x = kWidthWithPlus;
    const CounterParts counter = GemsAmount(parent, place);
    // The plus leads to a place that takes money, so it is marked with Spends and acts only on a
    // deliberate tap.
    Spends(AddPlus(counter)).OnTap(&counter.root, [] { GetEvent<OpenInAppPanelEvent>().InvokeForGlobal({}); });
    return counter;
}

CounterParts GemsAmount(Object& parent, Place place) {
    return Indicator(parent, "Gems", "ui/gem", Global<AppModel>().Stats.Gems, place);
}

CounterParts StarsIndicator(Object& parent, Place place) {
    return Indicator(parent, "Stars", "ui/star", Global<AppModel>().Stats.Stars, place);
}

}  // namespace vantorel::ui
