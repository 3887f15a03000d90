#pragma once

#include "core/prelude.h"
#include "core/text/named_enum.h"
#include "engine/scene/component.h"

namespace vantorel {

/// The building's layers, back to front. People and furniture are `standing`.
NAMED_ENUM(RoomLayer, ground, paving, backdrop, base, floor, rug, wall, mural, hanging, standing, overhead);

/// Within a layer, what touches the ground lower on the screen is nearer.
void SortInRoom(Object& object, RoomLayer layer, float footY);

/// Keeps someone who walks about sorted among the furniture. Their feet are at the object's position.
class SortByFeet : public Component {
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace vantorel
