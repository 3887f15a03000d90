/*
 * Builds, inverts and measures 2D transformations.
 */
#include "engine/base/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Taking absolute values keeps turned sides from cancelling out. For a 2 by 1 rectangle turned
    // by 90 degrees, (0, 2) and (-1, 0) add up to a size of (1, 2).
    return Rect::Around(Apply(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
    // Needs the two inverted axes set above; the old origin must map back to (0, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace engine
