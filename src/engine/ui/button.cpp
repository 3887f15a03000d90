/*
 * Turns a click into OnClick and then the `clicked` signal, so subscribers to a toggle's click
 * already read its new state.
 */
#include "engine/ui/button.h"

#include "engine/scene/object.h"

namespace engine {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick();
    clicked.Publish();
}

void Toggle::OnClick() {
    if (!exclusive) {
        SetOn(!IsOn());
        return;
    }
    // The others go off first, so a tap does not pass through a moment with two on. Tapping the
    // one that is on leaves it on.
    for (const Object* sibling : GetObject().Parent()->Children()) {
        Toggle* other = sibling->Get<Toggle>();
        if (other && other != this && other->exclusive) other->SetOn(false);
    }
    SetOn(true);
}

}  // namespace engine
