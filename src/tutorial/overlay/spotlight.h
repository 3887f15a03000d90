#pragma once

#include "engine/assets/sprite.h"
#include "engine/base/ref.h"
#include "engine/render/dimmer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "tutorial/tutorial_screen.h"

namespace vantorel {

/// One hole of the overlay, with its ring and its arrow. Its object, "Hole", has the hole's place and size; a tap
/// on the arrow counts as one on the hole.
class Spotlight : public Component {
public:
    /// `parent` covers the screen. A hole that `invitesTap` ripples and, lacking an arrow, has a tapping hand.
    static Spotlight& Create(Object& parent, const ActiveAreaData& area, bool invitesTap);

    Spotlight(Object& target, bool isRect) : target(target), isRect(isRect) {}

    bool HasTarget() const;
    /// Moves onto the target, and gives what to cut out of the shadow now.
    Hole Follow();
    /// Answers a tap that did nothing.
    void DrawAttention();

private:
    Sprite RingSprite() const;
    void AddRipple();
    void AddArrow(Orientation orientation);
    void AddHand();

    Ref<Object> target;
    bool isRect;
    /// The parent of the ring and the arrow.
    Ref<Object> marks;
    /// From 0 to 1, as the hole closes in on its target.
    float focus = 0;
};

}  // namespace vantorel
