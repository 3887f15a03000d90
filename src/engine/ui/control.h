#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of what the player operates. It gives its object a Collider if it has none.
class Control : public Component, public PointerHandler {
public:
    /// A control that is not interactable still catches presses, and does nothing with them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

protected:
    void Awake() override;
    virtual void OnInteractableChanged() {}

private:
    bool interactable = true;
};

}  // namespace engine
