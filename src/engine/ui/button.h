#pragma once

#include "engine/base/observable.h"
#include "engine/base/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// A tappable area with no look of its own.
class Button : public Control {
public:
    /// As if it had been tapped; nothing happens unless it is shown and interactable.
    void Click();
    /// True while a finger holds it.
    const Observable<bool>& Held() const { return held; }

    Signal<> clicked;

    void OnPointerDown(const PointerEvent&) override { held.Set(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { held.Set(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

protected:
    void OnDisable() override { held.Set(false); }
    /// Runs before the subscribers of `clicked`.
    virtual void OnClick() {}

private:
    Observable<bool> held;
};

/// A button that each tap switches on or off.
class Toggle : public Button {
public:
    explicit Toggle(bool startsOn = false) : on(startsOn) {}

    bool IsOn() const { return on.Value(); }
    void SetOn(bool value) { on.Set(value); }
    /// Follows taps and SetOn alike; `clicked` tells of taps alone.
    const Observable<bool>& State() const { return on; }

    /// Makes it one of a choice with the other such toggles of its parent: a tap switches it on and them off.
    bool exclusive = false;

private:
    void OnClick() override;

    Observable<bool> on;
};

}  // namespace engine
