#pragma once

#include "engine/base/observable.h"
#include "engine/ui/control.h"

namespace engine {

/// A share from 0 to 1 that the player sets by touching along the width of the object's rectangle.
class Slider : public Control {
public:
    const Observable<float>& Share() const { return share; }
    void SetShare(float value);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void Follow(const PointerEvent& event);

    Observable<float> share;
};

}  // namespace engine
