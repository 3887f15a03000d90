#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace vantorel {

/// The parts that every restaurant's scene has, on the scene's root.
struct RestaurantStage : Component {
    /// Holds the HUD.
    Ref<Object> canvas;
    /// Where customers stand to order, in world units.
    std::vector<Vec2> orderSpots;
    /// Off screen at every aspect ratio.
    Ref<Object> leftSpawnPoint;
    Ref<Object> rightSpawnPoint;
};

/// Gives a restaurant's scene its camera, canvas, four order spots and two spawn points. The restaurant's factory
/// calls this, adds its `RestaurantLevel` to `root` too, so that the level wakes first, and builds the kitchen below.
RestaurantStage& BuildRestaurantStage(Object& root);

}  // namespace vantorel
