#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Lets the player drag `content`, a child of its object, through the object's rectangle, which clips it. It coasts
/// after a flick and springs back from its ends. Content that fits stays put, centred if the view is horizontal.
class ScrollView : public Control {
public:
    ScrollView(Object& content, Axis axis);

    Object& Content() const { return content; }
    /// How far it is scrolled from its left or top end, and how far it can be.
    float Offset() const { return offset; }
    float MaxOffset() const;
    void SetOffset(float value);
    /// Brings a part of the content as near to the middle as it can come.
    void ScrollTo(const Object& item, bool animated = true);

    bool TakesDrags() const override { return IsInteractable() && MaxOffset() > 0; }
    void OnPointerDown(const PointerEvent&) override { velocity = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

private:
    void Awake() override;
    void OnDisable() override { dragging = false; }
    void LateUpdate() override;
    void Coast(float seconds);
    void PlaceContent();
    float Clamped(float value) const;
    /// The part of a vector that points towards the far end.
    float Along(Vec2 vector) const { return axis == Axis::Horizontal ? vector.x : -vector.y; }

    Ref<Object> content;
    Axis axis;
    float offset = 0;
    float lastOffset = 0;
    float velocity = 0;
    std::optional<float> destination;
    bool dragging = false;
};

}  // namespace engine
