#pragma once

#include "core/prelude.h"
#include "core/text/named_enum.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace vantorel {

NAMED_ENUM(Motion, sway, glow, flicker, drift, billow);

/// Keeps a piece of a room alive: a plant sways, a lamp glows, a fire flickers.
class IdleMotion : public Component {
public:
    explicit IdleMotion(Motion motion) : motion(motion) {}

private:
    void Awake() override;
    void Update() override;

    Motion motion;
    Vec2 restPosition{0, 0};
    Vec2 restScale{1, 1};
};

}  // namespace vantorel
